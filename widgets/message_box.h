#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

// Every message box of the program goes through ShowMessage, so that a test can put a function
// of its own in place of the modal box and nothing blocks.
namespace kalorium {

enum class MessageKind { Error, Warning, Information };

struct MessageRequest {
    QString title;
    QString text;
    QString informativeText;  // a second, smaller paragraph; none when empty
    MessageKind kind = MessageKind::Information;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // What Escape and the title bar's close button choose; NoButton leaves it to Qt, which
    // takes the only reject-role button (Abort, Cancel) where there is one.
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
};

using MessageBoxFunction = std::function<QMessageBox::StandardButton(const MessageRequest&)>;

// A box's text as the box shows it, short enough to fit a screen: a line longer than
// maxLineLength characters keeps its start and its end with an ellipsis between them, and a
// text of more than kMostBoxLines lines keeps its first and its last lines around a line "…".
// A character made of two UTF-16 units is never cut apart.
//   ShortenedForBox("\"" + 32767 nines + "\" is an invalid float.", 50)
//     == "\"" + 23 nines + "…" + 3 nines + "\" is an invalid float."
inline constexpr qsizetype kMostBoxLines = 12;
QString ShortenedForBox(const QString& text, qsizetype maxLineLength);

// Shows the box through the current function and returns the button chosen:
//   {"File error", "Invalid or corrupted materials file!", "", Error, Ok} -> QMessageBox::Ok
QMessageBox::StandardButton ShowMessage(const MessageRequest& request);

// Replaces the function that ShowMessage calls and returns the one it replaced; an empty
// function restores the modal QMessageBox.
MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction function);

}  // namespace kalorium
