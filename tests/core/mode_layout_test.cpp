/*
 * Checks which captions and units go with a calculation mode and the choices made in it. The
 * caption table runs as one parameterised test per row, comparing the complete list that
 * CalcLabels returns. The remaining tests are lookups: the heat unit after a mode is entered, the
 * temperature unit of a scale index, and the unit a heat result is shown in. That last one ties in
 * with the caption rows, where a choice of joules still has its result in kJ.
 */
#include "core/mode_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalorium {
namespace {

using enum CaptionTarget;
constexpr auto Linear = ExpansionKind::Linear;
constexpr auto Volume = ExpansionKind::Volume;
constexpr auto Fusion = PhaseChangeKind::Fusion;
constexpr auto Vaporization = PhaseChangeKind::Vaporization;
constexpr auto J = HeatUnit::Joule;
constexpr auto kJ = HeatUnit::Kilojoule;
constexpr auto kcal = HeatUnit::Kilocalorie;

struct CaptionCase {
    // Becomes the end of the GoogleTest name, so it must be unique in the table and made of
    // letters, digits and underscores, without blanks.
    const char* name;
    CalcMode mode;
    ModeChoice choice;
    // The whole list in order: an extra, absent or moved caption fails the row, and an empty list
    // demands that nothing is written.
    std::vector<Caption> expected;
};

// The chosen unit and the result's unit can differ: joules give J/kg·°C in the constant's caption
// but kJ for the result. Both kind captions are listed whichever kind is chosen, with a leading
// blank; the captions after them follow the choice.
const CaptionCase kCaptionCases[] = {
    {"scales_write_nothing", CalcMode::Scales, {}, {}},
    {"linear_expansion",
     CalcMode::Expansion,
     {.expansion = Linear},
     {{FirstKind, " Linear expansion"},
      {SecondKind, " Volume expansion"},
      {Quantity, "Length"},
      {QuantityUnit, "m"},
      {Constant, "Coefficient of linear expansion (1/°C)"},
      {Result, "Linear expansion"},
      {ResultUnit, "mm"}}},
    {"volume_expansion",
     CalcMode::Expansion,
     {.expansion = Volume},
     {{FirstKind, " Linear expansion"},
      {SecondKind, " Volume expansion"},
      {Quantity, "Volume"},
      {QuantityUnit, "L"},
      {Constant, "Coefficient of volume expansion (1/°C)"},
      {Result, "Volume expansion"},
      {ResultUnit, "mL"}}},
    {"transfer_in_joules_shows_kilojoules",
     CalcMode::Transfer,
     {.heatUnit = J},
     {{Quantity, "Mass"},
      {QuantityUnit, "kg"},
      {Constant, "Specific Heat (J/kg·°C)"},
      {Result, "Heat transfer"},
      {ResultUnit, "kJ"}}},
    {"transfer_in_kcal",
     CalcMode::Transfer,
     {.heatUnit = kcal},
     {{Quantity, "Mass"},
      {QuantityUnit, "kg"},
      {Constant, "Specific Heat (kcal/kg·°C)"},
      {Result, "Heat transfer"},
      {ResultUnit, "kcal"}}},
    {"fusion_in_kilojoules",
     CalcMode::Phases,
     {.phaseChange = Fusion, .heatUnit = kJ},
     {{FirstKind, " Melting"},
      {SecondKind, " Vaporization"},
      {Quantity, "Mass"},
      {QuantityUnit, "kg"},
      {Constant, "Latent heat of fusion (kJ/kg)"},
      {Constant2, "Melting point"},
      {Result, "Heat of fusion"},
      {ResultUnit, "kJ"}}},
    {"vaporization_in_kcal",
     CalcMode::Phases,
     {.phaseChange = Vaporization, .heatUnit = kcal},
     {{FirstKind, " Melting"},
      {SecondKind, " Vaporization"},
      {Quantity, "Mass"},
      {QuantityUnit, "kg"},
      {Constant, "Latent heat of vaporization (kcal/kg)"},
      {Constant2, "Boiling point"},
      {Result, "Heat of vaporization"},
      {ResultUnit, "kcal"}}},
    {"conduction",
     CalcMode::Conduction,
     {},
     {{Quantity, "Surface area"},
      {QuantityUnit, "m²"},
      {Constant, "Thermal conductivity (W/m°C)"},
      {Result, "Rate of heat transfer"},
      {ResultUnit, "W"}}},
    {"radiation",
     CalcMode::Radiation,
     {},
     {{Quantity, "Surface area"},
      {QuantityUnit, "m²"},
      {Constant, "Object emissivity"},
      {Result, "Net rate of heat transfer"},
      {ResultUnit, "W"}}},
};

class CalcLabelsTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CalcLabelsTest, WritesTheCaptionsOfEachModeAndKind) {
    EXPECT_EQ(CalcLabels(GetParam().mode, GetParam().choice), GetParam().expected);
}

// Failures are reported by row, as in
// Modes/CalcLabelsTest.WritesTheCaptionsOfEachModeAndKind/linear_expansion.
INSTANTIATE_TEST_SUITE_P(Modes, CalcLabelsTest, ::testing::ValuesIn(kCaptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct HeatUnitCase {
    const char* name;
    CalcMode mode;
    HeatUnit before;
    HeatUnit after;
};

// Entering Transfer turns kJ into J and entering Phases turns J into kJ. Kilocalories survive
// both, and the Conduction and Scales rows leave the unit as it was.
const HeatUnitCase kHeatUnitCases[] = {
    {"transfer_turns_kilojoules_to_joules", CalcMode::Transfer, kJ, J},
    {"phases_turn_joules_to_kilojoules", CalcMode::Phases, J, kJ},
    {"transfer_keeps_kcal", CalcMode::Transfer, kcal, kcal},
    {"phases_keep_kcal", CalcMode::Phases, kcal, kcal},
    {"phases_keep_kilojoules", CalcMode::Phases, kJ, kJ},
    {"conduction_keeps_kilojoules", CalcMode::Conduction, kJ, kJ},
    {"scales_keep_joules", CalcMode::Scales, J, J},
};

TEST(HeatUnitOnEntering, SwitchesBetweenJoulesAndKilojoulesOnly) {
    for (const HeatUnitCase& c : kHeatUnitCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HeatUnitOnEntering(c.mode, c.before), c.after);
    }
}

TEST(TempUnitOfScale, NamesTheUnitOfEachScaleAndNothingElse) {
    EXPECT_EQ(TempUnitOfScale(0), TempScale::Celsius);
    EXPECT_EQ(TempUnitOfScale(1), TempScale::Fahrenheit);
    EXPECT_EQ(TempUnitOfScale(2), TempScale::Kelvin);
    EXPECT_EQ(UnitText(TempScale::Celsius), "°C");
    EXPECT_EQ(UnitText(TempScale::Fahrenheit), "°F");
    EXPECT_EQ(UnitText(TempScale::Kelvin), "K");
    // An index just outside 0 to 2, on either side, gives an empty optional and is not pulled to
    // the nearest scale.
    EXPECT_EQ(TempUnitOfScale(-1), std::nullopt);
    EXPECT_EQ(TempUnitOfScale(3), std::nullopt);
}

TEST(HeatResultUnit, ShowsJoulesInKilojoules) {
    // J and kJ both end at kJ, so applying the mapping twice changes nothing.
    EXPECT_EQ(HeatResultUnit(J), kJ);
    EXPECT_EQ(HeatResultUnit(kJ), kJ);
    EXPECT_EQ(HeatResultUnit(kcal), kcal);
    EXPECT_EQ(UnitText(kcal), "kcal");
}

}  // namespace
}  // namespace kalorium
