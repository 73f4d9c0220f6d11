/*
 * Keeps the worked solution as one text in workingText_, whether or not a window shows it.
 * Publishing and clearing replace that text and pass it on at once to a window that exists; one
 * created later takes the stored text as it opens. WireWorking creates the actions that lead here
 * and to the solver.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/custom_entry.h"
#include "app/kalorium_main.h"
#include "app/mode_keys.h"
#include "app/working_menus.h"
#include "app/working_text.h"
#include "app/working_window.h"
#include "materials/material_selection.h"
#include "widgets/fitted_text.h"
#include "widgets/handler_guard.h"

using namespace kalorium;

// The main window's side of the working: the action, the text it follows and the window.

void TfKalorium::WireWorking() {
    auto* menus = new WorkingMenus(this, edCalcResult, sgScale);
    acWorking = menus->acWorking;
    acSolve = menus->acSolve;
    connect(acWorking, &QAction::triggered, this, Guarded(this, &TfKalorium::ShowWorking));
    connect(acSolve, &QAction::triggered, this, Guarded(this, &TfKalorium::ShowSolver));
    // Opening the window before the first calculation thus shows the same text as after
    // ClearWorking.
    workingText_ = WorkingText::Nothing();
}

void TfKalorium::ShowWorking() {
    if (fWorking == nullptr) {
        fWorking = new TfWorking(this);
        fWorking->SetText(workingText_);
        // Connected only on creation: connecting at each opening would run ShowSolver several
        // times for one click.
        connect(fWorking->btSolve, &QPushButton::clicked, this,
                Guarded(this, &TfKalorium::ShowSolver));
    }
    fWorking->show();
    fWorking->raise();
    fWorking->activateWindow();
    fWorking->meWorking->setFocus();
}

// The result and its unit are read back from their controls, so both must be written before this
// call, and the layout grown, since ShowsWholeText looks at the field as it stands. ShowResult
// keeps that order.
void TfKalorium::PublishWorking(const Working& working, const std::optional<PhaseLabel>& phase) {
    const WorkingText::ResultField result{edCalcResult->text(), laUCalcResult->text(),
                                          ShowsWholeText(edCalcResult)};
    workingText_ = WorkingText::Lines(working, phase, result).join(u'\n');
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

// Reads the lists as they stand at the call, for both the working and the solver.
std::optional<std::string> TfKalorium::ConstantSource() const {
    // A mode with objects takes its constant from the chosen object, the others from the
    // chosen material.
    if (IsShown(LayoutOfMode(ModeOf(iCalc)), ControlGroup::Object)) {
        const bool custom = IsCustomEntry(cobObject, cobObject->currentIndex());
        return custom ? std::nullopt : std::optional(cobObject->currentText().toStdString());
    }
    const int item = cobMaterial->currentIndex();
    return IsCustomEntry(cobMaterial, item) ? std::nullopt
                                            : std::optional(MaterialName(cobMaterial, item));
}
