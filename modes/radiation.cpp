// Heat radiation: the net heat an object exchanges with its environment by radiation.
#include <cmath>

#include "core/checked_math.h"
#include "modes/mode.h"

namespace kalorium {
namespace {

using enum CaptionTarget;
using enum Term;

// The result's unit is a fixed text with no fill, because the rate is given in watts whatever the
// heat unit.
constexpr CaptionRule kRadiationCaptions[] = {
    {Constant, TextId::ObjectEmissivityCaption},
    {Result, TextId::NetRateOfHeatTransferResult},
    {ResultUnit, TextId::WattUnit},
};

// The even power loses the sign of x (−2 and 2 both give 16), so x has to be an absolute
// temperature for the result to mean anything.
double FourthPower(double x) {
    return Mul(Mul(Mul(x, x), x), x);
}

//   (T2⁴ - T1⁴) K × ((5.67e-8 × A) × ε)
ResultTerms RadiationResult(const CheckedCalculation& checked, const FieldValues& values,
                            HeatUnit) {
    // The first temperature is the object's and the second its environment's. Both are required
    // here, and swapping them would reverse the sign of the result.
    const Scales& object = checked.temperatures[0];
    const Scales& environment = checked.temperatures[1];
    ResultTerms t;
    t.fourthPower2 = FourthPower(environment.kelvin);
    t.fourthPower1 = FourthPower(object.kelvin);
    // Environment minus object, so a positive result means heat flowing into the object. With the
    // object at 300 K and the environment at 400 K this is 2.56e10 − 8.1e9 = 1.75e10.
    t.difference = Sub(t.fourthPower2, t.fourthPower1);
    // The partial products are kept in their own fields alongside the result. For 2 m² and an
    // emissivity of 0.5 the product is 1.134e-7, the factor 5.67e-8, and the result 1.75e10 ×
    // 5.67e-8 = 992.25 W.
    t.product = Mul(kStefanBoltzmann, values.quantity);
    t.factor = Mul(t.product, values.constant);
    t.result = Mul(t.difference, t.factor);
    return t;
}

// Reads the direction from the sign alone, with no tolerance. Neither needs a result of exactly
// zero, as when both temperatures are equal.
HeatDirection DirectionOf(double result) {
    // The result is never not-a-number here: every value it is made of passed a comparison.
    if (result > 0) {
        return HeatDirection::Gains;
    }
    if (result < 0) {
        return HeatDirection::Loses;
    }
    return HeatDirection::Neither;
}

// Names, Given, Substitution, Direction.
void RadiationWorking(const WorkingInput& in, std::optional<std::string> source,
                      std::vector<WorkingStep>& steps) {
    const double area = in.values.quantity;
    const double emissivity = in.values.constant;
    steps.emplace_back(NamesStep{WorkingLine::ObjectEnvironmentNames});
    // The Stefan-Boltzmann constant comes from no field, so its entry is built by hand, while area
    // and emissivity go through GivenTyped with the field they were typed in.
    steps.emplace_back(GivenStep{
        {GivenValue{Term::StefanBoltzmann, kStefanBoltzmann, std::nullopt, ""},
         GivenTyped(in, Term::Area, area, CalcField::Quantity),
         GivenTyped(in, Term::Emissivity, emissivity, CalcField::Constant),
         GivenTemperature(in, Term::Absolute1, 0), GivenTemperature(in, Term::Absolute2, 1)},
        std::move(source)});
    // The environment's temperature goes before the object's here, the reverse of the given
    // values, because the formula subtracts T₁⁴ from T₂⁴.
    steps.emplace_back(SubstitutionStep{
        in.variant.lines.substitution,
        {Operand{Term::StefanBoltzmann, kStefanBoltzmann, false, ""},
         TypedOperand(in, Term::Area, area, CalcField::Quantity),
         TypedOperand(in, Term::Emissivity, emissivity, CalcField::Constant),
         TemperatureOperand(in, Term::Absolute2, 1), TemperatureOperand(in, Term::Absolute1, 0)},
        in.terms.result});
    // Uses the same result as the substitution, so the stated direction matches the sign shown
    // there.
    steps.emplace_back(DirectionStep{DirectionOf(in.terms.result)});
}

// The relation solved for each of its quantities (modes/solved.h), in the formulas' units.
using V = const SolveValues&;
// P = σ · e · A · (T₂⁴ − T₁⁴), the temperatures in kelvin: T₁ the object, T₂ its environment.
double FourthPowers(V v) {
    // The solver's temperatures arrive in °C and must be made absolute before the power is taken.
    return Sub(FourthPower(CelsiusToKelvin(v[Temperature2])),
               FourthPower(CelsiusToKelvin(v[Temperature1])));
}
double RadiatingFactor(V v) {
    // Everything in the relation except the temperatures, so P divided by it gives T₂⁴ − T₁⁴.
    return Mul(Mul(kStefanBoltzmann, v[Emissivity]), v[Area]);
}
// The temperature, in °C, whose fourth power in kelvin is the given one; nothing below zero.
SolvedValue FromFourthPower(double fourthPower) {
    // No real temperature fits a negative value. It arises when the power is too large: with the
    // environment at 300 K, 1 m² and emissivity 1, 600 W would need 8.1e9 − 1.058e10. Zero is
    // accepted and gives −273.15 °C.
    if (fourthPower < 0) {
        return std::nullopt;
    }
    // Two square roots make the fourth root: 8.1e9 gives 90000, then 300 K, which is returned as
    // 26.85 °C.
    return KelvinToCelsius(std::sqrt(std::sqrt(fourthPower)));
}
// TemperatureDifference stands for the bracket of fourth powers: for absolute temperatures the
// bracket is zero exactly when the two are equal.
constexpr Term kAreaTemperatures[] = {Area, TemperatureDifference};
constexpr Term kEmissivityTemperatures[] = {Emissivity, TemperatureDifference};
constexpr Term kEmissivityArea[] = {Emissivity, Area};
// Each row keeps its text, its divisors and its lambda in agreement; changing the algebra means
// changing all three.
constexpr Rearrangement kRadiationSolved[] = {
    {Power, "{Power} = {Sigma} · {Emissivity} · {Area} · ({Abs2}⁴ − {Abs1}⁴)", kNoDivisor,
     [](V v) -> SolvedValue { return Mul(RadiatingFactor(v), FourthPowers(v)); }},
    {Emissivity, "{Emissivity} = {Power} / ({Sigma} · {Area} · ({Abs2}⁴ − {Abs1}⁴))",
     kAreaTemperatures,
     [](V v) -> SolvedValue {
         return Div(v[Power], Mul(Mul(kStefanBoltzmann, v[Area]), FourthPowers(v)));
     }},
    {Area, "{Area} = {Power} / ({Sigma} · {Emissivity} · ({Abs2}⁴ − {Abs1}⁴))",
     kEmissivityTemperatures,
     [](V v) -> SolvedValue {
         return Div(v[Power], Mul(Mul(kStefanBoltzmann, v[Emissivity]), FourthPowers(v)));
     }},
    {Temperature1, "{Abs1} = ⁴√({Abs2}⁴ − {Power} / ({Sigma} · {Emissivity} · {Area}))",
     kEmissivityArea,
     [](V v) -> SolvedValue {
         // Subtracts, since T₁⁴ = T₂⁴ − P / (σ·ε·A). With the environment at 400 K and the 992.25
         // W above, 2.56e10 − 1.75e10 = 8.1e9, so the object is at 300 K.
         return FromFourthPower(
             Sub(FourthPower(CelsiusToKelvin(v[Temperature2])), Div(v[Power], RadiatingFactor(v))));
     }},
    {Temperature2, "{Abs2} = ⁴√({Abs1}⁴ + {Power} / ({Sigma} · {Emissivity} · {Area}))",
     kEmissivityArea,
     [](V v) -> SolvedValue {
         // Adds where the row above subtracts. A negative power, heat lost by the object, can
         // still bring the sum below zero, and then there is no solution.
         return FromFourthPower(
             Add(FourthPower(CelsiusToKelvin(v[Temperature1])), Div(v[Power], RadiatingFactor(v))));
     }},
};

// The mode has no variants, so one description fills both places. The limits are null because the
// emissivity is bounded by .constantRange instead, from 0 to 1 in either heat unit.
constexpr ModeRow kRadiation{
    .mode = CalcMode::Radiation,
    .title = TextId::RadiationTitle,
    .layout = {.temperatureCaption = TextId::Temperature1Caption,
               .shown = {.secondTemperature = true,
                         .object = true,
                         .quantity = true,
                         .constant = true,
                         .result = true},
               .hintsOn = true,
               .temperatureHint = TextId::ObjectHint,
               .temperature2Hint = TextId::EnvironmentHint,
               .resultLabelLeft = 750},
    .variantBy = VariantBy::None,
    .variants = Twice({
        .captions = kRadiationCaptions,
        .quantity = Term::Area,
        .kcalConstantCaption = std::nullopt,
        .limits = {nullptr, nullptr},
        .listed = {},
        .listed2 = {},
        .lines = {std::nullopt, WorkingLine::RadiationFormula, WorkingLine::RadiationSubstitution,
                  WorkingLine::PowerSymbol},
        .solved = kRadiationSolved,
    }),
    .jouleUnit = HeatUnit::Joule,
    .checks = {.constant = Term::Emissivity,
               .constantRange = ConstantRange{0, 1, TextId::EmissivityRangeMessage}},
    .needed = MaterialConstant::None,
    // The radiated power goes with the fourth power of the absolute temperature.
    .formulaScale = TempScale::Kelvin,
    .formula = RadiationResult,
    .working = RadiationWorking,
    .resultUnit = ResultUnitRule::Fixed,
};

}  // namespace

// Chosen by the type of the tag, whose value is not used.
const ModeRow& ModeFile(ModeTag<CalcMode::Radiation>) {
    return kRadiation;
}

}  // namespace kalorium
