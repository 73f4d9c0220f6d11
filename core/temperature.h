#pragma once

#include <string_view>

// The three temperature scales. Each conversion is evaluated in the order written, one
// rounding per operation, through the checked arithmetic (a huge value overflows):
//   CelsiusToFahrenheit(-40) == -40,  FahrenheitToCelsius(98.6) == 37,
//   CelsiusToFahrenheit(-273.15) == -459.66999999999996
namespace kalorium {

// Unit texts in UTF-8; the degree sign is U+00B0.
inline constexpr std::string_view kCelsiusUnit = "\u00B0C";
inline constexpr std::string_view kFahrenheitUnit = "\u00B0F";
inline constexpr std::string_view kKelvinUnit = "K";

// The scales in the order of the scale list.
enum class TempScale { Celsius, Fahrenheit, Kelvin };

constexpr std::string_view UnitText(TempScale scale) {
    switch (scale) {
        case TempScale::Celsius:
            return kCelsiusUnit;
        case TempScale::Fahrenheit:
            return kFahrenheitUnit;
        case TempScale::Kelvin:
            return kKelvinUnit;
    }
    return {};
}

// The stored constants of the conversions. 0.5555555555555556 is the double nearest to 5/9,
// kept as a stored value so that every build converts alike, instead of a division computed at
// run time.
inline constexpr double kFahrenheitPerCelsius = 1.8;
inline constexpr double kFahrenheitAtZeroCelsius = 32;
inline constexpr double kFiveNinths = 0.5555555555555556;
inline constexpr double kKelvinOffset = 273.15;

double CelsiusToFahrenheit(double x);  // 1.8 * x + 32
double FahrenheitToCelsius(double x);  // (x - 32) * 0.5555555555555556
double CelsiusToKelvin(double x);      // x + 273.15
double KelvinToCelsius(double x);      // x - 273.15
double FahrenheitToKelvin(double x);   // FahrenheitToCelsius(x) + 273.15
double KelvinToFahrenheit(double x);   // CelsiusToFahrenheit(x - 273.15)

}  // namespace kalorium
