/*
 * Exercises the help window from its hidden start through its text, font and Tab movement to
 * closing, reopening and ending the program while it is open. Each fixture test works on a fresh
 * TfHelp and reaches the child widgets by object name. The global fHelp follows the window's
 * lifetime: it points to the window while that exists and is null afterwards. A QApplication must
 * exist before the first window is built.
 */
#include "help/help_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "help/help_text.h"

namespace {

class HelpWindowTest : public testing::Test {
protected:
    QPlainTextEdit* memo() const { return window->findChild<QPlainTextEdit*>("Memo1"); }
    QPushButton* closeButton() const { return window->findChild<QPushButton*>("btClose"); }

    // GoogleTest builds a new fixture for each test, so what one test shows or hides is destroyed
    // before the next starts.
    std::unique_ptr<TfHelp> window = std::make_unique<TfHelp>();
};

TEST_F(HelpWindowTest, IsCreatedHiddenAsDesigned) {
    EXPECT_EQ(fHelp, window.get());
    EXPECT_EQ(window->objectName(), "fHelp");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Kalorium");
    EXPECT_EQ(window->geometry().size(), QSize(1008, 548));
    EXPECT_EQ(window->pos(), QPoint(303, 143));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    ASSERT_NE(closeButton(), nullptr);
    EXPECT_EQ(closeButton()->text(), "Close");
    EXPECT_EQ(closeButton()->geometry(), QRect(909, 512, 94, 31));
}

TEST_F(HelpWindowTest, MemoShowsTheTextWithItsSymbols) {
    ASSERT_NE(memo(), nullptr);
    const QString shown = memo()->toPlainText();
    EXPECT_EQ(shown.toStdString(),
              kalorium::ApplySymbolSubstitutions(kalorium::HelpText().toStdString()));
    EXPECT_TRUE(shown.contains(QStringLiteral("T\u2082\u2074 - T\u2081\u2074")));
    EXPECT_TRUE(shown.contains(QStringLiteral("10\u22128 J/s")));
    // A block is a paragraph of the document. Wrapped screen lines add none, so the count does not
    // depend on font or width.
    EXPECT_EQ(memo()->document()->blockCount(), 129);
}

TEST_F(HelpWindowTest, MemoIsReadOnlyWrappedMonospacedAndNoTabStop) {
    QPlainTextEdit* text = memo();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->geometry(), QRect(5, 10, 998, 486));
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // Measured, as some fonts do not report their fixed pitch to Qt. The tests' own fonts
    // (tests/fonts.conf) give a Consolas asked for without the monospace hint a proportional
    // stand-in, so the hint is what this measures.
    const QFontMetrics metrics(text->font());
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')),
              metrics.horizontalAdvance(QLatin1Char('W')));
    const QFontMetrics unhinted{QFont(QStringLiteral("Consolas"))};
    EXPECT_NE(unhinted.horizontalAdvance(QLatin1Char('i')),
              unhinted.horizontalAdvance(QLatin1Char('W')));
    EXPECT_EQ(text->font().pixelSize(), 17);

    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    closeButton()->setFocus();
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // The key goes to whichever widget holds the focus now, so the three presses follow the
        // Tab chain on from the button. sendEvent delivers at once, so the next line sees the new
        // focus.
        QApplication::sendEvent(window->focusWidget(), &tab);
        EXPECT_NE(window->focusWidget(), text);
    }
}

TEST_F(HelpWindowTest, CloseOnlyHidesAndTheWindowShowsAgain) {
    const QString shown = memo()->toPlainText();
    window->show();
    closeButton()->click();
    EXPECT_FALSE(window->isVisible());

    window->show();
    EXPECT_TRUE(window->isVisible());
    // The object must outlive an accepted close, since the fixture still owns it and shows it
    // again below.
    EXPECT_TRUE(window->close());  // the title bar's close button
    EXPECT_FALSE(window->isVisible());

    window->show();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(memo()->toPlainText(), shown);
}

// Run the event loop with a stand-in main window: closing it must end the loop although the
// help window is still open. If it does not, the fallback timer ends the loop instead.
TEST_F(HelpWindowTest, ClosingTheMainWindowEndsTheProgramWhileHelpIsOpen) {
    QWidget mainWindow;
    mainWindow.show();
    window->show();
    bool endedByFallback = false;
    // A zero timer fires only once exec() runs; a close before that would come too early to end
    // the loop.
    QTimer::singleShot(0, &mainWindow, [&mainWindow] { mainWindow.close(); });
    // With the window as context the timer dies with it, so a fallback still pending after the
    // test cannot write to the local flag.
    QTimer::singleShot(5000, window.get(), [&endedByFallback] {
        endedByFallback = true;
        QApplication::quit();
    });
    QApplication::exec();
    EXPECT_FALSE(endedByFallback);
}

TEST(HelpWindowGlobal, IsClearedWhenTheWindowGoes) {
    // Done without the fixture, whose own window would still be alive at the check.
    std::make_unique<TfHelp>().reset();
    EXPECT_EQ(fHelp, nullptr);
}

}  // namespace
