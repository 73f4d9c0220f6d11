#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/number_style.h"
#include "modes/calc_mode.h"
#include "modes/calculation.h"
#include "modes/working_steps.h"

// The working behind a result: the steps of one successful calculation, in its order of
// evaluation, each with the values the calculation read and computed (modes/working_steps.h).
// Nothing here is worded; the window turns each step into a line of text, and it writes the
// last line from the result field itself. The steps of each mode:
//   scales      per temperature: Typed, then its two Conversions through °C
//   expansion   Title, Formula, Given, Difference, Substitution, Factor (m to mm or L to mL),
//               Result
//   transfer    Title, Formula, Given, Difference, Substitution, Result
//   phases      Title, Formula, Given, Substitution, BothWays, Phase and Point (when a
//               temperature was given), Result
//   conduction  Title, Formula, Names, Exchange (when hot and cold were exchanged), Given,
//               Factor (cm to m), Difference, Substitution, Result
//   radiation   Title, Formula, Names, Given, Substitution, Direction, Result
namespace kalorium {

struct Working {
    ModeChoice choice;  // the kinds and the heat unit the calculation read
    std::vector<WorkingStep> steps;
    // The significant figures of the values the working computed (core/number_style.h): from
    // the texts the user typed, the temperatures and quantities always, the constants with
    // "--custom--" only, since a listed material's stand in the table.
    Figures figures;
};

// The working of a successful calculation from what the command read (request, checked,
// values as CheckCalculation left them) and computed (terms, nullopt in the scales mode, where
// nothing is computed). source as in GivenStep. Example: heat transfer, water, 20 °C to
// 100 °C, 1 kg, Joule -> Title, Formula, Given {c 4186, m 1, t₁ 20, t₂ 100; "water"},
// Difference {t₂ 100, t₁ 20 -> 80}, Substitution {c 4186, m 1, Δt 80 -> 334880},
// Result {334.88}; figures {3, 1} (of "20", "100" and "1").
Working DescribeWorking(const CalcRequest& request, const CheckedCalculation& checked,
                        const FieldValues& values, const std::optional<ResultTerms>& terms,
                        std::optional<std::string> source);

}  // namespace kalorium
