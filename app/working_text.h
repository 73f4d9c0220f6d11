#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

#include "materials/material_phase.h"
#include "modes/working.h"

// The working worded for the reader: one line per step of kalorium::Working, numbers in the
// program's number text (General15, with the locale's decimal separator). Every text goes
// through Qt's translation functions.
class WorkingText {
    Q_DECLARE_TR_FUNCTIONS(WorkingText)

public:
    // The lines of a working. phase is what the phase label tells (phases only), with the rule
    // that decided it;
    // resultText and resultUnit are the result field's text and its unit label, written as they
    // stand into the last line:
    //   heat transfer, water, 1 kg, 20 °C to 100 °C, "334.88", "kJ" ->
    //   "Heat transfer", "Q = c · m · (t₂ − t₁)",
    //   "c = 4186 J/kg·°C (water), m = 1 kg, t₁ = 20 °C, t₂ = 100 °C",
    //   "Q = 4186 · 1 · (100 − 20) J = 334880 J", "Q = 334.88 kJ"
    static QStringList Lines(const kalorium::Working& working,
                             const std::optional<kalorium::PhaseLabel>& phase,
                             const QString& resultText, const QString& resultUnit);

    // Shown before the first successful calculation of a mode.
    static QString Nothing();

    // The key of the working in words, for the result field's accessible description, since it
    // is drawn nowhere: "Alt+W shows the working".
    static QString KeyNote();
};
