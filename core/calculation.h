#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/mode_layout.h"
#include "core/temperature.h"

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
    int mode = mode::Scales;
    std::string temperature;  // always shown
    std::optional<std::string> temperature2;
    std::optional<std::string> quantity;
    std::optional<std::string> quantity2;
    std::optional<std::string> constant;
    std::optional<std::string> constant2;
    std::string expansion = "linear";                  // "linear" or "volume"
    std::string heatUnit = "J";                        // "J", "kJ" or "kcal"
    std::string tempUnit = std::string(kCelsiusUnit);  // "°C", "°F", anything else is kelvin
    bool constantsCheckingDisabled = false;
    bool select1Checked = true;  // linear expansion or melting
    // Called with the field of the first failure at the moment it is recorded, so that the
    // focus is where it belongs also when a later field throws in the same command.
    std::function<void(CalcField)> focusField;
};

// The first failure of a command.
struct CalcFailure {
    // A field name ("mass") or a whole message marked by a leading "*".
    std::string error;
    CalcField focus = CalcField::Temperature;
};

// The text of the "Data error" box:
//   {"mass", ...}                  -> "Invalid or missing value for mass!"
//   {"*Emissivity must be ...", ...} -> "Emissivity must be ..."
std::string DataErrorText(const CalcFailure& failure);

// The title of the command's boxes: the data-error report and the warning below.
inline constexpr std::string_view kDataErrorTitle = "Data error";
// The warning box shown before hot and cold are exchanged in heat conduction.
inline constexpr std::string_view kHotColdWarning =
    "\"Hot\" object temperature must be greater than \"cold\" object temperature. Values will "
    "be exchanged!";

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
//   mode 2, temperatures "20" and "", ...          -> CalcFailure{"temperature 2", Temperature2}
//   mode 0, "-273.16" °C                           -> CalcFailure{"*Temperature cannot be under
//                                                     absolute zero!", Temperature}
//   mode 4, temperatures "20" and "100", ...       -> checked, temperatures[0].celsius == 100,
//                                                     exchange {"100", "20"}
CalcCheck CheckCalculation(const CalcRequest& request, FieldValues& values);

// The result of modes 1 to 5 from the checked values (mode 0 has none and throws
// std::invalid_argument). heatUnit matters in heat transfer only. Examples:
//   mode 5, 0 °C and 100 °C, area 1, emissivity 1 -> 783.6645768912449
//   mode 4 with a thickness of 0                   -> throws ArithmeticError
double ComputeResult(int mode, const CheckedCalculation& checked, const FieldValues& values,
                     std::string_view heatUnit);

// The unit the result label shows, where it depends on the heat unit:
//   (2, "J") -> "kJ", (2, "kcal") -> "kcal", (3, "kJ") -> "kJ", (4, "J") -> nullopt
std::optional<std::string> ResultUnit(int mode, std::string_view heatUnit);

}  // namespace kalorium
