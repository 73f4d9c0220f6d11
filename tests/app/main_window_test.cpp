/*
 * Drives the main window through menu commands, radio buttons and lists, then compares captions,
 * fields, units, focus, tab order and message boxes with expected values. The MainWindow fixture
 * starts the program on the fixture's materials file, while the StartUp tests call Start
 * themselves, as the file's content or absence is what they vary. Case tables are either looped
 * over in one window, where the state left by a row carries into the next, or run as test
 * parameters, with a new window for each row. Message boxes are recorded in boxes, and answer
 * holds the button pressed on them.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <QAccessible>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string_view>

#include "app/separators.h"
#include "core/checked_math.h"
#include "core/number_text.h"
#include "help/help_window.h"
#include "tests/app/mode_rules.h"
#include "tests/app/window_fixture.h"
#include "widgets/control_state.h"
#include "widgets/error_report.h"
#include "widgets/handler_guard.h"

namespace kalorium::testing {
namespace {

// Its tests count on a window built from FixtureFile(), which holds five materials: Copper, Water,
// Glycerin, Iron and a second Copper. The item numbers passed to Choose and the constants expected
// below rest on that order.
class MainWindow : public WindowTest {
protected:
    // Start leaves windows_ empty when the materials file is refused. The ASSERT makes that a
    // fatal failure, after which GoogleTest skips the test body, so no test goes on to use a
    // window that was not made.
    void SetUp() override {
        WindowTest::SetUp();
        Start(FixtureFile());
        ASSERT_TRUE(windows_.has_value());
    }
    // Tries the casts in turn, label, line edit, button, and takes what is left for a combo box,
    // whose text is the chosen item. A radio button counts as a button and gives its caption.
    QString Text(const char* control) {
        QWidget* widget = Find<QWidget>(control);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            return label->text();
        }
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            return edit->text();
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            return button->text();
        }
        return Find<QComboBox>(control)->currentText();
    }
    // From linear expansion and melting on: each step a menu command or a radio button.
    void Perform(const std::vector<const char*>& actions) {
        // Cases run one after another in the same window, and the second kind stays chosen over a
        // change of mode. Checking the first radio button here keeps a row from inheriting the
        // kind of the row before.
        Find<QRadioButton>("rbSelect1")->setChecked(true);
        for (const char* action : actions) {
            // The name itself decides: findChild gives null for a name that is no radio button's,
            // and the name then goes to Trigger as a menu command. The listed order matters, as a
            // kind chosen before a mode change is carried into the new mode.
            if (auto* radio = Window().findChild<QRadioButton*>(action)) {
                radio->setChecked(true);
            } else {
                Trigger(action);
            }
        }
    }
    // isVisibleTo tells whether the control would be visible once the window is shown, so the
    // answer also holds in a test that does not show the window, where isVisible would be false.
    bool Shown(const char* control) { return Find<QWidget>(control)->isVisibleTo(&Window()); }
    // Whether a constant field is in its read-only state, checking all three properties.
    void ExpectReadOnlyState(const char* name, bool readOnly) {
        SCOPED_TRACE(name);
        QLineEdit* field = Find<QLineEdit>(name);
        EXPECT_EQ(field->isReadOnly(), readOnly);
        // Just the Tab bit of the focus policy is compared, so a read-only field may still take
        // the focus by a click without failing here.
        EXPECT_EQ((field->focusPolicy() & Qt::TabFocus) != 0, !readOnly);
        const QColor base = field->palette().color(QPalette::Base);
        if (readOnly) {
            EXPECT_EQ(base, QColor(255, 251, 240));
            EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::black));
        } else {
            // An editable field is expected in the window's own base colour instead of a fixed
            // one, so the check follows whatever palette the test runs under.
            EXPECT_EQ(base, Window().palette().color(QPalette::Base));
        }
    }
    // Records the focused control before each Tab press, so the first name is where the focus
    // stands now, and a list one longer than the cycle ends with its first name again. sendEvent
    // delivers the key at once, so the focus has moved when the next round reads it. Without a
    // focused widget the name is empty and the key goes to the window.
    std::vector<QString> TabStops(int count) {
        std::vector<QString> stops;
        for (int i = 0; i < count; ++i) {
            QWidget* focused = QApplication::focusWidget();
            stops.push_back(focused ? focused->objectName() : QString());
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(focused ? focused : &Window(), &tab);
        }
        return stops;
    }
};

TEST_F(MainWindow, StartsInTheScalesLayoutWithNothingChosenOrMoved) {
    EXPECT_EQ(Text("laCalculation"), "Temperature scales.");
    EXPECT_EQ(Window().iCalc, 0);
    EXPECT_EQ(Window().sExpansion, "linear");
    EXPECT_EQ(Window().sPhaseChange, "fusion");
    EXPECT_EQ(Window().sTempUnit, "°C");
    EXPECT_EQ(Window().sHeatUnit, "J");
    EXPECT_FALSE(Window().bStart);
    // Both Coppers are kept when the file is read: a repeated name does not replace the earlier
    // material.
    EXPECT_EQ(Window().aMaterials.size(), 5u);
    EXPECT_TRUE(Text("edTemperature").isEmpty());
    EXPECT_TRUE(Text("edTemperature2").isEmpty());
    EXPECT_FALSE(Find<QAction>("mSettingsKcal")->isChecked());
    EXPECT_FALSE(Find<QAction>("mSettingsNoConstCheck")->isChecked());
    EXPECT_FALSE(fHelp->isVisible());
    EXPECT_EQ(fKalorium, &Window());
    EXPECT_TRUE(boxes.empty());
    // The start-up leaves the focus alone; the command chosen later moves it.
    EXPECT_EQ(Window().focusWidget(), nullptr);
    Trigger("mCalcScales");
    EXPECT_EQ(Window().focusWidget(), Find<QWidget>("edTemperature"));
}

TEST_F(MainWindow, KeepsItsDesignSizeAndHasNoMaximiseButton) {
    EXPECT_EQ(Window().centralWidget()->size(), QSize(1077, 340));
    // A minimum equal to the maximum is what keeps the user from resizing the window, whose
    // controls stand at fixed positions.
    EXPECT_EQ(Window().minimumSize(), Window().maximumSize());
    EXPECT_FALSE(Window().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(Window().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(Window().windowTitle(), "Kalorium");
    EXPECT_EQ(Find<QPushButton>("btCalc")->geometry(), QRect(970, 304, 100, 31));
    EXPECT_FALSE(Find<QPushButton>("btCalc")->autoDefault());
    EXPECT_EQ(Find<QTableWidget>("sgScale")->horizontalHeaderItem(1)->text(), "Fahrenheit");
}

TEST_F(MainWindow, ShowsTheGroupsOfEachMode) {
    // Every mode from every other, so that no group is left over from the one before.
    for (std::size_t from = 0; from < kModeCount; ++from) {
        // A mode is also paired with itself, so choosing the command of the current mode again
        // must leave its groups as they are.
        for (std::size_t to = 0; to < kModeCount; ++to) {
            Trigger(kModeCommands[from]);
            Trigger(kModeCommands[to]);
            for (const GroupRule& group : kGroupRules) {
                for (const char* control : group.controls) {
                    SCOPED_TRACE(std::string(kModeCommands[from]) + " -> " + kModeCommands[to] +
                                 ": " + control);
                    EXPECT_EQ(Shown(control), group.shown[to]);
                }
            }
        }
    }
}

// calcMode is both the number expected in iCalc and the index into kModeTitles and kModeCommands.
// resultLeft is the x position expected of the result's caption, which is 766 except in heat
// radiation, mode 5, where it is 750.
struct ModeCase {
    int calcMode;
    const char* temperatureCaption;
    bool hints;
    int resultLeft;
};

const auto kModes = OnePerMode<ModeCase>({
    {0, "Temperature 1", false, 766},
    {1, "Temperature 1", false, 766},
    {2, "Temperature 1", false, 766},
    {3, "Temperature", false, 766},
    {4, "Temperature 1", true, 766},
    {5, "Temperature 1", true, 750},
});

TEST_F(MainWindow, EachModeEmptiesItsFieldsAndSetsTitleHintsAndResultPlace) {
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(kModeTitles[c.calcMode]);
        // Something is put into these fields and one table cell before the switch, so that finding
        // them empty afterwards shows that the mode emptied them. Otherwise the checks would also
        // pass on fields that were never filled.
        Find<QLineEdit>("edTemperature")->setText("12");
        Find<QLineEdit>("edQuantity")->setText("3");
        Find<QLineEdit>("edCalcResult")->setText("9");
        Find<QTableWidget>("sgScale")->item(1, 2)->setText("x");
        Trigger(kModeCommands[c.calcMode]);
        EXPECT_EQ(Window().iCalc, c.calcMode);
        EXPECT_EQ(Text("laCalculation"), kModeTitles[c.calcMode]);
        EXPECT_EQ(Text("laTemperature"), c.temperatureCaption);
        // IsHintShown is asked rather than the tool tip's text, since the text outlives a switch
        // to a mode without hints, as the steps after this loop show.
        EXPECT_EQ(IsHintShown(Find<QWidget>("edTemperature")), c.hints);
        EXPECT_EQ(IsHintShown(Find<QWidget>("edTemperature2")), c.hints);
        EXPECT_EQ(Find<QWidget>("laCalcResult")->x(), c.resultLeft);
        EXPECT_TRUE(Text("edTemperature").isEmpty());
        EXPECT_TRUE(Text("edQuantity").isEmpty());
        EXPECT_TRUE(Text("edCalcResult").isEmpty());
        EXPECT_TRUE(Find<QTableWidget>("sgScale")->item(1, 2)->text().isEmpty());
        // Emptying the table must stop at its cells: the headings stay.
        EXPECT_EQ(Find<QTableWidget>("sgScale")->horizontalHeaderItem(0)->text(), "Celsius");
        EXPECT_EQ(Window().focusWidget(), Find<QWidget>("edTemperature"));
    }
    Trigger("mCalcConduction");
    EXPECT_EQ(Find<QWidget>("edTemperature")->toolTip(), "Temperature of the \"hot\" object");
    EXPECT_EQ(Find<QWidget>("edTemperature2")->toolTip(), "Temperature of the \"cold\" object");
    // Off again, the texts stay until heat radiation writes its own.
    Trigger("mCalcTransfer");
    EXPECT_EQ(Find<QWidget>("edTemperature")->toolTip(), "Temperature of the \"hot\" object");
    Trigger("mCalcRadiation");
    EXPECT_EQ(Find<QWidget>("edTemperature")->toolTip(), "Temperature of the object");
    EXPECT_EQ(Find<QWidget>("edTemperature2")->toolTip(), "Temperature of the environment");
}

TEST_F(MainWindow, AHintIsShownOnlyWhileTheModeSwitchesHintsOn) {
    QWidget* field = Find<QWidget>("edTemperature");
    Activate();
    for (const char* command : {"mCalcTransfer", "mCalcRadiation"}) {
        SCOPED_TRACE(command);
        Trigger(command);
        // Stands in for the pointer resting on the field. The event is sent directly, so the state
        // of QToolTip can be read on the next line. Heat transfer has its hints off and heat
        // radiation has them on, so both outcomes are seen.
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field, &help);
        EXPECT_EQ(QToolTip::isVisible(), IsHintShown(field));
        QToolTip::hideText();
    }
}

// captions maps a control's name to the text expected in it after the actions. A control left out
// of the map is not looked at, so a row lists just the captions that matter to it.
struct CaptionCase {
    const char* name;
    std::vector<const char*> actions;  // menu items, or a radio button to check
    std::map<std::string, QString> captions;
};

// The leading space in the radio buttons' captions is part of the text and is compared. In
// volume_then_phases_gives_vaporization no radio button is touched after the mode change: the
// second button, checked for volume expansion, stays checked and now stands for vaporization, so
// the boiling point and the latent heat of vaporization are expected.
const CaptionCase kCaptionCases[] = {
    {"linear_expansion",
     {"mCalcExpansion"},
     {{"rbSelect1", " Linear expansion"},
      {"rbSelect2", " Volume expansion"},
      {"laQuantity", "Length"},
      {"laUQuantity", "m"},
      {"laConstant", "Coefficient of linear expansion (1/°C)"},
      {"laCalcResult", "Linear expansion"},
      {"laUCalcResult", "mm"}}},
    {"volume_expansion",
     {"mCalcExpansion", "rbSelect2"},
     {{"laQuantity", "Volume"},
      {"laUQuantity", "L"},
      {"laConstant", "Coefficient of volume expansion (1/°C)"},
      {"laCalcResult", "Volume expansion"},
      {"laUCalcResult", "mL"}}},
    {"volume_then_phases_gives_vaporization",
     {"mCalcExpansion", "rbSelect2", "mCalcPhases"},
     {{"rbSelect1", " Melting"},
      {"rbSelect2", " Vaporization"},
      {"laConstant", "Latent heat of vaporization (kJ/kg)"},
      {"laConstant2", "Boiling point"},
      {"laCalcResult", "Heat of vaporization"},
      {"laUCalcResult", "kJ"}}},
    {"melting",
     {"mCalcPhases"},
     {{"laQuantity", "Mass"},
      {"laUQuantity", "kg"},
      {"laConstant", "Latent heat of fusion (kJ/kg)"},
      {"laConstant2", "Melting point"},
      {"laCalcResult", "Heat of fusion"},
      {"laPhase", ""}}},
    {"transfer_in_joules",
     {"mCalcTransfer"},
     {{"laConstant", "Specific Heat (J/kg·°C)"},
      {"laCalcResult", "Heat transfer"},
      {"laUCalcResult", "kJ"}}},
    {"conduction",
     {"mCalcConduction"},
     {{"laQuantity", "Surface area"},
      {"laUQuantity", "m²"},
      {"laConstant", "Thermal conductivity (W/m°C)"},
      {"laCalcResult", "Rate of heat transfer"},
      {"laUCalcResult", "W"},
      {"laQuantity2", "Thickness"},
      {"laUQuantity2", "cm"}}},
    {"radiation",
     {"mCalcRadiation"},
     {{"laConstant", "Object emissivity"},
      {"laCalcResult", "Net rate of heat transfer"},
      {"laUCalcResult", "W"},
      {"laObject", "Object"}}},
};

TEST_F(MainWindow, WritesTheCaptionsOfEachModeAndKind) {
    for (const CaptionCase& c : kCaptionCases) {
        SCOPED_TRACE(c.name);
        Perform(c.actions);
        for (const auto& [control, caption] : c.captions) {
            SCOPED_TRACE(control);
            EXPECT_EQ(Text(control.c_str()), caption);
        }
    }
}

// heatUnit is the value expected in sHeatUnit, resultUnit the text of the label beside the result.
// They differ in heat transfer, where J goes with a result in kJ. A null resultUnit tells the test
// to leave the result's unit and the constant alone, and the two pointers after it are then not
// read.
struct HeatUnitCase {
    const char* name;
    std::vector<const char*> actions;
    const char* heatUnit;
    const char* resultUnit;
    const char* constantCaption;
    const char* constant;
};

// Entering phase changes turns J into kJ and entering heat transfer turns kJ back into J, while
// kcal passes through both unchanged. The caption's letter case tells which step wrote it last:
// entering the mode writes "Specific Heat", ticking or unticking the setting "Specific heat". So
// kcal_survives_both_switches, which ends with a mode command, expects the capital H although the
// unit is kcal.
const HeatUnitCase kHeatUnitCases[] = {
    {"transfer_starts_in_joules", {"mCalcTransfer"}, "J", "kJ", "Specific Heat (J/kg·°C)", "390"},
    {"phases_turn_joules_to_kilojoules",
     {"mCalcTransfer", "mCalcPhases"},
     "kJ",
     "kJ",
     "Latent heat of fusion (kJ/kg)",
     "205.00"},
    {"transfer_turns_kilojoules_back",
     {"mCalcPhases", "mCalcTransfer"},
     "J",
     "kJ",
     "Specific Heat (J/kg·°C)",
     "390"},
    {"kcal_in_transfer_has_a_small_h",
     {"mCalcTransfer", "mSettingsKcal"},
     "kcal",
     "kcal",
     "Specific heat (kcal/kg·°C)",
     "0.0930"},
    {"unchecking_in_transfer_gives_joules",
     {"mCalcTransfer", "mSettingsKcal", "mSettingsKcal"},
     "J",
     "kJ",
     "Specific heat (J/kg·°C)",
     "390"},
    {"kcal_survives_both_switches",
     {"mSettingsKcal", "mCalcPhases", "mCalcTransfer"},
     "kcal",
     "kcal",
     "Specific Heat (kcal/kg·°C)",
     "0.0930"},
    {"kcal_in_phases",
     {"mCalcPhases", "mSettingsKcal"},
     "kcal",
     "kcal",
     "Latent heat of fusion (kcal/kg)",
     "49.00"},
    {"unchecking_in_phases_gives_kilojoules",
     {"mCalcPhases", "mSettingsKcal", "mSettingsKcal"},
     "kJ",
     "kJ",
     "Latent heat of fusion (kJ/kg)",
     "205.00"},
    {"kcal_in_scales_changes_only_the_unit",
     {"mSettingsKcal", "mSettingsKcal"},
     "J",
     nullptr,
     nullptr,
     nullptr},
};

class HeatUnits : public MainWindow, public ::testing::WithParamInterface<HeatUnitCase> {};

TEST_P(HeatUnits, FollowTheModeAndTheKcalSetting) {
    const HeatUnitCase& c = GetParam();
    // Each row has its own window, so its actions start from the scales layout with heat in J.
    // They go straight to Trigger, without the radio buttons that Perform knows, so a row may hold
    // menu commands only.
    for (const char* action : c.actions) {
        Trigger(action);
    }
    EXPECT_EQ(Window().sHeatUnit, c.heatUnit);
    // The tick in the menu and the unit have to agree in every row, also where a mode change
    // rather than the setting came last.
    EXPECT_EQ(Find<QAction>("mSettingsKcal")->isChecked(), Window().sHeatUnit == "kcal");
    if (c.resultUnit != nullptr) {
        EXPECT_EQ(Text("laUCalcResult"), c.resultUnit);
        EXPECT_EQ(Text("laConstant"), c.constantCaption);
        EXPECT_EQ(Text("edConstant"), c.constant);
        ExpectReadOnlyState("edConstant", true);
    }
    // Mode 3 is phase changes. Its second constant is the melting point, a temperature, so a
    // change of the heat unit must leave it at 1084.0.
    if (Window().iCalc == 3) {
        EXPECT_EQ(Text("edConstant2"), "1084.0");
    }
}

// A row's name becomes the last part of its test's name, so it has to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, HeatUnits, ::testing::ValuesIn(kHeatUnitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two triggers must bring the mark back to where it was. A mode command is asked as the contrast:
// it carries out an action and has no mark to flip.
TEST_F(MainWindow, TheConstantCheckSettingFlipsOnlyItsMark) {
    Trigger("mSettingsNoConstCheck");
    EXPECT_TRUE(Find<QAction>("mSettingsNoConstCheck")->isChecked());
    Trigger("mSettingsNoConstCheck");
    EXPECT_FALSE(Find<QAction>("mSettingsNoConstCheck")->isChecked());
    EXPECT_FALSE(Find<QAction>("mCalcScales")->isCheckable());
}

struct ListCase {
    const char* name;
    std::vector<const char*> actions;
    QStringList items;
};

// The items keep the file's order, a repeated name included, with the custom entry last. Glycerin
// falls out of vaporization and conduction but not out of heat transfer, so the filter goes by the
// constants a mode needs. The last row returns to linear expansion by the radio button alone,
// which has to filter the list again without a menu command.
const ListCase kListCases[] = {
    {"linear_expansion_lists_solids",
     {"mCalcExpansion"},
     {"Copper", "Iron", "Copper", "--custom--"}},
    {"volume_expansion_lists_all",
     {"mCalcExpansion", "rbSelect2"},
     {"Copper", "Water", "Glycerin", "Iron", "Copper", "--custom--"}},
    {"transfer",
     {"mCalcTransfer"},
     {"Copper", "Water", "Glycerin", "Iron", "Copper", "--custom--"}},
    {"vaporization_asks_for_fusion_too",
     {"mCalcPhases", "rbSelect2"},
     {"Copper", "Water", "Iron", "Copper", "--custom--"}},
    {"conduction", {"mCalcConduction"}, {"Copper", "Water", "Iron", "Copper", "--custom--"}},
    {"back_to_linear_lists_solids_again",
     {"mCalcExpansion", "rbSelect2", "rbSelect1"},
     {"Copper", "Iron", "Copper", "--custom--"}},
};

TEST_F(MainWindow, ListsTheMaterialsOfEachMode) {
    EXPECT_TRUE(Items("cobMaterial").isEmpty());
    for (const ListCase& c : kListCases) {
        SCOPED_TRACE(c.name);
        Perform(c.actions);
        EXPECT_EQ(Items("cobMaterial"), c.items);
    }
    // None of the rows above enters heat radiation, yet the objects are listed: they do not wait
    // for their mode as the materials do.
    EXPECT_EQ(Items("cobObject"), (QStringList{"“blackbody” radiator", "perfect reflector",
                                               "tungsten light bulb filaments", "carbon black",
                                               "human skin (infrared)", "--custom--"}));
}

TEST_F(MainWindow, AChoiceSurvivesAModeChangeByItsName) {
    Trigger("mCalcTransfer");
    Choose("cobMaterial", 1);  // Water
    EXPECT_EQ(Window().iMaterial, 1);
    EXPECT_EQ(Text("edConstant"), "4186");
    Trigger("mCalcConduction");
    EXPECT_EQ(Text("cobMaterial"), "Water");
    EXPECT_EQ(Window().iMaterial, 1);
    EXPECT_EQ(Text("edConstant"), "0.600");

    // Glycerin has no conductivity: the first listed material takes its place.
    Trigger("mCalcTransfer");
    Choose("cobMaterial", 2);
    Trigger("mCalcConduction");
    // Index, list text and constant have to agree on the substitute. The field stays read-only,
    // since a listed material has taken the place and not the custom entry.
    EXPECT_EQ(Window().iMaterial, 0);
    EXPECT_EQ(Text("cobMaterial"), "Copper");
    EXPECT_EQ(Text("edConstant"), "401.000");
    ExpectReadOnlyState("edConstant", true);
}

TEST_F(MainWindow, OfTwoEqualNamesTheLaterCounts) {
    Trigger("mCalcTransfer");
    // The first filling selects the first Copper but shows the constants of the later one.
    EXPECT_EQ(Window().iMaterial, 0);
    EXPECT_EQ(Text("edConstant"), "390");
    Choose("cobMaterial", 0);
    EXPECT_EQ(Text("edConstant"), "390");
    // Item 0 is the first Copper, but a choice is carried over by its name when the mode is
    // entered again, and the name leads to the later Copper, index 4.
    Trigger("mCalcTransfer");
    EXPECT_EQ(Window().iMaterial, 4);
}

TEST_F(MainWindow, TheCustomMaterialOpensBothConstantFields) {
    Trigger("mCalcPhases");
    ExpectReadOnlyState("edConstant", true);
    ExpectReadOnlyState("edConstant2", true);
    EXPECT_EQ(Text("edConstant"), "205.00");
    Choose("cobMaterial", 3);  // the later Copper
    EXPECT_EQ(Text("edConstant2"), "1084.0");
    Choose("cobMaterial", 4);
    for (const char* field : {"edConstant", "edConstant2"}) {
        ExpectReadOnlyState(field, false);
        EXPECT_TRUE(Text(field).isEmpty());
        // Typed so that the change of kind below has something to empty.
        Find<QLineEdit>(field)->setText("7");
    }
    // A change of kind keeps the custom entry and empties what was typed.
    Find<QRadioButton>("rbSelect2")->setChecked(true);
    EXPECT_EQ(Text("cobMaterial"), "--custom--");
    for (const char* field : {"edConstant", "edConstant2"}) {
        ExpectReadOnlyState(field, false);
        EXPECT_TRUE(Text(field).isEmpty());
    }
}

TEST_F(MainWindow, ObjectsShowTheirEmissivityAndTheCustomObjectOpensTheField) {
    Trigger("mCalcRadiation");
    // Heat radiation opens on the custom object, its last item, whereas a material list opens on
    // its first material.
    EXPECT_EQ(Text("cobObject"), "--custom--");
    ExpectReadOnlyState("edConstant", false);
    Choose("cobObject", 1);
    // An emissivity of zero is a value like the others: it is shown as 0.00 and must not be taken
    // for a missing one.
    EXPECT_EQ(Text("edConstant"), "0.00");
    ExpectReadOnlyState("edConstant", true);
    Choose("cobObject", 4);
    EXPECT_EQ(Text("edConstant"), "0.97");
    const QStringList objects{"“blackbody” radiator",          "perfect reflector",
                              "tungsten light bulb filaments", "carbon black",
                              "human skin (infrared)",         "--custom--"};
    const QStringList emissivities{"1.00", "0.00", "0.50", "0.95", "0.97"};
    ASSERT_EQ(Items("cobObject"), objects);
    // Runs over the five emissivities, not the six items, as the last item is the custom entry and
    // has no value of its own.
    for (int item = 0; item < emissivities.size(); ++item) {
        Choose("cobObject", item);
        EXPECT_EQ(Text("edConstant"), emissivities[item]) << item;
    }
    Choose("cobObject", 5);
    ExpectReadOnlyState("edConstant", false);
    EXPECT_TRUE(Text("edConstant").isEmpty());
    // Entering the mode again selects the custom object, and its field opens empty.
    Choose("cobObject", 0);
    Trigger("mCalcRadiation");
    EXPECT_EQ(Text("cobObject"), "--custom--");
    ExpectReadOnlyState("edConstant", false);
    EXPECT_TRUE(Text("edConstant").isEmpty());
}

// Measured, as some fonts do not report their fixed pitch to Qt.
bool Monospaced(const QFont& font) {
    // A proportional font gives the narrow i less room than the wide W, so equal advances mean
    // that both fill the same cell.
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(QLatin1Char('i')) ==
           metrics.horizontalAdvance(QLatin1Char('W'));
}

// The tests' own fonts hold no Consolas and no rule that makes it monospaced, so only the
// font's style hint can bring the table a monospaced stand-in.
TEST_F(MainWindow, TheScalesTableIsMonospaced) {
    // The precondition of the two checks below: if the name alone already led to a monospaced
    // font, they would pass without the style hint doing anything.
    ASSERT_FALSE(Monospaced(QFont(QStringLiteral("Consolas"))))
        << "the font set-up maps Consolas to a monospaced font by itself";
    auto* grid = Find<QTableWidget>("sgScale");
    EXPECT_TRUE(Monospaced(grid->font()));
    EXPECT_TRUE(Monospaced(grid->horizontalHeader()->font()));
}

TEST_F(MainWindow, TheResultFieldIsYellowWithDarkText) {
    QLineEdit* result = Find<QLineEdit>("edCalcResult");
    EXPECT_EQ(result->palette().color(QPalette::Base), QColor(Qt::yellow));
    // The background is a fixed yellow, so the text colour has to be fixed as well: light text
    // from a dark palette would be hard to read on it.
    EXPECT_EQ(result->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_TRUE(result->isReadOnly());
}

TEST_F(MainWindow, TabPassesOverHiddenReadOnlyAndNonTabStopControls) {
    Activate();
    Trigger("mCalcExpansion");
    // Six names for a cycle of five, the last one showing that the focus comes round to the start.
    // The radio buttons make one stop, at the checked one. The read-only constant field and the
    // material list are passed over.
    EXPECT_EQ(TabStops(6), (std::vector<QString>{"edTemperature", "edTemperature2", "rbSelect1",
                                                 "edQuantity", "btCalc", "edTemperature"}));
    // Checked here although heat conduction has no stop for it: the button stays checked through
    // that mode and is the radio buttons' stop in phase changes below.
    Find<QRadioButton>("rbSelect2")->setChecked(true);
    Trigger("mCalcConduction");
    // The custom entry is the last item whatever the mode's filter lets through, so count() - 1
    // finds it. Choosing it makes edConstant editable and thereby a tab stop.
    Choose("cobMaterial", Find<QComboBox>("cobMaterial")->count() - 1);
    Activate();
    EXPECT_EQ(TabStops(7),
              (std::vector<QString>{"edTemperature", "edTemperature2", "edConstant", "edQuantity",
                                    "edQuantity2", "btCalc", "edTemperature"}));
    Trigger("mCalcPhases");
    // The custom entry stays chosen, so both constant fields are tab stops.
    EXPECT_EQ(TabStops(6), (std::vector<QString>{"edTemperature", "rbSelect2", "edConstant",
                                                 "edQuantity", "edConstant2", "btCalc"}));
}

TEST_F(MainWindow, TheHelpItemShowsAndHidesTheHelpWindowAndAboutShowsTheBox) {
    Trigger("mHelpHelp");
    EXPECT_TRUE(fHelp->isVisible());
    Trigger("mHelpHelp");
    EXPECT_FALSE(fHelp->isVisible());
    Trigger("mHelpAbout");
    // An ASSERT, as the lines below read boxes[0], which has to exist.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "About \"Kalorium\"");
    EXPECT_TRUE(boxes[0].text.startsWith("Physics:\n"));
    EXPECT_EQ(boxes[0].kind, MessageKind::Information);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
}

// A screen reader names each field and list after its label, and the result with its unit.
TEST_F(MainWindow, FieldsAndListsAreNamedAfterTheirLabels) {
    Trigger("mCalcTransfer");
    // Asks the control's accessible interface for its Label relations, as a screen reader would,
    // and collects the names of the labels found. Their order is kept, and the comparison below
    // depends on it.
    const auto labelsOf = [this](const char* control) {
        QStringList texts;
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Find<QWidget>(control));
        for (const auto& [label, relation] : field->relations(QAccessible::Label)) {
            texts << label->text(QAccessible::Name);
        }
        return texts;
    };
    // A field with a unit is tied to two labels, its caption and the unit beside it. The caption's
    // accessible name carries the unit as well, as in "Melting point, °C", although the caption on
    // the screen reads just "Melting point".
    const struct {
        const char* control;
        QStringList labels;
    } cases[] = {
        {"edTemperature", {"Temperature 1"}},
        {"edTemperature2", {"Temperature 2"}},
        {"cobScales", {"Scale"}},
        {"cobMaterial", {"Material"}},
        {"cobObject", {"Object"}},
        {"edQuantity", {"Mass, kg", "kg"}},
        {"edQuantity2", {"Thickness, cm", "cm"}},
        {"edConstant", {"Specific Heat (J/kg·°C)"}},
        {"edConstant2", {"Melting point, °C", "°C"}},
        {"edCalcResult", {"Heat transfer, kJ", "kJ"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(labelsOf(c.control), c.labels);
    }
    QAccessibleInterface* mass = QAccessible::queryAccessibleInterface(Find<QWidget>("edQuantity"));
    // The first of the two labels alone gives the field its name, so the unit is heard once and
    // not as "Mass, kg kg".
    EXPECT_EQ(mass->text(QAccessible::Name), "Mass, kg");
}

// Run at scale factors 1 and 2 (CTest runs the window tests at both): the fonts scale with
// the positions, so every caption still fits its place and nothing runs into its neighbour.
TEST_F(MainWindow, NoCaptionIsCutAndNoControlsOverlapInAnyLayout) {
    const auto check = [this](const std::string& layout) {
        SCOPED_TRACE(layout);
        std::vector<QWidget*> shown;
        // Direct children only: the inner parts of a list or a table lie within their parent's
        // area, in coordinates of their own, and would be reported as overlaps.
        for (QWidget* control : Window().centralWidget()->findChildren<QWidget*>(
                 QString(), Qt::FindDirectChildrenOnly)) {
            if (control->isVisibleTo(&Window())) {
                shown.push_back(control);
            }
        }
        for (QWidget* control : shown) {
            if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control)) {
                // sizeHint is the width the text needs in the present font and language, width()
                // the place the layout gives it. A caption wider than its place would be cut off.
                EXPECT_LE(control->sizeHint().width(), control->width())
                    << control->objectName().toStdString();
            }
            for (QWidget* other : shown) {
                // Comparing the addresses takes each pair once and leaves out a control paired
                // with itself, which would always intersect.
                if (control < other) {
                    EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                        << control->objectName().toStdString() << " and "
                        << other->objectName().toStdString();
                }
            }
        }
    };
    for (const char* command : {"mCalcScales", "mCalcExpansion", "mCalcTransfer", "mCalcPhases",
                                "mCalcConduction", "mCalcRadiation"}) {
        // Each mode is measured twice, as entered with the first kind and then with the second
        // kind in kcal, because both change the captions and so the widths. The last two steps
        // undo the kind and the setting, as a second trigger of the setting unticks it, so the
        // next mode starts from the same state.
        Trigger(command);
        check(command);
        Find<QRadioButton>("rbSelect2")->setChecked(true);
        Trigger("mSettingsKcal");
        check(std::string(command) + " with the second kind in kcal");
        Find<QRadioButton>("rbSelect1")->setChecked(true);
        Trigger("mSettingsKcal");
    }
}

TEST_F(MainWindow, BothWindowsCarryTheProgramIcon) {
    EXPECT_EQ(Window().windowIcon().availableSizes().size(), 6);
    // Equal cache keys mean that both windows share the same icon, not merely two that look alike.
    EXPECT_EQ(fHelp->windowIcon().cacheKey(), Window().windowIcon().cacheKey());
}

TEST_F(MainWindow, ExitEndsTheProgramAlsoWhileTheHelpWindowIsShown) {
    Window().show();
    Trigger("mHelpHelp");
    // A delay of 0 runs the command as soon as exec has started its loop. Triggered before exec,
    // the exit would find no loop to end.
    QTimer::singleShot(0, &Window(), [this] { Trigger("mCalcExit"); });
    // Keeps a failure from hanging the run: if the exit command does not end the loop, this does
    // so after 5 seconds with status 99, which the check below rejects. Bound to the window, the
    // timer dies with it when it is no longer needed.
    QTimer::singleShot(5000, &Window(), [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(Window().isVisible());
}

TEST_F(MainWindow, TheScaleListSetsTheTemperatureUnit) {
    Choose("cobScales", 1);
    EXPECT_EQ(Window().sTempUnit, "°F");
    // Both the unit and the list's text have to outlive a change of mode.
    Trigger("mCalcTransfer");
    EXPECT_EQ(Window().sTempUnit, "°F");
    EXPECT_EQ(Text("cobScales"), "Fahrenheit");
    Choose("cobScales", 2);
    EXPECT_EQ(Window().sTempUnit, "K");
}

TEST_F(MainWindow, ALocaleChangeReloadsTheSeparators) {
    LoadSeparatorsFrom(QLocale(QLocale::German));
    EXPECT_EQ(DecimalSeparator, ',');
    EXPECT_EQ(ThousandsSeparator, '.');
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(&Window(), &change);
    // The character expected after the event depends on the machine, so LoadSeparators supplies it
    // as the reference. The German separators are then set again, so that the second event has
    // something to replace.
    LoadSeparators();
    const char decimal = DecimalSeparator;
    LoadSeparatorsFrom(QLocale(QLocale::German));
    QApplication::sendEvent(&Window(), &change);
    EXPECT_EQ(DecimalSeparator, decimal);
    // The separators are not part of the window and outlive it, so the test ends with those of the
    // C locale instead of the machine's.
    LoadSeparatorsFrom(QLocale::c());
}

// The general error report: OK leaves the window as the handler left it, Abort ends the
// event loop with status 0.
TEST_F(MainWindow, TheErrorReportGoesOnOrEndsTheProgram) {
    // Guarded wraps the handler so that its exception becomes an error box instead of escaping
    // into Qt's event loop. The text is set before the throw, which lets the test see that work
    // done up to the failure is not rolled back.
    const auto failingHandler = Guarded([this] {
        Find<QLineEdit>("edQuantity")->setText("left as it was");
        throw std::runtime_error("\"abc\" is an invalid float");
    });
    for (const QMessageBox::StandardButton choice : {QMessageBox::Ok, QMessageBox::Abort}) {
        SCOPED_TRACE(choice == QMessageBox::Ok ? "go on" : "end");
        boxes.clear();
        answer = choice;
        QTimer::singleShot(0, &Window(), failingHandler);
        // The exit status tells which way the loop ended. After OK the program goes on and this
        // timer ends it with 42. After Abort the report itself ends the loop first, with
        // kEndAfterErrorStatus.
        QTimer::singleShot(100, &Window(), [] { QCoreApplication::exit(42); });
        EXPECT_EQ(QApplication::exec(), choice == QMessageBox::Ok ? 42 : kEndAfterErrorStatus);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "\"abc\" is an invalid float.");
        EXPECT_EQ(boxes[0].kind, MessageKind::Error);
        EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok | QMessageBox::Abort);
        EXPECT_EQ(Text("edQuantity"), "left as it was");
    }
}

TEST(WithFullStop, AddsAFullStopOnlyWhereThereIsNone) {
    EXPECT_EQ(WithFullStop("Division by zero"), "Division by zero.");
    EXPECT_EQ(WithFullStop("Done."), "Done.");
    // Only a full stop counts as an ending, so one is added after an exclamation mark too.
    EXPECT_EQ(WithFullStop("Really!"), "Really!.");
}

// The report words the failures of the core itself, and in English exactly as their messages.
TEST(ErrorMessage, WordsEachFailureAsItsOwnMessageReads) {
    // Built from single characters, since a std::string made from a plain literal would stop at
    // the NUL and hold just "12".
    const std::string typedWithNul = {'1', '2', '\0', '3', '4'};
    // Typed text has to come out as typed: "%1%2" looks like the places QString::arg fills in and
    // must not be treated as such. The NUL is the exception, shown as the visible symbol U+2400,
    // so that the digits after it are not lost.
    const struct {
        const char* name;
        std::function<void()> fail;
        QString shown;
    } cases[] = {
        {"not a number", [] { throw InvalidNumber("abc"); }, "\"abc\" is an invalid float."},
        {"placeholder typed", [] { throw InvalidNumber("%1%2"); }, "\"%1%2\" is an invalid float."},
        {"nul typed", [&] { throw InvalidNumber(typedWithNul); },
         QStringLiteral("\"12\u240034\" is an invalid float.")},
        {"division by zero", [] { throw ArithmeticError(ArithmeticFailure::DivisionByZero); },
         "Division by zero."},
        {"overflow", [] { throw ArithmeticError(ArithmeticFailure::Overflow); },
         "Floating point overflow."},
        {"invalid operation", [] { throw ArithmeticError(ArithmeticFailure::InvalidOperation); },
         "Invalid floating point operation."},
        {"any other", [] { throw std::runtime_error("Out of memory"); }, "Out of memory."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.fail();
        } catch (const std::exception& error) {
            // The failure arrives as a plain std::exception, so ErrorMessage has to find its
            // wording from the object's actual type.
            EXPECT_EQ(ErrorMessage(error), c.shown);
            // what() is a C string and ends at the first NUL. This equality therefore also
            // requires the core's own message to hold the visible symbol in the NUL's place.
            EXPECT_EQ(ErrorMessage(error), WithFullStop(QString::fromUtf8(error.what())));
        }
    }
}

using StartUp = WindowTest;

TEST_F(StartUp, ACorruptFileIsReportedBeforeAnyWindowAndEndsTheProgram) {
    Start(FixtureFile() + MaterialLine("Broken", 'S', {"", "", "1.5   "}) + "\n");
    EXPECT_FALSE(windows_.has_value());
    // The global pointer is null as well, so nothing can reach a window that was not built.
    EXPECT_EQ(fKalorium, nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "File error");
    EXPECT_EQ(boxes[0].text, "Invalid or corrupted materials file!");
    // The column is that of the character where the number stops making sense.
    EXPECT_EQ(boxes[0].informativeText, "Line 7, column 55:  1.5   ");
    EXPECT_EQ(boxes[0].kind, MessageKind::Error);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
}

TEST_F(StartUp, AMissingFileIsReportedAndEveryListOffersOnlyTheCustomEntry) {
    Start(std::nullopt);
    ASSERT_TRUE(windows_.has_value());
    ASSERT_EQ(boxes.size(), 1u);
    // A warning, not the error box of a corrupt file: the program goes on and has its window.
    EXPECT_EQ(boxes[0].kind, MessageKind::Warning);
    EXPECT_TRUE(boxes[0].text.contains("materials.txt"));
    EXPECT_EQ(boxes[0].title, "File error");
    EXPECT_EQ(boxes[0].text, "The materials file \"materials.txt\" cannot be read.");
    // The current folder first, then the installed copy's folder beside the program, one a line,
    // each with the reason its file could not be read.
    const QString working = QString::fromStdString(std::filesystem::current_path().string());
    // cleanPath resolves the "..", so the expected text names the folder itself and not the way to
    // it from the program's folder.
    const QString installed =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/kalorium");
    EXPECT_EQ(boxes[0].informativeText, "Looked for in:\n" + working + ": not found\n" + installed +
                                            ": not found\n\nOnly \"--custom--\" materials can be "
                                            "used.");
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
    for (const char* command :
         {"mCalcExpansion", "mCalcTransfer", "mCalcPhases", "mCalcConduction"}) {
        SCOPED_TRACE(command);
        Trigger(command);
        // With no material to list, the custom entry is the sole item and the chosen one, so the
        // constant field is empty and open for typing straight away.
        EXPECT_EQ(Items("cobMaterial"), QStringList{"--custom--"});
        EXPECT_TRUE(Window().findChild<QLineEdit*>("edConstant")->text().isEmpty());
        EXPECT_FALSE(Window().findChild<QLineEdit*>("edConstant")->isReadOnly());
    }
}

#if defined(__SANITIZE_ADDRESS__)
// The macro is set by the compiler when it builds with AddressSanitizer.
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

// In a child process whose memory is limited to what it uses plus 256 MiB, a sparse
// materials.txt of 1 GiB: the start-up says that the file is too large to read, and the window
// goes on as without a file. The child's exit status says which check failed.
TEST_F(StartUp, AFileTooLargeForTheMemoryIsReportedAndTheWindowGoesOn) {
    if (kUnderAddressSanitizer) {
        GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
    }
    // Runs in the child and returns its exit status: 0 when all went well, 2 when the limit could
    // not be set, 3 when the report is missing or worded otherwise, 4 when the material list holds
    // more or less than the custom entry.
    const auto startWithLittleMemory = [this]() -> int {
        std::ofstream("materials.txt", std::ios::binary).close();
        // Growing an empty file by its size alone writes no data, so 1 << 30 = 1,073,741,824 bytes
        // take hardly any disk space where the file system supports sparse files.
        std::filesystem::resize_file("materials.txt", std::uintmax_t{1} << 30);
        std::ifstream statm("/proc/self/statm");
        rlimit limit{};
        // The first number in statm is the size of the process's address space in pages. At 4096
        // bytes a page, 50,000 pages are 204,800,000 bytes, and with 256 << 20 = 268,435,456 more
        // the limit would be 473,235,456 bytes. The added room is a quarter of the file, so its
        // content cannot be held in one piece.
        statm >> limit.rlim_cur;
        limit.rlim_cur = limit.rlim_cur * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (256u << 20);
        limit.rlim_max = RLIM_INFINITY;
        // Allocations run against the soft limit, rlim_cur. It applies to the whole process from
        // here on, which is why this code has a child process to itself.
        if (setrlimit(RLIMIT_AS, &limit) != 0) {
            return 2;
        }
        // A file is there although no content is passed: the sparse one made above in the current
        // folder, the first place looked in.
        Start(std::nullopt);
        if (!windows_ || boxes.size() != 1 || boxes[0].title != "File error" ||
            !boxes[0].text.contains("is too large to read (1,073,741,824 bytes)")) {
            return 3;
        }
        Trigger("mCalcTransfer");
        return Items("cobMaterial") == QStringList{"--custom--"} ? 0 : 4;
    };
    // The report groups the digits of the size by the default locale, and the expected text has
    // commas. It is set before the child is started, so that the child has it too.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // _Exit ends the child at once with the returned status, without running destructors or exit
    // handlers of the state it shares with the test program.
    EXPECT_EXIT(std::_Exit(startWithLittleMemory()), ::testing::ExitedWithCode(0), "");
    QLocale::setDefault(QLocale::system());
    // The child left the file in the folder both processes use. Its size confirms that the report
    // was about a file of the full 1 GiB.
    EXPECT_EQ(std::filesystem::file_size("materials.txt"), std::uintmax_t{1} << 30);
}

// The menu form of the popup measures every item each time it opens; a list longer than
// 1,000 items opens below its field instead, and keeps its rules.
TEST_F(StartUp, AListOfMoreThanAThousandItemsOpensBelowItsField) {
    struct Case {
        const char* name;
        int materials;  // the list holds one item more, "--custom--"
        bool menuForm;
    };
    // The two rows stand on either side of the limit: 999 materials and the custom entry make
    // 1,000 items, 1000 materials make 1,001.
    const Case cases[] = {
        {"a_thousand_items_open_as_every_list", 999, true},
        {"a_thousand_and_one_open_below", 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file;
        for (int i = 0; i < c.materials; ++i) {
            file += MaterialLine("M" + std::to_string(i), 'S', {"", "", "387"}) + "\n";
        }
        Start(file);
        ASSERT_TRUE(windows_.has_value());
        Trigger("mCalcTransfer");
        // The last material is chosen, then lost, since expansion does not list it. Back in heat
        // transfer the first material is expected, not the custom entry that stood alone in
        // between, and the rebuilt list must still be complete and end with that entry.
        Choose("cobMaterial", c.materials - 1);
        Trigger("mCalcExpansion");  // no Beta: only "--custom--"
        Trigger("mCalcTransfer");
        auto* list = Find<QComboBox>("cobMaterial");
        ASSERT_EQ(list->count(), c.materials + 1);
        EXPECT_EQ(list->currentIndex(), 0);
        EXPECT_EQ(list->itemText(c.materials), "--custom--");
        QStyleOptionComboBox option;
        option.initFrom(list);
        // The list's own style is asked, as that is where a long list may differ from the rest of
        // the program. The program's style is the yardstick below: where it does not use the menu
        // form at all, the short list is not expected to either.
        const bool menuForm =
            list->style()->styleHint(QStyle::SH_ComboBox_Popup, &option, list) != 0;
        EXPECT_EQ(menuForm, c.menuForm && QApplication::style()->styleHint(
                                              QStyle::SH_ComboBox_Popup, &option, list) != 0);
        windows_.reset();
    }
}

TEST_F(StartUp, ANameThatIsNotUtf8KeepsItsOwnConstants) {
    // Two Latin-1 names: both items show the same text, with a replacement character.
    Start(MaterialLine("K\xE4se", 'S', {"", "", "111"}) + "\n" +
          MaterialLine("K\xF6se", 'S', {"", "", "222"}) + "\n" +
          MaterialLine("Copper", 'S', {"", "", "387", "", "", "", "", "", "", "", "390"}) + "\n");
    ASSERT_TRUE(windows_.has_value());
    Trigger("mCalcTransfer");
    // Three materials and the custom entry. An ASSERT, since the choices below go by position.
    ASSERT_EQ(Items("cobMaterial").size(), 4);
    EXPECT_EQ(Find<QLineEdit>("edConstant")->text(), "111");
    Choose("cobMaterial", 1);
    // Both items read alike, so a lookup by the shown text would give one constant for the two.
    // Seeing 222 here and 111 again after going back shows that each item leads to its own
    // material. Truly equal names behave otherwise: there the later one counts.
    EXPECT_EQ(Find<QLineEdit>("edConstant")->text(), "222");
    Choose("cobMaterial", 0);
    EXPECT_EQ(Find<QLineEdit>("edConstant")->text(), "111");
    EXPECT_TRUE(Find<QLineEdit>("edConstant")->isReadOnly());
    // The choice survives a rebuild of the list by its own bytes.
    Trigger("mSettingsKcal");
    Trigger("mCalcTransfer");
    EXPECT_EQ(Window().iMaterial, 0);
}

// A material of the file may bear the custom entry's name. The entry stays the last item and
// stands for that name: choosing it shows that material's constants, read-only.
TEST_F(StartUp, AMaterialNamedLikeTheCustomEntryIsShownUnderTheEntry) {
    Start(MaterialLine("--custom--", 'S', {"", "", "999"}) + "\n" +
          MaterialLine("Copper", 'S', {"", "", "387"}) + "\n");
    ASSERT_TRUE(windows_.has_value());
    Trigger("mCalcTransfer");
    // The name stands twice, first as the file's material and last as the entry, and position
    // alone tells them apart.
    ASSERT_EQ(Items("cobMaterial"), (QStringList{"--custom--", "Copper", "--custom--"}));
    Choose("cobMaterial", 1);
    EXPECT_EQ(Find<QLineEdit>("edConstant")->text(), "387");
    Choose("cobMaterial", 2);
    // The constant is looked up by name, and the name now belongs to a material, so the field is
    // filled and locked where the entry would otherwise open it empty.
    EXPECT_EQ(Find<QLineEdit>("edConstant")->text(), "999");
    EXPECT_TRUE(Find<QLineEdit>("edConstant")->isReadOnly());
}

// The phase label goes by the name the list shows, so the file's material of that name is told
// as the custom material is.
TEST_F(StartUp, AMaterialNamedLikeTheCustomEntryIsToldAsTheCustomMaterial) {
    Start(MaterialLine("--custom--", 'S', {"", "", "", "", "0", "334"}) + "\n");
    ASSERT_TRUE(windows_.has_value());
    Trigger("mCalcPhases");
    Choose("cobMaterial", 0);
    Type("edTemperature", "20");
    Type("edQuantity", "2");
    // 2 kg at 334 kJ/kg give 668.00 kJ, so the material's own latent heat is used. The 20 typed as
    // temperature lies above the melting point of 0, and the label words that as for a custom
    // material, "liquid or gasiform".
    Calculate();
    EXPECT_EQ(Find<QLineEdit>("edCalcResult")->text(), QStringLiteral("668.00"));
    EXPECT_EQ(Find<QLabel>("laPhase")->text(),
              QStringLiteral("Phase of material at actual t\u00B0 = liquid or gasiform"));
}

// The warnings of Qt's model checks, recorded while one lives; they go to stderr otherwise.
class ModelCheckWarnings {
public:
    // qInstallMessageHandler returns the handler it replaces, which is kept for the destructor to
    // put back. The handler counts for the whole process, so an object should live no longer than
    // the step it watches. Texts of an earlier object are cleared, as the list is shared.
    ModelCheckWarnings() : previous_(qInstallMessageHandler(&Record)) { texts_.clear(); }
    ~ModelCheckWarnings() { qInstallMessageHandler(previous_); }
    // A copy would put the previous handler back a second time when destroyed, possibly while the
    // other object is still recording.
    ModelCheckWarnings(const ModelCheckWarnings&) = delete;
    ModelCheckWarnings& operator=(const ModelCheckWarnings&) = delete;

    static QStringList Texts() { return texts_; }

private:
    // Static, because Qt takes a plain function pointer and passes no object along. Messages of
    // other categories are dropped while the recorder lives, not handed on to the previous
    // handler.
    static void Record(QtMsgType, const QMessageLogContext& context, const QString& text) {
        if (std::string_view(context.category) == "qt.core.qabstractitemmodel.checkindex") {
            texts_ << text;
        }
    }

    // Static for the same reason as Record, which has no object to store the texts in.
    static inline QStringList texts_;
    QtMessageHandler previous_;
};

// The material list is empty until the first material mode fills it: nothing may ask it for
// the item of no selection, or Qt's model check warns on every run.
TEST_F(MainWindow, TheFirstSwitchToAMaterialModeAsksTheEmptyListForNoItem) {
    for (const char* command :
         {"mCalcExpansion", "mCalcTransfer", "mCalcPhases", "mCalcConduction"}) {
        SCOPED_TRACE(command);
        // Started anew for each command: the list is empty only until the first of these modes
        // fills it, so in a window used before, the later commands would test nothing.
        Start(FixtureFile());
        // Created after Start, so that only warnings of the mode switch are recorded, and
        // destroyed at the end of the round, before the next start.
        const ModelCheckWarnings warnings;
        Trigger(command);
        // Compared with an empty list rather than asked for emptiness, so that a failure prints
        // the warnings themselves.
        EXPECT_EQ(ModelCheckWarnings::Texts(), QStringList());
        // Shows that the switch really filled the list, without which the absence of warnings
        // would mean little.
        EXPECT_FALSE(Items("cobMaterial").empty());
    }
}

}  // namespace
}  // namespace kalorium::testing
