#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modes/calc_mode.h"
#include "modes/mode.h"
#include "modes/text_ids.h"

// What each calculation mode shows: the groups of controls, the captions and units, the hints
// of the two temperature fields and the place of the result label. The window applies these
// tables to its controls; nothing here knows a widget.
namespace kalorium {

// The title of a mode; also the caption of its menu item.
//   Title(CalcMode::Transfer) -> TransferTitle ("Heat transfer")
TextId Title(CalcMode mode);

//   LayoutOfMode(CalcMode::Phases).temperatureCaption -> TemperatureCaption ("Temperature")
//   LayoutOfMode(CalcMode::Radiation).resultLabelLeft -> 750
const ModeLayout& LayoutOfMode(CalcMode mode);

bool IsShown(const ModeLayout& layout, ControlGroup group);

// Whether the two radio buttons choose a kind in the mode: expansion and phase changes.
bool HasKinds(CalcMode mode);
// Which kind the radio buttons choose: VariantBy::None in a mode without kinds.
//   KindsOf(CalcMode::Phases) -> PhaseChange
VariantBy KindsOf(CalcMode mode);
// Whether the mode works with a heat unit: heat transfer and phase changes.
bool WorksInHeat(CalcMode mode);

// A caption: a text, with the unit in its "%1" where unit is set; or, without a text, the unit
// alone.
struct Caption {
    CaptionTarget target;
    std::optional<TextId> text;
    std::optional<HeatUnit> unit;
    bool operator==(const Caption&) const = default;
};

// The captions of a mode for the choice of kind and unit; captions not listed are kept.
//   CalcLabels(CalcMode::Transfer, {.heatUnit = HeatUnit::Joule}) -> Quantity MassCaption,
//     QuantityUnit KilogramUnit, Constant {SpecificHeatCaption, Joule},
//     Result HeatTransferResult, ResultUnit {Kilojoule}
//   CalcLabels(CalcMode::Scales, {}) -> none
std::vector<Caption> CalcLabels(CalcMode mode, const ModeChoice& choice);

// The heat unit after entering a mode: heat transfer works in J, phase changes in kJ, and
// kcal stays in both.
//   HeatUnitOnEntering(CalcMode::Transfer, Kilojoule) -> Joule
//   HeatUnitOnEntering(CalcMode::Phases, Joule) -> Kilojoule
//   HeatUnitOnEntering(CalcMode::Scales, Kilojoule) -> Kilojoule
HeatUnit HeatUnitOnEntering(CalcMode mode, HeatUnit heatUnit);

// The temperature scale of an item of the scale list: 0 Celsius, 1 Fahrenheit, 2 Kelvin;
// nullopt for any other index (nothing selected), which leaves the scale as it is.
std::optional<TempScale> TempUnitOfScale(int scaleIndex);

// The unit of a heat result: kcal -> kcal, J and kJ -> kJ (a result in J is shown in kJ).
HeatUnit HeatResultUnit(HeatUnit heatUnit);

}  // namespace kalorium
