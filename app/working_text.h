#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

#include "materials/material_phase.h"
#include "modes/working.h"

// The working worded for the reader, as a physics book writes it: one line per step of
// kalorium::Working, every number in the working's number style (core/number_style.h): typed
// values as typed, the table's constants with their own digits, computed ones to the working's
// figures. Every text goes through Qt's translation functions.
class WorkingText {
    Q_DECLARE_TR_FUNCTIONS(WorkingText)

public:
    // The result field as the last line writes it: its text and unit label as they stand, and
    // whether the field shows the whole text.
    struct ResultField {
        QString text;
        QString unit;
        bool whole = true;
    };

    // The lines of a working, its computed values rounded to its figures. phase is what the
    // phase label tells (phases only), with the rule that decided it. The last line adds the value
    // in the working's style where the field's two decimals moved it by more than one per cent, or
    // the field cuts its text:
    //   heat transfer, water, 1 kg, 20 °C to 100 °C, {"334.88", "kJ"} ->
    //   "Heat transfer", "Q = c · m · Δt",
    //   "c = 4186 J/kg·°C (water), m = 1 kg, t₁ = 20 °C, t₂ = 100 °C",
    //   "Δt = t₂ − t₁ = 100 °C − 20 °C = 80 °C",
    //   "Q = (4186 J/kg·°C) · (1 kg) · (80 °C) = 335000 J", "Q = 334.88 kJ"
    //   ΔL of 0.0054 mm, {"0.01", "mm"} -> last "ΔL = 0.01 mm (0.0054 mm before rounding to
    //   two decimals)"
    static QStringList Lines(const kalorium::Working& working,
                             const std::optional<kalorium::PhaseLabel>& phase,
                             const ResultField& result);

    // Shown before the first successful calculation of a mode.
    static QString Nothing();

    // The key of the working in words, for the result field's accessible description, since it
    // is drawn nowhere: "Alt+W shows the working".
    static QString KeyNote();
};
