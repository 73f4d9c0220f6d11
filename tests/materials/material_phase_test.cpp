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
