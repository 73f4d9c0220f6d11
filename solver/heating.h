#pragma once

#include <optional>
#include <vector>

#include "solver/phase_path.h"

// Heating through phase changes: one material taken from a start to an end temperature through
// the stages its melting and boiling points give, with the heat of each stage and, with a
// heater of known power, the time it takes. Cooling gives negative heat, released. Values in
// the formulas' units: °C, kg, J, W, s.
namespace kalorium {

enum class HeatingUnknown { Heat, EndTemperature, Mass };

struct HeatingRequest {
    // The material's points, latent heats and each phase's specific heat as the window shows
    // them (a typed specific heat replaces the table's).
    PhaseData material;
    HeatingUnknown unknown = HeatingUnknown::Heat;
    double mass = 0;   // unused when it is the unknown
    double start = 0;  // °C
    double end = 0;    // unused when it is the unknown
    double heat = 0;   // the total; unused when it is the unknown
    std::optional<double> power;
    // At exactly a point, the side the body is on; nothing for the side nearer the row's own
    // phase (PhaseAt).
    std::optional<Phase> startPhase;
    std::optional<Phase> endPhase;
};

struct HeatingOutcome {
    std::optional<ThermalProblem> problem;  // nothing below is set when there is one
    std::vector<HeatStage> stages;
    std::vector<double> times;  // s, one per stage, where a power is given
    double heat = 0;            // the total, J
    double end = 0;             // °C
    double mass = 0;            // kg
    std::optional<double> totalTime;
};

// Solves the request:
//   Water, 1 kg, -20 -> 130 °C: heat 2090·20 + 334000 + 4186·100 + 2256000 + 1520·30
//     = 3 096 000 J in five stages; with 1000 W each stage's time, the total 3096 s
//   Water, 1 kg, from 20 °C, heat -100 000 J, for the end: the water cools to 0 °C
//     (-83 720 J), then 16 280 / 334 000 = 0.0487 kg of it freezes: end 0 °C, the last stage
//     a Freeze of 0.0487 kg
//   a start below -273.15 °C -> BelowAbsoluteZero
HeatingOutcome HeatThroughPhases(const HeatingRequest& request);

}  // namespace kalorium
