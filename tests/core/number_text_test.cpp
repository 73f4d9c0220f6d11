/*
 * Checks the way from text to double and back: ParseNumber with its InvalidNumber failure, the
 * fixed, exponent, general and grid cell formats, and the reduction of a locale's separator text
 * to one character. Tables pin exact strings and exact bits, and the last tests run repeatable
 * pseudo-random numbers through both directions and against strtod. Parsing and formatting read
 * two process-wide separators, so those tests share a fixture that sets a point and a comma first
 * and restores the old pair afterwards.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kalorium {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Every test starts from the default separators and leaves them as it found them, since
// they are process-wide.
class NumberText : public ::testing::Test {
protected:
    void SetUp() override { UseSeparators('.', ','); }
    void TearDown() override { UseSeparators(savedDecimal_, savedThousands_); }

    // A test may call this again at any point: TearDown restores the saved pair whatever was set,
    // even after a failed ASSERT has ended the test body.
    static void UseSeparators(char decimal, char thousands) {
        DecimalSeparator = decimal;
        ThousandsSeparator = thousands;
    }

private:
    // Initialised when the fixture object is built, which is before SetUp runs, so these hold the
    // separators from before the change.
    char savedDecimal_ = DecimalSeparator;
    char savedThousands_ = ThousandsSeparator;
};

// Doubles compared bit for bit, so that -0 differs from 0; every not-a-number is alike.
bool SameDouble(double a, double b) {
    // Not-a-number needs its own test because it has many bit patterns, differing in sign and
    // payload.
    return (std::isnan(a) && std::isnan(b)) ||
           std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The message ParseNumber raises for a text, empty when it raises none.
std::string FailureMessage(std::string_view text) {
    try {
        ParseNumber(text);
    } catch (const InvalidNumber& e) {
        // The exception must also carry the text unchanged, blanks included, so each use of this
        // helper checks that as well.
        EXPECT_EQ(e.text, text);
        return e.what();
    }
    return "";
}

std::string Shortest(double value) {
    // The shortest form that reads back to the same double takes at most 24 characters, as in
    // -2.2250738585072014e-308, so 32 are enough. to_chars writes no terminating NUL; the pointer
    // it returns marks the end.
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

struct SeparatorCase {
    const char* name;
    std::string_view localeText;
    // Where a mapping is under test this differs from the expected character, so a right answer
    // cannot come from the fallback by chance.
    char fallback;
    char expected;
};

// Blanks before a visible sign are skipped, so a narrow space, comma and dot give the comma; with
// nothing but blanks the result is a plain blank. Four characters are too many, counted as
// characters and not bytes. The whole text must be valid UTF-8: a dot followed by a stray byte
// gives the fallback although the dot alone would do. No separator is set or read here, hence no
// fixture.
TEST(SeparatorFromLocale, ReducesTheLocaleTextToOneCharacter) {
    const SeparatorCase cases[] = {
        {"one ASCII character", ",", '.', ','},
        {"one blank", " ", ',', ' '},
        {"empty", "", ',', ','},
        {"four characters", "abcd", '.', '.'},
        {"four spaces", "\u00A0\u00A0\u00A0\u00A0", ',', ','},
        {"no-break space", "\u00A0", ',', ' '},
        {"en space", "\u2002", ',', ' '},
        {"em space", "\u2003", ',', ' '},
        {"thin space", "\u2009", ',', ' '},
        {"narrow no-break space", "\u202F", ',', ' '},
        {"middle dot", "\u00B7", ',', '.'},
        {"dot above", "\u02D9", ',', '\''},
        {"Arabic thousands separator", "\u066C", ',', '\''},
        {"decimal separator key symbol", "\u2396", '.', '\''},
        {"Arabic decimal separator", "\u066B", '.', ','},
        {"em dash", "\u2014", ',', '-'},
        {"other character", "\u00E9", '.', '.'},
        {"character beyond the BMP", "\U0001F600", ',', ','},
        {"space then dot", " .", ',', '.'},
        {"no-break space then dot", "\u00A0.", ',', '.'},
        {"narrow space then comma then dot", "\u202F,.", '.', ','},
        {"letter then space", "a\u00A0", '.', 'a'},
        {"only spaces, the last one counts", "\u00A0 \u2009", ',', ' '},
        {"unmapped character after a space", "\u2009\u00E9", ',', ','},
        {"truncated sequence", "\xC3", ',', ','},
        {"overlong form of a dot", "\xC0\xAE", ',', ','},
        {"surrogate", "\xED\xA0\x80", ',', ','},
        {"stray continuation byte", ".\x80", ',', ','},
        {"byte that never starts UTF-8", "\xFF", '.', '.'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SeparatorFromLocale(c.localeText, c.fallback), c.expected);
    }
}

TEST_F(NumberText, InvalidNumberKeepsTheTextAsPassedIn) {
    const InvalidNumber plain("abc");
    EXPECT_STREQ(plain.what(), "\"abc\" is an invalid float");
    EXPECT_EQ(plain.text, "abc");
    // Parsing trims blanks at the ends, but the message quotes them as they came.
    EXPECT_EQ(FailureMessage(" 1,5 "), "\" 1,5 \" is an invalid float");
    EXPECT_EQ(FailureMessage(""), "\"\" is an invalid float");
}

// A NUL pasted into a field must not end the message early: what follows it is shown too.
TEST_F(NumberText, InvalidNumberShowsANulAndWhatFollowsIt) {
    using namespace std::string_literals;
    const struct {
        const char* name;
        // A std::string built with the s suffix keeps its length past a NUL, where a const char*
        // would end. The first row joins two pieces because \034 in one literal would be read as a
        // single octal escape.
        std::string text;
        std::string message;
    } cases[] = {
        {"nul between digits", "12\0"s + "34", "\"12\u240034\" is an invalid float"},
        {"nul alone", "\0"s, "\"\u2400\" is an invalid float"},
        {"nul first and last", "\0a\0"s, "\"\u2400a\u2400\" is an invalid float"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FailureMessage(c.text), c.message);
        // The stored text keeps the real NUL; the visible symbol stands in the message alone.
        EXPECT_EQ(InvalidNumber(c.text).text, c.text);
    }
}

struct ParseCase {
    const char* name;
    std::string text;
    double expected;  // compared bit for bit
};

void ExpectParses(const ParseCase& c) {
    SCOPED_TRACE(c.name);
    double value = 0;
    // A failed ASSERT returns from this helper only, so the caller's loop still runs the remaining
    // rows.
    ASSERT_NO_THROW(value = ParseNumber(c.text)) << '"' << c.text << '"';
    EXPECT_TRUE(SameDouble(value, c.expected)) << value << " instead of " << c.expected;
}

void ExpectFails(const char* name, const std::string& text) {
    SCOPED_TRACE(name);
    EXPECT_THROW(ParseNumber(text), InvalidNumber) << '"' << text << '"';
}

TEST_F(NumberText, ParsesValidTexts) {
    // Parts of a number may be absent: a lone point and e5 read as 0, and 1e+ as 1. At the low end
    // the smallest subnormal is about 4.94e-324 and half of it 2.47e-324, so 3e-324 rounds up to
    // it and 2e-324 down to 0. Too large gives infinity, not a failure, and a result of zero keeps
    // its minus sign. The limit of 255 characters is counted after the blanks at the ends are
    // trimmed.
    const ParseCase cases[] = {
        {"plain", "12.5", 12.5},
        {"blanks around", " 12.5 ", 12.5},
        {"tabs around", "\t7\t", 7},
        {"control characters around",
         "\n\r\x01"
         "3\x1F",
         3},
        {"leading zeros", "007", 7},
        {"plus sign", "+3", 3},
        {"minus sign", "-3", -3},
        {"point at the end", "3.", 3},
        {"point at the start", ".5", 0.5},
        {"minus point", "-.5", -0.5},
        {"lone point", ".", 0},
        {"exponent without mantissa", "e5", 0},
        {"exponent", "1e3", 1000},
        {"negative upper-case exponent", "1E-3", 0.001},
        {"exponent sign without digits", "1e+", 1},
        {"fraction and exponent", "1.5e-5", 0.000015},
        {"inf", "inf", kInf},
        {"INF with minus", "-INF", -kInf},
        {"Inf with plus", "+Inf", kInf},
        {"NaN", "NaN", kNan},
        {"nan with minus", "-nan", kNan},
        {"minus zero", "-0", -0.0},
        {"minus zero fraction", "-0.000", -0.0},
        {"beyond the range", "1e400", kInf},
        {"below the range", "-1e-400", -0.0},
        {"largest double", "1.7976931348623158e308", 1.7976931348623157e308},
        {"just beyond the largest double", "1.7976931348623159e308", kInf},
        {"subnormal", "1e-310", 1e-310},
        {"smallest subnormal", "4.9406564584124654e-324", 4.9406564584124654e-324},
        {"rounds up to the smallest subnormal", "3e-324", 4.9406564584124654e-324},
        {"rounds down to zero", "2e-324", 0.0},
        {"huge exponent", "1e999999999999999999", kInf},
        {"huge negative exponent", "-1e-999999999999999999", -0.0},
        {"zero with huge exponent", "0e999999999999999999", 0.0},
        {"long fraction shifted back", "0." + std::string(200, '0') + "1e200", 0.1},
        {"many digits shifted down", "1" + std::string(240, '0') + "e-240", 1},
        {"255 characters", "1." + std::string(253, '0'), 1},
        {"255 characters between blanks", "  1." + std::string(253, '0') + "  ", 1},
    };
    for (const auto& c : cases) {
        ExpectParses(c);
    }
}

// 9007199254740993 lies exactly halfway between two doubles, so the digits after the 19th
// decide whether the text reads as that half (going to the even double ...992) or beyond.
TEST_F(NumberText, UsesNineteenSignificantDigits) {
    // The whole part has 16 digits, so three decimals fill the 19. With .00049 these are .000 and
    // the half stays a half; with .00051 they round to .001 and the text lies beyond it. An exact
    // 5 goes to the even 19th digit: .0005 falls back to .000, while .0015 rises to .002.
    const ParseCase cases[] = {
        {"half, nothing after", "9007199254740993", 9007199254740992},
        {"digits after the 19th cannot lift a half", "9007199254740993.0001", 9007199254740992},
        {"a 4 after the 19th rounds down", "9007199254740993.00049", 9007199254740992},
        {"an exact 5 after an even 19th stays", "9007199254740993.0005", 9007199254740992},
        {"a 5 and more rounds the 19th up", "9007199254740993.00051", 9007199254740994},
        {"a 6 rounds the 19th up", "9007199254740993.0006", 9007199254740994},
        {"an exact 5 after an odd 19th rounds up", "9007199254740993.0015", 9007199254740994},
        {"a carry through all 19 digits", "9999999999999999999.5", 1e19},
        {"leading zeros do not count", "0000000000009007199254740993.0001", 9007199254740992},
    };
    for (const auto& c : cases) {
        ExpectParses(c);
    }
}

TEST_F(NumberText, RejectsInvalidTexts) {
    // Some neighbours of accepted texts fail: 1e is refused though 1e+ reads as 1, and a lone sign
    // is refused though a lone point reads as 0. The thousands separator is refused, not skipped.
    // A no-break space is not trimmed like a blank, and 256 characters are one too many. The text
    // with a zero byte gets an explicit length, or it would end after the 1.
    const std::pair<const char*, std::string> cases[] = {
        {"thousands separator", "1,5"},
        {"second point", "1.2.3"},
        {"two minus signs", "--3"},
        {"plus then minus", "+-3"},
        {"blank after the sign", "- 3"},
        {"exponent without digits", "1e"},
        {"lone exponent letter", "E"},
        {"grouping blank", "1 000"},
        {"hexadecimal", "0x10"},
        {"infinity spelled out", "infinity"},
        {"blank inside inf", "in f"},
        {"letter after the exponent", "1e+5x"},
        {"exponent twice", "1e5e5"},
        {"point in the exponent", "1e5.0"},
        {"empty", ""},
        {"three blanks", "   "},
        {"plus alone", "+"},
        {"minus alone", "-"},
        {"sign after the number", "5-"},
        {"non-ASCII digit", "\u0661"},
        {"no-break space around",
         "\u00A0"
         "5"},
        {"zero byte inside", std::string("1\0"
                                         "2",
                                         3)},
        {"256 characters", "1." + std::string(254, '0')},
        {"long text of blanks", std::string(1000, ' ')},
    };
    for (const auto& [name, text] : cases) {
        ExpectFails(name, text);
    }
}

TEST_F(NumberText, ParsesWithDecimalComma) {
    UseSeparators(',', '.');
    for (const ParseCase& c : {
             ParseCase{"comma", "1,5", 1.5},
             ParseCase{"comma and exponent", "1,5e-5", 0.000015},
             ParseCase{"blanks around", " 1,5 ", 1.5},
             ParseCase{"comma first", ",5", 0.5},
         }) {
        ExpectParses(c);
    }
    ExpectFails("point", "1.5");
    ExpectFails("second comma", "1,5,6");
    ExpectFails("point in the exponent", "1,5e1.0");
    EXPECT_EQ(FailureMessage("1,5,6"), "\"1,5,6\" is an invalid float");
}

// A blank thousands separator is looked for before the blanks at the ends are trimmed. As in
// French, the point is neither separator here, so only the decimal comma's own rule refuses it.
TEST_F(NumberText, ParsesWithBlankThousandsSeparator) {
    UseSeparators(',', ' ');
    ExpectParses({"comma", "12,5", 12.5});
    ExpectParses({"tabs around", "\t12,5\t", 12.5});
    // With a point as the thousands separator these outer blanks were trimmed; here the blank is
    // the forbidden character itself. The tabs above still pass.
    ExpectFails("leading blank", " 12,5");
    ExpectFails("trailing blank", "12,5 ");
    ExpectFails("grouping blank", "1 000");
    ExpectFails("point", "1.5");
    ExpectFails("point beside the comma", "1.000,5");
}

TEST_F(NumberText, ParsesWhenBothSeparatorsAreTheSame) {
    // The decimal role wins: the comma is not refused as a thousands separator, yet a second one
    // still is.
    UseSeparators(',', ',');
    ExpectParses({"comma as the point", "1,5", 1.5});
    ExpectFails("second comma", "1,5,6");
}

struct FormatCase {
    const char* name;
    double value;
    // A plain function pointer, which takes FormatExp2, FormatGeneral and GridValue as they are.
    std::string (*format)(double);
    std::string expected;
};

// Binds the number of decimals at compile time, because FormatFixed has a second argument and a
// lambda capturing it would not convert to the function pointer in FormatCase.
template <int decimals>
std::string Fixed(double value) {
    return FormatFixed(value, decimals);
}

void ExpectFormats(const FormatCase& c) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.format(c.value), c.expected) << "value " << c.value;
}

TEST_F(NumberText, FormatsTheTwoDecimalAndCellExamples) {
    // Halves go away from zero, and 1.005 gives 1.01 although its double lies just below the half.
    // The minus sign follows the digits shown: -0.001 becomes 0.00, but -0.005 becomes -0.01.
    // Infinity and not-a-number ignore the number of decimals.
    const struct {
        double value;
        const char* f2;
        const char* cell;
    } cases[] = {
        {25, "25.00", "     25.00"},
        {-40, "-40.00", "    -40.00"},
        {0.5, "0.50", "      0.50"},
        {98.6, "98.60", "     98.60"},
        {-273.15, "-273.15", "   -273.15"},
        {37.77777777777778, "37.78", "     37.78"},
        {310.92777777777775, "310.93", "    310.93"},
        {0.125, "0.13", "      0.13"},
        {0.625, "0.63", "      0.63"},
        {1.005, "1.01", "      1.01"},
        {2.675, "2.68", "      2.68"},
        {99.995, "100.00", "    100.00"},
        {-0.001, "0.00", "      0.00"},
        {-0.005, "-0.01", "     -0.01"},
        {0.000025, "0.00", "      0.00"},
        {123456.7, "123456.70", " 123456.70"},
        {1234567.891, "1234567.89", " 1234567.89"},
        {1e20, "100000000000000000000.00", " 100000000000000000000.00"},
        {1e300, "1.0E+300", "  1.0E+300"},
        {kInf, "+Inf", "      +Inf"},
        {-kInf, "-Inf", "      -Inf"},
        {kNan, "Nan", "       Nan"},
        {-0.0, "0.00", "      0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f2);
        EXPECT_EQ(FormatFixed(c.value, 2), c.f2);
        EXPECT_EQ(GridValue(c.value), c.cell);
    }
}

TEST_F(NumberText, FormatsTheOtherFixedExamples) {
    // Decimals are rounded from the value afresh, not from a longer text: 0.0305 gives 0.031 with
    // three decimals but 0.0 with one. 0.4999999999999999 shows as 1 without decimals, so a digit
    // string a hair below a half counts as the half.
    const struct {
        double value;
        const char* f0;
        const char* f1;
        const char* f3;
        const char* f4;
    } cases[] = {
        {4186, "4186", "4186.0", "4186.000", "4186.0000"},
        {0.5, "1", "0.5", "0.500", "0.5000"},
        {2.5, "3", "2.5", "2.500", "2.5000"},
        {-2.5, "-3", "-2.5", "-2.500", "-2.5000"},
        {-0.4, "0", "-0.4", "-0.400", "-0.4000"},
        {4.35, "4", "4.4", "4.350", "4.3500"},
        {0.0305, "0", "0.0", "0.031", "0.0305"},
        {0.00005, "0", "0.0", "0.000", "0.0001"},
        {0.4999999999999999, "1", "0.5", "0.500", "0.5000"},
        {1234567.891, "1234568", "1234567.9", "1234567.891", "1234567.8910"},
        {0.0, "0", "0.0", "0.000", "0.0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f4);
        EXPECT_EQ(FormatFixed(c.value, 0), c.f0);
        EXPECT_EQ(FormatFixed(c.value, 1), c.f1);
        EXPECT_EQ(FormatFixed(c.value, 3), c.f3);
        EXPECT_EQ(FormatFixed(c.value, 4), c.f4);
    }
}

// The digit string is the exact expansion up to 17 digits, rounded to 17 half to even
// beyond; with 12 or more decimals its digits show directly.
TEST_F(NumberText, WritesTheDigitStringOfTheDouble) {
    // 10000000.0009765625 has 18 digits; the 18th is an exact 5 after an even 2, so it is dropped
    // and a 0 fills the tenth decimal. 1152921504606846976 keeps 17 digits, ...8469|76, which
    // round to ...8470, and zeros fill the rest. The whole-number rows forbid trimming zeros
    // before rounding: 4149850 must give 4.1, and 414985 must give 4.2.
    const FormatCase cases[] = {
        {"rounded to 17 digits", 1.005, Fixed<18>, "1.004999999999999900"},
        {"just above a short decimal", 0.000025, Fixed<18>, "0.000025000000000000"},
        {"an exact half goes to the even digit", 10000000.0009765625, Fixed<10>,
         "10000000.0009765620"},
        {"a carry drops the zeros it made", 1152921504606846976.0, Fixed<0>, "1152921504606847000"},
        // 1.23456789012349799...: the carry into digit 17 leaves 16 digits, too few for
        // the lift at 13 digits.
        {"carried digits are too short to lift", 1.234567890123498, Fixed<12>, "1.234567890123"},
        // 1.23456789000149802...: the 0 is a true 17th digit, so the lift applies.
        {"a true zero in digit 17 lifts", 1.234567890001498, Fixed<12>, "1.234567890002"},
        // The integer part's zeros are digits: 4149850 has no 8 next to its end to lift.
        {"a whole number keeps its last zero", 4149850, FormatExp2, "4.1E+6"},
        {"a whole number keeps its last zeros", 41498500, FormatExp2, "4.1E+7"},
        {"without the zero the lift applies", 414985, FormatExp2, "4.2E+5"},
        {"smallest subnormal", 4.9406564584124654e-324, FormatExp2, "4.9E-324"},
        {"largest double", 1.7976931348623157e308, FormatGeneral, "1.79769313486232E308"},
    };
    for (const auto& c : cases) {
        ExpectFormats(c);
    }
}

TEST_F(NumberText, ClampsTheNumberOfDecimals) {
    // 25 decimals are treated as 18 and -3 as 0. The double has 17 digits to give, so the 18th
    // decimal is a filled-in zero.
    EXPECT_EQ(FormatFixed(0.1, 25), "0.100000000000000010");
    EXPECT_EQ(FormatFixed(0.1, 18), "0.100000000000000010");
    EXPECT_EQ(FormatFixed(2.5, -3), "3");
}

TEST_F(NumberText, WritesLongFixedValuesInExponentForm) {
    // 10^251 has 252 digits; with the point and two decimals that makes 255 characters, the
    // longest plain form. One more digit, or a minus sign, tips it into the exponent form with two
    // digits.
    const std::string longest = FormatFixed(1e251, 2);
    EXPECT_EQ(longest.size(), 255u);
    EXPECT_EQ(longest.substr(0, 4), "1000");
    const FormatCase cases[] = {
        {"from 10^252 up", 1e252, Fixed<2>, "1.0E+252"},
        {"negative from -10^251 down", -1e251, Fixed<2>, "-1.0E+251"},
        {"10^300", 1e300, Fixed<2>, "1.0E+300"},
        {"cut to two digits", 1.7976931348623157e308, Fixed<2>, "1.8E+308"},
        {"no decimals", 1e300, Fixed<0>, "1.0E+300"},
        {"18 decimals, 255 characters", 1e235, Fixed<18>,
         "10000000000000001" + std::string(219, '0') + "." + std::string(18, '0')},
        {"18 decimals, one character more", 1e236, Fixed<18>, "1.0E+236"},
    };
    for (const auto& c : cases) {
        ExpectFormats(c);
    }
}

TEST_F(NumberText, FormatsTheExponentAndGeneralExamples) {
    // The exponent form keeps two digits, and a carry raises the exponent: 9.96E-5 becomes 1.0E-4.
    // The general form keeps up to 15 digits, drops trailing zeros and writes no plus in its
    // exponent. It is plain from 0.00001 up to below 10^15, judged after rounding:
    // 999999999999999.9 needs a sixteenth digit, rounds up and is written 1E15.
    const struct {
        double value;
        const char* exp2;
        const char* general;
    } cases[] = {
        {0.000025, "2.5E-5", "0.000025"},
        {0.000012, "1.2E-5", "0.000012"},
        {0.0000125, "1.3E-5", "0.0000125"},
        {0.0000996, "1.0E-4", "0.0000996"},
        {-0.0034, "-3.4E-3", "-0.0034"},
        {0.5, "5.0E-1", "0.5"},
        {1, "1.0E+0", "1"},
        {-40, "-4.0E+1", "-40"},
        {4186, "4.2E+3", "4186"},
        {1234567.891, "1.2E+6", "1234567.891"},
        // Three digits, one more than Exp2 keeps: the third still rounds.
        {125, "1.3E+2", "125"},
        {-125, "-1.3E+2", "-125"},
        {995, "1.0E+3", "995"},
        {0, "0.0E+0", "0"},
        {-0.0, "0.0E+0", "0"},
        {1e-100, "1.0E-100", "1E-100"},
        {0.00001, "1.0E-5", "0.00001"},
        {0.000001, "1.0E-6", "1E-6"},
        {0.0000099999999999999991, "1.0E-5", "0.00001"},
        {1e14, "1.0E+14", "100000000000000"},
        {1e15, "1.0E+15", "1E15"},
        {999999999999999.9, "1.0E+15", "1E15"},
        {123456789012345678.0, "1.2E+17", "1.23456789012346E17"},
        {1.5e300, "1.5E+300", "1.5E300"},
        {-2.5e-7, "-2.5E-7", "-2.5E-7"},
        {0.1 + 0.2, "3.0E-1", "0.3"},
        {2.0 / 3.0, "6.7E-1", "0.666666666666667"},
        {36.6, "3.7E+1", "36.6"},
        {kInf, "+Inf", "+Inf"},
        {-kInf, "-Inf", "-Inf"},
        {-kNan, "Nan", "Nan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp2 + std::string(" / ") + c.general);
        EXPECT_EQ(FormatExp2(c.value), c.exp2);
        EXPECT_EQ(FormatGeneral(c.value), c.general);
    }
}

TEST_F(NumberText, FormatsWithDecimalComma) {
    // The comma replaces the point in the exponent forms too, while the thousands separator is not
    // written: 1234.5 becomes 1234,50.
    UseSeparators(',', '.');
    const FormatCase cases[] = {
        {"F2", 1234.5, Fixed<2>, "1234,50"},
        {"F2 of a negative that shows as zero", -0.001, Fixed<2>, "0,00"},
        {"long F2", 1e300, Fixed<2>, "1,0E+300"},
        {"Exp2", -0.000025, FormatExp2, "-2,5E-5"},
        {"Exp2 of negative zero", -0.0, FormatExp2, "0,0E+0"},
        {"General15", 36.6, FormatGeneral, "36,6"},
        {"General15 in exponent form", 0.0000025, FormatGeneral, "2,5E-6"},
        {"cell", -273.15, GridValue, "   -273,15"},
    };
    for (const auto& c : cases) {
        ExpectFormats(c);
    }
}

// One space goes in front, then blanks fill up to ten characters. 123456.78 has nine and ends at
// ten; -123456.78 has ten already, so the cell grows to eleven and still keeps its space from the
// column before it.
TEST_F(NumberText, PadsCellsToTenCharactersAfterOneSpace) {
    const FormatCase cases[] = {
        {"nine characters get one space", 123456.78, GridValue, " 123456.78"},
        {"ten characters get one space", -123456.78, GridValue, " -123456.78"},
        {"long exponent form", -1e300, GridValue, " -1.0E+300"},
    };
    for (const auto& c : cases) {
        ExpectFormats(c);
    }
}

// Pseudo-random doubles over the whole range, the same ones on every run.
std::vector<double> SampleDoubles() {
    // The C++ standard fixes the numbers this engine draws from a seed, so a failing value comes
    // up again on other platforms.
    std::mt19937_64 bits(20240611);
    std::vector<double> values;
    while (values.size() < 20000) {
        // Random bits spread the exponents evenly, so huge and tiny values are as common as those
        // near 1. About one pattern in 2048 is infinite or not-a-number and is drawn again.
        const double value = std::bit_cast<double>(bits());
        if (std::isfinite(value)) {
            values.push_back(value);
        }
    }
    return values;
}

TEST_F(NumberText, ReadsTheShortestTextOfEveryDoubleBack) {
    for (double value : SampleDoubles()) {
        // to_chars writes a point whatever the locale, which matches the separators from SetUp.
        // Its text has at most 17 significant digits, so the limit of nineteen in ParseNumber
        // costs nothing.
        const std::string text = Shortest(value);
        ASSERT_TRUE(SameDouble(ParseNumber(text), value)) << text;
    }
}

TEST_F(NumberText, GeneralTextReadsBackToTheSameText) {
    for (const char decimal : {'.', ','}) {
        UseSeparators(decimal, decimal == '.' ? ',' : '.');
        for (double value : SampleDoubles()) {
            const std::string text = FormatGeneral(value);
            // Texts are compared and not doubles, because fifteen digits do not hold every double:
            // 0.1 + 0.2 is written 0.3, which reads back as a different double with the same text.
            ASSERT_EQ(FormatGeneral(ParseNumber(text)), text) << Shortest(value);
        }
    }
}

// Texts of 1 to 19 digits, with the point anywhere and an exponent near 0 or anywhere in the
// range, read exactly as the C library's correctly rounded strtod reads them, overflow and
// underflow included.
TEST_F(NumberText, ReadsShortDecimalsAsStrtodDoes) {
    std::mt19937_64 generator(7);
    for (int i = 0; i < 40000; ++i) {
        // Nineteen digits at most, so that ParseNumber drops none and must agree with strtod,
        // which uses all of them.
        const std::string digits = std::to_string(generator()).substr(0, 1 + generator() % 19);
        // Can be 0 or the full length, which puts the point before the first digit or after the
        // last.
        const size_t point = generator() % (digits.size() + 1);
        const int exponentRange = i % 2 == 0 ? 60 : 700;
        // Even rounds give exponents from -30 to 29, odd ones from -350 to 349, which passes both
        // ends of the double range. The remainder is unsigned, so it is cast before the
        // subtraction; otherwise a negative result would wrap around.
        const int exponent = static_cast<int>(generator() % exponentRange) - exponentRange / 2;
        const std::string text =
            digits.substr(0, point) + "." + digits.substr(point) + "e" + std::to_string(exponent);
        // strtod expects the decimal point of the C locale in force, which is a point unless the
        // program sets another.
        const double expected = std::strtod(text.c_str(), nullptr);
        ASSERT_TRUE(SameDouble(ParseNumber(text), expected)) << text;
    }
}

}  // namespace
}  // namespace kalorium
