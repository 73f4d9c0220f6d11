/*
 * Works a request through in a fixed order: read and test the given fields, list them, show the
 * conversions, evaluate one or two rearranged formulas, then convert the answer and compare the
 * constant with its limit. The stages share one set of values in the formulas' units, where a
 * result is stored for the next stage to read, and they append their lines to the outcome as they
 * go. The first problem is thrown, and the entry function turns it into an outcome without the
 * partial working.
 */
#include "solver/solve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/checked_math.h"
#include "core/number_style.h"
#include "core/temperature.h"
#include "solver/typed_value.h"

namespace kalorium {
namespace {

using enum Term;

// A problem found on the way ends the solving; thrown only inside Solve.
struct Stop {
    SolveProblem problem;
};

[[noreturn]] void StopWith(ProblemKind kind, std::optional<Term> quantity, bool answered = false) {
    throw Stop{{kind, quantity, {}, std::nullopt, answered}};
}

Dimension DimensionOf(Term quantity) {
    return UnitOf(QuantityOf(quantity).units.front()).dimension;
}

// The tests every value of a quantity passes, typed or answered.
void CheckValue(Term quantity, double base, bool answered) {
    // A temperature's base value is in °C, so −300 becomes −26.85 K and stops here.
    if (DimensionOf(quantity) == Dimension::Temperature && CelsiusToKelvin(base) < 0) {
        StopWith(ProblemKind::BelowAbsoluteZero, quantity, answered);
    }
    if (QuantityOf(quantity).notNegative && base < 0) {
        StopWith(ProblemKind::Negative, quantity, answered);
    }
    if (quantity == Emissivity && base > 1) {
        StopWith(ProblemKind::EmissivityAboveOne, quantity, answered);
    }
}

// Good for one Run, which moves the outcome out at its end. It keeps a reference to the request,
// so the request must outlive it.
class Solver {
public:
    explicit Solver(const SolveRequest& request)
        : request_(request), row_(RelationOf(request.relation)) {}

    SolveOutcome Run() {
        if (!request_.unknown) {
            StopWith(ProblemKind::NoUnknown, std::nullopt);
        }
        out_.unknown = *request_.unknown;
        ReadFields();
        out_.steps.emplace_back(SolveFormulaStep{RelationFormula(request_.relation)});
        Given();
        Conversions();
        SolveStages();
        Answer();
        return std::move(out_);
    }

private:
    // Missing and unreadable fields first, in the window's order; then the values' own tests.
    void ReadFields() {
        for (const Term quantity : row_.quantities) {
            const auto& field = request_.Field(quantity);
            // A value left in the unknown's field is ignored: it neither enters the formula nor
            // counts towards the figures.
            if (!field || quantity == out_.unknown) {
                continue;
            }
            const auto read = ReadTyped(quantity, *field);
            if (const auto* problem = std::get_if<SolveProblem>(&read)) {
                throw Stop{*problem};
            }
            const TypedValue& value = std::get<TypedValue>(read);
            typed_[quantity] = value.typed;
            values_[quantity] = value.base;
            figures_.push_back(value.figures);
            given_.push_back(quantity);
        }
        // A second pass, so that an unreadable field wins over a bad value listed before it: with
        // a mass of −1 and "abc" for Δt, the text is reported and not the mass.
        for (const Term quantity : given_) {
            CheckValue(quantity, values_[quantity], false);
        }
        out_.figures = FewestFigures(figures_);
    }

    void Given() {
        for (const Term quantity : given_) {
            const SolveField& field = *request_.Field(quantity);
            out_.steps.emplace_back(
                SolveGivenStep{quantity, field.text, field.unit,
                               field.fromTable ? request_.source : std::nullopt});
        }
    }

    // Each value not in the formula's unit, and in radiation each temperature into kelvin.
    void Conversions() {
        const bool kelvin = request_.relation == Relation::Radiation;
        for (const Term quantity : given_) {
            const Unit unit = request_.Field(quantity)->unit;
            const bool temperature = DimensionOf(quantity) == Dimension::Temperature;
            // This changes just what the working shows: in radiation 20 °C gets a step to 293.15 K
            // while values_ keeps 20, and a temperature typed in kelvin gets no step.
            const Unit target = temperature && kelvin ? Unit::Kelvin : BaseUnitOf(quantity);
            if (unit != target) {
                out_.steps.emplace_back(SolveConversionStep{
                    quantity, typed_[quantity], unit, FromBase(values_[quantity], target), target});
            }
        }
    }

    void SolveStages() {
        const Term unknown = out_.unknown;
        const bool throughDifference = row_.differenceOrTemperatures && request_.byTemperatures;
        if (throughDifference && IsTemperaturePart(unknown)) {
            // t₂ from ΔL: first Δt from the relation, then t₂ from Δt.
            Stage(*RearrangementFor(request_.relation, TemperatureDifference), true);
            // Reads the Δt that the first stage left in values_: 8372 J into 0.5 kg at 4186
            // J/kg·°C gives Δt = 4, and from t₁ = 20 this stage gives t₂ = 24.
            Stage(*DifferenceRearrangementFor(row_.hotFirst, unknown), false);
            return;
        }
        if (throughDifference) {
            // Δt = t₂ − t₁ first, as a book does, then the relation with Δt.
            const Rearrangement& difference =
                *DifferenceRearrangementFor(row_.hotFirst, TemperatureDifference);
            // Stored before the relation's own stage, whose divisor test then sees it: equal
            // temperatures give 0, and solving for the mass stops with ZeroDivisor.
            values_[TemperatureDifference] = Value(difference);
            out_.steps.emplace_back(SolveSubstitutionStep{difference.formula, values_,
                                                          TemperatureDifference,
                                                          values_[TemperatureDifference]});
        }
        // Where both temperatures are given, they have passed the absolute zero test, and fourth
        // powers of kelvin values from 0 up are equal exactly when the temperatures are. The plain
        // difference is therefore zero in the same cases.
        if (request_.relation == Relation::Radiation) {
            // Stands for T₂⁴ − T₁⁴ in the test for a zero divisor.
            values_[TemperatureDifference] = Sub(values_[Temperature2], values_[Temperature1]);
        }
        Stage(*RearrangementFor(request_.relation, unknown), false);
    }

    // One rearranged formula: its line unless it is the relation's own, the substitution.
    void Stage(const Rearrangement& rearranged, bool intermediate) {
        // Tested before evaluating, so that the problem can name the quantity that is zero.
        for (const Term divisor : rearranged.divisors) {
            if (values_[divisor] == 0) {
                StopWith(ProblemKind::ZeroDivisor, divisor);
            }
        }
        if (rearranged.formula != RelationFormula(request_.relation)) {
            out_.steps.emplace_back(SolveFormulaStep{rearranged.formula});
        }
        const double value = Value(rearranged);
        // A Δt on the way to a temperature skips these tests; the temperature worked out from it
        // goes through them.
        if (!intermediate) {
            CheckValue(rearranged.unknown, value, true);
        }
        // Stored before the step copies values_, so that the substitution also holds its own
        // result.
        values_[rearranged.unknown] = value;
        out_.steps.emplace_back(
            SolveSubstitutionStep{rearranged.formula, values_, rearranged.unknown, value});
    }

    double Value(const Rearrangement& rearranged) const {
        const auto value = rearranged.value(values_);
        if (!value) {
            StopWith(ProblemKind::NoRealRoot, rearranged.unknown, true);
        }
        return *value;
    }

    void Answer() {
        const Term unknown = out_.unknown;
        const double base = values_[unknown];
        // values_ stays in the formulas' unit and just the outcome's answer is converted: 0.05 kg
        // asked for in g becomes 50.
        out_.answer = FromBase(base, request_.answerUnit);
        out_.steps.emplace_back(
            SolveAnswerStep{unknown, base, BaseUnitOf(unknown), out_.answer, request_.answerUnit});
        Note();
    }

    // The relation's constant against the plausible range, typed or answered.
    void Note() {
        if (!request_.limit || !row_.constant) {
            return;
        }
        const Term constant = *row_.constant;
        const bool answered = constant == out_.unknown;
        if (!answered && !request_.Field(constant)) {
            return;
        }
        const SolveLimit& limit = *request_.limit;
        const double base = values_[constant];
        // Judged by size, −0.00002 is tested as 0.00002. A value equal to a bound gets no note,
        // and a note leaves the answer standing.
        const double tested = limit.bySize ? std::fabs(base) : base;
        if (tested < limit.lowest || tested > limit.highest) {
            out_.note = LimitNote{constant, FromBase(base, limit.shownUnit), answered, limit};
        }
    }

    const SolveRequest& request_;
    const RelationRow& row_;
    SolveOutcome out_;
    SolveValues typed_;   // as typed, in the field's unit
    SolveValues values_;  // in the formulas' units
    std::vector<Term> given_;
    std::vector<int> figures_;  // of each given value, in the order of given_
};

}  // namespace

SolveOutcome Solve(const SolveRequest& request) {
    try {
        return Solver(request).Run();
    } catch (const Stop& stop) {
        SolveOutcome outcome;
        outcome.problem = stop.problem;
        return outcome;
    } catch (const ArithmeticError&) {
        // Starts from an empty outcome, since the steps gathered before the throw are gone with
        // the Solver.
        SolveOutcome outcome;
        outcome.problem =
            SolveProblem{ProblemKind::OutOfRange, std::nullopt, {}, std::nullopt, true};
        return outcome;
    }
}

}  // namespace kalorium
