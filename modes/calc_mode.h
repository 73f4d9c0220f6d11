#pragma once

#include <cstddef>
#include <string_view>

#include "core/enum_count.h"
#include "core/temperature.h"

// The calculation modes and the kinds and units that choose between the variants of a mode.
// The window keeps them in its state fields (iCalc a number, sExpansion, sPhaseChange,
// sTempUnit and sHeatUnit texts) and turns them into these types at its edge
// (app/mode_keys.h); below the window only the types are used.
//
// Adding a mode: an enumerator here, IsLast moved to it (-Wswitch stops at IsLast), a file of
// its own in modes/ with its ModeFile, declared in modes/mode.h (the build names both until
// they are written), and whatever else the compiler then names: every switch over CalcMode
// covers each enumerator, with no default. The tests then name the window's part: the tests'
// tables of modes do not build without the new mode's entry, and the tests fail until the
// "Calculation" menu has a command that enters it and the help a section that tells it.
namespace kalorium {

enum class CalcMode { Scales, Expansion, Transfer, Phases, Conduction, Radiation };

constexpr bool IsLast(CalcMode mode) {
    switch (mode) {
        case CalcMode::Scales:
        case CalcMode::Expansion:
        case CalcMode::Transfer:
        case CalcMode::Phases:
        case CalcMode::Conduction:
            return false;
        case CalcMode::Radiation:
            return true;
    }
    return false;
}

inline constexpr std::size_t kModeCount = CountOf<CalcMode>();

constexpr std::size_t IndexOf(CalcMode mode) {
    return static_cast<std::size_t>(mode);
}

// The first radio button stands for the first kind of both, the second for the second.
enum class ExpansionKind { Linear, Volume };
enum class PhaseChangeKind { Fusion, Vaporization };

enum class HeatUnit { Joule, Kilojoule, Kilocalorie };

// "J", "kJ", "kcal"; the unit of a temperature scale is UnitText(TempScale) (core/temperature.h).
constexpr std::string_view UnitText(HeatUnit unit) {
    switch (unit) {
        case HeatUnit::Joule:
            return "J";
        case HeatUnit::Kilojoule:
            return "kJ";
        case HeatUnit::Kilocalorie:
            return "kcal";
    }
    return {};
}

// What chooses between the variants of a mode: the kind of expansion or of phase change, and
// the heat unit.
struct ModeChoice {
    ExpansionKind expansion = ExpansionKind::Linear;
    PhaseChangeKind phaseChange = PhaseChangeKind::Fusion;
    HeatUnit heatUnit = HeatUnit::Joule;
};

}  // namespace kalorium
