/*
 * Turns a solved heating problem, or the reason it has no answer, into translated text. Working
 * goes from two opening lines through the given values and the stages to the totals and the
 * answer, and builds its lines from the smaller methods, which mixing shares. Nothing is solved
 * here: stages, heats, times and the number of figures arrive in the HeatingAnswer. The methods
 * are static and keep no state between calls.
 */
#include "app/heating_text.h"

#include "app/solve_text.h"
#include "app/stage_numbers.h"
#include "core/number_style.h"
#include "widgets/utf8.h"

using namespace kalorium;

namespace {

// A temperature taken away, in brackets where it is negative: "(−20 °C)".
QString Subtrahend(const QString& temperature, double celsius) {
    // The sign is taken from the number, not from the text: a start of −20 gives "100 °C − (−20
    // °C)", and a start of 0 stays without brackets.
    return celsius < 0 ? QStringLiteral("(%1)").arg(temperature) : temperature;
}

QString SymbolOf(Term quantity) {
    return SolveText::Symbol(Relation::HeatTransfer, quantity);
}

}  // namespace

// No number of figures goes in, so a stage's heat or the total does not follow the answer's
// rounding: the total may read 3096 J where the answer reads 3100.
QString HeatingText::WithUnit(double value, Unit unit) {
    return StageNumbers::Computed(value, unit);
}

QString HeatingText::PhaseName(Phase phase) {
    switch (phase) {
        case Phase::Solid:
            return tr("solid");
        case Phase::Liquid:
            return tr("liquid");
        case Phase::Gas:
            return tr("gas");
    }
    return {};
}

QString HeatingText::StageLine(const HeatStage& stage, const StageNumbers& numbers) {
    const QString mass = numbers.Mass(stage.mass);
    const QString heat = WithUnit(stage.heat, Unit::Joule);
    const QString from = numbers.Temperature(stage.from);
    // stage.constant is read by kind: as a specific heat where one phase changes temperature, as a
    // latent heat where the phase itself changes.
    switch (stage.kind) {
        case StageKind::Warm: {
            // Δt, since t₁ and t₂ name the start and the end of the whole way (heating) or the
            // bodies' starts (mixing).
            const QString to = numbers.Temperature(stage.to);
            //: A stage in one phase: "The liquid from 0 °C to 100 °C: Q = m · c · Δt =
            //: 1.00 kg · 4186 J/kg·°C · (100 °C − 0 °C) = 418600 J".
            return tr("The %1 from %2 to %3: Q = m · c · Δt = %4 · %5 · (%6 − %7) = %8")
                .arg(PhaseName(stage.phase), from, to, mass, numbers.SpecHeat(stage.constant), to,
                     Subtrahend(from, stage.from), heat);
        }
        // The four changes share one sentence and happen at one temperature, so stage.from is
        // written and stage.to is not. A negative heat puts the minus sign in twice: freezing 1 kg
        // at 334000 J/kg has it before m in the formula and before the mass in the numbers, to
        // agree with −334000 J.
        case StageKind::Melt:
        case StageKind::Freeze:
        case StageKind::Boil:
        case StageKind::Condense: {
            const bool fusion = stage.kind == StageKind::Melt || stage.kind == StageKind::Freeze;
            QString change;
            switch (stage.kind) {
                case StageKind::Melt:
                    change = HeatingText::tr("Melting");
                    break;
                case StageKind::Freeze:
                    change = HeatingText::tr("Freezing");
                    break;
                case StageKind::Boil:
                    change = HeatingText::tr("Boiling");
                    break;
                // Only Condense gets here, since the outer cases let no other kind in.
                default:
                    change = HeatingText::tr("Condensing");
                    break;
            }
            // Heat given off carries the minus sign before the product.
            const QString sign = stage.heat < 0 ? QStringLiteral("−") : QString();
            //: A phase change: "Melting at 0 °C: Q = m · L_f = 1.00 kg · 334000 J/kg = 334000 J".
            return HeatingText::tr("%1 at %2: Q = %3m · %4 = %3%5 · %6 = %7")
                .arg(change, from, sign, fusion ? QStringLiteral("L_f") : QStringLiteral("L_v"),
                     mass, numbers.Latent(stage.constant), heat);
        }
    }
    return {};
}

QString HeatingText::Rounded(double value, int figures) {
    return Q(StyledNumber(value, Figures{figures, figures}));
}

QString HeatingText::Answer(const HeatingAnswer& answer) {
    return Rounded(answer.answer, answer.figures);
}

// Inside the class the bare name GivenLine means this method, so the type has to be written
// kalorium::GivenLine, here and in Working's loop.
QString HeatingText::GivenLine(const QString& symbol, const kalorium::GivenLine& given,
                               int answerFigures) {
    QString line = tr("%1 = %2 %3")
                       .arg(symbol, Q(StyledTyped(PlainNumberText(given.given.text))),
                            SolveText::UnitName(given.given.unit));
    if (given.conversion) {
        line += tr(" = %1").arg(tr("%1 %2").arg(
            SolveText::GivenNumber(given.given.text, given.conversion, answerFigures),
            SolveText::UnitName(given.conversion->toUnit)));
    }
    return line;
}

QString HeatingText::AnswerLine(const QString& symbol, const QString& rounded, Unit unit,
                                int figures) {
    //: The last line: "Q = 3100 kJ (significant figures: 2)".
    return tr("%1 = %2 %3 (significant figures: %4)")
        .arg(symbol, rounded, SolveText::UnitName(unit), QString::number(figures));
}

QStringList HeatingText::Working(const HeatingAnswer& answer, HeatingUnknown unknown,
                                 Unit answerUnit, const PhaseData& material) {
    QStringList lines;
    lines << tr("Heating through phase changes: Q = the sum of the stages' heats");
    lines << tr("Heat taken in is positive, heat given off negative.");
    for (const kalorium::GivenLine& given : answer.given) {
        lines << GivenLine(SymbolOf(given.given.quantity), given, answer.figures);
    }
    const HeatingOutcome& outcome = answer.outcome;
    if (material.oneSpecHeat) {
        lines << tr("The table gives one specific heat; it serves every phase.");
    }
    const StageNumbers numbers(answer.given, std::nullopt, material, answer.figures);
    for (std::size_t i = 0; i < outcome.stages.size(); ++i) {
        QString line = StageLine(outcome.stages[i], numbers);
        // Times are matched to stages by index. Where there are fewer or none, this test keeps the
        // index in range and the line ends at the stage's heat.
        if (i < outcome.times.size()) {
            //: A stage's time with the heater: "; t = Q / P = 41.8 s".
            line += tr("; t = Q / P = %1").arg(WithUnit(outcome.times[i], Unit::Second));
        }
        lines << line;
    }
    lines << tr("Total: Q = %1").arg(WithUnit(outcome.heat, Unit::Joule));
    if (outcome.totalTime) {
        lines << tr("Total time: t = %1").arg(WithUnit(*outcome.totalTime, Unit::Second));
    }
    // Whatever is neither the heat nor the end temperature is taken as the mass, so a further
    // HeatingUnknown would get the mass's symbol until it has its own branch here.
    const Term term = unknown == HeatingUnknown::Heat             ? Term::Heat
                      : unknown == HeatingUnknown::EndTemperature ? Term::Temperature2
                                                                  : Term::Mass;
    // The total above is in joules, but this line uses the unit asked for. Nothing is converted
    // here, so answer.answer must already be in answerUnit: 3100 for 3100 kJ, not 3100000.
    lines << AnswerLine(SymbolOf(term), Answer(answer), answerUnit, answer.figures);
    return lines;
}

QString HeatingText::Problem(const ThermalProblem& problem, const QString& material) {
    switch (problem.kind) {
        // The answered flag chooses the wording: true speaks of the result worked out, false of
        // the values put in. Negative below does the same.
        case ThermalProblemKind::BelowAbsoluteZero:
            return problem.answered
                       ? tr("No solution: the end temperature would be below absolute zero.")
                       : tr("A start or end temperature is below absolute zero.");
        // A problem that names no phase is worded for the solid.
        case ThermalProblemKind::NoSpecificHeat:
            //: "Copper has no specific heat of the gas: type it."
            return tr("%1 has no specific heat of the %2: type it.")
                .arg(material, PhaseName(problem.phase.value_or(Phase::Solid)));
        case ThermalProblemKind::NoMeltingPoint:
            return tr("%1 has a latent heat of fusion but no melting point.").arg(material);
        case ThermalProblemKind::NoBoilingPoint:
            return tr("%1 has a latent heat of vaporization but no boiling point.").arg(material);
        case ThermalProblemKind::NoHeatOfFusion:
            return tr("%1 passes its melting point, but its latent heat of fusion is missing.")
                .arg(material);
        case ThermalProblemKind::NoHeatOfVaporization:
            return tr("%1 passes its boiling point, but its latent heat of vaporization is "
                      "missing.")
                .arg(material);
        case ThermalProblemKind::FinalOutsideStarts:
            return tr("The final temperature lies outside all the start temperatures.");
        case ThermalProblemKind::NoSolution:
            return tr("No solution: the unknown is multiplied by zero.");
        case ThermalProblemKind::Negative:
            return problem.answered
                       ? tr("No solution: the answer would be negative. Mind the signs: heat "
                            "given off is negative.")
                       : tr("A mass, a specific heat or a power cannot be negative.");
        case ThermalProblemKind::TooFewBodies:
            return tr("Mixing takes 2 to 4 bodies.");
        case ThermalProblemKind::OutOfRange:
            return tr("No solution: the numbers leave the range the program can compute with.");
    }
    // The switch has no default, so compilers that warn about unhandled enum values can point out
    // a new kind; at run time it would give an empty text.
    return {};
}
