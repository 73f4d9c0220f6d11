/*
 * Turns the typed fields of mixing and heating into numeric requests, has them solved and converts
 * the answer to the unit asked for. Each function passes its fields through one FieldReader, then
 * calls Answered, which runs the solver only if no field failed. The reader remembers the first
 * problem and skips later fields, so the callers need not test each result. The order of the Read
 * calls therefore decides both which problem is reported and how the given lines are ordered.
 */
#include "solver/thermal_fields.h"

#include <string>
#include <utility>
#include <variant>

#include "solver/typed_value.h"

namespace kalorium {
namespace {

// Reads the fields one after the other, keeping each value's figures; the first field that
// cannot be read is kept and ends the reading.
class FieldReader {
public:
    // The field's value in the formulas' unit, or nothing after a problem.
    std::optional<double> Read(Term quantity, const SolveField& field,
                               std::optional<std::size_t> body = std::nullopt) {
        // Keeps the first problem from being overwritten by a later field's.
        if (problem_) {
            return std::nullopt;
        }
        const auto read = ReadTyped(quantity, field);
        if (const auto* problem = std::get_if<SolveProblem>(&read)) {
            problem_ = FieldProblem{body, *problem};
            return std::nullopt;
        }
        const TypedValue& value = std::get<TypedValue>(read);
        // A zero adds 0 here, which FewestFigures passes over.
        figures_.push_back(value.figures);
        GivenLine line{
            body, {quantity, field.text, field.unit, std::nullopt}, std::nullopt, value.base};
        const Unit base = BaseUnitOf(quantity);
        // Only a field in another unit gets a conversion: 500 g records 500 and 0.5 kg, while 0.5
        // kg records none.
        if (field.unit != base) {
            line.conversion =
                SolveConversionStep{quantity, value.typed, field.unit, value.base, base};
        }
        given_.push_back(std::move(line));
        return value.base;
    }

    // The answer of the fields read: their problem, or the outcome of solving them, with the
    // figures the answer is rounded to.
    template <typename Answer, typename Solve>
    Answer Answered(Solve solve) const {
        // After a problem the lines read before it are still handed over, while the outcome and
        // the figures keep their defaults.
        Answer answer;
        answer.fieldProblem = problem_;
        answer.given = given_;
        if (!problem_) {
            answer.outcome = solve();
            answer.figures = FewestFigures(figures_);
        }
        return answer;
    }

private:
    std::optional<FieldProblem> problem_;
    std::vector<int> figures_;
    std::vector<GivenLine> given_;
};

// The same test by which ReadTyped finds a field missing, so an optional field can be skipped
// before it is reported.
bool Blank(const SolveField& field) {
    return field.text.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

MixAnswer SolveMixing(const MixFields& fields) {
    FieldReader reader;
    MixRequest request{{}, fields.unknown, fields.body, 0};
    for (std::size_t i = 0; i < fields.bodies.size(); ++i) {
        const MixBodyFields& body = fields.bodies[i];
        // Kind and index must both match: with the mass of body 1 unknown, the mass of body 0 is
        // still read.
        const auto unknown = [&](MixUnknown kind) {
            return fields.unknown == kind && fields.body == i;
        };
        MixBody mixed{body.material.value_or(PhaseData{}), 0, 0};
        if (!unknown(MixUnknown::Mass)) {
            // The 0 after a failed reading never reaches Mix, because Answered then does not call
            // it.
            mixed.mass = reader.Read(Term::Mass, body.mass, i).value_or(0);
        }
        // A chosen material brings its own specific heats, so the typed field is not read and
        // cannot cause a problem.
        if (!body.material && !unknown(MixUnknown::SpecHeat)) {
            const auto specHeat = reader.Read(Term::SpecificHeat, body.specHeat, i);
            // The one typed value serves every phase.
            mixed.material.specHeat.fill(specHeat);
            mixed.material.oneSpecHeat = true;
        }
        if (!unknown(MixUnknown::Start)) {
            mixed.start = reader.Read(Term::Temperature1, body.start, i).value_or(0);
        }
        request.bodies.push_back(mixed);
    }
    // Read after the bodies and without an index, so a problem here belongs to no body.
    if (fields.unknown != MixUnknown::Final) {
        request.final = reader.Read(Term::Temperature2, fields.final).value_or(0);
    }
    // The lambda holds request by reference; that works because Answered calls it before
    // returning.
    auto answer = reader.Answered<MixAnswer>([&] { return Mix(request); });
    if (!answer.fieldProblem && !answer.outcome.problem) {
        answer.answer = FromBase(answer.outcome.answer, fields.answerUnit);
    }
    return answer;
}

HeatingAnswer SolveHeating(const HeatingFields& fields) {
    FieldReader reader;
    HeatingRequest request{fields.material,   fields.unknown, 0, 0, 0, 0, std::nullopt,
                           fields.startPhase, fields.endPhase};
    for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
        // Only this phase is replaced. The others keep the material's values, so the phases may
        // now differ and the flag is cleared.
        if (fields.specHeat[phase]) {
            request.material.specHeat[phase] =
                reader.Read(Term::SpecificHeat, *fields.specHeat[phase]);
            request.material.oneSpecHeat = false;
        }
    }
    // The unknown's own field is not read, so text left in it neither fails nor counts towards the
    // figures.
    if (fields.unknown != HeatingUnknown::Mass) {
        request.mass = reader.Read(Term::Mass, fields.mass).value_or(0);
    }
    // The start is not among the unknowns, so it is read without a condition.
    request.start = reader.Read(Term::Temperature1, fields.start).value_or(0);
    if (fields.unknown != HeatingUnknown::EndTemperature) {
        request.end = reader.Read(Term::Temperature2, fields.end).value_or(0);
    }
    if (fields.unknown != HeatingUnknown::Heat) {
        request.heat = reader.Read(Term::Heat, fields.heat).value_or(0);
    }
    // A blank power stays nothing, but a typed "0" is not blank and reaches the solver as 0.
    if (!Blank(fields.power)) {
        request.power = reader.Read(Term::Power, fields.power);
    }
    auto answer = reader.Answered<HeatingAnswer>([&] { return HeatThroughPhases(request); });
    if (!answer.fieldProblem && !answer.outcome.problem) {
        // The result lies in a different member for each unknown, and answerUnit must fit it:
        // 3096000 J gives 3096 in kJ.
        switch (fields.unknown) {
            case HeatingUnknown::Heat:
                answer.answer = FromBase(answer.outcome.heat, fields.answerUnit);
                break;
            case HeatingUnknown::EndTemperature:
                answer.answer = FromBase(answer.outcome.end, fields.answerUnit);
                break;
            case HeatingUnknown::Mass:
                answer.answer = FromBase(answer.outcome.mass, fields.answerUnit);
                break;
        }
    }
    return answer;
}

}  // namespace kalorium
