#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/temperature.h"
#include "modes/calc_mode.h"
#include "modes/calc_values.h"
#include "modes/text_ids.h"

// The checks and formulas of the "Calculation" command, without any window.
//
// The command runs in two stages because the window has work of its own between them: the
// warning about hot and cold, the texts written back and the scales table all come before the
// result, and a formula that fails must find the table already filled.
//   CheckCalculation  reads the shown fields in the command's fixed order and gives either the
//                     first failure or the checked values;
//   EvaluateResult    evaluates the formula of the mode on the checked values.
// Neither catches anything: a text that is not a number throws InvalidNumber (core/number_text.h)
// at the field where it is read, and an arithmetic failure, a comparison with not-a-number
// among them, throws ArithmeticError (core/checked_math.h) at the step that meets it.
namespace kalorium {

// The edit fields the command reads, to tell the window where the focus goes.
enum class CalcField { Temperature, Temperature2, Quantity, Quantity2, Constant, Constant2 };

// What the command reads from the window. A field the layout hides is nullopt and takes no part;
// a shown field with the empty text is empty. Texts are UTF-8.
struct CalcRequest {
    CalcMode mode = CalcMode::Scales;
    std::string temperature;  // always shown
    std::optional<std::string> temperature2;
    std::optional<std::string> quantity;
    std::optional<std::string> quantity2;
    std::optional<std::string> constant;
    std::optional<std::string> constant2;
    ExpansionKind expansion = ExpansionKind::Linear;
    // The kind the radio buttons show, which sets the limits of a latent heat.
    PhaseChangeKind phaseChange = PhaseChangeKind::Fusion;
    HeatUnit heatUnit = HeatUnit::Joule;
    TempScale scale = TempScale::Celsius;  // of the typed temperatures
    bool constantsCheckingDisabled = false;
    // Called with the field of the first failure at the moment it is recorded, so that the
    // focus is where it belongs also when a later field throws in the same command.
    std::function<void(CalcField)> focusField;
};

// The first failure of a command: a field's value missing or implausible, or a message of its
// own, which for a constant beyond its limits names the limits.
enum class FailureKind { MissingValue, Message };

struct CalcFailure {
    FailureKind kind = FailureKind::MissingValue;
    // MissingValue: the field's name, as in "Invalid or missing value for mass!"; Message: the
    // message, whose %1 and %2 are lowest and highest.
    TextId text = TextId::Temperature1Field;
    std::string_view lowest;
    std::string_view highest;
    CalcField focus = CalcField::Temperature;
    bool operator==(const CalcFailure&) const = default;
};

using CalcCheck = std::variant<CalcFailure, CheckedCalculation>;

// Reads and checks every shown field, updating values as it goes. Examples:
//   Transfer, temperatures "20" and "", ...     -> missing Temperature2Field, focus Temperature2
//   Scales, "-273.16" °C                        -> message BelowAbsoluteZeroMessage, focus
//                                                  Temperature
//   Conduction, temperatures "20" and "100", ... -> checked, temperatures[0].celsius == 100,
//                                                  exchange {"100", "20"}
CalcCheck CheckCalculation(const CalcRequest& request, FieldValues& values);

// The formula of the mode (modes/mode.h) on the checked values, step by step; a mode without
// a formula (temperature scales) throws std::invalid_argument. heatUnit matters in heat
// transfer only. Examples:
//   Transfer, 20 °C and 100 °C, c 4186, m 1, Joule -> amount 334880, result 334.88
//   Radiation, 0 °C and 100 °C, area 1, emissivity 1 -> result 783.6645768912449
//   Conduction with a thickness of 0               -> throws ArithmeticError
ResultTerms EvaluateResult(CalcMode mode, const CheckedCalculation& checked,
                           const FieldValues& values, HeatUnit heatUnit);

// The unit the result label shows, where it depends on the heat unit, and whether it is
// written before the result is computed (phase changes) or after it (heat transfer):
//   (Transfer, Joule) -> kJ, (Transfer, Kilocalorie) -> kcal, (Phases, Kilojoule) -> kJ,
//   (Conduction, Joule) -> nullopt
std::optional<HeatUnit> ResultUnit(CalcMode mode, HeatUnit heatUnit);
bool ResultUnitBeforeResult(CalcMode mode);

// Whether the mode computes a result, beside the scales table that every calculation fills:
//   HasResult(CalcMode::Scales) -> false, HasResult(CalcMode::Radiation) -> true
bool HasResult(CalcMode mode);
// Whether the phase of the material is told beside the result: phase changes only.
bool TellsPhase(CalcMode mode);

}  // namespace kalorium
