#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "materials/material_selection.h"
#include "materials/material_table.h"
#include "modes/mode_layout.h"

// Which materials each calculation mode offers, which one is selected when its list is built
// and which constants of the chosen material, object or setting are shown, in which format.
namespace kalorium {

enum class MaterialFilter { All, Solids };

// The filter of a mode's command: linear expansion offers only solids.
//   CommandFilter(CalcMode::Expansion, Linear) -> Solids
//   CommandFilter(CalcMode::Expansion, Volume) -> All, CommandFilter(CalcMode::Transfer, Linear)
//   -> All
MaterialFilter CommandFilter(CalcMode mode, ExpansionKind expansion);

// A mode's list as rows of the table, so that a very large table is listed without a copy of
// its names: item i < rows.size() is table[rows[i]], item rows.size() is "--custom--".
struct MaterialRows {
    std::vector<std::size_t> rows;
    int selected = 0;
};

// The list of a mode: the materials that pass the filter and have the constant the mode
// needs (mode 1 VolumeCoefficient, 2 SpecHeatJ, 3 FusionKJ, 4 Conductivity; only a value of exactly
// 0 fails), then "--custom--". The last item equal to remembered is selected, else item 0.
//   {Copper S, Water L}, Transfer, All, "Water" -> rows {0, 1} ("Copper", "Water",
//   "--custom--"), selected 1
//   {}, any mode, All, "" -> rows {} ("--custom--"), selected 0
MaterialRows ListMaterialRows(CalcMode mode, const TMaterials& table, MaterialFilter filter,
                              std::string_view remembered);

// What ShowConstants writes. A listed material puts both constant fields into the read-only
// state; a name the table does not hold (the custom entry) puts both into the editable state,
// empty. A field left as nullopt keeps its text.
struct ConstantTexts {
    bool readOnly = false;
    std::optional<std::string> constant;   // the constant field
    std::optional<std::string> constant2;  // the melting or boiling point field
};

// The constants of the named material for a mode and the choice of kind and unit:
//   expansion: linear LinearCoefficient, volume VolumeCoefficient, both Exp2;
//   heat transfer: J SpecHeatJ F0, kcal SpecHeatKcal F4;
//   phase changes: fusion or vaporization heat in kJ or kcal, F2, with the melting or boiling
//   point in F1; conduction Conductivity F3; other modes: both fields unchanged.
//   Copper {Alpha 17e-6}, Expansion, Linear -> read-only, "1.7E-5", the second field unchanged
//   "--custom--" not in the table -> editable, "", ""
ConstantTexts ConstantsOf(CalcMode mode, const ModeChoice& choice, std::string_view name,
                          const TMaterials& table);

// The emissivity shown for an object of the radiation list (its index in kRadiationObjects),
// in F2; nullopt for any other index (the custom entry), whose field becomes editable and
// empty.
//   1 (perfect reflector) -> "0.00", 4 (human skin) -> "0.97", 5 -> nullopt
std::optional<std::string> ObjectEmissivityText(int objectIndex);

// The objects of the radiation list with their emissivities, in list order; the custom entry
// follows them.
struct RadiationObject {
    TextId name;
    double emissivity;
};
inline constexpr RadiationObject kRadiationObjects[] = {
    {TextId::BlackbodyRadiatorObject, 1},   {TextId::PerfectReflectorObject, 0},
    {TextId::TungstenFilamentsObject, 0.5}, {TextId::CarbonBlackObject, 0.95},
    {TextId::HumanSkinObject, 0.97},
};

// The "Heat quantities in kcal" setting after a click, and the captions it rewrites.
struct KcalSwitch {
    bool checked = false;
    HeatUnit heatUnit = HeatUnit::Joule;
    std::vector<Caption> captions;  // modes 2 and 3 only
    bool showConstants = false;     // modes 2 and 3: the constants are shown again
};

// Checking switches to "kcal"; unchecking returns to "kJ" in mode 3 and "J" elsewhere.
// In mode 2 the constant caption is written with a small h, unlike the mode's own caption.
//   KcalClick(false, CalcMode::Transfer, Fusion) -> checked, kcal,
//     {ResultUnit kcal, Constant {SpecificHeatSettingCaption, kcal}}, show constants
//   KcalClick(true, CalcMode::Scales, Fusion) -> unchecked, J, no captions
KcalSwitch KcalClick(bool wasChecked, CalcMode mode, PhaseChangeKind phaseChange);

}  // namespace kalorium
