#pragma once

#include <QString>

#include "core/temperature.h"
#include "modes/calc_mode.h"

// The window's state fields hold the mode as a number and the kinds and units as texts; these
// turn them into the types below the window, and back.
//   ModeOf(2) -> CalcMode::Transfer; a number that is no mode -> CalcMode::Scales
//   ExpansionOf("linear") -> Linear, any other text -> Volume
//   PhaseChangeOf("fusion") -> Fusion, any other text -> Vaporization
//   HeatUnitOf("kJ") -> Kilojoule, HeatUnitOf("kcal") -> Kilocalorie, any other text -> Joule
//   ScaleOf("°C") -> Celsius, ScaleOf("°F") -> Fahrenheit, any other text -> Kelvin
namespace kalorium {

CalcMode ModeOf(int calcMode);
int ModeNumber(CalcMode mode);

ExpansionKind ExpansionOf(const QString& key);
PhaseChangeKind PhaseChangeOf(const QString& key);
HeatUnit HeatUnitOf(const QString& key);
TempScale ScaleOf(const QString& key);

QString KeyOf(ExpansionKind kind);
QString KeyOf(PhaseChangeKind kind);
QString KeyOf(HeatUnit unit);
QString KeyOf(TempScale scale);

// The kind and the unit of the current mode: what SetCalcLabels and ShowConstants are passed
// as their two texts (expansion: the kind; heat transfer: the heat unit; phase changes: the
// kind and the heat unit; otherwise none).
//   ModeTexts(Phases, "linear", "fusion", "kJ") -> {"fusion", "kJ"}
//   ModeTexts(Conduction, "linear", "fusion", "J") -> {"", ""}
struct KindAndUnit {
    QString first;
    QString second;
};
KindAndUnit ModeTexts(CalcMode mode, const QString& expansion, const QString& phaseChange,
                      const QString& heatUnit);

// The choice the two texts of ModeTexts stand for, in a mode; what they do not name keeps its
// first value (linear, fusion, J).
ModeChoice ChoiceOfTexts(CalcMode mode, const QString& first, const QString& second);

}  // namespace kalorium
