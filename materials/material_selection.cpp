#include "materials/material_selection.h"

#include "core/number_text.h"

namespace kalorium {
namespace {

bool PassesFilter(const TMaterial& material, MaterialFilter filter) {
    return filter == MaterialFilter::All || material.StateCode == 'S';
}

// A constant the file does not give is stored as 0; a not-a-number value is listed.
bool HasModeConstant(const TMaterial& material, int calcMode) {
    switch (calcMode) {
        case mode::Expansion:
            // Linear expansion too asks for Beta: the list is the same for both kinds.
            return material.Beta != 0;
        case mode::Transfer:
            return material.SpecHeatJ != 0;
        case mode::Phases:
            // Vaporization too asks for the heat of fusion.
            return material.FusionKJ != 0;
        case mode::Conduction:
            return material.Conductivity != 0;
        default:
            return true;
    }
}

}  // namespace

MaterialFilter CommandFilter(int calcMode, std::string_view expansion) {
    const bool solidsOnly = calcMode == mode::Expansion && expansion == "linear";
    return solidsOnly ? MaterialFilter::Solids : MaterialFilter::All;
}

std::string RememberedChoice(int itemCount, std::string_view selectedText) {
    return itemCount > 1 ? std::string(selectedText) : std::string();
}

MaterialList ListMaterials(int calcMode, const TMaterials& table, MaterialFilter filter,
                           std::string_view remembered) {
    MaterialList list;
    for (const TMaterial& material : table) {
        if (PassesFilter(material, filter) && HasModeConstant(material, calcMode)) {
            list.items.push_back(material.Name);
        }
    }
    list.items.emplace_back(kCustomItem);
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        if (list.items[i] == remembered) {
            list.selected = static_cast<int>(i);
        }
    }
    return list;
}

const TMaterial* FindLastMaterial(const TMaterials& table, std::string_view name) {
    for (auto it = table.rbegin(); it != table.rend(); ++it) {
        if (it->Name == name) {
            return &*it;
        }
    }
    return nullptr;
}

ConstantTexts ConstantsOf(int calcMode, std::string_view kind, std::string_view unit,
                          std::string_view name, const TMaterials& table) {
    const TMaterial* material = FindLastMaterial(table, name);
    if (material == nullptr) {
        return {.readOnly = false, .constant = "", .constant2 = ""};
    }
    ConstantTexts texts;
    texts.readOnly = true;
    switch (calcMode) {
        case mode::Expansion:
            texts.constant = FormatExp2(kind == "linear" ? material->Alpha : material->Beta);
            break;
        case mode::Transfer:
            texts.constant = kind == "J" ? FormatFixed(material->SpecHeatJ, 0)
                                         : FormatFixed(material->SpecHeatKcal, 4);
            break;
        case mode::Phases: {
            const bool fusion = kind == "fusion";
            const bool kilojoules = unit == "kJ";
            const double heat = fusion ? (kilojoules ? material->FusionKJ : material->FusionKcal)
                                       : (kilojoules ? material->VaporKJ : material->VaporKcal);
            texts.constant = FormatFixed(heat, 2);
            texts.constant2 =
                FormatFixed(fusion ? material->MeltingPoint : material->BoilingPoint, 1);
            break;
        }
        case mode::Conduction:
            texts.constant = FormatFixed(material->Conductivity, 3);
            break;
        default:
            break;
    }
    return texts;
}

std::optional<std::string> ObjectEmissivityText(std::string_view objectText) {
    for (const RadiationObject& object : kRadiationObjects) {
        if (object.text == objectText) {
            return FormatFixed(object.emissivity, 2);
        }
    }
    return std::nullopt;
}

KcalSwitch KcalClick(bool wasChecked, int calcMode, std::string_view phaseChange) {
    KcalSwitch result;
    result.checked = !wasChecked;
    if (result.checked) {
        result.heatUnit = "kcal";
    } else {
        result.heatUnit = calcMode == mode::Phases ? "kJ" : "J";
    }
    if (calcMode != mode::Transfer && calcMode != mode::Phases) {
        return result;
    }
    result.showConstants = true;
    result.captions.push_back(
        {CaptionTarget::laUCalcResult, std::string(HeatResultUnit(result.heatUnit))});
    const std::string constantCaption =
        calcMode == mode::Transfer ? "Specific heat (" + result.heatUnit + "/kg·°C)"
                                   : (phaseChange == "fusion" ? "Latent heat of fusion ("
                                                              : "Latent heat of vaporization (") +
                                         result.heatUnit + "/kg)";
    result.captions.push_back({CaptionTarget::laConstant, constantCaption});
    return result;
}

}  // namespace kalorium
