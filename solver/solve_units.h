#pragma once

#include <optional>
#include <string_view>

#include "core/temperature.h"

// The units a problem gives its values in, each one row: the kind of quantity it measures,
// its symbol as the window and the working write it (UTF-8), and its factor to the unit the
// formulas compute in. Temperatures are the exception: they convert through the three scales
// (core/temperature.h), not by a factor.
namespace kalorium {

// What a unit measures; the formulas compute in the first unit of each comment.
enum class Dimension {
    Temperature,            // °C
    TemperatureDifference,  // °C (the same as K)
    Length,                 // m
    Area,                   // m²
    Volume,                 // m³
    Mass,                   // kg
    Heat,                   // J
    Power,                  // W
    Time,                   // s
    SpecificHeat,           // J/kg·°C
    LatentHeat,             // J/kg
    Expansion,              // 1/°C
    Conductivity,           // W/m·°C
    Ratio,                  // no unit (the emissivity)
};

enum class Unit {
    Celsius,
    Fahrenheit,
    Kelvin,
    CelsiusDifference,
    KelvinDifference,
    FahrenheitDifference,
    Millimetre,
    Centimetre,
    Metre,
    Kilometre,
    SquareMillimetre,
    SquareCentimetre,
    SquareMetre,
    Millilitre,
    CubicCentimetre,
    Litre,
    CubicMetre,
    Gram,
    Kilogram,
    Tonne,
    Joule,
    Kilojoule,
    Megajoule,
    Calorie,
    Kilocalorie,
    Watt,
    Kilowatt,
    Megawatt,
    Second,
    Minute,
    Hour,
    Day,
    JoulePerKilogramDegree,
    KilojoulePerKilogramDegree,
    CaloriePerGramDegree,
    KilocaloriePerKilogramDegree,
    JoulePerKilogram,
    KilojoulePerKilogram,
    CaloriePerGram,
    KilocaloriePerKilogram,
    PerDegree,
    MillionthPerDegree,
    WattPerMetreDegree,
    NoUnit,
};

struct UnitRow {
    Unit unit;
    Dimension dimension;
    std::string_view symbol;  // empty for NoUnit
    double toBase;            // 1 of the unit in the formulas' unit; unused for temperatures
};

//   UnitOf(Unit::Gram) -> {Gram, Mass, "g", 0.001}
//   UnitOf(Unit::Calorie) -> {Calorie, Heat, "cal", 4.186}   (as the books write it)
//   UnitOf(Unit::FahrenheitDifference).toBase == 5/9 as the stored 0.5555555555555556
const UnitRow& UnitOf(Unit unit);

// The scale of a temperature unit, nothing for the others: ScaleOf(Unit::Kelvin) == Kelvin.
std::optional<TempScale> ScaleOf(Unit unit);

// The unit the formulas compute a dimension in: BaseUnit(Dimension::Mass) == Unit::Kilogram.
Unit BaseUnit(Dimension dimension);

// A value in the unit as the formulas compute it, and back; a temperature through its scale:
//   ToBase(50, Unit::Gram) == 0.05      ToBase(212, Unit::Fahrenheit) == 100
//   ToBase(9, Unit::FahrenheitDifference) == 5    FromBase(0.05, Unit::Gram) == 50
//   FromBase(100, Unit::Kelvin) == 373.15
double ToBase(double value, Unit unit);
double FromBase(double value, Unit unit);

}  // namespace kalorium
