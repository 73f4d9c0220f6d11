// The main window as a window manager frames it: the whole frame, title bar and borders
// included, lies inside the screen's available area, at the design place where it fits there;
// once it has settled there, a move the user makes is left alone. The solver, too, lies whole
// inside the available area in each of its relations.
#include <gtest/gtest.h>

#include <QAction>
#include <QByteArrayView>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTranslator>
#include <QWindow>
#include <ostream>
#include <string>

#include "app/application.h"
#include "app/kalorium_main.h"
#include "app/solve_window.h"
#include "app/translation.h"
#include "tests/app/languages.h"
#include "widgets/window_placement.h"

// Readable failure messages for places.
static void PrintTo(const QPoint& point, std::ostream* out) {
    *out << point.x() << "," << point.y();
}

namespace kalorium {
namespace {

QPoint PlaceOnItsScreen(const TfKalorium& window) {
    return PlaceInArea({52, 50}, window.windowHandle()->frameGeometry().size(),
                       window.screen()->availableGeometry());
}

// Shows the window and waits until it has taken its place; false when no window manager
// framed it.
bool ShowAndWaitForItsPlace(TfKalorium& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return false;
    }
    // The window, not the widget, reads the frame afresh from the window manager.
    const QWindow& handle = *window.windowHandle();
    // The window manager reports the frame after it has mapped the window.
    const bool framed =
        QTest::qWaitFor([&] { return handle.frameGeometry() != handle.geometry(); }, 5000);
    // The window places itself as the frame becomes known, which on a busy machine may take
    // longer than the frame itself: wait for the place, then check it.
    static_cast<void>(QTest::qWaitFor(
        [&] { return handle.frameGeometry().topLeft() == PlaceOnItsScreen(window); }, 5000));
    return framed;
}

// "frame 12,50 1354x386 in 1366x768", for the failure messages.
std::string Described(const QRect& frame, const QRect& available) {
    return (::testing::Message() << "frame " << frame.x() << "," << frame.y() << " "
                                 << frame.width() << "x" << frame.height() << " in "
                                 << available.width() << "x" << available.height())
        .GetString();
}

// Shows the window and waits until its place is the user's; false when no window manager
// framed it.
bool ShowUntilSettled(TfKalorium& window) {
    const bool framed = ShowAndWaitForItsPlace(window);
    // The window checks its place for about a second after it appears.
    QTest::qWait(2000);
    return framed;
}

void ExpectTheWholeFrameInsideTheAvailableArea() {
    std::optional<Windows> windows = CreateWindows();
    ASSERT_TRUE(windows);
    TfKalorium& window = *windows->main;
    const bool framed = ShowAndWaitForItsPlace(window);

    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.windowHandle()->frameGeometry();
    SCOPED_TRACE(Described(frame, available));
    EXPECT_TRUE(framed) << "no window manager framed the window";
    EXPECT_TRUE(available.contains(frame));
    EXPECT_EQ(frame.topLeft(), PlaceInArea({52, 50}, frame.size(), available));
}

TEST(WindowOnScreen, TheWholeFrameIsInsideTheAvailableArea) {
    ExpectTheWholeFrameInsideTheAvailableArea();
}

// Under each translation and the pseudo-translation, whose captions are wider than the
// design's, the window grows and must still fit the screen.
class GrownWindowOnScreen : public ::testing::TestWithParam<testing::Language> {};

TEST_P(GrownWindowOnScreen, TheWholeFrameIsInsideTheAvailableArea) {
    ASSERT_TRUE(InstallTranslation(GetParam().locale, GetParam().folder));
    ExpectTheWholeFrameInsideTheAvailableArea();
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
}

INSTANTIATE_TEST_SUITE_P(Each, GrownWindowOnScreen, ::testing::ValuesIn(testing::Languages()),
                         testing::LanguageName);

// A translator that words one caption far longer than the design's room for it.
class OneLongCaption : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return QByteArrayView(source) == "Net rate of heat transfer"
                   ? QStringLiteral("Net rate of heat transfer out")
                   : QString();
    }
};

// A window that grows after it has settled, as a mode with a longer caption comes up, keeps
// its whole frame on the screen, also where the user has put it at the screen's right edge.
TEST(WindowOnScreen, AWindowThatGrowsAfterItHasSettledStaysInside) {
    OneLongCaption translator;
    QCoreApplication::installTranslator(&translator);
    std::optional<Windows> windows = CreateWindows();
    ASSERT_TRUE(windows);
    TfKalorium& window = *windows->main;
    ASSERT_TRUE(ShowUntilSettled(window)) << "no window manager framed the window";

    QWindow& handle = *window.windowHandle();
    const QRect available = window.screen()->availableGeometry();
    const QPoint atTheRightEdge(available.right() + 1 - handle.frameGeometry().width(), 50);
    handle.setFramePosition(atTheRightEdge);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return handle.frameGeometry().topLeft() == atTheRightEdge; }, 5000));
    const int before = handle.frameGeometry().width();
    window.findChild<QAction*>(QStringLiteral("mCalcRadiation"))->trigger();
    const bool grown =
        QTest::qWaitFor([&] { return handle.frameGeometry().width() > before; }, 5000);
    QTest::qWait(200);
    const QRect frame = handle.frameGeometry();
    EXPECT_TRUE(grown) << "the caption did not widen the window";
    EXPECT_TRUE(available.contains(frame)) << Described(frame, available);
    QCoreApplication::removeTranslator(&translator);
}

// The window checks its place for about a second after it appears; a move after that is the
// user's, and the window must not snap back to its design place.
TEST(WindowOnScreen, AMoveTheUserMakesAfterTheWindowHasSettledStays) {
    std::optional<Windows> windows = CreateWindows();
    ASSERT_TRUE(windows);
    TfKalorium& window = *windows->main;
    ASSERT_TRUE(ShowUntilSettled(window)) << "no window manager framed the window";

    QWindow& handle = *window.windowHandle();
    const QPoint moved(300, 200);
    handle.setFramePosition(moved);
    const bool arrived =
        QTest::qWaitFor([&] { return handle.frameGeometry().topLeft() == moved; }, 5000);
    // A check still at work puts the window back at the move itself or within its next round.
    QTest::qWait(500);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(handle.frameGeometry().topLeft(), moved);
}

// The solver on a 1366 x 768 screen, also at 1.25 times its size: whole on the screen in
// every relation, the one with the most rows and the radiation objects' long names included.
TEST(SolverOnScreen, TheWholeFrameIsInsideTheAvailableAreaInEveryRelation) {
    std::optional<Windows> windows = CreateWindows();
    ASSERT_TRUE(windows);
    TfKalorium& main = *windows->main;
    ASSERT_TRUE(ShowAndWaitForItsPlace(main));
    main.ShowSolver();
    ASSERT_NE(main.fSolve, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.fSolve));
    const QWindow& handle = *main.fSolve->windowHandle();
    const QRect available = main.fSolve->screen()->availableGeometry();
    auto* relations = main.fSolve->findChild<QComboBox*>(QStringLiteral("cobRelation"));
    ASSERT_NE(relations, nullptr);
    const auto expectOnScreen = [&](const std::string& what) {
        static_cast<void>(
            QTest::qWaitFor([&] { return available.contains(handle.frameGeometry()); }, 2000));
        const QRect frame = handle.frameGeometry();
        SCOPED_TRACE(::testing::Message() << what << ": frame " << frame.x() << "," << frame.y()
                                          << " " << frame.width() << "x" << frame.height() << " in "
                                          << available.width() << "x" << available.height());
        EXPECT_TRUE(available.contains(frame));
    };
    for (int relation = 0; relation < relations->count(); ++relation) {
        relations->setCurrentIndex(relation);
        emit relations->activated(relation);
        expectOnScreen("relation " + std::to_string(relation));
    }
    // Mixing, the last, with its most bodies.
    auto* addBody = main.fSolve->findChild<QPushButton*>(QStringLiteral("btSolveAddBody"));
    ASSERT_NE(addBody, nullptr);
    addBody->click();
    addBody->click();
    expectOnScreen("mixing four bodies");
    // Back to heating, whose rows come as mixing's go: the window, which never shrinks, has
    // never held both and grown for them.
    const QSize widest = handle.frameGeometry().size();
    const int heating = relations->count() - 2;
    relations->setCurrentIndex(heating);
    emit relations->activated(heating);
    expectOnScreen("heating after mixing");
    QTest::qWait(200);
    EXPECT_LE(handle.frameGeometry().width(), widest.width());
}

}  // namespace
}  // namespace kalorium
