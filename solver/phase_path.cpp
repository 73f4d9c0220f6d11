/*
 * Builds a material's phase data from the table and follows a body's heating or cooling through
 * its melting and boiling points as a list of stages. StagesBetween walks to a known end
 * temperature and phase, while StagesOfHeat walks until a given heat is used up and so finds the
 * end. Both take the points from TransitionsOf in rising order, reverse them for cooling, and let
 * Path compute warmings and whole phase changes. Heat taken in is positive and heat given off
 * negative throughout. Problems are thrown as ThermalStop without a body, which the Mixer's
 * ForBody fills in.
 */
#include "solver/phase_path.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/checked_math.h"
#include "core/temperature.h"
#include "materials/material_selection.h"

namespace kalorium {
namespace {

constexpr double kJoulesPerKilojoule = 1000;

// A zero in the table counts as a value that is not given.
std::optional<double> Given(double value) {
    return value == 0 ? std::nullopt : std::optional<double>(value);
}

// Latent heat comes in kJ and is kept in J, so 334 becomes 334000. A temperature of 0 with no
// latent heat gives no point at all; a nonzero temperature without one gives a point that can't be
// crossed, since Path::Change then stops.
PhasePoint PointOf(double celsius, double latentKJ) {
    PhasePoint point{Given(celsius), Given(latentKJ)};
    if (point.latent) {
        point.celsius = celsius;  // 0 °C is a point where its latent heat is given
        point.latent = Mul(*point.latent, kJoulesPerKilojoule);
    }
    return point;
}

Phase PhaseOfRow(const TMaterial& material) {
    switch (material.StateCode) {
        case 'S':
            return Phase::Solid;
        case 'G':
            return Phase::Gas;
        default:
            return Phase::Liquid;
    }
}

constexpr bool IsWaterName(std::string_view name) {
    return name == "Ice" || name == "Water" || name == "Steam";
}

// A point the body passes: its kind, where, its latent heat, and the phases either side.
struct Transition {
    PointKind kind;
    double point;
    std::optional<double> latent;
    Phase lower;
    Phase upper;
};

// A latent heat without its temperature stops the calculation even if the body would never reach
// that point. Data from PointOf can't cause this, because it sets the temperature whenever it has
// a latent heat.
std::vector<Transition> TransitionsOf(const PhaseData& data) {
    if (data.melting.latent && !data.melting.celsius) {
        throw ThermalStop{{ThermalProblemKind::NoMeltingPoint, std::nullopt, std::nullopt, false}};
    }
    if (data.boiling.latent && !data.boiling.celsius) {
        throw ThermalStop{{ThermalProblemKind::NoBoilingPoint, std::nullopt, std::nullopt, false}};
    }
    std::vector<Transition> transitions;
    if (data.melting.celsius) {
        transitions.push_back({PointKind::Melting, *data.melting.celsius, data.melting.latent,
                               Phase::Solid, Phase::Liquid});
    }
    if (data.boiling.celsius) {
        transitions.push_back({PointKind::Boiling, *data.boiling.celsius, data.boiling.latent,
                               Phase::Liquid, Phase::Gas});
    }
    return transitions;
}

// Builds the stages of one body, one after the other.
class Path {
public:
    Path(const PhaseData& data, double mass) : data_(data), mass_(mass) {}

    double SpecHeatIn(Phase phase) const {
        const auto& specHeat = data_.SpecHeat(phase);
        if (!specHeat) {
            throw ThermalStop{{ThermalProblemKind::NoSpecificHeat, std::nullopt, phase, false}};
        }
        return *specHeat;
    }

    // Serves cooling as well: with to below from, the difference and so the heat are negative.
    HeatStage Warm(double from, double to, Phase phase) const {
        const double c = SpecHeatIn(phase);
        return {StageKind::Warm, phase, from, to, mass_, c, Mul(Mul(mass_, c), Sub(to, from))};
    }

    HeatStage Change(const Transition& transition, bool up) const {
        if (!transition.latent) {
            throw ThermalStop{{transition.kind == PointKind::Melting
                                   ? ThermalProblemKind::NoHeatOfFusion
                                   : ThermalProblemKind::NoHeatOfVaporization,
                               std::nullopt, std::nullopt, false}};
        }
        const bool melting = transition.kind == PointKind::Melting;
        const StageKind kind = up ? (melting ? StageKind::Melt : StageKind::Boil)
                                  : (melting ? StageKind::Freeze : StageKind::Condense);
        const double heat = Mul(mass_, *transition.latent);
        // The stage records the phase being left, and its constant is the latent heat where a
        // warming has the specific heat.
        return {kind,
                up ? transition.lower : transition.upper,
                transition.point,
                transition.point,
                mass_,
                *transition.latent,
                up ? heat : -heat};
    }

private:
    const PhaseData& data_;
    double mass_;
};

void CheckAboveAbsoluteZero(double celsius) {
    if (Less(CelsiusToKelvin(celsius), 0)) {
        // The last flag is true because this temperature is a computed result, not one that was
        // typed.
        throw ThermalStop{
            {ThermalProblemKind::BelowAbsoluteZero, std::nullopt, std::nullopt, true}};
    }
}

}  // namespace

PhaseData PhaseDataOf(const TMaterial& material, const TMaterials& table) {
    PhaseData data;
    data.rowPhase = PhaseOfRow(material);
    // Any of the three names takes its points from the Water row. If the table has no such row,
    // the material is handled as an ordinary one from its own values.
    const TMaterial* water =
        IsWaterName(material.Name) ? FindLastMaterial(table, "Water") : nullptr;
    if (water) {
        data.water = true;
        data.melting = PointOf(water->MeltingPoint, water->FusionKJ);
        data.boiling = PointOf(water->BoilingPoint, water->VaporKJ);
        const std::string_view phases[] = {"Ice", "Water", "Steam"};
        for (std::size_t i = 0; i < kPhaseCount; ++i) {
            if (const TMaterial* row = FindLastMaterial(table, phases[i])) {
                data.specHeat[i] = Given(row->SpecHeatJ);
            }
        }
        return data;
    }
    data.melting = PointOf(material.MeltingPoint, material.FusionKJ);
    data.boiling = PointOf(material.BoilingPoint, material.VaporKJ);
    // An ordinary row has a single specific heat, used for all phases; if it is zero, all stay
    // empty and a warming stops with NoSpecificHeat.
    data.specHeat.fill(Given(material.SpecHeatJ));
    data.oneSpecHeat = data.specHeat[0].has_value();
    return data;
}

Phase PhaseAt(const PhaseData& data, double celsius) {
    const auto& melting = data.melting.celsius;
    const auto& boiling = data.boiling.celsius;
    if (melting && Less(celsius, *melting)) {
        return Phase::Solid;
    }
    // Exactly at a point both phases are possible, and the row's own phase decides: a solid row is
    // still solid at its melting point, while other rows are already liquid.
    if (melting && celsius == *melting) {
        return data.rowPhase == Phase::Solid ? Phase::Solid : Phase::Liquid;
    }
    if (boiling && Greater(celsius, *boiling)) {
        return Phase::Gas;
    }
    if (boiling && celsius == *boiling) {
        return data.rowPhase == Phase::Gas ? Phase::Gas : Phase::Liquid;
    }
    // Without points the row's phase holds at every temperature. With only one point known, the
    // side towards the missing one is liquid.
    return melting || boiling ? Phase::Liquid : data.rowPhase;
}

std::vector<Phase> PhasesAt(const PhaseData& data, double celsius) {
    if (data.melting.celsius == celsius) {
        return {Phase::Solid, Phase::Liquid};
    }
    if (data.boiling.celsius == celsius) {
        return {Phase::Liquid, Phase::Gas};
    }
    return {PhaseAt(data, celsius)};
}

std::vector<HeatStage> StagesBetween(const PhaseData& data, double mass, double from,
                                     Phase fromPhase, double to, Phase toPhase) {
    const Path path(data, mass);
    std::vector<Transition> transitions = TransitionsOf(data);
    // At equal temperatures the phases give the direction, which relies on Phase being ordered
    // solid, liquid, gas. Ice at 0 °C ending as water at 0 °C counts as upward and yields a single
    // melt.
    const bool up = Greater(to, from) || (to == from && toPhase > fromPhase);
    if (!up) {
        std::reverse(transitions.begin(), transitions.end());
    }
    std::vector<HeatStage> stages;
    double t = from;
    Phase phase = fromPhase;
    for (const Transition& transition : transitions) {
        const double p = transition.point;
        const bool between = up ? (p >= t && p <= to) : (p <= t && p >= to);
        const Phase before = up ? transition.lower : transition.upper;
        const Phase after = up ? transition.upper : transition.lower;
        // The phase test keeps a body that starts on a point from changing twice: water at 0 °C
        // heated to 20 °C skips the melt because it is not solid.
        if (!between || phase != before) {
            continue;
        }
        if (p != t) {
            stages.push_back(path.Warm(t, p, phase));
        }
        t = p;
        // At the end temperature the change happens only where the end phase asks for it.
        if (p != to || (up ? toPhase >= after : toPhase <= after)) {
            stages.push_back(path.Change(transition, up));
            phase = after;
        }
    }
    // The stretch after the last point passed, or the whole way if none was. Stages of zero length
    // are left out, so a body that changes nothing gives an empty list.
    if (t != to) {
        stages.push_back(path.Warm(t, to, phase));
    }
    return stages;
}

// The mass must not be zero, since the end temperature comes from dividing by m · c; SolveStart
// rules that out before calling. The end temperature is the to of the last stage.
std::vector<HeatStage> StagesOfHeat(const PhaseData& data, double mass, double from,
                                    Phase fromPhase, double heat) {
    const Path path(data, mass);
    std::vector<Transition> transitions = TransitionsOf(data);
    const bool up = Greater(heat, 0);
    if (!up) {
        std::reverse(transitions.begin(), transitions.end());
    }
    std::vector<HeatStage> stages;
    double remaining = heat;
    double t = from;
    Phase phase = fromPhase;
    // A warming that stops where the heat runs out.
    const auto warmUntilSpent = [&](double limit, bool bounded) {
        const double c = path.SpecHeatIn(phase);
        const double full = bounded ? Mul(Mul(mass, c), Sub(limit, t)) : remaining;
        // Absolute values let one test serve both directions, as both heats are negative when
        // cooling. Returning true means the heat is spent and the walk ends, which includes
        // running out exactly at the limit.
        if (bounded && std::fabs(remaining) >= std::fabs(full)) {
            stages.push_back(path.Warm(t, limit, phase));
            remaining = Sub(remaining, stages.back().heat);
            t = limit;
            return remaining == 0;
        }
        // With 0.25 kg, c = 4186 and 10465 J left at 20 °C, the rise is 10465 / 1046.5 = 10, so
        // the stage ends at 30 °C.
        const double end = Add(t, Div(remaining, Mul(mass, c)));
        CheckAboveAbsoluteZero(end);
        stages.push_back({StageKind::Warm, phase, t, end, mass, c, remaining});
        return true;
    };
    // No heat gives no stages, and the caller has to take the starting temperature as the end.
    if (heat == 0) {
        return stages;
    }
    for (const Transition& transition : transitions) {
        const double p = transition.point;
        const Phase before = up ? transition.lower : transition.upper;
        const Phase after = up ? transition.upper : transition.lower;
        const bool ahead = up ? p >= t : p <= t;
        if (!ahead || phase != before) {
            continue;
        }
        if (p != t && warmUntilSpent(p, true)) {
            return stages;
        }
        HeatStage change = path.Change(transition, up);
        // Too little heat for the whole mass changes only a part: 8350 J against 334000 J/kg melts
        // 0.025 kg of 0.05 kg. The stage then carries that smaller mass, and the walk ends at the
        // point.
        if (std::fabs(remaining) < std::fabs(change.heat)) {
            change.mass = Div(std::fabs(remaining), change.constant);
            change.heat = remaining;
            stages.push_back(change);
            return stages;
        }
        stages.push_back(change);
        remaining = Sub(remaining, change.heat);
        phase = after;
        if (remaining == 0) {
            return stages;
        }
    }
    // Beyond the last point nothing bounds the warming, so it uses up all that remains; the limit
    // of 0 is ignored.
    warmUntilSpent(0, false);
    return stages;
}

double TotalHeat(const std::vector<HeatStage>& stages) {
    double total = 0;
    for (const HeatStage& stage : stages) {
        total = Add(total, stage.heat);
    }
    return total;
}

}  // namespace kalorium
