#pragma once

#include <array>
#include <optional>
#include <string>

// The numbers one calculation reads and computes, as every mode's formula and working take
// them.
namespace kalorium {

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

}  // namespace kalorium
