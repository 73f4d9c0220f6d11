#pragma once

#include <QColor>
#include <QString>

class QLineEdit;
class QTableWidget;
class QWidget;

// The states that a window switches its controls between.
namespace kalorium {

// The cream of a constant field that shows a listed material's value.
inline constexpr QColor kCream{255, 251, 240};

// A field in its own background colour, with dark text so that it stays readable under a
// dark desktop theme, whose text colour is light.
void SetFieldColour(QLineEdit* field, const QColor& background);
// Back to the colours of the desktop theme.
void SetDefaultColour(QLineEdit* field);

// Tab stop on: Tab and a click give the control the focus; off: only a click does.
void SetTabStop(QWidget* control, bool tabStop);

// The two states of a constant field: read-only, no tab stop, cream; or editable, with a tab
// stop and the default colour. The text is left as it is.
void SetReadOnlyState(QLineEdit* field);
void SetEditableState(QLineEdit* field);

// Empties every cell below the table's title row, which is its header and keeps its texts.
void EmptyCells(QTableWidget* table);

// A caption; a label sizes itself to it (its height stays), a radio button grows to fit it,
// a push button keeps its size.
void SetCaption(QWidget* control, const QString& text);

// Hints are the controls' tool tips, shown only while switched on; their texts stay when they
// are switched off. InstallHintSwitch is called once for each control whose hint is switched.
void InstallHintSwitch(QWidget* control);
void SetHintShown(QWidget* control, bool shown);
bool IsHintShown(const QWidget* control);

}  // namespace kalorium
