/*
 * Works out heat, end temperature or mass for a body heated or cooled through its phase changes.
 * The request is checked first, then the unknown decides how the stages are found, and total heat
 * and times are derived from those stages. Any condition without an answer is thrown as a
 * ThermalStop, so the steps after a check can rely on it.
 */
#include "solver/heating.h"

#include <cmath>

#include "core/checked_math.h"
#include "core/temperature.h"

namespace kalorium {
namespace {

[[noreturn]] void StopWith(ThermalProblemKind kind, bool answered = false) {
    throw ThermalStop{{kind, std::nullopt, std::nullopt, answered}};
}

void CheckTemperature(double celsius, bool answered) {
    if (Less(CelsiusToKelvin(celsius), 0)) {
        StopWith(ThermalProblemKind::BelowAbsoluteZero, answered);
    }
}

// A chosen side wins without being compared with the temperature; PhaseAt decides only when
// nothing was chosen.
Phase SideAt(const PhaseData& data, double celsius, const std::optional<Phase>& chosen) {
    return chosen ? *chosen : PhaseAt(data, celsius);
}

HeatingOutcome Solve(const HeatingRequest& request) {
    const PhaseData& data = request.material;
    CheckTemperature(request.start, false);
    // The unknown's own field is unused, so a leftover value in it must not reject the request;
    // the mass check below makes the same exception.
    if (request.unknown != HeatingUnknown::EndTemperature) {
        CheckTemperature(request.end, false);
    }
    if ((request.unknown != HeatingUnknown::Mass && Less(request.mass, 0)) ||
        (request.power && Less(*request.power, 0))) {
        StopWith(ThermalProblemKind::Negative);
    }
    // Zero power would be a divisor in the stage times, so it stops here even if no heat is
    // needed.
    if (request.power && *request.power == 0) {
        StopWith(ThermalProblemKind::NoSolution);
    }
    const Phase startPhase = SideAt(data, request.start, request.startPhase);
    HeatingOutcome out;
    switch (request.unknown) {
        case HeatingUnknown::Heat:
            out.mass = request.mass;
            out.end = request.end;
            out.stages = StagesBetween(data, out.mass, request.start, startPhase, request.end,
                                       SideAt(data, request.end, request.endPhase));
            break;
        case HeatingUnknown::EndTemperature:
            out.mass = request.mass;
            // Without mass there is nothing to take up the heat, so no end temperature follows
            // from it.
            if (out.mass == 0) {
                StopWith(ThermalProblemKind::NoSolution);
            }
            out.stages = StagesOfHeat(data, out.mass, request.start, startPhase, request.heat);
            // No stages means the body stays at its start. Otherwise the last stage tells the end,
            // which is 0 °C when the heat runs out during freezing.
            out.end = out.stages.empty() ? request.start : out.stages.back().to;
            break;
        case HeatingUnknown::Mass: {
            // The heat one kilogram takes, and the mass the total heat is that many times.
            const Phase endPhase = SideAt(data, request.end, request.endPhase);
            const double perKilogram =
                TotalHeat(StagesBetween(data, 1, request.start, startPhase, request.end, endPhase));
            // No heat per kilogram, as when nothing changes between start and end, fits no
            // particular mass and would divide by zero.
            if (perKilogram == 0) {
                StopWith(ThermalProblemKind::NoSolution);
            }
            out.mass = Div(request.heat, perKilogram);
            // The heat's sign contradicts the direction: -100000 J for water from 20 to 100 °C
            // gives 100000 / 334880, about 0.3 kg, but negative. The flag is true because the
            // value was computed, not entered.
            if (Less(out.mass, 0)) {
                StopWith(ThermalProblemKind::Negative, true);
            }
            out.end = request.end;
            // The stages are built again with the real mass, since those above hold the heat of
            // one kilogram.
            out.stages =
                StagesBetween(data, out.mass, request.start, startPhase, request.end, endPhase);
            break;
        }
    }
    out.heat = TotalHeat(out.stages);
    if (request.power) {
        // A heater's time for a warming or a change; a cooler's for heat given off.
        double total = 0;
        for (const HeatStage& stage : out.stages) {
            // Heat given off is negative, but its time is not: -83720 J at 1000 W takes 83.72 s.
            out.times.push_back(Div(std::fabs(stage.heat), *request.power));
            total = Add(total, out.times.back());
        }
        out.totalTime = total;
    }
    return out;
}

}  // namespace

// Solve fills a local outcome, so a stop halfway discards the partial stages and only the problem
// is reported.
HeatingOutcome HeatThroughPhases(const HeatingRequest& request) {
    return ProblemAsOutcome<HeatingOutcome>([&] { return Solve(request); });
}

}  // namespace kalorium
