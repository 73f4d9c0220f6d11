#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "modes/quantities.h"

// A mode's relation solved for each of its quantities, written in the mode's file beside its
// formula: the rearranged formula as the working writes it, the quantities it divides by, and
// its value. Values are in the formulas' units (modes/quantities.h, Unit and BaseUnit):
// temperatures in °C, which radiation turns into kelvin itself.
namespace kalorium {

// One value per quantity, in the formulas' units.
struct SolveValues {
    std::array<double, kTermCount> values{};
    double operator[](Term quantity) const { return values[static_cast<std::size_t>(quantity)]; }
    double& operator[](Term quantity) { return values[static_cast<std::size_t>(quantity)]; }
};

// The Stefan-Boltzmann constant as radiation stores it, in W/m²·K⁴.
inline constexpr double kStefanBoltzmann = 5.67e-8;

struct Rearrangement {
    Term unknown;
    // As the working writes it, each quantity as its key in braces, which the window replaces
    // by the symbol or by the value with its unit; {Sigma} is the Stefan-Boltzmann constant,
    // {Abs1} and {Abs2} the two temperatures in kelvin:
    //   "{Mass} = {Heat} / ({SpecHeat} · {TempDiff})"
    std::string_view formula;
    // A zero among these leaves no solution. In radiation TemperatureDifference stands for T₂⁴ −
    // T₁⁴, which is zero exactly when the two temperatures are equal.
    std::span<const Term> divisors;
    // The unknown's value; nothing where no real value solves it (a fourth root of a negative
    // number). Checked arithmetic: an overflow throws ArithmeticError.
    std::optional<double> (*value)(const SolveValues&);
};

// The helpers of the rearranged formulas.
using SolvedValue = std::optional<double>;
constexpr std::span<const Term> kNoDivisor{};

}  // namespace kalorium
