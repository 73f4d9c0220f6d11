/*
 * Runs the solver's window, which recalculates as soon as a field, list or button changes.
 * ApplyRelation lays the window out for the chosen relation, marks the row being solved for and
 * fills in the material's constant; SolveNow then gathers the rows into a request, hands it to the
 * solver and ends in ShowAnswer or ShowProblem. Heating through phase changes and mixing share the
 * window and branch off to their own solving steps. The optional marks answered_ and filled_ say
 * which row holds the answer and which the material's constant, and that row's typed text waits in
 * row.typed until the mark moves on. Texts the program writes into the rows go through
 * SetValueText, so they do not start another solve.
 */
#include "app/solve_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "app/heating_text.h"
#include "app/solve_text.h"
#include "app/words.h"
#include "core/number_style.h"
#include "core/number_text.h"
#include "materials/material_selection.h"
#include "solver/typed_value.h"
#include "widgets/accessibility.h"
#include "widgets/control_state.h"
#include "widgets/handler_guard.h"
#include "widgets/utf8.h"
#include "widgets/window_placement.h"

using namespace kalorium;

namespace {

// The frame's place on the screen beside the main window, where it fits.
constexpr QPoint kDesignPlace{80, 40};
// The line of the form's grid where the quantities begin, below the relation, the two choices,
// the material and the headings.
constexpr int kFirstQuantityLine = 5;
// The characters the material list is wide enough for.
constexpr int kMaterialListCharacters = 16;
// Heating through phase changes follows the relations in the list.
constexpr int kHeatingItem = static_cast<int>(kRelationCount);
// Mixing follows heating.
constexpr int kMixingItem = kHeatingItem + 1;
// Heating's quantities in the window's order, and those it can be solved for.
constexpr std::array kHeatingQuantities{Term::Mass, Term::Temperature1, Term::Temperature2,
                                        Term::Heat, Term::Power};
// Unknown() uses this list to filter the checked button, and HeatingUnknownOf translates its
// entries, so a quantity added here needs its own case there too.
constexpr std::array kHeatingUnknowns{Term::Heat, Term::Temperature2, Term::Mass};

bool CanBeHeatingUnknown(Term quantity) {
    return std::ranges::find(kHeatingUnknowns, quantity) != kHeatingUnknowns.end();
}

// Whatever is neither the end temperature nor the mass becomes Heat, so a start temperature or a
// power would be turned into Heat without any sign. Callers pass the result of Unknown(), which
// while heating is shown yields just the members of kHeatingUnknowns.
HeatingUnknown HeatingUnknownOf(Term quantity) {
    return quantity == Term::Temperature2 ? HeatingUnknown::EndTemperature
           : quantity == Term::Mass       ? HeatingUnknown::Mass
                                          : HeatingUnknown::Heat;
}

}  // namespace

// The rows' textChanged is wired to SolveNow, and setText emits it for the program's writes as
// well. Without the blocker, ShowAnswer writing its result into the unknown's row would start a
// new solve from inside the running one. The blocker restores the field's previous signal state
// when it goes out of scope.
void TfSolve::SetValueText(QLineEdit* field, const QString& text) {
    const QSignalBlocker quiet(field);
    field->setText(text);
}

// Nothing is converted here: the value must already be in the given unit.
QString TfSolve::Unrounded(double value, Unit unit) {
    //: The answer beside its rounded value: "Unrounded: 3096000 J".
    return tr("Unrounded: %1 %2")
        .arg(Q(StyledNumber(value, kAllFigures)), SolveText::UnitName(unit));
}

// The parent must not be null, since its font is read.
TfSolve::TfSolve(QWidget* parent, const TMaterials& materials)
    : QDialog(parent), materials_(materials) {
    // Creates the form's widgets, which SetUpRows looks up by name, so it has to come first.
    setupUi(this);
    setModal(false);
    // The main window's design font; the title bar offers closing only.
    setFont(parent->font());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    SetUpRows();
    SetUpPhaseRows();
    SetUpSideLists();
    SetUpMixing();
    SetUpLists();
    // Comes after the rows and lists are complete for two reasons: the handlers keep references to
    // the elements of rows_, so no row may be added later, and the first selections made in
    // SetUpLists must not start a solve while the window is half built.
    WireHandlers();
    SetFieldColour(edSolveAnswer, Qt::yellow);
    // A wrapped label takes the height its width needs, which the window's least size does not
    // count: the message keeps room for two lines, the rule for four.
    const int line = fontMetrics().lineSpacing();
    laSolveMessage->setMinimumHeight(2 * line);
    laSolveRounding->setMinimumHeight(4 * line);
    // A long material or object name must not widen the window beyond a small screen; the
    // list's popup still shows each name whole.
    cobSolveMaterial->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cobSolveMaterial->setMinimumContentsLength(kMaterialListCharacters);
    KeepOnScreenWhenShown(this, kDesignPlace);
    SettleCarets(this);
    ReadChoicesAloud(this);
    // The selections made in SetUpLists ran no handler, so the first layout and the first solve
    // are started here.
    ApplyRelation();
}

// Builds one Row for each quantity that has a key, finding its three controls by object name: the
// key is put after "rbSolve" and "edSolve", and between "cobSolve" and "Unit". A form that lacks
// one of them gives a null pointer, which is dereferenced a few lines below, so a new key in the
// quantity table needs its three widgets in the form.
void TfSolve::SetUpRows() {
    for (std::size_t i = 0; i < kTermCount; ++i) {
        const auto quantity = static_cast<Term>(i);
        const QString key = Q(QuantityOf(quantity).key);
        if (key.isEmpty()) {
            // A quantity without a key gets no row, and RowOf must not be asked for it.
            continue;
        }
        Row row;
        row.quantity = quantity;
        row.unknown = findChild<QRadioButton*>(QStringLiteral("rbSolve") + key);
        row.value = findChild<QLineEdit*>(QStringLiteral("edSolve") + key);
        row.unit = findChild<QComboBox*>(QStringLiteral("cobSolve") + key + QStringLiteral("Unit"));
        // The form's own wording is kept so that NameRows can return to it after heating has
        // renamed the row.
        row.words = {row.unknown->text(), row.unknown->accessibleName(),
                     row.value->accessibleName(), row.unit->accessibleName()};
        rows_.push_back(row);
    }
}

// Gives the two temperature rows their start and end wording while heating is shown, and every
// other case the wording saved in row.words. It starts from the saved words each time, so it can
// run after any change of relation without the names drifting.
void TfSolve::NameRows() {
    const auto heatingWords = [](Term quantity) -> std::optional<RowWords> {
        switch (quantity) {
            case Term::Temperature1:
                return RowWords{tr("Start temperature t₁", "The name of a quantity and its symbol"),
                                tr("Solve for the start temperature"), tr("Start temperature"),
                                tr("%1 unit").arg(tr("Start temperature"))};
            case Term::Temperature2:
                return RowWords{tr("End temperature t₂", "The name of a quantity and its symbol"),
                                tr("Solve for the end temperature"), tr("End temperature"),
                                tr("%1 unit").arg(tr("End temperature"))};
            default:
                return std::nullopt;
        }
    };
    for (Row& row : rows_) {
        const std::optional<RowWords> heating =
            Heating() ? heatingWords(row.quantity) : std::nullopt;
        // Refers either to the local optional or to the row itself; both outlive the uses below.
        const RowWords& words = heating ? *heating : row.words;
        row.unknown->setText(words.caption);
        row.unknown->setAccessibleName(words.solveFor);
        row.value->setAccessibleName(words.name);
        row.unit->setAccessibleName(words.unitName);
        SetDescriptionPart(row.unit, DescriptionPart::Hint, words.unitName);
    }
}

// Creates the three specific heat rows in code; ArrangeRows puts them into the grid later. The
// order solid, liquid, gas matters, because the same index picks the material's specHeat in
// ShowPhaseSpecHeats and the typed one in HeatingRequest.
void TfSolve::SetUpPhaseRows() {
    const std::array<QString, kPhaseCount> keys{QStringLiteral("Solid"), QStringLiteral("Liquid"),
                                                QStringLiteral("Gas")};
    const std::array<QString, kPhaseCount> names{tr("Specific heat of the solid"),
                                                 tr("Specific heat of the liquid"),
                                                 tr("Specific heat of the gas")};
    for (std::size_t i = 0; i < kPhaseCount; ++i) {
        PhaseRow& row = phaseRows_[i];
        const QString key = QStringLiteral("SpecHeat") + keys[i];
        row.label = new QLabel(names[i], this);
        row.label->setObjectName(QStringLiteral("laSolve") + key);
        row.value = new QLineEdit(this);
        row.value->setObjectName(QStringLiteral("edSolve") + key);
        row.value->setAccessibleName(names[i]);
        row.label->setBuddy(row.value);
        row.unit = new QComboBox(this);
        row.unit->setObjectName(QStringLiteral("cobSolve") + key + QStringLiteral("Unit"));
        //: The accessible name of a unit list: "Specific heat of the solid unit".
        row.unit->setAccessibleName(tr("%1 unit").arg(names[i]));
        SetDescriptionPart(row.unit, DescriptionPart::Hint, row.unit->accessibleName());
        for (const Unit unit : QuantityOf(Term::SpecificHeat).units) {
            // The unit travels as the item's data, which HeatingRequest casts back, so the wording
            // of the item can be translated freely.
            row.unit->addItem(SolveText::UnitName(unit), static_cast<int>(unit));
        }
        connect(row.value, &QLineEdit::textChanged, this, Guarded(this, &TfSolve::SolveNow));
        connect(row.unit, &QComboBox::activated, this, Guarded(this, &TfSolve::SolveNow));
    }
}

void TfSolve::SetUpSideLists() {
    const std::array<QString, 2> names{tr("Phase at the start"), tr("Phase at the end")};
    // Pointers to the member pointers, so that the loop can store each new list in its own member.
    std::array<QComboBox**, 2> lists{&cobSolveTemp1Phase, &cobSolveTemp2Phase};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        auto* list = new QComboBox(this);
        list->setObjectName(i == 0 ? QStringLiteral("cobSolveTemp1Phase")
                                   : QStringLiteral("cobSolveTemp2Phase"));
        list->setAccessibleName(names[i]);
        SetDescriptionPart(list, DescriptionPart::Hint, names[i]);
        connect(list, &QComboBox::activated, this, Guarded(this, &TfSolve::SolveNow));
        *lists[i] = list;
        sideLabels_[i] = new QLabel(names[i], this);
        // Swaps the three letters "cob" for "la": "cobSolveTemp1Phase" gives "laSolveTemp1Phase".
        sideLabels_[i]->setObjectName(list->objectName().replace(0, 3, QStringLiteral("la")));
        sideLabels_[i]->setBuddy(list);
    }
}

// A phase counts as chosen just while its list is enabled, which ShowSides allows for two or more
// phases. A list with a single entry shows a fact and not a choice, and yields nullopt.
std::optional<Phase> TfSolve::ChosenSide(const QComboBox* list) {
    return list->isEnabled() && list->currentIndex() >= 0
               ? std::optional(static_cast<Phase>(list->currentData().toInt()))
               : std::nullopt;
}

// Refills both phase lists from the temperatures now typed. The list ends up empty and disabled
// when there is no table material, when that temperature is the unknown, or when its text cannot
// be read.
void TfSolve::ShowSides() {
    const std::optional<PhaseData> data = HeatingMaterial();
    const std::optional<Term> unknown = Unknown();
    for (const auto& [quantity, list] : {std::pair{Term::Temperature1, cobSolveTemp1Phase},
                                         std::pair{Term::Temperature2, cobSolveTemp2Phase}}) {
        std::optional<double> celsius;
        const Row& row = RowOf(quantity);
        if (data && quantity != unknown) {
            const auto read = ReadTyped(quantity, SolveField{S(row.value->text()), UnitOfRow(row)});
            if (const auto* value = std::get_if<TypedValue>(&read)) {
                // The value in the quantity's base unit, which the phase lookups below take as
                // degrees Celsius whatever unit the row shows.
                celsius = value->base;
            }
        }
        const std::vector<Phase> phases =
            celsius ? PhasesAt(*data, *celsius) : std::vector<Phase>{};
        // The choice made stays while it is still one of the sides; else the row's own side.
        const std::optional<Phase> chosen = ChosenSide(list);
        const QSignalBlocker quiet(list);
        // The earlier choice had to be read before this, since clearing the list also removes its
        // current item.
        list->clear();
        for (const Phase phase : phases) {
            list->addItem(HeatingText::PhaseName(phase), static_cast<int>(phase));
        }
        const Phase shown = chosen && std::ranges::find(phases, *chosen) != phases.end()
                                ? *chosen
                                : (celsius ? PhaseAt(*data, *celsius) : Phase::Solid);
        // For an empty list findData gives -1, which leaves nothing selected.
        list->setCurrentIndex(list->findData(static_cast<int>(shown)));
        list->setEnabled(phases.size() > 1);
    }
}

bool TfSolve::Heating() const {
    return cobRelation->currentIndex() == kHeatingItem;
}

bool TfSolve::Mixing() const {
    return cobRelation->currentIndex() == kMixingItem;
}

// The result of the search is dereferenced unchecked, so the quantity must be one for which
// SetUpRows made a row.
TfSolve::Row& TfSolve::RowOf(Term quantity) {
    return *std::ranges::find(rows_, quantity, &Row::quantity);
}

const TfSolve::Row& TfSolve::RowOf(Term quantity) const {
    return *std::ranges::find(rows_, quantity, &Row::quantity);
}

void TfSolve::SetUpLists() {
    for (Row& row : rows_) {
        // On Linux a list is named by its current item, and a unit list has no label: its
        // description tells assistive technology which quantity's unit it is.
        SetDescriptionPart(row.unit, DescriptionPart::Hint, row.unit->accessibleName());
        for (const Unit unit : QuantityOf(row.quantity).units) {
            row.unit->addItem(SolveText::UnitName(unit), static_cast<int>(unit));
        }
    }
    for (int item = 0; item < cobRelation->count(); ++item) {
        // Each item carries its own position, which CurrentRelation casts to a Relation. The form
        // must therefore list the relations in the order of the enumeration, followed by heating
        // and then mixing.
        cobRelation->setItemData(item, item);
    }
    cobRelation->setCurrentIndex(static_cast<int>(Relation::HeatTransfer));
    RowOf(Term::Heat).unknown->setChecked(true);
}

void TfSolve::WireHandlers() {
    connect(btSolveClose, &QPushButton::clicked, this, &QDialog::reject);
    // activated comes only from the user's choice; the program's own selections run nothing.
    connect(cobRelation, &QComboBox::activated, this, Guarded(this, &TfSolve::cobRelationChange));
    connect(cobSolveMaterial, &QComboBox::activated, this,
            Guarded(this, &TfSolve::cobSolveMaterialChange));
    connect(cobSolveAnswerUnit, &QComboBox::activated, this,
            Guarded(this, &TfSolve::cobSolveAnswerUnitChange));
    // Each handler runs for the button that is now checked, once per change.
    const auto onChecked = [this](QButtonGroup* group, void (TfSolve::*handler)()) {
        for (QAbstractButton* button : group->buttons()) {
            connect(button, &QAbstractButton::toggled, this, Guarded([this, button, handler] {
                        if (button->isChecked()) {
                            (this->*handler)();
                        }
                    }));
        }
    };
    onChecked(bgSolveUnknown, &TfSolve::rbSolveUnknownChange);
    onChecked(bgSolveTemperatures, &TfSolve::rbSolveTemperaturesChange);
    onChecked(bgSolveLatent, &TfSolve::rbSolveLatentChange);
    for (Row& row : rows_) {
        // Unlike activated, textChanged also fires when the program sets the text, so writes to
        // these fields belong in SetValueText.
        connect(row.value, &QLineEdit::textChanged, this, Guarded(this, &TfSolve::SolveNow));
        // Keeps the answer's unit list in step when the unknown's own unit changes;
        // cobSolveAnswerUnitChange does the same the other way round. The two do not call each
        // other, because setCurrentIndex does not emit activated.
        connect(row.unit, &QComboBox::activated, this, Guarded([this, &row] {
                    if (Unknown() == row.quantity) {
                        cobSolveAnswerUnit->setCurrentIndex(row.unit->currentIndex());
                    }
                    SolveNow();
                }));
    }
}

// The item data of heating and mixing is kRelationCount and the number after it, neither of which
// is a Relation, so they must be caught before the cast.
Relation TfSolve::CurrentRelation() const {
    // Heating through phase changes and mixing take heat transfer's material list and unknown.
    return Heating() || Mixing() ? Relation::HeatTransfer
                                 : static_cast<Relation>(cobRelation->currentData().toInt());
}

// Decides from the choices made and not from the widgets' visibility, so it is right even before
// ArrangeRows has shown or hidden anything.
bool TfSolve::Shown(Term quantity) const {
    if (Mixing()) {
        return false;
    }
    if (Heating()) {
        return std::ranges::find(kHeatingQuantities, quantity) != kHeatingQuantities.end();
    }
    const RelationRow& relation = kalorium::RelationOf(CurrentRelation());
    if (!Takes(relation, quantity)) {
        return false;
    }
    if (!relation.differenceOrTemperatures) {
        return true;
    }
    const bool byTemperatures = rbSolveByTemperatures->isChecked();
    // The difference and the separate temperatures exclude each other. With "by temperatures"
    // checked, the difference gives false, a temperature gives true, and a quantity that is
    // neither, such as the mass, gives true in both modes.
    return quantity == Term::TemperatureDifference ? !byTemperatures
                                                   : !IsTemperaturePart(quantity) || byTemperatures;
}

// A checked button counts just while its row belongs to the current relation, so the result is
// empty after a switch that hides the row, until ApplyRelation checks another. It is also empty
// throughout mixing, where Shown is false for every row and the unknown is a cell of the mixing
// table.
std::optional<Term> TfSolve::Unknown() const {
    for (const Row& row : rows_) {
        if (row.unknown->isChecked() && Shown(row.quantity) &&
            (!Heating() || CanBeHeatingUnknown(row.quantity))) {
            return row.quantity;
        }
    }
    return std::nullopt;
}

Unit TfSolve::UnitOfRow(const Row& row) const {
    return static_cast<Unit>(row.unit->currentData().toInt());
}

// Brings the whole window in line with the relation and the temperature choice. The order counts:
// the unknown must be settled before MarkUnknown, the material list filled before ShowConstant and
// ShowPhaseSpecHeats read its selection, and SolveNow comes last because it reads all of them.
void TfSolve::ApplyRelation() {
    const RelationRow& relation = kalorium::RelationOf(CurrentRelation());
    for (QWidget* choice :
         std::initializer_list<QWidget*>{rbSolveByDifference, rbSolveByTemperatures}) {
        choice->setVisible(relation.differenceOrTemperatures && !Heating() && !Mixing());
    }
    for (QWidget* kind : std::initializer_list<QWidget*>{rbSolveFusion, rbSolveVaporization}) {
        kind->setVisible(relation.latentKind);
    }
    // Mixing's bodies each have their material list and their own headings.
    const bool materials = relation.materials != MaterialSource::None && !Mixing();
    laSolveMaterial->setVisible(materials);
    cobSolveMaterial->setVisible(materials);
    for (QWidget* heading : std::initializer_list<QWidget*>{
             laSolveUnknownHeading, laSolveValueHeading, laSolveUnitHeading}) {
        heading->setVisible(!Mixing());
    }
    // The rows that go are hidden before the others come, so that the two are never shown at
    // once: the window would grow for both and keep that size.
    if (!Mixing()) {
        ShowMixingRows();
    }
    NameRows();
    ArrangeRows();
    if (Mixing()) {
        ShowMixingRows();
    }
    if (!Unknown()) {
        // A relation starts with what the main window computes.
        RowOf(relation.result).unknown->setChecked(true);
    }
    // Remembered() is evaluated before the list is cleared, which is how the material survives a
    // change of relation if the new list has it too.
    FillMaterialList(Remembered());
    MarkUnknown(Unknown());
    ShowMixCells();
    ShowConstant();
    ShowPhaseSpecHeats();
    UpdateTabStops();
    SolveNow();
}

// Places the rows in the grid and rebuilds the tab order to match. Hidden rows keep lines of their
// own after the shown ones, so every quantity has a cell whichever relation is chosen.
void TfSolve::ArrangeRows() {
    // The relation's quantities in its own order, then the others, hidden.
    std::vector<Row*> order;
    const std::span<const Term> quantities =
        Heating() ? std::span<const Term>(kHeatingQuantities)
                  : kalorium::RelationOf(CurrentRelation()).quantities;
    for (const Term quantity : quantities) {
        order.push_back(&RowOf(quantity));
    }
    for (Row& row : rows_) {
        if (std::ranges::find(order, &row) == order.end()) {
            order.push_back(&row);
        }
    }
    QWidget* previous = cobSolveMaterial;
    for (std::size_t i = 0; i < order.size(); ++i) {
        Row& row = *order[i];
        const bool shown = Shown(row.quantity);
        const int line = kFirstQuantityLine + static_cast<int>(i);
        int column = 0;
        for (QWidget* control : std::initializer_list<QWidget*>{row.unknown, row.value, row.unit}) {
            loSolveValues->removeWidget(control);
            loSolveValues->addWidget(control, line, column++);
            control->setVisible(shown);
            // setTabOrder puts the second control right after the first, so the chain is built
            // from front to back; previous carries its end on through the phase rows, the side
            // lists, mixing and the closing controls.
            setTabOrder(previous, control);
            previous = control;
        }
        // The button names its row; where the quantity cannot be the unknown it stays, off.
        row.unknown->setEnabled(!Heating() || CanBeHeatingUnknown(row.quantity));
    }
    // Heating's specific heats of the phases right below its quantities, on lines whose other
    // rows are hidden while heating is shown.
    const int firstPhaseLine = kFirstQuantityLine + static_cast<int>(kHeatingQuantities.size());
    for (std::size_t i = 0; i < kPhaseCount; ++i) {
        const PhaseRow& row = phaseRows_[i];
        int column = 0;
        for (QWidget* control : std::initializer_list<QWidget*>{row.label, row.value, row.unit}) {
            loSolveValues->removeWidget(control);
            loSolveValues->addWidget(control, firstPhaseLine + static_cast<int>(i), column++);
            control->setVisible(Heating());
        }
        for (QWidget* control : std::initializer_list<QWidget*>{row.value, row.unit}) {
            setTabOrder(previous, control);
            previous = control;
        }
    }
    // Below them the start's and the end's side of a point.
    const std::array<QComboBox*, 2> sides{cobSolveTemp1Phase, cobSolveTemp2Phase};
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const int line = firstPhaseLine + static_cast<int>(kPhaseCount + i);
        loSolveValues->removeWidget(sideLabels_[i]);
        loSolveValues->addWidget(sideLabels_[i], line, 0);
        loSolveValues->removeWidget(sides[i]);
        loSolveValues->addWidget(sides[i], line, 1);
        sideLabels_[i]->setVisible(Heating());
        sides[i]->setVisible(Heating());
        setTabOrder(previous, sides[i]);
        previous = sides[i];
    }
    // Returns the control the chain goes on from, so that the answer follows mixing's controls.
    previous = ChainMixing(previous);
    for (QWidget* control : std::initializer_list<QWidget*>{edSolveAnswer, cobSolveAnswerUnit,
                                                            meSolveWorking, btSolveClose}) {
        setTabOrder(previous, control);
        previous = control;
    }
}

// Both filled lists end with the custom entry, which ConstantFromTable relies on. A relation
// without materials leaves the list empty.
void TfSolve::FillMaterialList(const std::string& remembered) {
    cobSolveMaterial->clear();
    switch (kalorium::RelationOf(CurrentRelation()).materials) {
        case MaterialSource::None:
            return;
        case MaterialSource::Materials: {
            const MaterialRows list = SolverMaterials(CurrentRelation(), materials_, remembered);
            // Each item holds its name as the data file has it; the custom entry is worded.
            for (const std::size_t row : list.rows) {
                const std::string& name = materials_[row].Name;
                cobSolveMaterial->addItem(Q(name), QByteArray::fromStdString(name));
            }
            cobSolveMaterial->addItem(CustomItemText());
            cobSolveMaterial->setCurrentIndex(list.selected);
            return;
        }
        case MaterialSource::Objects: {
            for (const RadiationObject& object : kRadiationObjects) {
                cobSolveMaterial->addItem(Word(object.name));
            }
            cobSolveMaterial->addItem(CustomItemText());
            // Searched after the custom entry is added, so that a remembered custom choice is
            // found as well. A name the objects do not have falls back to the first object.
            const int rememberedIndex = cobSolveMaterial->findText(Q(remembered));
            cobSolveMaterial->setCurrentIndex(rememberedIndex < 0 ? 0 : rememberedIndex);
            return;
        }
    }
}

// True while a table entry is selected and not the custom one at the end: in a list of five items,
// positions 0 to 3 give true and 4 gives false. The count is tested first because an empty list
// has no custom entry.
bool TfSolve::ConstantFromTable() const {
    return kalorium::RelationOf(CurrentRelation()).materials != MaterialSource::None &&
           cobSolveMaterial->count() > 0 &&
           cobSolveMaterial->currentIndex() != cobSolveMaterial->count() - 1;
}

std::optional<std::string> TfSolve::Source() const {
    return ConstantFromTable() ? std::optional(Remembered()) : std::nullopt;
}

std::string TfSolve::Remembered() const {
    // A material is known by its name in the data file, an object by its words.
    const QVariant name = cobSolveMaterial->currentData();
    return name.isValid() ? name.toByteArray().toStdString() : S(cobSolveMaterial->currentText());
}

// Works in three steps: find the value the selected material gives for the relation's constant,
// give back a row that no longer takes such a value, then fill the constant's row. A constant that
// is itself the unknown is left alone, and without a value the row stays open for typing.
void TfSolve::ShowConstant() {
    const RelationRow& relation = kalorium::RelationOf(CurrentRelation());
    std::optional<double> value;
    if (relation.constant && ConstantFromTable() && Unknown() != relation.constant) {
        const int item = cobSolveMaterial->currentIndex();
        if (relation.materials == MaterialSource::Objects) {
            // The list's position serves as the table's index, because FillMaterialList adds the
            // objects in table order from 0.
            value = kRadiationObjects[static_cast<std::size_t>(item)].emissivity;
        } else if (const TMaterial* material = FindLastMaterial(materials_, Remembered())) {
            value =
                ConstantOfMaterial(CurrentRelation(), rbSolveVaporization->isChecked(), *material);
        }
    }
    // When one material replaces another for the same constant, this is skipped and the row simply
    // gets the new value below.
    if (filled_ && (!value || filled_ != relation.constant)) {
        // The material's value goes; what was typed before comes back.
        Row& row = RowOf(*filled_);
        SetValueText(row.value, row.typed);
        SetEditableState(row.value);
        row.unit->setEnabled(true);
        filled_.reset();
    }
    if (!value) {
        return;
    }
    Row& row = RowOf(*relation.constant);
    // The text is saved just when the row is the user's own. If "4200" was typed and two materials
    // are then chosen in turn, the second must not save the first one's value; the custom entry
    // still brings back "4200".
    if (!filled_) {
        row.typed = row.value->text();
    }
    filled_ = relation.constant;
    // The table's own unit, the first of the list.
    row.unit->setCurrentIndex(0);
    row.unit->setEnabled(false);
    SetValueText(row.value, Q(FormatGeneral(*value)));
    SetReadOnlyState(row.value);
}

// Moves the answer mark to another row, or takes it away for nullopt. The old row gets its typed
// text back and can be edited again; the new one has its text saved, is emptied and becomes
// read-only.
void TfSolve::MarkUnknown(std::optional<Term> quantity) {
    // Nothing may happen for the same unknown: going on would rebuild the answer's unit list for
    // no change.
    if (answered_ == quantity) {
        return;
    }
    if (answered_) {
        Row& row = RowOf(*answered_);
        SetValueText(row.value, row.typed);
        SetEditableState(row.value);
    }
    answered_ = quantity;
    cobSolveAnswerUnit->clear();
    if (!quantity) {
        return;
    }
    // Must come before the text is saved below. Both marks use the one row.typed, so without this
    // step the material's value would be saved there as if the user had typed it.
    if (filled_ == quantity) {
        // A constant solved for is no longer the material's.
        Row& filledRow = RowOf(*filled_);
        SetValueText(filledRow.value, filledRow.typed);
        filledRow.unit->setEnabled(true);
        filled_.reset();
    }
    Row& row = RowOf(*quantity);
    row.typed = row.value->text();
    SetValueText(row.value, {});
    SetReadOnlyState(row.value);
    // Copies the units item by item in the same order, so that the two lists can be matched by
    // position alone.
    for (int item = 0; item < row.unit->count(); ++item) {
        cobSolveAnswerUnit->addItem(row.unit->itemText(item), row.unit->itemData(item));
    }
    cobSolveAnswerUnit->setCurrentIndex(row.unit->currentIndex());
}

void TfSolve::UpdateTabStops() {
    // Only the checked button of each group is a tab stop; the arrow keys reach the others.
    for (QButtonGroup* group :
         {bgSolveTemperatures, bgSolveLatent, bgSolveUnknown, bgSolveMixUnknown}) {
        for (QAbstractButton* button : group->buttons()) {
            SetTabStop(button, button->isChecked());
        }
    }
}

// With no unknown to go to, as in mixing without a checked cell, the focus falls back to the
// relation list.
void TfSolve::FocusUnknown() {
    if (const MixCell* cell = Mixing() ? MixUnknownCell() : nullptr) {
        cell->unknown->setFocus();
    } else if (const auto unknown = Unknown()) {
        RowOf(*unknown).unknown->setFocus();
    } else {
        cobRelation->setFocus();
    }
}

void TfSolve::cobRelationChange() {
    ApplyRelation();
}

void TfSolve::cobSolveMaterialChange() {
    ShowConstant();
    ShowPhaseSpecHeats();
    SolveNow();
}

void TfSolve::rbSolveUnknownChange() {
    // Has to precede ShowConstant. If the constant was the unknown until now, its row still shows
    // the last answer; ShowConstant would save that answer as the typed text, and the user's own
    // entry would be lost.
    MarkUnknown(Unknown());
    ShowConstant();
    UpdateTabStops();
    SolveNow();
}

// A full layout is needed, since other rows appear and the unknown may be among those that go.
void TfSolve::rbSolveTemperaturesChange() {
    ApplyRelation();
}

void TfSolve::rbSolveLatentChange() {
    UpdateTabStops();
    ShowConstant();
    SolveNow();
}

void TfSolve::cobSolveAnswerUnitChange() {
    if (Mixing()) {
        if (const MixCell* cell = MixUnknownCell()) {
            // Matching by position works because the answer's list was copied from the unknown's.
            cell->unit->setCurrentIndex(cobSolveAnswerUnit->currentIndex());
        }
    } else if (const auto unknown = Unknown()) {
        RowOf(*unknown).unit->setCurrentIndex(cobSolveAnswerUnit->currentIndex());
    }
    SolveNow();
}

// Collects what the solver needs from the visible rows. Hidden quantities and the unknown keep the
// default field, so neither a leftover text nor the last answer shown in the unknown's row is
// taken as given.
SolveRequest TfSolve::Request() const {
    SolveRequest request;
    request.relation = CurrentRelation();
    request.unknown = Unknown();
    request.byTemperatures = rbSolveByTemperatures->isChecked();
    for (const Row& row : rows_) {
        if (Shown(row.quantity) && row.quantity != request.unknown) {
            // The last member tells whether the value came from the material and not from the
            // user.
            request.Field(row.quantity) =
                SolveField{S(row.value->text()), UnitOfRow(row), filled_ == row.quantity};
        }
    }
    if (request.unknown) {
        request.answerUnit = UnitOfRow(RowOf(*request.unknown));
    }
    request.source = Source();
    request.limit = LimitOf(request.relation, rbSolveVaporization->isChecked());
    return request;
}

// Each branch ends in either ShowAnswer or ShowProblem, so the answer, the working and the message
// are replaced together and none is left from an earlier input.
void TfSolve::SolveNow() {
    if (Mixing()) {
        SolveMixingNow();
        return;
    }
    if (Heating()) {
        SolveHeatingNow();
        return;
    }
    const SolveRequest request = Request();
    const SolveOutcome outcome = Solve(request);
    const SolveText::Names names = Names();
    if (outcome.problem) {
        ShowProblem(SolveText::Problem(request.relation, *outcome.problem, names));
        return;
    }
    ShowAnswer(RowOf(outcome.unknown).value, SolveText::Answer(outcome),
               SolveText::Unrounded(outcome, request.answerUnit),
               SolveText::Working(request.relation, outcome, request));
    // Set after ShowAnswer, which writes this label itself and would overwrite the note.
    laSolveMessage->setText(outcome.note ? SolveText::Note(*outcome.note, names) : QString());
}

// Read from the rows at each solve, so messages use heating's start and end wording while NameRows
// has it in place.
SolveText::Names TfSolve::Names() const {
    SolveText::Names names;
    for (const Row& row : rows_) {
        names[static_cast<std::size_t>(row.quantity)] = row.value->accessibleName();
    }
    return names;
}

void TfSolve::ShowAnswer(QLineEdit* unknown, const QString& answer, const QString& unrounded,
                         const QStringList& working, const QString& message) {
    edSolveAnswer->setText(answer);
    SetValueText(unknown, answer);
    laSolveUnrounded->setText(unrounded);
    laSolveMessage->setText(message);
    meSolveWorking->setPlainText(working.join(u'\n'));
    //: What a screen reader says when the answer changes: "Mass: 50.0 g".
    QString announced =
        tr("%1: %2 %3").arg(unknown->accessibleName(), answer, cobSolveAnswerUnit->currentText());
    if (!message.isEmpty()) {
        announced += u'\n' + message;
    }
    // Typing that leaves the answer as it was is not spoken again. The message is part of the
    // comparison, so a new message with the same answer is.
    if (announced != announced_) {
        announced_ = announced;
        Announce(edSolveAnswer, announced);
    }
}

void TfSolve::ShowProblem(const QString& line) {
    edSolveAnswer->clear();
    // The answer is also shown in the unknown's own place, a row here or a cell in mixing, which
    // must be emptied with it.
    if (answered_) {
        SetValueText(RowOf(*answered_).value, {});
    }
    if (const MixCell* cell = Mixing() ? MixUnknownCell() : nullptr) {
        SetValueText(cell->value, {});
    }
    laSolveUnrounded->clear();
    meSolveWorking->clear();
    laSolveMessage->setText(line);
    // Forgets the last announcement, so that the same answer is spoken again once the problem is
    // gone.
    announced_.clear();
}

// Takes over the main window's calculation. Relation, choices and unknown are set first, then the
// texts and units, then ApplyRelation lays the rows out, and the material is chosen last because
// its list is filled there. Without a material the custom entry at the end is taken.
void TfSolve::Prefill(const SolverPrefill& prefill, const std::vector<MainText>& texts,
                      const std::optional<std::string>& material) {
    cobRelation->setCurrentIndex(static_cast<int>(prefill.relation));
    // The main window takes two temperatures wherever the solver could take Δt instead.
    if (kalorium::RelationOf(prefill.relation).differenceOrTemperatures) {
        rbSolveByTemperatures->setChecked(true);
    }
    (prefill.vaporization ? rbSolveVaporization : rbSolveFusion)->setChecked(true);
    RowOf(prefill.unknown).unknown->setChecked(true);
    // The main window's values replace what the rows held, the unknown's included.
    MarkUnknown(std::nullopt);
    // Both marks must be gone before the texts are written: a mark left in place would later put
    // the row's old typed text over the main window's value.
    if (filled_) {
        SetEditableState(RowOf(*filled_).value);
        RowOf(*filled_).unit->setEnabled(true);
        filled_.reset();
    }
    Row& unknown = RowOf(prefill.unknown);
    unknown.unit->setCurrentIndex(unknown.unit->findData(static_cast<int>(prefill.unknownUnit)));
    for (const MainText& text : texts) {
        Row& row = RowOf(text.field.to);
        SetValueText(row.value, text.text);
        row.unit->setCurrentIndex(row.unit->findData(static_cast<int>(text.field.unit)));
    }
    // Marks the new unknown after the texts are in, so the main window's text for it is saved and
    // comes back when another quantity is solved for.
    ApplyRelation();
    // Materials are found by item data and objects by wording. A failed search gives -1, so the
    // larger result is the one that succeeded: -1 and 2 give 2. If both fail, the selection stays
    // as it is.
    const int item =
        material ? std::max(cobSolveMaterial->findData(QByteArray::fromStdString(*material)),
                            cobSolveMaterial->findText(Q(*material)))
                 : cobSolveMaterial->count() - 1;
    if (item >= 0) {
        cobSolveMaterial->setCurrentIndex(item);
    }
    // Repeated after ApplyRelation, because selecting an item from the program does not run
    // cobSolveMaterialChange and the constant would still be that of the earlier selection.
    ShowConstant();
    SolveNow();
}

void TfSolve::ShowPhaseSpecHeats() {
    // The empty field shows the material's specific heat of its phase, which a typed one
    // replaces.
    const std::optional<PhaseData> data = HeatingMaterial();
    for (std::size_t i = 0; i < kPhaseCount; ++i) {
        const std::optional<double> value = data ? data->specHeat[i] : std::nullopt;
        // A placeholder is not part of the field's text, so HeatingRequest still sees the field as
        // empty and leaves the material's value in force.
        phaseRows_[i].value->setPlaceholderText(value ? Q(FormatGeneral(*value)) : QString());
    }
}

// Empty for the custom entry and for a name that the materials do not contain.
std::optional<PhaseData> TfSolve::HeatingMaterial() const {
    const TMaterial* material =
        ConstantFromTable() ? FindLastMaterial(materials_, Remembered()) : nullptr;
    return material ? std::optional(PhaseDataOf(*material, materials_)) : std::nullopt;
}

// Gathers heating's input. The phases are taken from the side lists, so ShowSides must have
// brought those up to date first.
HeatingFields TfSolve::HeatingRequest() const {
    HeatingFields fields;
    fields.material = HeatingMaterial().value_or(PhaseData{});
    for (std::size_t i = 0; i < kPhaseCount; ++i) {
        const PhaseRow& row = phaseRows_[i];
        if (!row.value->text().isEmpty()) {
            fields.specHeat[i] = SolveField{S(row.value->text()),
                                            static_cast<Unit>(row.unit->currentData().toInt())};
        }
    }
    const std::optional<Term> unknown = Unknown();
    fields.unknown = HeatingUnknownOf(unknown.value_or(Term::Heat));
    const auto field = [&](Term quantity) {
        const Row& row = RowOf(quantity);
        // The unknown's row shows the last answer, which must not go in as a given value. Solving
        // for the mass with "50.0" still in its row passes an empty text and just the row's unit.
        return quantity == unknown ? SolveField{{}, UnitOfRow(row)}
                                   : SolveField{S(row.value->text()), UnitOfRow(row)};
    };
    fields.mass = field(Term::Mass);
    fields.start = field(Term::Temperature1);
    fields.end = field(Term::Temperature2);
    fields.heat = field(Term::Heat);
    fields.power = field(Term::Power);
    fields.startPhase = ChosenSide(cobSolveTemp1Phase);
    fields.endPhase = ChosenSide(cobSolveTemp2Phase);
    if (unknown) {
        fields.answerUnit = UnitOfRow(RowOf(*unknown));
    }
    return fields;
}

// Tells two kinds of failure apart: a problem with a field is worded by SolveText with the
// quantities' names, one from the heating calculation by HeatingText with the material's.
void TfSolve::SolveHeatingNow() {
    const std::optional<Term> unknown = Unknown();
    if (!unknown) {
        ShowProblem(SolveText::Problem(CurrentRelation(), SolveProblem{}, {}));
        return;
    }
    // Must run before HeatingRequest, which reads the phase choices: a temperature just changed
    // may have made the old choice impossible.
    ShowSides();
    const HeatingFields fields = HeatingRequest();
    const HeatingAnswer answer = SolveHeating(fields);
    const SolveText::Names names = Names();
    if (answer.fieldProblem) {
        ShowProblem(SolveText::Problem(CurrentRelation(), answer.fieldProblem->problem, names));
        return;
    }
    if (answer.outcome.problem) {
        ShowProblem(HeatingText::Problem(*answer.outcome.problem, cobSolveMaterial->currentText()));
        return;
    }
    ShowAnswer(RowOf(*unknown).value, HeatingText::Answer(answer),
               Unrounded(answer.answer, fields.answerUnit),
               HeatingText::Working(answer, fields.unknown, fields.answerUnit, fields.material));
}
