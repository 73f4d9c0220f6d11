#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>

#include "solver/thermal_fields.h"

// The words of mixing: the working of an answer body by body, the line for a body of which
// only part changed phase, and the line for what leaves no answer, naming the body.
class MixingText {
    Q_DECLARE_TR_FUNCTIONS(MixingText)

public:
    // "Body 2".
    static QString BodyName(std::size_t body);
    // The symbol of a body's quantity, "m₂", or the final temperature's, "t_f".
    static QString Symbol(kalorium::Term quantity, std::optional<std::size_t> body);
    // The values as given, each body's stages and heat, their sum, each part changed, and the
    // answer; materials names each body's material as its list shows it.
    static QStringList Working(const kalorium::MixAnswer& answer, const kalorium::MixFields& fields,
                               const QStringList& materials);
    // "0.0275 kg of the ice melts; 0.0225 kg stays ice at 0 °C", to the answer's figures.
    static QString Split(const kalorium::PhaseSplit& split, bool water, int figures);
    static QString Problem(const kalorium::ThermalProblem& problem);
};
