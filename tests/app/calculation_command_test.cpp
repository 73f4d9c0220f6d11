// The "Calculation" button through the real window: the boxes it shows, where the focus goes,
// and what the scales table and the result fields hold afterwards.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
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

// Every test starts from a fresh window and drives it by object name: fields are typed into,
// Calculate() is run, and then boxes, cells and focus are read back. Several tests call
// Calculate() twice and expect exactly one box each time, so they count on boxes holding only what
// the latest run showed.
class CalculationCommand : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Start(FixtureFile());
        Activate();
    }

    QString Text(const char* name) { return Find<QLineEdit>(name)->text(); }
    // QTableWidget::item returns null for a cell that was never given an item, so this relies on
    // the window keeping an item in each cell read here, blank ones included.
    QString Cell(int row, int column) {
        return Find<QTableWidget>("sgScale")->item(row, column)->text();
    }

    // Row 0 belongs to the first temperature and row 1 to the second; the columns are Celsius,
    // Fahrenheit and Kelvin. Only an empty text counts as blank, so a cell padded with spaces
    // would count as filled.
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
        // The window's own focusWidget() is asked, not the application's, so the answer does not
        // depend on the window being the active one. With no focus the name is empty and matches
        // none of the expected fields.
        QWidget* focus = Window().focusWidget();
        return focus != nullptr ? focus->objectName() : QString();
    }

    // Heat conduction with a custom material: 10 m² of 20 cm and a conductivity of 0.8.
    void EnterConduction(const char* hot, const char* cold, const char* thickness) {
        // The material is chosen before the conductivity is typed, because choosing a listed one
        // fills edConstant by itself. With 20, 0 and a thickness of 20 cm the result is 0.8 * 10 *
        // (20 - 0) / 0.20 = 800 W.
        Trigger("mCalcConduction");
        ChooseItem("cobMaterial", QStringLiteral("--custom--"));
        Type("edTemperature", hot);
        Type("edTemperature2", cold);
        Type("edQuantity", "10");
        Type("edQuantity2", thickness);
        Type("edConstant", "0.8");
    }
};

// Two things are wrong at once, a temperature of -300 and a missing mass. The missing value is
// reported first, and absolute zero only comes up once the mass is there.
TEST_F(CalculationCommand, ReportsTheFirstFailureWithTheFocusInItsField) {
    Trigger("mCalcTransfer");
    ChooseItem("cobMaterial", QStringLiteral("--custom--"));
    Type("edTemperature", "-300");
    Type("edTemperature2", "20");
    Type("edConstant", "4186");
    // A marker text, so that the check below can tell an untouched result field from one that was
    // cleared.
    Find<QLineEdit>("edCalcResult")->setText(QStringLiteral("earlier"));
    Calculate();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Data error"));
    EXPECT_EQ(boxes[0].kind, MessageKind::Error);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Invalid or missing value for mass!"));
    EXPECT_EQ(FocusName(), QStringLiteral("edQuantity"));
    // A failed check ends the command before the table is filled, and the refused input stays in
    // its field for the user to correct.
    EXPECT_TRUE(TableEmpty());
    EXPECT_EQ(Text("edCalcResult"), QStringLiteral("earlier"));
    EXPECT_EQ(Text("edTemperature"), QStringLiteral("-300"));

    Type("edQuantity", "1");
    Calculate();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Temperature cannot be under absolute zero!"));
    EXPECT_EQ(FocusName(), QStringLiteral("edTemperature"));
}

// The heat is 1 kg * 4186 * (100 - 20) = 334880 J, shown as 334.88 kJ. The first temperature is
// the lower one here and no box appears: unlike conduction, heat transfer takes the two in either
// order.
TEST_F(CalculationCommand, HeatTransferFillsTheTableAndShowsTheResultWithItsUnit) {
    Trigger("mCalcTransfer");
    ChooseItem("cobMaterial", QStringLiteral("Water"));
    EXPECT_EQ(Text("edConstant"), QStringLiteral("4186"));
    Type("edTemperature", "20");
    Type("edTemperature2", "100");
    Type("edQuantity", "1");
    Calculate();
    EXPECT_TRUE(boxes.empty());
    // Cells are padded on the left to ten characters with two decimals, so the leading spaces are
    // part of the expected text.
    EXPECT_EQ(Cell(0, 0), QStringLiteral("     20.00"));
    EXPECT_EQ(Cell(0, 1), QStringLiteral("     68.00"));
    EXPECT_EQ(Cell(0, 2), QStringLiteral("    293.15"));
    EXPECT_EQ(Cell(1, 0), QStringLiteral("    100.00"));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("    212.00"));
    EXPECT_EQ(Cell(1, 2), QStringLiteral("    373.15"));
    EXPECT_EQ(Text("edCalcResult"), QStringLiteral("334.88"));
    EXPECT_EQ(Find<QLabel>("laUCalcResult")->text(), QStringLiteral("kJ"));
}

// The result of 667.00 kJ for 2 kg comes from a latent heat of 333.5 kJ/kg, filled in by choosing
// water. At -0.01 °C the water is just below its melting point and so still ice.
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

    // The temperature serves only to name the phase, so leaving it out is no failure: the heat
    // stays the same, while the label is hidden and the table cleared.
    Type("edTemperature", "");
    Calculate();
    EXPECT_FALSE(phase->isVisibleTo(&Window()));
    EXPECT_EQ(Text("edCalcResult"), QStringLiteral("667.00"));
    EXPECT_TRUE(TableEmpty());
}

// The exchanged fields show each other's values as typed, in the scale chosen, and row 1 of the
// table holds the hot one.
TEST_F(CalculationCommand, HeatConductionWarnsAndExchangesHotAndCold) {
    // The three rows are the same pair of temperatures in different scales: 20.5 °C is 68.9 °F or
    // 293.65 K, and 0 °C is 32 °F or 273.15 K. The trailing zeros typed are gone after the
    // exchange, as the fields are rewritten from the numbers: "20.50" comes back as "20.5".
    const struct {
        const char* name;
        int scale;  // item of cobScales, and the table's column of that scale
        const char* cold;
        const char* hot;
        const char* hotText;
        const char* coldText;
        const char* hotCell;
        const char* coldCell;
    } cases[] = {
        {"celsius", 0, "0", "20.50", "20.5", "0", "     20.50", "      0.00"},
        {"fahrenheit", 1, "32", "68.90", "68.9", "32", "     68.90", "     32.00"},
        {"kelvin", 2, "273.150", "293.65", "293.65", "273.15", "    293.65", "    273.15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Choose("cobScales", c.scale);
        // The arguments are swapped on purpose: the cold value goes into the field for the hot
        // one, which sets off the warning.
        EnterConduction(c.cold, c.hot, "20");
        Calculate();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, QStringLiteral("Data error"));
        EXPECT_EQ(boxes[0].kind, MessageKind::Warning);
        EXPECT_EQ(boxes[0].text, kHotColdWarning);
        EXPECT_EQ(Text("edTemperature"), QString::fromLatin1(c.hotText));
        EXPECT_EQ(Text("edTemperature2"), QString::fromLatin1(c.coldText));
        EXPECT_EQ(Cell(0, c.scale), QString::fromLatin1(c.hotCell));
        EXPECT_EQ(Cell(1, c.scale), QString::fromLatin1(c.coldCell));
        // Whatever scale was typed, the Celsius column must read the same, and so must the result:
        // 0.8 * 10 * 20.5 / 0.20 = 820 W. The warning does not stop the calculation.
        EXPECT_EQ(Cell(0, 0), QStringLiteral("     20.50"));
        EXPECT_EQ(Cell(1, 0), QStringLiteral("      0.00"));
        EXPECT_EQ(Text("edCalcResult"), QStringLiteral("820.00"));
    }
}

// The latent heat is checked against the range of the kind chosen, and the phase is decided on
// the temperature in °C whatever scale it was typed in. Each latent heat lies in the range of
// its own kind only.
TEST_F(CalculationCommand, PhaseChangeGoesByTheChosenKindAndTheCelsiusValue) {
    // The temperatures are picked so that a raw comparison would go wrong: 20 °F is -6.67 °C and
    // thus ice, though 20 is above 0, and 350 K is 76.85 °C, below the boiling point of 100,
    // though 350 is above it.
    const struct {
        const char* name;
        const char* kind;  // the radio button chosen
        int scale;
        const char* material;
        const char* temperature;
        const char* latentHeat;  // typed for the custom material, nullptr for a listed one
        const char* point;
        const char* result;  // for 2 kg
        const char* phase;
    } cases[] = {
        {"water at 300 K is liquid", "rbSelect1", 2, "Water", "300", nullptr, nullptr, "667.00",
         "Phase of water at actual t\u00B0 = liquid"},
        {"water at 20 \u00B0F is ice", "rbSelect1", 1, "Water", "20", nullptr, nullptr, "667.00",
         "Phase of water at actual t\u00B0 = solid (ice)"},
        {"water vaporizing", "rbSelect2", 0, "Water", "100", nullptr, nullptr, "4512.00",
         "Phase of water at actual t\u00B0 = gasiform (steam)"},
        {"custom vaporization above its boiling point", "rbSelect2", 0, "--custom--", "101", "2256",
         "100", "4512.00", "Phase of material at actual t\u00B0 = gasiform"},
        {"custom vaporization at 350 K", "rbSelect2", 2, "--custom--", "350", "2256", "100",
         "4512.00", "Phase of material at actual t\u00B0 = solid or liquid"},
        {"custom melting below its melting point", "rbSelect1", 0, "--custom--", "-1", "10", "0",
         "20.00", "Phase of material at actual t\u00B0 = solid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One window serves all the cases, so each sets the command, kind, scale and material anew
        // instead of relying on what the case before left.
        Trigger("mCalcPhases");
        Find<QRadioButton>(c.kind)->setChecked(true);
        Choose("cobScales", c.scale);
        ChooseItem("cobMaterial", QString::fromLatin1(c.material));
        Type("edTemperature", c.temperature);
        Type("edQuantity", "2");
        // For water the constants are left as the choice of the material set them; only the custom
        // material needs its latent heat and its point typed.
        if (c.latentHeat != nullptr) {
            Type("edConstant", c.latentHeat);
            Type("edConstant2", c.point);
        }
        Calculate();
        EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text.toStdString());
        EXPECT_EQ(Text("edCalcResult"), QString::fromLatin1(c.result));
        // The phase texts contain a degree sign, which takes two bytes in UTF-8, so fromLatin1
        // would garble it.
        EXPECT_EQ(Find<QLabel>("laPhase")->text(), QString::fromUtf8(c.phase));
    }
}

// A bad text and an arithmetic failure reach the general error report, and the program goes on.
TEST_F(CalculationCommand, TextThatIsNotANumberReachesTheErrorReport) {
    Trigger("mCalcTransfer");
    Type("edTemperature", "20");
    Type("edTemperature2", "abc");
    Type("edQuantity", "1");
    // The focus is parked in a field that is not at fault. A text that cannot be read as a number
    // records no field failure, so the focus must still be there afterwards.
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
    // The cases share one window and run in this order. The thickness case needs edQuantity2 to be
    // empty, so no case before it may type there. In the last case 334 lies within the limits of
    // both kinds of latent heat, which leaves -300 as the text refused.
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
        // Radiation gets its emissivity typed without a material being chosen. The string_view
        // makes this a comparison of characters; two plain char pointers would be compared by
        // address.
        if (std::string_view(c.command) != "mCalcRadiation") {
            ChooseItem("cobMaterial", QStringLiteral("--custom--"));
        }
        for (const auto& [field, text] : c.texts) {
            Type(field, text);
        }
        // Typing or the case before may have left the focus in the very field expected, so it is
        // moved to the button first and only the command can bring it back.
        Find<QPushButton>("btCalc")->setFocus();
        Calculate();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(FocusName(), QString::fromLatin1(c.focus));
    }
}

// The refused point stays behind in the window's state; once the field is empty it is not
// tested again.
TEST_F(CalculationCommand, AnEmptiedPointIsNoLongerTested) {
    Trigger("mCalcPhases");
    ChooseItem("cobMaterial", QStringLiteral("--custom--"));
    Type("edTemperature", "20");
    Type("edQuantity", "2");
    Type("edConstant", "334");
    Type("edConstant2", "-300");
    Calculate();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Temperature cannot be under absolute zero!"));

    Type("edConstant2", "");
    // With the point gone the calculation goes through, 2 * 334 = 668 kJ, but there is nothing to
    // compare 20 °C with, so the phase is unknown.
    Calculate();
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text.toStdString());
    EXPECT_EQ(Text("edCalcResult"), QStringLiteral("668.00"));
    EXPECT_EQ(Find<QLabel>("laPhase")->text(),
              QStringLiteral("Phase of material at actual t\u00B0 = unknown"));
}

TEST_F(CalculationCommand, HiddenFieldsTakeNoPart) {
    Trigger("mCalcScales");
    Type("edTemperature", "37");
    // If the command read one of these fields, "abc" would bring up the invalid float box. Only
    // the temperatures count for the scales, and the second may stay empty, which leaves its row
    // blank.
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
    // Only a missing or negative thickness is refused by the check, so zero passes it and fails in
    // the arithmetic. By then the table has been filled, while the result field is not yet written
    // and keeps the 800.00 of the first run.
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
