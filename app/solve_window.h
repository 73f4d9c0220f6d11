#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/solve_text.h"
#include "materials/material_table.h"
#include "solver/relations.h"
#include "solver/solve.h"
#include "solver/solve_materials.h"
#include "solver/thermal_fields.h"
#include "ui_solve_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The solver window: one relation solved for the quantity the student marks as unknown, in the
// units the problem gives. Not modal; Escape and Close hide it, and it keeps its values for
// the rest of the run. The answer follows every change: the window reads its fields into a
// kalorium::SolveRequest, solver/solve.h solves it, and the window words the outcome
// (app/solve_text.h). A problem is one line in laSolveMessage; nothing typed is lost.
//
// Each quantity is a row: rbSolve<Key> marks it as the unknown, edSolve<Key> holds its value
// and cobSolve<Key>Unit its unit; the keys and units are solver/relations.h's. The unknown's
// field shows the answer, read-only, and keeps what was typed in it for when it is a given
// value again; its unit list and cobSolveAnswerUnit are the same choice.
class TfSolve : public QDialog, private Ui::TfSolve {
    Q_OBJECT

public:
    TfSolve(QWidget* parent, const kalorium::TMaterials& materials);

    // A field of the main window as it takes part in the solver: its text and where it goes.
    struct MainText {
        kalorium::PrefilledField field;
        QString text;
    };
    // Sets the window up as the main window's calculation: the relation, the values typed
    // there in the main window's units, the material by its name, and its result as the
    // unknown.
    void Prefill(const kalorium::SolverPrefill& prefill, const std::vector<MainText>& texts,
                 const std::optional<std::string>& material);

    // The keyboard focus on the unknown's button, where the student marks another one.
    void FocusUnknown();

    // The handlers, named after the control and the event.
    void cobRelationChange();
    void cobSolveMaterialChange();
    void rbSolveUnknownChange();
    void rbSolveTemperaturesChange();
    void rbSolveLatentChange();
    void cobSolveAnswerUnitChange();
    void SolveNow();

private:
    struct Row {
        kalorium::Term quantity;
        QRadioButton* unknown = nullptr;
        QLineEdit* value = nullptr;
        QComboBox* unit = nullptr;
        QString typed;  // what the field held before it became the unknown or a material's
    };

    // The specific heat of one phase in heating through phase changes: typed, it replaces the
    // material's, which the empty field shows.
    struct PhaseRow {
        QLabel* label = nullptr;
        QLineEdit* value = nullptr;
        QComboBox* unit = nullptr;
    };

    void SetUpRows();
    void SetUpPhaseRows();
    bool Heating() const;
    // Heating's fields read as the engine takes them, and its answer shown.
    kalorium::HeatingFields HeatingRequest() const;
    void SolveHeatingNow();
    void ShowPhaseSpecHeats();
    void SetUpLists();
    void WireHandlers();
    void ApplyRelation();
    // Lays the relation's rows out in its order, each on the Tab path in that order.
    void ArrangeRows();
    void FillMaterialList(const std::string& remembered);
    void ShowConstant();
    void UpdateTabStops();

    kalorium::Relation CurrentRelation() const;
    bool Shown(kalorium::Term quantity) const;
    std::optional<kalorium::Term> Unknown() const;
    kalorium::Unit UnitOfRow(const Row& row) const;
    bool ConstantFromTable() const;
    std::optional<std::string> Source() const;
    // The chosen material's name as the data file has it, or the chosen object's words.
    std::string Remembered() const;
    kalorium::SolveRequest Request() const;
    // The accessible names of the quantities' fields, which the problem lines name.
    SolveText::Names Names() const;
    // The answer in its field and the unknown's, beside it unrounded, the working, announced.
    void ShowAnswer(kalorium::Term unknown, const QString& answer, const QString& unrounded,
                    const QStringList& working);
    void ShowProblem(const QString& line);
    // Marks quantity as the unknown: its field answers, the one before gets its text back.
    void MarkUnknown(std::optional<kalorium::Term> quantity);

    // The row of a quantity the solver offers.
    Row& RowOf(kalorium::Term quantity);
    const Row& RowOf(kalorium::Term quantity) const;

    const kalorium::TMaterials& materials_;
    std::array<PhaseRow, kalorium::kPhaseCount> phaseRows_;
    std::vector<Row> rows_;                   // one per quantity with a key, in the order of Term
    std::optional<kalorium::Term> answered_;  // the row that shows the answer
    std::optional<kalorium::Term> filled_;    // the row a material filled in
    QString announced_;
};
