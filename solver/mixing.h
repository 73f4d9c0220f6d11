#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "solver/phase_path.h"

// Mixing (calorimetry): two to four bodies brought together until they share one final
// temperature, the heat each takes in adding up to zero, Σ m · c · (t_f − t_i) = 0 with each
// latent term of a body that crosses its melting or boiling point. Heat lost to the
// surroundings is neglected. Values in the formulas' units: °C, kg, J/kg·°C, J.
namespace kalorium {

inline constexpr std::size_t kFewestBodies = 2;
inline constexpr std::size_t kMostBodies = 4;

struct MixBody {
    // The material's points, latent heats and specific heats; a custom body has one specific
    // heat for every phase and no points.
    PhaseData material;
    double mass = 0;   // unused when it is the unknown
    double start = 0;  // °C; unused when it is the unknown
};

enum class MixUnknown { Final, Mass, SpecHeat, Start };

struct MixRequest {
    std::vector<MixBody> bodies;  // 2 to 4
    MixUnknown unknown = MixUnknown::Final;
    std::size_t body = 0;  // whose mass, specific heat or start is the unknown
    double final = 0;      // °C; unused when it is the unknown
};

// A body's heat: its stages from its start to the final temperature.
struct MixTerm {
    std::vector<HeatStage> stages;
    double heat = 0;
};

// Not all of a body changed phase: the final temperature is its point.
struct PhaseSplit {
    std::size_t body = 0;
    StageKind change = StageKind::Melt;  // Melt, Freeze, Boil or Condense
    double changed = 0;                  // kg that changed phase
    double stays = 0;                    // kg left in the phase it started in
    Phase stayPhase = Phase::Solid;
    double point = 0;
};

struct MixOutcome {
    std::optional<ThermalProblem> problem;  // nothing below is set when there is one
    double final = 0;                       // °C
    // The unknown's value in the formulas' unit: the final temperature, or the body's mass,
    // specific heat or start temperature.
    double answer = 0;
    std::vector<MixTerm> terms;  // one per body, in order
    std::vector<PhaseSplit> splits;
};

// Solves the request:
//   water 0.200 kg at 80 °C, copper (387) 0.100 kg at 20 °C -> final
//     (0.2·4186·80 + 0.1·387·20) / (0.2·4186 + 0.1·387) = 77.35 °C
//   water 0.25 kg at 20 °C, ice 0.05 kg at 0 °C: cooling the water to 0 °C gives 20 930 J,
//     melting all the ice takes 16 700 J: all of it melts, and 0.25·4186·(t − 20) + 16 700
//     + 0.05·4186·t = 0 gives the final 3.37 °C
//   a given final temperature above every start -> FinalOutsideStarts
MixOutcome Mix(const MixRequest& request);

}  // namespace kalorium
