/*
 * Builds the list of steps that explains a finished calculation, without wording any of them. The
 * frame is shared: title, formula and result come from the mode's row and variant, and the row's
 * own working function adds the steps between. A mode without a formula gets neither the formula
 * nor the result step.
 */
#include "modes/working.h"

#include <string_view>
#include <utility>
#include <vector>

#include "modes/mode.h"

namespace kalorium {
namespace {

// Optional fields that were not filled in are skipped, so they have no influence on the figures.
Figures TypedFigures(const CalcRequest& request, bool constantsTyped) {
    std::vector<std::string_view> typed{request.temperature};
    for (const auto* text : {&request.temperature2, &request.quantity, &request.quantity2}) {
        if (*text) {
            typed.emplace_back(**text);
        }
    }
    if (constantsTyped) {
        for (const auto* text : {&request.constant, &request.constant2}) {
            if (*text) {
                typed.emplace_back(**text);
            }
        }
    }
    return WorkingFigures(typed);
}

}  // namespace

Working DescribeWorking(const CalcRequest& request, const CheckedCalculation& checked,
                        const FieldValues& values, const std::optional<ResultTerms>& terms,
                        std::optional<std::string> source) {
    const ModeChoice choice{request.expansion, request.phaseChange, request.heatUnit};
    // Has to be read before source is moved into the row's working function below.
    const bool constantsTyped = !source.has_value();
    Working working{choice, {}, TypedFigures(request, constantsTyped)};
    const ModeRow& row = RowOf(request.mode);
    const ModeVariant& variant = VariantOf(row, choice);
    const bool hasFormula = row.formula != nullptr;
    std::vector<WorkingStep>& steps = working.steps;
    steps.emplace_back(TitleStep{row.title, variant.lines.variant});
    if (hasFormula) {
        steps.emplace_back(FormulaStep{variant.lines.formula});
    }
    // Without terms a default ResultTerms stands in, so the input can be built the same way for
    // the scales mode.
    const ResultTerms computed = terms.value_or(ResultTerms{});
    const WorkingInput in{request, constantsTyped, checked,       values,          computed,
                          variant, choice,         request.scale, row.formulaScale};
    row.working(in, std::move(source), steps);
    // Takes the scaled result, not the amount: 334.88 for a heat transfer of 334880 J.
    if (hasFormula) {
        steps.emplace_back(ResultStep{variant.lines.resultSymbol, computed.result});
    }
    return working;
}

}  // namespace kalorium
