/*
 * Turns a calculation mode number into what that mode shows: a row of a constant table, and
 * captions built from one or two texts. ModeTexts picks from the current kind and unit the pair
 * that matters to the mode, and CalcLabels reads that pair, so the two must agree on which text
 * comes first. HeatUnitOnEntering supplies the unit that a newly entered mode works in. Nothing is
 * remembered between calls. A number outside the modes is accepted everywhere: it gives row 0,
 * empty texts, no captions or an unchanged unit.
 */
#include "core/mode_layout.h"

namespace kalorium {
namespace {

// Columns: second temperature, choice, material, object, quantity, thickness, constant,
// second constant, result.
constexpr std::array<ModeLayout, kModeCount> kLayouts = {{
    {"Temperature 1",
     {true, false, false, false, false, false, false, false, false},
     false,
     "",
     "",
     766},
    {"Temperature 1",
     {true, true, true, false, true, false, true, false, true},
     false,
     "",
     "",
     766},
    {"Temperature 1",
     {true, false, true, false, true, false, true, false, true},
     false,
     "",
     "",
     766},
    {"Temperature", {false, true, true, false, true, false, true, true, true}, false, "", "", 766},
    {"Temperature 1",
     {true, false, true, false, true, true, true, false, true},
     true,
     "Temperature of the \"hot\" object",
     "Temperature of the \"cold\" object",
     766},
    {"Temperature 1",
     {true, false, false, true, true, false, true, false, true},
     true,
     "Temperature of the object",
     "Temperature of the environment",
     750},
}};

// The fold over the comma operator appends the parts from left to right. Each part is converted to
// a view first, so literals and string views can be mixed.
template <typename... Parts>
std::string Joined(const Parts&... parts) {
    std::string text;
    (text.append(std::string_view(parts)), ...);
    return text;
}

}  // namespace

const ModeLayout& LayoutOfMode(int calcMode) {
    // The range is tested on the signed number, since -1 cast to size_t would become a huge index.
    const bool known = calcMode >= 0 && calcMode < kModeCount;
    return kLayouts[known ? static_cast<std::size_t>(calcMode) : 0];
}

// The enumerator's value is the column number, so the order of ControlGroup and the columns of
// kLayouts must change together. Thickness is column 5, which is true in the conduction row alone.
bool IsShown(const ModeLayout& layout, ControlGroup group) {
    return layout.shown[static_cast<std::size_t>(group)];
}

// The result holds views of the arguments, not copies, so the strings passed in must outlive it.
// The heat unit comes first for Transfer but second for Phases, where the kind takes the first
// place.
KindAndUnit ModeTexts(int calcMode, std::string_view expansion, std::string_view phaseChange,
                      std::string_view heatUnit) {
    switch (calcMode) {
        case mode::Expansion:
            return {expansion, {}};
        case mode::Transfer:
            return {heatUnit, {}};
        case mode::Phases:
            return {phaseChange, heatUnit};
        default:
            return {};
    }
}

std::string_view HeatUnitOnEntering(int calcMode, std::string_view heatUnit) {
    if (calcMode == mode::Transfer && heatUnit == "kJ") {
        return "J";
    }
    if (calcMode == mode::Phases && heatUnit == "J") {
        return "kJ";
    }
    return heatUnit;
}

// The views refer to literals and stay valid after the call, although the array itself is local.
std::optional<std::string_view> TempUnitOfScale(int scaleIndex) {
    constexpr std::array<std::string_view, 3> kUnits = {"°C", "°F", "K"};
    if (scaleIndex < 0 || scaleIndex >= static_cast<int>(kUnits.size())) {
        return std::nullopt;
    }
    return kUnits[static_cast<std::size_t>(scaleIndex)];
}

// Whatever is not exactly "kcal", an empty text included, gives "kJ".
std::string_view HeatResultUnit(std::string_view heatUnit) {
    return heatUnit == "kcal" ? "kcal" : "kJ";
}

// Each caption owns its text, so the list may outlive the two views.
std::vector<Caption> CalcLabels(int calcMode, std::string_view first, std::string_view second) {
    using enum CaptionTarget;
    switch (calcMode) {
        case mode::Expansion: {
            // A kind other than "linear" counts as volume expansion.
            const bool linear = first == "linear";
            return {
                {rbSelect1, " Linear expansion"},
                {rbSelect2, " Volume expansion"},
                {laQuantity, linear ? "Length" : "Volume"},
                {laUQuantity, linear ? "m" : "L"},
                {laConstant, linear ? "Coefficient of linear expansion (1/°C)"
                                    : "Coefficient of volume expansion (1/°C)"},
                {laCalcResult, linear ? "Linear expansion" : "Volume expansion"},
                {laUCalcResult, linear ? "mm" : "mL"},
            };
        }
        case mode::Transfer:
            return {
                {laQuantity, "Mass"},
                {laUQuantity, "kg"},
                {laConstant, Joined("Specific Heat (", first, "/kg·°C)")},
                {laCalcResult, "Heat transfer"},
                {laUCalcResult, std::string(HeatResultUnit(first))},
            };
        // With "fusion" and "J" the constant reads "Latent heat of fusion (J/kg)" while the result
        // unit is "kJ". The first text is copied into the captions as it stands, but a text other
        // than "fusion" gives "Boiling point".
        case mode::Phases:
            return {
                {rbSelect1, " Melting"},
                {rbSelect2, " Vaporization"},
                {laQuantity, "Mass"},
                {laUQuantity, "kg"},
                {laConstant, Joined("Latent heat of ", first, " (", second, "/kg)")},
                {laConstant2, first == "fusion" ? "Melting point" : "Boiling point"},
                {laCalcResult, Joined("Heat of ", first)},
                {laUCalcResult, std::string(HeatResultUnit(second))},
            };
        case mode::Conduction:
            return {
                {laQuantity, "Surface area"},
                {laUQuantity, "m²"},
                {laConstant, "Thermal conductivity (W/m°C)"},
                {laCalcResult, "Rate of heat transfer"},
                {laUCalcResult, "W"},
            };
        case mode::Radiation:
            return {
                {laQuantity, "Surface area"},
                {laUQuantity, "m²"},
                {laConstant, "Object emissivity"},
                {laCalcResult, "Net rate of heat transfer"},
                {laUCalcResult, "W"},
            };
        default:
            return {};
    }
}

}  // namespace kalorium
