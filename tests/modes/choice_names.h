#pragma once

#include "modes/calc_mode.h"

// Short names for the kinds and units in the rows of test tables.
namespace kalorium::testing::choice_names {

inline constexpr auto Linear = ExpansionKind::Linear;
inline constexpr auto Volume = ExpansionKind::Volume;
inline constexpr auto Fusion = PhaseChangeKind::Fusion;
inline constexpr auto Vaporization = PhaseChangeKind::Vaporization;
inline constexpr auto J = HeatUnit::Joule;
inline constexpr auto kJ = HeatUnit::Kilojoule;
inline constexpr auto kcal = HeatUnit::Kilocalorie;

}  // namespace kalorium::testing::choice_names
