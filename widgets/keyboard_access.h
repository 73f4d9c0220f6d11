#pragma once

#include <QKeySequence>
#include <QString>

class QAbstractButton;
class QWidget;

// Keys that reach what the Tab path passes over; nothing is drawn underlined for them.
namespace kalorium {

// key puts the focus on target while target is shown, wherever the focus is in window, and
// the target's accessible description names the key as keyText, a translated "Alt+M".
void AddFocusKey(QWidget* window, QWidget* target, const QKeySequence& key, const QString& keyText);

// Enter, Return and the keypad's Enter press the button while it has the focus, as Space does.
// It does not become a default button: Enter elsewhere does not press it.
void PressOnEnter(QAbstractButton* button);

}  // namespace kalorium
