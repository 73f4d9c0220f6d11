#include "materials/material_phase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/checked_math.h"

namespace kalorium {
namespace {

TMaterial Entry(std::string name, double melting, double boiling) {
    TMaterial m;
    m.Name = std::move(name);
    m.MeltingPoint = melting;
    m.BoilingPoint = boiling;
    return m;
}

const TMaterials kTable = {
    Entry("Water", 0, 100),     Entry("Lead", 327.5, 1749), Entry("Twin", 10, 20),
    Entry("ÄTHER Z", -116, 35), Entry("Twin", 50, 60),  // the later entry of a name decides
};

PhaseQuery Listed(std::string_view name, double celsius) {
    PhaseQuery q;
    q.material = name;
    q.temperatureGiven = true;
    q.celsius = celsius;
    q.meltingSelected = true;
    return q;
}

PhaseQuery Custom(double celsius, std::optional<double> point, bool melting, bool vaporization) {
    PhaseQuery q;
    q.material = "--custom--";
    q.temperatureGiven = true;
    q.celsius = celsius;
    q.pointGiven = point.has_value();
    q.point = point.value_or(0);
    q.meltingSelected = melting;
    q.vaporizationSelected = vaporization;
    return q;
}

TEST(DescribePhase, TellsThePhaseAtTheTemperature) {
    const std::string water = "Phase of water at actual t\u00B0 = ";
    const std::string custom = "Phase of material at actual t\u00B0 = ";
    const struct {
        const char* name;
        PhaseQuery query;
        std::string text;
    } cases[] = {
        {"water below melting", Listed("Water", -0.01), water + "solid (ice)"},
        {"water at melting", Listed("Water", 0), water + "liquid"},
        {"water at boiling", Listed("Water", 100), water + "gasiform (steam)"},
        {"infinite temperature is gasiform", Listed("Water", INFINITY), water + "gasiform (steam)"},
        {"lead is solid without ice", Listed("Lead", 20),
         "Phase of lead at actual t\u00B0 = solid"},
        {"lead is gasiform without steam", Listed("Lead", 2000),
         "Phase of lead at actual t\u00B0 = gasiform"},
        {"last entry of a name decides", Listed("Twin", 30),
         "Phase of twin at actual t\u00B0 = solid"},
        {"only A to Z are lowered", Listed("ÄTHER Z", 0),
         "Phase of Äther z at actual t\u00B0 = liquid"},
        {"names compare exactly", Listed("water", 50), water},
        {"custom melting at its point", Custom(0, 0, true, false), custom + "liquid or gasiform"},
        {"custom melting below", Custom(-1, 0, true, false), custom + "solid"},
        {"custom boiling at its point", Custom(100, 100, false, true), custom + "solid or liquid"},
        {"custom boiling above", Custom(101, 100, false, true), custom + "gasiform"},
        {"custom without a point", Custom(20, std::nullopt, true, false), custom + "unknown"},
        {"custom without a radio", Custom(20, 0, false, false), custom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PhaseLabel label = DescribePhase(c.query, kTable);
        EXPECT_TRUE(label.shown);
        EXPECT_EQ(label.text, c.text);
    }
}

TEST(DescribePhase, HidesTheLabelWithoutTemperature) {
    PhaseQuery q = Listed("Water", 0);
    q.temperatureGiven = false;
    EXPECT_EQ(DescribePhase(q, kTable).shown, false);
    EXPECT_EQ(DescribePhase(q, kTable).text, "Phase of water at actual t\u00B0 = ");
}

// A table entry that holds no number must not be passed over silently.
TEST(DescribePhase, ComparisonWithNotANumberFails) {
    const TMaterials table = {Entry("Odd", NAN, NAN)};
    EXPECT_THROW(DescribePhase(Listed("Odd", 20), table), ArithmeticError);
}

}  // namespace
}  // namespace kalorium
