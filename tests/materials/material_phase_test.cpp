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

TEST(DescribePhase, NamesTheMaterialWithOnlyAToZLowered) {
    const PhaseLabel label = DescribePhase(Listed("ÄTHER Z", 0), kTable);
    EXPECT_EQ(label, (PhaseLabel{true, false, "Äther z", PhaseWord::Liquid}));
    EXPECT_EQ(DescribePhase(Custom(0, 0, true, false), kTable),
              (PhaseLabel{true, true, "", PhaseWord::LiquidOrGasiform}));
}

// A table entry that holds no number must not be passed over silently.
TEST(DescribePhase, ComparisonWithNotANumberFails) {
    const TMaterials table = {Entry("Odd", NAN, NAN)};
    EXPECT_THROW(DescribePhase(Listed("Odd", 20), table), ArithmeticError);
}

}  // namespace
}  // namespace kalorium
