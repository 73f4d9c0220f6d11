/*
 * Checks the conversion factors and offsets of the units, and how the quantities' rows refer to
 * them. The first tests convert values worked out by hand to the formulas' unit and back; the
 * later ones read the rows through QuantityOf and UnitOf and compare them with each other. So a
 * wrong factor shows in the conversions, and a row that disagrees with its units shows in the
 * comparisons.
 */
#include "modes/quantities.h"

#include <gtest/gtest.h>

namespace kalorium {
namespace {

// The name spells out the whole conversion, so a failure's trace can be checked without looking up
// the row.
struct FactorCase {
    const char* name;
    double value;
    Unit unit;
    double inBase;  // worked out by hand, in the formulas' unit
};

// The values of a textbook chapter's problems, each in the unit the formulas compute in.
TEST(SolveUnits, EachUnitConvertsToTheFormulasUnit) {
    const FactorCase cases[] = {
        {"50.0 g is 0.0500 kg", 50, Unit::Gram, 0.05},
        {"2 t is 2000 kg", 2, Unit::Tonne, 2000},
        {"1 kg", 1, Unit::Kilogram, 1},
        {"5 mm is 0.005 m", 5, Unit::Millimetre, 0.005},
        {"12 cm is 0.12 m", 12, Unit::Centimetre, 0.12},
        {"2 km is 2000 m", 2, Unit::Kilometre, 2000},
        {"2.5 cm² is 0.00025 m²", 2.5, Unit::SquareCentimetre, 0.00025},
        {"400 mm² is 0.0004 m²", 400, Unit::SquareMillimetre, 0.0004},
        {"500 mL is 0.0005 m³", 500, Unit::Millilitre, 0.0005},
        {"250 cm³ is 0.00025 m³", 250, Unit::CubicCentimetre, 0.00025},
        {"2 L is 0.002 m³", 2, Unit::Litre, 0.002},
        {"1 kJ is 1000 J", 1, Unit::Kilojoule, 1000},
        {"3 MJ is 3000000 J", 3, Unit::Megajoule, 3e6},
        {"1 cal is 4.186 J as the books write it", 1, Unit::Calorie, 4.186},
        {"2 kcal is 8372 J", 2, Unit::Kilocalorie, 8372},
        {"1.5 kW is 1500 W", 1.5, Unit::Kilowatt, 1500},
        {"2 MW is 2000000 W", 2, Unit::Megawatt, 2e6},
        {"5.0 min is 300 s", 5, Unit::Minute, 300},
        {"2 h is 7200 s", 2, Unit::Hour, 7200},
        {"1 d is 86400 s", 1, Unit::Day, 86400},
        {"3.35 kJ/kg·°C is 3350 J/kg·°C", 3.35, Unit::KilojoulePerKilogramDegree, 3350},
        {"1 cal/g·°C is 4186 J/kg·°C", 1, Unit::CaloriePerGramDegree, 4186},
        {"0.5 kcal/kg·°C is 2093 J/kg·°C", 0.5, Unit::KilocaloriePerKilogramDegree, 2093},
        {"334 kJ/kg is 334000 J/kg", 334, Unit::KilojoulePerKilogram, 334000},
        {"80 cal/g is 334880 J/kg", 80, Unit::CaloriePerGram, 334880},
        {"540 kcal/kg is 2260440 J/kg", 540, Unit::KilocaloriePerKilogram, 2260440},
        {"12 × 10⁻⁶/°C is 0.000012 1/°C", 12, Unit::MillionthPerDegree, 0.000012},
        {"9 °F difference is 5 °C", 9, Unit::FahrenheitDifference, 5},
        {"5 K difference is 5 °C", 5, Unit::KelvinDifference, 5},
        {"212 °F is 100 °C", 212, Unit::Fahrenheit, 100},
        {"-40 °F is -40 °C", -40, Unit::Fahrenheit, -40},
        {"0 K is -273.15 °C", 0, Unit::Kelvin, -273.15},
        {"373.15 K is 100 °C", 373.15, Unit::Kelvin, 100},
    };
    // Both directions run on the same pair of numbers, so a factor or offset applied the wrong way
    // in one of them fails: 212 °F must give (212 − 32) × 5/9 = 100 °C, and 100 °C must give 212
    // °F again. The comparison allows the last few bits of rounding.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(ToBase(c.value, c.unit), c.inBase);
        EXPECT_DOUBLE_EQ(FromBase(c.inBase, c.unit), c.value);
    }
}

TEST(SolveUnits, ATemperatureDifferenceHasNoOffset) {
    // 9 °F warmer is 5 °C warmer, not the -12.8 °C that 9 °F is as a temperature.
    EXPECT_EQ(ToBase(9, Unit::FahrenheitDifference), 5);
    EXPECT_EQ(FromBase(5, Unit::FahrenheitDifference), 9);
    // The same 9 read as a temperature takes the offset first: (9 − 32) × 5/9 is about −12.78.
    EXPECT_NEAR(ToBase(9, Unit::Fahrenheit), -12.78, 0.01);
}

TEST(SolveUnits, EveryQuantityOffersUnitsOfOneDimensionOnly) {
    for (std::size_t i = 0; i < kTermCount; ++i) {
        const QuantityRow& row = QuantityOf(static_cast<Term>(i));
        SCOPED_TRACE(row.symbol);
        // A quantity the solver offers has units, one the solver does not offer none.
        ASSERT_EQ(row.units.empty(), row.key.empty());
        // The first unit sets the dimension the others are held to. For a quantity without units
        // the loop does not run, so front() is not called on an empty list.
        for (const Unit unit : row.units) {
            EXPECT_EQ(UnitOf(unit).dimension, UnitOf(row.units.front()).dimension);
        }
    }
}

// The factor is held in two places, the quantity's row and the unit's row. Exact equality is meant
// here: a thickness in cm must use the very same 0.01 in both.
TEST(SolveUnits, TheMainWindowsQuantitiesTakeTheirFactorsFromTheUnitRows) {
    EXPECT_EQ(QuantityOf(Term::Thickness).toSi, UnitOf(Unit::Centimetre).toBase);
    EXPECT_EQ(QuantityOf(Term::Volume).toSi, UnitOf(Unit::Litre).toBase);
    EXPECT_EQ(QuantityOf(Term::Mass).toSi, UnitOf(Unit::Kilogram).toBase);
}

// The order of a quantity's units matters, since the first is the main window's. Adding a unit at
// the front of a list would break this; new ones belong behind it.
TEST(SolveUnits, TheMainWindowsUnitComesFirst) {
    EXPECT_EQ(QuantityOf(Term::Mass).units.front(), Unit::Kilogram);
    EXPECT_EQ(QuantityOf(Term::Length).units.front(), Unit::Metre);
    EXPECT_EQ(QuantityOf(Term::LengthChange).units.front(), Unit::Millimetre);
    EXPECT_EQ(QuantityOf(Term::Thickness).units.front(), Unit::Centimetre);
    EXPECT_EQ(QuantityOf(Term::Volume).units.front(), Unit::Litre);
    EXPECT_EQ(QuantityOf(Term::VolumeChange).units.front(), Unit::Millilitre);
    EXPECT_EQ(QuantityOf(Term::Heat).units.front(), Unit::Kilojoule);
    EXPECT_EQ(QuantityOf(Term::Temperature1).units.front(), Unit::Celsius);
}

}  // namespace
}  // namespace kalorium
