/*
 * Chooses the materials a mode lists and the texts its constant fields take, guided by the mode's
 * row and variant. ListMaterialRows returns indices into the table it was given, so they hold only
 * while that table keeps its order. ConstantsOf then starts from a material's name and formats the
 * columns the variant lists. KcalClick computes the new unit and captions and leaves it to the
 * caller to apply them.
 */
#include "modes/mode_materials.h"

#include "core/number_text.h"
#include "materials/material_columns.h"
#include "modes/mode.h"

namespace kalorium {
namespace {

bool PassesFilter(const TMaterial& material, MaterialFilter filter) {
    // Solids lets through only the exact code 'S'; any other code counts as not solid.
    return filter == MaterialFilter::All || material.StateCode == 'S';
}

// A constant the file does not give is stored as 0; a not-a-number value is listed.
bool HasModeConstant(const TMaterial& material, CalcMode mode) {
    const MaterialConstant needed = RowOf(mode).needed;
    // None is tested first, so a mode that needs no constant never looks up a column.
    return needed == MaterialConstant::None || ValueOf(material, needed) != 0;
}

std::optional<std::string> Shown(const TMaterial& material, const ListedConstant& listed) {
    if (listed.constant == MaterialConstant::None) {
        return std::nullopt;
    }
    const double value = ValueOf(material, listed.constant);
    // The exponent form ignores decimals.
    return listed.exponent ? FormatExp2(value) : FormatFixed(value, listed.decimals);
}

}  // namespace

MaterialFilter CommandFilter(CalcMode mode, ExpansionKind expansion) {
    const bool solidsOnly = VariantOf(RowOf(mode), {.expansion = expansion}).solidsOnly;
    return solidsOnly ? MaterialFilter::Solids : MaterialFilter::All;
}

MaterialRows ListMaterialRows(CalcMode mode, const TMaterials& table, MaterialFilter filter,
                              std::string_view remembered) {
    MaterialRows list;
    // The last item equal to the remembered text wins, and "--custom--" is the last item.
    std::optional<std::size_t> lastEqual;
    for (std::size_t row = 0; row < table.size(); ++row) {
        const TMaterial& material = table[row];
        if (PassesFilter(material, filter) && HasModeConstant(material, mode)) {
            if (material.Name == remembered) {
                // Taken before push_back, the size is the item number this material is about to
                // get.
                lastEqual = list.rows.size();
            }
            list.rows.push_back(row);
        }
    }
    // Checked after the loop, so the custom entry wins even over a material of the same name.
    if (remembered == kCustomItem) {
        lastEqual = list.rows.size();
    }
    list.selected = static_cast<int>(lastEqual.value_or(0));
    return list;
}

ConstantTexts ConstantsOf(CalcMode mode, const ModeChoice& choice, std::string_view name,
                          const TMaterials& table) {
    const TMaterial* material = FindLastMaterial(table, name);
    if (material == nullptr) {
        // Empty strings clear both fields, whereas nullopt would leave the old texts standing.
        return {.readOnly = false, .constant = "", .constant2 = ""};
    }
    const ModeRow& row = RowOf(mode);
    const ModeVariant& variant = VariantOf(row, choice);
    // In Transfer, Kilocalorie gives index 1 and so SpecHeatKcal with four decimals.
    return {.readOnly = true,
            .constant = Shown(*material, variant.listed[HeatIndex(row, choice.heatUnit)]),
            .constant2 = Shown(*material, variant.listed2)};
}

std::optional<std::string> ObjectEmissivityText(int objectIndex) {
    if (objectIndex < 0 || objectIndex >= static_cast<int>(std::size(kRadiationObjects))) {
        return std::nullopt;
    }
    return FormatFixed(kRadiationObjects[static_cast<std::size_t>(objectIndex)].emissivity, 2);
}

KcalSwitch KcalClick(bool wasChecked, CalcMode mode, PhaseChangeKind phaseChange) {
    const ModeRow& row = RowOf(mode);
    KcalSwitch result;
    result.checked = !wasChecked;
    result.heatUnit = result.checked ? HeatUnit::Kilocalorie : row.jouleUnit;
    // Setting phaseChange alone is enough: the expansion variants have no such caption, and the
    // modes without kinds hold the same variant twice.
    const std::optional<TextId> constantCaption =
        VariantOf(row, {.phaseChange = phaseChange}).kcalConstantCaption;
    // Without a caption the click still changes checked and heatUnit, but no text is rewritten.
    if (!constantCaption) {
        return result;
    }
    result.showConstants = true;
    // Unchecking in Transfer gives Kilojoule here and Joule in the Constant caption below.
    result.captions.push_back(
        {CaptionTarget::ResultUnit, std::nullopt, HeatResultUnit(result.heatUnit)});
    result.captions.push_back({CaptionTarget::Constant, constantCaption, result.heatUnit});
    return result;
}

}  // namespace kalorium
