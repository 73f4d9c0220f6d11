// Mixing in the solver window: two to four bodies, a material list and a mass, specific heat
// and start temperature row each, and the final temperature; any one of them the unknown.
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>

#include "app/heating_text.h"
#include "app/mixing_text.h"
#include "app/solve_text.h"
#include "app/solve_window.h"
#include "app/words.h"
#include "core/number_text.h"
#include "materials/material_selection.h"
#include "widgets/accessibility.h"
#include "widgets/control_state.h"
#include "widgets/handler_guard.h"
#include "widgets/utf8.h"

using namespace kalorium;

namespace {

// The line of the form's grid where the bodies begin, and the lines each body takes: its
// material and mass, then its specific heat and start.
constexpr int kFirstBodyLine = 5;
constexpr int kLinesPerBody = 2;
// The value fields are narrower than the relations', so that two rows share a line, and keep
// that width where a translation's longer captions leave the grid less room.
constexpr int kBodyFieldCharacters = 9;
constexpr int kBodyMaterialCharacters = 12;
// The grid's columns: a quantity's button, value and unit, twice over.
constexpr int kSecondCell = 3;
constexpr int kColumns = 6;

}  // namespace

// Builds the three controls and returns them in a cell, neither placed in the grid nor connected.
// bgSolveMixUnknown must exist already, since the button joins it here. The handlers are connected
// later, once the cell rests in its member, because they keep its address.
TfSolve::MixCell TfSolve::MakeMixCell(Term quantity, const QString& key, const QString& symbol,
                                      const QString& name, const QString& solveFor) {
    MixCell cell;
    cell.quantity = quantity;
    cell.unknown = new QRadioButton(symbol, this);
    cell.unknown->setObjectName(QStringLiteral("rbSolve") + key);
    cell.unknown->setAccessibleName(solveFor);
    // Membership in the group makes the buttons of the bodies and the final temperature exclude
    // one another, and keeps them apart from the window's other radio buttons, which have the same
    // parent.
    bgSolveMixUnknown->addButton(cell.unknown);
    cell.value = new QLineEdit(this);
    cell.value->setObjectName(QStringLiteral("edSolve") + key);
    cell.value->setAccessibleName(name);
    // The button shows only the symbol; the pointer tells the name.
    cell.value->setToolTip(name);
    cell.unknown->setToolTip(name);
    cell.unit = new QComboBox(this);
    cell.unit->setObjectName(QStringLiteral("cobSolve") + key + QStringLiteral("Unit"));
    //: The accessible name of a unit list: "Mass of body 2 unit".
    cell.unit->setAccessibleName(tr("%1 unit").arg(name));
    SetDescriptionPart(cell.unit, DescriptionPart::Hint, cell.unit->accessibleName());
    // The item data carries the unit as an integer, which MixingRequest casts back. The items
    // stand in the quantity's own order; ShowMixCells counts on index 0 being the first unit.
    for (const Unit unit : QuantityOf(quantity).units) {
        cell.unit->addItem(SolveText::UnitName(unit), static_cast<int>(unit));
    }
    return cell;
}

// Creates the controls for the largest number of bodies once; adding or removing a body later
// changes visibility and contents, not widgets. The order matters: the button group before the
// cells, and the final temperature checked before the handlers are connected.
void TfSolve::SetUpMixing() {
    bgSolveMixUnknown = new QButtonGroup(this);
    const int fieldWidth = fontMetrics().horizontalAdvance(QLatin1Char('0')) * kBodyFieldCharacters;
    for (std::size_t i = 0; i < kMostBodies; ++i) {
        BodyRow& body = bodies_[i];
        const int number = static_cast<int>(i) + 1;
        const QString n = QString::number(number);
        body.label = new QLabel(MixingText::BodyName(i), this);
        body.label->setObjectName(QStringLiteral("laSolveBody") + n);
        body.material = new QComboBox(this);
        body.material->setObjectName(QStringLiteral("cobSolveMaterial") + n);
        body.material->setAccessibleName(tr("Material of body %1").arg(number));
        body.material->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        body.material->setMinimumContentsLength(kBodyMaterialCharacters);
        body.label->setBuddy(body.material);
        body.mass = MakeMixCell(
            Term::Mass, QStringLiteral("Mass") + n, MixingText::Symbol(Term::Mass, i),
            tr("Mass of body %1").arg(number), tr("Solve for the mass of body %1").arg(number));
        body.specHeat = MakeMixCell(Term::SpecificHeat, QStringLiteral("SpecHeat") + n,
                                    MixingText::Symbol(Term::SpecificHeat, i),
                                    tr("Specific heat of body %1").arg(number),
                                    tr("Solve for the specific heat of body %1").arg(number));
        body.start = MakeMixCell(Term::Temperature1, QStringLiteral("Start") + n,
                                 MixingText::Symbol(Term::Temperature1, i),
                                 tr("Start temperature of body %1").arg(number),
                                 tr("Solve for the start temperature of body %1").arg(number));
        const int line = kFirstBodyLine + static_cast<int>(i) * kLinesPerBody;
        loSolveValues->addWidget(body.label, line, 0);
        loSolveValues->addWidget(body.material, line, 1, 1, 2);
        const auto place = [&](const MixCell& cell, int at, int column) {
            loSolveValues->addWidget(cell.unknown, at, column);
            loSolveValues->addWidget(cell.value, at, column + 1);
            loSolveValues->addWidget(cell.unit, at, column + 2);
            cell.value->setFixedWidth(fieldWidth);
        };
        place(body.mass, line, kSecondCell);
        place(body.specHeat, line + 1, 0);
        place(body.start, line + 1, kSecondCell);
        // activated comes from the user's choice and not from setCurrentIndex, so refilling the
        // list does not solve. The cells are refreshed first because the solver reads the specific
        // heat from the field's text.
        connect(body.material, &QComboBox::activated, this, Guarded([this] {
                    ShowMixCells();
                    SolveNow();
                }));
    }
    final_ = MakeMixCell(Term::Temperature2, QStringLiteral("Final"), tr("Final temperature t_f"),
                         tr("Final temperature"), tr("Solve for the final temperature"));
    // Gives the group a checked button from the start, so MixUnknownCell finds an unknown. At this
    // point toggled has no handler yet, so nothing is solved while the controls are still being
    // made.
    final_.unknown->setChecked(true);
    // Room is kept for the largest number of bodies, shown or not, so the final temperature's line
    // stays put: with four bodies, 5 + 4 * 2 = 13.
    const int finalLine = kFirstBodyLine + static_cast<int>(kMostBodies) * kLinesPerBody;
    // The long caption spans columns 0 to 3, which puts the value in column 4 and the unit in
    // column 5, in line with those of the bodies' second cells.
    loSolveValues->addWidget(final_.unknown, finalLine, 0, 1, kSecondCell + 1);
    loSolveValues->addWidget(final_.value, finalLine, kSecondCell + 1);
    loSolveValues->addWidget(final_.unit, finalLine, kSecondCell + 2);
    final_.value->setFixedWidth(fieldWidth);

    // Created without a parent; adding it to the layout of bodyButtons_ below gives it one, and
    // with that its owner.
    btSolveAddBody = new QPushButton(tr("Add a body"));
    btSolveAddBody->setObjectName(QStringLiteral("btSolveAddBody"));
    btSolveRemoveBody = new QPushButton(tr("Remove a body"));
    btSolveRemoveBody->setObjectName(QStringLiteral("btSolveRemoveBody"));
    for (QPushButton* button : {btSolveAddBody, btSolveRemoveBody}) {
        // In a dialog a push button is auto-default unless told otherwise, and Enter pressed in a
        // value field could then add or remove a body.
        button->setAutoDefault(false);
    }
    // In a widget of their own, which hidden leaves the grid's last columns empty in the other
    // relations (a layout would keep their spacing).
    bodyButtons_ = new QWidget(this);
    bodyButtons_->setObjectName(QStringLiteral("wSolveBodyButtons"));
    auto* buttons = new QHBoxLayout(bodyButtons_);
    buttons->setContentsMargins({});
    buttons->addWidget(btSolveAddBody);
    buttons->addWidget(btSolveRemoveBody);
    buttons->addStretch();
    loSolveValues->addWidget(bodyButtons_, finalLine + 1, 0, 1, kColumns);
    laSolveNeglected = new QLabel(tr("Heat lost to the surroundings is neglected."), this);
    laSolveNeglected->setObjectName(QStringLiteral("laSolveNeglected"));
    laSolveNeglected->setWordWrap(true);
    loSolveValues->addWidget(laSolveNeglected, finalLine + 2, 0, 1, kColumns);

    connect(btSolveAddBody, &QPushButton::clicked, this,
            Guarded(this, &TfSolve::btSolveAddBodyClick));
    connect(btSolveRemoveBody, &QPushButton::clicked, this,
            Guarded(this, &TfSolve::btSolveRemoveBodyClick));
    // The handlers capture the cell by reference. That holds because the cells are members in a
    // fixed array and final_; kept in a vector that grows, or passed as a copy, they would leave
    // the handlers with a dangling reference.
    const auto wire = [this](MixCell& cell) {
        connect(cell.value, &QLineEdit::textChanged, this, Guarded(this, &TfSolve::SolveNow));
        // The unknown's unit list and the answer's list are one choice. The index can be copied as
        // it is because ShowMixCells fills the answer's list with the same items in the same
        // order.
        connect(cell.unit, &QComboBox::activated, this, Guarded([this, &cell] {
                    if (MixUnknownCell() == &cell) {
                        cobSolveAnswerUnit->setCurrentIndex(cell.unit->currentIndex());
                    }
                    SolveNow();
                }));
        // Marking another unknown toggles two buttons, the old one off and the new one on. Acting
        // just on the one that is now checked refreshes and solves once per change.
        connect(cell.unknown, &QAbstractButton::toggled, this, Guarded([this, &cell] {
                    if (cell.unknown->isChecked()) {
                        ShowMixCells();
                        UpdateTabStops();
                        SolveNow();
                    }
                }));
    };
    for (BodyRow& body : bodies_) {
        for (MixCell* cell : {&body.mass, &body.specHeat, &body.start}) {
            wire(*cell);
        }
    }
    wire(final_);
}

// Rebuilds the list and keeps the choice by name, not by index, as the rows may differ after the
// refill. An empty list marks a body that has just been added, which gets the default choice.
void TfSolve::FillBodyMaterials(BodyRow& body) {
    // The choice has to be read before the list is cleared. The custom entry has no data, so it
    // gives an invalid value here, just as an empty list does; the item count tells the two apart.
    const QVariant remembered = body.material->currentData();
    const int count = body.material->count();
    // A new body is water for the first and the custom entry for the others, as a textbook's
    // problem of water and a metal sample of known specific heat begins.
    const bool first = &body == &bodies_.front();
    // The custom entry is the last item, so index count - 1 means it was chosen. With no items,
    // the first body gives false and the others true.
    const bool custom = count > 0 ? body.material->currentIndex() == count - 1 : !first;
    body.material->clear();
    const MaterialRows list = SolverMaterials(
        Relation::HeatTransfer, materials_,
        remembered.isValid() ? remembered.toByteArray().toStdString() : std::string("Water"));
    for (const std::size_t row : list.rows) {
        const std::string& name = materials_[row].Name;
        // The item shows the text but carries the name's bytes, so BodyMaterial looks the material
        // up by the data file's name and not by the caption.
        body.material->addItem(Q(name), QByteArray::fromStdString(name));
    }
    // Added without data: that is how BodyMaterial recognizes the custom entry and returns null
    // for it.
    body.material->addItem(CustomItemText());
    body.material->setCurrentIndex(custom ? body.material->count() - 1 : list.selected);
}

// Sets the visibility for the current relation and body count, and refills the lists of the bodies
// on show. It leaves the value cells alone; the two click handlers call ShowMixCells afterwards so
// that these follow the lists.
void TfSolve::ShowMixingRows() {
    const bool mixing = Mixing();
    for (std::size_t i = 0; i < kMostBodies; ++i) {
        BodyRow& body = bodies_[i];
        // A body beyond bodyCount_ is not filled, so its list stays empty until it is first shown,
        // and FillBodyMaterials then gives it the default.
        const bool shown = mixing && i < bodyCount_;
        if (shown) {
            FillBodyMaterials(body);
        }
        for (QWidget* control : std::initializer_list<QWidget*>{body.label, body.material}) {
            control->setVisible(shown);
        }
        for (const MixCell* cell : {&body.mass, &body.specHeat, &body.start}) {
            for (QWidget* control :
                 std::initializer_list<QWidget*>{cell->unknown, cell->value, cell->unit}) {
                control->setVisible(shown);
            }
        }
    }
    for (QWidget* control : std::initializer_list<QWidget*>{
             final_.unknown, final_.value, final_.unit, bodyButtons_, laSolveNeglected}) {
        control->setVisible(mixing);
    }
    btSolveAddBody->setEnabled(bodyCount_ < kMostBodies);
    btSolveRemoveBody->setEnabled(bodyCount_ > kFewestBodies);
}

// Chains the hidden bodies too. Qt passes over hidden widgets on Tab, so the path stays right when
// a body is added or removed. Each control becomes the previous one for the next call, so the
// lists here are the Tab order itself.
QWidget* TfSolve::ChainMixing(QWidget* previous) {
    for (BodyRow& body : bodies_) {
        for (QWidget* control : std::initializer_list<QWidget*>{
                 body.material, body.mass.unknown, body.mass.value, body.mass.unit,
                 body.specHeat.unknown, body.specHeat.value, body.specHeat.unit, body.start.unknown,
                 body.start.value, body.start.unit}) {
            setTabOrder(previous, control);
            previous = control;
        }
    }
    for (QWidget* control : std::initializer_list<QWidget*>{
             final_.unknown, final_.value, final_.unit, btSolveAddBody, btSolveRemoveBody}) {
        setTabOrder(previous, control);
        previous = control;
    }
    return previous;
}

// Looks through the bodies in use and then the final temperature. A checked button in a removed
// body is not found and the result would be null, which is why removing a body hands the mark to
// final_. Callers compare the pointer with the address of a cell, so it must point at the member
// and not at a copy.
const TfSolve::MixCell* TfSolve::MixUnknownCell() const {
    for (std::size_t i = 0; i < bodyCount_; ++i) {
        const BodyRow& body = bodies_[i];
        for (const MixCell* cell : {&body.mass, &body.specHeat, &body.start}) {
            if (cell->unknown->isChecked()) {
                return cell;
            }
        }
    }
    return final_.unknown->isChecked() ? &final_ : nullptr;
}

// Null stands for the custom entry and for an empty list, as neither has item data; the specific
// heat is then the user's to type.
const TMaterial* TfSolve::BodyMaterial(const BodyRow& body) const {
    const QVariant name = body.material->currentData();
    return name.isValid() ? FindLastMaterial(materials_, name.toByteArray().toStdString())
                          : nullptr;
}

// Moves each cell between typed text, answer and material value, and then rebuilds the answer's
// unit list. It must run before SolveNow whenever the unknown, a material or the body count
// changes, because MixingRequest reads the fields as they stand.
void TfSolve::ShowMixCells() {
    const bool mixing = Mixing();
    const MixCell* unknown = MixUnknownCell();
    const auto show = [&](MixCell& cell, MixCell::Shows wanted, const QString& material) {
        // Saved just on leaving Typed. A field that goes from a typed 385 to the answer, then to
        // the material's value and back to typed still gets 385, since the steps between do not
        // overwrite it.
        if (cell.shows == MixCell::Shows::Typed && wanted != MixCell::Shows::Typed) {
            cell.typed = cell.value->text();
        }
        switch (wanted) {
            case MixCell::Shows::Typed:
                // A cell that is already typed keeps its text; writing cell.typed here would
                // replace what the user has entered since with an older value.
                if (cell.shows != MixCell::Shows::Typed) {
                    SetValueText(cell.value, cell.typed);
                }
                SetEditableState(cell.value);
                cell.unit->setEnabled(true);
                break;
            case MixCell::Shows::Answer:
                // Cleared on entering the state, so a given value does not pass for the answer. On
                // later calls the shown answer stays until the next solve replaces it.
                if (cell.shows != MixCell::Shows::Answer) {
                    SetValueText(cell.value, {});
                }
                SetReadOnlyState(cell.value);
                cell.unit->setEnabled(true);
                break;
            case MixCell::Shows::Material:
                // The table's own unit, the first of the list.
                cell.unit->setCurrentIndex(0);
                // The value shown belongs to that unit, so another choice would change its
                // meaning. The answer's list stays enabled instead, as its unit is the user's
                // choice.
                cell.unit->setEnabled(false);
                SetValueText(cell.value, material);
                SetReadOnlyState(cell.value);
                break;
        }
        // Set after the switch, whose cases compare the wanted state with the one before.
        cell.shows = wanted;
    };
    // Outside mixing this gives Typed for the unknown too, so leaving the relation puts the typed
    // texts back.
    const auto wantedOf = [&](const MixCell& cell) {
        return mixing && &cell == unknown ? MixCell::Shows::Answer : MixCell::Shows::Typed;
    };
    for (BodyRow& body : bodies_) {
        show(body.mass, wantedOf(body.mass), {});
        show(body.start, wantedOf(body.start), {});
        const TMaterial* material = BodyMaterial(body);
        MixCell::Shows wanted = wantedOf(body.specHeat);
        QString value;
        // A specific heat marked as the unknown stays the answer even with a material chosen. If
        // the material has no such constant, the field shows empty and read-only.
        if (mixing && material != nullptr && wanted == MixCell::Shows::Typed) {
            wanted = MixCell::Shows::Material;
            if (const auto specHeat =
                    ConstantOfMaterial(Relation::HeatTransfer, false, *material)) {
                value = Q(FormatGeneral(*specHeat));
            }
        }
        show(body.specHeat, wanted, value);
    }
    show(final_, wantedOf(final_), {});
    // The answer's unit list is shared with the other relations, so it is rebuilt here just for
    // mixing.
    if (!mixing) {
        return;
    }
    cobSolveAnswerUnit->clear();
    if (unknown != nullptr) {
        for (int item = 0; item < unknown->unit->count(); ++item) {
            cobSolveAnswerUnit->addItem(unknown->unit->itemText(item),
                                        unknown->unit->itemData(item));
        }
        cobSolveAnswerUnit->setCurrentIndex(unknown->unit->currentIndex());
    }
}

// The count goes up first, as the calls after it depend on it: ShowMixingRows fills the new body's
// list, ShowMixCells reads the material from that list, and SolveNow reads the cells.
void TfSolve::btSolveAddBodyClick() {
    if (bodyCount_ < kMostBodies) {
        ++bodyCount_;
        ShowMixingRows();
        UpdateTabStops();
        ShowMixCells();
        SolveNow();
        // The new body's rows stand before the button: the keyboard goes on there.
        bodies_[bodyCount_ - 1].material->setFocus();
    }
}

void TfSolve::btSolveRemoveBodyClick() {
    if (bodyCount_ <= kFewestBodies) {
        return;
    }
    // After the decrement, bodyCount_ is the index of the body that goes: from 3 to 2, bodies_[2]
    // is the third.
    --bodyCount_;
    // The last body's values go with it; an unknown of it becomes the final temperature.
    BodyRow& body = bodies_[bodyCount_];
    for (MixCell* cell : {&body.mass, &body.specHeat, &body.start}) {
        // The mark moves before the cell is cleared. Its toggled handler can call ShowMixCells,
        // which puts the typed text back into this field; the lines below then clear that as well.
        if (cell->unknown->isChecked()) {
            final_.unknown->setChecked(true);
        }
        // The saved text has to go along with the visible one, or ShowMixCells would bring it back
        // when the cell returns to Typed.
        cell->typed.clear();
        SetValueText(cell->value, {});
        cell->unit->setCurrentIndex(0);
    }
    // An empty list makes the body count as new if it is added again, and makes BodyMaterial
    // return null, so its specific heat goes back to Typed.
    body.material->clear();
    if (bodyCount_ == kFewestBodies) {
        // The disabled button loses the focus to its neighbour.
        btSolveAddBody->setFocus();
    }
    ShowMixingRows();
    UpdateTabStops();
    ShowMixCells();
    SolveNow();
}

// Collects the bodies in use as text and units, without checking them. If the unknown is the final
// temperature, fields.body and fields.unknown keep their defaults.
MixFields TfSolve::MixingRequest() const {
    MixFields fields;
    const MixCell* unknown = MixUnknownCell();
    const auto field = [&](const MixCell& cell) {
        const Unit unit = static_cast<Unit>(cell.unit->currentData().toInt());
        // The unknown's field may still show the last answer, so its text is left out and just the
        // unit passed on; otherwise the old answer would go in as a given value.
        return &cell == unknown ? SolveField{{}, unit} : SolveField{S(cell.value->text()), unit};
    };
    for (std::size_t i = 0; i < bodyCount_; ++i) {
        const BodyRow& body = bodies_[i];
        MixBodyFields mixed;
        if (const TMaterial* material = BodyMaterial(body)) {
            mixed.material = PhaseDataOf(*material, materials_);
        }
        mixed.mass = field(body.mass);
        // With a material chosen, this field holds the value ShowMixCells wrote there, so it is
        // read as text like a typed one.
        mixed.specHeat = field(body.specHeat);
        mixed.start = field(body.start);
        fields.bodies.push_back(mixed);
        if (unknown == &body.mass || unknown == &body.specHeat || unknown == &body.start) {
            fields.body = i;
            fields.unknown = unknown == &body.mass       ? MixUnknown::Mass
                             : unknown == &body.specHeat ? MixUnknown::SpecHeat
                                                         : MixUnknown::Start;
        }
    }
    fields.final = field(final_);
    if (unknown != nullptr) {
        fields.answerUnit = static_cast<Unit>(unknown->unit->currentData().toInt());
    }
    return fields;
}

// Indexed by Term, with the bodies' start under Temperature1 and the final temperature under
// Temperature2, so the two do not collide. Without a body, just the final temperature is named.
SolveText::Names TfSolve::MixNames(std::optional<std::size_t> body) const {
    SolveText::Names names;
    if (body) {
        const BodyRow& row = bodies_[*body];
        for (const MixCell* cell : {&row.mass, &row.specHeat, &row.start}) {
            names[static_cast<std::size_t>(cell->quantity)] = cell->value->accessibleName();
        }
    }
    names[static_cast<std::size_t>(Term::Temperature2)] = final_.value->accessibleName();
    return names;
}

// Solves from the fields as they stand and ends in one problem line or one answer. A problem tied
// to a field is worded with that field's accessible name, so it is handled apart from a problem of
// the outcome.
void TfSolve::SolveMixingNow() {
    const MixCell* unknown = MixUnknownCell();
    if (unknown == nullptr) {
        ShowProblem(SolveText::Problem(Relation::HeatTransfer, SolveProblem{}, {}));
        return;
    }
    const MixFields fields = MixingRequest();
    const MixAnswer answer = SolveMixing(fields);
    if (answer.fieldProblem) {
        ShowProblem(SolveText::Problem(Relation::HeatTransfer, answer.fieldProblem->problem,
                                       MixNames(answer.fieldProblem->body)));
        return;
    }
    if (answer.outcome.problem) {
        ShowProblem(MixingText::Problem(*answer.outcome.problem));
        return;
    }
    QStringList materials;
    // Every body in use adds an entry, the custom one included, so the positions match those of
    // fields.bodies.
    for (std::size_t i = 0; i < bodyCount_; ++i) {
        materials << bodies_[i].material->currentText();
    }
    QStringList splits;
    for (const PhaseSplit& split : answer.outcome.splits) {
        // split.body indexes the bodies of the request just solved. A body with the custom entry
        // has no material set, so that is tested before the water flag is read.
        const auto& material = fields.bodies[split.body].material;
        splits << MixingText::Split(split, material && material->water, answer.figures);
    }
    // The unrounded value is given in fields.answerUnit, the unit taken from the unknown's own
    // list. With no splits the joined text is empty, the same as ShowAnswer's default message.
    ShowAnswer(unknown->value, HeatingText::Rounded(answer.answer, answer.figures),
               Unrounded(answer.answer, fields.answerUnit),
               MixingText::Working(answer, fields, materials), splits.join(u'\n'));
}
