#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "solver/thermal_fields.h"

class StageNumbers;

// The words of heating through phase changes: the working of an answer, stage by stage, and
// the line for what leaves no answer.
class HeatingText {
    Q_DECLARE_TR_FUNCTIONS(HeatingText)

public:
    // The values as given, each stage with its temperatures, formula, heat and, with a power,
    // its time, then the total and the answer; the material's points and constants as the
    // table gives them, and whether its one specific heat serves every phase.
    static QStringList Working(const kalorium::HeatingAnswer& answer,
                               kalorium::HeatingUnknown unknown, kalorium::Unit answerUnit,
                               const kalorium::PhaseData& material);
    // The answer rounded to its figures: "3100".
    static QString Answer(const kalorium::HeatingAnswer& answer);
    // What leaves no answer, naming the material: "Copper crosses its melting point, ...".
    static QString Problem(const kalorium::ThermalProblem& problem, const QString& material);

    // The parts mixing's working shares.
    // A value rounded to its figures: "3100".
    static QString Rounded(double value, int figures);
    // A value as given, and its conversion: "m = 500 g = 0.500 kg".
    static QString GivenLine(const QString& symbol, const kalorium::GivenLine& given,
                             int answerFigures);
    // One stage with its temperatures, formula and heat, each number written as numbers has
    // it.
    static QString StageLine(const kalorium::HeatStage& stage, const StageNumbers& numbers);
    // The working's last line: "Q = 3100 kJ (significant figures: 2)".
    static QString AnswerLine(const QString& symbol, const QString& rounded, kalorium::Unit unit,
                              int figures);
    // "solid", "liquid", "gas".
    static QString PhaseName(kalorium::Phase phase);
    // "3096 J": a stage's number with its unit.
    static QString WithUnit(double value, kalorium::Unit unit);
};
