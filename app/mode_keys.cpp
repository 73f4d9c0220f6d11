#include "app/mode_keys.h"

#include "widgets/utf8.h"

namespace kalorium {

CalcMode ModeOf(int calcMode) {
    const bool known = calcMode >= 0 && calcMode < static_cast<int>(kModeCount);
    return known ? static_cast<CalcMode>(calcMode) : CalcMode::Scales;
}

int ModeNumber(CalcMode mode) {
    return static_cast<int>(IndexOf(mode));
}

QString KeyOf(ExpansionKind kind) {
    switch (kind) {
        case ExpansionKind::Linear:
            return QStringLiteral("linear");
        case ExpansionKind::Volume:
            break;
    }
    return QStringLiteral("volume");
}

QString KeyOf(PhaseChangeKind kind) {
    switch (kind) {
        case PhaseChangeKind::Fusion:
            return QStringLiteral("fusion");
        case PhaseChangeKind::Vaporization:
            break;
    }
    return QStringLiteral("vaporization");
}

QString KeyOf(HeatUnit unit) {
    return Q(UnitText(unit));
}

QString KeyOf(TempScale scale) {
    return Q(UnitText(scale));
}

ExpansionKind ExpansionOf(const QString& key) {
    return key == KeyOf(ExpansionKind::Linear) ? ExpansionKind::Linear : ExpansionKind::Volume;
}

PhaseChangeKind PhaseChangeOf(const QString& key) {
    return key == KeyOf(PhaseChangeKind::Fusion) ? PhaseChangeKind::Fusion
                                                 : PhaseChangeKind::Vaporization;
}

HeatUnit HeatUnitOf(const QString& key) {
    for (const HeatUnit unit : {HeatUnit::Kilojoule, HeatUnit::Kilocalorie}) {
        if (key == KeyOf(unit)) {
            return unit;
        }
    }
    return HeatUnit::Joule;
}

TempScale ScaleOf(const QString& key) {
    for (const TempScale scale : {TempScale::Celsius, TempScale::Fahrenheit}) {
        if (key == KeyOf(scale)) {
            return scale;
        }
    }
    return TempScale::Kelvin;
}

KindAndUnit ModeTexts(CalcMode mode, const QString& expansion, const QString& phaseChange,
                      const QString& heatUnit) {
    switch (mode) {
        case CalcMode::Expansion:
            return {expansion, {}};
        case CalcMode::Transfer:
            return {heatUnit, {}};
        case CalcMode::Phases:
            return {phaseChange, heatUnit};
        case CalcMode::Scales:
        case CalcMode::Conduction:
        case CalcMode::Radiation:
            break;
    }
    return {};
}

ModeChoice ChoiceOfTexts(CalcMode mode, const QString& first, const QString& second) {
    ModeChoice choice;
    switch (mode) {
        case CalcMode::Expansion:
            choice.expansion = ExpansionOf(first);
            break;
        case CalcMode::Transfer:
            choice.heatUnit = HeatUnitOf(first);
            break;
        case CalcMode::Phases:
            choice.phaseChange = PhaseChangeOf(first);
            choice.heatUnit = HeatUnitOf(second);
            break;
        case CalcMode::Scales:
        case CalcMode::Conduction:
        case CalcMode::Radiation:
            break;
    }
    return choice;
}

}  // namespace kalorium
