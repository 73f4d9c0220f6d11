#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What each calculation mode shows: the groups of controls, the captions and units, the hints
// of the two temperature fields and the place of the result label. The window applies these
// tables to its controls; nothing here knows a widget.
namespace kalorium {

// The calculation modes, the values of iCalc.
namespace mode {
inline constexpr int Scales = 0;
inline constexpr int Expansion = 1;
inline constexpr int Transfer = 2;
inline constexpr int Phases = 3;
inline constexpr int Conduction = 4;
inline constexpr int Radiation = 5;
}  // namespace mode

inline constexpr int kModeCount = 6;

// The titles of the modes, indexed by mode; also the captions of their menu items.
inline constexpr std::array<std::string_view, kModeCount> asCalculations = {
    "Temperature scales", "Thermal expansion", "Heat transfer",
    "Phase changes",      "Heat conduction",   "Heat radiation",
};

// Groups of controls that are always shown or hidden together.
enum class ControlGroup {
    SecondTemperature,  // laTemperature2, edTemperature2
    Choice,             // rbSelect1, rbSelect2
    Material,           // laMaterial, cobMaterial
    Object,             // laObject, cobObject
    Quantity,           // laQuantity, edQuantity, laUQuantity
    Thickness,          // laQuantity2, edQuantity2, laUQuantity2
    Constant,           // laConstant, edConstant
    SecondConstant,     // laConstant2, edConstant2, laUConstant2, laPhase
    Result,             // laCalcResult, edCalcResult, laUCalcResult
};
inline constexpr std::size_t kControlGroupCount = 9;

struct ModeLayout {
    std::string_view temperatureCaption;         // laTemperature
    std::array<bool, kControlGroupCount> shown;  // indexed by ControlGroup
    bool hintsOn;
    // The hint texts the mode writes onto edTemperature and edTemperature2; empty where the
    // fields keep the texts they have.
    std::string_view temperatureHint;
    std::string_view temperature2Hint;
    int resultLabelLeft;  // laCalcResult, in design pixels
};

// The layout of a mode, 0 to 5; any other number gives the layout of mode 0.
//   LayoutOfMode(mode::Phases).temperatureCaption -> "Temperature"
//   LayoutOfMode(mode::Radiation).resultLabelLeft -> 750
const ModeLayout& LayoutOfMode(int calcMode);

bool IsShown(const ModeLayout& layout, ControlGroup group);

struct KindAndUnit {
    std::string_view first;
    std::string_view second;
};

// The texts a mode passes to its captions and to the constant display: mode 1 the expansion
// kind, mode 2 the heat unit, mode 3 the phase-change kind and the heat unit, otherwise none.
//   ModeTexts(mode::Phases, "linear", "fusion", "kJ") -> {"fusion", "kJ"}
//   ModeTexts(mode::Conduction, "linear", "fusion", "J") -> {"", ""}
KindAndUnit ModeTexts(int calcMode, std::string_view expansion, std::string_view phaseChange,
                      std::string_view heatUnit);

// The controls whose captions a mode switch writes.
enum class CaptionTarget {
    rbSelect1,
    rbSelect2,
    laQuantity,
    laUQuantity,
    laConstant,
    laConstant2,
    laCalcResult,
    laUCalcResult,
};

struct Caption {
    CaptionTarget target;
    std::string text;
    bool operator==(const Caption&) const = default;
};

// The captions of a mode for its two texts (see ModeTexts); controls not listed keep theirs.
//   CalcLabels(mode::Transfer, "J", "") -> laQuantity "Mass", laUQuantity "kg",
//     laConstant "Specific Heat (J/kg·°C)", laCalcResult "Heat transfer", laUCalcResult "kJ"
//   CalcLabels(mode::Scales, "", "") -> none
std::vector<Caption> CalcLabels(int calcMode, std::string_view first, std::string_view second);

// The heat unit after entering a mode: heat transfer works in J, phase changes in kJ, and
// "kcal" stays in both.
//   HeatUnitOnEntering(mode::Transfer, "kJ") -> "J", HeatUnitOnEntering(mode::Phases, "J") -> "kJ"
//   HeatUnitOnEntering(mode::Scales, "kJ") -> "kJ"
std::string_view HeatUnitOnEntering(int calcMode, std::string_view heatUnit);

// The temperature unit of an item of the scale list: 0 "°C", 1 "°F", 2 "K"; nullopt for any
// other index (nothing selected), which leaves the unit as it is.
std::optional<std::string_view> TempUnitOfScale(int scaleIndex);

// The unit of a heat result: "kcal" -> "kcal", "J" and "kJ" -> "kJ" (a result in J is shown
// in kJ).
std::string_view HeatResultUnit(std::string_view heatUnit);

}  // namespace kalorium
