// The working window through the real main window: what the working says after a calculation
// in every mode and variant, and the ways a user opens and closes it.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/number_text.h"
#include "tests/app/window_fixture.h"

namespace kalorium {
namespace {

// Gives each test a running main window with the fixture materials and reaches the working window
// the way Qt stores it, as a named child of the main window. The tests drive the controls by
// object name, calculate, and compare the text of the working. Because the dialog comes into being
// only on first request, the helpers here look it up afresh at each call instead of keeping a
// pointer.
class WorkingWindow : public testing::WindowTest {
protected:
    // The order matters: the base class prepares the temporary folder, Start writes the materials
    // there and creates the windows, and only then can Activate give the main window the focus
    // that the Alt+W shortcut needs.
    void SetUp() override {
        WindowTest::SetUp();
        Start(FixtureFile());
        Activate();
    }
    // The separators are global and the test of the modes changes them, so they go back to point
    // and comma here. Otherwise a later test in the same process would read "98.6" under the wrong
    // decimal sign. This also runs after a failed assertion.
    void TearDown() override {
        DecimalSeparator = '.';
        ThousandsSeparator = ',';
        WindowTest::TearDown();
    }

    // Returns null until the working has been asked for once. After that it finds the dialog even
    // while it is hidden.
    QDialog* Working() { return Window().findChild<QDialog*>(QStringLiteral("fWorking")); }
    // Needs the dialog to exist, since the result of Working is used without a check. Call it only
    // after the window has been opened once; a hidden window can still be read.
    QString WorkingText() {
        return Working()->findChild<QPlainTextEdit*>(QStringLiteral("meWorking"))->toPlainText();
    }
    // A dialog that was not created yet and one that is hidden both count as not shown, so this is
    // the one helper that can be called at any time.
    bool WorkingShown() { return Working() != nullptr && Working()->isVisible(); }

    // Opens the context menu of a control as a right click does and chooses its item.
    void ChooseFromContextMenu(QWidget* control, const QString& item) {
        // The signal is emitted directly, so no mouse event is needed and the control need not be
        // on screen. The point is in the control's own coordinates.
        emit control->customContextMenuRequested(QPoint(4, 4));
        // The menu must still be open when the signal returns, so the handler has to open it
        // without waiting for the choice. A menu that blocked until closed would hang the test in
        // the line above.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // An assertion in a helper leaves only the helper. The calling test goes on and stops at
        // its own check that the working is shown.
        ASSERT_NE(menu, nullptr);
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            // Compares the full text of the item, so a shortcut marker or an added ellipsis in the
            // menu would make the item count as missing.
            if (action->text() == item) {
                chosen = action;
            }
        }
        ASSERT_NE(chosen, nullptr) << item.toStdString();
        // The popup is closed first, as it would be after a real choice, so that it no longer
        // holds the keyboard when the working window opens.
        menu->close();
        // The action is triggered before events are processed, because processing them could carry
        // out a deferred deletion of the menu together with its actions.
        chosen->trigger();
        QApplication::processEvents();
    }
};

// One calculation from the choice of the mode to the finished text. Rows use designated
// initializers, which must follow the order of the members, and leave out what equals the default.
struct WorkingCase {
    const char* name;
    // Object name of the menu action that switches to the mode. The loop also compares it to tell
    // which material list applies and whether there is a result field to check.
    const char* command;
    bool second = false;  // rbSelect2: volume expansion or vaporization
    bool kcal = false;
    int scale = 0;  // cobScales: Celsius, Fahrenheit, Kelvin
    // Decimal sign in force while the row's texts are typed and calculated; the thousands
    // separator is derived from it.
    char decimal = '.';
    // Null leaves the lists untouched, as in the rows for the scales, which need no material.
    const char* item = nullptr;  // in cobMaterial, or cobObject in heat radiation
    // Object names of the fields with the text typed into them. Fields not named here are expected
    // to be empty after the mode command.
    std::vector<std::pair<const char*, const char*>> texts;
    // The complete text, so a row fails on a missing or an additional line too.
    std::vector<const char*> lines;  // the working, line by line
};

// Expected lines written from the rules of the working's style: typed values as typed, the
// table's constants with their own digits, every computed value rounded to the fewest
// significant figures among the typed values but at least three (an exact one with as many as
// typed), powers of ten below 0.001 and from 1,000,000 on, U+2212 for a minus; 5/9 and 9/5 as
// fractions; Δt before the product; each substituted value with its unit; the last line the
// result field's text and unit.
TEST_F(WorkingWindow, ShowsTheWorkingOfEveryModeWithTheValuesAsRead) {
    // Rounding affects only the text, not the value carried on. For 0 K the working shows −273 °C
    // but goes on with −273.15, giving −459.67 and so −460 °F; the rounded −273 would give −459.
    // The radiation of 784 W likewise comes from 373.15 K and 273.15 K, not from the 373 K and 273
    // K shown. In the thermometer row 0.0054 mm becomes 0.01 mm in the field, so a note follows;
    // in the coffee cup row −3.675 mL becomes −3.68 mL and no note follows.
    const WorkingCase cases[] = {
        {.name = "scales, two in Fahrenheit: 5/9",
         .command = "mCalcScales",
         .scale = 1,
         .texts = {{"edTemperature", "98.6"}, {"edTemperature2", "-40"}},
         .lines =
             {
                 "Temperature scales",
                 "t₁ = 98.6 °F, as typed",
                 "t₁ = (98.6 − 32) · 5/9 °C = 37 °C",
                 "T₁ = 37 + 273.15 K = 310 K",
                 "t₂ = −40 °F, as typed",
                 "t₂ = (−40 − 32) · 5/9 °C = −40 °C",
                 "T₂ = −40 + 273.15 K = 233 K",
             }},
        {.name = "scales, one in kelvin: 9/5",
         .command = "mCalcScales",
         .scale = 2,
         .texts = {{"edTemperature", "0"}},
         .lines =
             {
                 "Temperature scales",
                 "T₁ = 0 K, as typed",
                 "t₁ = 0 − 273.15 °C = −273 °C",
                 "t₁ = 9/5 · (−273) + 32 °F = −460 °F",
             }},
        {.name = "linear expansion of copper in Fahrenheit: a small value in powers of ten",
         .command = "mCalcExpansion",
         .scale = 1,
         .item = "Copper",
         .texts = {{"edTemperature", "68"}, {"edTemperature2", "212"}, {"edQuantity", "2"}},
         .lines =
             {
                 "Thermal expansion, linear",
                 "ΔL = α · L · Δt",
                 "α = 1.7 × 10⁻⁵ 1/°C (copper), L = 2 m, t₁ = 20 °C (typed 68 °F), t₂ = 100 °C "
                 "(typed 212 °F)",
                 "Δt = t₂ − t₁ = 100 °C − 20 °C = 80 °C",
                 "ΔL = (1.7 × 10⁻⁵ 1/°C) · (2 m) · (80 °C) = 0.00272 m",
                 "ΔL = 0.00272 m · 1000 mm/m = 2.72 mm",
                 "ΔL = 2.72 mm",
             }},
        {.name = "linear expansion of copper from below zero",
         .command = "mCalcExpansion",
         .item = "Copper",
         .texts = {{"edTemperature", "-40"}, {"edTemperature2", "60"}, {"edQuantity", "1"}},
         .lines =
             {
                 "Thermal expansion, linear",
                 "ΔL = α · L · Δt",
                 "α = 1.7 × 10⁻⁵ 1/°C (copper), L = 1 m, t₁ = −40 °C, t₂ = 60 °C",
                 "Δt = t₂ − t₁ = 60 °C − (−40 °C) = 100 °C",
                 "ΔL = (1.7 × 10⁻⁵ 1/°C) · (1 m) · (100 °C) = 0.0017 m",
                 "ΔL = 0.0017 m · 1000 mm/m = 1.7 mm",
                 "ΔL = 1.70 mm",
             }},
        {.name = "volume expansion in kelvin with a decimal comma",
         .command = "mCalcExpansion",
         .second = true,
         .scale = 2,
         .decimal = ',',
         .item = "--custom--",
         .texts = {{"edTemperature", "353,15"},
                   {"edTemperature2", "293,15"},
                   {"edQuantity", "1,5"},
                   {"edConstant", "0,0002"}},
         .lines =
             {
                 "Thermal expansion, volume",
                 "ΔV = β · V · Δt",
                 "β = 2 × 10⁻⁴ 1/°C (custom), V = 1,5 L, t₁ = 80 °C (typed 353,15 K), t₂ = 20 °C "
                 "(typed 293,15 K)",
                 "Δt = t₂ − t₁ = 20 °C − 80 °C = −60 °C",
                 "ΔV = (2 × 10⁻⁴ 1/°C) · (1,5 L) · (−60 °C) = −0,018 L",
                 "ΔV = −0,018 L · 1000 mL/L = −18 mL",
                 "ΔV = -18,00 mL",
             }},
        {.name = "a thermometer column: two decimals that change the value are noted",
         .command = "mCalcExpansion",
         .item = "--custom--",
         .texts = {{"edTemperature", "20"},
                   {"edTemperature2", "70"},
                   {"edQuantity", "0.009"},
                   {"edConstant", "0.000012"}},
         .lines =
             {
                 "Thermal expansion, linear",
                 "ΔL = α · L · Δt",
                 "α = 1.2 × 10⁻⁵ 1/°C (custom), L = 0.009 m, t₁ = 20 °C, t₂ = 70 °C",
                 "Δt = t₂ − t₁ = 70 °C − 20 °C = 50 °C",
                 "ΔL = (1.2 × 10⁻⁵ 1/°C) · (0.009 m) · (50 °C) = 5.4 × 10⁻⁶ m",
                 "ΔL = 5.4 × 10⁻⁶ m · 1000 mm/m = 0.0054 mm",
                 "ΔL = 0.01 mm (0.0054 mm before rounding to two decimals)",
             }},
        {.name = "a coffee cup: two decimals that change the value by less are not noted",
         .command = "mCalcExpansion",
         .second = true,
         .item = "--custom--",
         .texts = {{"edTemperature", "90"},
                   {"edTemperature2", "20"},
                   {"edQuantity", "0.25"},
                   {"edConstant", "0.00021"}},
         .lines =
             {
                 "Thermal expansion, volume",
                 "ΔV = β · V · Δt",
                 "β = 2.1 × 10⁻⁴ 1/°C (custom), V = 0.25 L, t₁ = 90 °C, t₂ = 20 °C",
                 "Δt = t₂ − t₁ = 20 °C − 90 °C = −70 °C",
                 "ΔV = (2.1 × 10⁻⁴ 1/°C) · (0.25 L) · (−70 °C) = −0.00368 L",
                 "ΔV = −0.00368 L · 1000 mL/L = −3.68 mL",
                 "ΔV = -3.68 mL",
             }},
        {.name = "heat transfer of water in J",
         .command = "mCalcTransfer",
         .item = "Water",
         .texts = {{"edTemperature", "20"}, {"edTemperature2", "100"}, {"edQuantity", "1"}},
         .lines =
             {
                 "Heat transfer",
                 "Q = c · m · Δt",
                 "c = 4186 J/kg·°C (water), m = 1 kg, t₁ = 20 °C, t₂ = 100 °C",
                 "Δt = t₂ − t₁ = 100 °C − 20 °C = 80 °C",
                 "Q = (4186 J/kg·°C) · (1 kg) · (80 °C) = 335000 J",
                 "Q = 334.88 kJ",
             }},
        {.name = "heat transfer of water typed with its precision: values as typed",
         .command = "mCalcTransfer",
         .item = "Water",
         .texts = {{"edTemperature", "20.0"}, {"edTemperature2", "100.0"}, {"edQuantity", "0.500"}},
         .lines =
             {
                 "Heat transfer",
                 "Q = c · m · Δt",
                 "c = 4186 J/kg·°C (water), m = 0.500 kg, t₁ = 20.0 °C, t₂ = 100.0 °C",
                 "Δt = t₂ − t₁ = 100.0 °C − 20.0 °C = 80.0 °C",
                 "Q = (4186 J/kg·°C) · (0.500 kg) · (80.0 °C) = 167000 J",
                 "Q = 167.44 kJ",
             }},
        {.name = "heat transfer of water from below zero",
         .command = "mCalcTransfer",
         .item = "Water",
         .texts = {{"edTemperature", "-20"}, {"edTemperature2", "100"}, {"edQuantity", "1"}},
         .lines =
             {
                 "Heat transfer",
                 "Q = c · m · Δt",
                 "c = 4186 J/kg·°C (water), m = 1 kg, t₁ = −20 °C, t₂ = 100 °C",
                 "Δt = t₂ − t₁ = 100 °C − (−20 °C) = 120 °C",
                 "Q = (4186 J/kg·°C) · (1 kg) · (120 °C) = 502000 J",
                 "Q = 502.32 kJ",
             }},
        {.name = "heat transfer in kcal, cooling, custom",
         .command = "mCalcTransfer",
         .kcal = true,
         .item = "--custom--",
         .texts = {{"edTemperature", "100"},
                   {"edTemperature2", "20"},
                   {"edQuantity", "2"},
                   {"edConstant", "0.5"}},
         .lines =
             {
                 "Heat transfer",
                 "Q = c · m · Δt",
                 "c = 0.5 kcal/kg·°C (custom), m = 2 kg, t₁ = 100 °C, t₂ = 20 °C",
                 "Δt = t₂ − t₁ = 20 °C − 100 °C = −80 °C",
                 "Q = (0.5 kcal/kg·°C) · (2 kg) · (−80 °C) = −80 kcal",
                 "Q = -80.00 kcal",
             }},
        {.name = "melting of water below its melting point",
         .command = "mCalcPhases",
         .item = "Water",
         .texts = {{"edTemperature", "-0.01"}, {"edQuantity", "2"}},
         .lines =
             {
                 "Phase changes, melting or freezing",
                 "Q = m · L",
                 "m = 2 kg, L = 333.5 kJ/kg (water), t = −0.01 °C",
                 "Q = (2 kg) · (333.5 kJ/kg) = 667 kJ",
                 "The same heat is absorbed in melting and released in freezing",
                 "t = −0.01 °C: t < melting point 0 °C, so solid (ice)",
                 "Q = 667.00 kJ",
             }},
        {.name = "melting of water exactly at its melting point",
         .command = "mCalcPhases",
         .item = "Water",
         .texts = {{"edTemperature", "0"}, {"edQuantity", "1"}},
         .lines =
             {
                 "Phase changes, melting or freezing",
                 "Q = m · L",
                 "m = 1 kg, L = 333.5 kJ/kg (water), t = 0 °C",
                 "Q = (1 kg) · (333.5 kJ/kg) = 334 kJ",
                 "The same heat is absorbed in melting and released in freezing",
                 "t = 0 °C: melting point 0 °C ≤ t < boiling point 100 °C, so liquid",
                 "At exactly the melting point the phase shown is the one after melting",
                 "Q = 333.50 kJ",
             }},
        {.name = "vaporization of water exactly at its boiling point",
         .command = "mCalcPhases",
         .second = true,
         .item = "Water",
         .texts = {{"edTemperature", "100"}, {"edQuantity", "2"}},
         .lines =
             {
                 "Phase changes, vaporization or condensation",
                 "Q = m · L",
                 "m = 2 kg, L = 2256 kJ/kg (water), t = 100 °C",
                 "Q = (2 kg) · (2256 kJ/kg) = 4510 kJ",
                 "The same heat is absorbed in vaporization and released in condensation",
                 "t = 100 °C: boiling point 100 °C ≤ t, so gasiform (steam)",
                 "At exactly the boiling point the phase shown is the one after vaporization",
                 "Q = 4512.00 kJ",
             }},
        {.name = "vaporization, custom, at its boiling point typed in Fahrenheit",
         .command = "mCalcPhases",
         .second = true,
         .scale = 1,
         .item = "--custom--",
         .texts = {{"edTemperature", "212"},
                   {"edQuantity", "1"},
                   {"edConstant", "2256"},
                   {"edConstant2", "100"}},
         .lines =
             {
                 "Phase changes, vaporization or condensation",
                 "Q = m · L",
                 "m = 1 kg, L = 2256 kJ/kg (custom), t = 100 °C (typed 212 °F)",
                 "Q = (1 kg) · (2256 kJ/kg) = 2260 kJ",
                 "The same heat is absorbed in vaporization and released in condensation",
                 "t = 100 °C: t ≤ boiling point 100 °C, so solid or liquid",
                 "At exactly the boiling point the phase shown is the one before vaporization",
                 "Q = 2256.00 kJ",
             }},
        {.name = "melting, custom, no melting point",
         .command = "mCalcPhases",
         .item = "--custom--",
         .texts = {{"edTemperature", "5"}, {"edQuantity", "1"}, {"edConstant", "100"}},
         .lines =
             {
                 "Phase changes, melting or freezing",
                 "Q = m · L",
                 "m = 1 kg, L = 100 kJ/kg (custom), t = 5 °C",
                 "Q = (1 kg) · (100 kJ/kg) = 100 kJ",
                 "The same heat is absorbed in melting and released in freezing",
                 "t = 5 °C: no melting point was typed, so unknown",
                 "Q = 100.00 kJ",
             }},
        {.name = "melting in kcal without a temperature",
         .command = "mCalcPhases",
         .kcal = true,
         .item = "Water",
         .texts = {{"edQuantity", "3"}},
         .lines =
             {
                 "Phase changes, melting or freezing",
                 "Q = m · L",
                 "m = 3 kg, L = 79.7 kcal/kg (water)",
                 "Q = (3 kg) · (79.7 kcal/kg) = 239 kcal",
                 "The same heat is absorbed in melting and released in freezing",
                 "Q = 239.10 kcal",
             }},
        {.name = "an iceberg melting: a large value in powers of ten beside a long field",
         .command = "mCalcPhases",
         .item = "Water",
         .texts = {{"edQuantity", "1.5e15"}},
         .lines =
             {
                 "Phase changes, melting or freezing",
                 "Q = m · L",
                 "m = 1.5 × 10¹⁵ kg, L = 333.5 kJ/kg (water)",
                 "Q = (1.5 × 10¹⁵ kg) · (333.5 kJ/kg) = 5.00 × 10¹⁷ kJ",
                 "The same heat is absorbed in melting and released in freezing",
                 "Q = 500250000000000000.00 kJ (5.00 × 10¹⁷ kJ)",
             }},
        {.name = "conduction, cold typed first",
         .command = "mCalcConduction",
         .item = "--custom--",
         .texts = {{"edTemperature", "0"},
                   {"edTemperature2", "20.50"},
                   {"edQuantity", "10"},
                   {"edQuantity2", "20"},
                   {"edConstant", "0.8"}},
         .lines =
             {
                 "Heat conduction",
                 "P = k · A · Δt / d",
                 "t₁ is the temperature of the hot object, t₂ that of the cold object",
                 "Hot and cold were exchanged, the hot object comes first: t₁ = 20.5 °C, t₂ = 0 °C",
                 "k = 0.8 W/m·°C (custom), A = 10 m², d = 20 cm, t₁ = 20.5 °C, t₂ = 0 °C",
                 "d = 20 cm · 0.01 m/cm = 0.2 m",
                 "Δt = t₁ − t₂ = 20.5 °C − 0 °C = 20.5 °C",
                 "P = (0.8 W/m·°C) · (10 m²) · (20.5 °C) / (0.2 m) = 820 W",
                 "P = 820.00 W",
             }},
        {.name = "conduction of iron, hot first",
         .command = "mCalcConduction",
         .item = "Iron",
         .texts = {{"edTemperature", "100"},
                   {"edTemperature2", "-10"},
                   {"edQuantity", "2"},
                   {"edQuantity2", "5"}},
         .lines =
             {
                 "Heat conduction",
                 "P = k · A · Δt / d",
                 "t₁ is the temperature of the hot object, t₂ that of the cold object",
                 "k = 79.5 W/m·°C (iron), A = 2 m², d = 5 cm, t₁ = 100 °C, t₂ = −10 °C",
                 "d = 5 cm · 0.01 m/cm = 0.05 m",
                 "Δt = t₁ − t₂ = 100 °C − (−10 °C) = 110 °C",
                 "P = (79.5 W/m·°C) · (2 m²) · (110 °C) / (0.05 m) = 350000 W",
                 "P = 349800.00 W",
             }},
        {.name = "radiation, custom, the object gains",
         .command = "mCalcRadiation",
         .item = "--custom--",
         .texts = {{"edTemperature", "0"},
                   {"edTemperature2", "100"},
                   {"edQuantity", "1"},
                   {"edConstant", "1"}},
         .lines =
             {
                 "Heat radiation",
                 "P = σ · A · ε · (T₂⁴ − T₁⁴)",
                 "T₁ is the temperature of the object, T₂ that of the environment",
                 "σ = 5.67 × 10⁻⁸ W/m²·K⁴, A = 1 m², ε = 1 (custom), T₁ = 273 K (typed 0 °C), T₂ "
                 "= 373 K (typed 100 °C)",
                 "P = (5.67 × 10⁻⁸ W/m²·K⁴) · (1 m²) · 1 · ((373 K)⁴ − (273 K)⁴) = 784 W",
                 "P > 0: the object gains heat from its environment",
                 "P = 783.66 W",
             }},
        {.name = "radiation of carbon black in kelvin, the object loses",
         .command = "mCalcRadiation",
         .scale = 2,
         .item = "carbon black",
         .texts = {{"edTemperature", "400"}, {"edTemperature2", "300"}, {"edQuantity", "2"}},
         .lines =
             {
                 "Heat radiation",
                 "P = σ · A · ε · (T₂⁴ − T₁⁴)",
                 "T₁ is the temperature of the object, T₂ that of the environment",
                 "σ = 5.67 × 10⁻⁸ W/m²·K⁴, A = 2 m², ε = 0.95 (carbon black), T₁ = 400 K, T₂ = "
                 "300 K",
                 "P = (5.67 × 10⁻⁸ W/m²·K⁴) · (2 m²) · 0.95 · ((300 K)⁴ − (400 K)⁴) = −1890 W",
                 "P < 0: the object loses heat to its environment",
                 "P = -1885.28 W",
             }},
    };
    // The rows share one window, so whatever a row leaves behind reaches the next one. Each pass
    // therefore sets the separators, the kcal setting, the scale, the mode and the kind itself,
    // even where the row only uses defaults.
    for (const WorkingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The row with the decimal comma leaves its separators behind, so the setup steps of the
        // next row start again from point and comma.
        DecimalSeparator = '.';
        ThousandsSeparator = ',';
        // Triggering the action toggles it, so it is triggered only when its state differs from
        // the row's. Without the comparison, two kcal rows in succession would cancel each other.
        if (Find<QAction>("mSettingsKcal")->isChecked() != c.kcal) {
            Trigger("mSettingsKcal");
        }
        // The scale is chosen before anything is typed, so that 68 in a row with scale 1 is
        // entered as 68 °F and appears as 20 °C in the working.
        Choose("cobScales", c.scale);
        // The mode command has to come before the typing because it empties the fields. The row
        // "melting in kcal without a temperature" relies on this: the row before it typed 5 as the
        // temperature in the same mode.
        Trigger(c.command);
        // The kind is set even in modes that have none, which also undoes an rbSelect2 left by an
        // earlier row. Find goes by object name, so a hidden radio button is found as well.
        Find<QRadioButton>(c.second ? "rbSelect2" : "rbSelect1")->setChecked(true);
        if (c.item != nullptr) {
            // The string_view compares the characters; comparing the two pointers would depend on
            // whether equal literals share their storage.
            const bool radiation = std::string_view(c.command) == "mCalcRadiation";
            ChooseItem(radiation ? "cobObject" : "cobMaterial", QString::fromUtf8(c.item));
        }
        // The row's separators take effect only now, after the setup and before the typing, so
        // that "353,15" is both entered and read with the comma.
        DecimalSeparator = c.decimal;
        // The two signs swap roles, which keeps them different from each other; with a comma for
        // both, "1,5" could be read in two ways.
        ThousandsSeparator = c.decimal == ',' ? '.' : ',';
        for (const auto& [field, text] : c.texts) {
            Type(field, text);
        }
        // Runs with the row's separators still in force, because they shape the output as well as
        // the input: the comma row expects "-18,00" in its last line.
        Calculate();
        // Creates the window in the first row. In later rows it is already open and has to show
        // the new calculation.
        Trigger("acWorking");
        // Has to stop the test here, because WorkingText below would use a null dialog.
        ASSERT_TRUE(WorkingShown());
        QStringList expected;
        for (const char* line : c.lines) {
            expected << QString::fromUtf8(line);
        }
        // Splitting into lines lets a failure show the lists line by line instead of as one long
        // text.
        const QStringList lines = WorkingText().split(u'\n');
        EXPECT_EQ(lines, expected);
        // The last line is the result field as it stands, with its unit, and perhaps a note.
        if (std::string_view(c.command) != "mCalcScales") {
            // Ties the last line to the controls themselves, for example " = 334.88 kJ" from the
            // field and the unit label. It looks for the text anywhere in the line because a note
            // in brackets may follow. The minus here is the plain hyphen of the field, as in
            // "-18,00 mL", while the computed lines use U+2212. The scales are left out because
            // their working ends in a conversion, not in a result field.
            EXPECT_TRUE(lines.last().contains(QStringLiteral(" = %1 %2")
                                                  .arg(Find<QLineEdit>("edCalcResult")->text(),
                                                       Find<QLabel>("laUCalcResult")->text())))
                << lines.last().toStdString();
        }
    }
}

TEST_F(WorkingWindow, IsCreatedWhenFirstAskedForAndSaysThereIsNothingYet) {
    // Must stand before anything that opens the working, since the dialog exists from then on,
    // even when it is closed.
    EXPECT_EQ(Working(), nullptr);
    auto* result = Find<QLineEdit>("edCalcResult");
    // The action appears in no menu of the menu bar, so the description of the result field is
    // where a screen reader can learn of the shortcut.
    EXPECT_TRUE(result->accessibleDescription().contains(QStringLiteral("Alt+W")));
    // The window action is drawn nowhere: no menu of the menu bar holds it.
    for (QMenu* menu : Find<QMenuBar>("mMenu")->findChildren<QMenu*>()) {
        // Searches the menus below the menu bar, submenus included, because findChildren descends
        // through the whole tree of children.
        EXPECT_FALSE(menu->actions().contains(Find<QAction>("acWorking")));
    }

    // The key goes to the main window, which must be active for the shortcut to match; the
    // Activate call in SetUp sees to that.
    QTest::keyClick(&Window(), Qt::Key_W, Qt::AltModifier);
    ASSERT_TRUE(WorkingShown());
    EXPECT_EQ(Working()->windowTitle(), QStringLiteral("Working"));
    // The window must not block the main one, so that the user can go on calculating while the
    // working stays open.
    EXPECT_FALSE(Working()->isModal());
    auto* text = Working()->findChild<QPlainTextEdit*>(QStringLiteral("meWorking"));
    EXPECT_TRUE(text->isReadOnly());
    // Checked separately from the read-only state: a read-only QPlainTextEdit allows selection by
    // mouse by default, while selection by keyboard is a flag of its own.
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    // The message has to be real text of the editor. Qt's placeholder text would look much the
    // same on screen, but toPlainText does not return it and it can't be copied.
    EXPECT_EQ(WorkingText(), QStringLiteral("Nothing to show yet: the working appears here after a "
                                            "successful calculation in this mode."));
    // The text can be selected and copied like any other.
    text->selectAll();
    text->copy();
    // Compares with the whole text, so it also shows that selecting and copying work although the
    // editor is read-only.
    EXPECT_EQ(QApplication::clipboard()->text(), WorkingText());
}

TEST_F(WorkingWindow, OpensFromTheKeyAndBothContextMenusAndHidesOnEscapeAndClose) {
    const struct {
        const char* name;
        // A std::function lets the key press and the two menu choices share one table, so each way
        // goes through the same opening and closing steps. The lambdas capture the fixture and are
        // called only while the test runs.
        std::function<void()> open;
    } ways[] = {
        {"Alt+W", [this] { QTest::keyClick(&Window(), Qt::Key_W, Qt::AltModifier); }},
        {"the result field's menu",
         [this] {
             ChooseFromContextMenu(Find<QLineEdit>("edCalcResult"),
                                   QStringLiteral("Show the working"));
         }},
        {"the scales table's menu",
         [this] {
             // No mode is chosen for this: the table is found by its name and receives the signal
             // directly, whether or not it is visible at the moment.
             ChooseFromContextMenu(Find<QTableWidget>("sgScale"),
                                   QStringLiteral("Show the working"));
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // The working window may have taken the activation in the pass before, so the main window
        // gets it back before the shortcut is tried again.
        Activate();
        way.open();
        ASSERT_TRUE(WorkingShown());
        // Escape is sent to the text and not to the dialog, because that is where the user's focus
        // may be. The editor has to let the key through for the dialog to close.
        QTest::keyClick(Working()->findChild<QPlainTextEdit*>(QStringLiteral("meWorking")),
                        Qt::Key_Escape);
        EXPECT_FALSE(WorkingShown());

        // Opening the window a second time shows that Escape left it usable, and gives the close
        // button a window to close. The next way then starts from a closed window again.
        way.open();
        ASSERT_TRUE(WorkingShown());
        // Goes through the button's click signal, so a button that exists but is not connected
        // fails in the next check.
        Working()->findChild<QPushButton*>(QStringLiteral("btClose"))->click();
        EXPECT_FALSE(WorkingShown());
    }
}

TEST_F(WorkingWindow, FollowsEachCalculationKeepsItAfterAFailureAndEmptiesOnAModeSwitch) {
    const QString nothing = QStringLiteral(
        "Nothing to show yet: the working appears here after a successful calculation in this "
        "mode.");
    // Only the inputs are filled in at first. The working must stay at its message until a
    // calculation has succeeded, however complete the fields are.
    Trigger("mCalcTransfer");
    ChooseItem("cobMaterial", QStringLiteral("Water"));
    Type("edTemperature", "20");
    Type("edTemperature2", "100");
    Type("edQuantity", "1");
    Trigger("acWorking");
    EXPECT_EQ(WorkingText(), nothing);

    // The window is already open and is not asked for again, so the new text must reach it from
    // the calculation itself.
    Calculate();
    // Water has c = 4186 J/kg·°C, so 1 kg over 80 °C takes 4186 · 80 = 334880 J, shown as 334.88
    // kJ. Only the end of the text is compared; the full working is covered by the table of modes.
    EXPECT_TRUE(WorkingText().endsWith(QStringLiteral("Q = 334.88 kJ")));
    Type("edQuantity", "2");
    Calculate();
    // Twice the mass gives 669760 J. The different value proves that the text was replaced and not
    // left over from the calculation before.
    EXPECT_TRUE(WorkingText().endsWith(QStringLiteral("Q = 669.76 kJ")));

    // A failed calculation leaves the working, as it leaves the result field.
    Type("edQuantity", "");
    Calculate();
    // One recorded box confirms that the calculation really failed on the empty quantity;
    // otherwise the unchanged working would prove nothing. Calculate keeps only the boxes of its
    // own command, so the earlier runs don't count.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(WorkingText().endsWith(QStringLiteral("Q = 669.76 kJ")));

    // A hidden window follows too, and shows the latest working when it opens again.
    Working()->hide();
    // Calculates while the window is hidden, with 3 kg giving 1004640 J. A window that updated
    // only while visible would still show 669.76 kJ afterwards.
    Type("edQuantity", "3");
    Calculate();
    Trigger("acWorking");
    EXPECT_TRUE(WorkingText().endsWith(QStringLiteral("Q = 1004.64 kJ")));

    // Choosing the mode that is already active counts as a mode switch too and empties the
    // working.
    Trigger("mCalcTransfer");
    EXPECT_EQ(WorkingText(), nothing);
    Trigger("mCalcScales");
    // Only the first temperature is typed. The 100 typed for the second one in heat transfer must
    // be gone after the switch, or the working would end with t₂ instead of T₁.
    Type("edTemperature", "25");
    Calculate();
    EXPECT_TRUE(WorkingText().endsWith(QStringLiteral("T\u2081 = 25 + 273.15 K = 298 K")));
}

// A result shown under another unit or kind would be a wrong result: the field, the phase label
// and the working empty as on a mode switch. A setting that leaves the result's meaning alone
// leaves the result.
TEST_F(WorkingWindow, EmptiesWithTheResultWhenTheResultsUnitOrKindChanges) {
    // Each row makes a successful calculation, changes one setting and states whether the result
    // survives. The rows run in one window, so the loop first undoes what the row before has
    // changed.
    const struct {
        const char* name;
        const char* command;
        const char* item;
        std::vector<std::pair<const char*, const char*>> texts;
        const char* change;  // a radio button clicked, or a menu item triggered
        // True where the number would get another meaning, such as kJ read as kcal or a linear
        // expansion read as a volume. Conduction is given in watts under either setting, so its
        // row expects false.
        bool emptied;
    } cases[] = {
        {"heat_transfer_in_kcal",
         "mCalcTransfer",
         "Water",
         {{"edTemperature", "20"}, {"edTemperature2", "30"}, {"edQuantity", "2"}},
         "mSettingsKcal",
         true},
        {"linear_to_volume_expansion",
         "mCalcExpansion",
         "Copper",
         {{"edTemperature", "20"}, {"edTemperature2", "100"}, {"edQuantity", "2"}},
         "rbSelect2",
         true},
        {"fusion_to_vaporization",
         "mCalcPhases",
         "Water",
         {{"edTemperature", "-0.01"}, {"edQuantity", "2"}},
         "rbSelect2",
         true},
        {"phase_change_in_kcal",
         "mCalcPhases",
         "Water",
         {{"edTemperature", "-0.01"}, {"edQuantity", "2"}},
         "mSettingsKcal",
         true},
        {"heat_conduction_keeps_its_watts_in_kcal",
         "mCalcConduction",
         "Copper",
         {{"edTemperature", "100"},
          {"edTemperature2", "20"},
          {"edQuantity", "1"},
          {"edQuantity2", "2"}},
         "mSettingsKcal",
         false},
    };
    const QString nothing = QStringLiteral(
        "Nothing to show yet: the working appears here after a successful calculation in this "
        "mode.");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The action toggles, and the first row leaves it checked. Starting unchecked makes the
        // later trigger a change to kcal in the rows that use it.
        if (Find<QAction>("mSettingsKcal")->isChecked()) {
            Trigger("mSettingsKcal");
        }
        Trigger(c.command);
        // Goes back to the first kind, so that clicking rbSelect2 later is a real change. Clicking
        // a radio button that is already checked would change nothing, and the row would wait for
        // an emptying without cause.
        Find<QRadioButton>("rbSelect1")->setChecked(true);
        ChooseItem("cobMaterial", QString::fromUtf8(c.item));
        for (const auto& [field, text] : c.texts) {
            Type(field, text);
        }
        Calculate();
        // The calculation must have succeeded, since a failed one would leave the result of an
        // earlier row or an empty field to compare with.
        ASSERT_TRUE(boxes.empty());
        Trigger("acWorking");
        // The result and the working are kept from before the change, as the row that is not
        // emptied has to find both unaltered afterwards.
        const QString result = Find<QLineEdit>("edCalcResult")->text();
        const QString working = WorkingText();
        // These two checks make sure there is something to lose. With a field and a working that
        // were empty from the start, the rows that expect emptying would pass without testing
        // anything.
        ASSERT_FALSE(result.isEmpty());
        ASSERT_NE(working, nothing);

        // The prefix of the object name tells the radio buttons from the menu actions, which need
        // a different type in Find. The button is clicked rather than set, so that the change
        // arrives as one made by the user.
        if (std::string_view(c.change).starts_with("rb")) {
            Find<QRadioButton>(c.change)->click();
        } else {
            Trigger(c.change);
        }
        if (c.emptied) {
            // Qt treats a null and an empty QString as equal, so this accepts either form of an
            // emptied field.
            EXPECT_EQ(Find<QLineEdit>("edCalcResult")->text(), QString());
            // Matters most in the phase rows, where a temperature of −0.01 °C gave the label a
            // phase to show before the change.
            EXPECT_EQ(Find<QLabel>("laPhase")->text(), QString());
            EXPECT_EQ(WorkingText(), nothing);
        } else {
            // Compares the exact text and not just that some is left, so a result that was
            // recalculated or converted by the setting would fail as well.
            EXPECT_EQ(Find<QLineEdit>("edCalcResult")->text(), result);
            EXPECT_EQ(WorkingText(), working);
        }
    }
}

}  // namespace
}  // namespace kalorium
