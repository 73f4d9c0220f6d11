#include "app/working_window.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TfWorking::TfWorking(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fWorking"));
    setWindowTitle(tr("Working"));
    setModal(false);

    meWorking = new QPlainTextEdit(this);
    meWorking->setObjectName(QStringLiteral("meWorking"));
    meWorking->setReadOnly(true);
    // Read-only alone allows selecting with the mouse only; the keyboard moves a caret through
    // the lines too, so that they can be read and copied without a mouse.
    meWorking->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    meWorking->setAccessibleName(tr("Working"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    btClose = buttons->button(QDialogButtonBox::Close);
    btClose->setObjectName(QStringLiteral("btClose"));
    // The button's text is the program's own, translated with the others.
    btClose->setText(tr("Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(meWorking);
    layout->addWidget(buttons);

    // The main window's design font, and a place below it where the result stays in sight.
    setFont(parent->font());
    const QRect frame = parent->frameGeometry();
    resize(frame.width(), 11 * fontMetrics().lineSpacing());
    const QRect screen = parent->screen()->availableGeometry();
    const QPoint below(frame.left(), frame.bottom() + 1);
    if (screen.contains(QRect(below, frameSize()))) {
        move(below);
    }
}

void TfWorking::SetText(const QString& text) {
    meWorking->setPlainText(text);
    meWorking->moveCursor(QTextCursor::Start);
}
