/*
 * Checks ParseMaterials from the text of a whole file to the finished table: line ends, comments,
 * character columns, number fields and the position of errors. The state code stands in column 29,
 * and the eleven fields are seven columns wide and begin at 31, 41, 51 and so on, with gaps of
 * three. MaterialLine lays out regular lines, while cases about odd places append or count blanks
 * by hand. Constants flattens a record so that one comparison covers all its numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "materials/material_table.h"
#include "tests/materials/material_line.h"

namespace kalorium {
namespace {

using testing::MaterialLine;

constexpr double kInf = std::numeric_limits<double>::infinity();

// The order of the expected lists, not of the file: there the boiling point comes only after both
// heats of fusion.
std::vector<double> Constants(const TMaterial& m) {
    return {m.Alpha,    m.Beta,       m.SpecHeatJ, m.SpecHeatKcal, m.MeltingPoint, m.BoilingPoint,
            m.FusionKJ, m.FusionKcal, m.VaporKJ,   m.VaporKcal,    m.Conductivity};
}

const std::vector<double> kNoConstants(11, 0.0);

TEST(ParseMaterials, ReadsEveryColumnIntoItsField) {
    // Spelled out instead of built by MaterialLine, so the test does not lean on the helper's
    // column constants. The metal's numbers all differ, so swapped columns would show.
    const std::string file =
        "Sample metal                S      20        60       450     0.108       650       210"
        "      50.2       990       880     210.3        80\n"
        "Sample liquid               L               700\n";
    const TMaterials table = ParseMaterials(file);
    ASSERT_EQ(table.size(), 2u);
    const TMaterial& metal = table[0];
    EXPECT_EQ(metal.Name, "Sample metal");
    EXPECT_EQ(metal.StateCode, 'S');
    EXPECT_EQ(Constants(metal), (std::vector<double>{20 * 1.0E-6, 60 * 1.0E-6, 450, 0.108, 650, 990,
                                                     210, 50.2, 880, 210.3, 80}));
    const TMaterial& liquid = table[1];
    EXPECT_EQ(liquid.Name, "Sample liquid");
    EXPECT_EQ(liquid.StateCode, 'L');
    EXPECT_EQ(liquid.Beta, 700 * 1.0E-6);
    // With Beta cleared, everything else must be 0: fields beyond the end of a line count as
    // empty.
    TMaterial expected = liquid;
    expected.Beta = 0;
    EXPECT_EQ(Constants(expected), kNoConstants);
}

TEST(ParseMaterials, ScalesExpansionByMultiplyingWithOneMillionth) {
    const TMaterials table = ParseMaterials(MaterialLine("Aluminum", 'S', {"25", "75"}));
    ASSERT_EQ(table.size(), 1u);
    // 25 / 1e6 would give 2.5e-5 itself.
    EXPECT_EQ(table[0].Alpha, std::nextafter(2.5e-5, 0.0));
    EXPECT_EQ(table[0].Beta, 75 * 1.0E-6);
}

struct LinesCase {
    const char* name;
    std::string file;
    std::vector<std::string> names;  // of the records, in order
};

TEST(ParseMaterials, TellsMaterialLinesFromCommentsAndEmptyLines) {
    const std::string copper = MaterialLine("Copper", 'S', {"17"});
    // Only a # as the very first character makes a comment. A blank or a byte-order mark before it
    // turns the line into a material, whose name is then trimmed. Byte 26 ends the text wherever
    // it stands: "Ice" before it is kept, and the 33 blanks after it, which would otherwise throw,
    // are not read.
    const LinesCase cases[] = {
        {"empty file", "", {}},
        {"only comments and empty lines", "# name  state\n\n#\n\n", {}},
        {"comments around a material", "# columns\n" + copper + "\n# end\n", {"Copper"}},
        {"blank then hash is a material", " # not a comment", {"# not a comment"}},
        {"line of blanks", std::string(40, ' '), {""}},
        {"no line end after the last line", "#\n" + copper, {"Copper"}},
        {"duplicates kept in file order", copper + "\nIce\n" + copper, {"Copper", "Ice", "Copper"}},
        {"byte-order mark is the first character", "\xEF\xBB\xBF# comment", {"# comment"}},
        {"byte 26 ends the file", copper + "\nIce\x1A\nWater\n", {"Copper", "Ice"}},
        {"byte 26 at the start of a line",
         copper + "\n\x1A"
                  "Ice\n",
         {"Copper"}},
        {"byte 26 hides a corrupt line", copper + "\x1A\n" + std::string(33, ' '), {"Copper"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> names;
        for (const TMaterial& m : ParseMaterials(c.file)) {
            names.push_back(m.Name);
        }
        EXPECT_EQ(names, c.names);
    }
}

TEST(ParseMaterials, LineEndsOfEveryKindGiveTheSameTable) {
    const std::vector<std::string> lines = {
        "# Kalorium materials", MaterialLine("Copper", 'S', {"17", "51", "387"}), "",
        MaterialLine("Water", 'L', {"", "210", "4186"}), "Snow"};
    std::vector<std::vector<TMaterial>> tables;
    // Empty lines give no record, so taking CR LF for two line ends would pass here. The line
    // numbers in the corrupt cases below tell the two apart.
    for (const char* end : {"\n", "\r", "\r\n"}) {
        std::string file;
        for (const std::string& line : lines) {
            file += line + end;
        }
        tables.push_back(ParseMaterials(file));
    }
    // Copper, Water and Snow; the comment and the empty line add nothing.
    ASSERT_EQ(tables[0].size(), 3u);
    for (const auto& table : tables) {
        ASSERT_EQ(table.size(), tables[0].size());
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(table[i].Name, tables[0][i].Name);
            EXPECT_EQ(table[i].StateCode, tables[0][i].StateCode);
            EXPECT_EQ(Constants(table[i]), Constants(tables[0][i]));
        }
    }
}

struct RecordCase {
    const char* name;
    std::string line;
    std::string expectedName;
    char expectedState;
    std::vector<double> expectedConstants;
};

// Takes the expansion values as the file writes them, in millionths, and scales them by the same
// product as expected of the parser, so the doubles match exactly.
std::vector<double> FirstConstants(double alpha, double beta = 0, double specHeatJ = 0) {
    std::vector<double> constants = kNoConstants;
    constants[0] = alpha * 1.0E-6;
    constants[1] = beta * 1.0E-6;
    constants[2] = specHeatJ;
    return constants;
}

TEST(ParseMaterials, ReadsNameStateAndFieldsByCharacterColumns) {
    // Whatever follows starts in column 31, the first column of the first field.
    const std::string blanks30(30, ' ');
    // A byte-order mark takes a column: "29" moves one to the right, so the field holds just the
    // 2, the 9 falls into the gap and the state column gets a blank. The case with stray bytes is
    // laid out by hand because MaterialLine does not count a lone \xA0, whereas here it takes a
    // column: 9 and 19 blanks put S in 29. The literal is split before "Copper" because C is a hex
    // digit and would join the escape \x8E.
    const RecordCase cases[] = {
        {"forty blanks", std::string(40, ' '), "", ' ', kNoConstants},
        {"short line", "Copper", "Copper", ' ', kNoConstants},
        {"line ending in column 28", MaterialLine("Ice", ' ').substr(0, 28), "Ice", ' ',
         kNoConstants},
        {"line of ten blanks", std::string(10, ' '), "", ' ', kNoConstants},
        {"name trimmed at both ends", MaterialLine("     Copper", 'S'), "Copper", 'S',
         kNoConstants},
        {"name cut to 27 characters", "Polystyrene foam insulation board",
         "Polystyrene foam insulation", 'b', kNoConstants},
        {"two-byte characters count as one column",
         MaterialLine("Glass (Pyrex®) at 20 °C", 'S', {"3"}), "Glass (Pyrex®) at 20 °C", 'S',
         FirstConstants(3)},
        {"lead bytes up to 0xF7 begin four-byte characters",
         MaterialLine("Odd \xF5\x80\x80\x80\xF6\x8F\xBF\xBF\xF7\xBF\xBF\xBF", 'S', {"9"}),
         "Odd \xF5\x80\x80\x80\xF6\x8F\xBF\xBF\xF7\xBF\xBF\xBF", 'S', FirstConstants(9)},
        {"lead byte without its continuation is one column",
         MaterialLine("Bad \xC3 byte", 'S', {"9"}), "Bad \xC3 byte", 'S', FirstConstants(9)},
        {"invisible characters trimmed",
         MaterialLine("\xC2\xA0\xE2\x80\x8E"
                      "Copper\xE2\x80\xA6\t\xEF\xBB\xBF",
                      'S'),
         "Copper", 'S', kNoConstants},
        {"C1 control characters trimmed", MaterialLine("\xC2\x85Lead\xC2\x9F", 'S'), "Lead", 'S',
         kNoConstants},
        {"a stray byte stops the trimming", " \xC2 Lead \xA0" + std::string(19, ' ') + "S",
         "\xC2 Lead \xA0", 'S', kNoConstants},
        {"name of invisible characters only", MaterialLine("\xE2\x80\x87\xC2\xA0", 'G'), "", 'G',
         kNoConstants},
        {"state code is the first byte of its character", MaterialLine("Odd", '\xC3') + "\xA9",
         "Odd", '\xC3', kNoConstants},
        {"blanks end in the gap between fields", MaterialLine("Gold", 'S', {"14"}) + "   ", "Gold",
         'S', FirstConstants(14)},
        {"blanks fill a whole field", MaterialLine("Gold", 'S', {"14"}) + std::string(10, ' '),
         "Gold", 'S', FirstConstants(14)},
        {"anything after column 137",
         MaterialLine("Gold", 'S', {"14", "", "", "", "", "", "", "", "", "", "318"}) +
             "   notes: 1.5 1,5 n/a" + std::string(100000, 'x'),
         "Gold", 'S',
         [] {
             auto c = FirstConstants(14);
             // Conductivity, the last field: it begins at 31 + 10 * 10 = 131 and ends in column
             // 137, after which the text is ignored.
             c[10] = 318;
             return c;
         }()},
        {"anything in the gap columns", MaterialLine("Gold", 'S', {"14"}) + "|x|     42", "Gold",
         'S', FirstConstants(14, 42)},
        {"last field cut short after blanks", MaterialLine("Ethanol", 'L', {""}) + "     .5",
         "Ethanol", 'L', FirstConstants(0, 0.5)},
        {"three blanks then a number", blanks30 + "   -2E3", "", ' ', FirstConstants(-2000)},
        {"placeholder in the first column", blanks30 + "n/a       1.5", "", ' ',
         FirstConstants(0, 1.5)},
        {"Inf flush right", blanks30 + "    Inf", "", ' ', FirstConstants(kInf)},
        {"Inf followed by blanks", blanks30 + "Inf    ", "", ' ', kNoConstants},
        {"byte-order mark shifts the columns", "\xEF\xBB\xBF" + MaterialLine("Lead", 'S', {"29"}),
         "Lead", ' ', FirstConstants(2)},
        {"tab in a name is one column", MaterialLine("Tab\tname", 'S', {"2"}), "Tab\tname", 'S',
         FirstConstants(2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TMaterials table = ParseMaterials(c.line);
        ASSERT_EQ(table.size(), 1u);
        EXPECT_EQ(table[0].Name, c.expectedName);
        EXPECT_EQ(table[0].StateCode, c.expectedState);
        EXPECT_EQ(Constants(table[0]), c.expectedConstants);
    }
}

struct CorruptCase {
    const char* name;
    std::string file;
    int line;
    int column;  // in characters within the line
    // The field's text as far as the line reaches, so it may be shorter than seven characters.
    std::string field;
};

TEST(ParseMaterials, ReportsTheFirstCorruptFieldWithLineAndColumn) {
    const std::string blanks30(30, ' ');
    // A column is the field's first column plus the offset of the failure: in " 4186,5" the comma
    // is the sixth character of the field at 51, hence 56. Thirty-three blanks leave three for the
    // first field and fail one past the end, at 34. In the German name the minus sign and the
    // degree sign take three extra bytes, so counting bytes would give 77 instead of 74.
    const CorruptCase cases[] = {
        {"thirty-three blanks", std::string(33, ' '), 1, 34, "   "},
        {"blanks behind a number", blanks30 + "1.5    ", 1, 34, "1.5    "},
        {"decimal comma", MaterialLine("Water", 'L', {"", "", "4186,5"}), 1, 56, " 4186,5"},
        {"placeholder one column right", blanks30 + " n/a", 1, 32, " n/a"},
        {"blanks ending inside the last field", MaterialLine("Gold", 'S', {"14"}) + "       ", 1,
         45, "    "},
        {"line numbers count comments and empty lines", "# c\n\n#\r\n" + blanks30 + " x", 4, 32,
         " x"},
        {"CR LF is one line end, LF CR is two", "#\r\n#\n\r" + std::string(33, ' '), 4, 34, "   "},
        {"columns count characters, not bytes",
         MaterialLine("Eis bei −5 °C", 'S', {"", "", "2090", "0.50", "1 000"}), 1, 74, "  1 000"},
        {"the first corrupt field wins",
         blanks30 + "      1" + "   " + "  1.5, " + "   " + "1.5    \n" + blanks30 + " x", 1, 46,
         "  1.5, "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ParseMaterials(c.file);
            ADD_FAILURE() << "no error";
        } catch (const CorruptMaterialsFile& error) {
            EXPECT_EQ(error.line, c.line);
            EXPECT_EQ(error.column, c.column);
            EXPECT_EQ(error.field, c.field);
            // The message is the same for every failure; only the members tell where it happened.
            EXPECT_STREQ(error.what(), "Invalid or corrupted materials file!");
        }
    }
}

}  // namespace
}  // namespace kalorium
