#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/checked_math.h"
#include "materials/material_table.h"

// A material on its way through its phases: the points where it melts and boils, the latent
// heats it takes in there, and the specific heat of each phase; and the stages between two
// temperatures (warming or cooling in one phase, changing phase at a point), which mixing and
// heating through phase changes both add up. Values in the formulas' units: °C, kg, J, J/kg,
// J/kg·°C.
namespace kalorium {

enum class Phase { Solid, Liquid, Gas };
inline constexpr std::size_t kPhaseCount = 3;

// The two points where a material changes its phase.
enum class PointKind { Melting, Boiling };

struct PhasePoint {
    std::optional<double> celsius;
    std::optional<double> latent;  // J/kg: of fusion at the melting point, of vaporization
};

struct PhaseData {
    PhasePoint melting;
    PhasePoint boiling;
    // J/kg·°C per phase, indexed by Phase; nothing where none is known.
    std::array<std::optional<double>, kPhaseCount> specHeat{};
    // The table gives one specific heat, which serves every phase (the working says so).
    bool oneSpecHeat = false;
    // The phase of the row itself, which decides the side of a point a body at exactly that
    // point is on: ice at 0 °C is solid, water at 0 °C liquid.
    Phase rowPhase = Phase::Solid;
    // Water's phases, from the table's Ice, Water and Steam rows.
    bool water = false;

    std::optional<double>& SpecHeat(Phase phase) {
        return specHeat[static_cast<std::size_t>(phase)];
    }
    const std::optional<double>& SpecHeat(Phase phase) const {
        return specHeat[static_cast<std::size_t>(phase)];
    }
    const PhasePoint& Point(PointKind kind) const {
        return kind == PointKind::Melting ? melting : boiling;
    }
};

// A material of the table on its way through its phases. A point counts as given where the
// file gives it or its latent heat (water melts at 0.00, which the file cannot tell from a blank
// by the number alone); the latent heats from kJ/kg to J/kg. Ice, Water and Steam are water's
// three phases: the points and latent heats of the Water row, the specific heats of the Ice,
// Water and Steam rows, where the table holds them. Any other material's one specific heat
// serves every phase:
//   Copper {387, melts 1083 134 kJ/kg, boils 2595 5069 kJ/kg} -> specific heat 387 in each
//     phase, oneSpecHeat, melting {1083, 134000}, boiling {2595, 5069000}, rowPhase Solid
//   Ice -> {2090, 4186, 1520}, melting {0, 334000}, boiling {100, 2256000}, water, rowPhase Solid
PhaseData PhaseDataOf(const TMaterial& material, const TMaterials& table);

// The phase at a temperature; at exactly a point, the side nearer the row's own phase:
//   Water at -5 -> Solid, at 0 -> Liquid, at 100 -> Liquid;  Ice at 0 -> Solid;
//   Steam at 100 -> Gas;  a material without points -> its row's phase
Phase PhaseAt(const PhaseData& data, double celsius);

// The phases a body can be in at a temperature: both sides at exactly one of its points, else
// the one phase there:
//   Water at 0 -> {Solid, Liquid};  at 100 -> {Liquid, Gas};  at 20 -> {Liquid}
std::vector<Phase> PhasesAt(const PhaseData& data, double celsius);

// One stage of a body's way between two temperatures.
enum class StageKind {
    Warm,      // in one phase, warmer or cooler: m · c · (t₂ − t₁)
    Melt,      // m · L_f taken in
    Freeze,    // m · L_f given off (negative)
    Boil,      // m · L_v taken in
    Condense,  // m · L_v given off (negative)
};

struct HeatStage {
    StageKind kind = StageKind::Warm;
    Phase phase = Phase::Solid;  // Warm: its phase; a change: the phase it leaves
    double from = 0;             // °C; a change: both are its point
    double to = 0;
    double mass = 0;      // kg that warm or change phase (less than the body where part changes)
    double constant = 0;  // c in J/kg·°C, or L in J/kg
    double heat = 0;      // J taken in; negative when given off
};

// What leaves no answer.
enum class ThermalProblemKind {
    BelowAbsoluteZero,     // a temperature, typed or answered
    NoSpecificHeat,        // a body warms or cools in a phase without a specific heat
    NoMeltingPoint,        // a latent heat of fusion without the point it is taken in at
    NoBoilingPoint,        // a latent heat of vaporization without its point
    NoHeatOfFusion,        // the body crosses its melting point, whose latent heat is missing
    NoHeatOfVaporization,  // the body crosses its boiling point, whose latent heat is missing
    FinalOutsideStarts,    // solving for a mass or a specific heat: a given final temperature
                           // outside all the start temperatures
    NoSolution,            // the unknown is multiplied by zero (a body already at the final one)
    Negative,              // a mass, a specific heat or a power below zero, typed or answered
    TooFewBodies,          // mixing takes 2 to 4 bodies
    OutOfRange,            // the numbers leave the range of the arithmetic
};

struct ThermalProblem {
    ThermalProblemKind kind = ThermalProblemKind::NoSolution;
    std::optional<std::size_t> body;  // mixing: the body at fault, from 0
    std::optional<Phase> phase;       // NoSpecificHeat: the phase without one
    bool answered = false;            // the answer is at fault, not a typed value
};

// Thrown by the functions below and caught by Mix and HeatThroughPhases, which return it.
struct ThermalStop {
    ThermalProblem problem;
};

// Runs a solving whose problem ends it: a ThermalStop, or numbers that leave the range of the
// arithmetic, becomes the outcome's problem.
template <typename Outcome, typename Solve>
Outcome ProblemAsOutcome(Solve solve) {
    try {
        return solve();
    } catch (const ThermalStop& stop) {
        Outcome outcome;
        outcome.problem = stop.problem;
        return outcome;
    } catch (const ArithmeticError&) {
        Outcome outcome;
        outcome.problem =
            ThermalProblem{ThermalProblemKind::OutOfRange, std::nullopt, std::nullopt, true};
        return outcome;
    }
}

// A material's stages from one temperature and phase to another: heating passes its points
// upwards, cooling downwards; a change at the end temperature happens only where the end
// phase asks for it. Throws ThermalStop for a missing specific heat or latent heat:
//   Water, 1 kg, -20 Solid -> 130 Gas: Warm ice -20..0, Melt at 0, Warm water 0..100, Boil at
//     100, Warm steam 100..130
//   Water, 1 kg, 20 Liquid -> 100 Liquid: one Warm stage
std::vector<HeatStage> StagesBetween(const PhaseData& data, double mass, double from,
                                     Phase fromPhase, double to, Phase toPhase);

// Where a heat leads a body from a temperature and phase: the stages it passes, the last one
// perhaps cut short (part of a phase change, or a warming that stops between points). A heat of
// 0 leaves no stage. Throws ThermalStop, answered, when cooling would pass absolute zero:
//   Water, 1 kg, 0 Solid, 167000 J -> Melt of 0.5 kg at 0 (part of it melts)
std::vector<HeatStage> StagesOfHeat(const PhaseData& data, double mass, double from,
                                    Phase fromPhase, double heat);

// The stages' heats added up, in J.
double TotalHeat(const std::vector<HeatStage>& stages);

}  // namespace kalorium
