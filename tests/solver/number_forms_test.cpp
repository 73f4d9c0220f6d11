/*
 * Holds the reading of typed numbers to tables of accepted and refused spellings. ReadSolverNumber
 * is tried under the default separators and under two other pairs, PlainNumberText on the
 * rewritten text itself, and UnitTypedInField on the number and unit it splits apart. The
 * separators are globals shared by the tests, so the tests that change them run in a fixture that
 * puts '.' and ',' back.
 */
#include "solver/number_forms.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "core/number_text.h"

namespace kalorium {
namespace {

// The separators as a test sets them, restored afterwards.
class Separators : public ::testing::Test {
protected:
    void TearDown() override {
        // Fixed values, not ones saved beforehand: the first test sets nothing and counts on '.'
        // to read "1.5×10⁺³". gtest runs TearDown after a failed assertion too, so a comma set by
        // one test does not reach the next.
        DecimalSeparator = '.';
        ThousandsSeparator = ',';
    }
};

struct FormCase {
    const char* name;
    const char* typed;
    std::optional<double> expected;  // nullopt: not a number
};

TEST_F(Separators, EveryFormOfTwelveMillionthsReadsTheSame) {
    const FormCase cases[] = {
        {"program's exponent", "12e-6", 12e-6},
        {"capital exponent", "12E-6", 12e-6},
        {"times sign and caret", "12×10^-6", 12e-6},
        {"letter x and caret", "12x10^-6", 12e-6},
        {"capital X", "12X10^-6", 12e-6},
        {"asterisk", "12*10^-6", 12e-6},
        {"middle dot and superscripts", "12·10⁻⁶", 12e-6},
        {"blanks around the times sign", "12 × 10⁻⁶", 12e-6},
        {"bracketed exponent", "12×10^(-6)", 12e-6},
        {"superscript plus", "1.5×10⁺³", 1500},
        {"two superscript digits", "5.67×10⁻⁸", 5.67e-8},
        {"positive caret exponent", "4.9×10^20", 4.9e20},
        {"minus sign U+2212", "−15", -15},
        {"minus sign before a power", "−1.5x10^3", -1500},
        {"power of ten alone", "10⁻⁶", 1e-6},
        {"caret power alone", "10^3", 1000},
        {"blanks at both ends", "  50.0 ", 50},
        {"a tab before", "\t7", 7},
        {"plain ten", "10", 10},
        {"unit after the number", "50 g", std::nullopt},
        {"times sign without a power", "12×10", std::nullopt},
        {"hexadecimal stays refused", "0x10", std::nullopt},
        {"power without a mantissa", "×10^-6", std::nullopt},
        {"caret without an exponent", "12×10^", std::nullopt},
        {"text after the exponent", "12×10^-6 m", std::nullopt},
        {"bracket left open", "12×10^(-6", std::nullopt},
        {"infinity is no value", "inf", std::nullopt},
        {"overflow is no value", "1e400", std::nullopt},
        {"not-a-number is no value", "nan", std::nullopt},
        {"empty", "", std::nullopt},
        {"blanks only", "   ", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Exact equality, with no tolerance: the value read must be the same double the compiler
        // makes of the literal, so multiplying 12 by a rounded 1e-6 would not do if the last bit
        // differed.
        EXPECT_EQ(ReadSolverNumber(c.typed), c.expected);
    }
}

// The thousands separator is not skipped when reading: with '.' in that role "1.5" is refused,
// neither 15 nor 1.5.
TEST_F(Separators, TheLocalesDecimalSeparatorReadsInEveryForm) {
    DecimalSeparator = ',';
    ThousandsSeparator = '.';
    EXPECT_EQ(ReadSolverNumber("2,5"), 2.5);
    EXPECT_EQ(ReadSolverNumber("1,2 × 10⁻⁵"), 1.2e-5);
    EXPECT_EQ(ReadSolverNumber("1,2x10^-5"), 1.2e-5);
    EXPECT_EQ(ReadSolverNumber("1.5"), std::nullopt);
}

// Blanks at the ends and around the times sign are allowed, but one between digits is not, even as
// the thousands separator: "1 000" is no number.
TEST_F(Separators, ABlankThousandsSeparatorStillLetsTheTimesSignHaveBlanks) {
    DecimalSeparator = ',';
    ThousandsSeparator = ' ';
    EXPECT_EQ(ReadSolverNumber(" 12,5 "), 12.5);
    EXPECT_EQ(ReadSolverNumber("12 × 10⁻⁶"), 12e-6);
    EXPECT_EQ(ReadSolverNumber("1 000"), std::nullopt);
}

// A bare power gets the mantissa 1, so "10⁻⁶" becomes "1e-6". Text that is no number only loses
// its outer blanks, which leaves "50 g" with its unit.
TEST(PlainNumberText, HeaderExamples) {
    EXPECT_EQ(PlainNumberText("12×10^-6"), "12e-6");
    EXPECT_EQ(PlainNumberText("12 × 10⁻⁶"), "12e-6");
    EXPECT_EQ(PlainNumberText("12·10⁻⁶"), "12e-6");
    EXPECT_EQ(PlainNumberText("−1.5x10^3"), "-1.5e3");
    EXPECT_EQ(PlainNumberText("10⁻⁶"), "1e-6");
    EXPECT_EQ(PlainNumberText(" 50 g "), "50 g");
}

struct UnitCase {
    const char* name;
    const char* typed;
    std::optional<UnitInText> expected;
};

// The number comes back as it was typed, "1.2×10^3" and not "1.2e3", and without the blanks
// between it and the unit.
TEST(UnitTypedInField, FindsTheUnitTheListShouldHold) {
    constexpr std::string_view kMass[] = {"g", "kg", "t"};
    constexpr std::string_view kSpecificHeat[] = {"J/kg·°C", "kJ/kg·°C", "cal/g·°C"};
    const UnitCase cases[] = {
        {"grams", "50 g", UnitInText{"50", "g"}},
        {"no blank", "0.5kg", UnitInText{"0.5", "kg"}},
        {"blanks around", " 50.0  g ", UnitInText{"50.0", "g"}},
        {"tonnes", "2 t", UnitInText{"2", "t"}},
        {"power of ten before the unit", "1.2×10^3 kg", UnitInText{"1.2×10^3", "kg"}},
        {"a unit the list lacks", "50 lb", std::nullopt},
        {"a unit alone", "kg", std::nullopt},
        {"a plain number", "50", std::nullopt},
        {"words", "fifty g", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UnitTypedInField(c.typed, kMass), c.expected);
    }
    // "J/kg·°C" stands earlier in the list and also ends this text. Taking it would leave "3.35
    // k", so the match has to be the longer unit; "0.5kg" tests the same with "g" and "kg".
    EXPECT_EQ(UnitTypedInField("3.35 kJ/kg·°C", kSpecificHeat), (UnitInText{"3.35", "kJ/kg·°C"}));
}

}  // namespace
}  // namespace kalorium
