/*
 * Opens the solver on the calculation the main window currently holds. The state fields are turned
 * into typed choices, PrefillFrom tells which main field feeds each prefilled one, and the texts
 * are passed on as typed, neither parsed nor checked here. One solver window is created on first
 * use and kept, so a later call refills it and brings it to the front.
 */
#include <QLineEdit>
#include <algorithm>
#include <vector>

#include "app/kalorium_main.h"
#include "app/mode_keys.h"
#include "app/solve_window.h"
#include "solver/solve_materials.h"

using namespace kalorium;

// The main window's side of the solver: the window, set up as this window's calculation.

void TfKalorium::ShowSolver() {
    if (fSolve == nullptr) {
        fSolve = new TfSolve(this, aMaterials);
    }
    const ModeChoice choice{ExpansionOf(sExpansion), PhaseChangeOf(sPhaseChange),
                            HeatUnitOf(sHeatUnit)};
    const SolverPrefill prefill = PrefillFrom(ModeOf(iCalc), choice, ScaleOf(sTempUnit));
    const auto fieldOf = [this](MainField field) -> const QLineEdit* {
        switch (field) {
            case MainField::Temperature1:
                return edTemperature;
            case MainField::Temperature2:
                return edTemperature2;
            case MainField::Quantity:
                return edQuantity;
            case MainField::Thickness:
                return edQuantity2;
            case MainField::Constant:
                return edConstant;
        }
        // Reached only by a value outside the listed ones; it keeps the pointer non-null, as the
        // caller dereferences it unchecked.
        return edTemperature;
    };
    std::vector<TfSolve::MainText> texts;
    for (const PrefilledField& field : prefill.fields) {
        texts.push_back({field, fieldOf(field.from)->text()});
    }
    // A main window with nothing typed leaves the solver as the student left it.
    const bool typed = std::ranges::any_of(
        texts, [](const TfSolve::MainText& text) { return !text.text.isEmpty(); });
    // An empty list of prefilled fields also counts as nothing typed.
    if (typed) {
        fSolve->Prefill(prefill, texts, ConstantSource());
    }
    fSolve->show();
    fSolve->raise();
    fSolve->activateWindow();
    fSolve->FocusUnknown();
}
