#pragma once

#include <span>
#include <variant>

#include "solver/solve.h"

// A value field of the solver read as every one of its relations reads it: the number in the
// field's own unit and in the formulas' unit, with its significant figures; or why it cannot
// be read (empty, or no number, with a hint where the text holds one of the quantity's units).
namespace kalorium {

struct TypedValue {
    double typed = 0;  // in the field's unit
    double base = 0;   // in the formulas' unit
    int figures = 0;   // SignificantFigures of the text; 0 for a zero
};

//   ReadTyped(Mass, {"50.0", Gram}) -> {50, 0.05, 3}
//   ReadTyped(Mass, {" ", Gram}) -> Missing Mass
//   ReadTyped(Mass, {"50 g", Kilogram}) -> NotANumber Mass, "50 g", hint {"50", "g"}
std::variant<TypedValue, SolveProblem> ReadTyped(Term quantity, const SolveField& field);

// The answer's figures: the fewest among the values used that have any; where only zeros
// were given, the book's usual three (kFewestFigures):
//   FewestFigures({3, 2, 0}) == 2      FewestFigures({0}) == 3
int FewestFigures(std::span<const int> figures);

}  // namespace kalorium
