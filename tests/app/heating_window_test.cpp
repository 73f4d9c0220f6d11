// Heating through phase changes in the solver window, on a table with water's three phases:
// the start and the end as its rows name them, the side of a point each is on, the numbers of
// the stages' lines, what a screen reader is told of the answer, and fields that hold no finite
// number.
#include <QComboBox>
#include <QLineEdit>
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
                 "Melting at 0 °C: Q = m · L_f = 1.00 kg · 334000 J/kg = 334000 J"},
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
    EXPECT_EQ(start->accessibleName(), QStringLiteral("Phase at the start"));
    EXPECT_EQ(end->accessibleName(), QStringLiteral("Phase at the end"));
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

TEST_F(HeatingWindow, TheTemperaturesAreNamedAsTheStartAndTheEnd) {
    // What the rows show and what a screen reader reads of them; the other relations keep
    // their own words.
    struct Words {
        const char* caption;
        const char* solveFor;
        const char* name;
    };
    const auto expect = [this](const char* key, const Words& words) {
        SCOPED_TRACE(key);
        const std::string k = key;
        EXPECT_EQ(Find<QRadioButton>(("rbSolve" + k).c_str())->text(),
                  QString::fromUtf8(words.caption));
        EXPECT_EQ(Find<QRadioButton>(("rbSolve" + k).c_str())->accessibleName(),
                  QString::fromUtf8(words.solveFor));
        EXPECT_EQ(Find<QLineEdit>(("edSolve" + k).c_str())->accessibleName(),
                  QString::fromUtf8(words.name));
        EXPECT_EQ(Find<QComboBox>(("cobSolve" + k + "Unit").c_str())->accessibleName(),
                  QString::fromUtf8(words.name) + QStringLiteral(" unit"));
        EXPECT_TRUE(Find<QComboBox>(("cobSolve" + k + "Unit").c_str())
                        ->accessibleDescription()
                        .contains(QString::fromUtf8(words.name) + QStringLiteral(" unit")));
    };
    expect("Temp1",
           {"Start temperature t₁", "Solve for the start temperature", "Start temperature"});
    expect("Temp2", {"End temperature t₂", "Solve for the end temperature", "End temperature"});
    // Heat transfer, the first relation.
    Choose("cobRelation", 0);
    expect("Temp1", {"Temperature 1 t₁", "Solve for temperature 1", "Temperature 1"});
    expect("Temp2", {"Temperature 2 t₂", "Solve for temperature 2", "Temperature 2"});
    Choose("cobRelation", kHeating);
    expect("Temp2", {"End temperature t₂", "Solve for the end temperature", "End temperature"});
}

struct StageNumbersCase {
    const char* name;  // with the line worked by hand
    const char* material;
    const char* mass;
    const char* massUnit;
    const char* start;
    const char* end;            // empty: the end is the unknown, from the heat
    const char* heat;           // in kJ, where the end is the unknown
    const char* solidSpecHeat;  // typed, or empty for the table's
    const char* workingLine;
};

class HeatingStageNumbers : public HeatingWindow,
                            public ::testing::WithParamInterface<StageNumbersCase> {};

TEST_P(HeatingStageNumbers, AreWrittenAsGivenOrAsTheTableGivesThem) {
    const StageNumbersCase& row = GetParam();
    if (*row.end == '\0') {
        Find<QRadioButton>("rbSolveTemp2")->click();
        Enter("edSolveHeat", row.heat);
    }
    ChooseItem("cobSolveMaterial", QString::fromUtf8(row.material));
    Enter("edSolveMass", row.mass);
    ChooseItem("cobSolveMassUnit", QString::fromUtf8(row.massUnit));
    Enter("edSolveTemp1", row.start);
    if (*row.end != '\0') {
        Enter("edSolveTemp2", row.end);
    }
    Enter("edSolveSpecHeatSolid", row.solidSpecHeat);
    EXPECT_TRUE(WorkingText().split(u'\n').contains(QString::fromUtf8(row.workingLine)))
        << Message().toStdString() << "\n"
        << WorkingText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HeatingStageNumbers,
    ::testing::Values(
        // 500 g is 0.500 kg; ice from -20.0 °C to its melting point: 0.5 · 2090 · 20 = 20900 J.
        StageNumbersCase{
            "converted_mass_keeps_its_figures", "Ice", "500", "g", "-20.0", "10.0", "", "",
            "The solid from −20.0 °C to 0 °C: Q = m · c · Δt = 0.500 kg · 2090 J/kg·°C "
            "· (0 °C − (−20.0 °C)) = 20900 J"},
        // 1.00 kg melts at the table's 0 °C with its 334 kJ/kg.
        StageNumbersCase{"table_point_and_latent_heat", "Ice", "1.00", "kg", "-20.0", "10.0", "",
                         "", "Melting at 0 °C: Q = m · L_f = 1.00 kg · 334000 J/kg = 334000 J"},
        // A typed specific heat of the ice, 2100.0, with its five figures: 1 · 2100 · 20 = 42000 J.
        StageNumbersCase{"typed_specific_heat", "Ice", "1.00", "kg", "-20.0", "10.0", "", "2100.0",
                         "The solid from −20.0 °C to 0 °C: Q = m · c · Δt = 1.00 kg · 2100.0 "
                         "J/kg·°C · (0 °C − (−20.0 °C)) = 42000 J"},
        // The end from 417.16 kJ: 41800 + 334000 J bring the ice to water at 0 °C, the other
        // 41360 J warm it by 41360 / 4186 = 9.88055 °C, a computed value with five figures.
        StageNumbersCase{"computed_end_has_five_figures", "Ice", "1.00", "kg", "-20.0", "",
                         "417.16", "",
                         "The liquid from 0 °C to 9.8806 °C: Q = m · c · Δt = 1.00 kg · 4186 "
                         "J/kg·°C · (9.8806 °C − 0 °C) = 41360 J"},
        // Steam cooled from 130 °C: the typed start, the table's boiling point, 1.00 kg of it
        // condensing gives off 2256 kJ.
        StageNumbersCase{"cooling_steam_condenses", "Steam", "1.00", "kg", "130", "90.0", "", "",
                         "Condensing at 100 °C: Q = −m · L_v = −1.00 kg · 2.256 × 10⁶ J/kg = "
                         "−2.256 × 10⁶ J"}),
    [](const auto& info) { return testing::RowName(info.param.name); });

TEST_F(HeatingWindow, TheAnswerIsAnnouncedWithItsNameAndUnit) {
    Ask("Ice", "-20.0", "0");
    ChooseItem("cobSolveTemp2Phase", QStringLiteral("liquid"));
    EXPECT_EQ(Find<QLineEdit>("edSolveAnswer")->accessibleDescription(),
              QStringLiteral("Heat: 376 kJ"));
    EXPECT_EQ(Announced(), QStringLiteral("Heat: 376 kJ"));
    // The end solved for from 375.8 kJ: ice from -20 °C, melted, at 0 °C.
    Find<QRadioButton>("rbSolveTemp2")->click();
    Enter("edSolveHeat", "375.8");
    EXPECT_EQ(Announced(), QString::fromUtf8("End temperature: 0 °C")) << Message().toStdString();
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
                      "Start temperature: \"inf\" is not a number."},
        NotFiniteCase{"huge_mass", "edSolveMass", "1e308",
                      "No solution: the numbers leave the range the program can compute with."},
        NotFiniteCase{"vanishing_power", "edSolvePower", "1e-320",
                      "No solution: the numbers leave the range the program can compute with."}),
    [](const auto& info) { return testing::RowName(info.param.name); });

}  // namespace
}  // namespace kalorium
