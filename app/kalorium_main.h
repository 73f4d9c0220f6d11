#pragma once

#include <QComboBox>
#include <QMainWindow>
#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/material_list_model.h"
#include "materials/material_phase.h"
#include "materials/material_table.h"
#include "modes/calculation.h"
#include "modes/mode_layout.h"
#include "modes/mode_materials.h"
#include "modes/working.h"
#include "ui_kalorium_main.h"

class QAction;
class TfSolve;
class TfWorking;

// The main window of Kalorium.
//
// Who decides what, layer by layer from the bottom: core/ reads and writes numbers
// (core/number_text) and converts temperatures; materials/ reads the data file and tells a
// material's phase; modes/ holds one file per calculation mode behind the contract of
// modes/mode.h (layout, captions, checks, limits, listed constants, formula and working), with
// one table of quantities (modes/quantities.h), and the code that reads the modes without
// naming one: modes/mode_layout says which controls a mode shows and which captions it writes,
// modes/mode_materials which materials it lists and which constants are shown in which format,
// modes/calculation checks the inputs and computes the results, modes/working describes the
// worked solution. Below the window the mode, the kinds and the units are types
// (modes/calc_mode.h) and texts are ids (modes/text_ids.h): the window turns its state fields
// into those types at its edge (app/mode_keys.h) and words the ids through Qt's translation
// functions (app/words.h, app/working_text.h). This window only reads its controls, calls those
// functions and writes their answers back; it never tests which mode it is in. Every handler is
// connected in WireHandlers through Guarded (widgets/handler_guard.h), so an exception ends the
// handler and reaches the general error report instead of crossing Qt's event loop.
//
// One calculation: a menu command (mCalcTransferClick) sets iCalc, and ShowCalcFields,
// SetCalcLabels, FillMaterials and ShowConstants arrange the fields of the mode. The user
// types, presses "Calculation", and btCalcClick reads the shown fields, lets modes/calculation
// check them (a failure goes to a "Data error" box with the focus in its field), fills the
// scales table and writes the result with its unit into edCalcResult. It then hands
// modes/working's description of the calculation, built on the values the formula computed, to
// PublishWorking, which words it (app/working_text) for the working window. ShowSolver opens
// the solver (app/solve_window, TfSolve) on the same calculation: solver/ solves any quantity of
// a relation, with each mode's relation solved beside its formula in modes/.
//
// The window's members are defined in files named after it: kalorium_main.cpp (its set-up, the
// mode commands and the other handlers), kalorium_main_calculation.cpp (the calculation command),
// kalorium_main_layout.cpp (the design geometry and how it grows for wider captions),
// kalorium_main_working.cpp (the working it hands to its Working window, app/working_window)
// and kalorium_main_solve.cpp (the calculation it hands to the solver).
// What knows no window (control states, accessibility, keys, values drawn whole, how the design
// layout grows, the placement on the screen) lies below it and the other windows, in widgets/.
//
// sgScale's title row is its horizontal header: row r of the scales table (1 or 2) is table
// row r - 1.
class TfKalorium : public QMainWindow, private Ui::TfKalorium {
    Q_OBJECT

    friend void ShowCalcFields(int calcMode);
    friend void SetCalcLabels(int calcMode, const QString& first, const QString& second);
    friend void FillMaterials(int calcMode, const kalorium::TMaterials& materials,
                              kalorium::MaterialFilter filter, int& materialIndex);
    friend void ShowConstants(int calcMode, const QString& kind, const QString& unit,
                              const std::string& materialName,
                              const kalorium::TMaterials& materials);

public:
    explicit TfKalorium(QWidget* parent = nullptr);
    ~TfKalorium() override;

    // The handlers, named after the control and the event; none takes an argument.
    void FormCreate();
    void mCalcScalesClick();
    void mCalcExpansionClick();
    void mCalcTransferClick();
    void mCalcPhasesClick();
    void mCalcConductionClick();
    void mCalcRadiationClick();
    void mCalcExitClick();
    void mSettingsKcalClick();
    void mSettingsNoConstCheckClick();
    void mHelpHelpClick();
    void mHelpAboutClick();
    void btCalcClick();
    void rbSelect1Change();
    void rbSelect2Change();
    void cobScalesChange();
    void cobMaterialChange();
    void cobObjectChange();

    int iCalc = 0;
    int iMaterial = 0;
    double rTemp1 = 0;
    double rTemp2 = 0;
    double rQuantity = 0;
    double rQuantity2 = 0;
    double rConstant = 0;
    double rConstant2 = 0;
    double rResult = 0;
    QString sExpansion;
    QString sPhaseChange;
    QString sTempUnit;
    QString sHeatUnit;
    bool bStart = false;
    kalorium::TMaterials aMaterials;

    // The working of the last successful calculation, shown in fWorking, which is created the
    // first time acWorking (Alt+W, and the context menus of edCalcResult and sgScale) asks
    // for it (app/kalorium_main_working.cpp, the menus in app/working_menus.h).
    QAction* acWorking = nullptr;
    TfWorking* fWorking = nullptr;
    void ShowWorking();

    // The solver, created the first time acSolve (Alt+P, the result field's context menu and
    // the Working window's button) asks for it, and set up each time as this window's
    // calculation (app/kalorium_main_solve.cpp).
    QAction* acSolve = nullptr;
    TfSolve* fSolve = nullptr;
    void ShowSolver();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The window's font at the design's pixel size (widgets/design_scale.h).
    static QFont DesignWindowFont(const QFont& base);
    // The design's fonts and sizes, and the design's places, kept for GrowToCaptions
    // (app/kalorium_main_layout.cpp).
    void ApplyDesignScale();
    // Lays the shown controls out from their design places, their columns moved as far as their
    // captions need (widgets/grown_layout.h), and sizes the window to match, at most as wide as
    // fits a 1366 x 768 screen at scale 1.25: called whenever captions change. In English
    // nothing moves.
    void GrowToCaptions();
    // A control's design place moves, as the result's label does between modes.
    void MoveInDesign(QWidget* control, int designLeft);
    int NeededWidth(QWidget* control, const QRect& design) const;
    // The width of a column of the scales table: its design width, or its title's if wider.
    int TitleColumnWidth(int column) const;
    std::vector<std::pair<QWidget*, QRect>> designBoxes_;
    std::vector<int> designColumnWidths_;
    void SetUpMaterialList();
    void ApplyFieldColours();
    void FillObjectList();
    void WireHandlers();
    // Placement on the screen, values drawn whole, and the keys that reach the lists.
    void WireReach();
    // What a screen reader says after a calculation, through the focused button: the result,
    // or in the scales mode the table's temperatures.
    void AnnounceResult();
    void AnnounceScales();

    // The texts the current mode passes to SetCalcLabels and ShowConstants.
    std::pair<QString, QString> ModeTexts() const;
    QWidget* CaptionControl(kalorium::CaptionTarget target) const;
    std::vector<QWidget*> GroupControls(kalorium::ControlGroup group) const;
    // Empties the result field, the phase label and the working, and what a screen reader
    // says of the result: a value shown under a unit or kind no longer chosen is a wrong result.
    void ForgetResult();
    // The whole command of a mode that works with a material.
    void EnterMaterialMode(kalorium::CalcMode mode);
    void FocusTemperature();
    void ShowConstantsOfChoice();
    // The stages of btCalcClick.
    kalorium::CalcRequest ReadCalcRequest();
    void ShowResult(const kalorium::CalcRequest& request,
                    const kalorium::CheckedCalculation& checked,
                    const kalorium::FieldValues& values);
    // Writes the phase label and gives what it tells, the rule that decided it included.
    kalorium::PhaseLabel ShowPhase(const kalorium::CheckedCalculation& checked,
                                   const kalorium::FieldValues& values);

    void WireWorking();
    // The working follows every successful calculation; a mode switch empties it.
    void PublishWorking(const kalorium::Working& working,
                        const std::optional<kalorium::PhaseLabel>& phase);
    void ClearWorking();
    // The chosen material's or object's name; nullopt for "--custom--".
    std::optional<std::string> ConstantSource() const;
    QString workingText_;

    // The items of cobMaterial, owned by it; FillMaterials replaces them.
    MaterialListModel* materialList = nullptr;
    // cobMaterial's style once its list has grown long; owned by it.
    QStyle* longListStyle = nullptr;
};

extern TfKalorium* fKalorium;

// Shows the controls of a mode and empties its fields and the scales table.
void ShowCalcFields(int calcMode);
// Writes the captions of a mode (first and second as kalorium::ModeTexts gives them) and
// opens both constant fields, empty.
void SetCalcLabels(int calcMode, const QString& first, const QString& second);
// Rebuilds cobMaterial for the mode, selects the remembered choice and writes its index.
void FillMaterials(int calcMode, const kalorium::TMaterials& materials,
                   kalorium::MaterialFilter filter, int& materialIndex);
// Shows the named material's constants read-only, or opens both fields for the custom entry.
void ShowConstants(int calcMode, const QString& kind, const QString& unit,
                   const std::string& materialName, const kalorium::TMaterials& materials);

// The name of a material item as the data file has it: a name that is not valid UTF-8 keeps
// its bytes, which the item's text would have replaced; empty for no item.
std::string MaterialName(const QComboBox* list, int index);
