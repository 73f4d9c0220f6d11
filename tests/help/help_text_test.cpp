/*
 * Checks the help text in two forms: as stored, with plain forms such as T24 and m2, and as shown,
 * after ApplySymbolSubstitutions has put in subscripts and superscripts. The substitution is first
 * tested on short strings, then on the whole text. The structure tests split the stored text into
 * lines, find the underlined headings among them and compare these with the expected order. The
 * line views point into the text they were split from, so that text must outlive them.
 */
#include "help/help_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tests/one_per_mode.h"

namespace kalorium {
namespace {

// Counts occurrences that do not overlap, since each search starts after the last match. The part
// must not be empty: the search would then never advance.
std::size_t CountOf(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

// With no translation loaded, the help text is the stored one.
const std::string& StoredHelpText() {
    // Static, so the views that LinesOf takes of it stay valid for the whole run.
    static const std::string text = HelpText().toStdString();
    return text;
}

// Splits at each newline and keeps empty lines: "a\n" gives "a" and "", and an empty text gives
// one empty line.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const auto end = text.find('\n', start);
        // On the last line end is npos; the count is then larger than the rest, and substr cuts it
        // to what is there.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + 1;
    }
}

struct SubstitutionCase {
    const char* name;
    std::string_view stored;
    std::string_view shown;
};

// Covers what must change and what must stay. T24 has to become a subscript 2 with a superscript
// 4, not a subscript 2 followed by a plain 4, and an exponent already written with a true minus
// sign is left alone.
constexpr SubstitutionCase kSubstitutionCases[] = {
    {"fourth_powers_before_subscripts", "(T24 - T14)", "(T\u2082\u2074 - T\u2081\u2074)"},
    {"plain_subscripts", "from T1 to T2", "from T\u2081 to T\u2082"},
    {"every_occurrence", "T1T1 T1", "T\u2081T\u2081 T\u2081"},
    {"units", "J/s\u22C5m2\u22C5K4", "J/s\u22C5m\u00B2\u22C5K\u2074"},
    {"hyphen_exponent", "by 10-6)", "by 10\u207B\u2076)"},
    {"minus_sign_exponent_kept", "5.67\u00D710\u22128", "5.67\u00D710\u22128"},
    {"case_sensitive", "t1 t2 M2 k4", "t1 t2 M2 k4"},
    {"symbols_not_matched_again", "T\u2081\u2074 m\u00B2", "T\u2081\u2074 m\u00B2"},
    {"empty_text", "", ""},
};

TEST(SymbolSubstitutions, ReplaceTheStoredForms) {
    for (const auto& c : kSubstitutionCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ApplySymbolSubstitutions(std::string(c.stored)), c.shown);
    }
}

TEST(SymbolSubstitutions, RunInTheOrderGiven) {
    // With the plain subscript first, T14 turns into a subscript 1 and a plain 4, and the
    // fourth-power form is no longer there to match. The order of the pairs is therefore part of
    // the result.
    constexpr std::array<SymbolSubstitution, 2> kSubscriptFirst{{
        kSymbolSubstitutions[2],
        kSymbolSubstitutions[0],
    }};
    EXPECT_EQ(ApplySymbolSubstitutions("T14", kSubscriptFirst), "T\u20814");
    EXPECT_EQ(ApplySymbolSubstitutions("T14", {}), "T14");
}

// The search goes on after the inserted text, so a shown form that holds its stored form is
// inserted once per occurrence and never matched again.
TEST(SymbolSubstitutions, NeverMatchTheTextTheyInsert) {
    // Searching the inserted text again would never finish for the first pair, as each m it puts
    // in would match once more. In the second case, "mm" has two matches and gets exactly two
    // insertions.
    const struct {
        const char* name;
        SymbolSubstitution pair;
        std::string_view stored;
        std::string_view shown;
    } cases[] = {
        {"shown form begins with the stored form", {"m", "mm"}, "m m2 mm", "mm mm2 mmmm"},
        {"shown form ends with the stored form", {"m", "\u00B5m"}, "mm", "\u00B5m\u00B5m"},
        {"stored form inside the shown form", {"T2", "(T2)"}, "T2T2", "(T2)(T2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::array<SymbolSubstitution, 1> pairs{c.pair};
        EXPECT_EQ(ApplySymbolSubstitutions(std::string(c.stored), pairs), c.shown);
    }
}

TEST(HelpText, EachPairMatchesItsCountWhenItsTurnComes) {
    // One count for each pair, in the order of the substitutions. A pair added without a count
    // here gets 0, so the test fails if the text holds its stored form.
    constexpr std::array<std::size_t, kSymbolSubstitutions.size()> kCounts{1, 1, 5, 4, 1, 1, 2};
    const std::span<const SymbolSubstitution> pairs = kSymbolSubstitutions;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        SCOPED_TRACE(std::string(pairs[i].stored));
        // Applies only the pairs before this one, because an earlier pair can use up text that a
        // later one would match: a T24 already replaced no longer counts as a T2. For i = 0 the
        // text is still the stored one.
        const auto before = ApplySymbolSubstitutions(std::string(StoredHelpText()), pairs.first(i));
        EXPECT_EQ(CountOf(before, pairs[i].stored), kCounts[i]);
    }
}

TEST(HelpText, ShowsNoStoredFormAfterTheSubstitutions) {
    const auto shown = ApplySymbolSubstitutions(std::string(StoredHelpText()));
    for (const auto& pair : kSymbolSubstitutions) {
        SCOPED_TRACE(std::string(pair.stored));
        EXPECT_EQ(CountOf(shown, pair.stored), 0u);
    }
    const auto lines = LinesOf(shown);
    // Compares whole lines, so stray text before or after a line makes it fail.
    const auto has_line = [&lines](std::string_view line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has_line(" - P = \u03C3\u00B7A\u00B7e\u00B7(T\u2082\u2074 - T\u2081\u2074)"));
    EXPECT_TRUE(has_line(
        "where T\u2081 and T\u2082 are the object resp. environment temperatures (in Kelvin), A "
        "is the surface area and \u03C3 is the Stefan-Boltzmann constant (5.67\u00D710\u22128 "
        "J/s\u22C5m\u00B2\u22C5K\u2074)."));
    // Twice, once for the linear and once for the volume expansion coefficient.
    EXPECT_EQ(CountOf(shown, "to be multiplied by 10\u207B\u2076)"), 2u);
}

TEST(HelpText, HoldsTheQuotedLinesAsStored) {
    // These are the stored forms, so T24 and 10-6 appear here before any substitution.
    constexpr std::string_view kQuotedLines[] = {
        "********************",
        "* \"Kalorium\" help. *",
        " - Conversion from \u00B0C to \u00B0F:  Tf = (9/5)\u00B7Tc + 32",
        " - Conversion from \u00B0C to K :  Tk = Tc + 273.15",
        " - Length expansion: \u0394L = \u03B1\u00B7L\u00B7\u0394T",
        " - Volume expansion: \u0394V = \u03B2\u00B7V\u00B7\u0394T",
        " - Q = m\u00B7c\u00B7\u0394T",
        " - Melting (freezing)         : Q = m\u00B7Lf",
        " - Vaporization (condensation): Q = m\u00B7Lv",
        " - P = [k\u00B7A\u00B7(Th - Tc)]/d",
        " - P = \u03C3\u00B7A\u00B7e\u00B7(T24 - T14)",
        "coefficient of linear expansion (in 1/\u00B0C; to be multiplied by 10-6), coefficient of "
        "volume expansion (in 1/\u00B0C; to be multiplied by 10-6), specific heat in "
        "J/kg\u22C5\u00B0C), specific heat in kcal/kg\u22C5\u00B0C), melting point (in \u00B0C), "
        "latent heat of fusion (in kJ/kg), latent heat of fusion (in kcal/kg), boiling point (in "
        "\u00B0C), latent heat of vaporization (in kJ/kg), latent heat of vaporization (in "
        "kcal/kg), thermal conductivity k(in W/m\u00B0C)",
    };
    const auto lines = LinesOf(StoredHelpText());
    for (const auto line : kQuotedLines) {
        SCOPED_TRACE(std::string(line));
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end());
    }
}

TEST(HelpText, NamesTheTemperaturesInTheProseWhereTheyBelong) {
    const std::string stored(StoredHelpText());
    // Counts the phrases in the stored text, where the temperatures are still plain T1 and T2. The
    // exact count also catches a phrase that turns up in one place too many.
    const struct {
        const char* name;
        std::string_view phrase;
        std::size_t count;
    } kPhrases[] = {
        {"expansion and heat transfer", "if the temperature changes from T1 to T2", 2},
        {"conduction note, first", "Note: T1 is considered to be the", 1},
        {"conduction note, second", "such that T1 < T2", 1},
    };
    for (const auto& phrase : kPhrases) {
        SCOPED_TRACE(phrase.name);
        EXPECT_EQ(CountOf(stored, phrase.phrase), phrase.count);
    }
}

TEST(HelpText, Has129LinesWithTheBannerFirst) {
    const auto lines = LinesOf(StoredHelpText());
    // The lines are indexed below, so a wrong count ends the test.
    ASSERT_EQ(lines.size(), 129u);
    EXPECT_EQ(lines[0], "********************");
    EXPECT_EQ(lines[1], "* \"Kalorium\" help. *");
    EXPECT_EQ(lines[0], lines[2]);
    EXPECT_EQ(lines[3], "");
    EXPECT_NE(lines[4].find("\"Kalorium\" is a simple physics application"), lines[4].npos);
    // A newline at the end of the text would show up here as an empty last line.
    EXPECT_NE(lines.back(), "");
}

struct Heading {
    std::string_view text;
    char underline;  // '=' for a chapter, '-' for a section
};

// In the order of the text. The length of each entry also gives the expected length of its
// underline, which works in bytes because the headings are plain ASCII.
constexpr Heading kHeadings[] = {
    {"Menu \"Calculation\".", '='},
    {"Temperature scales:", '-'},
    {"Temperature expansion.", '-'},
    {"Heat transfer.", '-'},
    {"Phase changes.", '-'},
    {"Heat conduction.", '-'},
    {"Heat radiation.", '-'},
    {"Exit.", '-'},
    {"Menu \"Settings\".", '='},
    {"Heat quantities in kcal.", '-'},
    {"Disable material constants checking.", '-'},
    {"Menu \"Help\".", '='},
    {"Help.", '-'},
    {"About.", '-'},
    {"Temperature and heat related material constants.", '='},
    {"Material constants data file.", '-'},
    {"Material constants details.", '-'},
    {"Custom material constants.", '-'},
    {"Material constants validity check.", '-'},
};

// True for a line made of one of the two characters throughout, such as "===" or "-"; a mix such
// as "=-" is none, nor is the banner's row of asterisks.
bool IsUnderline(std::string_view line) {
    return !line.empty() &&
           (line.find_first_not_of('=') == line.npos || line.find_first_not_of('-') == line.npos);
}

// The places of the lines that underline a heading.
std::vector<std::size_t> UnderlinesOf(const std::vector<std::string_view>& lines) {
    std::vector<std::size_t> underlines;
    // Leaves out the first and the last line, so that a found underline has a line before and
    // after it.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        // A rule below an empty line or below another rule underlines no heading.
        if (IsUnderline(lines[i]) && lines[i - 1] != "" && !IsUnderline(lines[i - 1])) {
            underlines.push_back(i);
        }
    }
    return underlines;
}

TEST(HelpText, HeadingsComeInOrderUnderlinedToTheirLength) {
    const auto lines = LinesOf(StoredHelpText());
    const std::vector<std::size_t> underlines = UnderlinesOf(lines);
    // Keeps the index into kHeadings in range in the loop below.
    ASSERT_EQ(underlines.size(), std::size(kHeadings));
    for (std::size_t h = 0; h < underlines.size(); ++h) {
        const auto at = underlines[h];
        const auto& heading = kHeadings[h];
        SCOPED_TRACE(std::string(heading.text));
        EXPECT_EQ(lines[at - 1], heading.text);
        EXPECT_EQ(lines[at], std::string(heading.text.size(), heading.underline));
        EXPECT_EQ(lines[at - 2], "") << "a heading starts a new block";
        // With 19 headings this holds for h = 17 and 18, the last two, whose text starts right
        // below the underline; the others have an empty line there.
        const bool last_two = h + 2 >= underlines.size();
        EXPECT_EQ(lines[at + 1] == "", !last_two);
    }
}

// The sections of the chapter on the menu "Calculation": one for each mode, in the order of the
// menu, and "Exit" last.
constexpr auto kModeSections = testing::OnePerMode<std::string_view>(
    {"Temperature scales:", "Temperature expansion.", "Heat transfer.", "Phase changes.",
     "Heat conduction.", "Heat radiation."});

TEST(HelpText, TellsEachCalculationModeInASectionOfItsOwn) {
    const auto lines = LinesOf(StoredHelpText());
    std::vector<std::string_view> sections;
    // Each chapter heading sets this anew, so only the sections between "Calculation" and the next
    // chapter are collected.
    bool inCalculationMenu = false;
    for (const std::size_t at : UnderlinesOf(lines)) {
        if (lines[at].front() == '=') {
            inCalculationMenu = lines[at - 1] == "Menu \"Calculation\".";
        } else if (inCalculationMenu) {
            sections.push_back(lines[at - 1]);
        }
    }
    std::vector<std::string_view> expected(kModeSections.begin(), kModeSections.end());
    // Exit is a menu item but no calculation mode, so it is added apart from the modes.
    expected.push_back("Exit.");
    EXPECT_EQ(sections, expected);
}

}  // namespace
}  // namespace kalorium
