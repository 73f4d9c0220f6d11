/*
 * Holds one constant row for each calculation mode, with its layout, captions, limits, listed
 * constants and formula, so that a mode is described in one place. RowOf finds the row, VariantOf
 * narrows it to the chosen kind, and HeatIndex tells which of a variant's paired entries belongs
 * to the heat unit. WithUnit then puts a unit into those texts that have a place for it. The
 * lookups are by position and unchecked at run time, so they rely on the order of rows, variants
 * and pairs; the order of the rows is asserted at compile time.
 */
#include "core/mode_table.h"

#include "core/calculation.h"

namespace kalorium {
namespace {

using enum CaptionTarget;

constexpr CaptionRule kLinearCaptions[] = {
    {FirstKind, " Linear expansion"},
    {SecondKind, " Volume expansion"},
    {Quantity, "Length"},
    {QuantityUnit, "m"},
    {Constant, "Coefficient of linear expansion (1/°C)"},
    {Result, "Linear expansion"},
    {ResultUnit, "mm"},
};
// Lists the same targets as the linear captions, so going from one kind to the other overwrites
// every caption the other list wrote. A target added to one list belongs in both.
constexpr CaptionRule kVolumeCaptions[] = {
    {FirstKind, " Linear expansion"},
    {SecondKind, " Volume expansion"},
    {Quantity, "Volume"},
    {QuantityUnit, "L"},
    {Constant, "Coefficient of volume expansion (1/°C)"},
    {Result, "Volume expansion"},
    {ResultUnit, "mL"},
};
// The fill tag decides which unit replaces %1, and the two tags here differ: the constant is
// labelled with the heat unit itself, the result with the unit its value is shown in. A rule
// without a tag has no %1 in its text.
constexpr CaptionRule kTransferCaptions[] = {
    {Quantity, "Mass"},
    {QuantityUnit, "kg"},
    {Constant, "Specific Heat (%1/kg·°C)", CaptionFill::HeatUnit},
    {Result, "Heat transfer"},
    {ResultUnit, "%1", CaptionFill::HeatResultUnit},
};
// Constant2 is set in the two phase-change lists alone, just as the second-constant column of the
// layouts is true for that mode alone.
constexpr CaptionRule kFusionCaptions[] = {
    {FirstKind, " Melting"},
    {SecondKind, " Vaporization"},
    {Quantity, "Mass"},
    {QuantityUnit, "kg"},
    {Constant, "Latent heat of fusion (%1/kg)", CaptionFill::HeatUnit},
    {Constant2, "Melting point"},
    {Result, "Heat of fusion"},
    {ResultUnit, "%1", CaptionFill::HeatResultUnit},
};
constexpr CaptionRule kVaporizationCaptions[] = {
    {FirstKind, " Melting"},
    {SecondKind, " Vaporization"},
    {Quantity, "Mass"},
    {QuantityUnit, "kg"},
    {Constant, "Latent heat of vaporization (%1/kg)", CaptionFill::HeatUnit},
    {Constant2, "Boiling point"},
    {Result, "Heat of vaporization"},
    {ResultUnit, "%1", CaptionFill::HeatResultUnit},
};
// No caption here has a %1: the units are in watts whichever heat unit is chosen.
constexpr CaptionRule kConductionCaptions[] = {
    {Quantity, "Surface area"},
    {QuantityUnit, "m²"},
    {Constant, "Thermal conductivity (W/m°C)"},
    {Result, "Rate of heat transfer"},
    {ResultUnit, "W"},
};
constexpr CaptionRule kRadiationCaptions[] = {
    {Quantity, "Surface area"},
    {QuantityUnit, "m²"},
    {Constant, "Object emissivity"},
    {Result, "Net rate of heat transfer"},
    {ResultUnit, "W"},
};

// The message repeats the bounds in units of 1E-6: 4e-7 is 0.4E-6 and 2.9e-5 is 29E-6. The numbers
// and the text must be changed together. The ± fits a mode whose constant may be negative.
constexpr ConstantLimit kLinearExpansionLimit{
    true, 4e-7, 2.9e-5,
    "*Coefficient of linear expansion is supposed to be between \u00B10.4E-6 and \u00B129E-6!"};
constexpr ConstantLimit kVolumeExpansionLimit{
    true, 1e-6, 0.0034,
    "*Coefficient of volume expansion is supposed to be between \u00B11E-6 and \u00B13400E-6!"};
// The same range is given once for each heat unit, and 1 kcal is 4186 J: the upper ends, 4186 and
// 1, agree exactly, the lower ones, 128 and 0.0305, to about two digits.
constexpr ConstantLimit kSpecificHeatJLimit{
    true, 128, 4186, "*Specific heat is supposed to be between 128 and 4186!"};
constexpr ConstantLimit kSpecificHeatKcalLimit{
    true, 0.0305, 1, "*Specific heat is supposed to be between 0.0305 and 1!"};
constexpr ConstantLimit kFusionKJLimit{
    true, 5.23, 380, "*Latent heat of fusion is supposed to be between 5.23 and 380!"};
constexpr ConstantLimit kFusionKcalLimit{
    true, 1.25, 90, "*Latent heat of fusion is supposed to be between 1.25 and 90!"};
// These bounds in kJ and the kcal ones below differ by the factor 4.186, rounded: 20.9 / 4.186 is
// about 4.99, and 11400 / 4.186 about 2723, written as 2720.
constexpr ConstantLimit kVaporizationKJLimit{
    true, 20.9, 11400, "*Latent heat of vaporization is supposed to be between 20.9 and 11400!"};
constexpr ConstantLimit kVaporizationKcalLimit{
    true, 4.99, 2720, "*Latent heat of vaporization is supposed to be between 4.99 and 2720!"};
constexpr ConstantLimit kConductivityLimit{
    false, 0.01, 2000, "*Thermal Conductivity is supposed to be between 0.010 and 2000!"};

using enum MaterialConstant;

// Used for the expansion coefficients, whose limits run from 4e-7 to 0.0034. No single count of
// decimals suits such a range, so the flag is set and the count stays 0.
constexpr ListedConstant Exp2(MaterialConstant constant) {
    return {constant, true, 0};
}
// The count follows the size of the values in their unit: specific heat takes 0 decimals in
// joules, where it runs from 128 to 4186, but 4 in kcal, where it starts at 0.0305.
constexpr ListedConstant Fixed(MaterialConstant constant, int decimals) {
    return {constant, false, decimals};
}

// A mode without kinds has the same variant twice.
constexpr std::array<ModeVariant, 2> Twice(const ModeVariant& variant) {
    // VariantOf reads only the first copy for such a mode; the second keeps both entries of the
    // array filled with valid data.
    return {variant, variant};
}

// Stands for the temperature scales, which have no formula and so no captions, limits or constants
// to describe.
constexpr ModeVariant kNoVariant{};

// Conductivity does not depend on the heat unit, so both entries of each pair are the same and
// either index gives the right one.
constexpr ModeVariant kConduction{
    .captions = kConductionCaptions,
    .quantityName = "surface area",
    .kcalConstantCaption = {},
    .limits = {&kConductivityLimit, &kConductivityLimit},
    .listed = {Fixed(Conductivity, 3), Fixed(Conductivity, 3)},
    .listed2 = {},
};

// Both limits are null because emissivity has no range here, so code that reads a limit must test
// the pointer first. Nothing is listed either: this mode shows the object controls instead of the
// material ones.
constexpr ModeVariant kRadiation{
    .captions = kRadiationCaptions,
    .quantityName = "surface area",
    .kcalConstantCaption = {},
    .limits = {nullptr, nullptr},
    .listed = {},
    .listed2 = {},
};

// Columns of shown: second temperature, choice, material, object, quantity, thickness,
// constant, second constant, result.
constexpr ModeRow kRows[] = {
    {
        .mode = CalcMode::Scales,
        .title = "Temperature scales",
        .layout = {"Temperature 1",
                   {true, false, false, false, false, false, false, false, false},
                   false,
                   "",
                   "",
                   766},
        .variantBy = VariantBy::None,
        .variants = Twice(kNoVariant),
        .jouleUnit = HeatUnit::Joule,
        .constantName = {},
        .constantMayBeNegative = false,
        .needed = None,
        .formula = nullptr,
        .resultUnit = ResultUnitRule::Fixed,
    },
    {
        .mode = CalcMode::Expansion,
        .title = "Thermal expansion",
        .layout = {"Temperature 1",
                   {true, true, true, false, true, false, true, false, true},
                   false,
                   "",
                   "",
                   766},
        .variantBy = VariantBy::Expansion,
        .variants = {{
            {
                .captions = kLinearCaptions,
                .quantityName = "length",
                .kcalConstantCaption = {},
                .limits = {&kLinearExpansionLimit, &kLinearExpansionLimit},
                .listed = {Exp2(Alpha), Exp2(Alpha)},
                .listed2 = {},
            },
            {
                .captions = kVolumeCaptions,
                .quantityName = "volume",
                .kcalConstantCaption = {},
                .limits = {&kVolumeExpansionLimit, &kVolumeExpansionLimit},
                .listed = {Exp2(Beta), Exp2(Beta)},
                .listed2 = {},
            },
        }},
        .jouleUnit = HeatUnit::Joule,
        .constantName = "expansion coefficient",
        .constantMayBeNegative = true,
        // Linear expansion too asks for Beta: the list is the same for both kinds.
        .needed = Beta,
        .formula = ExpansionResult,
        .resultUnit = ResultUnitRule::Fixed,
    },
    {
        .mode = CalcMode::Transfer,
        .title = "Heat transfer",
        .layout = {"Temperature 1",
                   {true, false, true, false, true, false, true, false, true},
                   false,
                   "",
                   "",
                   766},
        .variantBy = VariantBy::None,
        .variants = Twice({
            .captions = kTransferCaptions,
            .quantityName = "mass",
            // Written with a small h, unlike the mode's own caption.
            .kcalConstantCaption = "Specific heat (%1/kg·°C)",
            .limits = {&kSpecificHeatJLimit, &kSpecificHeatKcalLimit},
            .listed = {Fixed(SpecHeatJ, 0), Fixed(SpecHeatKcal, 4)},
            .listed2 = {},
        }),
        .jouleUnit = HeatUnit::Joule,
        .constantName = "specific heat",
        .constantMayBeNegative = false,
        .needed = SpecHeatJ,
        .formula = TransferResult,
        .resultUnit = ResultUnitRule::ShownInKJ,
    },
    {
        .mode = CalcMode::Phases,
        .title = "Phase changes",
        .layout = {"Temperature",
                   {false, true, true, false, true, false, true, true, true},
                   false,
                   "",
                   "",
                   766},
        .variantBy = VariantBy::PhaseChange,
        .variants = {{
            {
                .captions = kFusionCaptions,
                .quantityName = "mass",
                .kcalConstantCaption = "Latent heat of fusion (%1/kg)",
                .limits = {&kFusionKJLimit, &kFusionKcalLimit},
                .listed = {Fixed(FusionKJ, 2), Fixed(FusionKcal, 2)},
                .listed2 = Fixed(MeltingPoint, 1),
            },
            {
                .captions = kVaporizationCaptions,
                .quantityName = "mass",
                .kcalConstantCaption = "Latent heat of vaporization (%1/kg)",
                .limits = {&kVaporizationKJLimit, &kVaporizationKcalLimit},
                .listed = {Fixed(VaporKJ, 2), Fixed(VaporKcal, 2)},
                .listed2 = Fixed(BoilingPoint, 1),
            },
        }},
        .jouleUnit = HeatUnit::Kilojoule,
        .constantName = "latent heat",
        .constantMayBeNegative = false,
        // Vaporization too asks for the heat of fusion.
        .needed = FusionKJ,
        .formula = PhaseChangeResult,
        .resultUnit = ResultUnitRule::AsWorked,
    },
    {
        .mode = CalcMode::Conduction,
        .title = "Heat conduction",
        .layout = {"Temperature 1",
                   {true, false, true, false, true, true, true, false, true},
                   true,
                   "Temperature of the \"hot\" object",
                   "Temperature of the \"cold\" object",
                   766},
        .variantBy = VariantBy::None,
        .variants = Twice(kConduction),
        .jouleUnit = HeatUnit::Joule,
        .constantName = "thermal conductivity",
        .constantMayBeNegative = false,
        .needed = Conductivity,
        .formula = ConductionResult,
        .resultUnit = ResultUnitRule::Fixed,
    },
    {
        .mode = CalcMode::Radiation,
        .title = "Heat radiation",
        .layout = {"Temperature 1",
                   {true, false, false, true, true, false, true, false, true},
                   true,
                   "Temperature of the object",
                   "Temperature of the environment",
                   750},
        .variantBy = VariantBy::None,
        .variants = Twice(kRadiation),
        .jouleUnit = HeatUnit::Joule,
        .constantName = "emissivity",
        .constantMayBeNegative = false,
        .needed = None,
        .formula = RadiationResult,
        .resultUnit = ResultUnitRule::Fixed,
    },
};

// Compares each row's mode with its position, so two swapped rows make it false at the first of
// them.
constexpr bool RowsInEnumOrder() {
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        if (IndexOf(kRows[i].mode) != i) {
            return false;
        }
    }
    return true;
}

// The order check alone would still pass if the last row were left out, as it looks only at the
// rows there are; the count catches that case.
static_assert(std::size(kRows) == kModeCount, "one row for each CalcMode");
// Without this, swapped rows would compile and RowOf would hand out the captions and formula of
// another mode.
static_assert(RowsInEnumOrder(), "the rows follow the order of CalcMode");

}  // namespace

// There is no range check and no fallback row: the mode must be one of the enumerators, so a
// number from elsewhere has to be checked before it is cast. The reference is to a constant table
// and stays valid for the life of the program.
const ModeRow& RowOf(CalcMode mode) {
    return kRows[IndexOf(mode)];
}

// Replaces only the first %1 and returns a text without one unchanged, so it can be applied to any
// caption. "Latent heat of fusion (%1/kg)" with "kcal" gives "Latent heat of fusion (kcal/kg)".
std::string WithUnit(std::string_view text, std::string_view unit) {
    std::string filled(text);
    // The test is needed because replace throws when it is given npos as a position.
    if (const auto at = filled.find("%1"); at != std::string::npos) {
        // The 2 is the length of "%1"; the unit may be shorter or longer, as with "J" and "kcal".
        filled.replace(at, 2, unit);
    }
    return filled;
}

// The row says which part of the choice counts, and the other part is ignored: an expansion row
// never looks at the phase change. The variants in kRows must keep their order, linear before
// volume and fusion before vaporization, because the index is fixed here.
const ModeVariant& VariantOf(const ModeRow& row, const ModeChoice& choice) {
    // There is no default, so -Wswitch can point here when a VariantBy enumerator is added.
    switch (row.variantBy) {
        case VariantBy::None:
            break;
        case VariantBy::Expansion:
            return row.variants[choice.expansion == ExpansionKind::Linear ? 0 : 1];
        case VariantBy::PhaseChange:
            return row.variants[choice.phaseChange == PhaseChangeKind::Fusion ? 0 : 1];
    }
    // Reached for modes without kinds, whose two variants are equal.
    return row.variants[0];
}

// Gives the place in a variant's limits and listed pairs: 0 for the joule-based entry, 1 for the
// kcal one. The unit must already suit the mode, since whatever differs from the row's jouleUnit
// counts as kcal. For phase changes, whose jouleUnit is Kilojoule, Kilojoule gives 0 but plain
// Joule gives 1.
std::size_t HeatIndex(const ModeRow& row, HeatUnit heatUnit) {
    return heatUnit == row.jouleUnit ? 0 : 1;
}

}  // namespace kalorium
