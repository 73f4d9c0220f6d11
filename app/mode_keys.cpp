/*
 * Converts the mode, kinds and units to the number and texts that stand for them, and back.
 * Reading a text compares it with what KeyOf writes, so both directions share one spelling and an
 * unknown text ends in a default value. ModeTexts and ChoiceOfTexts form a pair: both ask KindsOf
 * first and WorksInHeat second, and this order decides which text means what.
 */
#include "app/mode_keys.h"

#include <vector>

#include "modes/mode_layout.h"
#include "widgets/utf8.h"

namespace kalorium {

CalcMode ModeOf(int calcMode) {
    // Tested before the cast, so that -1 or kModeCount itself never becomes a CalcMode.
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
    // Joule is not compared, since it is also the result for an unknown text.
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

// The texts stand for the kind where the mode has kinds, then for the heat unit where it
// works in heat.
KindAndUnit ModeTexts(CalcMode mode, const QString& expansion, const QString& phaseChange,
                      const QString& heatUnit) {
    std::vector<QString> texts;
    switch (KindsOf(mode)) {
        case VariantBy::None:
            break;
        case VariantBy::Expansion:
            texts.push_back(expansion);
            break;
        case VariantBy::PhaseChange:
            texts.push_back(phaseChange);
            break;
    }
    if (WorksInHeat(mode)) {
        texts.push_back(heatUnit);
    }
    // At most one kind and one unit were added, so this only pads: {"kJ"} becomes {"kJ", ""}, and
    // both elements can be read below.
    texts.resize(2);
    return {texts[0], texts[1]};
}

ModeChoice ChoiceOfTexts(CalcMode mode, const QString& first, const QString& second) {
    ModeChoice choice;
    // Points at the text that holds the heat unit: the first one, unless a kind has used it up.
    // For {"fusion", "kJ"} it moves on to "kJ"; in a mode with heat but no kinds it stays on
    // first.
    const QString* next = &first;
    switch (KindsOf(mode)) {
        case VariantBy::None:
            break;
        case VariantBy::Expansion:
            choice.expansion = ExpansionOf(first);
            next = &second;
            break;
        case VariantBy::PhaseChange:
            choice.phaseChange = PhaseChangeOf(first);
            next = &second;
            break;
    }
    if (WorksInHeat(mode)) {
        choice.heatUnit = HeatUnitOf(*next);
    }
    return choice;
}

}  // namespace kalorium
