/*
 * Checks the calculation that takes one body of a material through warming, cooling and phase
 * changes, against numbers worked by hand. The first tests cover the data drawn from the materials
 * table and the phase a temperature falls in; the later ones put that data into a HeatingRequest,
 * hand it to HeatThroughPhases and read the HeatingOutcome. Cases are kept in const tables whose
 * row names go into the failure trace. Heats are in joules and masses in kilograms, and heat given
 * off is negative. Each test builds its own requests, so none depends on another having run first.
 */
#include "solver/heating.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/solver/thermal_table.h"

namespace kalorium {
namespace {

using testing::DataOf;
using testing::ExpectClose;
using testing::Row;
using testing::ThermalTable;

// The three names must lead to the same data, because a run that starts as ice may end as steam
// and needs the specific heats and latent heats of all three rows. The comparisons are exact since
// the values are taken over from the table, not calculated.
TEST(PhaseData, WaterTakesItsPhasesFromTheIceWaterAndSteamRows) {
    for (const char* name : {"Ice", "Water", "Steam"}) {
        SCOPED_TRACE(name);
        const PhaseData data = DataOf(name);
        EXPECT_TRUE(data.water);
        EXPECT_FALSE(data.oneSpecHeat);
        EXPECT_EQ(data.SpecHeat(Phase::Solid), 2090);
        EXPECT_EQ(data.SpecHeat(Phase::Liquid), 4186);
        EXPECT_EQ(data.SpecHeat(Phase::Gas), 1520);
        EXPECT_EQ(data.melting.celsius, 0);  // the file's 0.00 counts: its Lf is given
        EXPECT_EQ(data.melting.latent, 334000);
        EXPECT_EQ(data.boiling.celsius, 100);
        EXPECT_EQ(data.boiling.latent, 2256000);
    }
}

// A material with a single row repeats its one specific heat in each phase slot, so SpecHeat can
// be asked for a phase without a special case. The oneSpecHeat flag records that the slots are
// copies.
TEST(PhaseData, AnotherMaterialsOneSpecificHeatServesEveryPhase) {
    const PhaseData copper = DataOf("Copper");
    EXPECT_TRUE(copper.oneSpecHeat);
    for (const auto& specHeat : copper.specHeat) {
        EXPECT_EQ(specHeat, 387);
    }
    EXPECT_EQ(copper.melting.latent, 134000);
    // What the table leaves out stays empty instead of becoming 0. A latent heat of 0 would let
    // tin melt for free at 232 °C, whereas an empty one lets the solver report NoHeatOfFusion.
    const PhaseData tin = DataOf("Tin without Lf");
    EXPECT_EQ(tin.melting.celsius, 232);
    EXPECT_FALSE(tin.melting.latent);
    EXPECT_FALSE(tin.boiling.celsius);
}

// One temperature of one material and the single phase expected there. The material's name matters
// beyond its data: Ice and Water share the same points and differ only in the side taken at
// exactly 0 °C.
struct PhaseCase {
    const char* name;
    const char* material;
    double celsius;
    Phase expected;
};

// At exactly a point, the side of the row's own phase: ice at 0 °C, water at 0 °C.
const PhaseCase kPhases[] = {
    {"water below melting", "Water", -5, Phase::Solid},
    {"water at 0 is liquid", "Water", 0, Phase::Liquid},
    {"ice at 0 is solid", "Ice", 0, Phase::Solid},
    {"water at 100 is liquid", "Water", 100, Phase::Liquid},
    {"steam at 100 is gas", "Steam", 100, Phase::Gas},
    {"ice above boiling", "Ice", 120, Phase::Gas},
    {"copper at its melting point", "Copper", 1083, Phase::Solid},
    {"copper at its boiling point", "Copper", 2595, Phase::Liquid},
};

// Away from a point the temperature alone decides, so Ice at 120 °C is a gas. At a point the named
// row decides; copper, which has one row for all phases, takes the colder side: solid at 1083 °C
// and liquid at 2595 °C.
TEST(PhaseAt, SidesOfThePoints) {
    for (const PhaseCase& row : kPhases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PhaseAt(DataOf(row.material), row.celsius), row.expected);
    }
}

// Unlike PhaseAt, the answer here does not depend on which of the water rows was named: Water and
// Ice at 0 °C both give solid and liquid.
TEST(PhasesAt, BothSidesAtExactlyAPointElseOne) {
    const struct {
        const char* name;
        const char* material;
        double celsius;
        // The vectors are compared element by element, so the order counts: the colder phase comes
        // first. At 0.001 °C only the liquid is left, which shows that a point is matched without
        // a wide tolerance.
        std::vector<Phase> expected;
    } rows[] = {
        {"water at its melting point", "Water", 0, {Phase::Solid, Phase::Liquid}},
        {"ice at its melting point", "Ice", 0, {Phase::Solid, Phase::Liquid}},
        {"steam at its boiling point", "Steam", 100, {Phase::Liquid, Phase::Gas}},
        {"water just above melting", "Water", 0.001, {Phase::Liquid}},
        {"ice below melting", "Ice", -20, {Phase::Solid}},
        {"copper at its boiling point", "Copper", 2595, {Phase::Liquid, Phase::Gas}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PhasesAt(DataOf(row.material), row.celsius), row.expected);
    }
}

// The part of a HeatStage that a row can state by hand. Warm also stands for cooling, with from
// above to and a negative heat, as in 130 to 100 °C giving -45 600 J. A change of phase has from
// equal to to, since its heat goes into the change and not into the temperature.
struct StageSeen {
    StageKind kind;
    double from;
    double to;
    double heat;
};

// One run with its stages in the order they are passed through. The quantity asked for is written
// as 0 in its own field and its true value stands in expected. For example, 208 800 J into 1 kg of
// ice at -20 °C: 41 800 J warm it to 0 °C, and the remaining 167 000 J, divided by 334 000 J/kg,
// melt 0.5 kg. So expected is 0 °C and changed is 0.5.
struct HeatingCase {
    const char* name;  // with the working done by hand
    const char* material;
    HeatingUnknown unknown;
    double mass;
    double start;
    double end;
    double heat;
    std::optional<double> power;
    std::initializer_list<StageSeen> stages;
    double expected;                      // the unknown
    // One time in seconds for each stage, stage heat divided by power: 41 800 J / 1000 W = 41.8 s.
    // Left empty in rows without a power, where no times may come out.
    std::initializer_list<double> times;  // with a power
    std::optional<double> changed;        // kg of the last stage, where it is part of a change
};

using enum StageKind;
using enum HeatingUnknown;

// Ice at -20 °C into steam at 130 °C, 1 kg: 2090·20 = 41 800, 334 000, 4186·100 = 418 600,
// 2 256 000, 1520·30 = 45 600; in all 3 096 000 J. A 1000 W heater takes 1 s per kJ.
const HeatingCase kHeating[] = {
    {"ice -20 C to steam 130 C: 3 096 000 J in five stages",
     "Ice",
     Heat,
     1,
     -20,
     130,
     0,
     std::nullopt,
     {{Warm, -20, 0, 41800},
      {Melt, 0, 0, 334000},
      {Warm, 0, 100, 418600},
      {Boil, 100, 100, 2256000},
      {Warm, 100, 130, 45600}},
     3096000,
     {},
     std::nullopt},
    {"the same with 1000 W: 41.8 s, 334 s, 418.6 s, 2256 s, 45.6 s",
     "Ice",
     Heat,
     1,
     -20,
     130,
     0,
     1000,
     {{Warm, -20, 0, 41800},
      {Melt, 0, 0, 334000},
      {Warm, 0, 100, 418600},
      {Boil, 100, 100, 2256000},
      {Warm, 100, 130, 45600}},
     3096000,
     {41.8, 334, 418.6, 2256, 45.6},
     std::nullopt},
    {"steam 130 C to ice -20 C gives off 3 096 000 J",
     "Steam",
     Heat,
     1,
     130,
     -20,
     0,
     std::nullopt,
     {{Warm, 130, 100, -45600},
      {Condense, 100, 100, -2256000},
      {Warm, 100, 0, -418600},
      {Freeze, 0, 0, -334000},
      {Warm, 0, -20, -41800}},
     -3096000,
     {},
     std::nullopt},
    {"0.5 kg water 20 C to ice -10 C: -(41 860 + 167 000 + 10 450) = -219 310 J",
     "Water",
     Heat,
     0.5,
     20,
     -10,
     0,
     std::nullopt,
     {{Warm, 20, 0, -41860}, {Freeze, 0, 0, -167000}, {Warm, 0, -10, -10450}},
     -219310,
     {},
     std::nullopt},
    {"water 20 C to 100 C stays water: 4186·80 = 334 880 J",
     "Water",
     Heat,
     1,
     20,
     100,
     0,
     std::nullopt,
     {{Warm, 20, 100, 334880}},
     334880,
     {},
     std::nullopt},
    {"ice 0 C to water 20 C melts first: 334 000 + 83 720 = 417 720 J",
     "Ice",
     Heat,
     1,
     0,
     20,
     0,
     std::nullopt,
     {{Melt, 0, 0, 334000}, {Warm, 0, 20, 83720}},
     417720,
     {},
     std::nullopt},
    {"2 kg copper 1000 C to 1200 C, one c: 2·387·200 + 2·134 000 = 422 800 J",
     "Copper",
     Heat,
     2,
     1000,
     1200,
     0,
     std::nullopt,
     {{Warm, 1000, 1083, 64242}, {Melt, 1083, 1083, 268000}, {Warm, 1083, 1200, 90558}},
     422800,
     {},
     std::nullopt},
    // The end temperature in each of the five stages, from ice at -20 °C.
    {"end in stage 1: -20 + 20 900 / 2090 = -10 C",
     "Ice",
     EndTemperature,
     1,
     -20,
     0,
     20900,
     std::nullopt,
     {{Warm, -20, -10, 20900}},
     -10,
     {},
     std::nullopt},
    {"end in stage 2: 41 800 + 167 000 melts 0.5 kg at 0 C",
     "Ice",
     EndTemperature,
     1,
     -20,
     0,
     208800,
     std::nullopt,
     {{Warm, -20, 0, 41800}, {Melt, 0, 0, 167000}},
     0,
     {},
     0.5},
    {"end in stage 3: 0 + 209 300 / 4186 = 50 C",
     "Ice",
     EndTemperature,
     1,
     -20,
     0,
     585100,
     std::nullopt,
     {{Warm, -20, 0, 41800}, {Melt, 0, 0, 334000}, {Warm, 0, 50, 209300}},
     50,
     {},
     std::nullopt},
    {"end in stage 4: 1 128 000 J boils 0.5 kg at 100 C",
     "Ice",
     EndTemperature,
     1,
     -20,
     0,
     1922400,
     std::nullopt,
     {{Warm, -20, 0, 41800},
      {Melt, 0, 0, 334000},
      {Warm, 0, 100, 418600},
      {Boil, 100, 100, 1128000}},
     100,
     {},
     0.5},
    {"end in stage 5: 3 096 000 J ends at 130 C",
     "Ice",
     EndTemperature,
     1,
     -20,
     0,
     3096000,
     std::nullopt,
     {{Warm, -20, 0, 41800},
      {Melt, 0, 0, 334000},
      {Warm, 0, 100, 418600},
      {Boil, 100, 100, 2256000},
      {Warm, 100, 130, 45600}},
     130,
     {},
     std::nullopt},
    {"water 20 C gives off 100 000 J: 83 720 to 0 C, 16 280 / 334 000 kg freezes",
     "Water",
     EndTemperature,
     1,
     20,
     0,
     -100000,
     std::nullopt,
     {{Warm, 20, 0, -83720}, {Freeze, 0, 0, -16280}},
     0,
     {},
     16280.0 / 334000},
    {"mass: 1 548 000 J takes -20 C ice to 130 C steam for 0.5 kg",
     "Ice",
     Mass,
     0,
     -20,
     130,
     1548000,
     std::nullopt,
     {{Warm, -20, 0, 20900},
      {Melt, 0, 0, 167000},
      {Warm, 0, 100, 209300},
      {Boil, 100, 100, 1128000},
      {Warm, 100, 130, 22800}},
     0.5,
     {},
     std::nullopt},
};

// Each row is solved for its own unknown, then the stages are compared one by one. Checking both
// matters, because a right total could hide two stages whose errors cancel.
TEST(HeatThroughPhases, StagesHeatsTimesAndEachUnknown) {
    const TMaterials table = ThermalTable();
    for (const HeatingCase& row : kHeating) {
        SCOPED_TRACE(row.name);
        // The values are matched to the request's fields by position, so a field added or moved
        // there must be followed here. The two empty values at the end leave the choice of phase
        // at a point to the material's own row.
        HeatingRequest request{PhaseDataOf(Row(table, row.material), table),
                               row.unknown,
                               row.mass,
                               row.start,
                               row.end,
                               row.heat,
                               row.power,
                               std::nullopt,
                               std::nullopt};
        const HeatingOutcome out = HeatThroughPhases(request);
        // An outcome with a problem need not hold usable numbers, so the row stops the test here
        // instead of adding misleading failures below.
        ASSERT_FALSE(out.problem);
        // Only the field for the unknown is compared, since expected holds a temperature, a heat
        // or a mass depending on the row.
        switch (row.unknown) {
            case Heat:
                ExpectClose(out.heat, row.expected);
                break;
            case EndTemperature:
                ExpectClose(out.end, row.expected);
                break;
            case Mass:
                ExpectClose(out.mass, row.expected);
                break;
        }
        // This has to be an ASSERT: the loop below indexes out.stages by the row's count and would
        // read past the end if the solver returned fewer stages.
        ASSERT_EQ(out.stages.size(), row.stages.size());
        std::size_t i = 0;
        for (const StageSeen& seen : row.stages) {
            SCOPED_TRACE(i);
            const HeatStage& stage = out.stages[i++];
            EXPECT_EQ(stage.kind, seen.kind);
            ExpectClose(stage.from, seen.from);
            ExpectClose(stage.to, seen.to);
            ExpectClose(stage.heat, seen.heat);
        }
        // A run that stops inside a change turns only part of the mass, and that part is the mass
        // of the last stage. Water at 20 °C giving off 100 000 J has 16 280 J left at 0 °C, so 16
        // 280 / 334 000, about 0.049 kg, freezes.
        if (row.changed) {
            ExpectClose(out.stages.back().mass, *row.changed);
        }
        // Guards the indexing of out.times below, and for a row without a power it also requires
        // that there are no times at all.
        ASSERT_EQ(out.times.size(), row.times.size());
        double total = 0;
        std::size_t t = 0;
        for (const double time : row.times) {
            ExpectClose(out.times[t++], time);
            total += time;
        }
        // The total exists exactly when a power was given; a missing total is different from 0 s.
        EXPECT_EQ(out.totalTime.has_value(), row.times.size() > 0);
        if (out.totalTime) {
            ExpectClose(*out.totalTime, total);
        }
    }
}

// The last value of the request picks the phase at the end. Without it, water brought to 100 °C
// stays liquid and takes only 334 880 J, as a row of kHeating shows; with Phase::Gas the boiling
// is added, 2 590 880 J in all.
TEST(HeatThroughPhases, TheStudentChoosesTheSideAtAPoint) {
    // Water at 20 °C into steam at 100 °C: 334 880 + 2 256 000 J when the end is the steam.
    HeatingRequest request{DataOf("Water"), Heat,         1,         20, 100, 0,
                           std::nullopt,    std::nullopt, Phase::Gas};
    ExpectClose(HeatThroughPhases(request).heat, 334880 + 2256000);
}

// A request that must end in a problem. The phase is set only where the problem concerns one
// phase, as with antimony's missing specific heat.
struct HeatingProblemCase {
    const char* name;
    const char* material;
    HeatingUnknown unknown;
    double mass;
    double start;
    double end;
    double heat;
    std::optional<double> power;
    ThermalProblemKind expected;
    std::optional<Phase> phase;
    // True where the arithmetic gave a result and the result itself is the problem. Copper at 20
    // °C giving off 1e6 J would reach 20 - 1 000 000 / 387, about -2564 °C; the water row gives a
    // negative mass. It is false where the input or the material's data already rules the run out.
    bool answered;
};

using enum ThermalProblemKind;

const HeatingProblemCase kHeatingProblems[] = {
    {"start below absolute zero", "Water", Heat, 1, -300, 20, 0, std::nullopt, BelowAbsoluteZero,
     std::nullopt, false},
    {"end below absolute zero", "Water", Heat, 1, 20, -274, 0, std::nullopt, BelowAbsoluteZero,
     std::nullopt, false},
    {"the heat given off would cool below absolute zero", "Copper", EndTemperature, 1, 20, 0, -1e6,
     std::nullopt, BelowAbsoluteZero, std::nullopt, true},
    {"antimony has no specific heat", "Antimony", Heat, 1, 20, 100, 0, std::nullopt, NoSpecificHeat,
     Phase::Solid, false},
    {"tin crosses its melting point without Lf", "Tin without Lf", Heat, 1, 200, 300, 0,
     std::nullopt, NoHeatOfFusion, std::nullopt, false},
    {"a liquid boils without Lv", "Liquid without Lv", Heat, 1, 20, 90, 0, std::nullopt,
     NoHeatOfVaporization, std::nullopt, false},
    {"heat taken in cannot cool the water to -10 C", "Water", Mass, 0, 20, -10, 1000, std::nullopt,
     Negative, std::nullopt, true},
    {"start and end alike leave no mass", "Water", Mass, 0, 20, 20, 1000, std::nullopt, NoSolution,
     std::nullopt, false},
    {"a negative power", "Water", Heat, 1, 20, 30, 0, -5, Negative, std::nullopt, false},
    {"a zero power", "Water", Heat, 1, 20, 30, 0, 0, NoSolution, std::nullopt, false},
    // 1e306 kg · 4186 J/kg·°C is beyond the largest double.
    {"numbers beyond the arithmetic", "Water", Heat, 1e306, 20, 30, 0, std::nullopt, OutOfRange,
     std::nullopt, true},
};

TEST(HeatThroughPhases, EachProblemLine) {
    for (const HeatingProblemCase& row : kHeatingProblems) {
        SCOPED_TRACE(row.name);
        HeatingRequest request{
            DataOf(row.material), row.unknown, row.mass, row.start, row.end, row.heat, row.power,
            std::nullopt,         std::nullopt};
        const HeatingOutcome out = HeatThroughPhases(request);
        // The lines below dereference the problem, so its absence must end the test here.
        ASSERT_TRUE(out.problem);
        EXPECT_EQ(out.problem->kind, row.expected);
        EXPECT_EQ(out.problem->phase, row.phase);
        EXPECT_EQ(out.problem->answered, row.answered);
    }
}

// Copper runs from 20 to 30 °C, far from its points at 1083 and 2595 °C, and is still refused: a
// latent heat without its temperature is reported even when the run does not reach the change.
TEST(HeatThroughPhases, ALatentHeatWithoutItsPointIsNamed) {
    PhaseData data = DataOf("Copper");
    data.melting.celsius.reset();
    HeatingRequest request{data, Heat, 1, 20, 30, 0, std::nullopt, std::nullopt, std::nullopt};
    ASSERT_TRUE(HeatThroughPhases(request).problem);
    EXPECT_EQ(HeatThroughPhases(request).problem->kind, NoMeltingPoint);
    // Starts again from complete data so that only the boiling point is missing; otherwise the
    // missing melting point could be the one reported.
    data = DataOf("Copper");
    data.boiling.celsius.reset();
    // The request holds its own copy of the material, so the changed data has to be assigned to it
    // again.
    request.material = data;
    EXPECT_EQ(HeatThroughPhases(request).problem->kind, NoBoilingPoint);
}

// The heat of a run, given back, leads to its end temperature again, and gives its mass again:
// from ice at -20 °C to ends in every stage, and from steam at 130 °C down.
TEST(HeatThroughPhases, TheHeatOfARunGivesItsEndAndMassBack) {
    // The ends fall in each of the three phases and close to the points, such as 99.5 and 100.5
    // °C. They also include -20 and 130, the two starts, which give a run of no heat.
    const double ends[] = {-30, -20, -5, 0.5, 50, 99.5, 100.5, 130, 250};
    for (const char* material : {"Ice", "Steam"}) {
        // The string_view makes this a comparison of characters; == on two const char* would
        // compare addresses.
        const double start = material == std::string_view("Ice") ? -20 : 130;
        for (const double end : ends) {
            SCOPED_TRACE(std::string(material) + " to " + std::to_string(end));
            const HeatingRequest run{DataOf(material), Heat,         2,           start, end, 0,
                                     std::nullopt,     std::nullopt, std::nullopt};
            const HeatingOutcome heat = HeatThroughPhases(run);
            ASSERT_FALSE(heat.problem);
            HeatingRequest back = run;
            back.unknown = EndTemperature;
            back.heat = heat.heat;
            const HeatingOutcome reached = HeatThroughPhases(back);
            ASSERT_FALSE(reached.problem);
            // An absolute tolerance of 1e-6 °C, since the end is found by subtracting large heats
            // and may itself lie near 0.
            EXPECT_NEAR(reached.end, end, 1e-9 * 1000);
            // Equal start and end take no heat whatever the mass, so the mass cannot be found from
            // them; the solver answers such a request with NoSolution.
            if (end != start) {
                back.unknown = Mass;
                ExpectClose(HeatThroughPhases(back).mass, 2);
            }
        }
    }
}

}  // namespace
}  // namespace kalorium
