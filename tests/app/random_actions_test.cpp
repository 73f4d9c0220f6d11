// Random user sessions: thousands of menu commands, typed texts, list choices, radio changes
// and calculations, each session with a random valid materials file. After every action the
// window must still obey its layout rules, and every message box must be one the program is
// known to show. The seeds are fixed, so a failure names the seed and the action that broke.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "app/kalorium_main.h"
#include "core/number_text.h"
#include "help/about.h"
#include "help/help_window.h"
#include "materials/material_columns.h"
#include "tests/app/mode_rules.h"
#include "widgets/message_box.h"

namespace kalorium {
namespace {

using testing::GroupRule;
using testing::kGroupRules;
using testing::kModeCommands;
using testing::kModeTitles;

constexpr int kActionsPerSession = 5000;
constexpr std::array kSeeds{20240601u, 7u, 31337u, 4099u};  // 4 x 5000 = 20,000 actions

// CustomLastRule expects this entry at the end of the material and object lists. RandomName can
// also give it to an ordinary material, so the text may turn up earlier in the list too.
const QString kCustom = QStringLiteral("--custom--");

// Two names in three come bare from the twelve parts, so a file of some length repeats names; the
// others get a number from 0 to 99. The degree sign and the u umlaut take two bytes each in UTF-8,
// which RandomMaterialLine has to allow for.
std::string RandomName(std::mt19937& random) {
    static const std::array<std::string, 12> kParts{"Copper",
                                                    "Water",
                                                    "Ice",
                                                    "Glass",
                                                    "Lead",
                                                    "Ethyl alcohol",
                                                    "Mercury",
                                                    "Stahl (rostfrei)",
                                                    "Granit",
                                                    "\xC2\xB0Kelvinium",
                                                    "Fl\xC3\xBCssig",
                                                    "--custom--"};
    std::string name = kParts[random() % kParts.size()];
    if (random() % 3 == 0) {
        name += " " + std::to_string(random() % 100);
    }
    return name;
}

// Seven columns, the number flush right; "n/a" from the first column reads as no value.
std::string RandomField(std::mt19937& random) {
    static const std::array<std::string, 15> kFields{
        "       ", "      0", "     25", "    1.5", "  -2E3",  " 4186.0", "  0.108", "    Inf",
        "    NaN", "  1e308", "   1e-9", "n/a    ", "     .5", "  -38.9", "   +334"};
    std::string field = kFields[random() % kFields.size()];
    // Pads on the left up to kFieldWidth: "  -2E3" has six characters and gains one blank. No
    // entry of the table may be longer than the width, because the subtraction is unsigned and
    // would wrap round to a huge count.
    field.insert(0, kFieldWidth - field.size(), ' ');
    return field;
}

// In the file's line layout (materials/material_columns.h), each field followed by the gap
// to the next. Short lines and missing fields are valid.
std::string RandomMaterialLine(std::mt19937& random) {
    std::string line = RandomName(random);
    // The name column is counted in characters but resize counts bytes, so the bytes beyond one
    // per character are added to the target. "Flüssig" has 8 bytes and 7 characters, so its line
    // becomes kNameLastColumn + 1 bytes long and the state code still falls in its column.
    line.resize(kNameLastColumn + (line.size() - QString::fromStdString(line).size()), ' ');
    const int kind = static_cast<int>(random() % 10);
    if (kind == 0) {
        // Cuts 0 to 9 bytes off the padded name, so the line has neither state code nor fields.
        return line.substr(0, line.size() - random() % 10);  // ends before the state code
    }
    line += random() % 2 == 0 ? " S " : " L ";  // the state code between two blanks
    // One line in ten stops after 0 to kFieldCount - 1 fields; the lines that are not cut short
    // otherwise have the full number.
    const int fieldCount = kind == 1 ? static_cast<int>(random() % kFieldCount) : kFieldCount;
    for (int field = 0; field < fieldCount; ++field) {
        line += RandomField(random);
        line.append(kFieldStep - kFieldWidth, ' ');
    }
    return line;
}

// Holds 0 to 39 material lines, so a file with no material at all is among the cases. Comments and
// blank lines are strewn between them, and both kinds of line ending can occur in one file.
std::string RandomMaterialsFile(std::mt19937& random) {
    std::string text = "# random materials\n";
    const int lines = static_cast<int>(random() % 40);
    for (int line = 0; line < lines; ++line) {
        if (random() % 12 == 0) {
            text += random() % 2 == 0 ? "# comment\n" : "\n";
        }
        text += RandomMaterialLine(random);
        text += random() % 4 == 0 ? "\r\n" : "\n";
    }
    return text;
}

// Gives 1 to maxCount digits, leading zeros included; maxCount must be at least 1, as it is the
// divisor of the remainder.
std::string RandomDigits(std::mt19937& random, int maxCount) {
    std::string digits;
    const int count = 1 + static_cast<int>(random() % maxCount);
    for (int i = 0; i < count; ++i) {
        digits += static_cast<char>('0' + random() % 10);
    }
    return digits;
}

// [sign] digits [separator digits] [exponent], in the separator the program reads.
std::string RandomValidNumber(std::mt19937& random) {
    std::string number;
    if (random() % 5 == 0) {
        number += random() % 2 == 0 ? "-" : "+";
    }
    number += RandomDigits(random, 4);
    if (random() % 2 == 0) {
        // The separator is the program's own, read at the time of the call; with a fixed point,
        // these numbers would not be valid under another separator.
        number += DecimalSeparator;
        number += RandomDigits(random, 3);
    }
    // Two exponent digits keep the number at 9999.999e99 or less, about 1e103; the numbers at the
    // limits of a double come from RandomEdgeNumber.
    if (random() % 8 == 0) {
        number += random() % 2 == 0 ? "e" : "E-";
        number += RandomDigits(random, 2);
    }
    return number;
}

std::string RandomEdgeNumber(std::mt19937& random) {
    static const std::array<std::string, 16> kEdges{
        "inf", "-inf",   "nan",      "NaN",     "1e308",  "-1e308", "1e309", "-0",
        "0",   "1e-400", "4.9e-324", "1e99999", "  12  ", "\t7\t",  "1e+",   "-.5"};
    // Two picks lie past the end of the table and stand for long runs of digits: with 16 entries
    // pick runs from 0 to 17, where 16 gives 255 nines and 17 gives 256 ones. They must be dealt
    // with before the table is indexed.
    const int pick = static_cast<int>(random() % (kEdges.size() + 2));
    if (pick == static_cast<int>(kEdges.size())) {
        return std::string(255, '9');
    }
    if (pick == static_cast<int>(kEdges.size()) + 1) {
        return std::string(256, '1');
    }
    return kEdges[pick];
}

// Mostly text that is no number, though chance may still build a valid one such as "12" or leave
// the text empty. Nothing may therefore assume that this text is refused.
std::string RandomGarbage(std::mt19937& random) {
    static const std::string kCharacters = "abcxyzE.,+- 0123456789\t#%\"'\\/()*";
    // The literals are split after the escapes because a hex escape takes in every hex digit that
    // follows: joined up, the C or the zeros would become part of the escape.
    static const std::array<std::string, 8> kWords{"",
                                                   " ",
                                                   "1,5",
                                                   "1.2.3",
                                                   "- 3",
                                                   "1e",
                                                   "\xC2\xB0"
                                                   "C",
                                                   "1\xC2\xA0"
                                                   "000"};
    if (random() % 3 == 0) {
        return kWords[random() % kWords.size()];
    }
    std::string text;
    const int length = static_cast<int>(random() % 12);
    for (int i = 0; i < length; ++i) {
        text += kCharacters[random() % kCharacters.size()];
    }
    return text;
}

// Of ten texts, about six are valid numbers, two are edge numbers and two are garbage, so that
// many calculations get past the input checks.
std::string RandomTypedText(std::mt19937& random) {
    const int kind = static_cast<int>(random() % 10);
    if (kind < 6) {
        return RandomValidNumber(random);
    }
    return kind < 8 ? RandomEdgeNumber(random) : RandomGarbage(random);
}

// The complete texts of the data errors, built on the first call and then kept. IsKnownBox
// compares whole texts, so a message reworded in the program has to be changed here as well.
const std::set<QString>& KnownDataErrors() {
    static const std::set<QString> texts = [] {
        std::set<QString> known;
        for (const char* field :
             {"temperature 1", "temperature 2", "length", "volume", "mass", "surface area",
              "thickness", "expansion coefficient", "specific heat", "latent heat",
              "thermal conductivity", "emissivity"}) {
            known.insert(QStringLiteral("Invalid or missing value for %1!").arg(field));
        }
        // Read as UTF-8 because some of the messages contain the plus-minus sign.
        for (const char* message : {
                 "Temperature cannot be under absolute zero!",
                 "Emissivity must be a value between 0 and 1!",
                 "Coefficient of linear expansion is supposed to be between ±0.4E-6 and "
                 "±29E-6!",
                 "Coefficient of volume expansion is supposed to be between ±1E-6 and "
                 "±3400E-6!",
                 "Specific heat is supposed to be between 128 and 4186!",
                 "Specific heat is supposed to be between 0.0305 and 1!",
                 "Latent heat of fusion is supposed to be between 5.23 and 380!",
                 "Latent heat of fusion is supposed to be between 1.25 and 90!",
                 "Latent heat of vaporization is supposed to be between 20.9 and 11400!",
                 "Latent heat of vaporization is supposed to be between 4.99 and 2720!",
                 "Thermal Conductivity is supposed to be between 0.010 and 2000!",
             }) {
            known.insert(QString::fromUtf8(message));
        }
        return known;
    }();
    return texts;
}

const QString kExchangeWarning = QStringLiteral(
    "\"Hot\" object temperature must be greater than \"cold\" object temperature. Values "
    "will be exchanged!");

// Random values can lead the arithmetic into these failures, so they count as known, but only in
// the error box titled "Kalorium" that offers Abort.
const std::set<QString> kArithmeticFailures{QStringLiteral("Division by zero."),
                                            QStringLiteral("Floating point overflow."),
                                            QStringLiteral("Invalid floating point operation.")};

// Serves two purposes: random typing picks from these fields, and IsInvalidFloatOfAField looks
// among them for the text a message quotes. An input field left out here would not be typed into
// at random, and a message quoting its text could count as unknown.
constexpr std::array kInputFields{"edTemperature", "edTemperature2", "edQuantity",
                                  "edQuantity2",   "edConstant",     "edConstant2"};

// The background ConstantFieldRule expects of a constant field that is read-only.
const QColor kCream(255, 251, 240);

template <typename Widget>
Widget* Find(QWidget* window, const char* name) {
    // Searches the window's children at any depth. A missing name is recorded as a failure and
    // gives null; Trigger tests for that, while the other callers use the result at once and rely
    // on the name being right.
    auto* found = window->findChild<Widget*>(QString::fromLatin1(name));
    if (found == nullptr) {
        ADD_FAILURE() << "no control named " << name;
    }
    return found;
}

// A message box with the verdict reached while it was up. The verdict can't wait, since it may
// depend on field texts that the rest of the action can change.
struct Box {
    MessageRequest request;
    bool known = false;
};

// One user session with its own materials folder and windows. The constructor sets up process-wide
// state, the message box function and the current folder, and the destructor puts both back, so
// sessions must not overlap. A single generator supplies the file and then the actions, so one
// more or one fewer draw anywhere changes everything after it for that seed.
class RandomSession {
public:
    explicit RandomSession(unsigned seed) : random_(seed) {
        // Comes before the windows are made, so a box raised while they are being created is
        // recorded too instead of waiting for a user. The function holds this object's address, so
        // the session must stay where it is until the destructor restores the previous function.
        previousBoxFunction_ = SetMessageBoxFunction(
            [this](const MessageRequest& request) { return Answer(request); });
        EXPECT_TRUE(folder_.isValid());
        previousFolder_ = QDir::currentPath();
        const std::string materials = RandomMaterialsFile(random_);
        QFile file(folder_.filePath(QStringLiteral("materials.txt")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(materials.data(), static_cast<qint64>(materials.size()));
        file.close();
        // Has to come before CreateWindows, so that the program finds the session's materials.txt
        // in the current folder from the start.
        QDir::setCurrent(folder_.path());
        windows_ = CreateWindows();
        EXPECT_TRUE(windows_.has_value());
        window_ = windows_->main.get();
        window_->show();
        QApplication::processEvents();
    }

    ~RandomSession() {
        // The windows go first, while the box function and the folder are still in place for
        // anything they do on closing. The current folder is left before folder_ is destroyed,
        // because QTemporaryDir then deletes the directory.
        windows_.reset();
        QDir::setCurrent(previousFolder_);
        SetMessageBoxFunction(previousBoxFunction_);
    }

    // Runs the actions; stops at the first one after which something is wrong.
    void Run(int count) {
        for (int action = 0; action < count; ++action) {
            DoRandomAction();
            // True for action 0 and every 64th after it, 79 times in 5000 actions. Painting after
            // each action would slow the session, while the rules below are checked every time.
            if (action % 64 == 0) {
                QApplication::processEvents();  // lets the window paint what it now holds
            }
            const std::string broken = BrokenRule();
            if (!broken.empty()) {
                ADD_FAILURE() << broken << "\nafter action " << action
                              << "; last actions:" << RecentActions();
                return;
            }
        }
    }

private:
    // Stands in for the box on screen: it records the request and returns immediately. An unknown
    // box is not reported here but by BrokenRule once the action is over, when Run can add the
    // list of recent actions.
    QMessageBox::StandardButton Answer(const MessageRequest& request) {
        boxes_.push_back({request, IsKnownBox(request)});
        // The general error report offers Abort too; a user who goes on chooses OK.
        return QMessageBox::Ok;
    }

    // The title selects the rule, and the kind has to fit as well: the exchange warning's text in
    // an error box would be unknown. A title other than these three is unknown whatever the text.
    bool IsKnownBox(const MessageRequest& box) const {
        if (box.title == QStringLiteral("Data error")) {
            return (box.kind == MessageKind::Error && KnownDataErrors().contains(box.text)) ||
                   (box.kind == MessageKind::Warning && box.text == kExchangeWarning);
        }
        if (box.title == AboutTitle()) {
            return box.kind == MessageKind::Information && box.text == AboutText();
        }
        if (box.title == QStringLiteral("Kalorium") && box.kind == MessageKind::Error &&
            (box.buttons & QMessageBox::Abort)) {
            return kArithmeticFailures.contains(box.text) || IsInvalidFloatOfAField(box.text);
        }
        return false;
    }

    // "\"abc\" is an invalid float." where abc is the text of one of the fields read.
    bool IsInvalidFloatOfAField(const QString& text) const {
        // Compares with what the fields hold now, not with what was typed, so a text that the
        // program put there counts too. With "1.2.3" in a field, the message must quote exactly
        // "1.2.3", blanks and case included.
        for (const char* name : kInputFields) {
            const QString field = Find<QLineEdit>(window_, name)->text();
            if (text == QStringLiteral("\"%1\" is an invalid float.").arg(field)) {
                return true;
            }
        }
        return false;
    }

    template <typename Widget>
    Widget* Control(const char* name) {
        return Find<Widget>(window_, name);
    }

    // Asks whether the control would be visible if the window were, so the answer depends on the
    // controls' own state and not on whether the window is on screen.
    bool Shown(const char* name) { return Control<QWidget>(name)->isVisibleTo(window_); }

    // Keeps the last 12 actions for the failure report. Callers log before they act, so the action
    // that broke a rule is the last in the list.
    void Log(std::string action) {
        recent_.push_back(std::move(action));
        if (recent_.size() > 12) {
            recent_.pop_front();
        }
    }

    std::string RecentActions() const {
        std::string text;
        for (const std::string& action : recent_) {
            text += "\n  " + action;
        }
        return text;
    }

    void Trigger(const char* name) {
        Log(std::string("menu ") + name);
        if (auto* command = Control<QAction>(name)) {
            command->trigger();
        }
    }

    void Type(const char* name, const std::string& text) {
        auto* field = Control<QLineEdit>(name);
        // A user can't type into a hidden or read-only field, so the action does nothing and is
        // not logged, though Run still counts it.
        if (!field->isVisibleTo(window_) || field->isReadOnly()) {
            return;
        }
        Log(std::string("type into ") + name + ": \"" + text + "\"");
        field->setText(QString::fromStdString(text));
    }

    // As a user chooses an item: the list shows it, then reports the choice.
    void Choose(const char* name) {
        auto* list = Control<QComboBox>(name);
        if (!list->isVisibleTo(window_) || list->count() == 0) {
            return;
        }
        const int item = static_cast<int>(random_() % list->count());
        Log(std::string("choose in ") + name + ": " + list->itemText(item).toStdString());
        list->setCurrentIndex(item);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
        // sent by hand here. It goes out even if the item was already the current one, as when a
        // user picks the same item again.
        emit list->activated(item);
    }

    void Click(const char* name) {
        auto* button = Control<QAbstractButton>(name);
        if (!button->isVisibleTo(window_)) {
            return;
        }
        Log(std::string("click ") + name);
        button->click();
    }

    // What a user does who wants a result: a plausible value in every open field.
    void FillPlausibly() {
        Log("fill every open field");
        // Type passes over the closed fields, but each value is drawn before Type is called, so
        // filling uses six random numbers in whatever mode. Temperatures run from 0 to 199 and
        // quantities from 1 to 10, which keeps zero out of the quantities.
        Type("edTemperature", std::to_string(random_() % 200));
        Type("edTemperature2", std::to_string(random_() % 200));
        Type("edQuantity", std::to_string(1 + random_() % 10));
        Type("edQuantity2", std::to_string(1 + random_() % 10));
        // Spread so that different modes find one in range: 0.00001 is 10E-6, within the 0.4E-6 to
        // 29E-6 of linear expansion, 0.5 suits an emissivity and 200 a specific heat between 128
        // and 4186. In other modes the same value may bring up a range error, which is a known
        // box.
        constexpr std::array kConstants{"0.00001", "0.5", "1", "200", "2000"};
        std::string constant = kConstants[random_() % kConstants.size()];
        std::replace(constant.begin(), constant.end(), '.', DecimalSeparator);
        Type("edConstant", constant);
        Type("edConstant2", std::to_string(random_() % 100));
    }

    void DoRandomAction() {
        // The limits are running totals out of 100: 14 for changing the mode, 10 for settings,
        // help and about, 34 for typing, 8 for filling all open fields, 10 for lists, 6 for the
        // radio buttons and 18 for calculating. A new action has to take its share from these, and
        // the limits must stay in rising order.
        const int pick = static_cast<int>(random_() % 100);
        if (pick < 14) {
            Trigger(kModeCommands[random_() % kModeCommands.size()]);
        } else if (pick < 17) {
            Trigger("mSettingsKcal");
        } else if (pick < 20) {
            Trigger("mSettingsNoConstCheck");
        } else if (pick < 22) {
            Trigger("mHelpHelp");
        } else if (pick < 23) {
            Trigger("mHelpAbout");
        } else if (pick < 24) {
            Log("close the help window");
            // The help window is a window of its own, so its button is looked up from fHelp and
            // not from window_. It may not exist yet or may be closed already, and then nothing
            // happens.
            if (fHelp != nullptr && fHelp->isVisible()) {
                fHelp->findChild<QPushButton*>(QStringLiteral("btClose"))->click();
            }
        } else if (pick < 58) {
            Type(kInputFields[random_() % kInputFields.size()], RandomTypedText(random_));
        } else if (pick < 66) {
            FillPlausibly();
        } else if (pick < 76) {
            constexpr std::array kLists{"cobScales", "cobMaterial", "cobObject"};
            Choose(kLists[random_() % kLists.size()]);
        } else if (pick < 82) {
            Click(random_() % 2 == 0 ? "rbSelect1" : "rbSelect2");
        } else {
            Click("btCalc");
        }
    }

    // Reads the mode off the title label, as a user would, and not from the program's own mode
    // number. The index found also serves for the shown columns of kGroupRules: "Phase changes."
    // gives 3. A title that is not in the list gives -1, which BrokenRule reports.
    int CurrentMode() {
        const QString title = Control<QLabel>("laCalculation")->text();
        for (int mode = 0; mode < static_cast<int>(kModeTitles.size()); ++mode) {
            if (title == QString::fromLatin1(kModeTitles[mode])) {
                return mode;
            }
        }
        return -1;
    }

    // A constant field must be wholly in one of two states: read-only, off the Tab path and cream,
    // or editable, on the Tab path and in the default colour. A mixture, such as a read-only field
    // that still takes Tab, breaks the rule, and the text returned names all three properties.
    std::string ConstantFieldRule(const char* name) {
        auto* field = Control<QLineEdit>(name);
        const bool tabStop = (field->focusPolicy() & Qt::TabFocus) != 0;
        const QColor colour = field->palette().color(QPalette::Base);
        const QColor defaultColour = QApplication::palette(field).color(QPalette::Base);
        const bool readOnlyState = field->isReadOnly() && !tabStop && colour == kCream;
        const bool editableState = !field->isReadOnly() && tabStop && colour == defaultColour;
        if (readOnlyState || editableState) {
            return {};
        }
        return std::string(name) + " is in neither state: read-only " +
               (field->isReadOnly() ? "yes" : "no") + ", tab stop " + (tabStop ? "yes" : "no") +
               ", colour " + colour.name().toStdString();
    }

    // Demands that the custom entry is the last item and that some item is selected. Only the last
    // item is looked at, because a random file may hold a material of the same name further up. An
    // empty list is accepted for cobMaterial but not for cobObject.
    std::string CustomLastRule(const char* name) {
        auto* list = Control<QComboBox>(name);
        if (list->count() == 0 && std::string(name) == "cobMaterial") {
            return {};  // not filled before the first material mode
        }
        if (list->count() > 0 && list->itemText(list->count() - 1) == kCustom &&
            list->currentIndex() >= 0) {
            return {};
        }
        return std::string(name) + " does not end with the custom entry";
    }

    // The first rule the window breaks now, or empty.
    std::string BrokenRule() {
        for (const Box& box : boxes_) {
            if (!box.known) {
                return "unknown message box: title \"" + box.request.title.toStdString() +
                       "\", text \"" + box.request.text.toStdString() + "\"";
            }
        }
        // These boxes have passed, so the next check sees only those of the next action.
        boxes_.clear();
        const int mode = CurrentMode();
        if (mode < 0) {
            return "the title label names no mode";
        }
        for (const GroupRule& group : kGroupRules) {
            for (const char* name : group.controls) {
                // A calculation without a temperature hides laPhase on its own.
                if (std::string_view(name) == "laPhase") {
                    continue;
                }
                if (Shown(name) != group.shown[static_cast<std::size_t>(mode)]) {
                    return std::string(name) + (Shown(name) ? " shown" : " hidden") + " in mode " +
                           std::to_string(mode);
                }
            }
        }
        // Makes up for skipping laPhase in the loop above: in mode 3, phase changes, it may be
        // shown or hidden, but in the other modes it has to be hidden.
        if (mode != 3 && Shown("laPhase")) {
            return "laPhase shown in mode " + std::to_string(mode);
        }
        for (const std::string& broken :
             {ConstantFieldRule("edConstant"), ConstantFieldRule("edConstant2"),
              CustomLastRule("cobMaterial"), CustomLastRule("cobObject")}) {
            if (!broken.empty()) {
                return broken;
            }
        }
        return {};
    }

    std::mt19937 random_;
    QTemporaryDir folder_;
    QString previousFolder_;
    MessageBoxFunction previousBoxFunction_;
    std::optional<Windows> windows_;
    // Points into windows_, which owns the window, so it is valid only until the destructor resets
    // windows_.
    TfKalorium* window_ = nullptr;
    std::vector<Box> boxes_;
    std::deque<std::string> recent_;
};

class RandomActionsTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomActionsTest, WindowKeepsItsRulesAndShowsOnlyKnownBoxes) {
    RandomSession session(GetParam());
    session.Run(kActionsPerSession);
}

// Makes a separate test of each seed, so a failing session can be run again alone and the others
// still run.
INSTANTIATE_TEST_SUITE_P(FixedSeeds, RandomActionsTest, ::testing::ValuesIn(kSeeds));

}  // namespace
}  // namespace kalorium
