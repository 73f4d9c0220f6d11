/*
 * Pins down where checked arithmetic raises ArithmeticError and where it hands a special value on.
 * A table of operations that must throw is run in a loop and compared by message; the second test
 * holds the calls that must return. The border is whether the operation itself makes the infinity
 * or not-a-number: inf minus inf throws, not-a-number plus 1 does not. A comparison cannot carry
 * not-a-number along in its true or false, so it throws on it.
 */
#include "core/checked_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace kalorium {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

struct FailureCase {
    const char* name;
    // Kept as a callable so that the call happens inside the try block of the loop and not while
    // the table is being built.
    std::function<double()> operation;
    std::string message;
};

const std::string kInvalid = "Invalid floating point operation";
const std::string kOverflow = "Floating point overflow";
const std::string kZero = "Division by zero";

TEST(CheckedMath, FailuresRaiseTheirMessage) {
    const FailureCase cases[] = {
        {"one over zero", [] { return Div(1, 0); }, kZero},
        {"minus one over minus zero", [] { return Div(-1, -0.0); }, kZero},
        {"zero over zero", [] { return Div(0, 0); }, kInvalid},
        {"inf over inf", [] { return Div(kInf, kInf); }, kInvalid},
        {"inf minus inf", [] { return Sub(kInf, kInf); }, kInvalid},
        {"inf plus minus inf", [] { return Add(kInf, -kInf); }, kInvalid},
        {"zero times inf", [] { return Mul(0, kInf); }, kInvalid},
        {"product overflows", [] { return Mul(1e200, 1e200); }, kOverflow},
        {"sum overflows", [] { return Add(kMax, kMax); }, kOverflow},
        {"difference overflows", [] { return Sub(-kMax, kMax); }, kOverflow},
        {"quotient overflows", [] { return Div(1e300, 1e-300); }, kOverflow},
        {"less with nan", [] { return double(Less(kNan, 1)); }, kInvalid},
        {"less equal with nan", [] { return double(LessEqual(1, kNan)); }, kInvalid},
        {"greater with nan", [] { return double(Greater(kNan, kNan)); }, kInvalid},
        {"greater equal with nan", [] { return double(GreaterEqual(kNan, 0)); }, kInvalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The result is dropped: coming back at all is the failure, and the loop then goes on
            // with the next row.
            c.operation();
            ADD_FAILURE() << "no failure raised";
        } catch (const ArithmeticError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

TEST(CheckedMath, CarryingSpecialValuesAlongIsNoFailure) {
    EXPECT_TRUE(std::isnan(Add(kNan, 1)));
    EXPECT_TRUE(std::isnan(Mul(kNan, 0)));
    // Not-a-number outranks the zero divisor, so this returns while 0 / 0 and 1 / 0 throw.
    EXPECT_TRUE(std::isnan(Div(kNan, 0)));
    // Not-a-number in the second operand is carried along just the same.
    EXPECT_TRUE(std::isnan(Add(1, kNan)));
    EXPECT_TRUE(std::isnan(Sub(1, kNan)));
    EXPECT_TRUE(std::isnan(Mul(80, kNan)));
    EXPECT_TRUE(std::isnan(Div(1, kNan)));
    EXPECT_TRUE(std::isnan(Div(0, kNan)));
    EXPECT_EQ(Add(kInf, 1), kInf);
    EXPECT_EQ(Mul(kInf, -2), -kInf);
    // An infinite dividend already brings the infinity along, so the zero divisor is no failure
    // here.
    EXPECT_EQ(Div(kInf, 0), kInf);
    EXPECT_EQ(Div(1, kInf), 0);
    EXPECT_EQ(Mul(kTiny, kTiny), 0);  // underflow is not a failure
    EXPECT_TRUE(Less(-kInf, 0));
    EXPECT_FALSE(Greater(1, 1));
    EXPECT_TRUE(GreaterEqual(1, 1));
}

}  // namespace
}  // namespace kalorium
