/*
 * Keyboard access rests on two Qt objects: a shortcut owned by the window that moves the focus,
 * and an event filter owned by the button that turns Enter into a click.
 */
#include "widgets/keyboard_access.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QShortcut>

#include "widgets/accessibility.h"
#include "widgets/handler_guard.h"

namespace kalorium {
namespace {

class EnterPresses : public QObject {
public:
    explicit EnterPresses(QAbstractButton* button) : QObject(button), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == button_ && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // Qt flags the keypad's Enter with KeypadModifier, so that flag is ignored; Ctrl+Enter
            // still passes on.
            const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
            if (enter && modifiers == Qt::NoModifier) {
                // A held key clicks once; its repeats are swallowed as well, so nothing else acts
                // on them.
                if (!key->isAutoRepeat()) {
                    button_->click();
                }
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractButton* button_;
};

}  // namespace

void AddFocusKey(QWidget* window, QWidget* target, const QKeySequence& key,
                 const QString& keyText) {
    auto* shortcut = new QShortcut(key, window);
    // With target as context, the connection ends when target is destroyed, so the lambda never
    // uses a dangling pointer.
    QObject::connect(shortcut, &QShortcut::activated, target, Guarded([target] {
                         if (target->isVisible()) {
                             target->setFocus(Qt::ShortcutFocusReason);
                         }
                     }));
    AddAccessibleKey(target, keyText);
}

void PressOnEnter(QAbstractButton* button) {
    button->installEventFilter(new EnterPresses(button));
}

}  // namespace kalorium
