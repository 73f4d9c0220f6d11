// Heat transfer: the heat that warms or cools a mass between two temperatures.
#include "core/checked_math.h"
#include "modes/mode.h"

namespace kalorium {
namespace {

using enum CaptionTarget;
using enum Term;

// Captions that contain %1 take the heat unit through their fill, so one rule serves both J and
// kcal; the result's unit has no text of its own and comes from the fill alone.
constexpr CaptionRule kTransferCaptions[] = {
    {Constant, TextId::SpecificHeatCaption, CaptionFill::HeatUnit},
    {Result, TextId::HeatTransferResult},
    {ResultUnit, std::nullopt, CaptionFill::HeatResultUnit},
};

// The two strings are the bounds as the message writes them, so a changed bound has to be changed
// in both forms.
constexpr ConstantLimit kSpecificHeatJLimit{
    LimitOf::Size, 128, 4186, TextId::SpecificHeatLimitMessage, "128", "4186"};
// The same range in kcal: 4186 J becomes 1, and 128 / 4186 is about 0.0306, just inside the lower
// bound of 0.0305.
constexpr ConstantLimit kSpecificHeatKcalLimit{
    LimitOf::Size, 0.0305, 1, TextId::SpecificHeatLimitMessage, "0.0305", "1"};

//   (T2 - T1) °C × (c × m), divided by 1000 when the heat unit is J
ResultTerms TransferResult(const CheckedCalculation& checked, const FieldValues& values,
                           HeatUnit heatUnit) {
    // The order of the temperatures sets the sign: 20 to 100 °C gives a difference of 80, and with
    // 4186 and 1 kg an amount of 334880; the reverse order gives -334880.
    ResultTerms t = DifferenceTimesProduct(checked.temperatures[0].celsius,
                                           checked.temperatures[1].celsius, values);
    // Only the result is scaled: 334880 J is shown as 334.88 kJ, while amount keeps the unscaled
    // product that the substitution line reports. With kcal the two are equal.
    t.result = heatUnit == HeatUnit::Joule ? Div(t.amount, kThousand) : t.amount;
    return t;
}

// Given, Difference, Substitution.
void TransferWorking(const WorkingInput& in, std::optional<std::string> source,
                     std::vector<WorkingStep>& steps) {
    // Specific heat goes before mass because the substitution must follow the order of Q = c · m ·
    // Δt.
    AddDifferenceTimesProductSteps(in, Term::SpecificHeat, Term::Mass, std::move(source), steps);
}

// The relation solved for each of its quantities (modes/solved.h), in the formulas' units.
using V = const SolveValues&;
// Q = c · m · Δt.
constexpr Term kMassDiff[] = {Mass, TemperatureDifference};
// Divisors for the mass: with either at zero, no mass can be worked out.
constexpr Term kHeatCapacityDiff[] = {SpecificHeat, TemperatureDifference};
// Divisors for the temperature difference, for the same reason.
constexpr Term kSpecHeatMass[] = {SpecificHeat, Mass};
// Each row states one rearrangement three times, as text, as divisors and as code, and the three
// must agree: whatever the lambda divides by belongs in the divisor list, since a zero there means
// no solution.
constexpr Rearrangement kTransferSolved[] = {
    {Heat, "{Heat} = {SpecHeat} · {Mass} · {TempDiff}", kNoDivisor,
     [](V v) -> SolvedValue {
         // A negative difference gives negative heat, so cooling needs no case of its own.
         return Mul(Mul(v[SpecificHeat], v[Mass]), v[TemperatureDifference]);
     }},
    {SpecificHeat, "{SpecHeat} = {Heat} / ({Mass} · {TempDiff})", kMassDiff,
     [](V v) -> SolvedValue { return Div(v[Heat], Mul(v[Mass], v[TemperatureDifference])); }},
    {Mass, "{Mass} = {Heat} / ({SpecHeat} · {TempDiff})", kHeatCapacityDiff,
     [](V v) -> SolvedValue {
         // With 334880 J, 4186 and 80 °C this gives back 1 kg.
         return Div(v[Heat], Mul(v[SpecificHeat], v[TemperatureDifference]));
     }},
    {TemperatureDifference, "{TempDiff} = {Heat} / ({SpecHeat} · {Mass})", kSpecHeatMass,
     [](V v) -> SolvedValue { return Div(v[Heat], Mul(v[SpecificHeat], v[Mass])); }},
};

// This mode has no kinds, so one variant fills both places and its lines start with nullopt, which
// leaves the title without a variant. In limits and listed the J entry comes first and the kcal
// entry second; that order must be kept.
constexpr ModeRow kTransfer{
    .mode = CalcMode::Transfer,
    .title = TextId::TransferTitle,
    .layout = {.temperatureCaption = TextId::Temperature1Caption,
               .shown = {.secondTemperature = true,
                         .material = true,
                         .quantity = true,
                         .constant = true,
                         .result = true}},
    .variantBy = VariantBy::None,
    .variants = Twice({
        .captions = kTransferCaptions,
        .quantity = Term::Mass,
        // Written with a small h, unlike the mode's own caption.
        .kcalConstantCaption = TextId::SpecificHeatSettingCaption,
        .limits = {&kSpecificHeatJLimit, &kSpecificHeatKcalLimit},
        .listed = {Fixed(MaterialConstant::SpecHeatJ, 0), Fixed(MaterialConstant::SpecHeatKcal, 4)},
        .listed2 = {},
        .lines = {std::nullopt, WorkingLine::TransferFormula, WorkingLine::TransferSubstitution,
                  WorkingLine::HeatSymbol},
        .solved = kTransferSolved,
    }),
    .jouleUnit = HeatUnit::Joule,
    .checks = {.constant = Term::SpecificHeat},
    .needed = MaterialConstant::SpecHeatJ,
    .formulaScale = TempScale::Celsius,
    .formula = TransferResult,
    .working = TransferWorking,
    .resultUnit = ResultUnitRule::ShownInKJ,
};

}  // namespace

// The tag's type picks this overload at compile time; the returned reference stays valid because
// the row has static storage.
const ModeRow& ModeFile(ModeTag<CalcMode::Transfer>) {
    return kTransfer;
}

}  // namespace kalorium
