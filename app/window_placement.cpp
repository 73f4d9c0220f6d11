/*
 * Holds a window at its design place, shifted as far as the screen's available area demands, until
 * it is exposed. An event filter owned by the window places it again on show, move and resize,
 * since the frame's size can still change then. The first update or activation that finds the
 * window exposed ends this for good.
 */
#include "app/window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace kalorium {
namespace {

class KeepOnScreen : public QObject {
public:
    KeepOnScreen(QWidget* window, QPoint designPlace)
        : QObject(window), window_(window), designPlace_(designPlace) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && !placed_) {
            switch (event->type()) {
                case QEvent::Show:
                case QEvent::Move:
                case QEvent::Resize:
                    Place();
                    break;
                case QEvent::Expose:
                case QEvent::UpdateRequest:
                case QEvent::WindowActivate:
                    Place();
                    // Framed and on the screen: from here on the place is the user's.
                    placed_ =
                        window_->windowHandle() != nullptr && window_->windowHandle()->isExposed();
                    break;
                default:
                    break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Place() {
        const QScreen* screen = window_->screen();
        if (screen == nullptr) {
            return;
        }
        const QRect frame = window_->frameGeometry();
        const QPoint target = PlaceInArea(designPlace_, frame.size(), screen->availableGeometry());
        // Moving the window brings another Move event back to the filter; without this comparison
        // the two would keep calling each other.
        if (frame.topLeft() != target) {
            window_->move(target);
        }
    }

    QWidget* window_;
    QPoint designPlace_;
    bool placed_ = false;
};

}  // namespace

QPoint PlaceInArea(QPoint wanted, QSize frameSize, const QRect& available) {
    const auto axis = [](int want, int size, int start, int length) {
        const int end = start + length;
        // The start is applied last, so a frame too large for the area keeps its top left corner
        // in view: size 900 in 0 to 800 gives -100, then 0.
        return std::max(start, std::min(want, end - size));
    };
    return {axis(wanted.x(), frameSize.width(), available.x(), available.width()),
            axis(wanted.y(), frameSize.height(), available.y(), available.height())};
}

void KeepOnScreenWhenShown(QWidget* window, QPoint designPlace) {
    window->installEventFilter(new KeepOnScreen(window, designPlace));
}

}  // namespace kalorium
