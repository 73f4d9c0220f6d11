#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "modes/quantities.h"
#include "solver/number_forms.h"
#include "solver/rearrangements.h"
#include "solver/relations.h"

// The solver: one relation solved for the quantity the student marks as unknown, from the
// others as typed, each in its own unit; with the working a book would write, or the one
// problem that leaves no answer. Nothing here is worded: the window words the steps and the
// problems.
namespace kalorium {

// A value field as the window shows it.
struct SolveField {
    std::string text;  // as typed, or as the chosen material filled it in
    Unit unit = Unit::NoUnit;
    // Filled in from the chosen material or object, not typed.
    bool fromTable = false;
};

// The material constants' plausible range of the main window, for a constant of a relation.
struct SolveLimit {
    double lowest = 0;  // in the formulas' unit
    double highest = 0;
    bool bySize = false;  // an expansion coefficient is judged by its size, whatever its sign
    // The bounds as the main window's message writes them, in the unit of its field.
    std::string_view lowestText;
    std::string_view highestText;
    Unit shownUnit = Unit::NoUnit;
};

struct SolveRequest {
    Relation relation = Relation::HeatTransfer;
    std::optional<Term> unknown;
    // Where the relation takes Δt: the two temperatures are given instead of Δt.
    bool byTemperatures = false;
    // The fields the window shows, the unknown's excluded; indexed by Term.
    std::array<std::optional<SolveField>, kTermCount> fields{};
    Unit answerUnit = Unit::NoUnit;
    // The chosen material's or object's name; nothing for "--custom--" or no list.
    std::optional<std::string> source;
    // The range the relation's constant should lie in; nothing where none is known.
    std::optional<SolveLimit> limit;

    const std::optional<SolveField>& Field(Term quantity) const {
        return fields[static_cast<std::size_t>(quantity)];
    }
    std::optional<SolveField>& Field(Term quantity) {
        return fields[static_cast<std::size_t>(quantity)];
    }
};

// What leaves no answer; the first one found, in the order of the fields, wins.
enum class ProblemKind {
    NoUnknown,           // no quantity is marked as the unknown
    Missing,             // quantity's field is empty
    NotANumber,          // quantity's field holds text that is no number (text, unitHint)
    BelowAbsoluteZero,   // a temperature (typed, or the answer) is below absolute zero
    Negative,            // a quantity that cannot be negative is (typed, or the answer)
    EmissivityAboveOne,  // an emissivity above 1 (typed, or the answer)
    ZeroDivisor,         // quantity is zero and the rearranged formula divides by it
    NoRealRoot,          // T⁴ would be negative: no temperature radiates so
    OutOfRange,          // the numbers leave the range of the arithmetic
};

struct SolveProblem {
    ProblemKind kind = ProblemKind::NoUnknown;
    std::optional<Term> quantity;
    std::string text;                    // NotANumber: the field's text
    std::optional<UnitInText> unitHint;  // NotANumber: "50 g" holds a unit of the list
    bool answered = false;               // the answer is at fault, not a typed value
};

// A constant outside the main window's plausible range: a note, not a refusal.
struct LimitNote {
    Term quantity = Term::SpecificHeat;
    double value = 0;  // in the limit's shownUnit
    bool answered = false;
    SolveLimit limit;
};

// The working's steps.
struct SolveFormulaStep {
    std::string_view formula;  // RelationFormula or Rearrangement::formula
};
// A value as given: its text and unit, and the material it comes from.
struct SolveGivenStep {
    Term quantity;
    std::string text;
    Unit unit;
    std::optional<std::string> source;  // for a value filled in from the table
};
// A value turned into the unit the formula takes: m = 50.0 g = 0.0500 kg.
struct SolveConversionStep {
    Term quantity;
    double from = 0;
    Unit fromUnit;
    double to = 0;
    Unit toUnit;
};
// A rearranged formula with the values put in, and the value it gives: temperatures in °C, or
// in kelvin where the formula names {Abs1} and {Abs2}.
struct SolveSubstitutionStep {
    std::string_view formula;
    SolveValues values;
    Term unknown;
    double value = 0;  // in the formulas' unit
};
// The answer in the unit asked for, after a conversion where that is not the formulas' unit.
struct SolveAnswerStep {
    Term quantity;
    double base = 0;
    Unit baseUnit;
    double value = 0;
    Unit unit;
};
using SolveStep = std::variant<SolveFormulaStep, SolveGivenStep, SolveConversionStep,
                               SolveSubstitutionStep, SolveAnswerStep>;

struct SolveOutcome {
    std::optional<SolveProblem> problem;  // nothing below is set when there is one
    Term unknown = Term::Heat;
    double answer = 0;  // in the request's answerUnit
    // The fewest significant figures among the values used: each counts the figures of its
    // text, trailing zeros included (SignificantFigures, core/number_style.h).
    int figures = 0;
    std::vector<SolveStep> steps;
    std::optional<LimitNote> note;
};

// Solves the request:
//   heat transfer for Mass, Heat "3.35" kJ, SpecificHeat "4186" J/kg·°C, TemperatureDifference "16"
//   °C, answer in g -> 50.0224... g, 2 figures; steps Formula, Given ×3, Conversion (Q to J),
//   Formula
//   "{Mass} = {Heat} / ({SpecHeat} · {TempDiff})", Substitution, Answer (kg to g)
//   the same with TemperatureDifference "0" -> ZeroDivisor TemperatureDifference
SolveOutcome Solve(const SolveRequest& request);

}  // namespace kalorium
