// Heat conduction: the heat flowing through a wall from its hot side to its cold side.
#include "core/checked_math.h"
#include "modes/mode.h"
#include "modes/quantities.h"

namespace kalorium {
namespace {

using enum CaptionTarget;
using enum Term;

// The quantity has no rule here because the variant's quantity, Term::Area, already stands for its
// caption and unit. Leaving out the fill keeps CaptionFill::None, so no heat unit goes into these
// texts.
constexpr CaptionRule kConductionCaptions[] = {
    {Constant, TextId::ThermalConductivityCaption},
    {Result, TextId::RateOfHeatTransferResult},
    {ResultUnit, TextId::WattUnit},
};

// Tested by value, so a negative conductivity fails along with one such as 0.009, while 0.01 and
// 2000 themselves pass. The two texts are what the message shows and must be changed together with
// the numbers.
constexpr ConstantLimit kConductivityLimit{
    LimitOf::Value, 0.01, 2000, TextId::ConductivityLimitMessage, "0.010", "2000"};

//   ((T1 - T2) °C × (k × A)) / (d × 0.01)
ResultTerms ConductionResult(const CheckedCalculation& checked, const FieldValues& values,
                             HeatUnit) {
    // After the exchange the hot temperature comes first: the difference is hot − cold.
    ResultTerms t = DifferenceTimesProduct(checked.temperatures[1].celsius,
                                           checked.temperatures[0].celsius, values);
    // The thickness is typed in centimetres, so 20 becomes 0.2 m. It is kept in the terms because
    // ConductionWorking shows it in its factor step and again in its substitution.
    t.thickness = Mul(values.quantity2, QuantityOf(Term::Thickness).toSi);
    // With k = 0.5, A = 10, temperatures of 20 and 0 °C and d = 20 cm, the amount is 20 × 5 = 100
    // and the result 100 / 0.2 = 500 W.
    t.result = Div(t.amount, t.thickness);
    return t;
}

// Names, Exchange (when hot and cold were exchanged), Given, Factor (cm to m), Difference,
// Substitution.
void ConductionWorking(const WorkingInput& in, std::optional<std::string> source,
                       std::vector<WorkingStep>& steps) {
    const double conductivity = in.values.constant;
    const double area = in.values.quantity;
    // Still in centimetres, as typed; the value in metres is in.terms.thickness.
    const double thickness = in.values.quantity2;
    steps.emplace_back(NamesStep{WorkingLine::HotColdNames});
    // Told before the given values, because AsTyped takes the temperature texts from the exchange
    // from the first step on.
    if (in.checked.exchange) {
        steps.emplace_back(ExchangeStep{Typed(in, 0), Typed(in, 1)});
    }
    // The source is moved into this step, so no later step may read it.
    steps.emplace_back(GivenStep{
        {GivenTyped(in, Term::Conductivity, conductivity, CalcField::Constant),
         GivenTyped(in, Term::Area, area, CalcField::Quantity),
         GivenTyped(in, Term::Thickness, thickness, CalcField::Quantity2),
         GivenTemperature(in, Term::Temperature1, 0), GivenTemperature(in, Term::Temperature2, 1)},
        std::move(source)});
    // Shows the typed thickness, the factor and the product, as in 20 × 0.01 = 0.2. The product
    // comes from the terms instead of being multiplied again, so the working shows the very number
    // the result was divided by.
    steps.emplace_back(FactorStep{UnitFactor::CentimetreToMetre, thickness,
                                  QuantityOf(Term::Thickness).toSi, in.terms.thickness,
                                  AsTyped(in, CalcField::Quantity2)});
    // The hot temperature comes first: the difference is hot − cold.
    steps.emplace_back(Difference(in, Term::Temperature1, 0, Term::Temperature2, 1));
    // Conductivity and area keep the user's own text. The difference and the thickness in metres
    // are computed, so they carry the computed flag and an empty text.
    steps.emplace_back(SubstitutionStep{
        in.variant.lines.substitution,
        {TypedOperand(in, Term::Conductivity, conductivity, CalcField::Constant),
         TypedOperand(in, Term::Area, area, CalcField::Quantity), DifferenceOperand(in),
         Operand{Term::ThicknessInMetres, in.terms.thickness, true, ""}},
        in.terms.result});
}

// The relation solved for each of its quantities (modes/solved.h), in the formulas' units.
using V = const SolveValues&;
// P = k · A · Δt / d.
constexpr Term kThicknessOnly[] = {Thickness};
// Each list names the quantities its rearrangement divides by and has to follow any change to the
// divisor in the lambda.
constexpr Term kAreaDiff[] = {Area, TemperatureDifference};
constexpr Term kConductivityDiff[] = {Conductivity, TemperatureDifference};
constexpr Term kPowerOnly[] = {Power};
constexpr Term kConductivityArea[] = {Conductivity, Area};
// No centimetre factor is applied here, unlike in ConductionResult: the thickness has to be in
// metres for both to agree. The rows can be checked against one set of numbers: P = 500, k = 0.5,
// A = 10, Δt = 20, d = 0.2.
constexpr Rearrangement kConductionSolved[] = {
    {Power, "{Power} = {Conductivity} · {Area} · {TempDiff} / {Thickness}", kThicknessOnly,
     [](V v) -> SolvedValue {
         return Div(Mul(Mul(v[Conductivity], v[Area]), v[TemperatureDifference]), v[Thickness]);
     }},
    {Conductivity, "{Conductivity} = {Power} · {Thickness} / ({Area} · {TempDiff})", kAreaDiff,
     [](V v) -> SolvedValue {
         // 500 · 0.2 / (10 · 20) = 0.5.
         return Div(Mul(v[Power], v[Thickness]), Mul(v[Area], v[TemperatureDifference]));
     }},
    {Area, "{Area} = {Power} · {Thickness} / ({Conductivity} · {TempDiff})", kConductivityDiff,
     [](V v) -> SolvedValue {
         return Div(Mul(v[Power], v[Thickness]), Mul(v[Conductivity], v[TemperatureDifference]));
     }},
    {Thickness, "{Thickness} = {Conductivity} · {Area} · {TempDiff} / {Power}", kPowerOnly,
     [](V v) -> SolvedValue {
         // 0.5 · 10 · 20 / 500 = 0.2, in metres.
         return Div(Mul(Mul(v[Conductivity], v[Area]), v[TemperatureDifference]), v[Power]);
     }},
    {TemperatureDifference, "{TempDiff} = {Power} · {Thickness} / ({Conductivity} · {Area})",
     kConductivityArea,
     [](V v) -> SolvedValue {
         return Div(Mul(v[Power], v[Thickness]), Mul(v[Conductivity], v[Area]));
     }},
};

// hotFirst belongs with ConductionResult, which subtracts temperature 2 from temperature 1 and
// relies on the exchange having put the hot one first. The mode has no kinds, so VariantBy::None
// goes with Twice and the variant line is nullopt. Limits and listed constants are the same at
// both heat unit indexes, as the result stays in watts.
constexpr ModeRow kConduction{
    .mode = CalcMode::Conduction,
    .title = TextId::ConductionTitle,
    .layout = {.temperatureCaption = TextId::Temperature1Caption,
               .shown = {.secondTemperature = true,
                         .material = true,
                         .quantity = true,
                         .thickness = true,
                         .constant = true,
                         .result = true},
               .hintsOn = true,
               .temperatureHint = TextId::HotObjectHint,
               .temperature2Hint = TextId::ColdObjectHint,
               .resultLabelLeft = 766},
    .variantBy = VariantBy::None,
    .variants = Twice({
        .captions = kConductionCaptions,
        .quantity = Term::Area,
        .kcalConstantCaption = std::nullopt,
        .limits = {&kConductivityLimit, &kConductivityLimit},
        .listed = {Fixed(MaterialConstant::Conductivity, 3),
                   Fixed(MaterialConstant::Conductivity, 3)},
        .listed2 = {},
        .lines = {std::nullopt, WorkingLine::ConductionFormula, WorkingLine::ConductionSubstitution,
                  WorkingLine::PowerSymbol},
        .solved = kConductionSolved,
    }),
    .jouleUnit = HeatUnit::Joule,
    .checks = {.constant = Term::Conductivity, .hotFirst = true},
    .needed = MaterialConstant::Conductivity,
    .formulaScale = TempScale::Celsius,
    .formula = ConductionResult,
    .working = ConductionWorking,
    .resultUnit = ResultUnitRule::Fixed,
};

}  // namespace

// Stands outside the unnamed namespace because FileOf in modes/mode.cpp has to link to it. The row
// is a constant of static lifetime, so the reference stays valid.
const ModeRow& ModeFile(ModeTag<CalcMode::Conduction>) {
    return kConduction;
}

}  // namespace kalorium
