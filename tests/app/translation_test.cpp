// The windows under each shipped translation and under a pseudo-translation in which every text
// stands between "⟦" and "⟧". Under the pseudo-translation a visible text without the marks did
// not pass through a translation, or was pasted together from pieces; under a shipped one, a
// visible text that is still the English source of a text the translation words differently was
// left in English. Either way every caption fits its place, and each of its characters has a
// glyph in the fonts (under zh_CN the Chinese font that the package recommends). The
// pseudo-translation is made at build time from translations/kalorium.ts.
#include <QAbstractButton>
#include <QByteArrayView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTextLayout>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/translation.h"
#include "core/number_text.h"
#include "help/help_window.h"
#include "tests/app/languages.h"
#include "tests/app/message_box_triggers.h"
#include "tests/app/mode_rules.h"
#include "tests/app/window_fixture.h"
#include "tests/translations/ts_file.h"

namespace kalorium::testing {
namespace {

const QString kPseudoFolder = QStringLiteral(":/pseudo");

bool IsWrapped(const QString& text) {
    return text.startsWith(QChar(0x27E6)) && text.endsWith(QChar(0x27E7));
}

// Whether the font, or a font Qt falls back to, has a glyph for each character of text.
bool EveryGlyphDrawn(QString text, const QFont& font) {
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return std::none_of(runs.begin(), runs.end(),
                        [](const QGlyphRun& run) { return run.glyphIndexes().contains(0); });
}

// Tells a text left in English: under the pseudo-translation every text without its marks,
// under a shipped one the English sources that it translates with other words.
class EnglishLeft {
public:
    explicit EnglishLeft(const std::string& code) : pseudo_(code == "pseudo") {
        if (!pseudo_) {
            const TsFile file = ReadTsFile(QStringLiteral(KALORIUM_TRANSLATIONS_FOLDER) +
                                           QStringLiteral("/kalorium_%1.ts").arg(code.c_str()));
            for (const TsMessage& message : file.messages) {
                if (!message.translations.contains(message.source)) {
                    translated_.insert(message.source);
                }
            }
        }
    }
    bool operator()(const QString& text) const {
        return pseudo_ ? !IsWrapped(text) : translated_.contains(text);
    }

private:
    bool pseudo_;
    std::set<QString> translated_;
};

// Every text of a window, named by where it stands, that a user can see or hear.
class VisibleTexts {
public:
    VisibleTexts(const std::set<std::string>& materialNames, const EnglishLeft& english)
        : materialNames_(materialNames), english_(english) {}

    // font draws the text, where it is not the application's.
    void Add(const QString& where, const QString& text, const QFont& font = QFont()) {
        if (!text.isEmpty() && english_(text)) {
            unwrapped_ << where + QStringLiteral(": ") + text;
        }
        if (!text.isEmpty() && !EveryGlyphDrawn(text, font)) {
            undrawn_ << where + QStringLiteral(" in ") + font.family() + QStringLiteral(": ") +
                            text;
        }
    }

    // step names the moment, for the report.
    void AddWindow(QWidget& window, const QString& step = {}) {
        const QString name = step.isEmpty() ? window.objectName() : step;
        Add(name + QStringLiteral(": title"), window.windowTitle());
        for (QWidget* control : window.findChildren<QWidget*>()) {
            if (control->isVisibleTo(&window)) {
                AddControl(name + QStringLiteral(": ") + control->objectName(), control);
            }
        }
    }

    void AddMenus(QMenuBar* bar) {
        for (QAction* title : bar->actions()) {
            Add(QStringLiteral("menu"), title->text(), bar->font());
            if (QMenu* menu = title->menu()) {
                for (QAction* item : menu->actions()) {
                    Add(item->objectName(), item->text(), menu->font());
                }
            }
        }
    }

    void AddBox(const QString& trigger, const MessageRequest& box) {
        Add(trigger + QStringLiteral(" box title"), box.title);
        Add(trigger + QStringLiteral(" box text"), box.text);
        Add(trigger + QStringLiteral(" box informative text"), box.informativeText);
    }

    const QStringList& Unwrapped() const { return unwrapped_; }
    const QStringList& Undrawn() const { return undrawn_; }

private:
    void AddControl(const QString& name, QWidget* control) {
        const QFont font = control->font();
        Add(name + QStringLiteral(" tool tip"), control->toolTip());
        Add(name + QStringLiteral(" accessible name"), control->accessibleName());
        // A list named by a label is described by its chosen item first, which is one of
        // its items; alone it is checked as an item.
        const auto* shownList = qobject_cast<QComboBox*>(control);
        if (shownList == nullptr || control->accessibleDescription() != shownList->currentText()) {
            Add(name + QStringLiteral(" accessible description"), control->accessibleDescription());
        }
        if (auto* label = qobject_cast<QLabel*>(control)) {
            Add(name, label->text(), font);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            Add(name, button->text(), font);
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            for (int i = 0; i < list->count(); ++i) {
                // The names of the data file are the user's own words.
                if (!materialNames_.contains(MaterialName(list, i))) {
                    Add(name + QStringLiteral(" item"), list->itemText(i), font);
                }
            }
        } else if (auto* table = qobject_cast<QTableWidget*>(control)) {
            for (int column = 0; column < table->columnCount(); ++column) {
                Add(name + QStringLiteral(" title"), table->horizontalHeaderItem(column)->text(),
                    table->horizontalHeader()->font());
            }
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
            // Translated block by block, between empty lines.
            for (const QString& block : memo->toPlainText().split(QStringLiteral("\n\n"))) {
                Add(name, block, font);
            }
        }
    }

    const std::set<std::string>& materialNames_;
    const EnglishLeft& english_;
    QStringList unwrapped_;
    QStringList undrawn_;
};

// Each item of the list fits the field that shows the chosen one (the test's data file has
// short names). A list made as wide as a number of characters, so that a long name cannot widen
// its window, shows a longer item whole in its popup only.
void ExpectItemsWhole(const QComboBox& list) {
    if (list.sizeAdjustPolicy() == QComboBox::AdjustToMinimumContentsLengthWithIcon) {
        return;
    }
    QStyleOptionComboBox option;
    option.initFrom(&list);
    const int room =
        list.style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list)
            .width();
    for (int i = 0; i < list.count(); ++i) {
        EXPECT_LE(list.fontMetrics().horizontalAdvance(list.itemText(i)), room)
            << list.objectName().toStdString() << ": " << list.itemText(i).toStdString();
    }
}

// The shown controls directly in parent: each label's and button's caption fits it, each lies
// inside parent, and no two overlap.
void ExpectCaptionsWholeAndApart(QWidget& parent) {
    std::vector<QWidget*> shown;
    for (QWidget* control : parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isVisibleTo(parent.window())) {
            shown.push_back(control);
        }
    }
    for (QWidget* control : shown) {
        const std::string name = control->objectName().toStdString();
        if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control)) {
            EXPECT_LE(control->sizeHint().width(), control->width()) << name;
        } else if (const auto* list = qobject_cast<QComboBox*>(control)) {
            ExpectItemsWhole(*list);
        }
        EXPECT_TRUE(parent.rect().contains(control->geometry())) << name;
        for (QWidget* other : shown) {
            if (control < other) {
                EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                    << name << " and " << other->objectName().toStdString();
            }
        }
    }
}

class UnderEachTranslation : public MessageBoxTriggers,
                             public ::testing::WithParamInterface<Language> {
protected:
    UnderEachTranslation() : english_(GetParam().code) {}
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(InstallTranslation(GetParam().locale, GetParam().folder));
    }
    void TearDown() override {
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
        WindowTest::TearDown();
    }

    std::set<std::string> MaterialNames() {
        std::set<std::string> names;
        if (windows_) {
            for (const TMaterial& material : Window().aMaterials) {
                names.insert(material.Name);
            }
        }
        return names;
    }

    bool Pseudo() const { return GetParam().code == "pseudo"; }

    static void ExpectTranslatedAndDrawn(const VisibleTexts& texts) {
        for (QStringList found : {texts.Unwrapped(), texts.Undrawn()}) {
            found.removeDuplicates();
            EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
        }
    }

    // A calculation in the mode of the command with custom constants: every shown field 1 but
    // temperature 1, which is 2. Constants of 1 pass with the limits off.
    void CalculateWithCustomOnes(const char* command) {
        Trigger(command);
        if (auto* list = Find<QComboBox>("cobMaterial"); list->isVisibleTo(&Window())) {
            Choose("cobMaterial", list->count() - 1);
        }
        for (const char* field :
             {"edTemperature2", "edQuantity", "edQuantity2", "edConstant", "edConstant2"}) {
            if (auto* edit = Find<QLineEdit>(field); edit->isVisibleTo(&Window())) {
                edit->setText(QStringLiteral("1"));
            }
        }
        Type("edTemperature", "2");
        Calculate();
    }
    // Unlike the fixture's, keeps the boxes of earlier calculations, so that one check after a
    // run of calculations covers them all.
    void Calculate() { Find<QPushButton>("btCalc")->click(); }

    const EnglishLeft english_;
};

INSTANTIATE_TEST_SUITE_P(Each, UnderEachTranslation, ::testing::ValuesIn(Languages()),
                         LanguageName);

TEST(Translation, NoneIsInstalledForEnglishOrTheCLocale) {
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::English, QLocale::UnitedKingdom)}) {
        SCOPED_TRACE(locale.name().toStdString());
        EXPECT_FALSE(InstallTranslation(locale));
        EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty());
    }
}

TEST(Translation, OnlyTheUsersLanguageIsLoaded) {
    EXPECT_FALSE(InstallTranslation(QLocale(QLocale::German, QLocale::Germany), kPseudoFolder));
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty());
    ASSERT_TRUE(InstallTranslation(QLocale(QLocale::English, QLocale::Canada), kPseudoFolder));
    EXPECT_EQ(QCoreApplication::translate("About", "About \"Kalorium\""),
              QStringLiteral("\u27E6About \"Kalorium\"\u27E7"));
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
    EXPECT_EQ(QCoreApplication::translate("About", "About \"Kalorium\""),
              QStringLiteral("About \"Kalorium\""));
}

// The standard buttons and a field's context menu come from Qt's own translation, which the
// distribution's qt6-translations-l10n installs.
TEST(Translation, QtsOwnTextsAreInTheUsersLanguage) {
    if (!InstallTranslation(QLocale(QLocale::German, QLocale::Germany))) {
        GTEST_SKIP() << "no German translation compiled in";
    }
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Abort);
    for (const auto& [button, english] :
         {std::pair{QMessageBox::Cancel, "Cancel"}, std::pair{QMessageBox::Abort, "Abort"}}) {
        EXPECT_NE(box.button(button)->text().remove(u'&'), QString::fromLatin1(english));
    }
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    const QStringList english = {QStringLiteral("&Undo"),     QStringLiteral("&Redo"),
                                 QStringLiteral("Cu&t"),      QStringLiteral("&Copy"),
                                 QStringLiteral("&Paste"),    QStringLiteral("Delete"),
                                 QStringLiteral("Select All")};
    for (const QAction* item : menu->actions()) {
        if (!item->isSeparator()) {
            EXPECT_FALSE(english.contains(item->text())) << item->text().toStdString();
        }
    }
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
}

TEST_P(UnderEachTranslation, EveryMenuItemAndBothWindowTitles) {
    Start(FixtureFile());
    ASSERT_TRUE(windows_.has_value());
    const std::set<std::string> names = MaterialNames();
    VisibleTexts texts(names, english_);
    texts.AddMenus(Window().menuBar());
    texts.Add(QStringLiteral("fKalorium title"), Window().windowTitle());
    texts.Add(QStringLiteral("fHelp title"), windows_->help->windowTitle());
    ExpectTranslatedAndDrawn(texts);
}

TEST_P(UnderEachTranslation, TheHelpWindowWithItsSymbols) {
    Start(FixtureFile());
    ASSERT_TRUE(windows_.has_value());
    const std::set<std::string> names = MaterialNames();
    VisibleTexts texts(names, english_);
    texts.AddWindow(*windows_->help);
    ExpectTranslatedAndDrawn(texts);
    // The substitutions run on the translated text.
    const QString shown = windows_->help->findChild<QPlainTextEdit*>("Memo1")->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("(T\u2082\u2074 - T\u2081\u2074)")));
    EXPECT_FALSE(shown.contains(QStringLiteral("T24")));
}

// Each message box, brought up as a user would meet it.
TEST_P(UnderEachTranslation, EveryMessageBox) {
    for (const BoxTrigger& trigger : EveryBox()) {
        SCOPED_TRACE(trigger.name);
        trigger.bringUp();
        ASSERT_EQ(boxes.size(), 1u);
        if (Pseudo()) {
            EXPECT_TRUE(boxes[0].text.contains(QString::fromUtf8(trigger.part)))
                << boxes[0].text.toStdString();
        }
        const std::set<std::string> names;
        VisibleTexts texts(names, english_);
        texts.AddBox(QString::fromLatin1(trigger.name), boxes[0]);
        ExpectTranslatedAndDrawn(texts);
    }
}

// Every text of every mode: its captions, lists, hints and result, after each kind of step.
TEST_P(UnderEachTranslation, EveryVisibleTextOfEveryMode) {
    Start(FixtureFile());
    ASSERT_TRUE(windows_.has_value());
    const std::set<std::string> names = MaterialNames();
    VisibleTexts texts(names, english_);
    const auto look = [&](const char* command, const char* step) {
        texts.AddWindow(Window(), QStringLiteral("%1, %2").arg(command, step));
    };
    for (const char* command : kModeCommands) {
        Trigger(command);
        look(command, "entered");
        Find<QRadioButton>("rbSelect2")->setChecked(true);
        look(command, "second choice");
        Find<QRadioButton>("rbSelect1")->setChecked(true);
        Trigger("mSettingsKcal");
        look(command, "kcal");
        Trigger("mSettingsKcal");
    }
    // A result brings its unit, and in phase changes the phase. Custom constants of 1 pass
    // with the limits off.
    Trigger("mSettingsNoConstCheck");
    for (const char* command : kModeCommands) {
        CalculateWithCustomOnes(command);
        look(command, "result");
    }
    Trigger("mCalcPhases");
    Choose("cobMaterial", 1);
    Type("edTemperature", "-0.01");
    Type("edQuantity", "2");
    Calculate();
    look("mCalcPhases", "water");
    ExpectTranslatedAndDrawn(texts);
    EXPECT_TRUE(boxes.empty());
}

// The working worded line by line: every line comes through a translation, the numbers and
// the result field's text put in at its placeholders.
TEST_P(UnderEachTranslation, TheWorkingOfEveryMode) {
    Start(FixtureFile());
    ASSERT_TRUE(windows_.has_value());
    const std::set<std::string> names = MaterialNames();
    VisibleTexts texts(names, english_);
    Trigger("acWorking");
    auto* working = Window().findChild<QWidget*>(QStringLiteral("fWorking"));
    ASSERT_NE(working, nullptr);
    texts.AddWindow(*working, QStringLiteral("before a calculation"));
    Trigger("mSettingsNoConstCheck");
    for (const char* command : kModeCommands) {
        CalculateWithCustomOnes(command);
        const QString text = working->findChild<QPlainTextEdit*>()->toPlainText();
        for (const QString& line : text.split(u'\n')) {
            texts.Add(QString::fromUtf8(command), line);
        }
    }
    ExpectTranslatedAndDrawn(texts);
    EXPECT_TRUE(boxes.empty());
}

// The solver after each of its relations: every control, list item, name and working line, a
// problem's line and a note included.
TEST_P(UnderEachTranslation, TheSolverWindowInEveryRelation) {
    Start(FixtureFile());
    ASSERT_TRUE(windows_.has_value());
    const std::set<std::string> names = MaterialNames();
    VisibleTexts texts(names, english_);
    Trigger("acSolve");
    auto* solver = Window().findChild<QWidget*>(QStringLiteral("fSolve"));
    ASSERT_NE(solver, nullptr);
    auto* relations = Find<QComboBox>("cobRelation");
    for (int relation = 0; relation < relations->count(); ++relation) {
        Choose("cobRelation", relation);
        for (auto* edit : solver->findChildren<QLineEdit*>()) {
            if (edit->isVisibleTo(solver) && !edit->isReadOnly()) {
                edit->setText(QStringLiteral("2"));
                emit edit->textEdited(edit->text());
            }
        }
        texts.AddWindow(*solver, QStringLiteral("relation %1").arg(relation));
        for (const QString& line :
             solver->findChild<QPlainTextEdit*>()->toPlainText().split(u'\n', Qt::SkipEmptyParts)) {
            texts.Add(QStringLiteral("working of relation %1").arg(relation), line);
        }
    }
    auto* mass = Find<QLineEdit>("edSolveMass");
    Choose("cobRelation", 4);
    mass->setText(QStringLiteral("50 g"));
    emit mass->textEdited(mass->text());
    texts.AddWindow(*solver, QStringLiteral("a unit typed"));
    EXPECT_TRUE(Find<QLabel>("laSolveMessage")->text().contains(QStringLiteral("50 g")));
    ExpectTranslatedAndDrawn(texts);
    EXPECT_TRUE(boxes.empty());
}

// The captions are wider than the design's: the columns move and the window widens until
// every caption fits and nothing overlaps, in every mode, before and after a result (run at
// scale factors 1 and 2).
TEST_P(UnderEachTranslation, EveryCaptionFitsAndNothingOverlapsInEveryMode) {
    Start(FixtureFile());
    ASSERT_TRUE(windows_.has_value());
    QWidget& client = *Window().centralWidget();
    const auto check = [&](const std::string& step) {
        SCOPED_TRACE(step);
        ExpectCaptionsWholeAndApart(client);
        // At most 1086 wide, so that the window still fits 1366 screen pixels at scale 1.25
        // with its frame (the desktop tests show it there).
        EXPECT_LE(client.width(), 1086);
        // The header cuts a title that is wider than its section less the style's margins.
        const auto* table = Find<QTableWidget>("sgScale");
        const QHeaderView* header = table->horizontalHeader();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString title = table->horizontalHeaderItem(column)->text();
            EXPECT_EQ(header->fontMetrics().elidedText(title, Qt::ElideRight,
                                                       header->sectionSize(column) - 2 * margin),
                      title);
            EXPECT_LE(header->sectionPosition(column) + header->sectionSize(column),
                      table->contentsRect().width());
        }
    };
    for (const char* command : kModeCommands) {
        Trigger(command);
        check(std::string(command) + " entered");
        Find<QRadioButton>("rbSelect2")->setChecked(true);
        Trigger("mSettingsKcal");
        check(std::string(command) + " with the second kind in kcal");
        Find<QRadioButton>("rbSelect1")->setChecked(true);
        Trigger("mSettingsKcal");
    }
    Trigger("mSettingsNoConstCheck");
    for (const char* command : kModeCommands) {
        CalculateWithCustomOnes(command);
        check(std::string(command) + " with a result");
    }
    Trigger("mCalcPhases");
    Choose("cobMaterial", 1);
    Type("edTemperature", "-0.01");
    Type("edQuantity", "2");
    Calculate();
    check("the phase of water");
    EXPECT_TRUE(boxes.empty());
    if (Pseudo()) {
        // The pseudo-translation's captions need more than the design's width.
        EXPECT_GT(client.width(), 1077);
    }
    EXPECT_EQ(client.height(), 340);
}

// The menu bar shows every title whole, none pushed into its overflow button, and each menu
// gives every item the room of its caption, inside the screen.
TEST_P(UnderEachTranslation, EveryMenuTitleAndItemIsWhole) {
    Start(FixtureFile());
    ASSERT_TRUE(windows_.has_value());
    Activate();
    QMenuBar* bar = Window().menuBar();
    const auto captionWidth = [](const QWidget& where, const QAction& action) {
        return where.fontMetrics().horizontalAdvance(QString(action.text()).remove(u'&'));
    };
    for (QAction* title : bar->actions()) {
        SCOPED_TRACE(title->text().toStdString());
        const QRect place = bar->actionGeometry(title);
        EXPECT_TRUE(bar->rect().contains(place));
        EXPECT_LE(captionWidth(*bar, *title), place.width());
        QMenu* menu = title->menu();
        if (menu == nullptr) {
            continue;
        }
        for (QAction* item : menu->actions()) {
            if (!item->isSeparator() && item->isVisible()) {
                EXPECT_LE(captionWidth(*menu, *item), menu->actionGeometry(item).width())
                    << item->objectName().toStdString();
            }
        }
        EXPECT_LE(menu->sizeHint().width(), Window().screen()->availableGeometry().width());
    }
}

// The side windows: the help window's button keeps its caption whole at its design place's
// right edge, under the memo's; the working window's and the solver's controls follow their
// layouts, the solver's lists show each item whole and its fields keep room for a value.
TEST_P(UnderEachTranslation, TheSideWindowsKeepTheirCaptionsWhole) {
    Start(FixtureFile());
    ASSERT_TRUE(windows_.has_value());
    QWidget& help = *windows_->help;
    {
        SCOPED_TRACE("help");
        ExpectCaptionsWholeAndApart(help);
        EXPECT_EQ(help.findChild<QPushButton*>(QStringLiteral("btClose"))->geometry().right(),
                  help.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->geometry().right());
    }
    Trigger("acWorking");
    auto* working = Window().findChild<QWidget*>(QStringLiteral("fWorking"));
    ASSERT_NE(working, nullptr);
    working->layout()->activate();
    for (QWidget* part :
         {working, static_cast<QWidget*>(working->findChild<QDialogButtonBox*>())}) {
        SCOPED_TRACE(part->metaObject()->className());
        ExpectCaptionsWholeAndApart(*part);
    }
    // The solver's layouts place its controls; each caption fits its place in every relation.
    Trigger("acSolve");
    auto* solver = Window().findChild<QWidget*>(QStringLiteral("fSolve"));
    ASSERT_NE(solver, nullptr);
    auto* relations = Find<QComboBox>("cobRelation");
    for (int relation = 0; relation < relations->count(); ++relation) {
        SCOPED_TRACE(relation);
        Choose("cobRelation", relation);
        solver->layout()->activate();
        for (QWidget* control : solver->findChildren<QWidget*>()) {
            const auto* label = qobject_cast<QLabel*>(control);
            if (const auto* list = qobject_cast<QComboBox*>(control);
                list != nullptr && list->isVisibleTo(solver)) {
                ExpectItemsWhole(*list);
            }
            // A field keeps room for a value such as -1234.56.
            if (const auto* field = qobject_cast<QLineEdit*>(control);
                field != nullptr && field->isVisibleTo(solver) && !field->isReadOnly()) {
                EXPECT_GE(field->width(),
                          field->fontMetrics().horizontalAdvance(QStringLiteral("-1234.56")))
                    << field->objectName().toStdString();
            }
            if (!control->isVisibleTo(solver) ||
                (label == nullptr && qobject_cast<QAbstractButton*>(control) == nullptr)) {
                continue;
            }
            const std::string name = control->objectName().toStdString();
            if (label != nullptr && label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
            } else {
                EXPECT_LE(control->sizeHint().width(), control->width()) << name;
            }
        }
    }
}

// Lists find their items by what the items stand for, not by their words.
TEST_P(UnderEachTranslation, ChoicesWorkAsInEnglish) {
    Start(FixtureFile());
    ASSERT_TRUE(windows_.has_value());
    auto* constant = Find<QLineEdit>("edConstant");
    Trigger("mCalcRadiation");
    Choose("cobObject", 0);
    EXPECT_TRUE(constant->isReadOnly());
    EXPECT_FALSE(constant->text().isEmpty());
    Choose("cobObject", Find<QComboBox>("cobObject")->count() - 1);
    EXPECT_FALSE(constant->isReadOnly());
    EXPECT_TRUE(constant->text().isEmpty());

    Trigger("mCalcTransfer");
    Choose("cobMaterial", Find<QComboBox>("cobMaterial")->count() - 1);
    EXPECT_FALSE(constant->isReadOnly());
    Choose("cobMaterial", 0);  // the later of the two coppers counts
    EXPECT_TRUE(constant->isReadOnly());
    EXPECT_EQ(constant->text(), QStringLiteral("390"));
}

// A translator that words the heading half as long again.
class LongerHeading : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return QByteArrayView(source) ==
                       "Some simple calculations, concerning temperature and heat."
                   ? QStringLiteral(
                         "Some simple calculations, concerning temperature and heat, "
                         "for school")
                   : QString();
    }
};

using Heading = WindowTest;

// The heading has room on both sides: a longer one widens about its centre and keeps the
// letters of the English one.
TEST_F(Heading, ALongerOneWidensAboutItsCentreBeforeItsLettersNarrow) {
    Start(FixtureFile());
    ASSERT_TRUE(windows_.has_value());
    const QLabel* english = Find<QLabel>("StaticText1");
    const QRect design = english->geometry();
    const QFont designFont = english->font();
    windows_.reset();

    LongerHeading translator;
    QCoreApplication::installTranslator(&translator);
    Start(FixtureFile());
    ASSERT_TRUE(windows_.has_value());
    const QLabel* heading = Find<QLabel>("StaticText1");
    EXPECT_GT(heading->width(), design.width());
    EXPECT_LE(std::abs(heading->geometry().center().x() - design.center().x()), 1);
    EXPECT_LE(QFontMetrics(heading->font()).horizontalAdvance(heading->text()), heading->width());
    EXPECT_EQ(heading->font().pixelSize(), designFont.pixelSize());
    EXPECT_EQ(heading->font().stretch(), designFont.stretch());
    EXPECT_TRUE(Window().centralWidget()->rect().contains(heading->geometry()));
    QCoreApplication::removeTranslator(&translator);
}

}  // namespace
}  // namespace kalorium::testing
