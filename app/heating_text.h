#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "solver/thermal_fields.h"

// The words of heating through phase changes: the working of an answer, stage by stage, and
// the line for what leaves no answer.
class HeatingText {
    Q_DECLARE_TR_FUNCTIONS(HeatingText)

public:
    // The values as given, each stage with its temperatures, formula, heat and, with a power,
    // its time, then the total and the answer; oneSpecHeat says that the table's one specific
    // heat serves every phase.
    static QStringList Working(const kalorium::HeatingAnswer& answer,
                               kalorium::HeatingUnknown unknown, kalorium::Unit answerUnit,
                               bool oneSpecHeat);
    // The answer rounded to its figures: "3100".
    static QString Answer(const kalorium::HeatingAnswer& answer);
    // What leaves no answer, naming the material: "Copper crosses its melting point, ...".
    static QString Problem(const kalorium::ThermalProblem& problem, const QString& material);
};
