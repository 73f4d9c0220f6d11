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

constexpr bool UnitsInEnumOrder() {
    for (std::size_t i = 0; i < std::size(kUnits); ++i) {
        if (static_cast<std::size_t>(kUnits[i].unit) != i) {
            return false;
        }
    }
    return true;
}

static_assert(std::size(kUnits) == static_cast<std::size_t>(Unit::NoUnit) + 1, "one row per Unit");
static_assert(UnitsInEnumOrder(), "the rows follow the order of Unit");

// A unit's factor, which the main window's quantities below take.
constexpr double FactorOf(Unit unit) {
    return kUnits[static_cast<std::size_t>(unit)].toBase;
}

constexpr Unit kTemperatureUnits[] = {Unit::Celsius, Unit::Fahrenheit, Unit::Kelvin};
constexpr Unit kDifferenceUnits[] = {Unit::CelsiusDifference, Unit::KelvinDifference,
                                     Unit::FahrenheitDifference};
// The main window's units first: a change in length in mm, a length in m, a thickness in cm.
constexpr Unit kLengthChangeUnits[] = {Unit::Millimetre, Unit::Centimetre, Unit::Metre,
                                       Unit::Kilometre};
constexpr Unit kLengthUnits[] = {Unit::Metre, Unit::Millimetre, Unit::Centimetre, Unit::Kilometre};
constexpr Unit kThicknessUnits[] = {Unit::Centimetre, Unit::Millimetre, Unit::Metre,
                                    Unit::Kilometre};
constexpr Unit kAreaUnits[] = {Unit::SquareMetre, Unit::SquareMillimetre, Unit::SquareCentimetre};
constexpr Unit kVolumeChangeUnits[] = {Unit::Millilitre, Unit::CubicCentimetre, Unit::Litre,
                                       Unit::CubicMetre};
constexpr Unit kVolumeUnits[] = {Unit::Litre, Unit::Millilitre, Unit::CubicCentimetre,
                                 Unit::CubicMetre};
constexpr Unit kMassUnits[] = {Unit::Kilogram, Unit::Gram, Unit::Tonne};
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
constexpr Unit kRatioUnits[] = {Unit::NoUnit};

constexpr SolveQuantityRow kSolveQuantities[] = {
    {SolveQuantity::Temp1, "Temp1", "t₁", kTemperatureUnits, false},
    {SolveQuantity::Temp2, "Temp2", "t₂", kTemperatureUnits, false},
    {SolveQuantity::TempDiff, "TempDiff", "Δt", kDifferenceUnits, false},
    {SolveQuantity::LengthChange, "LengthChange", "ΔL", kLengthChangeUnits, false},
    {SolveQuantity::Alpha, "Alpha", "α", kExpansionUnits, false},
    {SolveQuantity::Length, "Length", "L", kLengthUnits, true},
    {SolveQuantity::VolumeChange, "VolumeChange", "ΔV", kVolumeChangeUnits, false},
    {SolveQuantity::Beta, "Beta", "β", kExpansionUnits, false},
    {SolveQuantity::Volume, "Volume", "V", kVolumeUnits, true},
    {SolveQuantity::Heat, "Heat", "Q", kHeatUnits, false},
    {SolveQuantity::SpecHeat, "SpecHeat", "c", kSpecificHeatUnits, true},
    {SolveQuantity::Mass, "Mass", "m", kMassUnits, true},
    {SolveQuantity::LatentHeat, "LatentHeat", "L", kLatentHeatUnits, true},
    {SolveQuantity::Power, "Power", "P", kPowerUnits, false},
    {SolveQuantity::Conductivity, "Conductivity", "λ", kConductivityUnits, true},
    {SolveQuantity::Area, "Area", "A", kAreaUnits, true},
    {SolveQuantity::Thickness, "Thickness", "d", kThicknessUnits, true},
    {SolveQuantity::Emissivity, "Emissivity", "e", kRatioUnits, true},
    {SolveQuantity::Time, "Time", "t", kTimeUnits, true},
};
static_assert(std::size(kSolveQuantities) == kSolveQuantityCount);

constexpr bool SolveQuantitiesInEnumOrder() {
    for (std::size_t i = 0; i < std::size(kSolveQuantities); ++i) {
        if (static_cast<std::size_t>(kSolveQuantities[i].quantity) != i) {
            return false;
        }
    }
    return true;
}
static_assert(SolveQuantitiesInEnumOrder(), "the rows follow the order of SolveQuantity");

using enum Term;
using enum TextId;

// Differences of temperature are the same in °C and K: their factor is 1. A quantity of one
// unit takes its factor from the unit's row; the heat units vary with the setting.
constexpr QuantityRow kQuantities[] = {
    {LinearCoefficient, "α", std::nullopt, ExpansionCoefficientField, PerDegreeCelsiusUnit, false,
     Source::Named, FactorOf(Unit::PerDegree)},
    {VolumeCoefficient, "β", std::nullopt, ExpansionCoefficientField, PerDegreeCelsiusUnit, false,
     Source::Named, FactorOf(Unit::PerDegree)},
    {Length, "L", LengthCaption, LengthField, MetreUnit, false, Source::None,
     FactorOf(Unit::Metre)},
    {Volume, "V", VolumeCaption, VolumeField, LitreUnit, false, Source::None,
     FactorOf(Unit::Litre)},
    {SpecificHeat, "c", std::nullopt, SpecificHeatField, SpecificHeatUnit, true, Source::Named, 1},
    {Mass, "m", MassCaption, MassField, KilogramUnit, false, Source::None,
     FactorOf(Unit::Kilogram)},
    {LatentHeat, "L", std::nullopt, LatentHeatField, LatentHeatUnit, true, Source::Named, 1},
    {Conductivity, "k", std::nullopt, ThermalConductivityField, ConductivityUnit, false,
     Source::Named, FactorOf(Unit::WattPerMetreDegree)},
    {Area, "A", SurfaceAreaCaption, SurfaceAreaField, SquareMetreUnit, false, Source::None,
     FactorOf(Unit::SquareMetre)},
    {Thickness, "d", std::nullopt, ThicknessField, CentimetreUnit, false, Source::None,
     FactorOf(Unit::Centimetre)},
    {Emissivity, "ε", std::nullopt, EmissivityField, std::nullopt, false, Source::Named,
     FactorOf(Unit::NoUnit)},
    {StefanBoltzmann, "σ", std::nullopt, std::nullopt, StefanBoltzmannUnit, false, Source::None, 1},
    {Temperature, "t", std::nullopt, Temperature1Field, DegreeCelsiusUnit, false, Source::None,
     FactorOf(Unit::Celsius)},
    {Temperature1, "t₁", std::nullopt, Temperature1Field, DegreeCelsiusUnit, false, Source::None,
     FactorOf(Unit::Celsius)},
    {Temperature2, "t₂", std::nullopt, Temperature2Field, DegreeCelsiusUnit, false, Source::None,
     FactorOf(Unit::Celsius)},
    {Absolute1, "T₁", std::nullopt, Temperature1Field, KelvinUnit, false, Source::None,
     FactorOf(Unit::Kelvin)},
    {Absolute2, "T₂", std::nullopt, Temperature2Field, KelvinUnit, false, Source::None,
     FactorOf(Unit::Kelvin)},
    {TemperatureDifference, "Δt", std::nullopt, std::nullopt, DegreeCelsiusUnit, false,
     Source::None, FactorOf(Unit::CelsiusDifference)},
    {ThicknessInMetres, "d", std::nullopt, ThicknessField, MetreUnit, false, Source::None,
     FactorOf(Unit::Metre)},
};

constexpr bool RowsInEnumOrder() {
    for (std::size_t i = 0; i < std::size(kQuantities); ++i) {
        if (static_cast<std::size_t>(kQuantities[i].term) != i) {
            return false;
        }
    }
    return true;
}

static_assert(std::size(kQuantities) == CountOf<Term>(), "one row for each Term");
static_assert(RowsInEnumOrder(), "the rows follow the order of Term");

}  // namespace

const QuantityRow& QuantityOf(Term term) {
    return kQuantities[static_cast<std::size_t>(term)];
}

const UnitRow& UnitOf(Unit unit) {
    return kUnits[static_cast<std::size_t>(unit)];
}

Unit BaseUnit(Dimension dimension) {
    using enum Unit;
    using enum Dimension;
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
    using enum Unit;
    using enum Dimension;
    if (UnitOf(unit).dimension != Temperature) {
        return std::nullopt;
    }
    return unit == Fahrenheit ? TempScale::Fahrenheit
                              : (unit == Kelvin ? TempScale::Kelvin : TempScale::Celsius);
}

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

const SolveQuantityRow& SolveQuantityOf(SolveQuantity quantity) {
    return kSolveQuantities[static_cast<std::size_t>(quantity)];
}

}  // namespace kalorium
