#include "widgets/error_report.h"

#include <QApplication>

#include "widgets/message_box.h"

namespace kalorium {

QString WithFullStop(const QString& message) {
    return message.endsWith(u'.') ? message : message + u'.';
}

void ReportError(const std::exception& error) {
    const QMessageBox::StandardButton chosen = ShowMessage({
        .title = QStringLiteral("Kalorium"),
        .text = WithFullStop(QString::fromUtf8(error.what())),
        .informativeText =
            QStringLiteral("Choose OK to go on working, or Abort to end Kalorium now."),
        .kind = MessageKind::Error,
        .buttons = QMessageBox::Ok | QMessageBox::Abort,
        .defaultButton = QMessageBox::Ok,
        // Escape or closing the box must not end the program and lose what was typed.
        .escapeButton = QMessageBox::Ok,
    });
    if (chosen == QMessageBox::Abort) {
        QCoreApplication::exit(kEndAfterErrorStatus);
    }
}

}  // namespace kalorium
