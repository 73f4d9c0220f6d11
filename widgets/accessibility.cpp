/*
 * Builds the texts that a screen reader gets for a control and sends out short notices. The parts
 * of a description are stored as dynamic properties on the control itself, and SetDescriptionPart
 * writes one and joins them all anew, so parts can be set in whatever order. Announce and
 * ReadChoicesAloud use it and also pass their text to Notify, which shows a hidden child of the
 * window. Names are handled apart from this, by NameAfterLabels.
 */
#include "widgets/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QVariant>
#include <array>

namespace kalorium {
namespace {

// Indexed by the value of DescriptionPart, so both lists must keep the same order; it is also the
// order in which the parts are joined.
constexpr std::array<const char*, 5> kPartProperties{
    "kaloriumDescriptionChoice", "kaloriumDescriptionMode", "kaloriumDescriptionHint",
    "kaloriumDescriptionResult", "kaloriumDescriptionKeys"};

// Joins pairwise from the left and skips empty parts: "Mass", "" and "kg" give "Mass, kg". Both
// texts go into one arg call, so a "%1" or "%2" inside a part stays as it is.
QString Joined(const QStringList& parts) {
    QString text;
    for (const QString& part : parts) {
        if (part.isEmpty()) {
            continue;
        }
        //: Two parts of what a screen reader says of a control: "Mass, kg".
        text = text.isEmpty() ? part
                              : QCoreApplication::translate("kalorium", "%1, %2").arg(text, part);
    }
    return text;
}

// A part that was never set reads as an empty string, which Joined then leaves out.
QString Part(const QWidget* control, DescriptionPart part) {
    return control->property(kPartProperties[static_cast<std::size_t>(part)]).toString();
}

void UpdateDescription(QWidget* control) {
    QStringList parts;
    for (const char* property : kPartProperties) {
        parts << control->property(property).toString();
    }
    const QString description = Joined(parts);
    if (control->accessibleDescription() != description) {
        control->setAccessibleDescription(description);
    }
}

// An empty widget that assistive technology knows as a notification: a screen reader says its
// name as it is shown, wherever the focus is.
class Notification : public QWidget {
public:
    // The window owns it and deletes it. It takes no focus, no mouse events and no room, so
    // showing it changes nothing on the screen.
    explicit Notification(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("kaloriumNotification"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        hide();
    }
};

// Qt asks this factory about other objects too; null leaves those to the other factories. The
// interface returned belongs to Qt.
QAccessibleInterface* NotificationInterface(const QString& /*className*/, QObject* object) {
    auto* notification = dynamic_cast<Notification*>(object);
    return notification != nullptr ? new QAccessibleWidget(notification, QAccessible::Notification)
                                   : nullptr;
}

// Shows text as a notification of the window, which gets a single Notification at the first call
// and uses it again afterwards. Empty text just hides the last one.
void Notify(QWidget* window, const QString& text) {
    // Notification has no meta-object of its own, so it is found by its name.
    auto* notification = dynamic_cast<Notification*>(window->findChild<QWidget*>(
        QStringLiteral("kaloriumNotification"), Qt::FindDirectChildrenOnly));
    if (notification == nullptr) {
        // A static's initializer runs once, so the factory is installed a single time however many
        // windows there are, and before the first Notification exists.
        static const bool installed = [] {
            QAccessible::installFactory(&NotificationInterface);
            return true;
        }();
        static_cast<void>(installed);
        notification = new Notification(window);
    }
    // Hidden first, so that the show below is a new one even when the last notification is still
    // up; the name is set before it, as it is what gets read.
    notification->hide();
    if (!text.isEmpty()) {
        notification->setAccessibleName(text);
        notification->show();
    }
}

}  // namespace

void SetDescriptionPart(QWidget* control, DescriptionPart part, const QString& text) {
    control->setProperty(kPartProperties[static_cast<std::size_t>(part)], text);
    UpdateDescription(control);
}

// Appends to the stored keys without looking for duplicates: the same key added twice is listed
// twice.
void AddAccessibleKey(QWidget* control, const QString& keyText) {
    SetDescriptionPart(control, DescriptionPart::Keys,
                       Joined({Part(control, DescriptionPart::Keys), keyText}));
}

void NameAfterLabels(QLabel* label) {
    QWidget* field = label->buddy();
    if (field == nullptr || field->parentWidget() == nullptr) {
        return;
    }
    QList<QLabel*> labels;
    QStringList captions;
    // Direct children of the field's parent are searched, so a label placed elsewhere does not
    // count, even if the field is its buddy.
    for (QObject* child : field->parentWidget()->children()) {
        auto* other = qobject_cast<QLabel*>(child);
        if (other != nullptr && other->buddy() == field) {
            labels << other;
            captions << other->text();
        }
    }
    // A field named by one label keeps the name Qt takes from it.
    const QString name = labels.size() > 1 ? Joined(captions) : QString();
    if (field->accessibleName() != name) {
        field->setAccessibleName(name);
    }
    // The list can be empty although label has a buddy, when label itself has another parent than
    // the field.
    if (!labels.isEmpty() && labels.first()->accessibleName() != name) {
        labels.first()->setAccessibleName(name);
    }
}

void Announce(QWidget* control, const QString& text) {
    if (!text.isEmpty() && Part(control, DescriptionPart::Result) == text) {
        // A description that does not change is not read again.
        SetDescriptionPart(control, DescriptionPart::Result, {});
    }
    SetDescriptionPart(control, DescriptionPart::Result, text);
    // Also called with empty text, which hides the previous notification.
    Notify(control->window(), text);
}

void SettleCarets(QWidget* window) {
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        field->setCursorPosition(field->cursorPosition());
    }
}

// Labels and their buddies are looked up once, so call it after they are set, and once for a
// window: a second call would connect each list again and say a choice twice.
void ReadChoicesAloud(QWidget* window) {
    QList<QWidget*> named;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // A label without a buddy adds a null here, which matches no list.
        named << label->buddy();
    }
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        if (!named.contains(list)) {
            continue;
        }
        SetDescriptionPart(list, DescriptionPart::Choice, list->currentText());
        // With the list as context, the connection ends when the list is deleted.
        QObject::connect(list, &QComboBox::currentTextChanged, list, [list](const QString& text) {
            SetDescriptionPart(list, DescriptionPart::Choice, text);
            // Qt 6.4 sends a changed description without its text, which Orca cannot read.
            if (list->hasFocus()) {
                Notify(list->window(), text);
            }
        });
    }
}

}  // namespace kalorium
