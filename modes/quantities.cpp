/*
 * Converts values between the units a problem is given in and the units the formulas compute in,
 * and describes each quantity of the formulas. Two constant tables hold the data, and the lookups
 * index them directly by enum value, so the order of the rows must match the order of the enums;
 * static assertions check this at build time. A conversion first asks ScaleOf whether the unit is
 * a temperature: if so it goes through the scale functions, otherwise it multiplies or divides by
 * the factor of the unit's row. BaseUnitOf links the tables, going from a quantity to its first
 * unit, to that unit's dimension and to the base unit. Nothing here changes at run time.
 */
#include "modes/quantities.h"

#include <cstddef>
#include <iterator>
#include <optional>

#include "core/checked_math.h"
#include "core/temperature.h"

#include "modes/calc_mode.h"

namespace kalorium {
namespace {

// 1 cal = 4.186 J, the calorie the books of elementary physics use (and the main window's kcal
// setting: 4186 J/kg·°C is 1 kcal/kg·°C).
constexpr double kJoulesPerCalorie = 4.186;

// Factors lead to the base unit of the dimension, whose own factor is 1. Per-gram units gain a
// thousandfold from the mass: 1 cal/g is 4.186 J per 0.001 kg, or 4186 J/kg, the same as 1
// kcal/kg. The rows with 4186 write the number out, so they do not follow a change of
// kJoulesPerCalorie.
constexpr UnitRow kUnits[] = {
    {Unit::Celsius, Dimension::Temperature, "\u00B0C", 1},
    {Unit::Fahrenheit, Dimension::Temperature, "\u00B0F", 1},
    {Unit::Kelvin, Dimension::Temperature, "K", 1},
    {Unit::CelsiusDifference, Dimension::TemperatureDifference, "\u00B0C", 1},
    {Unit::KelvinDifference, Dimension::TemperatureDifference, "K", 1},
    // A difference of 9 °F is 5 °C: the scale's factor without its offset.
    {Unit::FahrenheitDifference, Dimension::TemperatureDifference, "\u00B0F", kFiveNinths},
    {Unit::Millimetre, Dimension::Length, "mm", 0.001},
    {Unit::Centimetre, Dimension::Length, "cm", 0.01},
    {Unit::Metre, Dimension::Length, "m", 1},
    {Unit::Kilometre, Dimension::Length, "km", 1000},
    {Unit::SquareMillimetre, Dimension::Area, "mm\u00B2", 1e-6},
    {Unit::SquareCentimetre, Dimension::Area, "cm\u00B2", 1e-4},
    {Unit::SquareMetre, Dimension::Area, "m\u00B2", 1},
    {Unit::Millilitre, Dimension::Volume, "mL", 1e-6},
    {Unit::CubicCentimetre, Dimension::Volume, "cm\u00B3", 1e-6},
    {Unit::Litre, Dimension::Volume, "L", 0.001},
    {Unit::CubicMetre, Dimension::Volume, "m\u00B3", 1},
    {Unit::Gram, Dimension::Mass, "g", 0.001},
    {Unit::Kilogram, Dimension::Mass, "kg", 1},
    {Unit::Tonne, Dimension::Mass, "t", 1000},
    {Unit::Joule, Dimension::Heat, "J", 1},
    {Unit::Kilojoule, Dimension::Heat, "kJ", 1000},
    {Unit::Megajoule, Dimension::Heat, "MJ", 1e6},
    {Unit::Calorie, Dimension::Heat, "cal", kJoulesPerCalorie},
    {Unit::Kilocalorie, Dimension::Heat, "kcal", 4186},
    {Unit::Watt, Dimension::Power, "W", 1},
    {Unit::Kilowatt, Dimension::Power, "kW", 1000},
    {Unit::Megawatt, Dimension::Power, "MW", 1e6},
    {Unit::Second, Dimension::Time, "s", 1},
    {Unit::Minute, Dimension::Time, "min", 60},
    {Unit::Hour, Dimension::Time, "h", 3600},
    {Unit::Day, Dimension::Time, "d", 86400},
    {Unit::JoulePerKilogramDegree, Dimension::SpecificHeat, "J/kg\u00B7\u00B0C", 1},
    {Unit::KilojoulePerKilogramDegree, Dimension::SpecificHeat, "kJ/kg\u00B7\u00B0C", 1000},
    {Unit::CaloriePerGramDegree, Dimension::SpecificHeat, "cal/g\u00B7\u00B0C", 4186},
    {Unit::KilocaloriePerKilogramDegree, Dimension::SpecificHeat, "kcal/kg\u00B7\u00B0C", 4186},
    {Unit::JoulePerKilogram, Dimension::LatentHeat, "J/kg", 1},
    {Unit::KilojoulePerKilogram, Dimension::LatentHeat, "kJ/kg", 1000},
    {Unit::CaloriePerGram, Dimension::LatentHeat, "cal/g", 4186},
    {Unit::KilocaloriePerKilogram, Dimension::LatentHeat, "kcal/kg", 4186},
    {Unit::PerDegree, Dimension::Expansion, "1/\u00B0C", 1},
    {Unit::MillionthPerDegree, Dimension::Expansion, "10\u207B\u2076/\u00B0C", 1e-6},
    {Unit::WattPerMetreDegree, Dimension::Conductivity, "W/m\u00B7\u00B0C", 1},
    {Unit::NoUnit, Dimension::Ratio, "", 1},
};

// Row i has to hold the enumerator whose value is i, since the lookups cast the enum to an index
// without a search. Gram, for example, has the value 17 and must be the eighteenth row.
constexpr bool UnitsInEnumOrder() {
    for (std::size_t i = 0; i < std::size(kUnits); ++i) {
        if (static_cast<std::size_t>(kUnits[i].unit) != i) {
            return false;
        }
    }
    return true;
}

// Counts on NoUnit being the last enumerator. Add new units before it: one placed after it would
// pass this check without a row, and its lookup would read beyond the table.
static_assert(std::size(kUnits) == static_cast<std::size_t>(Unit::NoUnit) + 1, "one row per Unit");
// Catches what the count cannot: two swapped rows leave the size right but would give each unit
// the other's symbol and factor.
static_assert(UnitsInEnumOrder(), "the rows follow the order of Unit");

// A unit's factor, which the main window's quantities below take.
constexpr double FactorOf(Unit unit) {
    // UnitOf cannot do this job, because it is not constexpr and the table of quantities is built
    // at compile time.
    return kUnits[static_cast<std::size_t>(unit)].toBase;
}

// The first entry of each list below matters twice: it is the unit offered first, and BaseUnitOf
// reads it to find the dimension. All units in one list must therefore measure the same dimension.
constexpr Unit kTemperatureUnits[] = {Unit::Celsius, Unit::Fahrenheit, Unit::Kelvin};
// Kept apart from the temperatures because a difference converts without an offset: 9 °F as a
// difference is 5 °C, but as a temperature it is about −12.8 °C.
constexpr Unit kDifferenceUnits[] = {Unit::CelsiusDifference, Unit::KelvinDifference,
                                     Unit::FahrenheitDifference};
// The solver's units of each quantity. The main window's units first: a change in length in mm, a
// length in m, a thickness in cm.
constexpr Unit kLengthChangeUnits[] = {Unit::Millimetre, Unit::Centimetre, Unit::Metre,
                                       Unit::Kilometre};
// The same four units as for a change in length, in another order. Both lists still lead to the
// metre as base unit, since only the dimension of the first entry counts.
constexpr Unit kLengthUnits[] = {Unit::Metre, Unit::Millimetre, Unit::Centimetre, Unit::Kilometre};
constexpr Unit kThicknessUnits[] = {Unit::Centimetre, Unit::Millimetre, Unit::Metre,
                                    Unit::Kilometre};
constexpr Unit kAreaUnits[] = {Unit::SquareMetre, Unit::SquareMillimetre, Unit::SquareCentimetre};
constexpr Unit kVolumeChangeUnits[] = {Unit::Millilitre, Unit::CubicCentimetre, Unit::Litre,
                                       Unit::CubicMetre};
constexpr Unit kVolumeUnits[] = {Unit::Litre, Unit::Millilitre, Unit::CubicCentimetre,
                                 Unit::CubicMetre};
constexpr Unit kMassUnits[] = {Unit::Kilogram, Unit::Gram, Unit::Tonne};
// Begins with kJ although the formulas compute in J. BaseUnitOf goes from kJ to the dimension Heat
// and from there to Joule, so reordering the list does not alter the computation.
constexpr Unit kHeatUnits[] = {Unit::Kilojoule, Unit::Joule, Unit::Megajoule, Unit::Calorie,
                               Unit::Kilocalorie};
constexpr Unit kPowerUnits[] = {Unit::Watt, Unit::Kilowatt, Unit::Megawatt};
constexpr Unit kTimeUnits[] = {Unit::Second, Unit::Minute, Unit::Hour, Unit::Day};
constexpr Unit kSpecificHeatUnits[] = {Unit::JoulePerKilogramDegree,
                                       Unit::KilojoulePerKilogramDegree, Unit::CaloriePerGramDegree,
                                       Unit::KilocaloriePerKilogramDegree};
constexpr Unit kLatentHeatUnits[] = {Unit::KilojoulePerKilogram, Unit::JoulePerKilogram,
                                     Unit::CaloriePerGram, Unit::KilocaloriePerKilogram};
constexpr Unit kExpansionUnits[] = {Unit::PerDegree, Unit::MillionthPerDegree};
constexpr Unit kConductivityUnits[] = {Unit::WattPerMetreDegree};
// A ratio has no unit, but the list still needs its one entry so that BaseUnitOf(Emissivity) finds
// a first unit and returns NoUnit.
constexpr Unit kRatioUnits[] = {Unit::NoUnit};

// For quantities that the solver does not offer: the Stefan-Boltzmann constant, the single
// temperature, the two absolute temperatures and the thickness in metres. Having no first unit,
// these terms must not be passed to BaseUnitOf.
constexpr std::span<const Unit> kNoRow{};

using enum Term;
using enum TextId;

// Differences of temperature are the same in °C and K: their factor is 1. A quantity of one
// unit takes its factor from the unit's row; the heat units vary with the setting.
constexpr QuantityRow kQuantities[] = {
    {LinearCoefficient, "α", std::nullopt, ExpansionCoefficientField, PerDegreeCelsiusUnit, false,
     Source::Named, FactorOf(Unit::PerDegree), "Alpha", kExpansionUnits, false},
    {VolumeCoefficient, "β", std::nullopt, ExpansionCoefficientField, PerDegreeCelsiusUnit, false,
     Source::Named, FactorOf(Unit::PerDegree), "Beta", kExpansionUnits, false},
    {Length, "L", LengthCaption, LengthField, MetreUnit, false, Source::None, FactorOf(Unit::Metre),
     "Length", kLengthUnits, true},
    {Volume, "V", VolumeCaption, VolumeField, LitreUnit, false, Source::None, FactorOf(Unit::Litre),
     "Volume", kVolumeUnits, true},
    {SpecificHeat, "c", std::nullopt, SpecificHeatField, SpecificHeatUnit, true, Source::Named, 1,
     "SpecHeat", kSpecificHeatUnits, true},
    {Mass, "m", MassCaption, MassField, KilogramUnit, false, Source::None, FactorOf(Unit::Kilogram),
     "Mass", kMassUnits, true},
    {LatentHeat, "L", std::nullopt, LatentHeatField, LatentHeatUnit, true, Source::Named, 1,
     "LatentHeat", kLatentHeatUnits, true},
    {Conductivity, "k", std::nullopt, ThermalConductivityField, ConductivityUnit, false,
     Source::Named, FactorOf(Unit::WattPerMetreDegree), "Conductivity", kConductivityUnits, true},
    {Area, "A", SurfaceAreaCaption, SurfaceAreaField, SquareMetreUnit, false, Source::None,
     FactorOf(Unit::SquareMetre), "Area", kAreaUnits, true},
    {Thickness, "d", std::nullopt, ThicknessField, CentimetreUnit, false, Source::None,
     FactorOf(Unit::Centimetre), "Thickness", kThicknessUnits, true},
    {Emissivity, "ε", std::nullopt, EmissivityField, std::nullopt, false, Source::Named,
     FactorOf(Unit::NoUnit), "Emissivity", kRatioUnits, true},
    {StefanBoltzmann,
     "σ",
     std::nullopt,
     std::nullopt,
     StefanBoltzmannUnit,
     false,
     Source::None,
     1,
     {},
     kNoRow,
     false},
    {Temperature,
     "t",
     std::nullopt,
     Temperature1Field,
     DegreeCelsiusUnit,
     false,
     Source::None,
     FactorOf(Unit::Celsius),
     {},
     kNoRow,
     false},
    {Temperature1, "t₁", std::nullopt, Temperature1Field, DegreeCelsiusUnit, false, Source::None,
     FactorOf(Unit::Celsius), "Temp1", kTemperatureUnits, false},
    {Temperature2, "t₂", std::nullopt, Temperature2Field, DegreeCelsiusUnit, false, Source::None,
     FactorOf(Unit::Celsius), "Temp2", kTemperatureUnits, false},
    {Absolute1,
     "T₁",
     std::nullopt,
     Temperature1Field,
     KelvinUnit,
     false,
     Source::None,
     FactorOf(Unit::Kelvin),
     {},
     kNoRow,
     false},
    {Absolute2,
     "T₂",
     std::nullopt,
     Temperature2Field,
     KelvinUnit,
     false,
     Source::None,
     FactorOf(Unit::Kelvin),
     {},
     kNoRow,
     false},
    {TemperatureDifference, "Δt", std::nullopt, std::nullopt, DegreeCelsiusUnit, false,
     Source::None, FactorOf(Unit::CelsiusDifference), "TempDiff", kDifferenceUnits, false},
    {ThicknessInMetres,
     "d",
     std::nullopt,
     ThicknessField,
     MetreUnit,
     false,
     Source::None,
     FactorOf(Unit::Metre),
     {},
     kNoRow,
     false},
    {LengthChange, "ΔL", std::nullopt, std::nullopt, std::nullopt, false, Source::None,
     FactorOf(Unit::Millimetre), "LengthChange", kLengthChangeUnits, false},
    {VolumeChange, "ΔV", std::nullopt, std::nullopt, std::nullopt, false, Source::None,
     FactorOf(Unit::Millilitre), "VolumeChange", kVolumeChangeUnits, false},
    {Heat, "Q", std::nullopt, std::nullopt, std::nullopt, false, Source::None,
     FactorOf(Unit::Kilojoule), "Heat", kHeatUnits, false},
    {Power, "P", std::nullopt, std::nullopt, std::nullopt, false, Source::None,
     FactorOf(Unit::Watt), "Power", kPowerUnits, false},
    {Time, "t", std::nullopt, std::nullopt, std::nullopt, false, Source::None,
     FactorOf(Unit::Second), "Time", kTimeUnits, true},
};

// The same rule as for the units: QuantityOf casts the term to an index, so a row out of place
// would hand one quantity the symbol, caption and factor of another.
constexpr bool RowsInEnumOrder() {
    for (std::size_t i = 0; i < std::size(kQuantities); ++i) {
        if (static_cast<std::size_t>(kQuantities[i].term) != i) {
            return false;
        }
    }
    return true;
}

// Together with the order check this makes a new Term fail to build until its row stands in the
// right place.
static_assert(std::size(kQuantities) == CountOf<Term>(), "one row for each Term");
static_assert(RowsInEnumOrder(), "the rows follow the order of Term");

}  // namespace

Unit BaseUnitOf(Term term) {
    // Goes through the dimension instead of returning the first unit itself: LengthChange starts
    // with mm, which measures Length, so the answer is Metre. The term needs a non-empty list of
    // units, because front() of an empty span is undefined.
    return BaseUnit(UnitOf(QuantityOf(term).units.front()).dimension);
}

const QuantityRow& QuantityOf(Term term) {
    // The term must be one of the enumerators, as the cast is used directly as the index. The
    // reference points into a constant table, so callers may keep it.
    return kQuantities[static_cast<std::size_t>(term)];
}

const UnitRow& UnitOf(Unit unit) {
    // Constant time, and correct only while the two assertions on the order and number of rows
    // hold.
    return kUnits[static_cast<std::size_t>(unit)];
}

// Each unit returned here has the factor 1 in its row, and the two must stay in step: the factors
// of the other units in a dimension are measured against it. The using declarations in the body
// hide the names of Term brought in above, so Length here is Dimension::Length.
Unit BaseUnit(Dimension dimension) {
    using enum Unit;
    using enum Dimension;
    // Has no default case, which lets the compiler warn when a new dimension is not handled.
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
    // Reached only by a value that is no enumerator, since every dimension returns above.
    return NoUnit;
}

// The scale of a temperature unit; nothing for a unit that converts by its factor.
std::optional<TempScale> ScaleOf(Unit unit) {
    using enum Unit;
    using enum Dimension;
    // The difference units have a dimension of their own, so FahrenheitDifference gets no scale
    // here and converts by its factor of 5/9.
    if (UnitOf(unit).dimension != Temperature) {
        return std::nullopt;
    }
    // Celsius is what remains after the other two, so a further temperature unit would be taken
    // for Celsius unless it is added here.
    return unit == Fahrenheit ? TempScale::Fahrenheit
                              : (unit == Kelvin ? TempScale::Kelvin : TempScale::Celsius);
}

// The inverse of FromBase; a change to one needs the matching change to the other, or a value
// would not survive a trip there and back.
double ToBase(double value, Unit unit) {
    const auto scale = ScaleOf(unit);
    if (!scale) {
        // For example 2 h becomes 2 × 3600 = 7200 s.
        return Mul(value, UnitOf(unit).toBase);
    }
    // The base of a temperature is °C, so Celsius passes unchanged, 50 °F becomes 10 and 300 K
    // becomes 26.85.
    switch (*scale) {
        case TempScale::Celsius:
            return value;
        case TempScale::Fahrenheit:
            return FahrenheitToCelsius(value);
        case TempScale::Kelvin:
            return KelvinToCelsius(value);
    }
    // The three scales all return above; this line only gives the function a value on its last
    // path.
    return value;
}

// A division, not a multiplication by the inverse factor: 0.05 kg is 50 g and 5 °C is 9 °F
// exactly.
double FromBase(double value, Unit unit) {
    const auto scale = ScaleOf(unit);
    if (!scale) {
        // For example 7200 s / 3600 = 2 h.
        return Div(value, UnitOf(unit).toBase);
    }
    // Starts from °C, so each case undoes the one in ToBase: 10 becomes 50 °F and 26.85 becomes
    // 300 K.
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
