/*
 * Checks which side of a melting or boiling point a temperature exactly on that point belongs to.
 * Each row's query goes through DescribePhase with the fixture's kTable, and SideAtThePoint turns
 * the resulting decision into a side, or into nullopt when the temperature is not on a point.
 */
#include "materials/phase_point.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/materials/phase_fixture.h"

namespace kalorium {
namespace {

using namespace testing;

// Through the label's own decisions: the side at a point is the side the comparison that
// decided gives to equality.
TEST(SideAtThePoint, IsTheSideTheDecidingRuleGivesToThePoint) {
    // Listed and custom materials differ at the boiling point: Water at 100 counts as after
    // vaporization, while a custom material at its point of 100 is still before it.
    const struct {
        const char* name;
        PhaseQuery query;
        std::optional<PointSide> side;
    } cases[] = {
        {"water at its melting point", Listed("Water", 0), PointSide::AfterMelting},
        {"water at its boiling point", Listed("Water", 100), PointSide::AfterVaporization},
        {"lead at its melting point", Listed("Lead", 327.5), PointSide::AfterMelting},
        {"water between its points", Listed("Water", 20), std::nullopt},
        {"water above its boiling point", Listed("Water", 101), std::nullopt},
        {"water just below its melting point", Listed("Water", -0.01), std::nullopt},
        {"custom melting at its point", Custom(5, 5, true, false), PointSide::AfterMelting},
        {"custom melting below its point", Custom(0, 5, true, false), std::nullopt},
        {"custom boiling at its point", Custom(100, 100, false, true),
         PointSide::BeforeVaporization},
        {"custom boiling above its point", Custom(101, 100, false, true), std::nullopt},
        {"custom without a point", Custom(0, std::nullopt, true, false), std::nullopt},
        {"no entry of that name", Listed("water", 0), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SideAtThePoint(DescribePhase(c.query, kTable).decision), c.side);
    }
}

}  // namespace
}  // namespace kalorium
