/*
 * Checks how entering a mode changes the heat unit, which temperature unit belongs to a scale
 * index, and in which unit a heat result appears. The heat unit rules run as rows of one table
 * inside a single test, traced by name; the other tests call the functions directly.
 */
#include "modes/mode_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/modes/choice_names.h"

namespace kalorium {
namespace {

using namespace testing::choice_names;

struct HeatUnitCase {
    const char* name;
    CalcMode mode;
    HeatUnit before;
    HeatUnit after;
};

// Transfer replaces only kJ and Phases only J. Conduction and Scales stand for the modes that hand
// the unit back as it was, and a kcal choice survives both switching modes.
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
    // The indexes just outside 0 to 2 give no unit, not the nearest one.
    EXPECT_EQ(TempUnitOfScale(-1), std::nullopt);
    EXPECT_EQ(TempUnitOfScale(3), std::nullopt);
}

TEST(HeatResultUnit, ShowsJoulesInKilojoules) {
    EXPECT_EQ(HeatResultUnit(J), kJ);
    EXPECT_EQ(HeatResultUnit(kJ), kJ);
    EXPECT_EQ(HeatResultUnit(kcal), kcal);
    EXPECT_EQ(UnitText(kcal), "kcal");
}

}  // namespace
}  // namespace kalorium
