#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "modes/calc_mode.h"
#include "modes/mode_layout.h"

// One row per calculation mode: everything that differs from mode to mode, read by the layout
// (modes/mode_layout.h), the command (modes/calculation.h) and the material selection
// (modes/mode_materials.h). The switches that remain over CalcMode cover every
// enumerator with no default.
namespace kalorium {

struct CheckedCalculation;
struct FieldValues;
struct ResultTerms;

// The unit a caption takes: the heat unit, or the unit of a heat result.
enum class CaptionFill { None, HeatUnit, HeatResultUnit };

struct CaptionRule {
    CaptionTarget target;
    std::optional<TextId> text;  // nullopt: the unit alone
    CaptionFill fill = CaptionFill::None;
};

// A plausible range for a material constant; both bounds pass. The message shows the bounds
// as written, which is not any of the number formats.
struct ConstantLimit {
    bool absolute;  // an expansion coefficient is tested by its size, whatever its sign
    double lowest;
    double highest;
    TextId message;
    std::string_view lowestText;
    std::string_view highestText;
};

// The constants of a material, as the columns of the data file name them.
enum class MaterialConstant {
    None,
    Alpha,
    Beta,
    SpecHeatJ,
    SpecHeatKcal,
    MeltingPoint,
    BoilingPoint,
    FusionKJ,
    FusionKcal,
    VaporKJ,
    VaporKcal,
    Conductivity,
};

// A constant shown for a listed material, in Exp2 or in fixed point with its decimals.
struct ListedConstant {
    MaterialConstant constant = MaterialConstant::None;
    bool exponent = false;
    int decimals = 0;
};

// Which choice picks the variant of a mode: the first kind is variant 0, the second variant 1.
enum class VariantBy { None, Expansion, PhaseChange };

// What a mode's variant (a kind of expansion or of phase change) writes and checks. Arrays of
// two are indexed by the heat unit: 0 when the mode works in its joule unit, 1 in kcal.
struct ModeVariant {
    std::span<const CaptionRule> captions;
    TextId quantityName;  // in "Invalid or missing value for %1!"
    // The constant's caption written by the kcal setting, with the heat unit; nullopt where
    // the setting writes none.
    std::optional<TextId> kcalConstantCaption;
    std::array<const ConstantLimit*, 2> limits;  // nullptr where nothing is limited
    std::array<ListedConstant, 2> listed;        // the constant
    ListedConstant listed2;                      // the melting or boiling point
};

// A mode's formula, with the values it computes on the way (modes/calculation.h).
using ResultFormula = ResultTerms (*)(const CheckedCalculation&, const FieldValues&, HeatUnit);

// Where the result's unit comes from.
enum class ResultUnitRule {
    Fixed,      // the caption of the layout
    ShownInKJ,  // a heat worked in J shown in kJ, kcal as it is; written after the result
    AsWorked,   // the heat unit itself; written before the result
};

struct ModeRow {
    CalcMode mode;
    TextId title;
    ModeLayout layout;
    VariantBy variantBy;
    std::array<ModeVariant, 2> variants;
    // The unit heat is worked in when it is not kcal: J in heat transfer, kJ in phase changes.
    HeatUnit jouleUnit;
    TextId constantName;  // in "Invalid or missing value for %1!"
    bool constantMayBeNegative;
    // The constant a material needs to be listed in the mode; None lists every material.
    MaterialConstant needed;
    ResultFormula formula;  // nullptr where the mode has no result
    ResultUnitRule resultUnit;
};

const ModeRow& RowOf(CalcMode mode);

// The variant of a row that a choice selects.
const ModeVariant& VariantOf(const ModeRow& row, const ModeChoice& choice);
// 0 when the heat unit is the row's joule unit, 1 otherwise.
std::size_t HeatIndex(const ModeRow& row, HeatUnit heatUnit);

}  // namespace kalorium
