#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "solver/relations.h"

// Each relation solved for each of its quantities: the rearranged formula as the working
// writes it, the quantities it divides by, and its value. Values are in the formulas' units
// (solver/solve_units.h): temperatures in °C, which radiation turns into kelvin itself.
namespace kalorium {

// One value per quantity, in the formulas' units.
struct SolveValues {
    std::array<double, kSolveQuantityCount> values{};
    double operator[](SolveQuantity quantity) const {
        return values[static_cast<std::size_t>(quantity)];
    }
    double& operator[](SolveQuantity quantity) {
        return values[static_cast<std::size_t>(quantity)];
    }
};

// The Stefan-Boltzmann constant as the main window's radiation stores it, in W/m²·K⁴.
inline constexpr double kSolverStefanBoltzmann = 5.67e-8;

struct Rearrangement {
    SolveQuantity unknown;
    // As RelationRow::formula: "{Mass} = {Heat} / ({SpecHeat} · {TempDiff})".
    std::string_view formula;
    // A zero among these leaves no solution. In radiation TempDiff stands for T₂⁴ − T₁⁴, which
    // is zero exactly when the two temperatures are equal.
    std::span<const SolveQuantity> divisors;
    // The unknown's value; nothing where no real value solves it (a fourth root of a negative
    // number). Checked arithmetic: an overflow throws ArithmeticError.
    std::optional<double> (*value)(const SolveValues&);
};

// The rearrangement of a relation for an unknown it takes directly; nullptr for a temperature
// of a relation that takes Δt (the temperature difference solves those) and for a quantity the
// relation does not take:
//   RearrangementFor(Relation::HeatTransfer, Mass)->formula
//     == "{Mass} = {Heat} / ({SpecHeat} · {TempDiff})"
//   RearrangementFor(Relation::HeatTransfer, Temp1) == nullptr
const Rearrangement* RearrangementFor(Relation relation, SolveQuantity unknown);

// The temperature difference of a relation that takes Δt, solved for t₁, t₂ or Δt: t₂ − t₁, or
// the hot first temperature minus the cold second one.
const Rearrangement* DifferenceRearrangementFor(bool hotFirst, SolveQuantity unknown);

}  // namespace kalorium
