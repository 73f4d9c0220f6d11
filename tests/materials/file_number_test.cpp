/*
 * Pins how FileNumber turns the text of one field into a double. One table holds texts that give a
 * value, a second those that throw CorruptMaterialsFile with the position of the failure, and a
 * last test checks the rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "materials/material_table.h"

namespace kalorium {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Equal as doubles, with -0 apart from 0 and NaN equal to NaN.
bool SameDouble(double a, double b) {
    // == takes -0 for 0 and NaN for unequal to itself, so the sign bit and NaN need tests of their
    // own.
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

struct ValueCase {
    const char* name;
    const char* field;
    double expected;
};

TEST(FileNumber, ReadsValidFields) {
    // The first column decides much: "n/a", a comma or a tab there makes the field 0, while the
    // same text after a blank is corrupt. Out-of-range values follow the whole number, not the
    // written exponent: "0.1e310" is 1e309 and overflows, and ".001e-322" is 1e-325 and becomes 0.
    const ValueCase cases[] = {
        {"empty field", "", 0},
        {"seven blanks", "       ", 0},
        {"flush right", "    1.5", 1.5},
        {"cut short by the line end", "1.5", 1.5},
        {"fills the field", "4186.25", 4186.25},
        {"negative exponent form", "   -2E3", -2000},
        {"plus sign", "    +.5", 0.5},
        {"point without fraction", "     3.", 3},
        {"lone point", "      .", 0},
        {"exponent without mantissa", "     e5", 0},
        {"minus zero", "     -0", -0.0},
        {"exponent sign without digits", "    1e+", 1},
        {"small exponent", "   1E-3", 0.001},
        {"overflow", "  1e400", kInf},
        {"negative overflow", " -1e400", -kInf},
        {"underflow", " 1e-400", 0},
        {"negative underflow", "-1e-400", -0.0},
        {"underflow after fraction zeros", ".001e-322", 0},
        {"overflow with the digits behind the point", "0.1e310", kInf},
        {"overflow of the exponent itself", "1e99999999999999999999", kInf},
        {"word Inf flush right", "    Inf", kInf},
        {"negative infinity any case", "   -inF", -kInf},
        {"not a number", "    NaN", kNan},
        {"placeholder from the first column", "n/a", 0},
        {"word followed by blanks", "Inf    ", 0},
        {"tab in the first column", "\t   1.5", 0},
        {"comma in the first column", ",5", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_PRED2(SameDouble, FileNumber(c.field), c.expected);
    }
}

struct CorruptCase {
    const char* name;
    const char* field;
    // Where the text ends too early, this is one past its last character: six blanks give 7.
    int column;  // 1-based position of the failure inside the field
};

TEST(FileNumber, ReportsWhereAFieldIsCorrupt) {
    const CorruptCase cases[] = {
        {"blanks behind the number", "1.5    ", 4},
        {"decimal comma", "1,5", 2},
        {"placeholder one column right", " n/a", 2},
        {"six blanks", "      ", 7},
        {"three blanks", "   ", 4},
        {"sign alone", "      -", 8},
        {"exponent letter at the end", "    1e", 7},
        {"second point", "  1.2.3", 6},
        {"word with a tail", "   Infx", 4},
        {"two signs", "    --3", 6},
        {"letter after the exponent", "  1e+5x", 7},
        {"blank inside the number", "    1 5", 6},
        {"tab after a blank", "  \t1.5", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            FileNumber(c.field);
            // Reached only if nothing was thrown; without it such a case would pass unnoticed.
            ADD_FAILURE() << "no error for \"" << c.field << '"';
        } catch (const CorruptMaterialsFile& error) {
            // A lone field has no line, hence 0.
            EXPECT_EQ(error.line, 0);
            EXPECT_EQ(error.column, c.column);
            EXPECT_EQ(error.field, c.field);
        }
    }
}

TEST(FileNumber, RoundsToTheNearestDouble) {
    EXPECT_EQ(FileNumber("0.1"), 0.1);
    EXPECT_EQ(FileNumber("2.675"), 2.675);
    EXPECT_EQ(FileNumber("1.7e308"), 1.7e308);
    // The smallest positive double. Scaling 49 by 1e-325 would lose it, as that factor is itself 0
    // in a double.
    EXPECT_EQ(FileNumber("4.9e-324"), std::numeric_limits<double>::denorm_min());
}

}  // namespace
}  // namespace kalorium
