/*
 * Switches a window's controls between their states: colours, read-only, tab stop, caption and
 * hint. The read-only and editable states are put together from the smaller setters here, and each
 * sets all three of its traits, so a field can go from one to the other at any time. Whether a
 * hint is shown is a property on the control, which the event filter looks up when a tool tip is
 * due.
 */
#include "widgets/control_state.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QTableWidget>
#include <algorithm>

#include "widgets/accessibility.h"

namespace kalorium {
namespace {

constexpr const char* kHintShownProperty = "kaloriumHintShown";

class HintSwitch : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true swallows the tool tip event, so the tip does not appear while its text stays
    // set. A control whose property was never set counts as switched off.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            const auto* control = qobject_cast<const QWidget*>(watched);
            return control != nullptr && !IsHintShown(control);
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void SetFieldColour(QLineEdit* field, const QColor& background) {
    QPalette palette = field->palette();
    // The Disabled group keeps the colours it had.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, background);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    field->setPalette(palette);
}

void SetDefaultColour(QLineEdit* field) {
    // A palette that sets nothing lets the field inherit the theme's colours again.
    field->setPalette(QPalette());
}

void SetTabStop(QWidget* control, bool tabStop) {
    control->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void SetReadOnlyState(QLineEdit* field) {
    field->setReadOnly(true);
    SetTabStop(field, false);
    SetFieldColour(field, kCream);
}

void SetEditableState(QLineEdit* field) {
    field->setReadOnly(false);
    SetTabStop(field, true);
    SetDefaultColour(field);
}

void EmptyCells(QTableWidget* table) {
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            // Each cell needs an item beforehand, as item() returns null for a cell without one.
            table->item(row, column)->setText({});
        }
    }
}

void SetCaption(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
        label->resize(label->sizeHint().width(), label->height());
        // Comes after setText, since the field's name is made from the labels' current texts.
        NameAfterLabels(label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
        // A radio button's caption runs on to its right, with room to spare before the next
        // control: it grows rather than cut the caption off.
        if (qobject_cast<QRadioButton*>(button) != nullptr) {
            // It never shrinks: after a long caption, a shorter one leaves the button at the
            // larger width.
            button->resize(std::max(button->width(), button->sizeHint().width()), button->height());
        }
    }
}

void InstallHintSwitch(QWidget* control) {
    // The filter is a child of the control and is deleted with it.
    control->installEventFilter(new HintSwitch(control));
}

void SetHintShown(QWidget* control, bool shown) {
    control->setProperty(kHintShownProperty, shown);
}

bool IsHintShown(const QWidget* control) {
    return control->property(kHintShownProperty).toBool();
}

}  // namespace kalorium
