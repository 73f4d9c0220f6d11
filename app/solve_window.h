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

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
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
    void btSolveAddBodyClick();
    void btSolveRemoveBodyClick();
    void SolveNow();

private:
    // What names a row: the button's caption and the screen reader's names of the button, the
    // field and the unit list.
    struct RowWords {
        QString caption;
        QString solveFor;
        QString name;
        QString unitName;
    };
    struct Row {
        kalorium::Term quantity;
        QRadioButton* unknown = nullptr;
        QLineEdit* value = nullptr;
        QComboBox* unit = nullptr;
        QString typed;   // what the field held before it became the unknown or a material's
        RowWords words;  // as the form names the row
    };

    // The specific heat of one phase in heating through phase changes: typed, it replaces the
    // material's, which the empty field shows.
    struct PhaseRow {
        QLabel* label = nullptr;
        QLineEdit* value = nullptr;
        QComboBox* unit = nullptr;
    };

    // A mixing body's mass, specific heat or start, or the final temperature: the button that
    // marks it as the unknown, its value and its unit.
    struct MixCell {
        kalorium::Term quantity = kalorium::Term::Mass;
        QRadioButton* unknown = nullptr;
        QLineEdit* value = nullptr;
        QComboBox* unit = nullptr;
        QString typed;  // what the field held before it answered or showed the material's
        enum class Shows { Typed, Answer, Material } shows = Shows::Typed;
    };
    struct BodyRow {
        QLabel* label = nullptr;
        QComboBox* material = nullptr;
        MixCell mass;
        MixCell specHeat;
        MixCell start;
    };

    void SetUpRows();
    // Heating calls its two temperatures the start and the end; the other relations keep the
    // form's words.
    void NameRows();
    void SetUpPhaseRows();
    bool Heating() const;
    // Mixing's rows (solve_window_mixing.cpp).
    bool Mixing() const;
    void SetUpMixing();
    MixCell MakeMixCell(kalorium::Term quantity, const QString& key, const QString& symbol,
                        const QString& name, const QString& solveFor);
    void FillBodyMaterials(BodyRow& body);
    void ShowMixingRows();
    // Places mixing's controls on the Tab path after previous; returns the last.
    QWidget* ChainMixing(QWidget* previous);
    const MixCell* MixUnknownCell() const;
    // Each mixing field shows what was typed, the answer, or its material's specific heat.
    void ShowMixCells();
    const kalorium::TMaterial* BodyMaterial(const BodyRow& body) const;
    kalorium::MixFields MixingRequest() const;
    void SolveMixingNow();
    // The names the problem lines give a body's fields and the final temperature.
    SolveText::Names MixNames(std::optional<std::size_t> body) const;
    // Heating's fields read as the engine takes them, and its answer shown.
    kalorium::HeatingFields HeatingRequest() const;
    void SolveHeatingNow();
    void ShowPhaseSpecHeats();
    // The chosen material's phases; nothing for the custom entry.
    std::optional<kalorium::PhaseData> HeatingMaterial() const;
    // The side of a point the start and the end are on: a choice where the temperature is
    // exactly a point of the material, else the one phase there, shown and disabled.
    void SetUpSideLists();
    void ShowSides();
    static std::optional<kalorium::Phase> ChosenSide(const QComboBox* list);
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
    // The answer in its field and the unknown's, beside it unrounded, the working, announced;
    // a message that goes with the answer is announced with it.
    void ShowAnswer(QLineEdit* unknown, const QString& answer, const QString& unrounded,
                    const QStringList& working, const QString& message = {});
    void ShowProblem(const QString& line);
    // "Unrounded: 3096000 J".
    static QString Unrounded(double value, kalorium::Unit unit);
    // The program's own texts in the value fields run no handler: only the user's do, whether
    // typed or set by assistive technology.
    static void SetValueText(QLineEdit* field, const QString& text);
    // Marks quantity as the unknown: its field answers, the one before gets its text back.
    void MarkUnknown(std::optional<kalorium::Term> quantity);

    // The row of a quantity the solver offers.
    Row& RowOf(kalorium::Term quantity);
    const Row& RowOf(kalorium::Term quantity) const;

    const kalorium::TMaterials& materials_;
    std::array<PhaseRow, kalorium::kPhaseCount> phaseRows_;
    QComboBox* cobSolveTemp1Phase = nullptr;
    QComboBox* cobSolveTemp2Phase = nullptr;
    std::array<QLabel*, 2> sideLabels_{};
    std::vector<Row> rows_;                   // one per quantity with a key, in the order of Term
    std::optional<kalorium::Term> answered_;  // the row that shows the answer
    std::optional<kalorium::Term> filled_;    // the row a material filled in
    QString announced_;
    std::array<BodyRow, kalorium::kMostBodies> bodies_;
    MixCell final_;
    std::size_t bodyCount_ = kalorium::kFewestBodies;
    QButtonGroup* bgSolveMixUnknown = nullptr;
    QPushButton* btSolveAddBody = nullptr;
    QPushButton* btSolveRemoveBody = nullptr;
    QLabel* laSolveNeglected = nullptr;
    QWidget* bodyButtons_ = nullptr;
};
