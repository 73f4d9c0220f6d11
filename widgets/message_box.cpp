#include "widgets/message_box.h"

#include <QApplication>
#include <QLabel>
#include <utility>

namespace kalorium {
namespace {

QMessageBox::Icon IconOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Error:
            return QMessageBox::Critical;
        case MessageKind::Warning:
            return QMessageBox::Warning;
        case MessageKind::Information:
            break;
    }
    return QMessageBox::Information;
}

QMessageBox::StandardButton ShowModalBox(const MessageRequest& request) {
    QMessageBox box(IconOf(request.kind), request.title, request.text, request.buttons,
                    QApplication::activeWindow());
    // Texts hold what the user typed or the data file holds: never let Qt take them for HTML.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(request.informativeText);
    if (auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
        informative->setTextFormat(Qt::PlainText);
    }
    if (request.defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(request.defaultButton);
    }
    if (request.escapeButton != QMessageBox::NoButton) {
        box.setEscapeButton(request.escapeButton);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

MessageBoxFunction& CurrentFunction() {
    static MessageBoxFunction function = ShowModalBox;
    return function;
}

}  // namespace

QMessageBox::StandardButton ShowMessage(const MessageRequest& request) {
    return CurrentFunction()(request);
}

MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction function) {
    if (!function) {
        function = ShowModalBox;
    }
    return std::exchange(CurrentFunction(), std::move(function));
}

}  // namespace kalorium
