/*
 * Converts temperatures through the checked arithmetic with Celsius as the hub, so the
 * Fahrenheit-Kelvin conversions round three times, the others once or twice.
 */
#include "core/temperature.h"

#include "core/checked_math.h"

namespace kalorium {

double CelsiusToFahrenheit(double x) {
    return Add(Mul(kFahrenheitPerCelsius, x), kFahrenheitAtZeroCelsius);
}
double FahrenheitToCelsius(double x) {
    return Mul(Sub(x, kFahrenheitAtZeroCelsius), kFiveNinths);
}
double CelsiusToKelvin(double x) {
    return Add(x, kKelvinOffset);
}
double KelvinToCelsius(double x) {
    return Sub(x, kKelvinOffset);
}
// 32 becomes 0 Celsius, then 273.15.
double FahrenheitToKelvin(double x) {
    return Add(FahrenheitToCelsius(x), kKelvinOffset);
}
double KelvinToFahrenheit(double x) {
    return CelsiusToFahrenheit(Sub(x, kKelvinOffset));
}

}  // namespace kalorium
