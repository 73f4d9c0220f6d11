/*
 * Follows typed fields through to answers in the unit asked for. ReadTyped handles one field,
 * while SolveMixing and SolveHeating take a whole set and combine it with the phase data DataOf
 * draws from the test table. A field that cannot be read is reported in fieldProblem and a
 * calculation that fails in outcome.problem, so the tests look at these before they trust an
 * answer. Answers worked by hand are compared through ExpectClose, which allows for rounding.
 */
#include "solver/thermal_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "solver/typed_value.h"
#include "tests/solver/thermal_table.h"

namespace kalorium {
namespace {

using testing::DataOf;
using testing::ExpectClose;
using testing::Row;
using testing::ThermalTable;
using enum Unit;

// "50.0" g is 50 as typed and 0.05 in the base unit, kg, and its last zero counts as a figure,
// which makes three. A field of blanks is Missing, not NotANumber.
TEST(ReadTyped, TheValueInBothUnitsWithItsFigures) {
    const auto read = ReadTyped(Term::Mass, {"50.0", Gram});
    // std::get throws on the wrong alternative, so the kind of result is asserted first.
    ASSERT_TRUE(std::holds_alternative<TypedValue>(read));
    EXPECT_EQ(std::get<TypedValue>(read).typed, 50);
    EXPECT_EQ(std::get<TypedValue>(read).base, 0.05);
    EXPECT_EQ(std::get<TypedValue>(read).figures, 3);
    const auto blank = ReadTyped(Term::Mass, {" ", Gram});
    ASSERT_TRUE(std::holds_alternative<SolveProblem>(blank));
    EXPECT_EQ(std::get<SolveProblem>(blank).kind, ProblemKind::Missing);
}

// A count of 0 means the value has no figures to offer and is passed over: {3, 2, 0} gives 2, not
// 0. With nothing left to count the result is 3.
TEST(FewestFigures, TheFewestThatHaveAnyOrThree) {
    const int some[] = {3, 2, 0};
    const int zeros[] = {0};
    EXPECT_EQ(FewestFigures(some), 2);
    EXPECT_EQ(FewestFigures(zeros), 3);
}

// The braces fill the members in order: material, mass, specific heat, start. No material means a
// custom body, whose specific heat has to be typed unless it is the unknown; a body from the table
// can leave it at "". The start is in °C and the specific heat in J/kg·°C in every body made here.
MixBodyFields BodyOf(std::optional<PhaseData> material, const char* mass, Unit massUnit,
                     const char* start, const char* specHeat = "") {
    return {std::move(material),
            {mass, massUnit},
            {specHeat, JoulePerKilogramDegree},
            {start, Celsius}};
}

// The balance is (0.25·4186·20 + 0.5·900·150) / (0.25·4186 + 0.5·900) = 59.09 °C, or 138.4 °F.
// Grams going in and Fahrenheit coming out test the conversion at both ends.
TEST(SolveMixing, ReadsEachBodyInItsUnitsAndAnswersInTheUnitAskedFor) {
    // The pan of OpenStax's Example 14.4 in grams, its final 88 430 / 1496.5 °C in °F.
    MixFields fields{{BodyOf(DataOf("Water"), "0.250", Kilogram, "20.0"),
                      BodyOf(DataOf("Aluminum"), "500", Gram, "150")},
                     MixUnknown::Final,
                     0,
                     {},
                     Fahrenheit};
    const MixAnswer answer = SolveMixing(fields);
    ASSERT_FALSE(answer.fieldProblem);
    ASSERT_FALSE(answer.outcome.problem);
    ExpectClose(answer.answer, 1.8 * (88430.0 / 1496.5) + 32);
    EXPECT_EQ(answer.figures, 3);
    // The working's values as given: m₁, t₁, m₂ with 500 g = 0.5 kg, t₂.
    ASSERT_EQ(answer.given.size(), 4u);
    // Bodies count from 0, and each gives its mass and then its temperature, so entry 2 is the
    // second body's mass.
    EXPECT_EQ(answer.given[0].body, 0u);
    EXPECT_EQ(answer.given[0].given.text, "0.250");
    // A mass typed in kg is already in the base unit, so it has no conversion to show.
    EXPECT_FALSE(answer.given[0].conversion);
    EXPECT_EQ(answer.given[2].body, 1u);
    EXPECT_EQ(answer.given[2].given.quantity, Term::Mass);
    ASSERT_TRUE(answer.given[2].conversion);
    EXPECT_EQ(answer.given[2].conversion->to, 0.5);
    EXPECT_EQ(answer.given[2].conversion->toUnit, Kilogram);
}

// The specific heat of body 0 is the unknown, so its empty field is no problem here. The final
// temperature, unused when it is the unknown itself, is now a given and carries the 24 °C.
TEST(SolveMixing, ACustomBodysSpecificHeatIsTypedOrAnswered) {
    // 0.2·4186·4 / (0.1·76) J/kg·°C = 0.4406 kJ/kg·°C, the metal 100 g at 100 °C, final 24 °C.
    MixFields fields{
        {BodyOf(std::nullopt, "100", Gram, "100"), BodyOf(DataOf("Water"), "0.2", Kilogram, "20")},
        MixUnknown::SpecHeat,
        0,
        {"24", Celsius},
        KilojoulePerKilogramDegree};
    const MixAnswer answer = SolveMixing(fields);
    ASSERT_FALSE(answer.fieldProblem);
    ASSERT_FALSE(answer.outcome.problem);
    ExpectClose(answer.answer, 3348.8 / 7.6 / 1000);
    EXPECT_EQ(answer.figures, 1);  // "0.2"
}

struct MixFieldProblemCase {
    const char* name;
    MixFields fields;
    ProblemKind kind;
    Term quantity;
    // nullopt when the field belongs to the mixture and not to one body, as the final temperature
    // does.
    std::optional<std::size_t> body;
};

// In the last row Copper's mass is empty too, but it is the unknown, so the blank final
// temperature is what gets named, under the term Temperature2.
TEST(SolveMixing, TheFirstFieldThatCannotBeReadIsNamedWithItsBody) {
    const MixFieldProblemCase cases[] = {
        {"a custom body without its specific heat",
         {{BodyOf(DataOf("Water"), "1", Kilogram, "20"), BodyOf(std::nullopt, "1", Kilogram, "50")},
          MixUnknown::Final,
          0,
          {},
          Celsius},
         ProblemKind::Missing,
         Term::SpecificHeat,
         1},
        {"a unit typed into the mass field",
         {{BodyOf(DataOf("Water"), "50 g", Kilogram, "20"),
           BodyOf(DataOf("Copper"), "1", Kilogram, "50")},
          MixUnknown::Final,
          0,
          {},
          Celsius},
         ProblemKind::NotANumber,
         Term::Mass,
         0},
        {"the given final temperature empty",
         {{BodyOf(DataOf("Water"), "1", Kilogram, "20"),
           BodyOf(DataOf("Copper"), "", Kilogram, "50")},
          MixUnknown::Mass,
          1,
          {" ", Celsius},
          Kilogram},
         ProblemKind::Missing,
         Term::Temperature2,
         std::nullopt},
    };
    for (const MixFieldProblemCase& row : cases) {
        SCOPED_TRACE(row.name);
        const MixAnswer answer = SolveMixing(row.fields);
        ASSERT_TRUE(answer.fieldProblem);
        EXPECT_EQ(answer.fieldProblem->problem.kind, row.kind);
        EXPECT_EQ(answer.fieldProblem->problem.quantity, row.quantity);
        EXPECT_EQ(answer.fieldProblem->body, row.body);
    }
    // Index 1 is the row with "50 g" in a field read in kilograms, so this line depends on the
    // order of the rows. Besides NotANumber, the problem carries the number and unit it could be
    // split into.
    const MixAnswer hinted = SolveMixing(cases[1].fields);
    ASSERT_TRUE(hinted.fieldProblem->problem.unitHint);
    EXPECT_EQ(*hinted.fieldProblem->problem.unitHint, (UnitInText{"50", "g"}));
}

// The unknown stays at its default, which the first test below relies on being the heat. No power
// is set, so no times are expected until a test adds one.
HeatingFields IceToSteam() {
    HeatingFields fields;
    fields.material = DataOf("Ice");
    fields.mass = {"1.00", Kilogram};
    fields.start = {"-20", Celsius};
    fields.end = {"130", Celsius};
    fields.answerUnit = Kilojoule;
    return fields;
}

// The stages are 2090·20 J to warm the ice, 334 kJ to melt it, 4186·100 J to warm the water, 2256
// kJ to boil it and 1520·30 J to warm the steam.
TEST(SolveHeating, TheTotalInTheUnitAskedForAndEachStagesTime) {
    // 41.8 + 334 + 418.6 + 2256 + 45.6 = 3096 kJ; "-20" has 2 figures.
    HeatingFields fields = IceToSteam();
    HeatingAnswer answer = SolveHeating(fields);
    ASSERT_FALSE(answer.fieldProblem);
    ASSERT_FALSE(answer.outcome.problem);
    ExpectClose(answer.answer, 3096);
    EXPECT_EQ(answer.figures, 2);
    EXPECT_TRUE(answer.outcome.times.empty());

    // At 1 kW a kilojoule takes one second, so the times in seconds equal the heats in kJ;
    // times[3] is the boiling.
    fields.power = {"1.0", Kilowatt};
    answer = SolveHeating(fields);
    ASSERT_FALSE(answer.outcome.problem);
    ASSERT_EQ(answer.outcome.times.size(), 5u);
    ExpectClose(answer.outcome.times[3], 2256);
    ExpectClose(*answer.outcome.totalTime, 3096);
}

TEST(SolveHeating, EachUnknownInAnotherUnit) {
    // 1548 kJ takes ice at -20 °C to steam at 130 °C for 0.5 kg = 500 g.
    HeatingFields mass = IceToSteam();
    mass.unknown = HeatingUnknown::Mass;
    // The mass is the unknown now, so the 1.00 kg from IceToSteam is cleared and the heat given
    // instead, half of the 3096 kJ one kilogram takes.
    mass.mass = {};
    mass.heat = {"1548", Kilojoule};
    mass.answerUnit = Gram;
    ExpectClose(SolveHeating(mass).answer, 500);
    // 41.86 kJ warms 1 kg of water from 20 °C by 41 860 / 4186 = 10 °C: 30 °C = 86 °F.
    HeatingFields end;
    end.material = DataOf("Water");
    end.unknown = HeatingUnknown::EndTemperature;
    end.mass = {"1", Kilogram};
    end.start = {"20", Celsius};
    end.heat = {"41.86", Kilojoule};
    end.answerUnit = Fahrenheit;
    ExpectClose(SolveHeating(end).answer, 86);
}

TEST(SolveHeating, ATypedSpecificHeatReplacesThePhasesOwn) {
    // Water 1 kg from 20 °C to 30 °C with c = 4.2 kJ/kg·°C typed for the liquid: 42 kJ.
    HeatingFields fields;
    fields.material = DataOf("Water");
    // The slots are indexed by phase, and the other phases keep the table's values. With the
    // table's 4186 the answer would be 41.86 kJ, far enough from 42 for ExpectClose to tell which
    // one was used.
    fields.specHeat[static_cast<std::size_t>(Phase::Liquid)] =
        SolveField{"4.2", KilojoulePerKilogramDegree};
    fields.mass = {"1", Kilogram};
    fields.start = {"20", Celsius};
    fields.end = {"30", Celsius};
    const HeatingAnswer answer = SolveHeating(fields);
    ASSERT_FALSE(answer.outcome.problem);
    ExpectClose(answer.answer, 42);
}

// The power may be left empty, as IceToSteam does, but text that is no number is reported like a
// bad required field.
TEST(SolveHeating, APowerThatIsNoNumberIsNamed) {
    HeatingFields fields = IceToSteam();
    fields.power = {"fast", Watt};
    const HeatingAnswer answer = SolveHeating(fields);
    ASSERT_TRUE(answer.fieldProblem);
    EXPECT_EQ(answer.fieldProblem->problem.kind, ProblemKind::NotANumber);
    EXPECT_EQ(answer.fieldProblem->problem.quantity, Term::Power);
}

}  // namespace
}  // namespace kalorium
