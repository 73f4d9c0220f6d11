/*
 * Checks how numbers are written in the workings, with a chosen count of figures, powers of ten
 * and a true minus sign. The parts build on one another: the significant figures of the typed
 * texts decide the Figures of a calculation, and these steer how StyledNumber rounds and pads a
 * value. StyledTyped takes the other road and restyles a typed text with its own digits. The
 * tables expect a decimal point, so the two tests that switch the process-wide DecimalSeparator to
 * a comma put it back.
 */
#include "core/number_style.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_text.h"
#include "tests/row_name.h"

namespace kalorium {
namespace {

using kalorium::testing::RowName;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

struct StyleCase {
    // Free text with blanks and signs, which GoogleTest does not take in a test name; the
    // instantiation passes it through RowName first.
    const char* name;
    double value;
    // Below 1 counts as 1, so 2/3 with 0 gives 0.7; too many count as all, so 2/3 with 40 gives
    // fifteen digits.
    int figures;
    // Numbers carry the true minus sign −, but negative infinity is -Inf with a plain hyphen.
    std::string_view styled;
};

// Each row written from the rules: exact values keep their own digits, rounded ones show as
// many figures as they keep; plain from 0.001 up to below 10⁶, powers of ten outside.
constexpr StyleCase kStyleCases[] = {
    // Exact and rounded values.
    {"exact value keeps its digits", 0.0054, 3, "0.0054"},
    {"exact whole number", 55, 3, "55"},
    {"exact value of as many digits as figures", 4186, 4, "4186"},
    {"rounded down", 25.555555555555557, 3, "25.6"},
    {"rounded keeps trailing zeros", 334880.5, 3, "335000"},
    {"rounding keeps a zero it makes", 9.996, 3, "10.0"},
    {"half rounds away from zero", 0.125, 2, "0.13"},
    {"negative half rounds away from zero", -2.5, 1, "−3"},
    {"double a hair below a half rounds as the half", 1.005, 3, "1.01"},
    {"all figures of a table constant", 0.0000000567, kAllFigures, "5.67 × 10⁻⁸"},
    {"all figures of a long value", 0.1 + 0.2, kAllFigures, "0.3"},
    {"figures above all are all", 2.0 / 3.0, 40, "0.666666666666667"},
    {"figures below one are one", 2.0 / 3.0, 0, "0.7"},
    // Where the notation switches, decided by the rounded value.
    {"0.001 exactly is plain", 0.001, 3, "0.001"},
    {"below 0.001 is a power of ten", 0.000999, 3, "9.99 × 10⁻⁴"},
    {"rounded up to 0.001 is plain", 0.0009996, 3, "0.00100"},
    {"just below a million is plain", 999999.4, 7, "999999.4"},
    {"999999.5 rounded up to a million", 999999.5, 3, "1.00 × 10⁶"},
    {"999999.5 with all its figures is plain", 999999.5, kAllFigures, "999999.5"},
    {"a million exactly", 1e6, 3, "1 × 10⁶"},
    {"large result", 490044800000000000.0, 3, "4.90 × 10¹⁷"},
    {"exponent of two digits below", 1.2e-12, 3, "1.2 × 10⁻¹²"},
    {"exponent of three digits", 1.5e300, 3, "1.5 × 10³⁰⁰"},
    {"smallest double", 4.9406564584124654e-324, 3, "4.94 × 10⁻³²⁴"},
    // Signs and values that are not numbers.
    {"negative value", -98.6796657209013, 3, "−98.7"},
    {"negative power of ten", -0.000012, kAllFigures, "−1.2 × 10⁻⁵"},
    {"zero", 0.0, 3, "0"},
    {"negative zero", -0.0, 3, "0"},
    {"positive infinity", kInf, 3, "+Inf"},
    {"negative infinity", -kInf, 3, "-Inf"},
    {"not a number", kNan, 3, "Nan"},
};

class StyledNumberRow : public ::testing::TestWithParam<StyleCase> {};

// The notation follows the rounded value: 0.0009996 to three figures becomes 0.00100 and stays
// plain, while 999999.5 becomes 1.00 × 10⁶. Trailing zeros appear where rounding happened: 4.90 ×
// 10¹⁷ was cut from 4.900448, but 1.2 × 10⁻¹² is exact within three figures and gets no zero.
TEST_P(StyledNumberRow, WritesTheValueInTheWorkingsStyle) {
    EXPECT_EQ(StyledNumber(GetParam().value, GetParam().figures), GetParam().styled);
}

INSTANTIATE_TEST_SUITE_P(StyledNumber, StyledNumberRow, ::testing::ValuesIn(kStyleCases),
                         [](const auto& info) { return RowName(info.param.name); });

// The separator is read when the number is written, in plain decimals and mantissas alike.
TEST(StyledNumber, WritesTheLocalesDecimalSeparator) {
    // Without putting this back, the tests that run later in the same process would write a comma
    // too.
    const char saved = DecimalSeparator;
    DecimalSeparator = ',';
    // EXPECT and not ASSERT, since a failed ASSERT would leave the function before the separator
    // is restored.
    EXPECT_EQ(StyledNumber(2.5, 3), "2,5");
    EXPECT_EQ(StyledNumber(-0.0000123456, 3), "−1,23 × 10⁻⁵");
    EXPECT_EQ(StyledNumber(0.0009996, 3), "0,00100");
    DecimalSeparator = saved;
}

struct TypedCase {
    const char* name;
    std::string_view typed;
    std::string_view styled;
};

// Zeros typed are kept as precision: the text 1000000 gives 1.000000 × 10⁶, where the double 1e6
// gives 1 × 10⁶. The typed form does not decide the notation, so 12e-6 is shifted to 1.2 × 10⁻⁵
// and 2.5e2 is written plainly as 250. A zero loses its sign and decimals.
constexpr TypedCase kTypedCases[] = {
    {"whole number", "1275", "1275"},
    {"trailing zero after the point kept", "50.0", "50.0"},
    {"trailing zeros of a whole number kept", "1500", "1500"},
    {"leading zeros dropped", "007.5", "7.5"},
    {"point without a leading digit", ".5", "0.5"},
    {"small value in powers of ten with its zero", "0.000210", "2.10 × 10⁻⁴"},
    {"exponent form", "12e-6", "1.2 × 10⁻⁵"},
    {"capital exponent with a sign", "1.5E+12", "1.5 × 10¹²"},
    {"exponent form that is plain", "2.5e2", "250"},
    {"0.001 exactly is plain", "0.001", "0.001"},
    {"a million with its zeros", "1000000", "1.000000 × 10⁶"},
    {"just below a million", "999999.5", "999999.5"},
    {"negative value with blanks", " -15 ", "−15"},
    {"plus sign dropped", "+20", "20"},
    {"zero", "0", "0"},
    {"zero with decimals", "0.00", "0"},
    {"negative zero", "-0", "0"},
    {"infinity", "inf", "+Inf"},
    {"negative infinity", "-INF", "-Inf"},
    {"not a number", "nan", "Nan"},
};

class StyledTypedRow : public ::testing::TestWithParam<TypedCase> {};

TEST_P(StyledTypedRow, KeepsTheTypedDigits) {
    EXPECT_EQ(StyledTyped(GetParam().typed), GetParam().styled);
}

INSTANTIATE_TEST_SUITE_P(StyledTyped, StyledTypedRow, ::testing::ValuesIn(kTypedCases),
                         [](const auto& info) { return RowName(info.param.name); });

// A typed text holds the locale's separator, and the style writes it back.
TEST(StyledTyped, KeepsTheLocalesDecimalSeparator) {
    const char saved = DecimalSeparator;
    DecimalSeparator = ',';
    EXPECT_EQ(StyledTyped("2,50"), "2,50");
    // The value lies below 0.001, so its digits 210 become the mantissa 2,10 and the last zero
    // survives the move.
    EXPECT_EQ(StyledTyped("0,000210"), "2,10 × 10⁻⁴");
    DecimalSeparator = saved;
}

struct FiguresCase {
    const char* name;
    std::string_view typed;
    int figures;
};

constexpr FiguresCase kFiguresCases[] = {
    {"whole number", "1275", 4},
    {"trailing zeros of a whole number count", "1500", 4},
    {"trailing zeros after the point count", "50.0", 3},
    {"leading zeros do not count", "0.0054", 2},
    {"zeros between digits count", "1005", 4},
    {"sign and blanks do not count", " -15 ", 2},
    {"exponent does not count", "-1.20e-6", 3},
    {"capital exponent", "12E-6", 2},
    {"decimal comma", "3,675", 4},
    {"point without leading digit", ".5", 1},
    {"zero has none", "0", 0},
    {"zero with decimals has none", "0.00", 0},
    {"infinity has none", "inf", 0},
    {"not a number has none", "nan", 0},
};

class SignificantFiguresRow : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(SignificantFiguresRow, CountsTheTypedDigitsAsABookDoes) {
    EXPECT_EQ(SignificantFigures(GetParam().typed), GetParam().figures);
}

INSTANTIATE_TEST_SUITE_P(SignificantFigures, SignificantFiguresRow,
                         ::testing::ValuesIn(kFiguresCases),
                         [](const auto& info) { return RowName(info.param.name); });

struct WorkingFiguresCase {
    const char* name;
    std::vector<std::string_view> typed;
    Figures figures;
};

// The pair holds the figures to round to, then those to show at least. 1275, 40 and -15 have 4, 2
// and 2 figures: shown is the fewest, 2, and rounding is raised to 3. Typed zeros count no figures
// and are passed over, or they would drag the result down; with nothing else typed the pair is 3
// and 1. Both numbers stop at 15, as for the text of twenty digits.
const WorkingFiguresCase kWorkingFiguresCases[] = {
    {"fewest below three rounds to three", {"1275", "40", "-15"}, {3, 2}},
    {"fewest among the typed values", {"18.015", "333.55", "20.0000"}, {5, 5}},
    {"three typed", {"20.0", "100.0", "0.500"}, {3, 3}},
    {"nothing typed gives three", {}, {3, 1}},
    {"a typed zero sets none", {"0", "12.345"}, {5, 5}},
    {"only zeros give three", {"0", "0.0"}, {3, 1}},
    {"more digits than the number text holds", {"1.2345678901234567890"}, {15, 15}},
};

class WorkingFiguresRow : public ::testing::TestWithParam<WorkingFiguresCase> {};

TEST_P(WorkingFiguresRow, TakesTheFewestTypedFiguresAtLeastThree) {
    const Figures figures = WorkingFigures(GetParam().typed);
    EXPECT_EQ(figures.rounding, GetParam().figures.rounding);
    EXPECT_EQ(figures.shown, GetParam().figures.shown);
}

struct ShownCase {
    const char* name;
    double value;
    Figures figures;
    std::string_view styled;
};

// An exact value carries the precision typed; a rounded one the figures it was rounded to.
constexpr ShownCase kShownCases[] = {
    {"exact value padded to the typed precision", 80, {3, 3}, "80.0"},
    {"exact value without a typed precision", 80, {3, 1}, "80"},
    {"exact value with more digits than shown", 4186, {4, 2}, "4186"},
    {"rounded value keeps its figures", 167440, {3, 3}, "167000"},
    {"padded small value", 0.0054, {3, 3}, "0.00540"},
    {"padded power of ten", 1e6, {3, 2}, "1.0 × 10⁶"},
    {"padded negative value", -60, {3, 3}, "−60.0"},
    {"zero is not padded", 0, {3, 3}, "0"},
    {"shown above all figures is all", 0.5, {3, 40}, "0.500000000000000"},
};

class ShownFiguresRow : public ::testing::TestWithParam<ShownCase> {};

// 80 with {3, 3} is exact and padded to 80.0; with {3, 1} it stays 80. The shown figures add zeros
// but cut nothing: 4186 with {4, 2} keeps its four digits. Padding stops at fifteen figures, as
// 0.5 with 40 shows.
TEST_P(ShownFiguresRow, WritesAnExactValueWithTheTypedPrecision) {
    EXPECT_EQ(StyledNumber(GetParam().value, GetParam().figures), GetParam().styled);
}

INSTANTIATE_TEST_SUITE_P(StyledNumber, ShownFiguresRow, ::testing::ValuesIn(kShownCases),
                         [](const auto& info) { return RowName(info.param.name); });

INSTANTIATE_TEST_SUITE_P(WorkingFigures, WorkingFiguresRow,
                         ::testing::ValuesIn(kWorkingFiguresCases),
                         [](const auto& info) { return RowName(info.param.name); });

struct MovedCase {
    const char* name;
    double value;
    double rounded;
    bool moved;
};

// The change is measured against the value before rounding: 6.012 to 6.01 moves by about 0.03 per
// cent, 0.0054 to 0.01 by about 85. From 100 the border is 101, which is not yet more. Zero,
// infinity and not-a-number, unchanged, must give false, although inf minus inf has no usable
// difference.
constexpr MovedCase kMovedCases[] = {
    {"small value rounded up", 0.0054, 0.01, true},
    {"small value rounded to zero", 0.004, 0, true},
    {"negative small value", -0.0054, -0.01, true},
    {"large value rounded a little", 6.012, 6.01, false},
    {"one per cent exactly is not more", 100, 101, false},
    {"just over one per cent", 100, 101.01, true},
    {"rounded to the other sign", -0.004, 0.01, true},
    {"unchanged", 334.88, 334.88, false},
    {"zero", 0, 0, false},
    {"infinity", kInf, kInf, false},
    {"not a number", kNan, kNan, false},
};

class RoundedByMoreThanOnePercentRow : public ::testing::TestWithParam<MovedCase> {};

TEST_P(RoundedByMoreThanOnePercentRow, ComparesTheChangeWithTheValue) {
    EXPECT_EQ(RoundedByMoreThanOnePercent(GetParam().value, GetParam().rounded), GetParam().moved);
}

INSTANTIATE_TEST_SUITE_P(RoundedByMoreThanOnePercent, RoundedByMoreThanOnePercentRow,
                         ::testing::ValuesIn(kMovedCases),
                         [](const auto& info) { return RowName(info.param.name); });

}  // namespace
}  // namespace kalorium
