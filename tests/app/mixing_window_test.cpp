// Mixing in the solver window: its bodies' rows and their names, adding and removing a body,
// the answers of textbook problems worked by hand, the line for each problem, and the Tab path.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/app/textbook_solver.h"
#include "tests/app/window_fixture.h"
#include "tests/row_name.h"

namespace kalorium {
namespace {

// Mixing follows heating through phase changes in the relation list.
constexpr int kMixing = 9;
constexpr const char* kCustom = "--custom--";

// A body as a row of the table gives it: its material (or the custom entry with a specific
// heat), mass in kg and start in °C; a field left empty is the unknown.
struct Body {
    const char* material;
    const char* mass;
    const char* specHeat;
    const char* start;
};

class MixingWindow : public testing::TextbookSolver {
protected:
    void SetUp() override { Open(kMixing); }

    // Adds the bodies past the first two, chooses each one's material and types its values and
    // the final temperature where the field takes them (not the unknown's, nor a material's
    // specific heat); gives back each field typed into with its text.
    std::vector<std::pair<std::string, QString>> Fill(const std::vector<Body>& bodies,
                                                      const char* final) {
        for (std::size_t i = 2; i < bodies.size(); ++i) {
            Find<QPushButton>("btSolveAddBody")->click();
        }
        std::vector<std::pair<std::string, QString>> typed;
        const auto type = [&](const std::string& field, const char* text) {
            if (!Find<QLineEdit>(field.c_str())->isReadOnly()) {
                Enter(field, text);
                typed.emplace_back(field, QString::fromUtf8(text));
            }
        };
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            const Body& body = bodies[i];
            ChooseItem(("cobSolveMaterial" + n).c_str(), QString::fromUtf8(body.material));
            type("edSolveMass" + n, body.mass);
            type("edSolveSpecHeat" + n, body.specHeat);
            type("edSolveStart" + n, body.start);
        }
        type("edSolveFinal", final);
        return typed;
    }
};

struct MixingCase {
    const char* name;
    std::vector<Body> bodies;
    const char* final;
    const char* unknown;  // the button of the unknown
    const char* answer;
    const char* message;
    const char* workingLine;  // one line the working must hold
};

class MixingAnswers : public MixingWindow, public ::testing::WithParamInterface<MixingCase> {};

TEST_P(MixingAnswers, AnswerAsWorkedByHand) {
    const MixingCase& row = GetParam();
    Find<QRadioButton>(row.unknown)->click();
    Fill(row.bodies, row.final);
    EXPECT_EQ(Answer(), QString::fromUtf8(row.answer)) << Message().toStdString() << "\n"
                                                       << WorkingText().toStdString();
    EXPECT_EQ(Message(), QString::fromUtf8(row.message));
    EXPECT_TRUE(WorkingText().contains(QString::fromUtf8(row.workingLine)))
        << WorkingText().toStdString();
    // A screen reader hears the answer and the line that goes with it.
    EXPECT_TRUE(Announced().endsWith(QString::fromUtf8(row.message))) << Announced().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MixingAnswers,
    ::testing::Values(
        // (0.2·4186·80 + 0.1·387·20) / (0.2·4186 + 0.1·387) = 67750 / 875.9 = 77.35 °C.
        MixingCase{"water_and_copper_final",
                   {{"Water", "0.200", "", "80.0"}, {"Copper", "0.100", "", "20.0"}},
                   "",
                   "rbSolveFinal",
                   "77.3",
                   "",
                   "Q₁ + Q₂ = 0"},
        // (0.3·4186·20 + 0.2·900·90 + 0.1·387·50) / (1255.8 + 180 + 38.7)
        //   = 43251 / 1474.5 = 29.33 °C.
        MixingCase{"three_bodies_final",
                   {{"Water", "0.300", "", "20.0"},
                    {kCustom, "0.200", "900", "90.0"},
                    {kCustom, "0.100", "387", "50.0"}},
                   "",
                   "rbSolveFinal",
                   "29.3",
                   "",
                   "Q₁ + Q₂ + Q₃ = 0"},
        // A metal sample of 0.150 kg at 100.0 °C in 0.200 kg of water at 20.0 °C, which ends at
        // 25.0 °C: c = 0.2·4186·5 / (0.15·75) = 372.1 J/kg·°C.
        MixingCase{"specific_heat_of_a_sample",
                   {{"Water", "0.200", "", "20.0"}, {kCustom, "0.150", "", "100.0"}},
                   "25.0",
                   "rbSolveSpecHeat2",
                   "372",
                   "",
                   "c₂ = 372 J/kg·°C (significant figures: 3)"},
        // Water at 20.0 °C warmed to 30.0 °C by 0.500 kg of copper from 100.0 °C:
        //   m = 0.5·387·70 / (4186·10) = 0.3236 kg.
        MixingCase{"mass_of_the_water",
                   {{"Water", "", "", "20.0"}, {"Copper", "0.500", "", "100.0"}},
                   "30.0",
                   "rbSolveMass1",
                   "0.324",
                   "",
                   "m₁ = 0.324 kg (significant figures: 3)"},
        // 0.250 kg of water from 20.0 °C to 25.0 °C takes 5232.5 J from 0.100 kg at c = 900:
        //   t₂ = 25 + 5232.5 / 90 = 83.14 °C.
        MixingCase{"start_of_the_hot_body",
                   {{"Water", "0.250", "", "20.0"}, {kCustom, "0.100", "900", ""}},
                   "25.0",
                   "rbSolveStart2",
                   "83.1",
                   "",
                   "t₂ = 83.1 °C (significant figures: 3)"},
        // The water gives 0.25·4186·20 = 20930 J cooling to 0 °C, more than the 0.05·334000 =
        // 16700 J that melt all the ice: 1046.5(t − 20) + 16700 + 209.3t = 0, t = 3.368 °C.
        MixingCase{"ice_melts_wholly",
                   {{"Water", "0.250", "", "20.0"}, {"Ice", "0.0500", "", "0"}},
                   "",
                   "rbSolveFinal",
                   "3.37",
                   "",
                   "Melting at 0 °C: Q = m · L_f = 0.0500 kg · 334000 J/kg = 16700 J"},
        // 0.100 kg of water from 20.0 °C to 0 °C gives 8372 J, which melt 8372 / 334000 =
        // 0.02507 kg of the 0.0500 kg of ice; the rest stays ice at 0 °C.
        MixingCase{"ice_melts_partly",
                   {{"Water", "0.100", "", "20.0"}, {"Ice", "0.0500", "", "0"}},
                   "",
                   "rbSolveFinal",
                   "0",
                   "0.0251 kg of the ice melts; 0.0249 kg stays ice at 0 °C",
                   "0.0251 kg of the ice melts; 0.0249 kg stays ice at 0 °C"},
        // 0.0100 kg of steam at 100 °C condenses (22560 J) and cools with 0.200 kg of water from
        // 20.0 °C: 837.2(t − 20) = 22560 + 41.86(100 − t), t = 43490 / 879.06 = 49.47 °C.
        MixingCase{
            "steam_condenses",
            {{"Water", "0.200", "", "20.0"}, {"Steam", "0.0100", "", "100"}},
            "",
            "rbSolveFinal",
            "49.5",
            "",
            "Condensing at 100 °C: Q = −m · L_v = −0.0100 kg · 2.256 × 10⁶ J/kg = −22560 J"}),
    [](const auto& info) { return testing::RowName(info.param.name); });

TEST_F(MixingWindow, StageLinesWriteTheGivenValuesWithTheirFigures) {
    // 500 g of a custom metal with c = 900 at 90.0 °C in 0.300 kg of water at 20.0 °C:
    // (0.3·4186·20 + 0.5·900·90) / (1255.8 + 450) = 65616 / 1705.8 = 38.466 °C; the metal
    // gives off 0.5·900·(90 − 38.466) = 23190 J.
    Find<QRadioButton>("rbSolveFinal")->click();
    Fill({{"Water", "0.300", "", "20.0"}, {kCustom, "500", "900", "90.0"}}, "");
    ChooseItem("cobSolveMass2Unit", QStringLiteral("g"));
    ASSERT_EQ(Answer(), QStringLiteral("38.5")) << Message().toStdString();
    const QStringList lines = WorkingText().split(u'\n');
    EXPECT_TRUE(lines.contains(QString::fromUtf8("m₂ = 500 g = 0.500 kg")))
        << WorkingText().toStdString();
    EXPECT_TRUE(lines.contains(
        QString::fromUtf8("The solid from 90.0 °C to 38.466 °C: Q = m · c · Δt = 0.500 kg · "
                          "900 J/kg·°C · (38.466 °C − 90.0 °C) = −23190 J")))
        << WorkingText().toStdString();
}

TEST_F(MixingWindow, EachBodyIsARowWithItsNames) {
    for (const char* n : {"1", "2", "3", "4"}) {
        SCOPED_TRACE(n);
        const std::string number = n;
        EXPECT_EQ(Find<QComboBox>(("cobSolveMaterial" + number).c_str())->accessibleName(),
                  QStringLiteral("Material of body %1").arg(n));
        for (const auto& [key, name, units] :
             {std::tuple{"Mass", "Mass", QStringList{"kg", "g", "t"}},
              std::tuple{"SpecHeat", "Specific heat",
                         QStringList{"J/kg·°C", "kJ/kg·°C", "cal/g·°C", "kcal/kg·°C"}},
              std::tuple{"Start", "Start temperature", QStringList{"°C", "°F", "K"}}}) {
            const std::string k = std::string(key) + number;
            const QString full = QStringLiteral("%1 of body %2").arg(QString::fromUtf8(name), n);
            EXPECT_EQ(Find<QLineEdit>(("edSolve" + k).c_str())->accessibleName(), full);
            EXPECT_EQ(Find<QComboBox>(("cobSolve" + k + "Unit").c_str())->accessibleName(),
                      full + QStringLiteral(" unit"));
            EXPECT_EQ(Find<QRadioButton>(("rbSolve" + k).c_str())->accessibleName(),
                      QStringLiteral("Solve for the %1").arg(full.toLower()));
            EXPECT_EQ(Items(("cobSolve" + k + "Unit").c_str()), units);
        }
    }
    EXPECT_EQ(Find<QLineEdit>("edSolveFinal")->accessibleName(),
              QStringLiteral("Final temperature"));
    EXPECT_EQ(Find<QComboBox>("cobSolveFinalUnit")->accessibleName(),
              QStringLiteral("Final temperature unit"));
    EXPECT_EQ(Find<QRadioButton>("rbSolveFinal")->accessibleName(),
              QStringLiteral("Solve for the final temperature"));
    EXPECT_TRUE(Find<QLabel>("laSolveNeglected")->isVisible());
    EXPECT_EQ(Find<QLabel>("laSolveNeglected")->text(),
              QStringLiteral("Heat lost to the surroundings is neglected."));
    // The relations' rows and the material list of the others are not mixing's.
    EXPECT_FALSE(Find<QComboBox>("cobSolveMaterial")->isVisible());
    EXPECT_FALSE(Find<QLineEdit>("edSolveMass")->isVisible());
}

TEST_F(MixingWindow, BodiesAreAddedUpToFourAndRemovedDownToTwo) {
    auto* add = Find<QPushButton>("btSolveAddBody");
    auto* remove = Find<QPushButton>("btSolveRemoveBody");
    const auto shown = [this] {
        int bodies = 0;
        for (const char* n : {"1", "2", "3", "4"}) {
            bodies += Find<QLineEdit>(("edSolveMass" + std::string(n)).c_str())->isVisible();
        }
        return bodies;
    };
    EXPECT_EQ(shown(), 2);
    EXPECT_FALSE(remove->isEnabled());
    // The keyboard goes on at the new body's material.
    add->setFocus();
    QTest::keyClick(add, Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), Find<QComboBox>("cobSolveMaterial3"));
    add->click();
    EXPECT_EQ(shown(), 4);
    EXPECT_FALSE(add->isEnabled());
    ChooseItem("cobSolveMaterial1", QStringLiteral("Water"));
    Enter("edSolveMass1", "0.250");
    Enter("edSolveMass4", "0.900");
    Enter("edSolveStart4", "70");
    remove->click();
    EXPECT_EQ(shown(), 3);
    EXPECT_TRUE(add->isEnabled());
    // The removed body's values are gone, the others' kept.
    add->click();
    EXPECT_TRUE(Find<QLineEdit>("edSolveMass4")->text().isEmpty());
    EXPECT_TRUE(Find<QLineEdit>("edSolveStart4")->text().isEmpty());
    EXPECT_EQ(Find<QLineEdit>("edSolveMass1")->text(), QStringLiteral("0.250"));
    // An unknown of the removed body becomes the final temperature.
    Find<QRadioButton>("rbSolveMass4")->click();
    remove->click();
    EXPECT_TRUE(Find<QRadioButton>("rbSolveFinal")->isChecked());
    remove->click();
    EXPECT_EQ(shown(), 2);
    EXPECT_FALSE(remove->isEnabled());
}

struct ProblemCase {
    const char* name;
    std::vector<Body> bodies;
    const char* final;
    const char* unknown;
    const char* message;
};

class MixingProblems : public MixingWindow, public ::testing::WithParamInterface<ProblemCase> {};

TEST_P(MixingProblems, EachIsALineAndNothingTypedIsLost) {
    const ProblemCase& row = GetParam();
    Find<QRadioButton>(row.unknown)->click();
    const auto typed = Fill(row.bodies, row.final);
    EXPECT_EQ(Message(), QString::fromUtf8(row.message));
    EXPECT_TRUE(Answer().isEmpty());
    for (const auto& [field, text] : typed) {
        EXPECT_EQ(Find<QLineEdit>(field.c_str())->text(), text) << field;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MixingProblems,
    ::testing::Values(
        ProblemCase{"start_below_absolute_zero",
                    {{"Water", "0.2", "", "20"}, {kCustom, "0.1", "387", "-300"}},
                    "",
                    "rbSolveFinal",
                    "The start temperature of body 2 is below absolute zero."},
        ProblemCase{"final_below_absolute_zero",
                    {{"Water", "0.2", "", "20"}, {kCustom, "0.1", "387", ""}},
                    "-300",
                    "rbSolveStart2",
                    "The final temperature is below absolute zero."},
        ProblemCase{"a_body_without_specific_heat",
                    {{"Water", "0.2", "", "20"}, {kCustom, "0.1", "", "80"}},
                    "",
                    "rbSolveFinal",
                    "Specific heat of body 2: a value is missing."},
        ProblemCase{"melting_without_latent_heat",
                    {{"Water", "0.2", "", "20"}, {"Tin", "0.1", "", "300"}},
                    "",
                    "rbSolveFinal",
                    "Body 2 passes its melting point, but its latent heat of fusion is missing."},
        ProblemCase{"final_outside_the_starts",
                    {{"Water", "", "", "20"}, {kCustom, "0.1", "387", "90"}},
                    "95",
                    "rbSolveMass1",
                    "The final temperature lies outside all the start temperatures."},
        ProblemCase{"a_unit_typed_into_a_mass",
                    {{"Water", "50 g", "", "20"}, {kCustom, "0.1", "387", "90"}},
                    "",
                    "rbSolveFinal",
                    "\"50 g\": type 50 and choose g in the unit list"}),
    [](const auto& info) { return testing::RowName(info.param.name); });

TEST_F(MixingWindow, EveryControlIsOnTheTabPathInReadingOrder) {
    Find<QComboBox>("cobRelation")->setFocus();
    QStringList path;
    for (int i = 0; i < 20; ++i) {
        path << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Of the unknown's buttons only the checked one is a tab stop; body 1's water gives its
    // specific heat read-only, passed over.
    EXPECT_EQ(path,
              (QStringList{"cobRelation",        "cobSolveMaterial1",     "edSolveMass1",
                           "cobSolveMass1Unit",  "edSolveStart1",         "cobSolveStart1Unit",
                           "cobSolveMaterial2",  "edSolveMass2",          "cobSolveMass2Unit",
                           "edSolveSpecHeat2",   "cobSolveSpecHeat2Unit", "edSolveStart2",
                           "cobSolveStart2Unit", "rbSolveFinal",          "cobSolveFinalUnit",
                           "btSolveAddBody",     "edSolveAnswer",         "cobSolveAnswerUnit",
                           "meSolveWorking",     "btSolveClose"}));
}

TEST_F(MixingWindow, TheAnswerIsAnnouncedWithTheFinalTemperaturesName) {
    ChooseItem("cobSolveMaterial1", QStringLiteral("Water"));
    Enter("edSolveMass1", "0.200");
    Enter("edSolveStart1", "80.0");
    ChooseItem("cobSolveMaterial2", QStringLiteral("Copper"));
    Enter("edSolveMass2", "0.100");
    Enter("edSolveStart2", "20.0");
    EXPECT_EQ(Announced(), QString::fromUtf8("Final temperature: 77.3 °C"));
    // In °F: 77.349 · 9/5 + 32 = 171.23 °F.
    ChooseItem("cobSolveAnswerUnit", QString::fromUtf8("°F"));
    EXPECT_EQ(Answer(), QStringLiteral("171"));
    EXPECT_EQ(Find<QComboBox>("cobSolveFinalUnit")->currentText(), QString::fromUtf8("°F"));
    EXPECT_EQ(Announced(), QString::fromUtf8("Final temperature: 171 °F"));
}

}  // namespace
}  // namespace kalorium
