#include "modes/working.h"

#include <utility>

#include "modes/mode.h"

namespace kalorium {

Working DescribeWorking(const CalcRequest& request, const CheckedCalculation& checked,
                        const FieldValues& values, const std::optional<ResultTerms>& terms,
                        std::optional<std::string> source) {
    const ModeChoice choice{request.expansion, request.phaseChange, request.heatUnit};
    Working working{choice, {}};
    const ModeRow& row = RowOf(request.mode);
    const ModeVariant& variant = VariantOf(row, choice);
    const bool hasFormula = row.formula != nullptr;
    std::vector<WorkingStep>& steps = working.steps;
    steps.emplace_back(TitleStep{row.title, variant.lines.variant});
    if (hasFormula) {
        steps.emplace_back(FormulaStep{variant.lines.formula});
    }
    const ResultTerms computed = terms.value_or(ResultTerms{});
    const WorkingInput in{checked, values,        computed,        variant,
                          choice,  request.scale, row.formulaScale};
    row.working(in, std::move(source), steps);
    if (hasFormula) {
        steps.emplace_back(ResultStep{variant.lines.resultSymbol});
    }
    return working;
}

}  // namespace kalorium
