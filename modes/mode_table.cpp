/*
 * Holds the constant data that makes one calculation mode differ from another, and the three
 * lookups through which other code reads it. Caption rules, limits and listed constants are
 * defined first, gathered into variants, and the variants into kRows. A caller takes a row with
 * RowOf, picks the kind with VariantOf and, for limits and listed constants, the entry of a pair
 * with HeatIndex. The data is built and its row order checked at compile time, so the references
 * handed out stay valid for the whole run.
 */
#include "modes/mode_table.h"

#include "modes/calculation.h"

namespace kalorium {
namespace {

using enum CaptionTarget;

// Both expansion tables repeat the two kind captions. Captions that are not listed keep their
// text, so without these rules the radio buttons could still show the kinds of phase change after
// a switch of mode.
constexpr CaptionRule kLinearCaptions[] = {
    {FirstKind, TextId::LinearExpansionKind},
    {SecondKind, TextId::VolumeExpansionKind},
    {Quantity, TextId::LengthCaption},
    {QuantityUnit, TextId::MetreUnit},
    {Constant, TextId::LinearCoefficientCaption},
    {Result, TextId::LinearExpansionResult},
    {ResultUnit, TextId::MillimetreUnit},
};
// The quantity is labelled in litres and the result in millilitres. Both units are fixed texts, so
// the number shown as the result has to be in millilitres already.
constexpr CaptionRule kVolumeCaptions[] = {
    {FirstKind, TextId::LinearExpansionKind},
    {SecondKind, TextId::VolumeExpansionKind},
    {Quantity, TextId::VolumeCaption},
    {QuantityUnit, TextId::LitreUnit},
    {Constant, TextId::VolumeCoefficientCaption},
    {Result, TextId::VolumeExpansionResult},
    {ResultUnit, TextId::MillilitreUnit},
};
// The constant follows the chosen unit while the result never shows joules: Joule gives Joule and
// Kilojoule, Kilocalorie gives Kilocalorie twice. ResultUnit has no text, so its caption is the
// unit alone.
constexpr CaptionRule kTransferCaptions[] = {
    {Quantity, TextId::MassCaption},
    {QuantityUnit, TextId::KilogramUnit},
    {Constant, TextId::SpecificHeatCaption, CaptionFill::HeatUnit},
    {Result, TextId::HeatTransferResult},
    {ResultUnit, std::nullopt, CaptionFill::HeatResultUnit},
};
// Only the two phase change tables write Constant2, matching the layouts, where Phases alone shows
// the second constant.
constexpr CaptionRule kFusionCaptions[] = {
    {FirstKind, TextId::MeltingKind},
    {SecondKind, TextId::VaporizationKind},
    {Quantity, TextId::MassCaption},
    {QuantityUnit, TextId::KilogramUnit},
    {Constant, TextId::LatentHeatOfFusionCaption, CaptionFill::HeatUnit},
    {Constant2, TextId::MeltingPointCaption},
    {Result, TextId::HeatOfFusionResult},
    {ResultUnit, std::nullopt, CaptionFill::HeatResultUnit},
};
// Lists the same targets as kFusionCaptions. A target missing from one of the two would keep the
// other kind's text when the radio buttons change.
constexpr CaptionRule kVaporizationCaptions[] = {
    {FirstKind, TextId::MeltingKind},
    {SecondKind, TextId::VaporizationKind},
    {Quantity, TextId::MassCaption},
    {QuantityUnit, TextId::KilogramUnit},
    {Constant, TextId::LatentHeatOfVaporizationCaption, CaptionFill::HeatUnit},
    {Constant2, TextId::BoilingPointCaption},
    {Result, TextId::HeatOfVaporizationResult},
    {ResultUnit, std::nullopt, CaptionFill::HeatResultUnit},
};
// No rule here has a fill, so the captions are the same whichever heat unit was left over from an
// earlier mode.
constexpr CaptionRule kConductionCaptions[] = {
    {Quantity, TextId::SurfaceAreaCaption},
    {QuantityUnit, TextId::SquareMetreUnit},
    {Constant, TextId::ThermalConductivityCaption},
    {Result, TextId::RateOfHeatTransferResult},
    {ResultUnit, TextId::WattUnit},
};
// The emissivity caption takes no unit, and the result is in watts as in conduction.
constexpr CaptionRule kRadiationCaptions[] = {
    {Quantity, TextId::SurfaceAreaCaption},
    {QuantityUnit, TextId::SquareMetreUnit},
    {Constant, TextId::ObjectEmissivityCaption},
    {Result, TextId::NetRateOfHeatTransferResult},
    {ResultUnit, TextId::WattUnit},
};

// The size is tested, so -1E-5 counts as 1E-5 and lies between 4e-7 and 2.9e-5. The texts carry a
// plus-minus sign for that reason and write 2.9e-5 as 29E-6.
constexpr ConstantLimit kLinearExpansionLimit{
    true, 4e-7, 2.9e-5, TextId::LinearCoefficientLimitMessage, "\u00B10.4E-6", "\u00B129E-6"};
// The upper bound 0.0034 appears in the message as 3400E-6. The texts are not derived from the
// numbers, so a changed bound needs its text changed too.
constexpr ConstantLimit kVolumeExpansionLimit{
    true, 1e-6, 0.0034, TextId::VolumeCoefficientLimitMessage, "\u00B11E-6", "\u00B13400E-6"};
constexpr ConstantLimit kSpecificHeatJLimit{true,  128,   4186, TextId::SpecificHeatLimitMessage,
                                            "128", "4186"};
// A separate limit for the kcal entry of the pair, since the joule bounds are not converted: 128 /
// 4186 is about 0.031, and 4186 J corresponds to 1 kcal.
constexpr ConstantLimit kSpecificHeatKcalLimit{
    true, 0.0305, 1, TextId::SpecificHeatLimitMessage, "0.0305", "1"};
constexpr ConstantLimit kFusionKJLimit{true, 5.23, 380, TextId::FusionLimitMessage, "5.23", "380"};
// Shares its message with the kJ limit; only the bounds filled into it differ.
constexpr ConstantLimit kFusionKcalLimit{true, 1.25, 90, TextId::FusionLimitMessage, "1.25", "90"};
// The lower bounds of the pair match through about 4.186 kJ to the kcal: 20.9 / 4.186 is about
// 4.99.
constexpr ConstantLimit kVaporizationKJLimit{
    true, 20.9, 11400, TextId::VaporizationLimitMessage, "20.9", "11400"};
constexpr ConstantLimit kVaporizationKcalLimit{
    true, 4.99, 2720, TextId::VaporizationLimitMessage, "4.99", "2720"};
// Here absolute is false, so the signed value is compared and a negative conductivity falls below
// the lower bound.
constexpr ConstantLimit kConductivityLimit{false,   0.01,  2000, TextId::ConductivityLimitMessage,
                                           "0.010", "2000"};

using enum MaterialConstant;

// The 0 for decimals is only a filler, because the exponent format does not read it.
constexpr ListedConstant Exp2(MaterialConstant constant) {
    return {constant, true, 0};
}
// Fixed(SpecHeatKcal, 4) lists that column with four decimals. Small values need them: at two
// decimals 0.0305 would lose most of its digits.
constexpr ListedConstant Fixed(MaterialConstant constant, int decimals) {
    return {constant, false, decimals};
}

// A mode without kinds has the same variant twice.
constexpr std::array<ModeVariant, 2> Twice(const ModeVariant& variant) {
    // Filling both places keeps indices 0 and 1 valid in every row, including the rows where no
    // kind is chosen.
    return {variant, variant};
}

// For a mode that calculates nothing. The empty listed entries default to None, so ConstantsOf
// leaves both fields' texts alone for a listed material. quantityName is not optional and so needs
// some value, though Scales does not show the quantity.
constexpr ModeVariant kNoVariant{
    .captions = {},
    .quantityName = TextId::SurfaceAreaField,
    .kcalConstantCaption = std::nullopt,
    .limits = {nullptr, nullptr},
    .listed = {},
    .listed2 = {},
};

// Conductivity does not depend on the heat unit, yet both entries must be filled. Coming from
// Phases the unit can still be Kilojoule, which differs from this row's Joule, so HeatIndex gives
// 1 and the second entry is read.
constexpr ModeVariant kConduction{
    .captions = kConductionCaptions,
    .quantityName = TextId::SurfaceAreaField,
    .kcalConstantCaption = std::nullopt,
    .limits = {&kConductivityLimit, &kConductivityLimit},
    .listed = {Fixed(Conductivity, 3), Fixed(Conductivity, 3)},
    .listed2 = {},
};

// Radiation offers objects instead of materials. The emissivity text comes from
// ObjectEmissivityText, so no material constant is listed, and the null limits leave the value
// without a plausible range.
constexpr ModeVariant kRadiation{
    .captions = kRadiationCaptions,
    .quantityName = TextId::SurfaceAreaField,
    .kcalConstantCaption = std::nullopt,
    .limits = {nullptr, nullptr},
    .listed = {},
    .listed2 = {},
};

// Columns of shown: second temperature, choice, material, object, quantity, thickness,
// constant, second constant, result.
constexpr ModeRow kRows[] = {
    {
        .mode = CalcMode::Scales,
        .title = TextId::ScalesTitle,
        .layout = {TextId::Temperature1Caption,
                   {true, false, false, false, false, false, false, false, false},
                   false,
                   std::nullopt,
                   std::nullopt,
                   766},
        .variantBy = VariantBy::None,
        .variants = Twice(kNoVariant),
        .jouleUnit = HeatUnit::Joule,
        .constantName = TextId::EmissivityField,
        .constantMayBeNegative = false,
        .needed = None,
        .formula = nullptr,
        .resultUnit = ResultUnitRule::Fixed,
    },
    {
        .mode = CalcMode::Expansion,
        .title = TextId::ExpansionTitle,
        .layout = {TextId::Temperature1Caption,
                   {true, true, true, false, true, false, true, false, true},
                   false,
                   std::nullopt,
                   std::nullopt,
                   766},
        .variantBy = VariantBy::Expansion,
        .variants = {{
            {
                .captions = kLinearCaptions,
                .quantityName = TextId::LengthField,
                .kcalConstantCaption = std::nullopt,
                .limits = {&kLinearExpansionLimit, &kLinearExpansionLimit},
                .listed = {Exp2(Alpha), Exp2(Alpha)},
                .listed2 = {},
            },
            {
                .captions = kVolumeCaptions,
                .quantityName = TextId::VolumeField,
                .kcalConstantCaption = std::nullopt,
                .limits = {&kVolumeExpansionLimit, &kVolumeExpansionLimit},
                .listed = {Exp2(Beta), Exp2(Beta)},
                .listed2 = {},
            },
        }},
        .jouleUnit = HeatUnit::Joule,
        .constantName = TextId::ExpansionCoefficientField,
        .constantMayBeNegative = true,
        // Linear expansion too asks for Beta: the list is the same for both kinds.
        .needed = Beta,
        .formula = ExpansionResult,
        .resultUnit = ResultUnitRule::Fixed,
    },
    {
        .mode = CalcMode::Transfer,
        .title = TextId::TransferTitle,
        .layout = {TextId::Temperature1Caption,
                   {true, false, true, false, true, false, true, false, true},
                   false,
                   std::nullopt,
                   std::nullopt,
                   766},
        .variantBy = VariantBy::None,
        .variants = Twice({
            .captions = kTransferCaptions,
            .quantityName = TextId::MassField,
            // Written with a small h, unlike the mode's own caption.
            .kcalConstantCaption = TextId::SpecificHeatSettingCaption,
            .limits = {&kSpecificHeatJLimit, &kSpecificHeatKcalLimit},
            .listed = {Fixed(SpecHeatJ, 0), Fixed(SpecHeatKcal, 4)},
            .listed2 = {},
        }),
        .jouleUnit = HeatUnit::Joule,
        .constantName = TextId::SpecificHeatField,
        .constantMayBeNegative = false,
        .needed = SpecHeatJ,
        .formula = TransferResult,
        .resultUnit = ResultUnitRule::ShownInKJ,
    },
    {
        .mode = CalcMode::Phases,
        .title = TextId::PhasesTitle,
        .layout = {TextId::TemperatureCaption,
                   {false, true, true, false, true, false, true, true, true},
                   false,
                   std::nullopt,
                   std::nullopt,
                   766},
        .variantBy = VariantBy::PhaseChange,
        .variants = {{
            {
                .captions = kFusionCaptions,
                .quantityName = TextId::MassField,
                .kcalConstantCaption = TextId::LatentHeatOfFusionCaption,
                .limits = {&kFusionKJLimit, &kFusionKcalLimit},
                .listed = {Fixed(FusionKJ, 2), Fixed(FusionKcal, 2)},
                .listed2 = Fixed(MeltingPoint, 1),
            },
            {
                .captions = kVaporizationCaptions,
                .quantityName = TextId::MassField,
                .kcalConstantCaption = TextId::LatentHeatOfVaporizationCaption,
                .limits = {&kVaporizationKJLimit, &kVaporizationKcalLimit},
                .listed = {Fixed(VaporKJ, 2), Fixed(VaporKcal, 2)},
                .listed2 = Fixed(BoilingPoint, 1),
            },
        }},
        .jouleUnit = HeatUnit::Kilojoule,
        .constantName = TextId::LatentHeatField,
        .constantMayBeNegative = false,
        // Vaporization too asks for the heat of fusion.
        .needed = FusionKJ,
        .formula = PhaseChangeResult,
        .resultUnit = ResultUnitRule::AsWorked,
    },
    {
        .mode = CalcMode::Conduction,
        .title = TextId::ConductionTitle,
        .layout = {TextId::Temperature1Caption,
                   {true, false, true, false, true, true, true, false, true},
                   true,
                   TextId::HotObjectHint,
                   TextId::ColdObjectHint,
                   766},
        .variantBy = VariantBy::None,
        .variants = Twice(kConduction),
        .jouleUnit = HeatUnit::Joule,
        .constantName = TextId::ThermalConductivityField,
        .constantMayBeNegative = false,
        .needed = Conductivity,
        .formula = ConductionResult,
        .resultUnit = ResultUnitRule::Fixed,
    },
    {
        .mode = CalcMode::Radiation,
        .title = TextId::RadiationTitle,
        .layout = {TextId::Temperature1Caption,
                   {true, false, false, true, true, false, true, false, true},
                   true,
                   TextId::ObjectHint,
                   TextId::EnvironmentHint,
                   750},
        .variantBy = VariantBy::None,
        .variants = Twice(kRadiation),
        .jouleUnit = HeatUnit::Joule,
        .constantName = TextId::EmissivityField,
        .constantMayBeNegative = false,
        .needed = None,
        .formula = RadiationResult,
        .resultUnit = ResultUnitRule::Fixed,
    },
};

// Runs at compile time in the static_assert below. If two rows were swapped, the first of them
// would have a mode whose index differs from its place, and the build would stop.
constexpr bool RowsInEnumOrder() {
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        if (IndexOf(kRows[i].mode) != i) {
            return false;
        }
    }
    return true;
}

// The count is checked apart from the order: with the last row left out, the remaining rows would
// still pass RowsInEnumOrder.
static_assert(std::size(kRows) == kModeCount, "one row for each CalcMode");
static_assert(RowsInEnumOrder(), "the rows follow the order of CalcMode");

}  // namespace

const ModeRow& RowOf(CalcMode mode) {
    // Indexes without searching or checking the range. The two assertions above guarantee the
    // right row for each enumerator, so a new CalcMode needs its row at the matching place.
    return kRows[IndexOf(mode)];
}

// Reads only the field of choice that the row's variantBy names. Callers can therefore set that
// one field and leave the others at their defaults, as KcalClick does with phaseChange. The result
// refers into the row passed in and lives as long as that row.
const ModeVariant& VariantOf(const ModeRow& row, const ModeChoice& choice) {
    switch (row.variantBy) {
        case VariantBy::None:
            break;
        case VariantBy::Expansion:
            // The order of the variants in the row matters: linear has to come first and volume
            // second, or captions, limits and constants would change places.
            return row.variants[choice.expansion == ExpansionKind::Linear ? 0 : 1];
        case VariantBy::PhaseChange:
            // Fusion is variant 0; any other value selects vaporization.
            return row.variants[choice.phaseChange == PhaseChangeKind::Fusion ? 0 : 1];
    }
    // Reached for modes without kinds. Twice made both variants alike, so the first one serves.
    return row.variants[0];
}

std::size_t HeatIndex(const ModeRow& row, HeatUnit heatUnit) {
    // Any unit other than the row's own gives 1, not just kcal: Joule with the Phases row would
    // select the kcal limits and columns. HeatUnitOnEntering prevents this by turning Joule into
    // Kilojoule when Phases is entered, so it has to be applied before the pairs are read.
    return heatUnit == row.jouleUnit ? 0 : 1;
}

}  // namespace kalorium
