/*
 * Checks what the solver takes over from the main window and from the materials table. PrefillFrom
 * turns the window's mode, choices and temperature scale into a relation, its unknown and the
 * fields with their units. That relation is then the key for the rest: LimitOf gives the range of
 * its constant, SolverMaterials the table rows to list, and ConstantOfMaterial the constant of one
 * row. Limits are in the formulas' units but constants in the table's, so the two cannot be
 * compared without a conversion.
 */
#include "solver/solve_materials.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalorium {
namespace {

using enum Term;

// The mode, choice and scale go into PrefillFrom; the members from relation on are what the result
// must hold.
struct PrefillCase {
    const char* name;
    CalcMode mode;
    ModeChoice choice;
    TempScale scale;
    Relation relation;
    Term unknown;
    Unit unknownUnit;
    bool vaporization;
    // Each entry is the main window's field, the term it fills in the relation and the unit its
    // text is read in. The vector is compared whole, so the order counts, and a missing or extra
    // field fails the row.
    std::vector<PrefilledField> fields;
};

// Each of the main window's calculations, with the unit each of its fields is read in.
TEST(PrefillFrom, TheMainWindowsCalculationWithItsUnits) {
    using enum MainField;
    // In this function Temperature1, Temperature2 and Thickness mean the MainField names, which
    // hide Term's names of the same spelling; that is why the terms are written
    // Term::Temperature1. An empty ModeChoice has to act as linear expansion and joules, since the
    // rows that use it expect LinearExpansion and J/kg·°C.
    const ModeChoice joule{};
    const ModeChoice kcal{ExpansionKind::Linear, PhaseChangeKind::Fusion, HeatUnit::Kilocalorie};
    // The temperature scale reaches the two temperature fields but not the unknown: in kelvin the
    // difference is still a CelsiusDifference. The heat unit changes both ends of a transfer,
    // J/kg·°C with an answer in kJ, or kcal/kg·°C with an answer in kcal. The vaporization flag
    // follows the choice even where no phase changes, as the volume expansion row shows.
    const PrefillCase cases[] = {
        {"scales in kelvin",
         CalcMode::Scales,
         joule,
         TempScale::Kelvin,
         Relation::TemperatureDifference,
         TemperatureDifference,
         Unit::CelsiusDifference,
         false,
         {{Temperature1, Term::Temperature1, Unit::Kelvin},
          {Temperature2, Term::Temperature2, Unit::Kelvin}}},
        {"linear expansion",
         CalcMode::Expansion,
         joule,
         TempScale::Celsius,
         Relation::LinearExpansion,
         LengthChange,
         Unit::Millimetre,
         false,
         {{Temperature1, Term::Temperature1, Unit::Celsius},
          {Temperature2, Term::Temperature2, Unit::Celsius},
          {Quantity, Length, Unit::Metre},
          {Constant, LinearCoefficient, Unit::PerDegree}}},
        {"volume expansion",
         CalcMode::Expansion,
         {ExpansionKind::Volume, PhaseChangeKind::Vaporization, HeatUnit::Joule},
         TempScale::Fahrenheit,
         Relation::VolumeExpansion,
         VolumeChange,
         Unit::Millilitre,
         true,
         {{Temperature1, Term::Temperature1, Unit::Fahrenheit},
          {Temperature2, Term::Temperature2, Unit::Fahrenheit},
          {Quantity, Volume, Unit::Litre},
          {Constant, VolumeCoefficient, Unit::PerDegree}}},
        {"heat transfer in J",
         CalcMode::Transfer,
         joule,
         TempScale::Celsius,
         Relation::HeatTransfer,
         Heat,
         Unit::Kilojoule,
         false,
         {{Temperature1, Term::Temperature1, Unit::Celsius},
          {Temperature2, Term::Temperature2, Unit::Celsius},
          {Quantity, Mass, Unit::Kilogram},
          {Constant, SpecificHeat, Unit::JoulePerKilogramDegree}}},
        {"heat transfer in kcal",
         CalcMode::Transfer,
         kcal,
         TempScale::Celsius,
         Relation::HeatTransfer,
         Heat,
         Unit::Kilocalorie,
         false,
         {{Temperature1, Term::Temperature1, Unit::Celsius},
          {Temperature2, Term::Temperature2, Unit::Celsius},
          {Quantity, Mass, Unit::Kilogram},
          {Constant, SpecificHeat, Unit::KilocaloriePerKilogramDegree}}},
        {"vaporization in kcal",
         CalcMode::Phases,
         {ExpansionKind::Volume, PhaseChangeKind::Vaporization, HeatUnit::Kilocalorie},
         TempScale::Celsius,
         Relation::PhaseChange,
         Heat,
         Unit::Kilocalorie,
         true,
         {{Quantity, Mass, Unit::Kilogram}, {Constant, LatentHeat, Unit::KilocaloriePerKilogram}}},
        {"conduction, the thickness in cm",
         CalcMode::Conduction,
         joule,
         TempScale::Celsius,
         Relation::Conduction,
         Power,
         Unit::Watt,
         false,
         {{Temperature1, Term::Temperature1, Unit::Celsius},
          {Temperature2, Term::Temperature2, Unit::Celsius},
          {Quantity, Area, Unit::SquareMetre},
          {Thickness, Term::Thickness, Unit::Centimetre},
          {Constant, Conductivity, Unit::WattPerMetreDegree}}},
        {"radiation",
         CalcMode::Radiation,
         joule,
         TempScale::Celsius,
         Relation::Radiation,
         Power,
         Unit::Watt,
         false,
         {{Temperature1, Term::Temperature1, Unit::Celsius},
          {Temperature2, Term::Temperature2, Unit::Celsius},
          {Quantity, Area, Unit::SquareMetre},
          {Constant, Emissivity, Unit::NoUnit}}},
    };
    for (const PrefillCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SolverPrefill prefill = PrefillFrom(c.mode, c.choice, c.scale);
        EXPECT_EQ(prefill.relation, c.relation);
        EXPECT_EQ(prefill.unknown, c.unknown);
        EXPECT_EQ(prefill.unknownUnit, c.unknownUnit);
        EXPECT_EQ(prefill.vaporization, c.vaporization);
        EXPECT_EQ(prefill.fields, c.fields);
    }
}

struct LimitCase {
    const char* name;
    Relation relation;
    bool vaporization;
    std::optional<double> lowest;  // in the formulas' unit; nullopt: no limit
    // Not compared when lowest is nullopt; the 0 in those rows is only a filler.
    double highest;
    bool bySize;
};

// The main window's limits of each constant, turned into the formulas' units by hand.
TEST(LimitOf, TheMainWindowsLimitsInTheFormulasUnits) {
    // Latent heats are limited in kJ/kg and come out in J/kg, so 5.23 becomes 5230 and 11400
    // becomes 11400000, while a specific heat in J/kg·°C keeps its figures. The phase change has
    // two rows because the vaporization flag picks between two ranges.
    const LimitCase cases[] = {
        {"specific heat 128 to 4186 J/kg·°C", Relation::HeatTransfer, false, 128, 4186, true},
        {"fusion 5.23 to 380 kJ/kg", Relation::PhaseChange, false, 5230, 380000, true},
        {"vaporization 20.9 to 11400 kJ/kg", Relation::PhaseChange, true, 20900, 11400000, true},
        {"linear expansion by size", Relation::LinearExpansion, false, 4e-7, 2.9e-5, true},
        {"volume expansion by size", Relation::VolumeExpansion, false, 1e-6, 0.0034, true},
        {"conductivity 0.01 to 2000 W/m·°C", Relation::Conduction, false, 0.01, 2000, false},
        {"radiation has its range, no limit", Relation::Radiation, false, std::nullopt, 0, false},
        {"no constant", Relation::HeatOverTime, false, std::nullopt, 0, false},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto limit = LimitOf(c.relation, c.vaporization);
        // A mismatch ends the test here, so below this line a limit that is present has a lowest
        // to compare it with, and *c.lowest is never read from an empty optional.
        ASSERT_EQ(limit.has_value(), c.lowest.has_value());
        if (limit) {
            // EXPECT_DOUBLE_EQ allows a few units in the last place, which a product such as 5.23
            // · 1000 may need.
            EXPECT_DOUBLE_EQ(limit->lowest, *c.lowest);
            EXPECT_DOUBLE_EQ(limit->highest, c.highest);
            EXPECT_EQ(limit->bySize, c.bySize);
        }
    }
}

TEST(SolverMaterials, EachRelationListsAsTheMainWindowsModeDoes) {
    // The values set and left unset decide which lists a row belongs to. Copper is a solid and
    // Water a liquid, both with an expansion coefficient; Glass has a conductivity and nothing
    // else. The rows expected below are indices into this table, so the order of the three
    // matters.
    TMaterials table(3);
    table[0].Name = "Copper";
    table[0].StateCode = 'S';
    table[0].Beta = 51e-6;
    table[0].SpecHeatJ = 387;
    table[1].Name = "Water";
    table[1].StateCode = 'L';
    table[1].Beta = 210e-6;
    table[1].SpecHeatJ = 4186;
    table[1].FusionKJ = 333.5;
    table[1].VaporKJ = 2256;
    table[2].Name = "Glass";
    table[2].StateCode = 'S';
    table[2].Conductivity = 0.8;
    // Linear expansion only solids with a VolumeCoefficient, as the main window's linear expansion.
    EXPECT_EQ(SolverMaterials(Relation::LinearExpansion, table, "").rows,
              (std::vector<std::size_t>{0}));
    // Water joins the list here: a liquid has a volume expansion but no linear one.
    EXPECT_EQ(SolverMaterials(Relation::VolumeExpansion, table, "").rows,
              (std::vector<std::size_t>{0, 1}));
    // The name passed in sets the selected entry; the empty name in the other calls asks for none
    // by name.
    EXPECT_EQ(SolverMaterials(Relation::HeatTransfer, table, "Water").selected, 1);
    EXPECT_EQ(SolverMaterials(Relation::Conduction, table, "").rows, (std::vector<std::size_t>{2}));
    // These two relations take no constant from the table, so their lists are empty even though
    // the table has rows.
    EXPECT_TRUE(SolverMaterials(Relation::HeatOverTime, table, "").rows.empty());
    EXPECT_TRUE(SolverMaterials(Relation::Radiation, table, "").rows.empty());
    // The constant in the table's own unit.
    EXPECT_EQ(ConstantOfMaterial(Relation::HeatTransfer, false, table[1]), 4186);
    // 333.5 stays in kJ/kg and is not turned into 333500 J/kg. The flag chooses between the two
    // latent heats of the same row, 333.5 for fusion and 2256 for vaporization.
    EXPECT_EQ(ConstantOfMaterial(Relation::PhaseChange, false, table[1]), 333.5);
    EXPECT_EQ(ConstantOfMaterial(Relation::PhaseChange, true, table[1]), 2256);
    EXPECT_EQ(ConstantOfMaterial(Relation::VolumeExpansion, false, table[1]), 210e-6);
    // A relation without a constant gives nullopt, not 0, which could be taken for a value.
    EXPECT_EQ(ConstantOfMaterial(Relation::TemperatureDifference, false, table[1]), std::nullopt);
}

}  // namespace
}  // namespace kalorium
