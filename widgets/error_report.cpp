/*
 * Turns an exception into a translated sentence and shows it in a message box that lets the user
 * go on or end the program. ReportError takes its text from ErrorMessage, which tells the
 * program's own exception types apart by dynamic_cast and falls back to what().
 */
#include "widgets/error_report.h"

#include <QApplication>

#include "core/checked_math.h"
#include "core/number_text.h"
#include "widgets/message_box.h"

namespace kalorium {
namespace {

QString ArithmeticMessage(ArithmeticFailure failure) {
    switch (failure) {
        case ArithmeticFailure::DivisionByZero:
            return QCoreApplication::translate("ErrorReport", "Division by zero.");
        case ArithmeticFailure::Overflow:
            return QCoreApplication::translate("ErrorReport", "Floating point overflow.");
        case ArithmeticFailure::InvalidOperation:
            break;
    }
    // InvalidOperation leaves the switch to get here, so a value without a case of its own has a
    // message too.
    return QCoreApplication::translate("ErrorReport", "Invalid floating point operation.");
}

}  // namespace

// Does not double a full stop: "Failed" and "Failed." both give "Failed."; an empty message
// becomes a lone one.
QString WithFullStop(const QString& message) {
    return message.endsWith(u'.') ? message : message + u'.';
}

QString ErrorMessage(const std::exception& error) {
    if (const auto* invalid = dynamic_cast<const InvalidNumber*>(&error)) {
        // The text goes through ShownInMessage before it is quoted, and is then read as UTF-8.
        const std::string shown = ShownInMessage(invalid->text);
        return QCoreApplication::translate("ErrorReport", "\"%1\" is an invalid float.")
            .arg(QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size())));
    }
    if (const auto* arithmetic = dynamic_cast<const ArithmeticError*>(&error)) {
        return ArithmeticMessage(arithmetic->failure);
    }
    // A failure the program has no words of its own for: its English message.
    return WithFullStop(QString::fromUtf8(error.what()));
}

void ReportError(const std::exception& error) {
    const QMessageBox::StandardButton chosen = ShowMessage({
        .title = QCoreApplication::translate("ErrorReport", "Kalorium"),
        .text = ErrorMessage(error),
        .informativeText = QCoreApplication::translate(
            "ErrorReport", "Choose OK to go on working, or Abort to end Kalorium now."),
        .kind = MessageKind::Error,
        .buttons = QMessageBox::Ok | QMessageBox::Abort,
        .defaultButton = QMessageBox::Ok,
        // Escape or closing the box must not end the program and lose what was typed.
        .escapeButton = QMessageBox::Ok,
    });
    if (chosen == QMessageBox::Abort) {
        // This asks the event loop to end with that status and then returns, so the caller's code
        // still runs on after ReportError.
        QCoreApplication::exit(kEndAfterErrorStatus);
    }
}

}  // namespace kalorium
