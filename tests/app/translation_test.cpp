// The windows under a pseudo-translation in which every text stands between "⟦" and "⟧": a
// visible text without the marks did not pass through a translation, or was pasted together
// from pieces. The translation is made at build time from translations/kalorium.ts.
#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTranslator>
#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>

#include "app/translation.h"
#include "core/checked_math.h"
#include "core/number_text.h"
#include "help/help_window.h"
#include "tests/app/window_fixture.h"
#include "widgets/error_report.h"

namespace kalorium::testing {
namespace {

const QString kPseudoFolder = QStringLiteral(":/pseudo");

bool IsWrapped(const QString& text) {
    return text.startsWith(QChar(0x27E6)) && text.endsWith(QChar(0x27E7));
}

// Every text of a window, named by where it stands, that a user can see or hear.
class VisibleTexts {
public:
    explicit VisibleTexts(const std::set<std::string>& materialNames)
        : materialNames_(materialNames) {}

    void Add(const QString& where, const QString& text) {
        if (!text.isEmpty() && !IsWrapped(text)) {
            unwrapped_ << where + QStringLiteral(": ") + text;
        }
    }

    void AddWindow(QWidget& window) {
        const QString name = window.objectName();
        Add(name + QStringLiteral(" title"), window.windowTitle());
        for (QWidget* control : window.findChildren<QWidget*>()) {
            if (control->isVisibleTo(&window)) {
                AddControl(control->objectName().isEmpty() ? name : control->objectName(), control);
            }
        }
    }

    void AddMenus(QMenuBar* bar) {
        for (QAction* title : bar->actions()) {
            Add(QStringLiteral("menu"), title->text());
            if (QMenu* menu = title->menu()) {
                for (QAction* item : menu->actions()) {
                    Add(item->objectName(), item->text());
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

private:
    void AddControl(const QString& name, QWidget* control) {
        Add(name + QStringLiteral(" tool tip"), control->toolTip());
        Add(name + QStringLiteral(" accessible name"), control->accessibleName());
        Add(name + QStringLiteral(" accessible description"), control->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(control)) {
            Add(name, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            Add(name, button->text());
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            for (int i = 0; i < list->count(); ++i) {
                // The names of the data file are the user's own words.
                if (!materialNames_.contains(MaterialName(list, i))) {
                    Add(name + QStringLiteral(" item"), list->itemText(i));
                }
            }
        } else if (auto* table = qobject_cast<QTableWidget*>(control)) {
            for (int column = 0; column < table->columnCount(); ++column) {
                Add(name + QStringLiteral(" title"), table->horizontalHeaderItem(column)->text());
            }
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
            // Translated block by block, between empty lines.
            for (const QString& block : memo->toPlainText().split(QStringLiteral("\n\n"))) {
                Add(name, block);
            }
        }
    }

    const std::set<std::string>& materialNames_;
    QStringList unwrapped_;
};

class PseudoTranslation : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(InstallTranslation(QLocale(QLocale::English), kPseudoFolder));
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

    static void ExpectAllWrapped(const VisibleTexts& texts) {
        QStringList unwrapped = texts.Unwrapped();
        unwrapped.removeDuplicates();
        EXPECT_TRUE(unwrapped.isEmpty()) << unwrapped.join(QLatin1Char('\n')).toStdString();
    }

    void Type(const char* field, const char* text) {
        Find<QLineEdit>(field)->setText(QString::fromUtf8(text));
    }
    void Calculate() { Find<QPushButton>("btCalc")->click(); }
};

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

TEST_F(PseudoTranslation, EveryMenuItemAndBothWindowTitles) {
    Start(FixtureFile());
    ASSERT_TRUE(windows_.has_value());
    const std::set<std::string> names = MaterialNames();
    VisibleTexts texts(names);
    texts.AddMenus(Window().menuBar());
    texts.Add(QStringLiteral("fKalorium title"), Window().windowTitle());
    texts.Add(QStringLiteral("fHelp title"), windows_->help->windowTitle());
    ExpectAllWrapped(texts);
}

TEST_F(PseudoTranslation, TheHelpWindowWithItsSymbols) {
    Start(FixtureFile());
    ASSERT_TRUE(windows_.has_value());
    const std::set<std::string> names = MaterialNames();
    VisibleTexts texts(names);
    texts.AddWindow(*windows_->help);
    ExpectAllWrapped(texts);
    // The substitutions run on the translated text.
    const QString shown = windows_->help->findChild<QPlainTextEdit*>("Memo1")->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("(T\u2082\u2074 - T\u2081\u2074)")));
    EXPECT_FALSE(shown.contains(QStringLiteral("T24")));
}

// Each message box, brought up as a user would meet it.
TEST_F(PseudoTranslation, EveryMessageBox) {
    const struct {
        const char* name;
        std::function<void()> trigger;
        const char* part;  // tells the boxes apart
    } cases[] = {
        {"missing file", [this] { Start(std::nullopt); }, "cannot be read"},
        {"corrupt file",
         [this] {
             Start(FixtureFile() + MaterialLine("Broken", 'S', {"", "", "1.5   "}) + "\n");
         },
         "corrupted"},
        {"text that is not a number",
         [this] {
             Start(FixtureFile());
             Trigger("mCalcScales");
             Type("edTemperature", "abc");
             Calculate();
         },
         "\"abc\" is an invalid float."},
        {"division by zero",
         [] { ReportError(ArithmeticError(ArithmeticFailure::DivisionByZero)); },
         "Division by zero."},
        {"overflow", [] { ReportError(ArithmeticError(ArithmeticFailure::Overflow)); },
         "Floating point overflow."},
        {"invalid operation",
         [] { ReportError(ArithmeticError(ArithmeticFailure::InvalidOperation)); },
         "Invalid floating point operation."},
        {"about",
         [this] {
             Start(FixtureFile());
             Trigger("mHelpAbout");
         },
         "Version 1.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        windows_.reset();
        std::filesystem::remove("materials.txt");
        boxes.clear();
        c.trigger();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].text.contains(QString::fromUtf8(c.part)))
            << boxes[0].text.toStdString();
        const std::set<std::string> names;
        VisibleTexts texts(names);
        texts.AddBox(QString::fromLatin1(c.name), boxes[0]);
        ExpectAllWrapped(texts);
    }
}

}  // namespace
}  // namespace kalorium::testing
