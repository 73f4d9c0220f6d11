// The description of a calculation's working: which steps each mode and variant has, and that
// the values in them are the ones the calculation read and computed.
#include "modes/working.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "tests/modes/calc_requests.h"

namespace kalorium {
namespace {

using namespace testing;

// The steps by name, in the order of WorkingStep's alternatives.
constexpr const char* kStepNames[] = {"Title",        "Formula",   "Names",    "Typed",
                                      "Conversion",   "Exchange",  "Given",    "Difference",
                                      "Substitution", "Factor",    "BothWays", "Phase",
                                      "Point",        "Direction", "Result"};
// Catches an alternative that was added or removed without its name. It compares only the counts,
// so when alternatives change places the names must be moved by hand.
static_assert(std::size(kStepNames) == std::variant_size_v<WorkingStep>);

// Keeps the calculation's own inputs and results beside the working, so that a test can compare a
// step with the very number that was computed and need not write it out again.
struct Described {
    Working working;
    CheckedCalculation checked;
    FieldValues values;
    ResultTerms terms;
};

// Runs a request through the same chain for every test: check, evaluate, describe. The source is
// the name of the listed material the constant comes from; left out, the constant counts as typed.
Described Describe(const CalcRequest& request, std::optional<std::string> source = {}) {
    Described d;
    // The check must accept the request: with any other outcome std::get throws and the test fails
    // at once. It comes first because evaluation and description both use its result and the
    // values.
    d.checked = std::get<CheckedCalculation>(CheckCalculation(request, d.values));
    std::optional<ResultTerms> terms;
    // The scales only convert and have no result. For them the description gets no terms, and
    // d.terms keeps its default values, which a test should not read.
    if (HasResult(request.mode)) {
        d.terms = EvaluateResult(request.mode, d.checked, d.values, request.heatUnit);
        terms = d.terms;
    }
    d.working = DescribeWorking(request, d.checked, d.values, terms, std::move(source));
    return d;
}

std::vector<std::string> StepNames(const Working& working) {
    std::vector<std::string> names;
    for (const WorkingStep& step : working.steps) {
        // The variant's index picks the name, which is why the names have to stand in the order of
        // the alternatives.
        names.emplace_back(kStepNames[step.index()]);
    }
    return names;
}

// Finds the single step of a type and fails the test if there is none or a second one. The
// reference points into the given working, so with a temporary from Describe either read a member
// in the same expression or copy the step, as the tests below do.
template <typename Step>
const Step& Only(const Working& working) {
    const Step* found = nullptr;
    for (const WorkingStep& step : working.steps) {
        if (const auto* s = std::get_if<Step>(&step)) {
            EXPECT_EQ(found, nullptr) << "a second step of the kind";
            found = s;
        }
    }
    EXPECT_NE(found, nullptr);
    // The expectation above does not stop the test, so a missing step is replaced by an empty one;
    // the caller's comparisons then fail in the ordinary way and no null pointer is followed.
    static const Step none{};
    return found != nullptr ? *found : none;
}

TEST(DescribeWorking, HasTheStepsOfEachModeAndVariant) {
    // The neighbouring rows differ in one condition, which shows what adds a step. A phase change
    // gets Phase and Point only with a temperature, and conduction gets Exchange only when the
    // first temperature is the lower one, not when both are equal. The scales repeat Typed and its
    // two conversions for a second temperature.
    const struct {
        const char* name;
        CalcRequest request;
        std::vector<std::string> steps;
    } cases[] = {
        {"scales, one temperature",
         Temperatures("20", ""),
         {"Title", "Typed", "Conversion", "Conversion"}},
        {"scales, two in kelvin",
         InScale(Temperatures("0", "300"), kKelvin),
         {"Title", "Typed", "Conversion", "Conversion", "Typed", "Conversion", "Conversion"}},
        {"linear expansion",
         Expansion("20", "100", "1", "0.000012"),
         {"Title", "Formula", "Given", "Difference", "Substitution", "Factor", "Result"}},
        {"heat transfer in kcal",
         Transfer("20", "100", "1", "1", kKcal),
         {"Title", "Formula", "Given", "Difference", "Substitution", "Result"}},
        {"phase change with a temperature",
         Phase("20", "1", "334", ""),
         {"Title", "Formula", "Given", "Substitution", "BothWays", "Phase", "Point", "Result"}},
        {"phase change without one",
         Phase("", "1", "334", ""),
         {"Title", "Formula", "Given", "Substitution", "BothWays", "Result"}},
        {"conduction, hot first",
         Conduction("20", "0", "10", "20", "0.8"),
         {"Title", "Formula", "Names", "Given", "Factor", "Difference", "Substitution", "Result"}},
        {"conduction, equal temperatures",
         Conduction("20", "20", "10", "20", "0.8"),
         {"Title", "Formula", "Names", "Given", "Factor", "Difference", "Substitution", "Result"}},
        {"conduction, cold first",
         Conduction("0", "20", "10", "20", "0.8"),
         {"Title", "Formula", "Names", "Exchange", "Given", "Factor", "Difference", "Substitution",
          "Result"}},
        {"radiation",
         Radiation("0", "100", "1", "1"),
         {"Title", "Formula", "Names", "Given", "Substitution", "Direction", "Result"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StepNames(Describe(c.request).working), c.steps);
    }
}

// Heat conduction typed in Fahrenheit the cold way round: the exchanged values, the formula's
// °C beside the typed °F, and the computed values of the formula.
TEST(DescribeWorking, PutsInTheValuesAsReadAndComputed) {
    const Described d =
        Describe(InScale(Conduction("32", "212", "2.0", "5", "0.5"), kFahrenheit), "Iron");
    // The exchange is told in the scale the user typed, before any conversion: 212 and 32, not 100
    // and 0.
    const auto& exchange = Only<ExchangeStep>(d.working);
    EXPECT_EQ(exchange.hot.value, 212);
    EXPECT_EQ(exchange.cold.value, 32);
    EXPECT_EQ(exchange.hot.scale, TempScale::Fahrenheit);
    EXPECT_EQ(exchange.hot.asTyped, "212");

    const auto& given = Only<GivenStep>(d.working);
    EXPECT_EQ(given.source, "Iron");
    // Fatal, because the lines below index up to the fifth value.
    ASSERT_EQ(given.values.size(), 5u);
    EXPECT_EQ(given.values[0].term, Term::Conductivity);
    EXPECT_EQ(given.values[0].value, 0.5);
    EXPECT_EQ(given.values[0].asTyped, "");  // the listed material's, not typed
    EXPECT_EQ(given.values[1].asTyped, "2.0");
    // After the exchange Temperature1 is the hot side, although 212 was typed as the second
    // temperature. It holds the converted (212 − 32) × 5/9 = 100, and the typed member keeps the
    // 212 to show beside it.
    EXPECT_EQ(given.values[3].term, Term::Temperature1);
    EXPECT_EQ(given.values[3].value, 100);
    EXPECT_EQ(given.values[3].asTyped, "");  // converted from the typed °F
    ASSERT_TRUE(given.values[3].typed.has_value());
    EXPECT_EQ(given.values[3].typed->value, 212);
    EXPECT_EQ(given.values[4].value, 0);

    const auto& factor = Only<FactorStep>(d.working);
    EXPECT_EQ(factor.unit, UnitFactor::CentimetreToMetre);
    // Compared with the evaluation's own thickness and not with a literal, so the working must
    // carry the very number the formula used.
    EXPECT_EQ(factor.result, d.terms.thickness);
    EXPECT_EQ(factor.valueAsTyped, "5");

    // The hot minus the cold temperature, both converted from °F, so both computed.
    const auto& difference = Only<DifferenceStep>(d.working);
    EXPECT_EQ(difference.minuend, (Operand{Term::Temperature1, 100, true, ""}));
    EXPECT_EQ(difference.subtrahend, (Operand{Term::Temperature2, 0, true, ""}));
    EXPECT_EQ(difference.difference, 100);

    const auto& substitution = Only<SubstitutionStep>(d.working);
    // An operand holds its term, its value, whether it was computed, and its typed text. The
    // conductivity has no text and yet is not computed, because it comes from the listed material.
    // The thickness is computed, since the factor step turned the typed 5 cm into metres.
    EXPECT_EQ(substitution.operands, (std::vector<Operand>{
                                         {Term::Conductivity, 0.5, false, ""},
                                         {Term::Area, 2, false, "2.0"},
                                         {Term::TemperatureDifference, 100, true, ""},
                                         {Term::ThicknessInMetres, d.terms.thickness, true, ""},
                                     }));
    EXPECT_EQ(substitution.value, d.terms.result);
    // Substitution and result must carry the same unrounded number; rounding is left to the
    // figures of the working.
    EXPECT_EQ(Only<ResultStep>(d.working).value, d.terms.result);
    EXPECT_EQ(d.working.choice.heatUnit, HeatUnit::Joule);
}

// Expansion and heat transfer take t₂ − t₁; a value typed in the formula's own unit and scale
// keeps its text, and is no computed value; the radiation's kelvin from °C are.
TEST(DescribeWorking, NamesEachOperandAndWhetherItWasTypedOrWorkedOut) {
    const Described expansion = Describe(Expansion("-15", "40.0", "1275", "0.000012"));
    // The order is the reverse of conduction's: here the second temperature is the minuend, so 40
    // − (−15) gives the 55 expected in the substitution.
    EXPECT_EQ(Only<DifferenceStep>(expansion.working).minuend,
              (Operand{Term::Temperature2, 40, false, "40.0"}));
    EXPECT_EQ(Only<DifferenceStep>(expansion.working).subtrahend,
              (Operand{Term::Temperature1, -15, false, "-15"}));
    // Typed with "--custom--": the coefficient is typed too.
    EXPECT_EQ(Only<SubstitutionStep>(expansion.working).operands,
              (std::vector<Operand>{{Term::LinearCoefficient, 0.000012, false, "0.000012"},
                                    {Term::Length, 1275, false, "1275"},
                                    {Term::TemperatureDifference, 55, true, ""}}));
    const auto& factor = Only<FactorStep>(expansion.working);
    // The factor here converts the computed amount, so there is no typed text to show. In
    // conduction it converts the typed thickness and keeps its "5".
    EXPECT_EQ(factor.valueAsTyped, "");
    EXPECT_EQ(factor.value, expansion.terms.amount);

    const Described radiation = Describe(Radiation("0", "100", "1", "1"));
    const auto& operands = Only<SubstitutionStep>(radiation.working).operands;
    ASSERT_EQ(operands.size(), 5u);
    // The second temperature's kelvin stand before the first's. Both come from typed °C by adding
    // 273.15, so they count as computed and have no text, even though 0 and 100 were typed in the
    // formula's scale.
    EXPECT_EQ(operands[3], (Operand{Term::Absolute2, 373.15, true, ""}));
    EXPECT_EQ(operands[4], (Operand{Term::Absolute1, 273.15, true, ""}));
    EXPECT_EQ(Only<NamesStep>(radiation.working).line, WorkingLine::ObjectEnvironmentNames);
    EXPECT_EQ(Only<NamesStep>(Describe(Conduction("20", "0", "10", "20", "0.8")).working).line,
              WorkingLine::HotColdNames);

    // The second conversion starts from the °C the first worked out.
    const Described scales = Describe(InScale(Temperatures("212.0", ""), kFahrenheit));
    // The scales have two conversion steps, so Only would fail here and the steps are walked by
    // hand. Their order matters: the typed "212.0" belongs to the first, and the second has no
    // text.
    std::vector<std::string> from;
    for (const WorkingStep& step : scales.working.steps) {
        if (const auto* conversion = std::get_if<ConversionStep>(&step)) {
            from.push_back(conversion->fromAsTyped);
        }
    }
    EXPECT_EQ(from, (std::vector<std::string>{"212.0", ""}));
}

// The typed texts decide, a listed material's constants do not: they stand in the table.
TEST(DescribeWorking, RoundsToTheFewestFiguresTypedButAtLeastThree) {
    // The second number of the figures is the fewest typed, the first is that number raised to at
    // least 3. With "1" typed as the mass the pair is 3 and 1; with four figures throughout it is
    // 4 and 4. The same "390" lowers it to 3 and 3 only when no source is named, and a typed "0"
    // is passed over.
    const struct {
        const char* name;
        CalcRequest request;
        std::optional<std::string> source;
        Figures figures;
    } cases[] = {
        {"fewer than three typed", Transfer("20", "100", "1", "4186"), "Water", {3, 1}},
        {"the listed constant does not count",
         Transfer("20.00", "100.0", "1.000", "390"),
         "Copper",
         {4, 4}},
        {"a typed constant counts",
         Transfer("20.00", "100.0", "1.000", "390"),
         std::nullopt,
         {3, 3}},
        {"a typed zero sets none",
         Conduction("0", "20.50", "10.00", "20.00", "0.8000"),
         std::nullopt,
         {4, 4}},
        {"a custom point counts", Phase("20.00", "1.000", "334.0", "0.0001"), std::nullopt, {3, 1}},
        {"the scales, one temperature", Temperatures("98.60", ""), std::nullopt, {4, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Figures figures = Describe(c.request, c.source).working.figures;
        EXPECT_EQ(figures.rounding, c.figures.rounding);
        EXPECT_EQ(figures.shown, c.figures.shown);
    }
}

TEST(DescribeWorking, NamesBothDirectionsOfAPhaseChange) {
    EXPECT_EQ(Only<BothWaysStep>(Describe(Phase("", "1", "334", "")).working).line,
              WorkingLine::FusionBothWays);
    // The trailing false turns the request from fusion to vaporization.
    EXPECT_EQ(Only<BothWaysStep>(Describe(Phase("", "1", "2256", "", kKJ, false)).working).line,
              WorkingLine::VaporizationBothWays);
    // Typed in °F, the temperature was converted; the custom melting point stands as typed, a
    // listed material's in the table.
    const PhaseStep converted =
        Only<PhaseStep>(Describe(InScale(Phase("32", "1", "334", "32.0"), kFahrenheit)).working);
    EXPECT_EQ(converted.temperatureAsTyped, "");
    EXPECT_EQ(converted.pointAsTyped, "32.0");
    // Naming a source makes the melting point a listed one, so its "0" is not reported as typed,
    // while the temperature, typed in °C and not converted, keeps its "20.0".
    const PhaseStep listed =
        Only<PhaseStep>(Describe(Phase("20.0", "1", "334", "0"), "Water").working);
    EXPECT_EQ(listed.temperatureAsTyped, "20.0");
    EXPECT_EQ(listed.pointAsTyped, "");
}

TEST(DescribeWorking, TellsWhetherTheRadiatingObjectGainsOrLosesHeat) {
    // The object's temperature is the first argument and its environment's the second, so swapping
    // 0 and 100 swaps Gains and Loses. Neither covers two different causes: equal temperatures,
    // and an emissivity of 0, where no heat is exchanged although the temperatures differ by 100.
    const struct {
        const char* name;
        CalcRequest request;
        HeatDirection direction;
    } cases[] = {
        {"cooler than its environment", Radiation("0", "100", "1", "1"), HeatDirection::Gains},
        {"warmer than its environment", Radiation("100", "0", "1", "1"), HeatDirection::Loses},
        {"as warm as its environment", Radiation("20", "20", "1", "1"), HeatDirection::Neither},
        {"an emissivity of 0", Radiation("0", "100", "1", "0"), HeatDirection::Neither},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Only<DirectionStep>(Describe(c.request).working).direction, c.direction);
    }
}

}  // namespace
}  // namespace kalorium
