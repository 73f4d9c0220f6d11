// The solver window through the real main window: its controls and their names, the ways to
// open it, the main window's calculation taken over, the answer that follows every change, the
// line for each problem, the Tab path and what a screen reader is told.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/textbook_solver.h"
#include "tests/app/window_fixture.h"

namespace kalorium {
namespace {

// Starts the main window on the fixture's materials for each test, but leaves the solver closed,
// so a test calls OpenSolver before it touches a solver control. The helpers look controls up by
// object name on each call and keep no pointers between calls.
class SolveWindow : public testing::WindowTest {
protected:
    // The base class is set up first, then the window is started, and only then activated: the key
    // clicks and focus checks in these tests need an active window.
    void SetUp() override {
        WindowTest::SetUp();
        Start(FixtureFile());
        Activate();
    }

    // Null until the solver is first opened, because the dialog does not exist before that;
    // afterwards it is found even while hidden.
    QDialog* Solver() { return Window().findChild<QDialog*>(QStringLiteral("fSolve")); }
    bool SolverShown() { return Solver() != nullptr && Solver()->isVisible(); }
    // The testing:: prefix is needed, since this method's own name would otherwise hide the free
    // function. The assertion leaves only this helper, so the test itself runs on after a failure.
    void OpenSolver() { ASSERT_NE(testing::OpenSolver(Window()), nullptr); }
    // Typing as a user types, key by key, into a field that is emptied first.
    void Enter(const char* field, const char* text) {
        auto* edit = Find<QLineEdit>(field);
        edit->selectAll();
        // One Backspace deletes the whole selection. With an empty text nothing is typed
        // afterwards, which is how the tests clear a field.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    void ChooseUnit(const char* list, const char* unit) {
        ChooseItem(list, QString::fromUtf8(unit));
    }
    // A click rather than setChecked, so that a disabled button stays unmarked, as it would for a
    // user.
    void MarkUnknown(const char* radio) { Find<QRadioButton>(radio)->click(); }
    QString Answer() { return Find<QLineEdit>("edSolveAnswer")->text(); }
    QString Message() { return Find<QLabel>("laSolveMessage")->text(); }
    QString WorkingText() { return Find<QPlainTextEdit>("meSolveWorking")->toPlainText(); }
};

// One row of the solver. The key is the shared part of three object names: "Mass" gives
// edSolveMass, cobSolveMassUnit and rbSolveMass.
struct QuantityNames {
    const char* key;
    const char* name;
    // Used inside a sentence, as in "Solve for mass", where the label's capital would be wrong.
    const char* lowerName;
    // In the order of the list; the first entry is the one the other tests count on as the
    // starting unit.
    std::vector<const char*> units;
};

TEST_F(SolveWindow, EveryQuantityIsARowWithItsNamesAndUnits) {
    const QuantityNames rows[] = {
        {"Temp1", "Temperature 1", "temperature 1", {"°C", "°F", "K"}},
        {"Temp2", "Temperature 2", "temperature 2", {"°C", "°F", "K"}},
        {"TempDiff", "Temperature difference", "temperature difference", {"°C", "K", "°F"}},
        {"LengthChange", "Change in length", "change in length", {"mm", "cm", "m", "km"}},
        {"Alpha",
         "Coefficient of linear expansion",
         "coefficient of linear expansion",
         {"1/°C", "10⁻⁶/°C"}},
        {"Length", "Length", "length", {"m", "mm", "cm", "km"}},
        {"VolumeChange", "Change in volume", "change in volume", {"mL", "cm³", "L", "m³"}},
        {"Beta",
         "Coefficient of volume expansion",
         "coefficient of volume expansion",
         {"1/°C", "10⁻⁶/°C"}},
        {"Volume", "Volume", "volume", {"L", "mL", "cm³", "m³"}},
        {"Heat", "Heat", "heat", {"kJ", "J", "MJ", "cal", "kcal"}},
        {"SpecHeat",
         "Specific heat",
         "specific heat",
         {"J/kg·°C", "kJ/kg·°C", "cal/g·°C", "kcal/kg·°C"}},
        {"Mass", "Mass", "mass", {"kg", "g", "t"}},
        {"LatentHeat", "Latent heat", "latent heat", {"kJ/kg", "J/kg", "cal/g", "kcal/kg"}},
        {"Power", "Rate of heat transfer", "rate of heat transfer", {"W", "kW", "MW"}},
        {"Conductivity", "Thermal conductivity", "thermal conductivity", {"W/m·°C"}},
        {"Area", "Area", "area", {"m²", "mm²", "cm²"}},
        {"Thickness", "Thickness", "thickness", {"cm", "mm", "m", "km"}},
        {"Emissivity", "Emissivity", "emissivity", {"no unit"}},
        {"Time", "Time", "time", {"s", "min", "h", "d"}},
    };
    OpenSolver();
    for (const QuantityNames& row : rows) {
        SCOPED_TRACE(row.key);
        const std::string key = row.key;
        auto* value = Find<QLineEdit>(("edSolve" + key).c_str());
        auto* unit = Find<QComboBox>(("cobSolve" + key + "Unit").c_str());
        auto* unknown = Find<QRadioButton>(("rbSolve" + key).c_str());
        // Stops here on a missing control, because the checks below dereference all three
        // pointers.
        ASSERT_TRUE(value && unit && unknown);
        EXPECT_EQ(value->accessibleName(), QString::fromUtf8(row.name));
        EXPECT_EQ(unit->accessibleName(), QString::fromUtf8(row.name) + QStringLiteral(" unit"));
        EXPECT_EQ(unknown->accessibleName(),
                  QStringLiteral("Solve for ") + QString::fromUtf8(row.lowerName));
        QStringList expected;
        for (const char* text : row.units) {
            expected << QString::fromUtf8(text);
        }
        // Compares the whole list, so a unit added, dropped or moved fails as well as one
        // misspelled.
        EXPECT_EQ(Items(("cobSolve" + key + "Unit").c_str()), expected);
    }
    // Other tests choose a relation by its position here, counted from 0: 3 is heat transfer, 7
    // heat over a time, 8 heating through phase changes. A new entry in the middle shifts those
    // numbers, so they have to change with it.
    EXPECT_EQ(Items("cobRelation"),
              (QStringList{"Temperature difference", "Linear expansion", "Volume expansion",
                           "Heat transfer", "Phase change", "Heat conduction", "Heat radiation",
                           "Heat over a time", "Heating through phase changes", "Mixing"}));
    for (const char* name :
         {"rbSolveByDifference", "rbSolveByTemperatures", "rbSolveFusion", "rbSolveVaporization"}) {
        EXPECT_NE(Find<QRadioButton>(name), nullptr);
    }
    EXPECT_NE(Find<QComboBox>("cobSolveMaterial"), nullptr);
    EXPECT_NE(Find<QComboBox>("cobSolveAnswerUnit"), nullptr);
    EXPECT_TRUE(Find<QLineEdit>("edSolveAnswer")->isReadOnly());
    EXPECT_TRUE(Find<QPlainTextEdit>("meSolveWorking")->isReadOnly());
    // Read-only text can still be selected from the keyboard, so the working can be read and
    // copied without a mouse.
    EXPECT_TRUE(Find<QPlainTextEdit>("meSolveWorking")->textInteractionFlags() &
                Qt::TextSelectableByKeyboard);
    EXPECT_NE(Find<QLabel>("laSolveMessage"), nullptr);
    // Not modal, so the main window stays usable while the solver is open.
    EXPECT_FALSE(Solver()->isModal());
}

TEST_F(SolveWindow, OpensThreeWaysHidesOnEscapeAndCloseAndKeepsItsValues) {
    auto* result = Find<QLineEdit>("edCalcResult");
    EXPECT_EQ(result->accessibleDescription(),
              QStringLiteral("Alt+W shows the working, Alt+P solves for another quantity"));
    // Checked before the first opening: the dialog is made on demand and not together with the
    // main window.
    EXPECT_EQ(Solver(), nullptr);
    OpenSolver();
    Enter("edSolveMass", "2.5");
    // Escape goes to the field and not to the dialog, which shows that an edit field does not
    // swallow the key. The 2.5 typed above must survive this hiding and the next one.
    QTest::keyClick(Find<QLineEdit>("edSolveMass"), Qt::Key_Escape);
    EXPECT_FALSE(SolverShown());

    // The result field's menu offers the solver below the working.
    Activate();
    // Emitting the signal stands in for a right click at that point. The menu must open without
    // blocking, or the next line would not run while it is up.
    emit result->customContextMenuRequested(QPoint(4, 4));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // Held past the closing of the menu, so the action has to outlive the popup. Taking the last
    // one also pins its place at the end of the menu.
    QAction* solve = menu->actions().last();
    EXPECT_EQ(solve->text(), QStringLiteral("Solve for another quantity…"));
    // Closed first, so that no popup is still open when the action brings up the solver.
    menu->close();
    solve->trigger();
    EXPECT_TRUE(SolverShown());
    EXPECT_EQ(Find<QLineEdit>("edSolveMass")->text(), QStringLiteral("2.5"));
    Find<QPushButton>("btSolveClose")->click();
    EXPECT_FALSE(SolverShown());

    // The Working window's button.
    Activate();
    Trigger("acWorking");
    // Looked up from the main window once the action has run, since the button belongs to the
    // window that the action opens.
    auto* button = Window().findChild<QPushButton*>(QStringLiteral("btSolve"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Solve for another quantity…"));
    button->click();
    EXPECT_TRUE(SolverShown());
    EXPECT_EQ(Find<QLineEdit>("edSolveMass")->text(), QStringLiteral("2.5"));
}

TEST_F(SolveWindow, TakesOverTheMainWindowsCalculation) {
    // The calculation is filled in before the solver is opened, because it is the opening that
    // carries the values over.
    Trigger("mCalcTransfer");
    ChooseItem("cobMaterial", QStringLiteral("Water"));
    ChooseItem("cobScales", QStringLiteral("Fahrenheit"));
    // The trailing zeros matter: 68.0, 212.0 and 1.00 have three figures each, and the solver
    // rounds its answer by the figures in the texts it takes over. A text shortened to 68 would
    // lose that.
    Type("edTemperature", "68.0");
    Type("edTemperature2", "212.0");
    Type("edQuantity", "1.00");
    OpenSolver();
    EXPECT_EQ(Find<QComboBox>("cobRelation")->currentText(), QStringLiteral("Heat transfer"));
    // The main window has two temperatures and no difference, so the solver has to come up in the
    // form with two temperature rows.
    EXPECT_TRUE(Find<QRadioButton>("rbSolveByTemperatures")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>("rbSolveHeat")->isChecked());
    EXPECT_EQ(Find<QComboBox>("cobSolveMaterial")->currentText(), QStringLiteral("Water"));
    EXPECT_EQ(Find<QLineEdit>("edSolveTemp1")->text(), QStringLiteral("68.0"));
    EXPECT_EQ(Find<QComboBox>("cobSolveTemp1Unit")->currentText(), QStringLiteral("°F"));
    EXPECT_EQ(Find<QLineEdit>("edSolveTemp2")->text(), QStringLiteral("212.0"));
    EXPECT_EQ(Find<QLineEdit>("edSolveMass")->text(), QStringLiteral("1.00"));
    // The material's constant, read-only, in the table's own unit.
    auto* specificHeat = Find<QLineEdit>("edSolveSpecHeat");
    EXPECT_EQ(specificHeat->text(), QStringLiteral("4186"));
    EXPECT_TRUE(specificHeat->isReadOnly());
    EXPECT_FALSE(Find<QComboBox>("cobSolveSpecHeatUnit")->isEnabled());
    // 68 °F to 212 °F is 144 °F, 80 °C: 4186 J/kg·°C · 1.00 kg · 80 °C = 334.88 kJ, to the
    // three figures of 68.0, 212.0 and 1.00.
    EXPECT_EQ(Answer(), QStringLiteral("335"));
    // The answer appears twice, in the answer field and in the unknown's own row, and the two must
    // agree.
    EXPECT_EQ(Find<QLineEdit>("edSolveHeat")->text(), QStringLiteral("335"));
    EXPECT_EQ(Find<QLabel>("laSolveUnrounded")->text(), QStringLiteral("Unrounded: 334.88 kJ"));
    // The keyboard focus waits on the unknown, where the student marks another one.
    EXPECT_EQ(QApplication::focusWidget(), Find<QRadioButton>("rbSolveHeat"));

    // Another unknown: the heat is typed, the mass answered.
    MarkUnknown("rbSolveMass");
    // Marking the mass frees the heat field, which held the answer until now, so it can be typed
    // into.
    Enter("edSolveHeat", "167.44");
    ChooseUnit("cobSolveAnswerUnit", "g");
    // 167440 J / (4186 J/kg·°C · 80 °C) = 0.5 kg = 500 g, to the three figures of 68.0.
    EXPECT_EQ(Answer(), QStringLiteral("500"));
    // The answer's unit list and the unknown's own unit list are one choice: setting g in the
    // first must show in the second.
    EXPECT_EQ(Find<QComboBox>("cobSolveMassUnit")->currentText(), QStringLiteral("g"));
    EXPECT_TRUE(WorkingText().contains(QStringLiteral("m = Q / (c · Δt)")));
}

TEST_F(SolveWindow, TheWorkingShowsEachStepAsABookWritesIt) {
    OpenSolver();
    // The relation comes first, since it decides which rows and choices the window shows; the
    // material, the form and the unknown are then set within it.
    Choose("cobRelation", 3);  // heat transfer
    // Without a material the specific heat is typed. With one chosen, its field would be read-only
    // and the Enter below could not fill it.
    ChooseItem("cobSolveMaterial", QStringLiteral("--custom--"));
    Find<QRadioButton>("rbSolveByDifference")->click();
    MarkUnknown("rbSolveMass");
    Enter("edSolveHeat", "3.35");
    Enter("edSolveSpecHeat", "4186");
    Enter("edSolveTempDiff", "16.0");
    ChooseUnit("cobSolveAnswerUnit", "g");
    // 3350 J / (4186 J/kg·°C · 16.0 °C) = 0.0500179 kg = 50.0 g (three figures).
    EXPECT_EQ(WorkingText(), QString::fromUtf8("Relation: Q = c · m · Δt\n"
                                               "Heat taken in is positive, heat given off "
                                               "negative.\n"
                                               "Q = 3.35 kJ\n"
                                               "c = 4186 J/kg·°C\n"
                                               "Δt = 16.0 °C\n"
                                               "Q = 3.35 kJ = 3350 J\n"
                                               "Rearranged: m = Q / (c · Δt)\n"
                                               "m = (3350 J) / ((4186 J/kg·°C) · (16.0 °C)) = "
                                               "0.050018 kg\n"
                                               "m = 0.050018 kg = 50.018 g\n"
                                               "m = 50.0 g (significant figures: 3)"));
    EXPECT_EQ(Answer(), QStringLiteral("50.0"));
    // Changing the unknown's unit converts the answer; a known value's keeps its number.
    ChooseUnit("cobSolveAnswerUnit", "kg");
    // The zeros at the end stay, because 0.05 would claim one figure where the input supports
    // three.
    EXPECT_EQ(Answer(), QStringLiteral("0.0500"));
    // A known value is read anew in its new unit: 3.35 kJ becomes 3.35 J, a thousandth of the
    // heat, and the mass shrinks by the same factor.
    ChooseUnit("cobSolveHeatUnit", "J");
    EXPECT_EQ(Find<QLineEdit>("edSolveHeat")->text(), QStringLiteral("3.35"));
    // 3.35 J / (4186 J/kg·°C · 16.0 °C) = 0.0000500 kg, below 0.001 as a power of ten.
    EXPECT_EQ(Answer(), QString::fromUtf8("5.00 × 10⁻⁵"));
}

// One problem to set up and the line expected for it. The fields are filled in the order of
// values, after the units are chosen.
struct LineCase {
    const char* name;
    // A position in the relation list, counted from 0.
    int relation;  // cobRelation
    const char* unknown;
    std::vector<std::pair<const char*, const char*>> values;  // field, text
    // Only the lists that must differ from their first entry; the test puts them back after the
    // case.
    std::vector<std::pair<const char*, const char*>> units;   // unit list, unit
    const char* message;
};

// Every problem's line in the window's words, with nothing typed lost. Relations: 0 the
// temperature difference, 3 heat transfer, 4 phase change, 5 conduction, 6 radiation, 7 heat
// over a time; all without a material.
TEST_F(SolveWindow, EachProblemIsALineAndNothingTypedIsLost) {
    // Some numbers behind the answered cases. From -270 °C a difference of -10 °C ends at -280 °C,
    // below -273.15 °C. 10000 J / (4186 · -5) gives about -0.48 kg. A black square metre between 0
    // °C and 100 °C exchanges about 784 W, so 2000 W needs an emissivity near 2.6. 1e300 · 1e300
    // overflows a double, which ends near 1.8e308. 3350 J / (0.0500 kg · 16 °C) = 4187.5, just
    // above the limit of 4186, and is shown as 4190.
    const LineCase cases[] = {
        {"a unit typed into the field",
         4,
         "rbSolveHeat",
         {{"edSolveMass", "50 g"}, {"edSolveLatentHeat", "334"}},
         {},
         "\"50 g\": type 50 and choose g in the unit list"},
        {"not a number",
         4,
         "rbSolveHeat",
         {{"edSolveMass", "fifty"}, {"edSolveLatentHeat", "334"}},
         {},
         "Mass: \"fifty\" is not a number."},
        {"a missing value",
         4,
         "rbSolveHeat",
         {{"edSolveMass", "2"}, {"edSolveLatentHeat", ""}},
         {},
         "Latent heat: a value is missing."},
        {"c with dt = 0",
         3,
         "rbSolveSpecHeat",
         {{"edSolveHeat", "10"}, {"edSolveMass", "1"}, {"edSolveTempDiff", "0"}},
         {},
         "No solution: Δt = 0, and the formula divides by it."},
        {"T1 when T2^4 - P/(sigma e A) is below zero",
         6,
         "rbSolveTemp1",
         {{"edSolvePower", "1e6"},
          {"edSolveEmissivity", "1"},
          {"edSolveArea", "1"},
          {"edSolveTemp2", "0"}},
         {},
         "No solution: T₂⁴ − P / (σ · ε · A) is below zero, so no temperature of the object "
         "gives this power."},
        {"a temperature below absolute zero",
         0,
         "rbSolveTempDiff",
         {{"edSolveTemp1", "-300"}, {"edSolveTemp2", "20"}},
         {},
         "Temperature 1 is below absolute zero."},
        {"an answer below absolute zero",
         0,
         "rbSolveTemp2",
         {{"edSolveTemp1", "-270"}, {"edSolveTempDiff", "-10"}},
         {},
         "No solution: t₂ would be below absolute zero."},
        {"a zero area",
         6,
         "rbSolveEmissivity",
         {{"edSolvePower", "10"},
          {"edSolveArea", "0"},
          {"edSolveTemp1", "0"},
          {"edSolveTemp2", "100"}},
         {},
         "No solution: A = 0, and the formula divides by it."},
        {"a zero thickness",
         5,
         "rbSolvePower",
         {{"edSolveConductivity", "1"},
          {"edSolveArea", "1"},
          {"edSolveThickness", "0"},
          {"edSolveTempDiff", "10"}},
         {},
         "No solution: d = 0, and the formula divides by it."},
        {"equal radiation temperatures",
         6,
         "rbSolveArea",
         {{"edSolvePower", "10"},
          {"edSolveEmissivity", "1"},
          {"edSolveTemp1", "20"},
          {"edSolveTemp2", "20"}},
         {},
         "No solution: T₁ and T₂ are equal, so T₂⁴ − T₁⁴ = 0, and the formula divides by it."},
        {"a negative mass",
         4,
         "rbSolveHeat",
         {{"edSolveMass", "-1"}, {"edSolveLatentHeat", "334"}},
         {},
         "Mass cannot be negative."},
        {"a negative mass answered",
         3,
         "rbSolveMass",
         {{"edSolveHeat", "10"}, {"edSolveSpecHeat", "4186"}, {"edSolveTempDiff", "-5"}},
         {},
         "No solution: m would be negative. Mind the signs: heat given off and a fall in "
         "temperature are negative."},
        {"an emissivity above 1",
         6,
         "rbSolvePower",
         {{"edSolveEmissivity", "1.5"},
          {"edSolveArea", "1"},
          {"edSolveTemp1", "0"},
          {"edSolveTemp2", "100"}},
         {},
         "Emissivity must be a value between 0 and 1!"},
        {"an emissivity answered above 1",
         6,
         "rbSolveEmissivity",
         {{"edSolvePower", "2000"},
          {"edSolveArea", "1"},
          {"edSolveTemp1", "0"},
          {"edSolveTemp2", "100"}},
         {},
         "No solution: the emissivity ε would be above 1."},
        {"beyond the range of numbers",
         7,
         "rbSolveHeat",
         {{"edSolvePower", "1e300"}, {"edSolveTime", "1e300"}},
         {},
         "No solution: the numbers leave the range the program can compute with."},
        {"a constant outside the limits is a note, not a refusal",
         3,
         "rbSolveHeat",
         {{"edSolveSpecHeat", "5000"}, {"edSolveMass", "1"}, {"edSolveTempDiff", "1"}},
         {},
         "Note: Specific heat 5000 J/kg·°C lies outside the materials' range, 128 to 4186 "
         "J/kg·°C."},
        {"an answered constant outside the limits",
         3,
         "rbSolveSpecHeat",
         {{"edSolveHeat", "3.35"}, {"edSolveMass", "50.0"}, {"edSolveTempDiff", "16"}},
         {{"cobSolveMassUnit", "g"}},
         "Note: Specific heat 4190 J/kg·°C lies outside the materials' range, 128 to 4186 "
         "J/kg·°C."},
    };
    // One solver serves all the cases, so what a case leaves behind is still there for the next.
    // That is why each one sets the relation, material, form and unknown again.
    OpenSolver();
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Choose("cobRelation", c.relation);
        // Not every relation shows the material list. isVisibleTo asks whether the control itself
        // is hidden inside the dialog, whatever the state of the dialog on the screen.
        if (Find<QComboBox>("cobSolveMaterial")->isVisibleTo(Solver())) {
            ChooseItem("cobSolveMaterial", QStringLiteral("--custom--"));
        }
        // The cases of heat transfer type a temperature difference, so this form has to be chosen
        // wherever it is offered; otherwise edSolveTempDiff would not be in play.
        if (Find<QRadioButton>("rbSolveByDifference")->isVisibleTo(Solver())) {
            Find<QRadioButton>("rbSolveByDifference")->click();
        }
        // Before the values are typed, since the unknown's own field shows the answer and is not
        // there for typing.
        MarkUnknown(c.unknown);
        for (const auto& [list, unit] : c.units) {
            ChooseUnit(list, unit);
        }
        for (const auto& [field, text] : c.values) {
            Enter(field, text);
        }
        EXPECT_EQ(Message(), QString::fromUtf8(c.message));
        // The refused text must stand exactly as typed: "50 g" is neither cut down to 50 nor
        // cleared, so the user can correct it.
        for (const auto& [field, text] : c.values) {
            EXPECT_EQ(Find<QLineEdit>(field)->text(), QString::fromUtf8(text)) << field;
        }
        for (const auto& [list, unit] : c.units) {
            // Back to the first entry, or a later case would read its mass in g instead of kg. The
            // temporaries live until the call ends, so the pointer stays valid for it.
            ChooseUnit(list, Items(list).first().toUtf8().constData());
        }
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SolveWindow, EveryControlIsOnTheTabPathInTheOrderOfTheWindow) {
    OpenSolver();
    Choose("cobRelation", 3);  // heat transfer, Water's specific heat read-only
    // A material makes the specific heat read-only, which takes both its field and its unit list
    // off the path.
    ChooseItem("cobSolveMaterial", QStringLiteral("Water"));
    Find<QRadioButton>("rbSolveByTemperatures")->click();
    MarkUnknown("rbSolveHeat");
    // A fixed starting point, since opening the solver may leave the focus on another control.
    Find<QComboBox>("cobRelation")->setFocus();
    QStringList path;
    // Each round notes the focused control and then presses Tab, so after 14 rounds the focus is
    // on the fifteenth stop, which the last check names.
    for (int i = 0; i < 14; ++i) {
        path << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Of each group of buttons only the checked one is a tab stop; the read-only specific heat
    // and the unknown's answered field are passed over, the answer itself is not.
    EXPECT_EQ(path,
              (QStringList{"cobRelation", "rbSolveByTemperatures", "cobSolveMaterial",
                           "rbSolveHeat", "cobSolveHeatUnit", "edSolveMass", "cobSolveMassUnit",
                           "edSolveTemp1", "cobSolveTemp1Unit", "edSolveTemp2", "cobSolveTemp2Unit",
                           "edSolveAnswer", "cobSolveAnswerUnit", "meSolveWorking"}));
    // The Tab pressed in the working text must move on to the button, so that the read-only text
    // does not trap the keyboard.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("btSolveClose"));
}

TEST_F(SolveWindow, TheAnswerIsAnnouncedAsTheMainWindowsResultIs) {
    OpenSolver();
    Choose("cobRelation", 7);  // heat over a time
    MarkUnknown("rbSolveHeat");
    Enter("edSolvePower", "1.5");
    // The units are changed after the numbers are typed, so the answer passes through other values
    // first: 1.5 kW over 5.0 s is 7.5 kJ until min is chosen. The description and the announcement
    // must both hold the last one.
    ChooseUnit("cobSolvePowerUnit", "kW");
    Enter("edSolveTime", "5.0");
    ChooseUnit("cobSolveTimeUnit", "min");
    // 1500 W · 300 s = 450 kJ.
    EXPECT_EQ(Answer(), QStringLiteral("450"));
    // Name, number and unit in one text, because a reader landing on the field would otherwise
    // hear a bare 450.
    EXPECT_EQ(Find<QLineEdit>("edSolveAnswer")->accessibleDescription(),
              QStringLiteral("Heat: 450 kJ"));
    // The announcement is carried by a widget inside the solver whose accessible name is the text
    // to be spoken; it is looked up after the answer has settled.
    auto* notification = Solver()->findChild<QWidget*>(QStringLiteral("kaloriumNotification"));
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(notification->accessibleName(), QStringLiteral("Heat: 450 kJ"));
}

TEST_F(SolveWindow, FitsASmallScreen) {
    OpenSolver();
    // Bounded by the list's own count, so a relation added later is measured too.
    for (int relation = 0; relation < Find<QComboBox>("cobRelation")->count(); ++relation) {
        Choose("cobRelation", relation);
        // 1366 × 768 at a scale of 1.25, less a title bar.
        const QSize size = Solver()->sizeHint();
        // Integer arithmetic gives limits of 1092 wide and, below, 614 - 40 = 574 high. The size
        // hint is what the layout asks for, so the test does not depend on the screen it runs on.
        EXPECT_LE(size.width(), 1366 * 4 / 5) << relation;
        EXPECT_LE(size.height(), 768 * 4 / 5 - 40) << relation;
    }
    // Mixing, the last, with its most bodies.
    Find<QPushButton>("btSolveAddBody")->click();
    Find<QPushButton>("btSolveAddBody")->click();
    EXPECT_LE(Solver()->sizeHint().width(), 1366 * 4 / 5);
    EXPECT_LE(Solver()->sizeHint().height(), 768 * 4 / 5 - 40);
}

// Heating through phase changes, the list's item after the relations.
constexpr int kHeating = 8;

TEST_F(SolveWindow, HeatingShowsItsRowsAndSolvesForEachUnknown) {
    OpenSolver();
    // The relation is chosen before the material, because the rows of the three specific heats
    // belong to this relation.
    Choose("cobRelation", kHeating);
    ChooseItem("cobSolveMaterial", QStringLiteral("Water"));
    for (const char* key : {"Mass", "Temp1", "Temp2", "Heat", "Power"}) {
        EXPECT_TRUE(Find<QLineEdit>(("edSolve" + std::string(key)).c_str())->isVisible()) << key;
    }
    // The start and the power are never the unknown: their buttons name the row, off.
    EXPECT_TRUE(Find<QRadioButton>("rbSolveHeat")->isEnabled());
    EXPECT_TRUE(Find<QRadioButton>("rbSolveTemp2")->isEnabled());
    EXPECT_TRUE(Find<QRadioButton>("rbSolveMass")->isEnabled());
    EXPECT_FALSE(Find<QRadioButton>("rbSolveTemp1")->isEnabled());
    EXPECT_FALSE(Find<QRadioButton>("rbSolvePower")->isEnabled());
    EXPECT_TRUE(Find<QRadioButton>("rbSolvePower")->isVisible());
    // Heating is given by its start and end; a difference alone would not tell which phase changes
    // lie between them.
    EXPECT_FALSE(Find<QLineEdit>("edSolveTempDiff")->isVisible());
    // std::pair deduces plain pointers from the literals, so the three entries share one type
    // although their texts differ in length.
    for (const auto& [key, name] : {std::pair{"Solid", "Specific heat of the solid"},
                                    std::pair{"Liquid", "Specific heat of the liquid"},
                                    std::pair{"Gas", "Specific heat of the gas"}}) {
        const std::string field = "edSolveSpecHeat" + std::string(key);
        EXPECT_EQ(Find<QLineEdit>(field.c_str())->accessibleName(), QString::fromUtf8(name));
        EXPECT_EQ(Find<QComboBox>(("cobSolveSpecHeat" + std::string(key) + "Unit").c_str())
                      ->accessibleName(),
                  QString::fromUtf8(name) + QStringLiteral(" unit"));
    }
    // The small table has no Ice and no Steam: their specific heats are typed.
    EXPECT_EQ(Find<QLineEdit>("edSolveSpecHeatLiquid")->placeholderText(), QStringLiteral("4186"));
    MarkUnknown("rbSolveHeat");
    ChooseUnit("cobSolveHeatUnit", "kJ");
    Enter("edSolveMass", "1.000");
    ChooseUnit("cobSolveMassUnit", "kg");
    Enter("edSolveTemp1", "-20.00");
    Enter("edSolveTemp2", "130.0");
    // Power is optional: left empty it must not be reported as missing, and the heat is answered
    // without any times.
    Enter("edSolvePower", "");
    Enter("edSolveSpecHeatSolid", "2090");
    Enter("edSolveSpecHeatGas", "1520");
    // By hand: 1 · 2090 · 20 + 1 · 333500 + 1 · 4186 · 100 + 1 · 2256000 + 1 · 1520 · 30
    //   = 41800 + 333500 + 418600 + 2256000 + 45600 = 3095500 J, to four figures 3096 kJ.
    EXPECT_EQ(Answer(), QStringLiteral("3096")) << Message().toStdString();
    EXPECT_TRUE(WorkingText().contains(QString::fromUtf8("Melting at 0 °C")));
    EXPECT_TRUE(WorkingText().contains(QString::fromUtf8("Boiling at 100 °C")));
    // The total keeps its unrounded 3095500 J in the working, while the answer field shows it to
    // four figures.
    EXPECT_TRUE(WorkingText().contains(QString::fromUtf8("Total: Q = 3.0955 × 10⁶ J")))
        << WorkingText().toStdString();
    // A heater of 1.000 kW: each stage's time, 3095.5 s in all.
    Enter("edSolvePower", "1.000");
    // 3095500 J / 1000 W = 3095.5 s. The power adds times to the working and leaves the heat as it
    // was.
    ChooseUnit("cobSolvePowerUnit", "kW");
    EXPECT_TRUE(WorkingText().contains(QString::fromUtf8("Total time: t = 3095.5 s")))
        << WorkingText().toStdString();
    // The end from a heat: 1 kg from -20 °C with 41800 + 333500 + 41860 J reaches 10.00 °C.
    MarkUnknown("rbSolveTemp2");
    // Typed in kJ, the unit chosen for this row above. After the solid stage and the melting,
    // 41860 J are left, and 41860 / 4186 = 10 °C above the melting point.
    Enter("edSolveHeat", "417.16");
    EXPECT_EQ(Answer(), QStringLiteral("10.00")) << Message().toStdString();
    // The mass: 417.16 kJ from -20 °C to 10 °C is 1 kg.
    MarkUnknown("rbSolveMass");
    // Replaces the end temperature, which was the answer a moment ago, with the same value as a
    // typed one; the round trip must come back to the mass it started from.
    Enter("edSolveTemp2", "10.00");
    EXPECT_EQ(Answer(), QStringLiteral("1.000")) << Message().toStdString();
    // A start below absolute zero is a line, and the typed start stays.
    MarkUnknown("rbSolveHeat");
    Enter("edSolveTemp1", "-300");
    EXPECT_EQ(Message(), QStringLiteral("A start or end temperature is below absolute zero."));
    EXPECT_EQ(Find<QLineEdit>("edSolveTemp1")->text(), QStringLiteral("-300"));
    // A refusal has to clear the answer, or the result of the previous input would stand beside
    // the message.
    EXPECT_TRUE(Answer().isEmpty());
    // Ice's specific heat missing: the line names the material and the phase.
    Enter("edSolveTemp1", "-20");
    // The start at -20 °C lies below melting, so the solid stage is needed and its specific heat
    // cannot be left out. The end is still 10.00 °C, so the steam plays no part here.
    Enter("edSolveSpecHeatSolid", "");
    EXPECT_EQ(Message(), QStringLiteral("Water has no specific heat of the solid: type it."));
}

TEST_F(SolveWindow, HeatingsRowsAreOnTheTabPath) {
    OpenSolver();
    Choose("cobRelation", kHeating);
    ChooseItem("cobSolveMaterial", QStringLiteral("Water"));
    MarkUnknown("rbSolveHeat");
    Find<QComboBox>("cobRelation")->setFocus();
    QStringList path;
    // The 19 stops end at the answer field. The order differs from heat transfer's, with the heat
    // after the temperatures. Power has no radio button on the path, as its button is off, and all
    // three specific heats are stops because they can be typed even with Water chosen.
    for (int i = 0; i < 19; ++i) {
        path << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(path,
              (QStringList{"cobRelation", "cobSolveMaterial", "edSolveMass", "cobSolveMassUnit",
                           "edSolveTemp1", "cobSolveTemp1Unit", "edSolveTemp2", "cobSolveTemp2Unit",
                           "rbSolveHeat", "cobSolveHeatUnit", "edSolvePower", "cobSolvePowerUnit",
                           "edSolveSpecHeatSolid", "cobSolveSpecHeatSolidUnit",
                           "edSolveSpecHeatLiquid", "cobSolveSpecHeatLiquidUnit",
                           "edSolveSpecHeatGas", "cobSolveSpecHeatGasUnit", "edSolveAnswer"}));
}

}  // namespace
}  // namespace kalorium
