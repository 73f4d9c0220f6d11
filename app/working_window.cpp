#include "app/working_window.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/kalorium_main.h"
#include "app/mode_keys.h"
#include "app/working_text.h"
#include "materials/material_selection.h"
#include "widgets/accessibility.h"
#include "widgets/handler_guard.h"

using namespace kalorium;

namespace {

// A context menu opens without blocking and goes when it closes, as the standard ones do.
void PopUp(QMenu* menu, const QPoint& at) {
    menu->setObjectName(QStringLiteral("mWorkingContext"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
}

}  // namespace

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

// The main window's side of it: the action, the two context menus and the text it follows.

void TfKalorium::WireWorking() {
    acWorking = new QAction(WorkingText::tr("Show the working"), this);
    acWorking->setObjectName(QStringLiteral("acWorking"));
    acWorking->setShortcut(QKeySequence(Qt::ALT | Qt::Key_W));
    acWorking->setShortcutContext(Qt::WindowShortcut);
    // A window action works without being drawn anywhere.
    addAction(acWorking);
    connect(acWorking, &QAction::triggered, this, Guarded(this, &TfKalorium::ShowWorking));

    // The result field keeps its standard menu (copy, select all) and gets the working below.
    edCalcResult->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edCalcResult, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        Guarded([this, at] {
            QMenu* menu = edCalcResult->createStandardContextMenu();
            menu->addSeparator();
            menu->addAction(acWorking);
            PopUp(menu, edCalcResult->mapToGlobal(at));
        })();
    });
    // The table has no menu of its own; its position is that of its viewport.
    sgScale->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sgScale, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        Guarded([this, at] {
            auto* menu = new QMenu(sgScale);
            menu->addAction(acWorking);
            PopUp(menu, sgScale->viewport()->mapToGlobal(at));
        })();
    });

    // The key is drawn nowhere, so the result field tells it to assistive technology, after
    // whatever keys reach the field itself.
    AddAccessibleKey(edCalcResult, WorkingText::KeyNote());
    workingText_ = WorkingText::Nothing();
}

void TfKalorium::ShowWorking() {
    if (fWorking == nullptr) {
        fWorking = new TfWorking(this);
        fWorking->SetText(workingText_);
    }
    fWorking->show();
    fWorking->raise();
    fWorking->activateWindow();
    fWorking->meWorking->setFocus();
}

void TfKalorium::PublishWorking(const Working& working, const std::optional<PhaseLabel>& phase) {
    workingText_ =
        WorkingText::Lines(working, phase, edCalcResult->text(), laUCalcResult->text()).join(u'\n');
    if (fWorking != nullptr) {
        fWorking->SetText(workingText_);
    }
}

void TfKalorium::ClearWorking() {
    workingText_ = WorkingText::Nothing();
    if (fWorking != nullptr) {
        fWorking->SetText(workingText_);
    }
}

std::optional<std::string> TfKalorium::WorkingSource() const {
    if (ModeOf(iCalc) == CalcMode::Radiation) {
        const bool custom = cobObject->currentIndex() == cobObject->count() - 1;
        return custom ? std::nullopt : std::optional(cobObject->currentText().toStdString());
    }
    const std::string material = MaterialName(cobMaterial, cobMaterial->currentIndex());
    return material == kCustomItem ? std::nullopt : std::optional(material);
}
