#include "app/kalorium_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QListView>

#include "app/custom_entry.h"
#include "app/materials_file_messages.h"
#include "app/mode_keys.h"
#include "app/separators.h"
#include "app/words.h"
#include "help/about.h"
#include "help/help_window.h"
#include "modes/mode_layout.h"
#include "widgets/accessibility.h"
#include "widgets/control_state.h"
#include "widgets/fitted_text.h"
#include "widgets/handler_guard.h"
#include "widgets/keyboard_access.h"
#include "widgets/list_popup_style.h"
#include "widgets/message_box.h"
#include "widgets/utf8.h"
#include "widgets/window_placement.h"

using namespace kalorium;

TfKalorium* fKalorium = nullptr;

namespace {

// The frame's top-left corner on the screen, where the window opens when it fits there.
constexpr QPoint kDesignPlace{52, 50};

// The folder of the installed copy of materials.txt, used when the current folder has none.
std::filesystem::path InstalledMaterialsFolder() {
    const QString folder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/kalorium");
    return std::filesystem::path(QDir::cleanPath(folder).toStdString());
}

}  // namespace

TfKalorium::TfKalorium(QWidget* parent) : QMainWindow(parent) {
    // The free routines reach the controls through fKalorium, also while FormCreate runs.
    fKalorium = this;
    // The controls take the window's font as they are created; set afterwards, it would be
    // sent to every one of them and laid out again.
    setFont(DesignWindowFont(font()));
    setupUi(this);
    ApplyDesignScale();
    ApplyFieldColours();
    FillObjectList();
    SetUpMaterialList();
    WireHandlers();
    WireReach();
    WireWorking();
    FormCreate();
}

TfKalorium::~TfKalorium() {
    if (fKalorium == this) {
        fKalorium = nullptr;
    }
}

void TfKalorium::SetUpMaterialList() {
    materialList = new MaterialListModel(cobMaterial);
    cobMaterial->setModel(materialList);
    // A list that grows long opens below its field and measures one item for all, each item
    // being one line of the same font. A short list, and the start-up, pay nothing for it.
    connect(materialList, &QAbstractItemModel::modelReset, this, Guarded([this] {
                if (longListStyle != nullptr ||
                    cobMaterial->count() <= LongListStyle::kMenuPopupLimit) {
                    return;
                }
                longListStyle = new LongListStyle;
                longListStyle->setParent(cobMaterial);
                cobMaterial->setStyle(longListStyle);
                if (auto* view = qobject_cast<QListView*>(cobMaterial->view())) {
                    view->setUniformItemSizes(true);
                }
            }));
}

void TfKalorium::ApplyFieldColours() {
    SetFieldColour(edCalcResult, Qt::yellow);
    for (QLineEdit* field : {edTemperature, edTemperature2}) {
        InstallHintSwitch(field);
    }
}

void TfKalorium::FillObjectList() {
    // Item i is kRadiationObjects[i]; the custom entry follows the objects, chosen at first.
    for (const RadiationObject& object : kRadiationObjects) {
        cobObject->addItem(Word(object.name));
    }
    cobObject->addItem(CustomItemText());
    const int custom = cobObject->count() - 1;
    cobObject->setItemData(custom, true, kCustomEntryRole);
    cobObject->setCurrentIndex(custom);
}

void TfKalorium::WireHandlers() {
    const auto onMenu = [this](QAction* item, void (TfKalorium::*handler)()) {
        connect(item, &QAction::triggered, this, Guarded(this, handler));
    };
    onMenu(mCalcScales, &TfKalorium::mCalcScalesClick);
    onMenu(mCalcExpansion, &TfKalorium::mCalcExpansionClick);
    onMenu(mCalcTransfer, &TfKalorium::mCalcTransferClick);
    onMenu(mCalcPhases, &TfKalorium::mCalcPhasesClick);
    onMenu(mCalcConduction, &TfKalorium::mCalcConductionClick);
    onMenu(mCalcRadiation, &TfKalorium::mCalcRadiationClick);
    onMenu(mCalcExit, &TfKalorium::mCalcExitClick);
    onMenu(mHelpHelp, &TfKalorium::mHelpHelpClick);
    onMenu(mHelpAbout, &TfKalorium::mHelpAboutClick);

    // A checkable QAction flips its own mark before it is triggered; the two settings handlers
    // flip it themselves, so the toolkit's flip is taken back first.
    const auto onSetting = [this](QAction* item, void (TfKalorium::*handler)()) {
        connect(item, &QAction::triggered, this, Guarded([this, item, handler] {
                    item->setChecked(!item->isChecked());
                    (this->*handler)();
                }));
    };
    onSetting(mSettingsKcal, &TfKalorium::mSettingsKcalClick);
    onSetting(mSettingsNoConstCheck, &TfKalorium::mSettingsNoConstCheckClick);

    connect(btCalc, &QPushButton::clicked, this, Guarded(this, &TfKalorium::btCalcClick));

    // Only the checked radio button is a tab stop.
    const auto updateTabStops = [this] {
        SetTabStop(rbSelect1, rbSelect1->isChecked());
        SetTabStop(rbSelect2, rbSelect2->isChecked());
    };
    for (QRadioButton* button : {rbSelect1, rbSelect2}) {
        connect(button, &QRadioButton::toggled, this, Guarded(updateTabStops));
    }
    connect(rbSelect1, &QRadioButton::toggled, this, Guarded(this, &TfKalorium::rbSelect1Change));
    connect(rbSelect2, &QRadioButton::toggled, this, Guarded(this, &TfKalorium::rbSelect2Change));

    // activated comes only from the user's choice, so selecting from the program runs nothing.
    connect(cobScales, &QComboBox::activated, this, Guarded(this, &TfKalorium::cobScalesChange));
    connect(cobMaterial, &QComboBox::activated, this,
            Guarded(this, &TfKalorium::cobMaterialChange));
    connect(cobObject, &QComboBox::activated, this, Guarded(this, &TfKalorium::cobObjectChange));
}

void TfKalorium::WireReach() {
    KeepOnScreenWhenShown(this, kDesignPlace);
    ReadChoicesAloud(this);
    for (QLineEdit* field : {edCalcResult, edConstant, edConstant2}) {
        DrawWhileReadOnly(field);
    }
    DrawCellsWhole(sgScale);
    // The lists have no tab stop; these keys reach them without changing the Tab path.
    AddFocusKey(this, cobScales, QKeySequence(Qt::ALT | Qt::Key_S), tr("Alt+S"));
    AddFocusKey(this, cobMaterial, QKeySequence(Qt::ALT | Qt::Key_M), tr("Alt+M"));
    AddFocusKey(this, cobObject, QKeySequence(Qt::ALT | Qt::Key_O), tr("Alt+O"));
    PressOnEnter(btCalc);
}

void TfKalorium::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        LoadSeparators();
    }
    QMainWindow::changeEvent(event);
}

void TfKalorium::FormCreate() {
    aMaterials.clear();
    try {
        ReadMaterials(aMaterials, InstalledMaterialsFolder());
    } catch (const MaterialsFileUnreadable& error) {
        // The program still works without materials: every list then offers "--custom--".
        aMaterials.clear();
        ReportUnreadableFile(error);
    } catch (const MaterialsFileTooLarge& error) {
        // Nothing of the file was kept, and the memory it took is free again.
        aMaterials.clear();
        ReportTooLargeFile(error);
    }
    sExpansion = KeyOf(ExpansionKind::Linear);
    sTempUnit = KeyOf(TempScale::Celsius);
    sHeatUnit = KeyOf(HeatUnit::Joule);
    sPhaseChange = KeyOf(PhaseChangeKind::Fusion);
    bStart = true;
    mCalcScalesClick();
}

std::pair<QString, QString> TfKalorium::ModeTexts() const {
    const KindAndUnit texts =
        kalorium::ModeTexts(ModeOf(iCalc), sExpansion, sPhaseChange, sHeatUnit);
    return {texts.first, texts.second};
}

// Each mode command moves the focus before it empties the fields: a screen reader that hears
// of a field's emptied text before its focus takes the focus as already known and does not
// read the field, the mode's title with it.
void TfKalorium::FocusTemperature() {
    edTemperature->setFocus();
}

void TfKalorium::ShowConstantsOfChoice() {
    const auto [kind, unit] = ModeTexts();
    ShowConstants(iCalc, kind, unit, MaterialName(cobMaterial, iMaterial), aMaterials);
}

void TfKalorium::EnterMaterialMode(CalcMode mode) {
    iCalc = ModeNumber(mode);
    sHeatUnit = KeyOf(HeatUnitOnEntering(mode, HeatUnitOf(sHeatUnit)));
    FocusTemperature();
    ShowCalcFields(iCalc);
    const auto [first, second] = ModeTexts();
    SetCalcLabels(iCalc, first, second);
    FillMaterials(iCalc, aMaterials, CommandFilter(mode, ExpansionOf(sExpansion)), iMaterial);
    ShowConstantsOfChoice();
}

void TfKalorium::mCalcScalesClick() {
    iCalc = ModeNumber(CalcMode::Scales);
    // The start-up runs this command before the window is shown and leaves the focus alone.
    if (bStart) {
        bStart = false;
    } else {
        FocusTemperature();
    }
    ShowCalcFields(iCalc);
}

void TfKalorium::mCalcExpansionClick() {
    EnterMaterialMode(CalcMode::Expansion);
}

void TfKalorium::mCalcTransferClick() {
    EnterMaterialMode(CalcMode::Transfer);
}

void TfKalorium::mCalcPhasesClick() {
    EnterMaterialMode(CalcMode::Phases);
}

void TfKalorium::mCalcConductionClick() {
    EnterMaterialMode(CalcMode::Conduction);
}

void TfKalorium::mCalcRadiationClick() {
    iCalc = ModeNumber(CalcMode::Radiation);
    FocusTemperature();
    ShowCalcFields(iCalc);
    SetCalcLabels(iCalc, {}, {});
    // Selecting from the program runs no cobObjectChange: the emissivity field opens empty
    // whichever object was chosen before.
    cobObject->setCurrentIndex(cobObject->findData(true, kCustomEntryRole));
    SetEditableState(edConstant);
    edConstant->clear();
}

void TfKalorium::mCalcExitClick() {
    close();
}

void TfKalorium::mSettingsKcalClick() {
    const KcalSwitch next =
        KcalClick(mSettingsKcal->isChecked(), ModeOf(iCalc), PhaseChangeOf(sPhaseChange));
    mSettingsKcal->setChecked(next.checked);
    sHeatUnit = KeyOf(next.heatUnit);
    for (const Caption& caption : next.captions) {
        if (caption.target == CaptionTarget::ResultUnit) {
            ForgetResult();
        }
        SetCaption(CaptionControl(caption.target), CaptionText(caption));
    }
    GrowToCaptions();
    if (next.showConstants) {
        const auto [kind, unit] = ModeTexts();
        ShowConstants(iCalc, kind, unit, MaterialName(cobMaterial, cobMaterial->currentIndex()),
                      aMaterials);
    }
}

void TfKalorium::mSettingsNoConstCheckClick() {
    mSettingsNoConstCheck->setChecked(!mSettingsNoConstCheck->isChecked());
}

void TfKalorium::mHelpHelpClick() {
    if (fHelp == nullptr) {
        return;
    }
    fHelp->setVisible(!fHelp->isVisible());
}

void TfKalorium::mHelpAboutClick() {
    ShowMessage({
        .title = AboutTitle(),
        .text = AboutText(),
        .informativeText = {},
        .kind = MessageKind::Information,
        .buttons = QMessageBox::Ok,
        .defaultButton = QMessageBox::Ok,
    });
}

void TfKalorium::rbSelect1Change() {
    if (!rbSelect1->isChecked()) {
        return;
    }
    sExpansion = KeyOf(ExpansionKind::Linear);
    sPhaseChange = KeyOf(PhaseChangeKind::Fusion);
    if (!HasKinds(ModeOf(iCalc))) {
        return;
    }
    ForgetResult();
    FillMaterials(iCalc, aMaterials, CommandFilter(ModeOf(iCalc), ExpansionKind::Linear),
                  iMaterial);
    const auto [first, second] = ModeTexts();
    SetCalcLabels(iCalc, first, second);
    ShowConstantsOfChoice();
}

void TfKalorium::rbSelect2Change() {
    if (!rbSelect2->isChecked()) {
        return;
    }
    sExpansion = KeyOf(ExpansionKind::Volume);
    sPhaseChange = KeyOf(PhaseChangeKind::Vaporization);
    FillMaterials(iCalc, aMaterials, MaterialFilter::All, iMaterial);
    if (!HasKinds(ModeOf(iCalc))) {
        return;
    }
    ForgetResult();
    const auto [first, second] = ModeTexts();
    SetCalcLabels(iCalc, first, second);
    ShowConstantsOfChoice();
}

void TfKalorium::ForgetResult() {
    edCalcResult->clear();
    laPhase->clear();
    Announce(btCalc, {});
    ClearWorking();
}

void TfKalorium::cobScalesChange() {
    if (const auto scale = TempUnitOfScale(cobScales->currentIndex())) {
        sTempUnit = KeyOf(*scale);
    }
}

void TfKalorium::cobMaterialChange() {
    iMaterial = cobMaterial->currentIndex();
    const bool custom = IsCustomEntry(cobMaterial, iMaterial);
    for (QLineEdit* field : {edConstant, edConstant2}) {
        if (custom) {
            SetEditableState(field);
            field->clear();
        } else {
            SetReadOnlyState(field);
        }
    }
    ShowConstantsOfChoice();
}

void TfKalorium::cobObjectChange() {
    const int item = cobObject->currentIndex();
    const auto emissivity =
        IsCustomEntry(cobObject, item) ? std::nullopt : ObjectEmissivityText(item);
    if (emissivity) {
        SetReadOnlyState(edConstant);
        edConstant->setText(Q(*emissivity));
    } else {
        SetEditableState(edConstant);
        edConstant->clear();
    }
}

QWidget* TfKalorium::CaptionControl(CaptionTarget target) const {
    switch (target) {
        case CaptionTarget::FirstKind:
            return rbSelect1;
        case CaptionTarget::SecondKind:
            return rbSelect2;
        case CaptionTarget::Quantity:
            return laQuantity;
        case CaptionTarget::QuantityUnit:
            return laUQuantity;
        case CaptionTarget::Constant:
            return laConstant;
        case CaptionTarget::Constant2:
            return laConstant2;
        case CaptionTarget::Result:
            return laCalcResult;
        case CaptionTarget::ResultUnit:
            break;
    }
    return laUCalcResult;
}

std::vector<QWidget*> TfKalorium::GroupControls(ControlGroup group) const {
    switch (group) {
        case ControlGroup::SecondTemperature:
            return {laTemperature2, edTemperature2};
        case ControlGroup::Choice:
            return {rbSelect1, rbSelect2};
        case ControlGroup::Material:
            return {laMaterial, cobMaterial};
        case ControlGroup::Object:
            return {laObject, cobObject};
        case ControlGroup::Quantity:
            return {laQuantity, edQuantity, laUQuantity};
        case ControlGroup::Thickness:
            return {laQuantity2, edQuantity2, laUQuantity2};
        case ControlGroup::Constant:
            return {laConstant, edConstant};
        case ControlGroup::SecondConstant:
            return {laConstant2, edConstant2, laUConstant2, laPhase};
        case ControlGroup::Result:
            break;
    }
    return {laCalcResult, edCalcResult, laUCalcResult};
}

void ShowCalcFields(int calcMode) {
    TfKalorium& w = *fKalorium;
    EmptyCells(w.sgScale);
    // The full stop belongs to the translation, which may word the heading otherwise.
    SetCaption(w.laCalculation,
               TfKalorium::tr("%1.", "the heading above the fields: the calculation's title")
                   .arg(Word(Title(ModeOf(calcMode)))));

    const ModeLayout& layout = LayoutOfMode(ModeOf(calcMode));
    SetCaption(w.laTemperature, Word(layout.temperatureCaption));
    for (std::size_t group = 0; group < kControlGroupCount; ++group) {
        const auto controlGroup = static_cast<ControlGroup>(group);
        for (QWidget* control : w.GroupControls(controlGroup)) {
            control->setVisible(IsShown(layout, controlGroup));
        }
    }
    if (IsShown(layout, ControlGroup::SecondConstant)) {
        // The calculation writes the phase.
        w.laPhase->clear();
    }
    const std::pair<QLineEdit*, std::optional<TextId>> hints[] = {
        {w.edTemperature, layout.temperatureHint},
        {w.edTemperature2, layout.temperature2Hint},
    };
    for (const auto& [field, hint] : hints) {
        SetHintShown(field, layout.hintsOn);
        if (hint) {
            field->setToolTip(Word(*hint));
        }
    }
    // The mode's title is read as the focus comes into a temperature field, and a hint only
    // while it is shown.
    for (QLineEdit* field : {w.edTemperature, w.edTemperature2}) {
        SetDescriptionPart(field, DescriptionPart::Mode, Word(Title(ModeOf(calcMode))));
        SetDescriptionPart(field, DescriptionPart::Hint,
                           IsHintShown(field) ? field->toolTip() : QString());
    }
    Announce(w.btCalc, {});
    w.MoveInDesign(w.laCalcResult, layout.resultLabelLeft);

    for (QLineEdit* field : {w.edTemperature, w.edTemperature2, w.edQuantity, w.edQuantity2}) {
        field->clear();
    }
    // A constant field that shows a listed material keeps its text until SetCalcLabels.
    for (QLineEdit* field : {w.edConstant, w.edConstant2}) {
        if (!field->isReadOnly()) {
            field->clear();
        }
    }
    w.edCalcResult->clear();
    w.ClearWorking();
    w.GrowToCaptions();
}

void SetCalcLabels(int calcMode, const QString& first, const QString& second) {
    TfKalorium& w = *fKalorium;
    for (QLineEdit* field : {w.edConstant, w.edConstant2}) {
        SetEditableState(field);
        field->clear();
    }
    const CalcMode mode = ModeOf(calcMode);
    for (const Caption& caption : CalcLabels(mode, ChoiceOfTexts(mode, first, second))) {
        SetCaption(w.CaptionControl(caption.target), CaptionText(caption));
    }
    w.GrowToCaptions();
}

void FillMaterials(int calcMode, const TMaterials& materials, MaterialFilter filter,
                   int& materialIndex) {
    QComboBox* list = fKalorium->cobMaterial;
    const std::string remembered =
        RememberedChoice(list->count(), MaterialName(list, list->currentIndex()));
    MaterialRows next = ListMaterialRows(ModeOf(calcMode), materials, filter, remembered);
    fKalorium->materialList->Show(materials, std::move(next.rows));
    materialIndex = next.selected;
    list->setCurrentIndex(materialIndex);
}

void ShowConstants(int calcMode, const QString& kind, const QString& unit,
                   const std::string& materialName, const TMaterials& materials) {
    TfKalorium& w = *fKalorium;
    const CalcMode mode = ModeOf(calcMode);
    const ConstantTexts texts =
        ConstantsOf(mode, ChoiceOfTexts(mode, kind, unit), materialName, materials);
    const std::pair<QLineEdit*, const std::optional<std::string>&> fields[] = {
        {w.edConstant, texts.constant},
        {w.edConstant2, texts.constant2},
    };
    for (const auto& [field, text] : fields) {
        if (texts.readOnly) {
            SetReadOnlyState(field);
        } else {
            SetEditableState(field);
        }
        if (text) {
            field->setText(Q(*text));
        }
    }
}

std::string MaterialName(const QComboBox* list, int index) {
    // The list is not asked for an item it does not have, such as that of no selection (-1).
    if (index < 0 || index >= list->count()) {
        return {};
    }
    return list->itemData(index).toByteArray().toStdString();
}
