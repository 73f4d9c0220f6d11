/*
 * Converts values between the units of the fields and those of the formulas. One table row per
 * Unit holds its dimension, symbol and factor; UnitOf finds it by index, and ToBase and FromBase
 * multiply or divide by the factor. Temperatures leave this path: ScaleOf recognises them, and
 * they go through the scale functions, because a factor cannot express an offset. The index lookup
 * depends on the order of the rows, which two checks enforce at compile time.
 */
#include "solver/solve_units.h"

#include <cstddef>
#include <iterator>
#include <optional>

#include "core/checked_math.h"
#include "core/temperature.h"

namespace kalorium {
namespace {

using enum Unit;
using enum Dimension;

// 1 cal = 4.186 J, the calorie the books of elementary physics use (and the main window's kcal
// setting: 4186 J/kg·°C is 1 kcal/kg·°C).
constexpr double kJoulesPerCalorie = 4.186;

// The 4186 rows follow from kJoulesPerCalorie and must change with it: 1 kcal is 1000 × 4.186 J,
// and 1 cal/g is 4.186 J over 0.001 kg.
constexpr UnitRow kUnits[] = {
    {Celsius, Temperature, "\u00B0C", 1},
    {Fahrenheit, Temperature, "\u00B0F", 1},
    {Kelvin, Temperature, "K", 1},
    {CelsiusDifference, TemperatureDifference, "\u00B0C", 1},
    {KelvinDifference, TemperatureDifference, "K", 1},
    // A difference of 9 °F is 5 °C: the scale's factor without its offset.
    {FahrenheitDifference, TemperatureDifference, "\u00B0F", kFiveNinths},
    {Millimetre, Length, "mm", 0.001},
    {Centimetre, Length, "cm", 0.01},
    {Metre, Length, "m", 1},
    {Kilometre, Length, "km", 1000},
    {SquareMillimetre, Area, "mm\u00B2", 1e-6},
    {SquareCentimetre, Area, "cm\u00B2", 1e-4},
    {SquareMetre, Area, "m\u00B2", 1},
    {Millilitre, Volume, "mL", 1e-6},
    {CubicCentimetre, Volume, "cm\u00B3", 1e-6},
    {Litre, Volume, "L", 0.001},
    {CubicMetre, Volume, "m\u00B3", 1},
    {Gram, Mass, "g", 0.001},
    {Kilogram, Mass, "kg", 1},
    {Tonne, Mass, "t", 1000},
    {Joule, Heat, "J", 1},
    {Kilojoule, Heat, "kJ", 1000},
    {Megajoule, Heat, "MJ", 1e6},
    {Calorie, Heat, "cal", kJoulesPerCalorie},
    {Kilocalorie, Heat, "kcal", 4186},
    {Watt, Power, "W", 1},
    {Kilowatt, Power, "kW", 1000},
    {Megawatt, Power, "MW", 1e6},
    {Second, Time, "s", 1},
    {Minute, Time, "min", 60},
    {Hour, Time, "h", 3600},
    {Day, Time, "d", 86400},
    {JoulePerKilogramDegree, SpecificHeat, "J/kg\u00B7\u00B0C", 1},
    {KilojoulePerKilogramDegree, SpecificHeat, "kJ/kg\u00B7\u00B0C", 1000},
    {CaloriePerGramDegree, SpecificHeat, "cal/g\u00B7\u00B0C", 4186},
    {KilocaloriePerKilogramDegree, SpecificHeat, "kcal/kg\u00B7\u00B0C", 4186},
    {JoulePerKilogram, LatentHeat, "J/kg", 1},
    {KilojoulePerKilogram, LatentHeat, "kJ/kg", 1000},
    {CaloriePerGram, LatentHeat, "cal/g", 4186},
    {KilocaloriePerKilogram, LatentHeat, "kcal/kg", 4186},
    {PerDegree, Expansion, "1/\u00B0C", 1},
    {MillionthPerDegree, Expansion, "10\u207B\u2076/\u00B0C", 1e-6},
    {WattPerMetreDegree, Conductivity, "W/m\u00B7\u00B0C", 1},
    {NoUnit, Ratio, "", 1},
};

// Compares each row's enumerator, as a number, with its index, so Unit must count from 0 without
// gaps.
constexpr bool RowsInEnumOrder() {
    for (std::size_t i = 0; i < std::size(kUnits); ++i) {
        if (static_cast<std::size_t>(kUnits[i].unit) != i) {
            return false;
        }
    }
    return true;
}

// Both checks are needed: swapped rows keep the count, and a missing last row keeps the order.
// NoUnit has to stay the last enumerator, since the count is taken from it.
static_assert(std::size(kUnits) == static_cast<std::size_t>(NoUnit) + 1, "one row per Unit");
static_assert(RowsInEnumOrder(), "the rows follow the order of Unit");

}  // namespace

// The reference points into the static table and stays valid for the whole run.
const UnitRow& UnitOf(Unit unit) {
    return kUnits[static_cast<std::size_t>(unit)];
}

// The unit returned is the one whose factor in the table is 1. Temperature and its difference need
// separate answers although both are in °C: 9 °F is about -12.8 °C as a temperature, but 5 °C as a
// difference.
Unit BaseUnit(Dimension dimension) {
    switch (dimension) {
        case Temperature:
            return Celsius;
        case TemperatureDifference:
            return CelsiusDifference;
        case Length:
            return Metre;
        case Area:
            return SquareMetre;
        case Volume:
            return CubicMetre;
        case Mass:
            return Kilogram;
        case Heat:
            return Joule;
        case Power:
            return Watt;
        case Time:
            return Second;
        case SpecificHeat:
            return JoulePerKilogramDegree;
        case LatentHeat:
            return JoulePerKilogram;
        case Expansion:
            return PerDegree;
        case Conductivity:
            return WattPerMetreDegree;
        case Ratio:
            return NoUnit;
    }
    return NoUnit;
}

// The scale of a temperature unit; nothing for a unit that converts by its factor.
std::optional<TempScale> ScaleOf(Unit unit) {
    // The dimension decides, not the symbol: FahrenheitDifference is also written °F, yet it has
    // to convert by its factor.
    if (UnitOf(unit).dimension != Temperature) {
        return std::nullopt;
    }
    // Whatever is neither Fahrenheit nor Kelvin counts as Celsius, so a new temperature unit needs
    // its own branch here.
    return unit == Fahrenheit ? TempScale::Fahrenheit
                              : (unit == Kelvin ? TempScale::Kelvin : TempScale::Celsius);
}

// Two hours become 2 × 3600 = 7200 s by the factor, while 273.15 K becomes 0 °C through the scale.
double ToBase(double value, Unit unit) {
    const auto scale = ScaleOf(unit);
    if (!scale) {
        return Mul(value, UnitOf(unit).toBase);
    }
    switch (*scale) {
        case TempScale::Celsius:
            return value;
        case TempScale::Fahrenheit:
            return FahrenheitToCelsius(value);
        case TempScale::Kelvin:
            return KelvinToCelsius(value);
    }
    return value;
}

// A division, not a multiplication by the inverse factor: 0.05 kg is 50 g and 5 °C is 9 °F
// exactly.
double FromBase(double value, Unit unit) {
    // The same split as in ToBase. The two must treat a unit alike, or a value would not come
    // back: 7200 s / 3600 is 2 h again.
    const auto scale = ScaleOf(unit);
    if (!scale) {
        return Div(value, UnitOf(unit).toBase);
    }
    switch (*scale) {
        case TempScale::Celsius:
            return value;
        case TempScale::Fahrenheit:
            return CelsiusToFahrenheit(value);
        case TempScale::Kelvin:
            return CelsiusToKelvin(value);
    }
    return value;
}

}  // namespace kalorium
