/*
 * Drives the Help menu of a real main window by triggering its actions by object name. The fixture
 * sets up a temporary working folder and a recording message box before it creates the windows,
 * and undoes this in reverse. The tests then look at the help window's visibility and at the
 * recorded boxes.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "app/kalorium_main.h"
#include "help/help_window.h"
#include "widgets/message_box.h"

namespace {

// The main window with the help window beside it, as at start-up, in a folder whose
// materials.txt lists no material, and with every message box recorded instead of shown.
class HelpMenuTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QFile materials(folder.filePath(QStringLiteral("materials.txt")));
        ASSERT_TRUE(materials.open(QIODevice::WriteOnly));
        materials.write("# no materials\n");
        materials.close();
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        // The call hands back the function it replaces, which TearDown reinstalls. The recorder
        // captures this fixture, so it must not stay installed after the test.
        previousBox = kalorium::SetMessageBoxFunction([this](const kalorium::MessageRequest& box) {
            boxes.push_back(box);
            return QMessageBox::Ok;
        });
        mainWindow = std::make_unique<TfKalorium>();
        helpWindow = std::make_unique<TfHelp>();
        mainWindow->show();
    }

    void TearDown() override {
        // The windows go first, while the recorder and the folder are still in place. The working
        // folder is restored before the temporary one is removed with the fixture's members.
        helpWindow.reset();
        mainWindow.reset();
        kalorium::SetMessageBoxFunction(previousBox);
        QDir::setCurrent(previousFolder);
    }

    // A failed assertion here returns from this helper only; the calling test goes on.
    void choose(const char* item) const {
        auto* action = mainWindow->findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    QTemporaryDir folder;
    QString previousFolder;
    kalorium::MessageBoxFunction previousBox;
    std::vector<kalorium::MessageRequest> boxes;
    std::unique_ptr<TfKalorium> mainWindow;
    std::unique_ptr<TfHelp> helpWindow;
};

TEST_F(HelpMenuTest, HelpShowsAndHidesTheHelpWindow) {
    EXPECT_FALSE(helpWindow->isVisible());
    choose("mHelpHelp");
    EXPECT_TRUE(helpWindow->isVisible());
    EXPECT_TRUE(mainWindow->isVisible());
    choose("mHelpHelp");
    EXPECT_FALSE(helpWindow->isVisible());

    choose("mHelpHelp");
    // Closing by the button must leave the menu item in step: the next choice shows the window
    // again instead of hiding it.
    helpWindow->findChild<QPushButton*>(QStringLiteral("btClose"))->click();
    EXPECT_FALSE(helpWindow->isVisible());
    choose("mHelpHelp");
    EXPECT_TRUE(helpWindow->isVisible());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(HelpMenuTest, AboutIsAnInformationBoxWithOneOk) {
    choose("mHelpAbout");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("About \"Kalorium\""));
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Physics:\n")));
    EXPECT_EQ(boxes[0].kind, kalorium::MessageKind::Information);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
    EXPECT_FALSE(helpWindow->isVisible());
}

}  // namespace
