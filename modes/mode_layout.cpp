/*
 * Reads a mode's row of the mode table and turns it into what the window needs: title, visible
 * groups, captions and heat units. The functions keep no state, so an answer depends on the
 * arguments and the table alone. CalcLabels does the largest part: VariantOf picks the kind, and
 * the caption rules of that kind are then filled with the heat unit or the unit of a heat result.
 */
#include "modes/mode_layout.h"

#include <algorithm>

#include "modes/quantities.h"

namespace kalorium {

TextId Title(CalcMode mode) {
    return RowOf(mode).title;
}

const ModeLayout& LayoutOfMode(CalcMode mode) {
    return RowOf(mode).layout;
}

bool IsShown(const ModeLayout& layout, ControlGroup group) {
    const ShownGroups& shown = layout.shown;
    switch (group) {
        case ControlGroup::SecondTemperature:
            return shown.secondTemperature;
        case ControlGroup::Choice:
            return shown.choice;
        case ControlGroup::Material:
            return shown.material;
        case ControlGroup::Object:
            return shown.object;
        case ControlGroup::Quantity:
            return shown.quantity;
        case ControlGroup::Thickness:
            return shown.thickness;
        case ControlGroup::Constant:
            return shown.constant;
        case ControlGroup::SecondConstant:
            return shown.secondConstant;
        case ControlGroup::Result:
            break;
    }
    // Result leaves the switch to reach this line, so the function returns a value on every path
    // while the switch still names its groups without a default.
    return shown.result;
}

bool HasKinds(CalcMode mode) {
    return KindsOf(mode) != VariantBy::None;
}

VariantBy KindsOf(CalcMode mode) {
    return RowOf(mode).variantBy;
}

bool WorksInHeat(CalcMode mode) {
    // A row's resultUnit therefore also decides whether HeatUnitOnEntering changes the unit.
    // Changing Fixed in a row makes the mode a heat mode.
    return RowOf(mode).resultUnit != ResultUnitRule::Fixed;
}

HeatUnit HeatUnitOnEntering(CalcMode mode, HeatUnit heatUnit) {
    // A mode without heat passes the unit through, whatever its row's jouleUnit: Joule stays Joule
    // in Scales and becomes Kilojoule only on entering Phases.
    return WorksInHeat(mode) && heatUnit != HeatUnit::Kilocalorie ? RowOf(mode).jouleUnit
                                                                  : heatUnit;
}

std::optional<TempScale> TempUnitOfScale(int scaleIndex) {
    constexpr TempScale kScales[] = {TempScale::Celsius, TempScale::Fahrenheit, TempScale::Kelvin};
    if (scaleIndex < 0 || scaleIndex >= static_cast<int>(std::size(kScales))) {
        return std::nullopt;
    }
    // The cast comes after the range check, since -1 converted to std::size_t would become a huge
    // index.
    return kScales[static_cast<std::size_t>(scaleIndex)];
}

HeatUnit HeatResultUnit(HeatUnit heatUnit) {
    return heatUnit == HeatUnit::Kilocalorie ? HeatUnit::Kilocalorie : HeatUnit::Kilojoule;
}

std::vector<Caption> CalcLabels(CalcMode mode, const ModeChoice& choice) {
    std::vector<Caption> captions;
    const ModeVariant& variant = VariantOf(RowOf(mode), choice);
    if (variant.quantity) {
        const QuantityRow& quantity = QuantityOf(*variant.quantity);
        // A quantity without a caption of its own keeps the caption and unit of the window's
        // design.
        if (quantity.caption) {
            captions.push_back({CaptionTarget::Quantity, quantity.caption, std::nullopt});
            captions.push_back(
                {CaptionTarget::QuantityUnit, quantity.unit,
                 quantity.perHeatUnit ? std::optional(choice.heatUnit) : std::nullopt});
        }
    }
    for (const CaptionRule& rule : variant.captions) {
        std::optional<HeatUnit> unit;
        switch (rule.fill) {
            case CaptionFill::None:
                break;
            case CaptionFill::HeatUnit:
                unit = choice.heatUnit;
                break;
            case CaptionFill::HeatResultUnit:
                // With Joule chosen, the Constant caption gets Joule but ResultUnit gets
                // Kilojoule.
                unit = HeatResultUnit(choice.heatUnit);
                break;
        }
        captions.push_back({rule.target, rule.text, unit});
    }
    // In the order of CaptionTarget, the quantity's after the kinds.
    std::stable_sort(captions.begin(), captions.end(),
                     [](const Caption& a, const Caption& b) { return a.target < b.target; });
    return captions;
}

}  // namespace kalorium
