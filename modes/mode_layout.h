#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modes/calc_mode.h"
#include "modes/text_ids.h"

// What each calculation mode shows: the groups of controls, the captions and units, the hints
// of the two temperature fields and the place of the result label. The window applies these
// tables to its controls; nothing here knows a widget.
namespace kalorium {

// The title of a mode; also the caption of its menu item.
//   Title(CalcMode::Transfer) -> TransferTitle ("Heat transfer")
TextId Title(CalcMode mode);

// Groups of controls that are always shown or hidden together.
enum class ControlGroup {
    SecondTemperature,  // the second temperature with its label
    Choice,             // the two kinds
    Material,           // the material list with its label
    Object,             // the object list with its label
    Quantity,           // the quantity with its label and unit
    Thickness,          // the thickness with its label and unit
    Constant,           // the constant with its label
    SecondConstant,     // the melting or boiling point with its label, unit and the phase
    Result,             // the result with its label and unit
};

constexpr bool IsLast(ControlGroup group) {
    switch (group) {
        case ControlGroup::SecondTemperature:
        case ControlGroup::Choice:
        case ControlGroup::Material:
        case ControlGroup::Object:
        case ControlGroup::Quantity:
        case ControlGroup::Thickness:
        case ControlGroup::Constant:
        case ControlGroup::SecondConstant:
            return false;
        case ControlGroup::Result:
            return true;
    }
    return false;
}

inline constexpr std::size_t kControlGroupCount = CountOf<ControlGroup>();

struct ModeLayout {
    TextId temperatureCaption;                   // of the first temperature
    std::array<bool, kControlGroupCount> shown;  // indexed by ControlGroup
    bool hintsOn;
    // The hints the mode writes onto the two temperature fields; nullopt where the fields keep
    // the hints they have.
    std::optional<TextId> temperatureHint;
    std::optional<TextId> temperature2Hint;
    int resultLabelLeft;  // of the result's label, in design pixels
};

//   LayoutOfMode(CalcMode::Phases).temperatureCaption -> TemperatureCaption ("Temperature")
//   LayoutOfMode(CalcMode::Radiation).resultLabelLeft -> 750
const ModeLayout& LayoutOfMode(CalcMode mode);

bool IsShown(const ModeLayout& layout, ControlGroup group);

// Whether the two radio buttons choose a kind in the mode: expansion and phase changes.
bool HasKinds(CalcMode mode);

// The captions a mode switch writes, by what they name.
enum class CaptionTarget {
    FirstKind,     // the first radio button: linear expansion or melting
    SecondKind,    // the second radio button: volume expansion or vaporization
    Quantity,      // the quantity's name
    QuantityUnit,  // the quantity's unit
    Constant,      // the constant's name and unit
    Constant2,     // the melting or boiling point's name
    Result,        // the result's name
    ResultUnit,    // the result's unit
};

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
