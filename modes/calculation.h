#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/temperature.h"
#include "modes/calc_mode.h"
#include "modes/text_ids.h"

// The checks and formulas of the "Calculation" command, without any window.
//
// The command runs in two stages because the window has work of its own between them: the
// warning about hot and cold, the texts written back and the scales table all come before the
// result, and a formula that fails must find the table already filled.
//   CheckCalculation  reads the shown fields in the command's fixed order and gives either the
//                     first failure or the checked values;
//   ComputeResult     evaluates the formula of the mode on the checked values.
// Neither catches anything: a text that is not a number throws InvalidNumber (core/number_text.h)
// at the field where it is read, and an arithmetic failure, a comparison with not-a-number
// among them, throws ArithmeticError (core/checked_math.h) at the step that meets it.
namespace kalorium {

// The edit fields the command reads, to tell the window where the focus goes.
enum class CalcField { Temperature, Temperature2, Quantity, Quantity2, Constant, Constant2 };

// The numbers the window keeps between commands (rTemp1 .. rConstant2), in the scale and units
// as typed. The check writes each one at the moment it accepts its field and leaves the others,
// so whatever the outcome, a thrown error included, they are as the command leaves them.
struct FieldValues {
    double temp1 = 0;
    double temp2 = 0;
    double quantity = 0;
    double quantity2 = 0;
    double constant = 0;
    double constant2 = 0;
};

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

// One temperature in the three scales.
struct Scales {
    double celsius = 0;
    double fahrenheit = 0;
    double kelvin = 0;
};

// In heat conduction the hot temperature comes first; typed the other way round, the two were
// exchanged and the fields get these texts (General15 of the exchanged numbers).
struct HotColdExchange {
    std::string temperatureText;
    std::string temperature2Text;
};

struct CheckedCalculation {
    int temperatureCount = 0;  // 0 only in phase changes with the temperature left empty
    // Temperature 1 and 2, rows 1 and 2 of the scales table; only the first temperatureCount are
    // set.
    std::array<Scales, 2> temperatures{};
    std::optional<HotColdExchange> exchange;
};

using CalcCheck = std::variant<CalcFailure, CheckedCalculation>;

// Reads and checks every shown field, updating values as it goes. Examples:
//   Transfer, temperatures "20" and "", ...     -> missing Temperature2Field, focus Temperature2
//   Scales, "-273.16" °C                        -> message BelowAbsoluteZeroMessage, focus
//                                                  Temperature
//   Conduction, temperatures "20" and "100", ... -> checked, temperatures[0].celsius == 100,
//                                                  exchange {"100", "20"}
CalcCheck CheckCalculation(const CalcRequest& request, FieldValues& values);

// Every value one evaluation of a mode's formula computes on its way to the result, so that
// the working shows the very numbers behind the result. Which are set depends on the mode:
//   expansion  difference = T2 − T1, product = α × L (or β × V), amount = difference × product
//              in m (or L), result = amount × 1000 in mm (or mL)
//   transfer   difference = T2 − T1, product = c × m, amount = difference × product in J (or
//              kcal), result = amount / 1000 in kJ (or amount in kcal)
//   phases     result = m × L
//   conduction difference = T1 − T2, product = k × A, amount = difference × product,
//              thickness = d × 0.01 in m, result = amount / thickness
//   radiation  fourthPower1 = T1⁴, fourthPower2 = T2⁴ (K), difference = T2⁴ − T1⁴,
//              product = σ × A, factor = product × ε, result = difference × factor
struct ResultTerms {
    double difference = 0;
    double product = 0;
    double amount = 0;
    double thickness = 0;
    double fourthPower1 = 0;
    double fourthPower2 = 0;
    double factor = 0;
    double result = 0;
};

// The stored constants of the formulas.
inline constexpr double kStefanBoltzmann = 5.67e-8;  // W/(m²·K⁴)
inline constexpr double kCentimetre = 0.01;          // m
inline constexpr double kThousand = 1000;            // m to mm, L to mL, J to kJ

// The formula of modes 1 to 5 on the checked values, step by step (temperature scales have
// none and throw std::invalid_argument). heatUnit matters in heat transfer only. Examples:
//   Transfer, 20 °C and 100 °C, c 4186, m 1, Joule -> amount 334880, result 334.88
//   Conduction with a thickness of 0               -> throws ArithmeticError
ResultTerms EvaluateResult(CalcMode mode, const CheckedCalculation& checked,
                           const FieldValues& values, HeatUnit heatUnit);

// The result alone, as EvaluateResult computes it:
//   Radiation, 0 °C and 100 °C, area 1, emissivity 1 -> 783.6645768912449
double ComputeResult(CalcMode mode, const CheckedCalculation& checked, const FieldValues& values,
                     HeatUnit heatUnit);

// The formula of each mode, evaluated in the order written, through the checked arithmetic,
// with the values on the way (ResultTerms). Temperature 1 is checked.temperatures[0] (in heat
// conduction the hot one), temperature 2 checked.temperatures[1].
//   (T2 - T1) °C × (α × L) × 1000, in mm or mL
ResultTerms ExpansionResult(const CheckedCalculation& checked, const FieldValues& values, HeatUnit);
//   (T2 - T1) °C × (c × m), divided by 1000 when the heat unit is J
ResultTerms TransferResult(const CheckedCalculation& checked, const FieldValues& values,
                           HeatUnit heatUnit);
//   m × L
ResultTerms PhaseChangeResult(const CheckedCalculation& checked, const FieldValues& values,
                              HeatUnit);
//   ((T1 - T2) °C × (k × A)) / (d × 0.01)
ResultTerms ConductionResult(const CheckedCalculation& checked, const FieldValues& values,
                             HeatUnit);
//   (T2⁴ - T1⁴) K × ((5.67e-8 × A) × ε)
ResultTerms RadiationResult(const CheckedCalculation& checked, const FieldValues& values, HeatUnit);

// The unit the result label shows, where it depends on the heat unit, and whether it is
// written before the result is computed (phase changes) or after it (heat transfer):
//   (Transfer, Joule) -> kJ, (Transfer, Kilocalorie) -> kcal, (Phases, Kilojoule) -> kJ,
//   (Conduction, Joule) -> nullopt
std::optional<HeatUnit> ResultUnit(CalcMode mode, HeatUnit heatUnit);
bool ResultUnitBeforeResult(CalcMode mode);

}  // namespace kalorium
