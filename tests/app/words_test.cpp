// The words of the window for what core and materials name by id: the cases of their own
// tests, with the English texts the window shows.
#include "app/words.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "modes/mode_materials.h"
#include "tests/app/window_fixture.h"
#include "tests/materials/phase_fixture.h"
#include "tests/modes/choice_names.h"

namespace kalorium {
namespace {

using enum CaptionTarget;
using namespace testing::choice_names;
using testing::Custom;
using testing::kTable;
using testing::Listed;

// A caption reduced to what the user sees: where it goes and its final English text. The defaulted
// equality compares both members, so comparing two vectors of these also checks the number of
// captions and their order.
struct ShownCaption {
    CaptionTarget target;
    std::string text;
    bool operator==(const ShownCaption&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShownCaption. The target appears as its enum number; without this function a failure would show
// raw bytes instead of the text.
void PrintTo(const ShownCaption& caption, std::ostream* out) {
    *out << static_cast<int>(caption.target) << " \"" << caption.text << '"';
}

// Turns captions into comparable text through CaptionText and keeps their order, so the expected
// lists below must follow the order in which the tested functions produce them.
std::vector<ShownCaption> Shown(const std::vector<Caption>& captions) {
    std::vector<ShownCaption> shown;
    for (const Caption& caption : captions) {
        shown.push_back({caption.target, CaptionText(caption).toStdString()});
    }
    return shown;
}

// One row of the caption test: the mode and choice go into CalcLabels, and expected is the full
// list it must return.
struct CaptionCase {
    // Becomes part of the test's name, so it must be unique among the rows and hold only letters,
    // digits and underscores.
    const char* name;
    CalcMode mode;
    // Rows name only the members that matter to their mode; the others keep the defaults of
    // ModeChoice.
    ModeChoice choice;
    std::vector<ShownCaption> expected;
};

// Texts are compared character by character, including the leading space of the FirstKind and
// SecondKind captions. The heat caption reads "Specific Heat" here but "Specific heat" in the
// KcalClick rows, so the two tables can't share their strings. With J as the heat unit the
// constant is captioned in J while the result is captioned in kJ.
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

// Runs once for each row, and a missing, extra or reordered caption fails just as a wrong text
// does.
TEST_P(CalcLabelsTest, WritesTheCaptionsOfEachModeAndKind) {
    EXPECT_EQ(Shown(CalcLabels(GetParam().mode, GetParam().choice)), GetParam().expected);
}

// The lambda names each test after its row instead of its index, for example
// Modes/CalcLabelsTest.WritesTheCaptionsOfEachModeAndKind/conduction, so a single row can be
// picked with a filter.
INSTANTIATE_TEST_SUITE_P(Modes, CalcLabelsTest, ::testing::ValuesIn(kCaptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One click on the kcal setting: the first three values after the name are the state before the
// click, the last three what KcalClick must return.
struct KcalCase {
    const char* name;
    bool wasChecked;
    CalcMode mode;
    // Changes the expected captions only in the Phases rows; the other rows pass Fusion because
    // the call needs some value.
    PhaseChangeKind phaseChange;
    bool checked;
    // A checked setting gives kcal. An unchecked one gives kJ in Phases and J in the Transfer and
    // Conduction rows.
    HeatUnit heatUnit;
    // Only the captions that the click rewrites, not the full set of the mode. An empty list also
    // means that showConstants must be false.
    std::vector<ShownCaption> captions;
};

const KcalCase kKcalCases[] = {
    {"check_in_transfer",
     false,
     CalcMode::Transfer,
     Fusion,
     true,
     kcal,
     {{ResultUnit, "kcal"}, {Constant, "Specific heat (kcal/kg·°C)"}}},
    {"uncheck_in_transfer_gives_joules",
     true,
     CalcMode::Transfer,
     Fusion,
     false,
     J,
     {{ResultUnit, "kJ"}, {Constant, "Specific heat (J/kg·°C)"}}},
    {"check_in_fusion",
     false,
     CalcMode::Phases,
     Fusion,
     true,
     kcal,
     {{ResultUnit, "kcal"}, {Constant, "Latent heat of fusion (kcal/kg)"}}},
    {"uncheck_in_vaporization_gives_kilojoules",
     true,
     CalcMode::Phases,
     Vaporization,
     false,
     kJ,
     {{ResultUnit, "kJ"}, {Constant, "Latent heat of vaporization (kJ/kg)"}}},
    {"check_in_scales_writes_no_caption", false, CalcMode::Scales, Fusion, true, kcal, {}},
    {"uncheck_in_conduction_gives_joules", true, CalcMode::Conduction, Fusion, false, J, {}},
};

TEST(KcalClick, FlipsTheSettingAndRewritesTheHeatCaptions) {
    for (const KcalCase& c : kKcalCases) {
        SCOPED_TRACE(c.name);
        // KcalClick takes the state before the click and returns the state after it, so false
        // going in must come back as checked.
        const KcalSwitch result = KcalClick(c.wasChecked, c.mode, c.phaseChange);
        EXPECT_EQ(result.checked, c.checked);
        EXPECT_EQ(result.heatUnit, c.heatUnit);
        EXPECT_EQ(Shown(result.captions), c.captions);
        // The flag is derived from the captions rather than stored in the row: two captions in
        // Transfer require true, none in Scales requires false.
        EXPECT_EQ(result.showConstants, !c.captions.empty());
    }
}

TEST(DescribePhase, TellsThePhaseAtTheTemperature) {
    const std::string water = "Phase of water at actual t\u00B0 = ";
    const std::string custom = "Phase of material at actual t\u00B0 = ";
    // The rows fix the boundaries. A listed material at exactly its point already has the next
    // phase: water is liquid at 0 and gasiform at 100. A custom material has only one point, so
    // there the label names both phases, such as "liquid or gasiform". A name missing from the
    // table, like "water" in small letters, leaves the text after the equals sign empty.
    const struct {
        const char* name;
        PhaseQuery query;
        std::string text;
    } cases[] = {
        {"water below melting", Listed("Water", -0.01), water + "solid (ice)"},
        {"water at melting", Listed("Water", 0), water + "liquid"},
        {"water at boiling", Listed("Water", 100), water + "gasiform (steam)"},
        {"infinite temperature is gasiform", Listed("Water", INFINITY), water + "gasiform (steam)"},
        {"water in capitals is ice", Listed("WATER", -5), water + "solid (ice)"},
        {"water in capitals is steam", Listed("WATER", 120), water + "gasiform (steam)"},
        {"lead is solid without ice", Listed("Lead", 20),
         "Phase of lead at actual t\u00B0 = solid"},
        {"lead is gasiform without steam", Listed("Lead", 2000),
         "Phase of lead at actual t\u00B0 = gasiform"},
        {"last entry of a name decides", Listed("Twin", 30),
         "Phase of twin at actual t\u00B0 = solid"},
        {"only A to Z are lowered", Listed("ÄTHER Z", 0),
         "Phase of Äther z at actual t\u00B0 = liquid"},
        {"names compare exactly", Listed("water", 50), water},
        {"custom melting at its point", Custom(0, 0, true, false), custom + "liquid or gasiform"},
        {"custom melting below", Custom(-1, 0, true, false), custom + "solid"},
        {"custom boiling at its point", Custom(100, 100, false, true), custom + "solid or liquid"},
        {"custom boiling above", Custom(101, 100, false, true), custom + "gasiform"},
        {"custom without a point", Custom(20, std::nullopt, true, false), custom + "unknown"},
        {"custom without a radio", Custom(20, 0, false, false), custom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PhaseLabel label = DescribePhase(c.query, kTable);
        // The label stays visible even when no phase can be told, as for the unlisted name and the
        // custom material without a radio.
        EXPECT_TRUE(label.shown);
        EXPECT_EQ(PhaseText(label), QString::fromStdString(c.text));
    }
}

// Without a temperature only the shown flag hides the label. PhaseText still returns the beginning
// of the sentence, so a caller has to look at shown and can't rely on an empty text.
TEST(DescribePhase, HidesTheLabelWithoutTemperature) {
    PhaseQuery q = Listed("Water", 0);
    q.temperatureGiven = false;
    EXPECT_EQ(DescribePhase(q, kTable).shown, false);
    EXPECT_EQ(PhaseText(DescribePhase(q, kTable)), "Phase of water at actual t\u00B0 = ");
}

// The failure kind decides how the text id is used: MissingValue puts the field's name into a
// fixed sentence, while Message takes the id's text as the whole message.
TEST(DataErrorText, ShowsAFieldNameOrTheWholeMessage) {
    EXPECT_EQ(
        DataErrorText(
            {FailureKind::MissingValue, TextId::Temperature1Field, {}, {}, CalcField::Temperature}),
        "Invalid or missing value for temperature 1!");
    EXPECT_EQ(DataErrorText({FailureKind::Message,
                             TextId::BelowAbsoluteZeroMessage,
                             {},
                             {},
                             CalcField::Temperature}),
              "Temperature cannot be under absolute zero!");
}

// The working window tests choose this item by its literal text, so a new wording here has to be
// carried over to their rows as well.
TEST(CustomItemText, IsTheLastItemOfBothLists) {
    EXPECT_EQ(CustomItemText(), "--custom--");
    EXPECT_EQ(DataErrorTitle(), "Data error");
}

}  // namespace
}  // namespace kalorium
