#include <QLineEdit>
#include <QScopeGuard>
#include <QTableWidget>
#include <array>
#include <optional>
#include <string>
#include <variant>

#include "app/kalorium_main.h"
#include "app/mode_keys.h"
#include "app/words.h"
#include "core/number_text.h"
#include "materials/material_phase.h"
#include "modes/calculation.h"
#include "modes/working.h"
#include "widgets/accessibility.h"
#include "widgets/control_state.h"
#include "widgets/message_box.h"
#include "widgets/utf8.h"

using namespace kalorium;

namespace {

// Which field takes part is decided by whether the layout shows it, not by the mode.
std::optional<std::string> ShownText(const QLineEdit* field, const QWidget* window) {
    if (!field->isVisibleTo(window)) {
        return std::nullopt;
    }
    return S(field->text());
}

void FillScales(QTableWidget* table, const CheckedCalculation& checked) {
    for (int row = 0; row < checked.temperatureCount; ++row) {
        const Scales& t = checked.temperatures[static_cast<std::size_t>(row)];
        table->item(row, 0)->setText(Q(GridValue(t.celsius)));
        table->item(row, 1)->setText(Q(GridValue(t.fahrenheit)));
        table->item(row, 2)->setText(Q(GridValue(t.kelvin)));
    }
}

void ShowBox(const QString& text, MessageKind kind) {
    ShowMessage({
        .title = DataErrorTitle(),
        .text = text,
        .informativeText = {},
        .kind = kind,
        .buttons = QMessageBox::Ok,
        .defaultButton = QMessageBox::Ok,
    });
}

}  // namespace

// The command reads the shown fields, lets modes/calculation check them, and writes the first
// failure, or the scales table and the result.
void TfKalorium::btCalcClick() {
    EmptyCells(sgScale);
    Announce(btCalc, {});
    FieldValues values{rTemp1, rTemp2, rQuantity, rQuantity2, rConstant, rConstant2};
    // The numbers read so far stay with the window however the command ends, also when a bad
    // text or an arithmetic failure ends it with an exception.
    const auto keepValues = qScopeGuard([&] {
        rTemp1 = values.temp1;
        rTemp2 = values.temp2;
        rQuantity = values.quantity;
        rQuantity2 = values.quantity2;
        rConstant = values.constant;
        rConstant2 = values.constant2;
    });
    const CalcRequest request = ReadCalcRequest();
    const CalcCheck check = CheckCalculation(request, values);
    if (const auto* failure = std::get_if<CalcFailure>(&check)) {
        ShowBox(DataErrorText(*failure), MessageKind::Error);
        return;
    }
    const auto& checked = std::get<CheckedCalculation>(check);
    if (checked.exchange) {
        ShowBox(HotColdWarning(), MessageKind::Warning);
        edTemperature->setText(Q(checked.exchange->temperatureText));
        edTemperature2->setText(Q(checked.exchange->temperature2Text));
    }
    FillScales(sgScale, checked);
    if (HasResult(request.mode)) {
        ShowResult(request, checked, values);
    } else {  // the scales table is the whole answer
        AnnounceScales();
        PublishWorking(DescribeWorking(request, checked, values, std::nullopt, std::nullopt), {});
    }
}

CalcRequest TfKalorium::ReadCalcRequest() {
    CalcRequest request;
    request.mode = ModeOf(iCalc);
    request.temperature = S(edTemperature->text());
    request.temperature2 = ShownText(edTemperature2, this);
    request.quantity = ShownText(edQuantity, this);
    request.quantity2 = ShownText(edQuantity2, this);
    request.constant = ShownText(edConstant, this);
    request.constant2 = ShownText(edConstant2, this);
    request.expansion = ExpansionOf(sExpansion);
    request.phaseChange =
        rbSelect1->isChecked() ? PhaseChangeKind::Fusion : PhaseChangeKind::Vaporization;
    request.heatUnit = HeatUnitOf(sHeatUnit);
    request.scale = ScaleOf(sTempUnit);
    request.constantsCheckingDisabled = mSettingsNoConstCheck->isChecked();
    request.focusField = [this](CalcField field) {
        // In the order of CalcField.
        const std::array<QLineEdit*, 6> fields{edTemperature, edTemperature2, edQuantity,
                                               edQuantity2,   edConstant,     edConstant2};
        fields[static_cast<std::size_t>(field)]->setFocus();
    };
    return request;
}

void TfKalorium::ShowResult(const CalcRequest& request, const CheckedCalculation& checked,
                            const FieldValues& values) {
    const std::optional<HeatUnit> unit = ResultUnit(request.mode, request.heatUnit);
    // A phase change shows its unit before its product is known, heat transfer only with it.
    const bool unitBeforeResult = ResultUnitBeforeResult(request.mode);
    if (unit && unitBeforeResult) {
        SetCaption(laUCalcResult, Word(*unit));
    }
    const ResultTerms terms = EvaluateResult(request.mode, checked, values, request.heatUnit);
    rResult = terms.result;
    if (unit && !unitBeforeResult) {
        SetCaption(laUCalcResult, Word(*unit));
    }
    std::optional<PhaseLabel> phase;
    if (TellsPhase(request.mode)) {
        phase = ShowPhase(checked, values);
    }
    edCalcResult->setText(Q(FormatFixed(rResult, 2)));
    GrowToCaptions();
    PublishWorking(DescribeWorking(request, checked, values, terms, ConstantSource()), phase);
    AnnounceResult();
}

void TfKalorium::AnnounceResult() {
    //: What a screen reader says after a calculation: the result's caption, value and unit.
    const QString result = tr("%1: %2 %3");
    Announce(btCalc, result.arg(laCalcResult->text(), edCalcResult->text(), laUCalcResult->text()));
}

void TfKalorium::AnnounceScales() {
    QString scales;
    for (int row = 0; row < sgScale->rowCount(); ++row) {
        const auto cell = [this, row](int column) {
            return sgScale->item(row, column)->text().trimmed();
        };
        if (cell(0).isEmpty()) {
            continue;
        }
        const QString line = tr("%1 °C, %2 °F, %3 K").arg(cell(0), cell(1), cell(2));
        scales = scales.isEmpty() ? line : tr("%1; %2").arg(scales, line);
    }
    Announce(btCalc, scales);
}

PhaseLabel TfKalorium::ShowPhase(const CheckedCalculation& checked, const FieldValues& values) {
    // The label goes by the name the list shows: a material of the file named "--custom--" is
    // told as the custom material is, whichever of the two items is chosen.
    const std::string material = MaterialName(cobMaterial, cobMaterial->currentIndex());
    const PhaseLabel phase = DescribePhase({.material = material,
                                            .custom = material == kCustomItem,
                                            .temperatureGiven = checked.temperatureCount > 0,
                                            .celsius = checked.temperatures[0].celsius,
                                            .pointGiven = !edConstant2->text().isEmpty(),
                                            .point = values.constant2,
                                            .meltingSelected = rbSelect1->isChecked(),
                                            .vaporizationSelected = rbSelect2->isChecked()},
                                           aMaterials);
    SetCaption(laPhase, PhaseText(phase));
    laPhase->setVisible(phase.shown);
    return phase;
}
