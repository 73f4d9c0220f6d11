#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "solver/heating.h"
#include "solver/mixing.h"
#include "solver/solve.h"

// The fields of mixing and of heating through phase changes as the window shows them, read as
// the solver reads its fields (solver/typed_value.h) into the requests of solver/mixing.h and
// solver/heating.h; the answer in the unit asked for, with its significant figures. The first
// field that cannot be read, in the window's order, wins.
namespace kalorium {

// A field that cannot be read, and the mixing body it belongs to.
struct FieldProblem {
    std::optional<std::size_t> body;
    SolveProblem problem;
};

// A value as given, and its conversion where its unit is not the formulas': the working's
// first lines (m₁ = 500 g = 0.500 kg), with the mixing body they belong to.
struct GivenLine {
    std::optional<std::size_t> body;
    SolveGivenStep given;
    std::optional<SolveConversionStep> conversion;
    double base = 0;  // the value as read, in the formulas' unit
};

struct MixBodyFields {
    // The chosen material's phases; nothing for the custom entry, whose specific heat is typed.
    std::optional<PhaseData> material;
    SolveField mass;      // Term::Mass
    SolveField specHeat;  // Term::SpecificHeat; read for the custom entry or as the unknown
    SolveField start;     // Term::Temperature1
};

struct MixFields {
    std::vector<MixBodyFields> bodies;
    MixUnknown unknown = MixUnknown::Final;
    std::size_t body = 0;
    SolveField final;  // Term::Temperature2
    Unit answerUnit = Unit::Celsius;
};

struct MixAnswer {
    std::optional<FieldProblem> fieldProblem;
    std::vector<GivenLine> given;  // in the window's order
    MixOutcome outcome;            // outcome.problem where the values leave no answer
    double answer = 0;             // in the answer unit
    int figures = 0;
};

//   water {"0.250" kg, "20.0" °C}, aluminum {"500" g, "150" °C}, the final temperature in °F
//     -> 59.09 °C as 138.4 °F, 3 figures; given m₁, t₁, m₂ (500 g = 0.5 kg), t₂
//   a custom body with an empty specific heat -> Missing SpecificHeat at that body
MixAnswer SolveMixing(const MixFields& fields);

struct HeatingFields {
    PhaseData material;  // the chosen material's, or the custom entry's (no points)
    // A typed specific heat of a phase replaces the material's; nothing keeps it.
    std::array<std::optional<SolveField>, kPhaseCount> specHeat{};
    HeatingUnknown unknown = HeatingUnknown::Heat;
    SolveField mass;   // Term::Mass
    SolveField start;  // Term::Temperature1
    SolveField end;    // Term::Temperature2
    SolveField heat;   // Term::Heat, the total
    SolveField power;  // Term::Power; left empty, no heater
    std::optional<Phase> startPhase;
    std::optional<Phase> endPhase;
    Unit answerUnit = Unit::Kilojoule;
};

struct HeatingAnswer {
    std::optional<FieldProblem> fieldProblem;
    std::vector<GivenLine> given;  // in the window's order
    HeatingOutcome outcome;
    double answer = 0;  // in the answer unit
    int figures = 0;
};

//   water, "1.00" kg, "-20" °C to "130" °C, in kJ -> 3096 kJ, 2 figures
//   the same with "1.0" kW -> each stage's time, 3096 s in all
HeatingAnswer SolveHeating(const HeatingFields& fields);

}  // namespace kalorium
