// Thermal expansion: the change of a solid's length or of a volume between two temperatures.
#include "core/checked_math.h"
#include "modes/mode.h"

namespace kalorium {
namespace {

using enum CaptionTarget;
using enum Term;

// Both caption tables repeat the names of the two kinds, since VariantOf hands out only one table
// at a time. The millimetres here match the factor of 1000 in ExpansionResult.
constexpr CaptionRule kLinearCaptions[] = {
    {FirstKind, TextId::LinearExpansionKind},     {SecondKind, TextId::VolumeExpansionKind},
    {Constant, TextId::LinearCoefficientCaption}, {Result, TextId::LinearExpansionResult},
    {ResultUnit, TextId::MillimetreUnit},
};
// Millilitres, because the volume is taken in litres and ExpansionResult multiplies by 1000.
constexpr CaptionRule kVolumeCaptions[] = {
    {FirstKind, TextId::LinearExpansionKind},     {SecondKind, TextId::VolumeExpansionKind},
    {Constant, TextId::VolumeCoefficientCaption}, {Result, TextId::VolumeExpansionResult},
    {ResultUnit, TextId::MillilitreUnit},
};

// Tested by size, so -1e-6 passes just as 1e-6 does, while 0 fails because it is below 4e-7. The
// texts write the same bounds in millionths behind a plus-minus sign: 29E-6 is 2.9e-5.
constexpr ConstantLimit kLinearExpansionLimit{LimitOf::Size,  4e-7,
                                              2.9e-5,         TextId::LinearCoefficientLimitMessage,
                                              "\u00B10.4E-6", "\u00B129E-6"};
// The upper bound 0.0034 is the 3400E-6 of the text. Negative coefficients within the bounds pass
// too, as water needs between 0 and 4 °C, where it shrinks on warming.
constexpr ConstantLimit kVolumeExpansionLimit{LimitOf::Size, 1e-6,
                                              0.0034,        TextId::VolumeCoefficientLimitMessage,
                                              "\u00B11E-6",  "\u00B13400E-6"};

//   (T2 - T1) °C × (α × L) × 1000, in mm or mL
ResultTerms ExpansionResult(const CheckedCalculation& checked, const FieldValues& values,
                            HeatUnit) {
    // Runs from temperature 1 to temperature 2, the reverse of conduction, and nothing is
    // exchanged. Cooling therefore gives a negative difference and, with a positive coefficient, a
    // negative change.
    ResultTerms t = DifferenceTimesProduct(checked.temperatures[0].celsius,
                                           checked.temperatures[1].celsius, values);
    // The amount stays in metres or litres, because the working shows it before the factor. A 10 m
    // rod with α = 1.2e-5 warmed from 20 to 70 °C gives 50 × 1.2e-4 = 0.006 m, so the result is 6
    // mm.
    t.result = Mul(t.amount, kThousand);
    return t;
}

// Given, Difference, Substitution, Factor (m to mm or L to mL).
void ExpansionWorking(const WorkingInput& in, std::optional<std::string> source,
                      std::vector<WorkingStep>& steps) {
    // The same test as in VariantOf, so the terms named here belong to the variant whose lines the
    // steps use.
    const bool linear = in.choice.expansion == ExpansionKind::Linear;
    // Has to come before the factor step: its substitution ends in the amount, which that step
    // then converts. The source is moved away here.
    AddDifferenceTimesProductSteps(in, linear ? Term::LinearCoefficient : Term::VolumeCoefficient,
                                   linear ? Term::Length : Term::Volume, std::move(source), steps);
    // For the 10 m rod this reads 0.006 × 1000 = 6. The typed text is empty because the amount is
    // computed, not entered.
    steps.emplace_back(
        FactorStep{linear ? UnitFactor::MetreToMillimetre : UnitFactor::LitreToMillilitre,
                   in.terms.amount, kThousand, in.terms.result, ""});
}

// The relation solved for each of its quantities (modes/solved.h), in the formulas' units.
using V = const SolveValues&;
// ΔL = α · L · Δt.
constexpr Term kLengthDiff[] = {Length, TemperatureDifference};
// Divisors of the row solved for the length.
constexpr Term kAlphaDiff[] = {LinearCoefficient, TemperatureDifference};
// Divisors of the row solved for the temperature difference.
constexpr Term kAlphaLength[] = {LinearCoefficient, Length};
// kThousand does not appear in these rows, so the length change is in the unit of the length, not
// in millimetres. The first row only multiplies and so takes kNoDivisor.
constexpr Rearrangement kLinearSolved[] = {
    {LengthChange, "{LengthChange} = {Alpha} · {Length} · {TempDiff}", kNoDivisor,
     [](V v) -> SolvedValue {
         return Mul(Mul(v[LinearCoefficient], v[Length]), v[TemperatureDifference]);
     }},
    {LinearCoefficient, "{Alpha} = {LengthChange} / ({Length} · {TempDiff})", kLengthDiff,
     [](V v) -> SolvedValue {
         // 0.006 / (10 · 50) = 1.2e-5. Without a temperature difference the divisor is 0, which is
         // why that term is in kLengthDiff.
         return Div(v[LengthChange], Mul(v[Length], v[TemperatureDifference]));
     }},
    {Length, "{Length} = {LengthChange} / ({Alpha} · {TempDiff})", kAlphaDiff,
     [](V v) -> SolvedValue {
         // Signs cancel on cooling: -0.006 / (1.2e-5 · -50) is again a length of 10.
         return Div(v[LengthChange], Mul(v[LinearCoefficient], v[TemperatureDifference]));
     }},
    {TemperatureDifference, "{TempDiff} = {LengthChange} / ({Alpha} · {Length})", kAlphaLength,
     [](V v) -> SolvedValue { return Div(v[LengthChange], Mul(v[LinearCoefficient], v[Length])); }},
};

// ΔV = β · V · Δt.
constexpr Term kVolumeDiff[] = {Volume, TemperatureDifference};
constexpr Term kBetaDiff[] = {VolumeCoefficient, TemperatureDifference};
constexpr Term kBetaVolume[] = {VolumeCoefficient, Volume};
// Built like the linear rows, with the change in the unit of the volume. For β = 2.1e-4, 2 L and
// Δt = 50 it is 0.021 L, which the mode's own result would show as 21 mL.
constexpr Rearrangement kVolumeSolved[] = {
    {VolumeChange, "{VolumeChange} = {Beta} · {Volume} · {TempDiff}", kNoDivisor,
     [](V v) -> SolvedValue {
         return Mul(Mul(v[VolumeCoefficient], v[Volume]), v[TemperatureDifference]);
     }},
    {VolumeCoefficient, "{Beta} = {VolumeChange} / ({Volume} · {TempDiff})", kVolumeDiff,
     [](V v) -> SolvedValue {
         return Div(v[VolumeChange], Mul(v[Volume], v[TemperatureDifference]));
     }},
    {Volume, "{Volume} = {VolumeChange} / ({Beta} · {TempDiff})", kBetaDiff,
     [](V v) -> SolvedValue {
         // 0.021 / (2.1e-4 · 50) = 2.
         return Div(v[VolumeChange], Mul(v[VolumeCoefficient], v[TemperatureDifference]));
     }},
    {TemperatureDifference, "{TempDiff} = {VolumeChange} / ({Beta} · {Volume})", kBetaVolume,
     [](V v) -> SolvedValue { return Div(v[VolumeChange], Mul(v[VolumeCoefficient], v[Volume])); }},
};

// The linear variant must stay first, because VariantOf returns index 0 for ExpansionKind::Linear
// and index 1 otherwise. constantMayBeNegative works together with LimitOf::Size in both limits: a
// negative coefficient needs the two of them to pass. hotFirst is left false, so the order of the
// temperatures, and with it the sign of the change, is kept.
constexpr ModeRow kExpansion{
    .mode = CalcMode::Expansion,
    .title = TextId::ExpansionTitle,
    .layout = {.temperatureCaption = TextId::Temperature1Caption,
               .shown = {.secondTemperature = true,
                         .choice = true,
                         .material = true,
                         .quantity = true,
                         .constant = true,
                         .result = true}},
    .variantBy = VariantBy::Expansion,
    .variants = {{
        {
            .captions = kLinearCaptions,
            .quantity = Term::Length,
            .kcalConstantCaption = std::nullopt,
            .limits = {&kLinearExpansionLimit, &kLinearExpansionLimit},
            .listed = {Exp2(MaterialConstant::Alpha), Exp2(MaterialConstant::Alpha)},
            .listed2 = {},
            // Linear expansion is the expansion of solids.
            .solidsOnly = true,
            .lines = {WorkingLine::LinearVariant, WorkingLine::LinearExpansionFormula,
                      WorkingLine::LinearExpansionSubstitution, WorkingLine::LengthChangeSymbol},
            .solved = kLinearSolved,
        },
        {
            .captions = kVolumeCaptions,
            .quantity = Term::Volume,
            .kcalConstantCaption = std::nullopt,
            .limits = {&kVolumeExpansionLimit, &kVolumeExpansionLimit},
            .listed = {Exp2(MaterialConstant::Beta), Exp2(MaterialConstant::Beta)},
            .listed2 = {},
            .lines = {WorkingLine::VolumeVariant, WorkingLine::VolumeExpansionFormula,
                      WorkingLine::VolumeExpansionSubstitution, WorkingLine::VolumeChangeSymbol},
            .solved = kVolumeSolved,
        },
    }},
    .jouleUnit = HeatUnit::Joule,
    // Both coefficients are named "expansion coefficient" in a failure.
    .checks = {.constant = Term::LinearCoefficient, .constantMayBeNegative = true},
    // Linear expansion too asks for VolumeCoefficient: the list is the same for both kinds.
    .needed = MaterialConstant::Beta,
    .formulaScale = TempScale::Celsius,
    .formula = ExpansionResult,
    .working = ExpansionWorking,
    .resultUnit = ResultUnitRule::Fixed,
};

}  // namespace

// The tag type alone selects this overload; its value is not used.
const ModeRow& ModeFile(ModeTag<CalcMode::Expansion>) {
    return kExpansion;
}

}  // namespace kalorium
