// The main window as a window manager frames it: the whole frame, title bar and borders
// included, lies inside the screen's available area, at the design place where it fits there.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <QWindow>

#include "app/application.h"
#include "app/kalorium_main.h"
#include "widgets/window_placement.h"

namespace kalorium {
namespace {

TEST(WindowOnScreen, TheWholeFrameIsInsideTheAvailableArea) {
    std::optional<Windows> windows = CreateWindows();
    ASSERT_TRUE(windows);
    TfKalorium& window = *windows->main;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The window, not the widget, reads the frame afresh from the window manager.
    const QWindow& handle = *window.windowHandle();
    // The window manager reports the frame after it has mapped the window.
    const bool framed =
        QTest::qWaitFor([&] { return handle.frameGeometry() != handle.geometry(); }, 5000);
    // The window places itself as the frame becomes known, which on a busy machine may take
    // longer than the frame itself: wait for the place, then check it.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            return handle.frameGeometry().topLeft() ==
                   PlaceInArea({52, 50}, handle.frameGeometry().size(),
                               window.screen()->availableGeometry());
        },
        5000));

    const QRect available = window.screen()->availableGeometry();
    const QRect frame = handle.frameGeometry();
    SCOPED_TRACE(testing::Message()
                 << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                 << frame.height() << " in " << available.width() << "x" << available.height());
    EXPECT_TRUE(framed) << "no window manager framed the window";
    EXPECT_TRUE(available.contains(frame));
    EXPECT_EQ(frame.topLeft(), PlaceInArea({52, 50}, frame.size(), available));
}

}  // namespace
}  // namespace kalorium
