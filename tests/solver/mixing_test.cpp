/*
 * Checks the calculation that brings several bodies to one final temperature, including ice that
 * melts and steam that condenses on the way. RequestOf turns short body lists into a MixRequest,
 * Mix solves it for the chosen unknown, and the tests compare the answer, the heat of each body
 * and any body left partly changed. Two tables give answers worked by hand and requests that must
 * be refused; a sweep over many pairs then checks rules that hold without a known answer. Bodies
 * are identified by their position in the list, so their order matters throughout.
 */
#include "solver/mixing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "tests/row_name.h"
#include "tests/solver/thermal_table.h"

namespace kalorium {
namespace {

using testing::DataOf;
using testing::ExpectClose;
using testing::Row;
using testing::ThermalTable;
using enum MixUnknown;
using enum StageKind;

// One body as a row writes it. Where its mass, start or custom specific heat is the unknown, that
// field is written as 0 and the row's expected value holds the result.
struct Body {
    const char* material;  // nullptr: a custom body of one specific heat
    double mass;
    double start;
    double customSpecHeat = 0;
};

// Builds the request for both tables and the sweep. The body argument is the position of the body
// whose mass, start or specific heat is asked for; rows that ask for the final temperature pass 0
// for both body and final.
MixRequest RequestOf(std::initializer_list<Body> bodies, MixUnknown unknown, std::size_t body,
                     double final) {
    const TMaterials table = ThermalTable();
    MixRequest request{{}, unknown, body, final};
    for (const Body& b : bodies) {
        PhaseData data;
        if (b.material) {
            // The whole table goes along with the row, because the data of Ice, Water or Steam is
            // drawn from all three rows.
            data = PhaseDataOf(Row(table, b.material), table);
        } else {
            // The one value fills each phase slot, and no melting or boiling point is set, so the
            // custom body only warms or cools. The flag is set to match, as it is for a table
            // material with one specific heat.
            data.specHeat.fill(b.customSpecHeat);
            data.oneSpecHeat = true;
        }
        // Pushed in the order of the list, which keeps the positions in Body lists, MixTerm and
        // PhaseSplit the same.
        request.bodies.push_back({data, b.mass, b.start});
    }
    return request;
}

// The body left partly changed at the final temperature. The two masses add up to the body's own:
// of 0.1 kg ice, 20 930 / 334 000, about 0.063 kg, melts and about 0.037 kg stays ice.
struct Split {
    std::size_t body;
    StageKind change;
    double changed;
    double stays;
};

// One mixture with its answer. The expected value is the unknown in its own unit, so it may be a
// temperature, a mass or a specific heat. A split is given only where the heat runs out during a
// change, which holds the final temperature at 0 or 100 °C.
struct MixCase {
    const char* name;  // with the working done by hand
    std::initializer_list<Body> bodies;
    MixUnknown unknown;
    std::size_t body;
    double final;
    double expected;
    std::optional<Split> split;
};

// The expected values are kept as fractions so that they carry full precision and can be matched
// to the working. For 0.05 kg ice at 0 °C in 0.25 kg water at 20 °C, the water can give 20 930 J
// down to 0 °C and melting takes 16 700 J. The 4230 J left warm 0.3 kg of water, at 1255.8 J/°C,
// to about 3.37 °C.
const MixCase kMixes[] = {
    // OpenStax College Physics, Example 14.4 (pouring cold water in a hot pan), printed answer
    // 59.1 °C: (0.5·900·150 + 0.25·4186·20) / (0.5·900 + 0.25·4186) = 88 430 / 1496.5.
    {"aluminum pan 0.500 kg 150 C, water 0.250 kg 20.0 C: 59.1 C",
     {{"Aluminum", 0.5, 150}, {"Water", 0.25, 20}},
     Final,
     0,
     0,
     88430.0 / 1496.5,
     std::nullopt},
    {"water 0.200 kg 80 C, copper 0.100 kg 20 C: (66 976 + 774) / (837.2 + 38.7) = 67 750 / 875.9",
     {{"Water", 0.2, 80}, {"Copper", 0.1, 20}},
     Final,
     0,
     0,
     67750.0 / 875.9,
     std::nullopt},
    {"three bodies: (25 116 + 8100 + 4644) / (1255.8 + 90 + 77.4) = 37 860 / 1423.2",
     {{"Water", 0.3, 20}, {"Aluminum", 0.1, 90}, {"Copper", 0.2, 60}},
     Final,
     0,
     0,
     37860.0 / 1423.2,
     std::nullopt},
    {"custom 500 J/kg C, 2 kg 50 C, into water 1 kg 10 C: (50 000 + 41 860) / 5186",
     {{nullptr, 2, 50, 500}, {"Water", 1, 10}},
     Final,
     0,
     0,
     91860.0 / 5186,
     std::nullopt},
    {"ice 0.05 kg 0 C melts wholly in water 0.25 kg 20 C: 4230 / 1255.8",
     {{"Water", 0.25, 20}, {"Ice", 0.05, 0}},
     Final,
     0,
     0,
     4230.0 / 1255.8,
     std::nullopt},
    {"ice 0.05 kg -10 C: (20 930 - 1045 - 16 700) / 1255.8",
     {{"Water", 0.25, 20}, {"Ice", 0.05, -10}},
     Final,
     0,
     0,
     3185.0 / 1255.8,
     std::nullopt},
    {"ice 0.1 kg 0 C melts partly: 20 930 / 334 000 kg melts",
     {{"Water", 0.25, 20}, {"Ice", 0.1, 0}},
     Final,
     0,
     0,
     0,
     Split{1, Melt, 20930.0 / 334000, 0.1 - 20930.0 / 334000}},
    {"ice 0.1 kg -10 C melts partly: (20 930 - 2090) / 334 000 kg melts",
     {{"Water", 0.25, 20}, {"Ice", 0.1, -10}},
     Final,
     0,
     0,
     0,
     Split{1, Melt, 18840.0 / 334000, 0.1 - 18840.0 / 334000}},
    {"two ice cubes at 0 C: the first 0.03 kg melts, of the second (20 930 - 10 020) / 334 000",
     {{"Water", 0.25, 20}, {"Ice", 0.03, 0}, {"Ice", 0.1, 0}},
     Final,
     0,
     0,
     0,
     Split{2, Melt, 10910.0 / 334000, 0.1 - 10910.0 / 334000}},
    {"water 0.1 kg 1 C freezes partly on ice 1 kg -10 C: (20 900 - 418.6) / 334 000 kg",
     {{"Water", 0.1, 1}, {"Ice", 1, -10}},
     Final,
     0,
     0,
     0,
     Split{0, Freeze, 20481.4 / 334000, 0.1 - 20481.4 / 334000}},
    // 22 560 + 0.01·4186·(100 - t) = 0.2·4186·(t - 20), t = (22 560 + 4186 + 16 744) / 879.06
    {"steam 0.01 kg 100 C condenses wholly in water 0.2 kg 20 C: 43 490 / 879.06",
     {{"Steam", 0.01, 100}, {"Water", 0.2, 20}},
     Final,
     0,
     0,
     43490.0 / 879.06,
     std::nullopt},
    {"steam 0.1 kg 100 C condenses partly: 66 976 / 2 256 000 kg",
     {{"Steam", 0.1, 100}, {"Water", 0.2, 20}},
     Final,
     0,
     0,
     100,
     Split{0, Condense, 66976.0 / 2256000, 0.1 - 66976.0 / 2256000}},
    {"mass of water: 0.1·387·75 / (4186·5) = 2902.5 / 20 930 kg",
     {{"Copper", 0.1, 100}, {"Water", 0, 20}},
     Mass,
     1,
     25,
     2902.5 / 20930,
     std::nullopt},
    {"mass of ice melted wholly: 0.25·4186·15 / (334 000 + 4186·5) = 15 697.5 / 354 930 kg",
     {{"Water", 0.25, 20}, {"Ice", 0, 0}},
     Mass,
     1,
     5,
     15697.5 / 354930,
     std::nullopt},
    {"specific heat of a metal: 0.2·4186·4 / (0.1·76) = 3348.8 / 7.6",
     {{nullptr, 0.1, 100}, {"Water", 0.2, 20}},
     SpecHeat,
     0,
     24,
     3348.8 / 7.6,
     std::nullopt},
    {"start of copper: 25 + 0.2·4186·5 / (0.1·387) = 25 + 4186 / 38.7",
     {{"Copper", 0.1, 0}, {"Water", 0.2, 20}},
     Start,
     0,
     25,
     25 + 4186 / 38.7,
     std::nullopt},
    {"start of ice: 41 860 = 0.1·2090·(0 - t) + 33 400 + 2093, t = -6367 / 209",
     {{"Water", 0.4, 30}, {"Ice", 0.1, 0}},
     Start,
     1,
     5,
     -6367.0 / 209,
     std::nullopt},
};

// Besides the answer, each row must balance: heat taken in by some bodies equals heat given off by
// the others. This catches a term that is wrong in the working although the answer is right.
TEST(Mix, EachUnknownWithItsPhaseChanges) {
    for (const MixCase& row : kMixes) {
        SCOPED_TRACE(row.name);
        const MixOutcome out = Mix(RequestOf(row.bodies, row.unknown, row.body, row.final));
        // The message is evaluated only when the assertion fails, which is when the problem
        // exists, so dereferencing it here is valid.
        ASSERT_FALSE(out.problem) << static_cast<int>(out.problem->kind);
        ExpectClose(out.answer, row.expected);
        // The heats the working lists add up to zero.
        double sum = 0;
        // The largest heat sets the scale of the tolerance below, as rounding errors in the sum
        // grow with the heats being added.
        double largest = 0;
        ASSERT_EQ(out.terms.size(), row.bodies.size());
        for (const MixTerm& term : out.terms) {
            sum += term.heat;
            largest = std::max(largest, std::fabs(term.heat));
        }
        EXPECT_NEAR(sum, 0, 1e-9 * largest);
        // At most one body is left partly changed in these rows. With two ice cubes, the first
        // melts wholly before the second starts, so only the second is listed.
        ASSERT_EQ(out.splits.size(), row.split ? 1u : 0u);
        if (row.split) {
            const PhaseSplit& split = out.splits.front();
            EXPECT_EQ(split.body, row.split->body);
            EXPECT_EQ(split.change, row.split->change);
            ExpectClose(split.changed, row.split->changed);
            ExpectClose(split.stays, row.split->stays);
        }
    }
}

// The balance is about 18 276 J on each side: the ice takes 1045 J to reach 0 °C, 16 700 J to melt
// and about 531 J to reach 2.54 °C, and the water gives off the same with a negative sign.
TEST(Mix, EachBodysTermListsItsStages) {
    // Ice 0.05 kg at -10 °C in water 0.25 kg at 20 °C: warm to 0, melt, warm to the final one.
    const MixOutcome out = Mix(RequestOf({{"Water", 0.25, 20}, {"Ice", 0.05, -10}}, Final, 0, 0));
    ASSERT_FALSE(out.problem);
    const double final = 3185.0 / 1255.8;
    ASSERT_EQ(out.terms[1].stages.size(), 3u);
    EXPECT_EQ(out.terms[1].stages[0].kind, Warm);
    ExpectClose(out.terms[1].stages[0].heat, 1045);
    EXPECT_EQ(out.terms[1].stages[1].kind, Melt);
    ExpectClose(out.terms[1].stages[1].heat, 16700);
    ExpectClose(out.terms[1].stages[2].heat, 0.05 * 4186 * final);
    // The water stays liquid from 20 °C down to the final temperature, so it has a single stage
    // and no change.
    ASSERT_EQ(out.terms[0].stages.size(), 1u);
    ExpectClose(out.terms[0].heat, 0.25 * 4186 * (final - 20));
}

// A mixture that must be refused. The atBody position is set where one body is the cause, and
// empty where the cause lies in the request as a whole, such as a final temperature outside the
// starts or too few bodies.
struct MixProblemCase {
    const char* name;
    std::initializer_list<Body> bodies;
    MixUnknown unknown;
    std::size_t body;
    double final;
    ThermalProblemKind expected;
    std::optional<std::size_t> atBody;
};

using enum ThermalProblemKind;

const MixProblemCase kMixProblems[] = {
    {"a start below absolute zero",
     {{"Water", 1, 20}, {"Copper", 1, -300}},
     Final,
     0,
     0,
     BelowAbsoluteZero,
     1},
    {"a final temperature below absolute zero",
     {{"Water", 1, 20}, {"Copper", 0, 50}},
     Mass,
     1,
     -280,
     BelowAbsoluteZero,
     std::nullopt},
    {"antimony has no specific heat",
     {{"Water", 1, 20}, {"Antimony", 1, 50}},
     Final,
     0,
     0,
     NoSpecificHeat,
     1},
    {"tin crosses its melting point without Lf",
     {{"Tin without Lf", 1, 300}, {"Water", 0.1, 20}},
     Final,
     0,
     0,
     NoHeatOfFusion,
     0},
    {"a liquid boils without Lv",
     {{"Liquid without Lv", 1, 20}, {"Copper", 1, 2000}},
     Final,
     0,
     0,
     NoHeatOfVaporization,
     0},
    {"a final temperature above all starts",
     {{"Water", 1, 20}, {"Copper", 0, 80}},
     Mass,
     1,
     90,
     FinalOutsideStarts,
     std::nullopt},
    {"a final temperature below all starts",
     {{"Water", 1, 20}, {"Copper", 1, 80}},
     SpecHeat,
     1,
     10,
     FinalOutsideStarts,
     std::nullopt},
    {"a body already at the final temperature",
     {{"Water", 1, 20}, {"Copper", 0, 20}},
     Mass,
     1,
     20,
     NoSolution,
     1},
    {"one body only", {{"Water", 1, 20}}, Final, 0, 0, TooFewBodies, std::nullopt},
};

TEST(Mix, EachProblemLine) {
    for (const MixProblemCase& row : kMixProblems) {
        SCOPED_TRACE(row.name);
        const MixOutcome out = Mix(RequestOf(row.bodies, row.unknown, row.body, row.final));
        ASSERT_TRUE(out.problem);
        EXPECT_EQ(out.problem->kind, row.expected);
        // Both sides are optional, so an empty atBody also requires that the problem names no
        // body.
        EXPECT_EQ(out.problem->body, row.atBody);
    }
}

// Over a sweep of ice, water, steam and copper at many starts, what every answer must hold:
// the heats add up to zero, the final temperature lies within the starts, a body that changed
// only in part keeps a positive rest, and solving for a mass gives the mass back.
TEST(Mix, EveryAnswerBalancesAndLiesWithinTheStarts) {
    const double starts[] = {-40, -10, 0, 15, 60, 100, 130, 400};
    // The name does not fix the phase at the start: Ice at 130 °C begins as a gas. It only decides
    // the side at exactly 0 or 100 °C, which is why those two temperatures are among the starts.
    const char* materials[] = {"Ice", "Water", "Steam", "Copper"};
    for (const char* first : materials) {
        for (const char* second : materials) {
            for (const double a : starts) {
                for (const double b : starts) {
                    SCOPED_TRACE(testing::RowName(std::string(first) + " " + std::to_string(a) +
                                                  " " + second + " " + std::to_string(b)));
                    const MixOutcome out =
                        Mix(RequestOf({{first, 0.3, a}, {second, 0.05, b}}, Final, 0, 0));
                    ASSERT_FALSE(out.problem);
                    // No tolerance is allowed here or in the next line, so a final temperature
                    // pushed past a start by rounding alone would fail.
                    EXPECT_GE(out.final, std::min(a, b));
                    EXPECT_LE(out.final, std::max(a, b));
                    // The floor of 1 J keeps the tolerance at 1e-9 J or more when both heats are
                    // near zero, as with equal starts.
                    const double largest =
                        std::max({1.0, std::fabs(out.terms[0].heat), std::fabs(out.terms[1].heat)});
                    EXPECT_NEAR(out.terms[0].heat + out.terms[1].heat, 0, 1e-9 * largest);
                    // A change that is complete, or has not begun, must not be listed as a split,
                    // so both parts have to be above zero.
                    for (const PhaseSplit& split : out.splits) {
                        EXPECT_GT(split.stays, 0);
                        EXPECT_GT(split.changed, 0);
                    }
                    // With a split the final temperature stays at the point for a whole range of
                    // masses, so it does not determine one; with equal starts any mass fits.
                    if (a == b || !out.splits.empty()) {
                        continue;  // no body gives its mass back where nothing warms it
                    }
                    // The second body's mass is now the unknown and the final temperature just
                    // found is the given, so a consistent solver returns to 0.05 kg.
                    const MixOutcome mass =
                        Mix(RequestOf({{first, 0.3, a}, {second, 0, b}}, Mass, 1, out.final));
                    if (!mass.problem) {
                        EXPECT_NEAR(mass.answer, 0.05, 1e-9);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace kalorium
