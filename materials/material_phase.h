#pragma once

#include <string>
#include <string_view>

#include "materials/material_table.h"

// The phase of the material at the temperature of a phase-change calculation, as the label
// under the melting or boiling point tells it.
namespace kalorium {

// The phase of a material at a temperature, as the phase label ends.
enum class PhaseWord {
    None,              // no phase word: neither kind chosen, or no entry of that name
    Unknown,           // "unknown"
    Solid,             // "solid"
    SolidIce,          // "solid (ice)"
    Liquid,            // "liquid"
    Gasiform,          // "gasiform"
    GasiformSteam,     // "gasiform (steam)"
    LiquidOrGasiform,  // "liquid or gasiform"
    SolidOrLiquid,     // "solid or liquid"
};

struct PhaseQuery {
    std::string_view material;  // the chosen item's name
    bool custom = false;        // the chosen item shows the name "--custom--"
    bool temperatureGiven = false;
    double celsius = 0;  // the temperature in °C, whatever scale it was typed in
    // The custom material's melting point (melting selected) or boiling point (vaporization
    // selected), in °C; without it the phase is unknown.
    bool pointGiven = false;
    double point = 0;
    bool meltingSelected = false;
    bool vaporizationSelected = false;
};

// Which rule decided the phase, so that the working can tell the rule the label followed.
enum class PhaseRule {
    None,                    // no temperature, no entry of that name, or no kind chosen: no word
    TableAtOrAboveBoiling,   // boiling point <= t
    TableAtOrAboveMelting,   // melting point <= t < boiling point
    TableBelowMelting,       // t < melting point, and t < boiling point
    CustomUnknown,           // the custom material's point was left empty
    CustomBelowMelting,      // t < melting point
    CustomAtOrAboveMelting,  // melting point <= t
    CustomAboveBoiling,      // boiling point < t
    CustomAtOrBelowBoiling,  // t <= boiling point
};

// The rule with the values it compared: the temperature, and the entry's points for a table
// material, or for the custom material the typed point in the one its kind uses.
struct PhaseDecision {
    PhaseRule rule = PhaseRule::None;
    double celsius = 0;
    double meltingPoint = 0;
    double boilingPoint = 0;
    bool operator==(const PhaseDecision&) const = default;
};

// What the phase label tells: of the custom material or of a named one (its name lowered), and
// the phase word, which the window puts after "Phase of ... at actual t° = ".
struct PhaseLabel {
    bool shown = false;
    bool custom = false;
    std::string material;  // the name with A to Z lowered; empty for the custom material
    PhaseWord phase = PhaseWord::None;
    PhaseDecision decision;  // the rule that gave the phase word
    bool operator==(const PhaseLabel&) const = default;
};

// The label of the phase. Without a temperature it is hidden and has no phase word.
// A table material is judged by every entry of that exact name, the last one deciding:
//   "Water" at -0.01 -> {shown, "water", SolidIce}
//   the custom entry, melting point 0, at 0 -> {shown, custom, LiquidOrGasiform}
// decision tells which rule gave the word:
//   "Water" at 20 -> decision {TableAtOrAboveMelting, 20, 0, 100}
// The comparisons are checked: a not-a-number temperature throws ArithmeticError.
PhaseLabel DescribePhase(const PhaseQuery& query, const TMaterials& table);

}  // namespace kalorium
