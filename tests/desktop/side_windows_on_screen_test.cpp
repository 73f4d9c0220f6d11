// The help and Working windows as a window manager frames them, on a screen that may be too
// small for them beside the main window: each whole frame lies inside the screen's available
// area; the help window at its design place where it fits there, the Working window below or
// beside the main window where the screen has room for it.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "app/application.h"
#include "app/kalorium_main.h"
#include "app/working_window.h"
#include "help/help_window.h"
#include "widgets/window_placement.h"

namespace kalorium {
namespace {

testing::Message Describe(const char* name, const QRect& frame) {
    return testing::Message() << name << " " << frame.x() << "," << frame.y() << " "
                              << frame.width() << "x" << frame.height();
}

// The window's frame once the window manager has framed it and the window has had the time
// to place itself: until placed says so, at most five seconds.
QRect SettledFrame(QWidget& window, const std::function<bool(const QRect&)>& placed) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QWindow& handle = *window.windowHandle();
    EXPECT_TRUE(QTest::qWaitFor([&] { return handle.frameGeometry() != handle.geometry(); }, 5000))
        << "no window manager framed the window";
    static_cast<void>(QTest::qWaitFor([&] { return placed(handle.frameGeometry()); }, 5000));
    return handle.frameGeometry();
}

class SideWindowOnScreen : public testing::Test {
protected:
    void SetUp() override {
        windows = CreateWindows();
        ASSERT_TRUE(windows);
        Main().show();
        mainFrame = SettledFrame(Main(), [this](const QRect& frame) {
            return frame.topLeft() == PlaceInArea({52, 50}, frame.size(), Available());
        });
    }

    TfKalorium& Main() { return *windows->main; }
    QRect Available() { return Main().screen()->availableGeometry(); }

    std::optional<Windows> windows;
    QRect mainFrame;
};

TEST_F(SideWindowOnScreen, HelpWindowOpensAtItsDesignPlaceOrAsNearAsFitsTheScreen) {
    Main().mHelpHelpClick();
    const QRect available = Available();
    const QPoint design(303, 143);
    const QRect frame = SettledFrame(*windows->help, [&](const QRect& shown) {
        return available.contains(shown) &&
               shown.topLeft() == PlaceInArea(design, shown.size(), available);
    });
    SCOPED_TRACE(Describe("help", frame)
                 << " in " << available.width() << "x" << available.height());
    EXPECT_TRUE(available.contains(frame));
    EXPECT_EQ(frame.topLeft(), PlaceInArea(design, frame.size(), available));
    // A window narrowed to the screen keeps its button whole inside it.
    const QWidget& help = *windows->help;
    const auto* close = help.findChild<QPushButton*>(QStringLiteral("btClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(help.rect().contains(close->geometry()));
    EXPECT_LE(close->sizeHint().width(), close->width());
}

TEST_F(SideWindowOnScreen, WorkingWindowFitsTheScreenBelowOrBesideTheMainWindowWhereThereIsRoom) {
    Main().ShowWorking();
    ASSERT_NE(Main().fWorking, nullptr);
    const QRect available = Available();
    // Room for a frame beside the main window, measured on the screen as it is.
    const auto roomBeside = [&](const QSize& size) {
        return available.bottom() - mainFrame.bottom() >= size.height() ||
               available.right() - mainFrame.right() >= size.width() ||
               mainFrame.left() - available.left() >= size.width();
    };
    const auto placed = [&](const QRect& shown) {
        return available.contains(shown) &&
               (!roomBeside(shown.size()) || !shown.intersects(mainFrame));
    };
    const QRect frame = SettledFrame(*Main().fWorking, placed);
    SCOPED_TRACE(Describe("working", frame)
                 << " beside " << Describe("main", mainFrame).GetString() << " in "
                 << available.width() << "x" << available.height());
    EXPECT_TRUE(available.contains(frame));
    if (roomBeside(frame.size())) {
        EXPECT_FALSE(frame.intersects(mainFrame));
    }
}

}  // namespace
}  // namespace kalorium
