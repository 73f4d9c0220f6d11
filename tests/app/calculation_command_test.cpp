// The "Calculation" button through the real window: the boxes it shows, where the focus goes,
// and what the scales table and the result fields hold afterwards.
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/app/window_fixture.h"

namespace kalorium {
namespace {

const QString kHotColdWarning = QStringLiteral(
    "\"Hot\" object temperature must be greater than \"cold\" object temperature. Values "
    "will be exchanged!");

class CalculationCommand : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Start(FixtureFile());
        Activate();
    }

    void ChooseItem(const char* list, const QString& item) {
        const int index = static_cast<int>(Items(list).indexOf(item));
        ASSERT_GE(index, 0) << item.toStdString();
        Choose(list, index);
    }

    void Type(const char* field, const char* text) {
        Find<QLineEdit>(field)->setText(QString::fromUtf8(text));
    }

    void Calculate() {
        boxes.clear();
        Find<QPushButton>("btCalc")->click();
    }

    QString Text(const char* name) { return Find<QLineEdit>(name)->text(); }
    QString Cell(int row, int column) {
        return Find<QTableWidget>("sgScale")->item(row, column)->text();
    }

    bool TableEmpty() {
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column) {
                if (!Cell(row, column).isEmpty()) {
                    return false;
                }
            }
        }
        return true;
    }

    QString FocusName() {
        QWidget* focus = Window().focusWidget();
        return focus != nullptr ? focus->objectName() : QString();
    }

    // Heat conduction with a custom material: 10 m² of 20 cm and a conductivity of 0.8.
    void EnterConduction(const char* hot, const char* cold, const char* thickness) {
        Trigger("mCalcConduction");
        ChooseItem("cobMaterial", QStringLiteral("--custom--"));
        Type("edTemperature", hot);
        Type("edTemperature2", cold);
        Type("edQuantity", "10");
        Type("edQuantity2", thickness);
        Type("edConstant", "0.8");
    }
};

TEST_F(CalculationCommand, ReportsTheFirstFailureWithTheFocusInItsField) {
    Trigger("mCalcTransfer");
    ChooseItem("cobMaterial", QStringLiteral("--custom--"));
    Type("edTemperature", "-300");
    Type("edTemperature2", "20");
    Type("edConstant", "4186");
    Find<QLineEdit>("edCalcResult")->setText(QStringLiteral("earlier"));
    Calculate();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Data error"));
    EXPECT_EQ(boxes[0].kind, MessageKind::Error);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Invalid or missing value for mass!"));
    EXPECT_EQ(FocusName(), QStringLiteral("edQuantity"));
    EXPECT_TRUE(TableEmpty());
    EXPECT_EQ(Text("edCalcResult"), QStringLiteral("earlier"));
    EXPECT_EQ(Text("edTemperature"), QStringLiteral("-300"));

    Type("edQuantity", "1");
    Calculate();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Temperature cannot be under absolute zero!"));
    EXPECT_EQ(FocusName(), QStringLiteral("edTemperature"));
}

TEST_F(CalculationCommand, HeatTransferFillsTheTableAndShowsTheResultWithItsUnit) {
    Trigger("mCalcTransfer");
    ChooseItem("cobMaterial", QStringLiteral("Water"));
    EXPECT_EQ(Text("edConstant"), QStringLiteral("4186"));
    Type("edTemperature", "20");
    Type("edTemperature2", "100");
    Type("edQuantity", "1");
    Calculate();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Cell(0, 0), QStringLiteral("     20.00"));
    EXPECT_EQ(Cell(0, 1), QStringLiteral("     68.00"));
    EXPECT_EQ(Cell(0, 2), QStringLiteral("    293.15"));
    EXPECT_EQ(Cell(1, 0), QStringLiteral("    100.00"));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("    212.00"));
    EXPECT_EQ(Cell(1, 2), QStringLiteral("    373.15"));
    EXPECT_EQ(Text("edCalcResult"), QStringLiteral("334.88"));
    EXPECT_EQ(Find<QLabel>("laUCalcResult")->text(), QStringLiteral("kJ"));
}

TEST_F(CalculationCommand, PhaseChangeTellsThePhaseOrHidesItWithoutTemperature) {
    Trigger("mCalcPhases");
    ChooseItem("cobMaterial", QStringLiteral("Water"));
    Type("edTemperature", "-0.01");
    Type("edQuantity", "2");
    Calculate();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Text("edCalcResult"), QStringLiteral("667.00"));
    EXPECT_EQ(Find<QLabel>("laUCalcResult")->text(), QStringLiteral("kJ"));
    auto* phase = Find<QLabel>("laPhase");
    EXPECT_TRUE(phase->isVisibleTo(&Window()));
    EXPECT_EQ(phase->text(), QStringLiteral("Phase of water at actual t° = solid (ice)"));
    // The label grows with its text instead of cutting it off.
    EXPECT_GE(phase->width(), phase->sizeHint().width());

    Type("edTemperature", "");
    Calculate();
    EXPECT_FALSE(phase->isVisibleTo(&Window()));
    EXPECT_EQ(Text("edCalcResult"), QStringLiteral("667.00"));
    EXPECT_TRUE(TableEmpty());
}

TEST_F(CalculationCommand, HeatConductionWarnsAndExchangesHotAndCold) {
    EnterConduction("0", "20.50", "20");
    Calculate();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Data error"));
    EXPECT_EQ(boxes[0].kind, MessageKind::Warning);
    EXPECT_EQ(boxes[0].text, kHotColdWarning);
    EXPECT_EQ(Text("edTemperature"), QStringLiteral("20.5"));
    EXPECT_EQ(Text("edTemperature2"), QStringLiteral("0"));
    EXPECT_EQ(Cell(0, 0), QStringLiteral("     20.50"));
    EXPECT_EQ(Cell(1, 0), QStringLiteral("      0.00"));
    EXPECT_EQ(Text("edCalcResult"), QStringLiteral("820.00"));
}

// A bad text and an arithmetic failure reach the general error report, and the program goes on.
TEST_F(CalculationCommand, TextThatIsNotANumberReachesTheErrorReport) {
    Trigger("mCalcTransfer");
    Type("edTemperature", "20");
    Type("edTemperature2", "abc");
    Type("edQuantity", "1");
    Find<QLineEdit>("edQuantity")->setFocus();
    Calculate();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Kalorium"));
    EXPECT_EQ(boxes[0].kind, MessageKind::Error);
    EXPECT_EQ(boxes[0].text, QStringLiteral("\"abc\" is an invalid float."));
    EXPECT_TRUE(TableEmpty());
    EXPECT_EQ(FocusName(), QStringLiteral("edQuantity"));

    // A failure recorded before the bad text still takes the focus to its field.
    Type("edTemperature", "");
    Calculate();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("\"abc\" is an invalid float."));
    EXPECT_EQ(FocusName(), QStringLiteral("edTemperature"));
}

TEST_F(CalculationCommand, PutsTheFocusIntoEachFailingField) {
    struct FocusCase {
        const char* name;
        const char* command;
        std::vector<std::pair<const char*, const char*>> texts;
        const char* focus;
    };
    const FocusCase cases[] = {
        {"temperature 2", "mCalcTransfer", {{"edTemperature", "20"}}, "edTemperature2"},
        {"thickness",
         "mCalcConduction",
         {{"edTemperature", "20"}, {"edTemperature2", "0"}, {"edQuantity", "1"}},
         "edQuantity2"},
        {"emissivity",
         "mCalcRadiation",
         {{"edTemperature", "0"},
          {"edTemperature2", "100"},
          {"edQuantity", "1"},
          {"edConstant", "1.5"}},
         "edConstant"},
        {"boiling point",
         "mCalcPhases",
         {{"edQuantity", "1"}, {"edConstant", "334"}, {"edConstant2", "-300"}},
         "edConstant2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Trigger(c.command);
        if (std::string_view(c.command) != "mCalcRadiation") {
            ChooseItem("cobMaterial", QStringLiteral("--custom--"));
        }
        for (const auto& [field, text] : c.texts) {
            Type(field, text);
        }
        Find<QPushButton>("btCalc")->setFocus();
        Calculate();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(FocusName(), QString::fromLatin1(c.focus));
    }
}

TEST_F(CalculationCommand, HiddenFieldsTakeNoPart) {
    Trigger("mCalcScales");
    Type("edTemperature", "37");
    for (const char* hidden : {"edQuantity", "edQuantity2", "edConstant", "edConstant2"}) {
        Type(hidden, "abc");
    }
    Calculate();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Cell(0, 1), QStringLiteral("     98.60"));
    EXPECT_TRUE(Cell(1, 0).isEmpty());
}

TEST_F(CalculationCommand, DivisionByZeroLeavesTheTableFilledAndTheResultAsBefore) {
    EnterConduction("20", "0", "20");
    Calculate();
    ASSERT_EQ(Text("edCalcResult"), QStringLiteral("800.00"));
    Type("edQuantity2", "0");
    Calculate();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Kalorium"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("Division by zero."));
    EXPECT_EQ(Cell(0, 0), QStringLiteral("     20.00"));
    EXPECT_EQ(Cell(1, 0), QStringLiteral("      0.00"));
    EXPECT_EQ(Text("edCalcResult"), QStringLiteral("800.00"));
    EXPECT_TRUE(Window().isVisible());
}

}  // namespace
}  // namespace kalorium
