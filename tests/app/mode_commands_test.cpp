// The "Calculation" menu and the modes: every mode has one command there, and that command
// enters it, so a new mode without its menu item or handler fails here.
#include <QLabel>
#include <QMenu>
#include <QStringList>
#include <array>

#include "app/mode_keys.h"
#include "app/words.h"
#include "modes/mode_layout.h"
#include "tests/app/window_fixture.h"

namespace kalorium::testing {
namespace {

class ModeCommands : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Start(FixtureFile());
        ASSERT_TRUE(windows_.has_value());
    }
};

// Each command but "Exit" enters a mode and shows its title, which is also the command's text.
// The mode number is set to no mode before each command, so a command without a handler is
// caught as entering none.
TEST_F(ModeCommands, EachModeIsEnteredByExactlyOneCommandOfTheCalculationMenu) {
    std::array<QStringList, kModeCount> commandsOf;
    for (QAction* command : Find<QMenu>("mCalc")->actions()) {
        if (command->isSeparator() || command->objectName() == "mCalcExit") {
            continue;
        }
        Window().iCalc = -1;
        command->trigger();
        const int entered = Window().iCalc;
        ASSERT_TRUE(entered >= 0 && entered < static_cast<int>(kModeCount))
            << command->objectName().toStdString() << " entered no mode";
        const CalcMode mode = ModeOf(entered);
        commandsOf[IndexOf(mode)] << command->objectName();
        SCOPED_TRACE(command->objectName().toStdString());
        EXPECT_EQ(command->text(), Word(Title(mode)));
        EXPECT_EQ(Find<QLabel>("laCalculation")->text(),
                  QStringLiteral("%1.").arg(Word(Title(mode))));
    }
    for (std::size_t mode = 0; mode < kModeCount; ++mode) {
        EXPECT_EQ(commandsOf[mode].size(), 1)
            << "mode " << mode << " (" << Word(Title(static_cast<CalcMode>(mode))).toStdString()
            << ") is entered by: \"" << commandsOf[mode].join(' ').toStdString() << "\"";
    }
}

}  // namespace
}  // namespace kalorium::testing
