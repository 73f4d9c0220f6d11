#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "modes/solved.h"
#include "solver/relations.h"

// Each relation solved for each of its quantities: the rearranged formulas of the main window's
// modes are in their modes' files (modes/solved.h); the temperature difference and the heat
// over a time, which no mode calculates, are the solver's own.
namespace kalorium {

// The rearrangement of a relation for an unknown it takes directly; nullptr for a temperature
// of a relation that takes Δt (the temperature difference solves those) and for a quantity the
// relation does not take:
//   RearrangementFor(Relation::HeatTransfer, Mass)->formula
//     == "{Mass} = {Heat} / ({SpecHeat} · {TempDiff})"
//   RearrangementFor(Relation::HeatTransfer, Temperature1) == nullptr
const Rearrangement* RearrangementFor(Relation relation, Term unknown);

// The relation's own formula, written as Rearrangement::formula: the one solved for its result.
//   RelationFormula(Relation::HeatOverTime) == "{Heat} = {Power} · {Time}"
std::string_view RelationFormula(Relation relation);

// The temperature difference of a relation that takes Δt, solved for t₁, t₂ or Δt: t₂ − t₁, or
// the hot first temperature minus the cold second one.
const Rearrangement* DifferenceRearrangementFor(bool hotFirst, Term unknown);

}  // namespace kalorium
