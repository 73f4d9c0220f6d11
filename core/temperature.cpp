#include "core/temperature.h"

#include "core/checked_math.h"

namespace kalorium {
namespace {

// The double nearest to 5/9, kept as a stored value so that every build converts alike,
// instead of a division computed at run time.
constexpr double kFiveNinths = 0.5555555555555556;
constexpr double kKelvinOffset = 273.15;

}  // namespace

double CelsiusToFahrenheit(double x) {
    return Add(Mul(1.8, x), 32);
}
double FahrenheitToCelsius(double x) {
    return Mul(Sub(x, 32), kFiveNinths);
}
double CelsiusToKelvin(double x) {
    return Add(x, kKelvinOffset);
}
double KelvinToCelsius(double x) {
    return Sub(x, kKelvinOffset);
}
double FahrenheitToKelvin(double x) {
    return Add(FahrenheitToCelsius(x), kKelvinOffset);
}
double KelvinToFahrenheit(double x) {
    return CelsiusToFahrenheit(Sub(x, kKelvinOffset));
}

}  // namespace kalorium
