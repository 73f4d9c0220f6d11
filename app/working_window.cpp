#include "app/working_window.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <QWindow>
#include "app/solve_text.h"

#include "widgets/window_placement.h"

using namespace kalorium;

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
    btSolve = buttons->addButton(SolveText::tr("Solve for another quantity…"),
                                 QDialogButtonBox::ActionRole);
    btSolve->setObjectName(QStringLiteral("btSolve"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(meWorking);
    layout->addWidget(buttons);

    // The main window's design font, and as wide as the main window where the screen is; tall
    // enough for the longest working, nine lines, with the Close button below.
    setFont(parent->font());
    resize(parent->frameGeometry().width(), 13 * fontMetrics().lineSpacing());
    // A place below the main window, or beside it, where the result stays in sight.
    KeepOnScreenWhenShown(this, [parent](QSize frameSize, const QRect& available) {
        const QWindow* owner = parent->windowHandle();
        const QRect ownerFrame =
            owner != nullptr ? owner->frameGeometry() : parent->frameGeometry();
        return PlaceBeside(ownerFrame, frameSize, available);
    });
}

void TfWorking::SetText(const QString& text) {
    meWorking->setPlainText(text);
    meWorking->moveCursor(QTextCursor::Start);
}
