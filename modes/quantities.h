#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "core/temperature.h"
#include "modes/calc_mode.h"
#include "modes/text_ids.h"
#include "modes/working_steps.h"

// One row per quantity a formula reads: its symbol, the ids of its caption, of its name in
// "Invalid or missing value for %1!" and of its unit, and the factor from its unit to the SI
// unit. The captions, the check, the formulas and the working read it; a quantity typed in
// another unit is another row.
namespace kalorium {

// The units a problem gives its values in, each one row: the kind of quantity it measures,
// its symbol as the working writes it (UTF-8), and its factor to the unit the formulas compute
// in. Temperatures are the exception: they convert through the three scales
// (core/temperature.h), not by a factor. The main window's quantities take their factors from
// these rows, and the solver offers them for each of its quantities.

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

// How the working names a quantity's value: after its source (the chosen material or object,
// or "custom"), or plain.
enum class Source { Named, None };

struct QuantityRow {
    Term term;
    std::string_view symbol;  // UTF-8, as the working writes it
    // The quantity field's caption; nullopt where the window's design writes it (the thickness)
    // or the quantity is no field of its own.
    std::optional<TextId> caption;
    std::optional<TextId> fieldName;
    std::optional<TextId> unit;  // nullopt where the quantity has none (the emissivity)
    bool perHeatUnit;            // the unit's %1 is the heat unit
    Source source;               // a material constant is named after its source
    double toSi;                 // the SI value of 1 in the quantity's unit: its Unit row's
    // The solver's row of the quantity: its key in the window's names (edSolve<key>,
    // cobSolve<key>Unit, rbSolve<key>; empty where the solver has no row), the units it is
    // offered in (the first the main window's, where it has one), and whether a negative value
    // is meaningless (a mass, a length, a time, a material constant).
    std::string_view key;
    std::span<const Unit> units;
    bool notNegative;
};

//   QuantityOf(Term::Thickness) -> {"d", no caption, ThicknessField, CentimetreUnit, 0.01,
//     "Thickness", {cm, mm, m, km}, not negative}
//   QuantityOf(Term::Mass) -> {"m", MassCaption, MassField, KilogramUnit, 1, "Mass",
//     {kg, g, t}, not negative}
const QuantityRow& QuantityOf(Term term);

// The unit the formulas compute a quantity in: BaseUnitOf(Term::Mass) == Unit::Kilogram.
Unit BaseUnitOf(Term term);

inline constexpr std::size_t kTermCount = CountOf<Term>();

}  // namespace kalorium
