/*
 * Reads a field's text into a number with its figures, or into the reason it cannot be read, and
 * picks the figures of an answer.
 */
#include "solver/typed_value.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/number_style.h"

namespace kalorium {

std::variant<TypedValue, SolveProblem> ReadTyped(Term quantity, const SolveField& field) {
    if (field.text.find_first_not_of(" \t") == std::string::npos) {
        return SolveProblem{ProblemKind::Missing, quantity, {}, std::nullopt, false};
    }
    const auto number = ReadSolverNumber(field.text);
    if (!number) {
        // Collects the quantity's units, not just the field's, so "50 g" is recognised in a
        // kilogram field.
        std::vector<std::string_view> units;
        for (const Unit unit : QuantityOf(quantity).units) {
            units.push_back(UnitOf(unit).symbol);
        }
        return SolveProblem{ProblemKind::NotANumber, quantity, field.text,
                            UnitTypedInField(field.text, units), false};
    }
    // Figures are counted on the text, since the number 50 no longer shows the zero of "50.0".
    return TypedValue{*number, ToBase(*number, field.unit),
                      SignificantFigures(PlainNumberText(field.text))};
}

int FewestFigures(std::span<const int> figures) {
    // Here 0 means none found yet.
    int fewest = 0;
    for (const int each : figures) {
        if (each > 0 && (fewest == 0 || each < fewest)) {
            fewest = each;
        }
    }
    return fewest == 0 ? kFewestFigures : fewest;
}

}  // namespace kalorium
