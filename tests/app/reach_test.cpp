// What a user who cannot see every pixel, or uses only the keyboard or a screen reader, gets
// from the main window: values drawn whole, the keys that reach the lists, the names and
// descriptions that assistive technology reads, and the window's place on the screen.
#include <QAccessible>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>
#include <map>
#include <utility>

#include "help/help_window.h"
#include "tests/app/window_fixture.h"
#include "widgets/fitted_text.h"
#include "widgets/window_placement.h"

namespace kalorium {
namespace {

// Keeps the font and text of each table cell that the view hands the style to draw, so that
// a test sees what the window really paints.
class DrawnCells : public QProxyStyle {
public:
    // Runs while the view paints: it notes what the delegate left in the option and then passes
    // the call on, so the picture itself does not change.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // The cast gives null when the option is not a view item. The element is checked too,
        // because the style can be asked for other controls with the same option type.
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            element == CE_ItemViewItem && item != nullptr) {
            const QString text = item->index.data(Qt::DisplayRole).toString();
            // The option's text may already be shortened for painting, while the model's display
            // text is complete, so comparing the two tells whether the cell was cut. A cell
            // painted twice keeps its last state.
            cells_[{item->index.row(), item->index.column()}] = {item->font, item->text,
                                                                 item->text == text};
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Paints the table and gives what one of its cells showed.
    FittedText Of(QTableWidget* table, int row, int column) {
        // Without this, a cell that is not painted this time would still give its values from an
        // earlier call; now at() throws for it instead.
        cells_.clear();
        // setStyle() does not take ownership, so this object must outlive its use by the table.
        // Setting null after the grab puts the table back on the application's style and leaves it
        // no pointer to an object that lives on the test's stack.
        table->setStyle(this);
        table->grab();
        table->setStyle(nullptr);
        return cells_.at({row, column});
    }

private:
    // Mutable because drawControl() is const in QStyle and yet has to record.
    mutable std::map<std::pair<int, int>, FittedText> cells_;
};

// Every test of this fixture gets a freshly started window whose data holds the ordinary fixture
// materials and one more, "Widest", for the tests that need values too long for the normal font.
class Reach : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // One material with the widest constants the data file's columns hold.
        Start(
            FixtureFile() +
            testing::MaterialLine("Widest", 'S',
                                  {"9999999", "9999999", "9999999", "9999999", "9999999", "9999999",
                                   "9999999", "9999999", "9999999", "9999999", "9999999"}) +
            "\n");
        Activate();
    }

    // Looks the item up by its text, so that tests do not depend on the list's order. An absent
    // item gives index -1, and the assertion then leaves only this helper: the calling test
    // records the failure and goes on with the old choice.
    void ChooseItem(const char* list, const QString& item) {
        const int index = static_cast<int>(Items(list).indexOf(item));
        ASSERT_GE(index, 0) << item.toStdString();
        Choose(list, index);
    }
    // setText() replaces the whole text at once and emits textChanged but not textEdited, so it
    // does not act as key presses would.
    void Type(const char* field, const QString& text) { Find<QLineEdit>(field)->setText(text); }
    // For input that is expected to be accepted. Boxes from earlier steps are dropped first, so
    // that one found afterwards comes from this click. The streamed message is evaluated only on
    // failure, so boxes[0] is not read from an empty list.
    void Calculate() {
        boxes.clear();
        Find<QPushButton>("btCalc")->click();
        ASSERT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
    }
    QString Description(const char* control) {
        return QAccessible::queryAccessibleInterface(Find<QWidget>(control))
            ->text(QAccessible::Description);
    }

    // A field draws its whole text in its own font, or a cut text at the smallest font with the
    // whole value as its tool tip; either way its text is the whole value.
    void ExpectDrawnWhole(const char* name, bool whole) {
        SCOPED_TRACE(name);
        QLineEdit* field = Find<QLineEdit>(name);
        const int width = QFontMetrics(field->font()).horizontalAdvance(field->text());
        // Compared as equal truths, so the check works both ways: a value expected to be cut must
        // really be wider than the room for text, not merely be reported as cut.
        EXPECT_EQ(width <= TextWidthOf(field), whole) << width << " in " << TextWidthOf(field);
        // pixelSize() is -1 for a font sized in points, so these two bounds also need the field's
        // and the window's fonts to be set in pixels.
        EXPECT_GE(field->font().pixelSize(), kSmallestFontPixels);
        EXPECT_LE(field->font().pixelSize(), Window().font().pixelSize());
        EXPECT_EQ(field->toolTip(), whole ? QString() : field->text());
        EXPECT_EQ(ShowsWholeText(field), whole);
        // A screen reader must get the full value even when the painted one is cut, so the cut
        // must not be made in the field's text.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Value),
                  field->text());
    }
};

// Each result is the mass times 4730: 2 gives 9460.00 and 1e14 gives 473000000000000000.00. The
// masses grow until even the smallest font cannot hold the number, which happens in the last case
// only. All cases use one window, so each result must be fitted anew after the one before it.
TEST_F(Reach, ResultsOfEveryLengthAreDrawnWholeOrVisiblyCut) {
    const struct {
        const char* name;
        const char* mass;
        const char* result;
        bool whole;
    } cases[] = {
        {"short", "2", "9460.00", true},
        {"eight_digits", "5000", "23650000.00", true},
        {"ten_digits", "600000", "2838000000.00", true},
        {"thirteen_digits", "1e9", "4730000000000.00", true},
        {"eighteen_digits", "1e14", "473000000000000000.00", false},
    };
    Trigger("mCalcPhases");
    Find<QRadioButton>("rbSelect2")->setChecked(true);  // vaporization
    ChooseItem("cobMaterial", "Copper");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Type("edQuantity", c.mass);
        Calculate();
        if (*c.result != '\0') {
            EXPECT_EQ(Find<QLineEdit>("edCalcResult")->text(), QString::fromLatin1(c.result));
        }
        ExpectDrawnWhole("edCalcResult", c.whole);
    }
}

TEST_F(Reach, ReadOnlyConstantsAreDrawnWholeAndEditableOnesAsTyped) {
    Trigger("mCalcPhases");
    ChooseItem("cobMaterial", "Widest");
    EXPECT_EQ(Find<QLineEdit>("edConstant")->text(), "9999999.00");
    ExpectDrawnWhole("edConstant", true);
    ExpectDrawnWhole("edConstant2", true);
    // Proves that this value did need a smaller font; otherwise the two checks above could pass
    // without any fitting.
    EXPECT_LT(Find<QLineEdit>("edConstant")->font().pixelSize(), Window().font().pixelSize());

    ChooseItem("cobMaterial", "--custom--");
    QLineEdit* typed = Find<QLineEdit>("edConstant");
    // Thirty digits in a field the user may edit: the font stays the window's and no tool tip
    // appears, so the fitting must be undone when a field turns from read-only to editable.
    typed->setText("123456789012345678901234567890");
    EXPECT_EQ(typed->font(), Window().font());
    EXPECT_TRUE(typed->toolTip().isEmpty());
}

TEST_F(Reach, ScalesTableCellsAreDrawnWhole) {
    const struct {
        const char* name;
        const char* temperature;
        bool whole;
    } cases[] = {
        {"design_width", "-273.15", true},
        {"nine_digits", "123456789", true},
        {"fifteen_digits", "123456789012345", true},
        {"beyond_the_smallest_font", "1e40", false},
    };
    auto* table = Find<QTableWidget>("sgScale");
    DrawnCells drawnCells;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Type("edTemperature", c.temperature);
        Calculate();
        for (int column = 0; column < 3; ++column) {
            const QString text = table->item(0, column)->text();
            const FittedText drawn = drawnCells.Of(table, 0, column);
            EXPECT_GE(drawn.font.pixelSize(), kSmallestFontPixels);
            // The check is one-sided. A case marked whole must show the full text in all three
            // columns, while one not marked so may be cut but need not be in each column.
            if (c.whole) {
                EXPECT_EQ(drawn.drawn, text);
            }
            if (!drawn.whole) {
                EXPECT_FALSE(c.whole) << text.toStdString();
                // U+2026 is the ellipsis character, the visible sign that digits are missing.
                EXPECT_TRUE(drawn.drawn.endsWith(QChar(0x2026)));
            }
            // Guards against a text that is complete but set in too large a font, which would run
            // past the column's edge.
            EXPECT_LE(QFontMetrics(drawn.font).horizontalAdvance(drawn.drawn),
                      table->columnWidth(column));
        }
    }
}

// Starting from (52, 50), a frame moves left or up only as far as it must: 52 + 1314 = 1366 just
// fits, while a width of 1354 gives x = 1366 - 1354 = 12. The area's left and top edges win over
// its right and bottom ones. With a panel on the left, x would be 12 but becomes 48, and a frame
// wider than the area starts at its left edge.
TEST(WindowPlacement, OpensAtItsPlaceOrAsNearAsFitsTheArea) {
    const QRect screen(0, 0, 1366, 768);
    const struct {
        const char* name;
        QSize frame;
        QRect area;
        QPoint expected;
    } cases[] = {
        {"fits_at_design_place", {1085, 395}, screen, {52, 50}},
        {"just_fits", {1314, 718}, screen, {52, 50}},
        {"too_wide_moves_left", {1354, 580}, screen, {12, 50}},
        {"too_tall_moves_up", {1085, 740}, screen, {52, 28}},
        {"wider_than_area", {1400, 400}, screen, {0, 50}},
        {"larger_than_area", {1400, 800}, screen, {0, 0}},
        {"panel_on_the_left", {1354, 580}, {48, 0, 1318, 768}, {48, 50}},
        {"panel_at_the_top", {1085, 740}, {0, 30, 1366, 738}, {52, 30}},
        {"second_screen", {1085, 395}, {1366, 0, 1920, 1080}, {1366, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaceInArea({52, 50}, c.frame, c.area), c.expected);
    }
}

// The order of choice is below, right, left, then below regardless. The main owner ends at 50 +
// 386 = 436, so a height of 332 reaches 768 exactly and fits, while 333 does not; with no room at
// the sides either, it still goes to 436. On the right, 700 + 500 = 1200 fits in 1366; for an
// owner ending at 1366 the left side gives 666 - 500 = 166. The exact fits matter because
// QRect::right() and bottom() are one less than position plus size.
TEST(WindowPlacement, ASideWindowGoesBelowOrBesideItsOwnerWhereTheAreaHasRoom) {
    const QRect screen(0, 0, 1366, 768);
    const QRect main(52, 50, 1079, 386);
    const struct {
        const char* name;
        QRect owner;
        QSize frame;
        QRect area;
        QPoint expected;
    } cases[] = {
        {"below", main, {1081, 245}, screen, {52, 436}},
        {"just_fits_below", main, {1081, 332}, screen, {52, 436}},
        {"too_tall_below_goes_right", {0, 0, 700, 700}, {500, 245}, screen, {700, 0}},
        {"no_room_right_goes_left", {666, 0, 700, 700}, {500, 245}, screen, {166, 0}},
        {"room_nowhere_stays_below", main, {1081, 333}, screen, {52, 436}},
        {"second_screen", {1400, 50, 1079, 386}, {1081, 245}, {1366, 0, 1920, 1080}, {1400, 436}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaceBeside(c.owner, c.frame, c.area), c.expected);
    }
}

// Width and height are limited separately: 1081 by 245 in 800 by 600 becomes 800 by 245. The
// minimum wins over the area, so with a minimum width of 900 the result is 900, wider than the
// area. A fixed-size window, whose minimum equals its frame, therefore keeps its size.
TEST(WindowPlacement, AFrameIsMadeAsSmallAsTheAreaButNotBelowItsMinimum) {
    const struct {
        const char* name;
        QSize frame;
        QSize minimum;
        QSize area;
        QSize expected;
    } cases[] = {
        {"fits", {1081, 245}, {300, 120}, {1366, 768}, {1081, 245}},
        {"narrowed", {1081, 245}, {300, 120}, {800, 600}, {800, 245}},
        {"narrowed_and_lowered", {1010, 573}, {0, 0}, {683, 384}, {683, 384}},
        {"fixed_size_kept", {1079, 386}, {1079, 386}, {800, 600}, {1079, 386}},
        {"not_below_minimum", {1081, 245}, {900, 120}, {800, 600}, {900, 245}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FitInArea(c.frame, c.minimum, c.area), c.expected);
    }
}

TEST_F(Reach, AltKeysFocusTheShownListsWithoutChangingLabelsOrTabPath) {
    const struct {
        const char* name;
        const char* mode;
        Qt::Key key;
        const char* list;
        bool shown;
    } cases[] = {
        {"scale_in_scales_mode", "mCalcScales", Qt::Key_S, "cobScales", true},
        {"material_hidden_in_scales_mode", "mCalcScales", Qt::Key_M, "cobMaterial", false},
        {"material_in_transfer", "mCalcTransfer", Qt::Key_M, "cobMaterial", true},
        {"object_hidden_in_transfer", "mCalcTransfer", Qt::Key_O, "cobObject", false},
        {"object_in_radiation", "mCalcRadiation", Qt::Key_O, "cobObject", true},
        {"material_hidden_in_radiation", "mCalcRadiation", Qt::Key_M, "cobMaterial", false},
        {"scale_in_radiation", "mCalcRadiation", Qt::Key_S, "cobScales", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Trigger(c.mode);
        // The key goes to the window and not to the list, as the user would press it while the
        // focus is elsewhere.
        QTest::keyClick(&Window(), c.key, Qt::AltModifier);
        EXPECT_EQ(Window().focusWidget() == Find<QWidget>(c.list), c.shown);
        if (!c.shown) {
            // The mode switch put the focus in this field, and the key of a hidden list must leave
            // it there.
            EXPECT_EQ(Window().focusWidget(), Find<QWidget>("edTemperature"));
        }
    }
    const struct {
        const char* list;
        const char* label;
        const char* caption;
        const char* key;
    } lists[] = {
        {"cobScales", "laScale", "Scale", "Alt+S"},
        {"cobMaterial", "laMaterial", "Material", "Alt+M"},
        {"cobObject", "laObject", "Object", "Alt+O"},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list);
        // Equality with the plain caption also rules out an ampersand in the label's text, the
        // usual Qt way to mark a shortcut letter.
        EXPECT_EQ(Find<QLabel>(l.label)->text(), l.caption);
        EXPECT_FALSE(Find<QLabel>(l.label)->font().underline());
        // The chosen item comes first, as a label names the list.
        EXPECT_EQ(Description(l.list),
                  Find<QComboBox>(l.list)->currentText() + QStringLiteral(", ") + l.key);
        // ClickFocus does not include the tab bit, so Tab passes over the lists and the Alt keys
        // give the keyboard a way in.
        EXPECT_EQ(Find<QWidget>(l.list)->focusPolicy(), Qt::ClickFocus);
    }
}

TEST_F(Reach, EnterKeysOnTheFocusedButtonCalculateButNotInAField) {
    const struct {
        const char* name;
        const char* focus;
        // Keypad Enter arrives with KeypadModifier set, so a handler that accepts only an empty
        // modifier set would miss it; hence its own cases.
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool calculates;
    } cases[] = {
        {"return_on_button", "btCalc", Qt::Key_Return, Qt::NoModifier, true},
        {"enter_on_button", "btCalc", Qt::Key_Enter, Qt::NoModifier, true},
        {"keypad_enter_on_button", "btCalc", Qt::Key_Enter, Qt::KeypadModifier, true},
        {"space_on_button", "btCalc", Qt::Key_Space, Qt::NoModifier, true},
        {"return_in_field", "edTemperature", Qt::Key_Return, Qt::NoModifier, false},
        {"keypad_enter_in_field", "edTemperature", Qt::Key_Enter, Qt::KeypadModifier, false},
    };
    auto* table = Find<QTableWidget>("sgScale");
    auto* button = Find<QPushButton>("btCalc");
    // A default button in a dialog can take Return while a field has the focus, which is what the
    // field cases forbid.
    EXPECT_FALSE(button->isDefault());
    EXPECT_FALSE(button->autoDefault());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The button cases leave 100.00 in the table, so these first steps must empty the cell
        // again, or the field cases would see an old result.
        Trigger("mCalcScales");
        Type("edTemperature", "100");
        QWidget* target = Find<QWidget>(c.focus);
        target->setFocus();
        QTest::keyClick(target, c.key, c.modifiers);
        EXPECT_EQ(table->item(0, 0)->text().trimmed(), c.calculates ? "100.00" : "");
    }
}

TEST_F(Reach, EscapeHidesTheHelpWindow) {
    Trigger("mHelpHelp");
    ASSERT_TRUE(fHelp->isVisible());
    fHelp->activateWindow();
    // activateWindow() only asks the window system, which may answer later or not at all; this
    // call sets Qt's own active window at once, before the key is sent.
    QApplication::setActiveWindow(fHelp);
    QTest::keyClick(fHelp, Qt::Key_Escape);
    EXPECT_FALSE(fHelp->isVisible());
    // Opening it again shows that Escape only hid the window and left it usable.
    Trigger("mHelpHelp");
    EXPECT_TRUE(fHelp->isVisible());
}

// A temperature field tells the mode it belongs to, which a screen reader reads as the mode
// switch puts the focus there, and its hint only where the mode shows hints.
TEST_F(Reach, TemperatureFieldsDescribeTheModeAndOnlyShownHints) {
    // Heat transfer comes a second time, after the two modes with hints, to show that a hint does
    // not stay behind when the mode changes.
    const struct {
        const char* mode;
        const char* first;
        const char* second;
    } cases[] = {
        {"mCalcScales", "Temperature scales", "Temperature scales"},
        {"mCalcExpansion", "Thermal expansion", "Thermal expansion"},
        {"mCalcTransfer", "Heat transfer", "Heat transfer"},
        {"mCalcPhases", "Phase changes", "Phase changes"},
        {"mCalcConduction", "Heat conduction, Temperature of the \"hot\" object",
         "Heat conduction, Temperature of the \"cold\" object"},
        {"mCalcRadiation", "Heat radiation, Temperature of the object",
         "Heat radiation, Temperature of the environment"},
        {"mCalcTransfer", "Heat transfer", "Heat transfer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Trigger(c.mode);
        EXPECT_EQ(Description("edTemperature"), c.first);
        EXPECT_EQ(Description("edTemperature2"), c.second);
    }
}

// The button that was pressed keeps the focus; what the calculation gave is said as a
// notification, which a screen reader reads as it is shown, and stays the button's description.
TEST_F(Reach, TheButtonDescribesTheLastResultWithItsUnit) {
    // Looks the widget up anew on each call, and gives null both when it does not exist and when
    // it is hidden, so one comparison covers either way of showing nothing.
    const auto notification = [this]() -> QAccessibleInterface* {
        auto* widget = Window().findChild<QWidget*>("kaloriumNotification");
        if (widget == nullptr || !widget->isVisible()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(widget);
    };
    Trigger("mCalcTransfer");
    ChooseItem("cobMaterial", "Water");
    Type("edTemperature", "20");
    Type("edTemperature2", "30");
    Type("edQuantity", "2");
    QWidget* button = Find<QWidget>("btCalc");
    // click() from code does not move the focus as a mouse press might, so the button gets it
    // first; the later check then shows that calculating did not take it away.
    button->setFocus();
    Calculate();
    // The mass 2 and the difference 30 - 20 = 10 give 83.72 with water's constant of 4.186.
    EXPECT_EQ(Description("btCalc"), "Heat transfer: 83.72 kJ");
    EXPECT_EQ(Window().focusWidget(), button);
    ASSERT_NE(notification(), nullptr);
    EXPECT_EQ(notification()->role(), QAccessible::Notification);
    EXPECT_EQ(notification()->text(QAccessible::Name), "Heat transfer: 83.72 kJ");
    // A mode switch must drop both the description and the notification, since the result no
    // longer belongs to what the window shows.
    Trigger("mCalcScales");
    EXPECT_EQ(Description("btCalc"), "");
    EXPECT_EQ(notification(), nullptr);
    Type("edTemperature", "100");
    Type("edTemperature2", "0");
    Calculate();
    // In this mode both temperatures are reported, each in three units, with a semicolon between
    // them.
    EXPECT_EQ(Description("btCalc"), "100.00 °C, 212.00 °F, 373.15 K; 0.00 °C, 32.00 °F, 273.15 K");
    // -300 lies below absolute zero, -273.15 °C. The button is clicked directly because
    // Calculate() fails the test if a box appears. The description was filled just before, so an
    // empty one shows that a refused input clears the old result.
    Type("edTemperature", "-300");
    boxes.clear();
    Find<QPushButton>("btCalc")->click();
    EXPECT_EQ(Description("btCalc"), "");
}

TEST_F(Reach, TheMainWindowCarriesItsInstanceName) {
    // Qt leaves an object's name empty until it is set, so both names must have been given
    // explicitly.
    EXPECT_EQ(Window().objectName(), "fKalorium");
    EXPECT_EQ(fHelp->objectName(), "fHelp");
}

}  // namespace
}  // namespace kalorium
