#include "widgets/window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <utility>

#include "widgets/handler_guard.h"

namespace kalorium {
namespace {

// Right after the window first appears, the window manager may still be framing it: openbox
// first puts the window at the frame's corner, so for a moment Qt reads frame margins that
// are wrong, and the right ones arrive without an event to the window. So the place is
// checked on the window's own events and on a short timer for a while after it is first
// exposed; after that the window is the user's to move.
class KeepOnScreen : public QObject {
public:
    KeepOnScreen(QWidget* window, WantedPlace wanted)
        : QObject(window), window_(window), wanted_(std::move(wanted)) {
        settling_.setInterval(kCheckInterval);
        connect(&settling_, &QTimer::timeout, this, Guarded([this] {
            Place();
            if (++checks_ == kSettlingChecks) {
                settling_.stop();
                window_->removeEventFilter(this);
            }
        }));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_) {
            switch (event->type()) {
                case QEvent::Show:
                case QEvent::Move:
                case QEvent::Resize:
                // A widget gets no expose event: the first of these after it starts the settling.
                case QEvent::UpdateRequest:
                case QEvent::WindowActivate:
                    Place();
                    StartSettlingOnceExposed();
                    break;
                default:
                    break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr std::chrono::milliseconds kCheckInterval{50};
    static constexpr int kSettlingChecks = 20;

    // The widget keeps the frame margins it read at its last move or resize, which may be
    // from before the frame was complete; its window reads them afresh.
    void Place() {
        QWindow* handle = window_->windowHandle();
        const QScreen* screen = window_->screen();
        if (handle == nullptr || screen == nullptr) {
            return;
        }
        const QRect available = screen->availableGeometry();
        const QRect frame = handle->frameGeometry();
        const QMargins margins = handle->frameMargins();
        const QSize size =
            FitInArea(frame.size(), window_->minimumSize().grownBy(margins), available.size());
        if (size != frame.size()) {
            window_->resize(size.shrunkBy(margins));
        }
        const QPoint target = PlaceInArea(wanted_(size, available), size, available);
        if (frame.topLeft() != target) {
            handle->setFramePosition(target);
        }
    }

    void StartSettlingOnceExposed() {
        const QWindow* handle = window_->windowHandle();
        if (!settling_.isActive() && handle != nullptr && handle->isExposed()) {
            settling_.start();
        }
    }

    QWidget* window_;
    WantedPlace wanted_;
    QTimer settling_;
    int checks_ = 0;
};

}  // namespace

QPoint PlaceInArea(QPoint wanted, QSize frameSize, const QRect& available) {
    const auto axis = [](int want, int size, int start, int length) {
        const int end = start + length;
        return std::max(start, std::min(want, end - size));
    };
    return {axis(wanted.x(), frameSize.width(), available.x(), available.width()),
            axis(wanted.y(), frameSize.height(), available.y(), available.height())};
}

QSize FitInArea(QSize frameSize, QSize minimum, QSize available) {
    return frameSize.boundedTo(available).expandedTo(minimum);
}

QPoint PlaceBeside(const QRect& owner, QSize frameSize, const QRect& available) {
    const QPoint below(owner.left(), owner.bottom() + 1);
    if (available.bottom() - owner.bottom() >= frameSize.height()) {
        return below;
    }
    if (available.right() - owner.right() >= frameSize.width()) {
        return {owner.right() + 1, owner.top()};
    }
    if (owner.left() - available.left() >= frameSize.width()) {
        return {owner.left() - frameSize.width(), owner.top()};
    }
    return below;
}

void KeepOnScreenWhenShown(QWidget* window, WantedPlace wanted) {
    // Moved before it is created, a window is created with its place meaning its frame's, and
    // the window manager then takes every later place so too; a window placed only later has
    // its places taken as its client area's.
    window->move(wanted(window->frameSize(), window->screen()->availableGeometry()));
    window->installEventFilter(new KeepOnScreen(window, std::move(wanted)));
}

void KeepOnScreenAsItGrows(QWidget* window, QSize grownBy) {
    QWindow* handle = window->windowHandle();
    const QScreen* screen = window->screen();
    if (!window->isVisible() || handle == nullptr || screen == nullptr) {
        return;
    }
    const QRect frame = handle->frameGeometry();
    const QPoint target =
        PlaceInArea(frame.topLeft(), frame.size() + grownBy, screen->availableGeometry());
    if (target != frame.topLeft()) {
        handle->setFramePosition(target);
    }
}

void KeepOnScreenWhenShown(QWidget* window, QPoint designPlace) {
    KeepOnScreenWhenShown(window, [designPlace](QSize, const QRect&) { return designPlace; });
}

}  // namespace kalorium
