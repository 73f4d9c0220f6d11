// Heating through phase changes in the solver window, on a table with water's three phases:
// the side of a point the start and the end are on, what a screen reader is told of the
// answer, and fields that hold no finite number.
#include <QComboBox>
#include <QRadioButton>
#include <string>

#include "tests/app/textbook_solver.h"
#include "tests/row_name.h"

namespace kalorium {
namespace {

// Heating through phase changes follows the relations in the list.
constexpr int kHeating = 8;

class HeatingWindow : public testing::TextbookSolver {
protected:
    void SetUp() override {
        Open(kHeating);
        Find<QRadioButton>("rbSolveHeat")->click();
        Enter("edSolvePower", "");
    }
    // A heating of 1.00 kg of a material from a start to an end in °C.
    void Ask(const char* material, const char* start, const char* end) {
        ChooseItem("cobSolveMaterial", QString::fromUtf8(material));
        Enter("edSolveMass", "1.00");
        Enter("edSolveTemp1", start);
        Enter("edSolveTemp2", end);
    }
};

struct SideCase {
    const char* name;  // with the heat worked by hand
    const char* material;
    const char* start;
    const char* end;
    const char* endSide;  // chosen in cobSolveTemp2Phase
    const char* answer;   // in kJ
    const char* workingLine;
};

class HeatingSides : public HeatingWindow, public ::testing::WithParamInterface<SideCase> {};

TEST_P(HeatingSides, TheEndsSideOfAPointIsChosen) {
    const SideCase& row = GetParam();
    Ask(row.material, row.start, row.end);
    auto* side = Find<QComboBox>("cobSolveTemp2Phase");
    EXPECT_TRUE(side->isEnabled());
    ChooseItem("cobSolveTemp2Phase", QString::fromUtf8(row.endSide));
    EXPECT_EQ(Answer(), QString::fromUtf8(row.answer)) << Message().toStdString();
    EXPECT_TRUE(WorkingText().contains(QString::fromUtf8(row.workingLine)))
        << WorkingText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HeatingSides,
    ::testing::Values(
        // Ice from -20 °C to water at 0 °C: 1 · 2090 · 20 + 1 · 334000 = 375800 J.
        SideCase{"ice_to_water_at_0", "Ice", "-20.0", "0", "liquid", "376",
                 "Melting at 0 °C: Q = m · L_f = 1 kg · 334000 J/kg = 334000 J"},
        // The same ice to ice at 0 °C: 1 · 2090 · 20 = 41800 J.
        SideCase{"ice_to_ice_at_0", "Ice", "-20.0", "0", "solid", "41.8", "Total: Q = 41800 J"},
        // Steam at 100 °C cooled to water at 100 °C gives off 1 · 2256000 J.
        SideCase{"steam_to_water_at_100", "Steam", "100", "100", "liquid", "−2260",
                 "Condensing at 100 °C"}),
    [](const auto& info) { return testing::RowName(info.param.name); });

TEST_F(HeatingWindow, TheSideListsAreChoicesOnlyAtAPoint) {
    Ask("Ice", "-20.0", "0");
    auto* start = Find<QComboBox>("cobSolveTemp1Phase");
    auto* end = Find<QComboBox>("cobSolveTemp2Phase");
    EXPECT_EQ(start->accessibleName(), QStringLiteral("Phase at temperature 1"));
    EXPECT_EQ(end->accessibleName(), QStringLiteral("Phase at temperature 2"));
    // Below the melting point only the solid: shown, not a choice.
    EXPECT_FALSE(start->isEnabled());
    EXPECT_EQ(start->currentText(), QStringLiteral("solid"));
    // At it both sides, the row's own first chosen: ice at 0 °C is solid.
    EXPECT_TRUE(end->isEnabled());
    EXPECT_EQ(Items("cobSolveTemp2Phase"), (QStringList{"solid", "liquid"}));
    EXPECT_EQ(end->currentText(), QStringLiteral("solid"));
    // The end as the unknown has no side to choose.
    Find<QRadioButton>("rbSolveTemp2")->click();
    EXPECT_FALSE(end->isEnabled());
    // The custom entry has no points.
    Find<QRadioButton>("rbSolveHeat")->click();
    ChooseItem("cobSolveMaterial", QStringLiteral("--custom--"));
    EXPECT_FALSE(end->isEnabled());
    EXPECT_EQ(end->count(), 0);
}

TEST_F(HeatingWindow, TheAnswerIsAnnouncedWithItsNameAndUnit) {
    Ask("Ice", "-20.0", "0");
    ChooseItem("cobSolveTemp2Phase", QStringLiteral("liquid"));
    EXPECT_EQ(Find<QLineEdit>("edSolveAnswer")->accessibleDescription(),
              QStringLiteral("Heat: 376 kJ"));
    EXPECT_EQ(Announced(), QStringLiteral("Heat: 376 kJ"));
    // The end solved for from 375.8 kJ: ice from -20 °C, melted, at 0 °C.
    Find<QRadioButton>("rbSolveTemp2")->click();
    Enter("edSolveHeat", "375.8");
    EXPECT_EQ(Announced(), QString::fromUtf8("Temperature 2: 0 °C")) << Message().toStdString();
}

struct NotFiniteCase {
    const char* name;
    const char* field;
    const char* text;
    const char* message;
};

class HeatingNotFinite : public HeatingWindow,
                         public ::testing::WithParamInterface<NotFiniteCase> {};

TEST_P(HeatingNotFinite, IsALineNotAnAnswer) {
    const NotFiniteCase& row = GetParam();
    Ask("Water", "20.0", "80.0");
    ASSERT_FALSE(Answer().isEmpty());
    Enter(row.field, row.text);
    EXPECT_EQ(Message(), QString::fromUtf8(row.message));
    EXPECT_TRUE(Answer().isEmpty());
    EXPECT_EQ(Find<QLineEdit>(row.field)->text(), QString::fromUtf8(row.text));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HeatingNotFinite,
    ::testing::Values(
        NotFiniteCase{"nan_mass", "edSolveMass", "nan", "Mass: \"nan\" is not a number."},
        NotFiniteCase{"inf_start", "edSolveTemp1", "inf",
                      "Temperature 1: \"inf\" is not a number."},
        NotFiniteCase{"huge_mass", "edSolveMass", "1e308",
                      "No solution: the numbers leave the range the program can compute with."},
        NotFiniteCase{"vanishing_power", "edSolvePower", "1e-320",
                      "No solution: the numbers leave the range the program can compute with."}),
    [](const auto& info) { return testing::RowName(info.param.name); });

}  // namespace
}  // namespace kalorium
