#pragma once

#include <QString>

class QLabel;
class QWidget;

// What assistive technology reads of a window's controls, beyond what Qt gives them.
// A screen reader reads what belongs to the control with the keyboard focus and the changes of
// that control, and Qt 6.4 has no announcement of its own; so a mode's title and a result are
// written into the description of the control that has, or is about to get, the focus.
namespace kalorium {

// The parts of an accessible description, in the order they are read.
enum class DescriptionPart { Choice, Mode, Hint, Result, Keys };

// Sets one part; the description is every non-empty part in order: "Heat conduction, Temperature
// of the "hot" object". A non-empty description also stops Qt from reading the tool tip in its
// place, which a hint that is switched off must not be.
void SetDescriptionPart(QWidget* control, DescriptionPart part, const QString& text);

// Adds a key that reaches the control, in words ("Alt+M"), to its description; a second key is
// added after the first: "Alt+M, Alt+W".
void AddAccessibleKey(QWidget* control, const QString& keyText);

// The name of the field that label names: the captions of all the field's labels, in the
// window's order, "Mass, kg". The first label carries the same name, as a screen reader
// reads a field by its first label alone. Call when a caption changes.
void NameAfterLabels(QLabel* label);

// Says text through the control's description, also when it is the same text again; empty
// takes the previous one back.
void Announce(QWidget* control, const QString& text);

// A line edit whose text was never set reports its caret as moved when it first gets the
// focus, just before the focus itself; Orca then takes the focus as already read and says
// nothing of the field. Settling every line edit's caret in the window once keeps the first
// Tab into each field spoken. Call after the window's fields are made.
void SettleCarets(QWidget* window);

// Orca reads a list that a label names as "Material combo box" and not which material is
// chosen, since Qt 6.4 gives it no way to ask for the chosen item. Every such list in the
// window carries its chosen item as the first part of its description, which a screen reader
// reads with the list; a new choice in the list that has the focus is also said. A list that
// no label names is read by its chosen item already, which on Linux Qt gives as every list's
// name.
void ReadChoicesAloud(QWidget* window);

}  // namespace kalorium
