/*
 * Checks how DescribePhase turns a temperature and a material, either listed in a table or custom,
 * into a label. The label carries the word to show and the decision behind it: the rule, the
 * temperature and the points compared. Queries are built with Listed and Custom, and most are
 * answered from the shared kTable.
 */
#include "materials/material_phase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/checked_math.h"
#include "tests/materials/phase_fixture.h"

namespace kalorium {
namespace {

using namespace testing;

TEST(DescribePhase, NamesTheMaterialWithOnlyAToZLowered) {
    // The capital Ä stays while T, H, E, R and Z are lowered. At 0 the material is above its
    // melting point of -116 and below its boiling point of 35, hence liquid.
    const PhaseLabel label = DescribePhase(Listed("ÄTHER Z", 0), kTable);
    EXPECT_EQ(label, (PhaseLabel{true,
                                 false,
                                 "Äther z",
                                 PhaseWord::Liquid,
                                 {PhaseRule::TableAtOrAboveMelting, 0, -116, 35}}));
    EXPECT_EQ(DescribePhase(Custom(0, 0, true, false), kTable),
              (PhaseLabel{true,
                          true,
                          "",
                          PhaseWord::LiquidOrGasiform,
                          {PhaseRule::CustomAtOrAboveMelting, 0, 0, 0}}));
}

// The working tells the rule behind the word, with the points the rule compared.
TEST(DescribePhase, NamesTheRuleAndThePointsItCompared) {
    // Equality falls differently by source: water at 100 has reached boiling, but a custom
    // material at its boiling point of 100 still counts as not above it. Twin at 30 is below the
    // 50 of its last entry. Names match by case, so "water" finds nothing. A point the rule did
    // not use is reported as 0.
    const struct {
        const char* name;
        PhaseQuery query;
        PhaseRule rule;
        double melting;
        double boiling;
    } cases[] = {
        {"water liquid", Listed("Water", 20), PhaseRule::TableAtOrAboveMelting, 0, 100},
        {"water at boiling", Listed("Water", 100), PhaseRule::TableAtOrAboveBoiling, 0, 100},
        {"lead solid", Listed("Lead", 20), PhaseRule::TableBelowMelting, 327.5, 1749},
        {"last entry of a name decides", Listed("Twin", 30), PhaseRule::TableBelowMelting, 50, 60},
        {"no entry of that name", Listed("water", 50), PhaseRule::None, 0, 0},
        {"custom melting at its point", Custom(0, 5, true, false), PhaseRule::CustomBelowMelting, 5,
         0},
        {"custom melting above", Custom(6, 5, true, false), PhaseRule::CustomAtOrAboveMelting, 5,
         0},
        {"custom boiling at its point", Custom(100, 100, false, true),
         PhaseRule::CustomAtOrBelowBoiling, 0, 100},
        {"custom boiling above", Custom(101, 100, false, true), PhaseRule::CustomAboveBoiling, 0,
         100},
        {"custom without a point", Custom(20, std::nullopt, false, true), PhaseRule::CustomUnknown,
         0, 0},
        {"custom without a radio", Custom(20, 0, false, false), PhaseRule::None, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PhaseLabel label = DescribePhase(c.query, kTable);
        EXPECT_EQ(label.decision.rule, c.rule);
        EXPECT_EQ(label.decision.celsius, c.query.celsius);
        EXPECT_EQ(label.decision.meltingPoint, c.melting);
        EXPECT_EQ(label.decision.boilingPoint, c.boiling);
        // A rule gives a word, and only a rule.
        EXPECT_EQ(label.phase != PhaseWord::None, c.rule != PhaseRule::None);
    }
}

// A table entry that holds no number must not be passed over silently.
TEST(DescribePhase, ComparisonWithNotANumberFails) {
    const TMaterials table = {Entry("Odd", NAN, NAN)};
    // Every ordering comparison with NaN is false, so plain comparisons would drop through to some
    // answer instead of failing.
    EXPECT_THROW(DescribePhase(Listed("Odd", 20), table), ArithmeticError);
}

}  // namespace
}  // namespace kalorium
