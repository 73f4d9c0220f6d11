/*
 * Checks the conversions between the window's plain numbers and texts and the typed modes, kinds,
 * units and scales of the calculations. A mode number must survive the trip to a mode and back,
 * and a number outside the modes must land on the scales layout. A table of cases then hands
 * ModeTexts the same two kinds in each mode and checks which texts come out. The last test sends
 * enum values through their keys and back.
 */
#include "app/mode_keys.h"

#include <gtest/gtest.h>

#include "modes/mode_layout.h"
#include "tests/app/window_fixture.h"

namespace kalorium {
namespace {

TEST(ModeOf, AnUnknownNumberFallsBackToTheScalesLayoutAndWritesNoCaption) {
    // kModeCount is the first number past the modes, the boundary that a comparison off by one
    // would let through.
    for (const int calcMode : {-1, static_cast<int>(kModeCount), 7, 1000}) {
        SCOPED_TRACE(calcMode);
        EXPECT_EQ(ModeOf(calcMode), CalcMode::Scales);
        EXPECT_EQ(&LayoutOfMode(ModeOf(calcMode)), &LayoutOfMode(CalcMode::Scales));
        EXPECT_TRUE(
            CalcLabels(ModeOf(calcMode), ChoiceOfTexts(ModeOf(calcMode), "linear", "")).empty());
    }
    for (int calcMode = 0; calcMode < static_cast<int>(kModeCount); ++calcMode) {
        EXPECT_EQ(ModeNumber(ModeOf(calcMode)), calcMode);
    }
}

// heatUnit goes into ModeTexts; first and second are what must come out, empty where the mode
// passes nothing.
struct ModeTextsCase {
    const char* name;
    CalcMode mode;
    const char* heatUnit;
    const char* first;
    const char* second;
};

const ModeTextsCase kModeTextsCases[] = {
    {"scales_pass_none", CalcMode::Scales, "J", "", ""},
    {"expansion_passes_its_kind", CalcMode::Expansion, "J", "volume", ""},
    {"transfer_passes_the_heat_unit", CalcMode::Transfer, "kcal", "kcal", ""},
    {"phases_pass_kind_and_unit", CalcMode::Phases, "kJ", "vaporization", "kJ"},
    {"conduction_passes_none", CalcMode::Conduction, "J", "", ""},
    {"radiation_passes_none", CalcMode::Radiation, "J", "", ""},
};

class ModeTextsTest : public ::testing::TestWithParam<ModeTextsCase> {};

TEST_P(ModeTextsTest, PassesTheTextsOfTheMode) {
    const ModeTextsCase& c = GetParam();
    const KindAndUnit texts = ModeTexts(c.mode, "volume", "vaporization", c.heatUnit);
    EXPECT_EQ(texts.first, c.first);
    EXPECT_EQ(texts.second, c.second);
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeTextsTest, ::testing::ValuesIn(kModeTextsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Keys, EachKeyReadsBackAsItsValue) {
    for (const auto kind : {ExpansionKind::Linear, ExpansionKind::Volume}) {
        EXPECT_EQ(ExpansionOf(KeyOf(kind)), kind);
    }
    for (const auto kind : {PhaseChangeKind::Fusion, PhaseChangeKind::Vaporization}) {
        EXPECT_EQ(PhaseChangeOf(KeyOf(kind)), kind);
    }
    for (const auto unit : {HeatUnit::Joule, HeatUnit::Kilojoule, HeatUnit::Kilocalorie}) {
        EXPECT_EQ(HeatUnitOf(KeyOf(unit)), unit);
    }
    for (const auto scale : {TempScale::Celsius, TempScale::Fahrenheit, TempScale::Kelvin}) {
        EXPECT_EQ(ScaleOf(KeyOf(scale)), scale);
    }
    // A round trip would still pass if KeyOf and its reader changed together, so these lines pin
    // the text itself.
    EXPECT_EQ(KeyOf(ExpansionKind::Linear), "linear");
    EXPECT_EQ(KeyOf(PhaseChangeKind::Vaporization), "vaporization");
    EXPECT_EQ(KeyOf(HeatUnit::Kilocalorie), "kcal");
    EXPECT_EQ(KeyOf(TempScale::Celsius), "°C");
}

}  // namespace
}  // namespace kalorium
