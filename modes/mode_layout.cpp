#include "modes/mode_layout.h"

#include "modes/mode_table.h"

namespace kalorium {

TextId Title(CalcMode mode) {
    return RowOf(mode).title;
}

const ModeLayout& LayoutOfMode(CalcMode mode) {
    return RowOf(mode).layout;
}

bool IsShown(const ModeLayout& layout, ControlGroup group) {
    return layout.shown[static_cast<std::size_t>(group)];
}

bool HasKinds(CalcMode mode) {
    return RowOf(mode).variantBy != VariantBy::None;
}

HeatUnit HeatUnitOnEntering(CalcMode mode, HeatUnit heatUnit) {
    const ModeRow& row = RowOf(mode);
    const bool worksInHeat = row.resultUnit != ResultUnitRule::Fixed;
    return worksInHeat && heatUnit != HeatUnit::Kilocalorie ? row.jouleUnit : heatUnit;
}

std::optional<TempScale> TempUnitOfScale(int scaleIndex) {
    constexpr TempScale kScales[] = {TempScale::Celsius, TempScale::Fahrenheit, TempScale::Kelvin};
    if (scaleIndex < 0 || scaleIndex >= static_cast<int>(std::size(kScales))) {
        return std::nullopt;
    }
    return kScales[static_cast<std::size_t>(scaleIndex)];
}

HeatUnit HeatResultUnit(HeatUnit heatUnit) {
    return heatUnit == HeatUnit::Kilocalorie ? HeatUnit::Kilocalorie : HeatUnit::Kilojoule;
}

std::vector<Caption> CalcLabels(CalcMode mode, const ModeChoice& choice) {
    std::vector<Caption> captions;
    for (const CaptionRule& rule : VariantOf(RowOf(mode), choice).captions) {
        std::optional<HeatUnit> unit;
        switch (rule.fill) {
            case CaptionFill::None:
                break;
            case CaptionFill::HeatUnit:
                unit = choice.heatUnit;
                break;
            case CaptionFill::HeatResultUnit:
                unit = HeatResultUnit(choice.heatUnit);
                break;
        }
        captions.push_back({rule.target, rule.text, unit});
    }
    return captions;
}

}  // namespace kalorium
