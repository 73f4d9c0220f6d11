// Phase changes: the heat that melts or vaporizes a mass, and the phase of the material at a
// temperature.
#include "core/checked_math.h"
#include "modes/mode.h"

namespace kalorium {
namespace {

using enum CaptionTarget;
using enum Term;

// Both tables caption both kinds, so the two choices keep their captions whichever one is
// selected. The row for ResultUnit has no text of its own (nullopt) and takes only the unit that
// its fill supplies.
constexpr CaptionRule kFusionCaptions[] = {
    {FirstKind, TextId::MeltingKind},
    {SecondKind, TextId::VaporizationKind},
    {Constant, TextId::LatentHeatOfFusionCaption, CaptionFill::HeatUnit},
    {Constant2, TextId::MeltingPointCaption},
    {Result, TextId::HeatOfFusionResult},
    {ResultUnit, std::nullopt, CaptionFill::HeatResultUnit},
};
// Differs from the fusion table only in the captions of the constant, the second constant and the
// result. The other rows have to stay equal in both.
constexpr CaptionRule kVaporizationCaptions[] = {
    {FirstKind, TextId::MeltingKind},
    {SecondKind, TextId::VaporizationKind},
    {Constant, TextId::LatentHeatOfVaporizationCaption, CaptionFill::HeatUnit},
    {Constant2, TextId::BoilingPointCaption},
    {Result, TextId::HeatOfVaporizationResult},
    {ResultUnit, std::nullopt, CaptionFill::HeatResultUnit},
};

// Each bound stands twice, as a number and as text, and the two must be changed together.
constexpr ConstantLimit kFusionKJLimit{LimitOf::Size, 5.23, 380, TextId::FusionLimitMessage,
                                       "5.23",        "380"};
// Close to the kJ limits divided by 4.186, but not an exact conversion: 5.23 / 4.186 is 1.249,
// written 1.25, and 380 / 4.186 is 90.8, written 90. A new kJ bound therefore needs its kcal bound
// set by hand.
constexpr ConstantLimit kFusionKcalLimit{LimitOf::Size, 1.25, 90, TextId::FusionLimitMessage,
                                         "1.25",        "90"};
constexpr ConstantLimit kVaporizationKJLimit{
    LimitOf::Size, 20.9, 11400, TextId::VaporizationLimitMessage, "20.9", "11400"};
constexpr ConstantLimit kVaporizationKcalLimit{
    LimitOf::Size, 4.99, 2720, TextId::VaporizationLimitMessage, "4.99", "2720"};

//   m × L
ResultTerms PhaseChangeResult(const CheckedCalculation&, const FieldValues& values, HeatUnit) {
    // Only the result is filled in, because the product has no intermediate values to show. The
    // heat unit is ignored: the result comes out in whatever unit the latent heat is typed per
    // kilogram, so 2 kg at 334 kJ/kg gives 668 kJ.
    ResultTerms t;
    t.result = Mul(values.quantity, values.constant);
    return t;
}

// Given, Substitution, BothWays, Phase and Point (when a temperature was given).
void PhaseChangeWorking(const WorkingInput& in, std::optional<std::string> source,
                        std::vector<WorkingStep>& steps) {
    const double mass = in.values.quantity;
    const double latentHeat = in.values.constant;
    // The temperature is optional in this mode (see .checks below). This one flag governs both the
    // given value and the closing steps, so they appear or stay away together.
    const bool temperatureGiven = in.checked.temperatureCount > 0;
    GivenStep given{{GivenTyped(in, Term::Mass, mass, CalcField::Quantity),
                     GivenTyped(in, Term::LatentHeat, latentHeat, CalcField::Constant)},
                    std::move(source)};
    if (temperatureGiven) {
        // Has to come before the move below, after which the given step belongs to the list.
        given.values.push_back(GivenTemperature(in, Term::Temperature, 0));
    }
    steps.emplace_back(std::move(given));
    // The operands follow the order of the formula, m then L. The result is the one already
    // computed, not a second multiplication, so the working cannot disagree with it.
    steps.emplace_back(
        SubstitutionStep{in.variant.lines.substitution,
                         {TypedOperand(in, Term::Mass, mass, CalcField::Quantity),
                          TypedOperand(in, Term::LatentHeat, latentHeat, CalcField::Constant)},
                         in.terms.result});
    // Any kind other than Fusion is worded as vaporization.
    const bool fusion = in.choice.phaseChange == PhaseChangeKind::Fusion;
    steps.emplace_back(
        BothWaysStep{fusion ? WorkingLine::FusionBothWays : WorkingLine::VaporizationBothWays});
    if (temperatureGiven) {
        // Takes the temperature and the melting or boiling point as typed, not as converted
        // numbers. Without a temperature there is nothing to hold against the point, so both
        // closing steps are left out.
        steps.emplace_back(PhaseStep{TemperatureOperand(in, Term::Temperature, 0).asTyped,
                                     AsTyped(in, CalcField::Constant2)});
        steps.emplace_back(PointStep{});
    }
}

// The variants share formula, substitution and symbol; only the line that names the variant
// differs.
constexpr WorkingLines Lines(WorkingLine variant) {
    return {variant, WorkingLine::PhaseChangeFormula, WorkingLine::PhaseChangeSubstitution,
            WorkingLine::HeatSymbol};
}

// The relation solved for each of its quantities (modes/solved.h), in the formulas' units.
using V = const SolveValues&;
// Q = m · L.
constexpr Term kLatentOnly[] = {LatentHeat};
// Names the quantity that the row using it divides by. The list and the divisor in that row's
// lambda must agree.
constexpr Term kMassOnly[] = {Mass};
// These work in J, kg and J/kg, unlike PhaseChangeResult, which keeps the typed heat unit: 668000
// J / 334000 J/kg = 2 kg.
constexpr Rearrangement kPhaseSolved[] = {
    {Heat, "{Heat} = {Mass} · {LatentHeat}", kNoDivisor,
     [](V v) -> SolvedValue { return Mul(v[Mass], v[LatentHeat]); }},
    {Mass, "{Mass} = {Heat} / {LatentHeat}", kLatentOnly,
     [](V v) -> SolvedValue { return Div(v[Heat], v[LatentHeat]); }},
    {LatentHeat, "{LatentHeat} = {Heat} / {Mass}", kMassOnly,
     [](V v) -> SolvedValue { return Div(v[Heat], v[Mass]); }},
};

// The melting variant comes first and vaporization second. Within each, the limits and the listed
// constants are pairs with kJ first and kcal second, so an entry put in the wrong place would pair
// a number with the wrong unit.
constexpr ModeRow kPhases{
    .mode = CalcMode::Phases,
    .title = TextId::PhasesTitle,
    .layout = {.temperatureCaption = TextId::TemperatureCaption,
               .shown = {.choice = true,
                         .material = true,
                         .quantity = true,
                         .constant = true,
                         .secondConstant = true,
                         .result = true}},
    .variantBy = VariantBy::PhaseChange,
    .variants = {{
        {
            .captions = kFusionCaptions,
            .quantity = Term::Mass,
            .kcalConstantCaption = TextId::LatentHeatOfFusionCaption,
            .limits = {&kFusionKJLimit, &kFusionKcalLimit},
            .listed = {Fixed(MaterialConstant::FusionKJ, 2),
                       Fixed(MaterialConstant::FusionKcal, 2)},
            .listed2 = Fixed(MaterialConstant::MeltingPoint, 1),
            .lines = Lines(WorkingLine::MeltingVariant),
            .solved = kPhaseSolved,
        },
        {
            .captions = kVaporizationCaptions,
            .quantity = Term::Mass,
            .kcalConstantCaption = TextId::LatentHeatOfVaporizationCaption,
            .limits = {&kVaporizationKJLimit, &kVaporizationKcalLimit},
            .listed = {Fixed(MaterialConstant::VaporKJ, 2), Fixed(MaterialConstant::VaporKcal, 2)},
            .listed2 = Fixed(MaterialConstant::BoilingPoint, 1),
            .lines = Lines(WorkingLine::VaporizationVariant),
            .solved = kPhaseSolved,
        },
    }},
    .jouleUnit = HeatUnit::Kilojoule,
    .checks = {.constant = Term::LatentHeat, .temperatureOptional = true, .pointInCelsius = true},
    // Vaporization too asks for the heat of fusion.
    .needed = MaterialConstant::FusionKJ,
    .formulaScale = TempScale::Celsius,
    .formula = PhaseChangeResult,
    .working = PhaseChangeWorking,
    .resultUnit = ResultUnitRule::AsWorked,
    .tellsPhase = true,
};

}  // namespace

// The tag's type alone selects this overload, so the parameter has no name. The row is a constant
// with static storage, and the reference stays valid for the whole run.
const ModeRow& ModeFile(ModeTag<CalcMode::Phases>) {
    return kPhases;
}

}  // namespace kalorium
