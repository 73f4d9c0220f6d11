/*
 * Turns a solved mixing balance into lines of text. Working goes through the answer in a fixed
 * order: the balance rule, the given values, each body's stages and heat, the sum, the split
 * phases and the rounded answer. BodyName and Symbol both number a body by its index plus one, so
 * the lines agree on which body is meant. Formatting of numbers and units is left to HeatingText
 * and SolveText, and Problem passes on to HeatingText what it has no words for.
 */
#include "app/mixing_text.h"

#include <array>

#include "app/heating_text.h"
#include "app/solve_text.h"
#include "app/stage_numbers.h"
#include "core/number_style.h"
#include "widgets/utf8.h"

using namespace kalorium;

namespace {

constexpr std::array<const char*, 10> kSubscripts{"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};

// Body 0 gives index 1, "₁", and body 8 gives "₉"; body 9 wraps round to "₀", so the subscripts
// differ only among ten bodies in a row.
QString Subscript(std::size_t body) {
    return QString::fromUtf8(kSubscripts[(body + 1) % kSubscripts.size()]);
}

// Water's phases by their own names, any other material's by the phase's.
QString PhaseNoun(Phase phase, bool water) {
    if (!water) {
        return HeatingText::PhaseName(phase);
    }
    switch (phase) {
        case Phase::Solid:
            return MixingText::tr("ice");
        case Phase::Liquid:
            return MixingText::tr("water");
        case Phase::Gas:
            return MixingText::tr("steam");
    }
    return {};
}

}  // namespace

QString MixingText::BodyName(std::size_t body) {
    return tr("Body %1").arg(body + 1);
}

QString MixingText::Symbol(Term quantity, std::optional<std::size_t> body) {
    // Without a body the quantity is not looked at, so a caller may pass any Term for the final
    // temperature.
    if (!body) {
        return QStringLiteral("t_f");
    }
    // A body's symbols carry its number as a subscript; its start is its t_i.
    switch (quantity) {
        case Term::Mass:
            //: The symbol of a mixing body's mass, its number a subscript: "m₁".
            return tr("m%1").arg(Subscript(*body));
        case Term::SpecificHeat:
            //: The symbol of a mixing body's specific heat: "c₁".
            return tr("c%1").arg(Subscript(*body));
        // Takes each quantity other than mass and specific heat, so callers need not pass one
        // particular temperature term.
        default:
            //: The symbol of a mixing body's start temperature: "t₁".
            return tr("t%1").arg(Subscript(*body));
    }
}

QStringList MixingText::Working(const MixAnswer& answer, const MixFields& fields,
                                const QStringList& materials) {
    QStringList lines;
    lines << tr("Mixing: Σ m · c · (t_f − t_i) + the latent terms = 0");
    lines << tr(
        "Heat lost to the surroundings is neglected; heat taken in is positive, heat "
        "given off negative.");
    for (const GivenLine& given : answer.given) {
        lines << HeatingText::GivenLine(Symbol(given.given.quantity, given.body), given,
                                        answer.figures);
    }
    const MixOutcome& outcome = answer.outcome;
    QStringList heats;
    // One index serves outcome.terms, materials and fields.bodies, so all three must hold the
    // bodies in the same order. A name missing from materials only leaves the brackets empty,
    // because value() then returns an empty string; fields.bodies must reach as far as the terms.
    for (std::size_t body = 0; body < outcome.terms.size(); ++body) {
        const MixTerm& term = outcome.terms[body];
        //: The heading of a body's stages: "Body 2 (Copper):".
        lines << tr("%1 (%2):").arg(BodyName(body), materials.value(static_cast<int>(body)));
        const StageNumbers numbers(answer.given, body, fields.bodies[body].material,
                                   answer.figures);
        for (const HeatStage& stage : term.stages) {
            lines << HeatingText::StageLine(stage, numbers);
        }
        const QString symbol = QStringLiteral("Q") + Subscript(body);
        lines << tr("%1 = %2").arg(symbol, HeatingText::WithUnit(term.heat, Unit::Joule));
        // Kept for the balance line after the loop, which joins the symbols in body order.
        heats << symbol;
    }
    //: The balance of the bodies' heats: "Q₁ + Q₂ = 0".
    lines << tr("%1 = 0").arg(heats.join(QStringLiteral(" + ")));
    // The material is tested before its water flag is read; a body without one gets the general
    // phase names.
    for (const PhaseSplit& split : outcome.splits) {
        lines << Split(
            split, fields.bodies[split.body].material && fields.bodies[split.body].material->water,
            answer.figures);
    }
    // When the final temperature is the unknown, this falls to Temperature1 but has no effect,
    // since the empty body below makes Symbol return "t_f". With the specific heat of body index 1
    // unknown, the two values give "c₂".
    const Term term = fields.unknown == MixUnknown::Mass       ? Term::Mass
                      : fields.unknown == MixUnknown::SpecHeat ? Term::SpecificHeat
                                                               : Term::Temperature1;
    const std::optional<std::size_t> body =
        fields.unknown == MixUnknown::Final ? std::nullopt : std::optional(fields.body);
    lines << HeatingText::AnswerLine(Symbol(term, body),
                                     HeatingText::Rounded(answer.answer, answer.figures),
                                     fields.answerUnit, answer.figures);
    return lines;
}

QString MixingText::Split(const PhaseSplit& split, bool water, int figures) {
    const auto mass = [figures](double kilograms) {
        return HeatingText::tr("%1 %2").arg(HeatingText::Rounded(kilograms, figures),
                                            SolveText::UnitName(Unit::Kilogram));
    };
    const QString changed = mass(split.changed);
    const QString stays = mass(split.stays);
    // The part that changes was in the same phase as the part that stays, so one noun serves both
    // places of %2: for melting water the staying phase is solid, hence "ice melts" and "stays
    // ice".
    const QString noun = PhaseNoun(split.stayPhase, water);
    const QString point = HeatingText::WithUnit(split.point, Unit::Celsius);
    switch (split.change) {
        case StageKind::Melt:
            //: Part of a body changed phase: "0.0275 kg of the ice melts; 0.0225 kg stays ice
            //: at 0 °C".
            return tr("%1 of the %2 melts; %3 stays %2 at %4").arg(changed, noun, stays, point);
        case StageKind::Freeze:
            return tr("%1 of the %2 freezes; %3 stays %2 at %4").arg(changed, noun, stays, point);
        case StageKind::Boil:
            return tr("%1 of the %2 boils; %3 stays %2 at %4").arg(changed, noun, stays, point);
        case StageKind::Condense:
        case StageKind::Warm:
            return tr("%1 of the %2 condenses; %3 stays %2 at %4").arg(changed, noun, stays, point);
    }
    return {};
}

QString MixingText::Problem(const ThermalProblem& problem) {
    // A problem without a body concerns the mixture as a whole; only absolute zero has its own
    // wording here, and the rest goes on with an empty name.
    if (!problem.body) {
        if (problem.kind == ThermalProblemKind::BelowAbsoluteZero) {
            return tr("The final temperature is below absolute zero.");
        }
        return HeatingText::Problem(problem, {});
    }
    const QString body = BodyName(*problem.body);
    const std::size_t number = *problem.body + 1;
    switch (problem.kind) {
        case ThermalProblemKind::BelowAbsoluteZero:
            // A computed start temperature is reported as having no solution, a typed one as a
            // wrong input.
            return problem.answered
                       ? tr("No solution: the start temperature of body %1 would be below "
                            "absolute zero.")
                             .arg(number)
                       : tr("The start temperature of body %1 is below absolute zero.").arg(number);
        case ThermalProblemKind::NoSpecificHeat:
            //: "Body 2 has no specific heat of the gas: choose the custom entry and type it."
            return tr("%1 has no specific heat of the %2: choose the custom entry and type it.")
                .arg(body, HeatingText::PhaseName(problem.phase.value_or(Phase::Solid)));
        case ThermalProblemKind::Negative:
            // Only a typed negative value is worded here. A computed one leaves the switch and
            // gets the general text with the body's name.
            if (!problem.answered) {
                return tr("The mass of body %1 cannot be negative.").arg(number);
            }
            break;
        default:
            break;
    }
    return HeatingText::Problem(problem, body);
}
