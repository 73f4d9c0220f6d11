#pragma once

#include <optional>

#include "materials/material_phase.h"

// At exactly its melting or boiling point a material is changing its phase, and the phase
// label can show only one side of the change: the side its rule gives to the point itself.
namespace kalorium {

enum class PointSide { AfterMelting, AfterVaporization, BeforeVaporization };

// The side the label shows when the temperature is exactly the point its rule compared it
// with; nothing when it lies elsewhere or no rule decided:
//   {TableAtOrAboveMelting, 0, 0, 100} -> AfterMelting      ("melting point <= t")
//   {TableAtOrAboveBoiling, 100, 0, 100} -> AfterVaporization
//   {CustomAtOrBelowBoiling, 100, 0, 100} -> BeforeVaporization  ("t <= boiling point")
//   {TableAtOrAboveMelting, 20, 0, 100} -> nullopt
std::optional<PointSide> SideAtThePoint(const PhaseDecision& decision);

}  // namespace kalorium
