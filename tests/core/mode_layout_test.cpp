#include "core/mode_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalorium {
namespace {

using enum CaptionTarget;

struct CaptionCase {
    const char* name;
    int calcMode;
    const char* first;
    const char* second;
    std::vector<Caption> expected;
};

const CaptionCase kCaptionCases[] = {
    {"scales_write_nothing", mode::Scales, "", "", {}},
    {"unknown_mode_writes_nothing", 7, "linear", "", {}},
    {"linear_expansion",
     mode::Expansion,
     "linear",
     "",
     {{rbSelect1, " Linear expansion"},
      {rbSelect2, " Volume expansion"},
      {laQuantity, "Length"},
      {laUQuantity, "m"},
      {laConstant, "Coefficient of linear expansion (1/°C)"},
      {laCalcResult, "Linear expansion"},
      {laUCalcResult, "mm"}}},
    {"volume_expansion",
     mode::Expansion,
     "volume",
     "",
     {{rbSelect1, " Linear expansion"},
      {rbSelect2, " Volume expansion"},
      {laQuantity, "Volume"},
      {laUQuantity, "L"},
      {laConstant, "Coefficient of volume expansion (1/°C)"},
      {laCalcResult, "Volume expansion"},
      {laUCalcResult, "mL"}}},
    {"transfer_in_joules_shows_kilojoules",
     mode::Transfer,
     "J",
     "",
     {{laQuantity, "Mass"},
      {laUQuantity, "kg"},
      {laConstant, "Specific Heat (J/kg·°C)"},
      {laCalcResult, "Heat transfer"},
      {laUCalcResult, "kJ"}}},
    {"transfer_in_kcal",
     mode::Transfer,
     "kcal",
     "",
     {{laQuantity, "Mass"},
      {laUQuantity, "kg"},
      {laConstant, "Specific Heat (kcal/kg·°C)"},
      {laCalcResult, "Heat transfer"},
      {laUCalcResult, "kcal"}}},
    {"fusion_in_kilojoules",
     mode::Phases,
     "fusion",
     "kJ",
     {{rbSelect1, " Melting"},
      {rbSelect2, " Vaporization"},
      {laQuantity, "Mass"},
      {laUQuantity, "kg"},
      {laConstant, "Latent heat of fusion (kJ/kg)"},
      {laConstant2, "Melting point"},
      {laCalcResult, "Heat of fusion"},
      {laUCalcResult, "kJ"}}},
    {"vaporization_in_kcal",
     mode::Phases,
     "vaporization",
     "kcal",
     {{rbSelect1, " Melting"},
      {rbSelect2, " Vaporization"},
      {laQuantity, "Mass"},
      {laUQuantity, "kg"},
      {laConstant, "Latent heat of vaporization (kcal/kg)"},
      {laConstant2, "Boiling point"},
      {laCalcResult, "Heat of vaporization"},
      {laUCalcResult, "kcal"}}},
    {"conduction",
     mode::Conduction,
     "",
     "",
     {{laQuantity, "Surface area"},
      {laUQuantity, "m²"},
      {laConstant, "Thermal conductivity (W/m°C)"},
      {laCalcResult, "Rate of heat transfer"},
      {laUCalcResult, "W"}}},
    {"radiation",
     mode::Radiation,
     "",
     "",
     {{laQuantity, "Surface area"},
      {laUQuantity, "m²"},
      {laConstant, "Object emissivity"},
      {laCalcResult, "Net rate of heat transfer"},
      {laUCalcResult, "W"}}},
};

TEST(CalcLabels, WritesTheCaptionsOfEachModeAndKind) {
    for (const CaptionCase& c : kCaptionCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CalcLabels(c.calcMode, c.first, c.second), c.expected);
    }
}

struct ModeTextsCase {
    const char* name;
    int calcMode;
    const char* heatUnit;
    const char* first;
    const char* second;
};

const ModeTextsCase kModeTextsCases[] = {
    {"scales_pass_none", mode::Scales, "J", "", ""},
    {"expansion_passes_its_kind", mode::Expansion, "J", "volume", ""},
    {"transfer_passes_the_heat_unit", mode::Transfer, "kcal", "kcal", ""},
    {"phases_pass_kind_and_unit", mode::Phases, "kJ", "vaporization", "kJ"},
    {"conduction_passes_none", mode::Conduction, "J", "", ""},
    {"radiation_passes_none", mode::Radiation, "J", "", ""},
};

TEST(ModeTexts, PassesTheTextsOfTheMode) {
    for (const ModeTextsCase& c : kModeTextsCases) {
        SCOPED_TRACE(c.name);
        const KindAndUnit texts = ModeTexts(c.calcMode, "volume", "vaporization", c.heatUnit);
        EXPECT_EQ(texts.first, c.first);
        EXPECT_EQ(texts.second, c.second);
    }
}

struct HeatUnitCase {
    const char* name;
    int calcMode;
    const char* before;
    const char* after;
};

const HeatUnitCase kHeatUnitCases[] = {
    {"transfer_turns_kilojoules_to_joules", mode::Transfer, "kJ", "J"},
    {"phases_turn_joules_to_kilojoules", mode::Phases, "J", "kJ"},
    {"transfer_keeps_kcal", mode::Transfer, "kcal", "kcal"},
    {"phases_keep_kcal", mode::Phases, "kcal", "kcal"},
    {"phases_keep_kilojoules", mode::Phases, "kJ", "kJ"},
    {"conduction_keeps_kilojoules", mode::Conduction, "kJ", "kJ"},
    {"scales_keep_joules", mode::Scales, "J", "J"},
};

TEST(HeatUnitOnEntering, SwitchesBetweenJoulesAndKilojoulesOnly) {
    for (const HeatUnitCase& c : kHeatUnitCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HeatUnitOnEntering(c.calcMode, c.before), c.after);
    }
}

TEST(TempUnitOfScale, NamesTheUnitOfEachScaleAndNothingElse) {
    EXPECT_EQ(TempUnitOfScale(0), "°C");
    EXPECT_EQ(TempUnitOfScale(1), "°F");
    EXPECT_EQ(TempUnitOfScale(2), "K");
    EXPECT_EQ(TempUnitOfScale(-1), std::nullopt);
    EXPECT_EQ(TempUnitOfScale(3), std::nullopt);
}

TEST(LayoutOfMode, AnUnknownModeFallsBackToTheScalesLayout) {
    for (const int calcMode : {-1, kModeCount, 1000}) {
        SCOPED_TRACE(calcMode);
        EXPECT_EQ(&LayoutOfMode(calcMode), &LayoutOfMode(mode::Scales));
    }
}

}  // namespace
}  // namespace kalorium
