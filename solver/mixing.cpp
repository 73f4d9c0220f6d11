#include "solver/mixing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/checked_math.h"
#include "core/temperature.h"

namespace kalorium {
namespace {

[[noreturn]] void StopWith(ThermalProblemKind kind, std::optional<std::size_t> body,
                           bool answered = false) {
    throw ThermalStop{{kind, body, std::nullopt, answered}};
}

// Runs one body's part, naming the body in a problem it meets.
template <typename Part>
auto ForBody(std::size_t body, Part part) {
    try {
        return part();
    } catch (ThermalStop& stop) {
        if (!stop.problem.body) {
            stop.problem.body = body;
        }
        throw;
    }
}

// The phase a body that ends at a temperature is in: at its own point the side it came from
// (nothing changes phase at the final temperature unless the heat balance says so), else the
// phase of that temperature.
Phase EndPhase(const PhaseData& data, double start, double end) {
    for (const PointKind kind : {PointKind::Melting, PointKind::Boiling}) {
        const auto& point = data.Point(kind).celsius;
        if (point && *point == end && start != end) {
            const bool melting = kind == PointKind::Melting;
            if (Less(start, end)) {
                return melting ? Phase::Solid : Phase::Liquid;
            }
            return melting ? Phase::Liquid : Phase::Gas;
        }
    }
    return PhaseAt(data, end);
}

MixTerm TermOf(std::vector<HeatStage> stages) {
    MixTerm term{std::move(stages), 0};
    term.heat = TotalHeat(term.stages);
    return term;
}

// A body's heat from its start to a final temperature, ending in the given phase.
MixTerm TermTo(const MixBody& body, double final, Phase endPhase) {
    return TermOf(StagesBetween(body.material, body.mass, body.start,
                                PhaseAt(body.material, body.start), final, endPhase));
}

// A phase change the other way, and the phase that one leaves: a melt walked backwards is a
// freeze, which leaves the liquid.
struct ChangeBack {
    StageKind kind;
    Phase leaves;
};

ChangeBack Backwards(StageKind kind, Phase leaves) {
    switch (kind) {
        case StageKind::Warm:
            return {StageKind::Warm, leaves};
        case StageKind::Melt:
            return {StageKind::Freeze, Phase::Liquid};
        case StageKind::Freeze:
            return {StageKind::Melt, Phase::Solid};
        case StageKind::Boil:
            return {StageKind::Condense, Phase::Gas};
        case StageKind::Condense:
            return {StageKind::Boil, Phase::Liquid};
    }
    return {kind, leaves};
}

// The stages of a way walked backwards: the heat taken in becomes heat given off.
std::vector<HeatStage> Reversed(const std::vector<HeatStage>& stages) {
    std::vector<HeatStage> reversed;
    for (auto stage = stages.rbegin(); stage != stages.rend(); ++stage) {
        HeatStage back = *stage;
        std::swap(back.from, back.to);
        back.heat = -back.heat;
        const ChangeBack change = Backwards(back.kind, back.phase);
        back.kind = change.kind;
        back.phase = change.leaves;
        reversed.push_back(back);
    }
    return reversed;
}

class Mixer {
public:
    explicit Mixer(const MixRequest& request) : request_(request), bodies_(request.bodies) {}

    MixOutcome Run() {
        if (bodies_.size() < kFewestBodies || bodies_.size() > kMostBodies) {
            StopWith(ThermalProblemKind::TooFewBodies, std::nullopt);
        }
        CheckTyped();
        switch (request_.unknown) {
            case MixUnknown::Final:
                SolveFinal();
                break;
            case MixUnknown::Mass:
                SolveMass();
                break;
            case MixUnknown::SpecHeat:
                SolveSpecHeat();
                break;
            case MixUnknown::Start:
                SolveStart();
                break;
        }
        return std::move(out_);
    }

private:
    bool IsUnknown(std::size_t body, MixUnknown unknown) const {
        return request_.unknown == unknown && request_.body == body;
    }

    void CheckTyped() const {
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            if (!IsUnknown(i, MixUnknown::Start) && BelowAbsoluteZero(bodies_[i].start)) {
                StopWith(ThermalProblemKind::BelowAbsoluteZero, i);
            }
            if (!IsUnknown(i, MixUnknown::Mass) && Less(bodies_[i].mass, 0)) {
                StopWith(ThermalProblemKind::Negative, i);
            }
        }
        if (request_.unknown != MixUnknown::Final && BelowAbsoluteZero(request_.final)) {
            StopWith(ThermalProblemKind::BelowAbsoluteZero, std::nullopt);
        }
    }

    static bool BelowAbsoluteZero(double celsius) { return Less(CelsiusToKelvin(celsius), 0); }

    // The heat of every body but the unknown one, from its start to the given final
    // temperature; each body's term is kept for the working.
    double OthersTo(double final) {
        out_.terms.resize(bodies_.size());
        double others = 0;
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            if (i == request_.body) {
                continue;
            }
            const MixBody& body = bodies_[i];
            out_.terms[i] = ForBody(
                i, [&] { return TermTo(body, final, EndPhase(body.material, body.start, final)); });
            others = Add(others, out_.terms[i].heat);
        }
        return others;
    }

    void CheckFinalWithinStarts() const {
        const auto [lowest, highest] = std::minmax_element(
            bodies_.begin(), bodies_.end(),
            [](const MixBody& a, const MixBody& b) { return Less(a.start, b.start); });
        if (Less(request_.final, lowest->start) || Greater(request_.final, highest->start)) {
            StopWith(ThermalProblemKind::FinalOutsideStarts, std::nullopt);
        }
    }

    void SolveMass() {
        CheckFinalWithinStarts();
        const double others = OthersTo(request_.final);
        MixBody& body = bodies_[request_.body];
        body.mass = 1;
        const double perKilogram = ForBody(request_.body, [&] {
            return TermTo(body, request_.final, EndPhase(body.material, body.start, request_.final))
                .heat;
        });
        if (perKilogram == 0) {
            StopWith(ThermalProblemKind::NoSolution, request_.body);
        }
        body.mass = Div(-others, perKilogram);
        Answered(body.mass);
    }

    void SolveSpecHeat() {
        CheckFinalWithinStarts();
        const double others = OthersTo(request_.final);
        MixBody& body = bodies_[request_.body];
        body.material.specHeat.fill(1.0);
        const MixTerm unit = ForBody(request_.body, [&] {
            return TermTo(body, request_.final,
                          EndPhase(body.material, body.start, request_.final));
        });
        // With c = 1 the warming stages add up to m · (t_f − t_i); the latent ones stay.
        double warming = 0;
        double latent = 0;
        for (const HeatStage& stage : unit.stages) {
            double& part = stage.kind == StageKind::Warm ? warming : latent;
            part = Add(part, stage.heat);
        }
        if (warming == 0) {
            StopWith(ThermalProblemKind::NoSolution, request_.body);
        }
        const double specHeat = Div(Sub(-others, latent), warming);
        body.material.specHeat.fill(specHeat);
        Answered(specHeat);
    }

    void SolveStart() {
        const double others = OthersTo(request_.final);
        const MixBody& body = bodies_[request_.body];
        if (body.mass == 0) {
            StopWith(ThermalProblemKind::NoSolution, request_.body);
        }
        // The unknown body gives the others' heat: walked from the final temperature back to
        // its start, it takes that heat in.
        const auto& data = body.material;
        Phase atFinal = PhaseAt(data, request_.final);
        for (const PointKind kind : {PointKind::Melting, PointKind::Boiling}) {
            if (data.Point(kind).celsius == request_.final) {
                const bool melting = kind == PointKind::Melting;
                atFinal = Greater(others, 0) ? (melting ? Phase::Solid : Phase::Liquid)
                                             : (melting ? Phase::Liquid : Phase::Gas);
            }
        }
        const auto walked = ForBody(request_.body, [&] {
            return StagesOfHeat(data, body.mass, request_.final, atFinal, others);
        });
        const double start = walked.empty() ? request_.final : walked.back().to;
        out_.terms[request_.body] = TermOf(Reversed(walked));
        out_.final = request_.final;
        out_.answer = start;
    }

    void Answered(double value) {
        if (Less(value, 0)) {
            StopWith(ThermalProblemKind::Negative, request_.body, true);
        }
        const MixBody& body = bodies_[request_.body];
        out_.terms[request_.body] = ForBody(request_.body, [&] {
            return TermTo(body, request_.final,
                          EndPhase(body.material, body.start, request_.final));
        });
        out_.final = request_.final;
        out_.answer = value;
    }

    // The bodies' heat when all end at a temperature: at a point of theirs, in the phase
    // below it (lower) or above it.
    double HeatAt(double t, bool upper) const {
        double total = 0;
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            total = Add(total, ForBody(i, [&] { return TermAt(bodies_[i], t, upper).heat; }));
        }
        return total;
    }

    static MixTerm TermAt(const MixBody& body, double t, bool upper) {
        Phase phase = PhaseAt(body.material, t);
        if (body.material.melting.celsius == t) {
            phase = upper ? Phase::Liquid : Phase::Solid;
        } else if (body.material.boiling.celsius == t) {
            phase = upper ? Phase::Gas : Phase::Liquid;
        }
        return TermTo(body, t, phase);
    }

    // The final temperature is where the heat all bodies take in, rising with it, passes zero:
    // between two of the bodies' points all stay in their phases, and the sum is linear there;
    // at a point it jumps by the latent heat, and a zero inside the jump leaves part changed.
    void SolveFinal() {
        std::vector<double> marks;
        for (const MixBody& body : bodies_) {
            marks.push_back(body.start);
        }
        const auto [lowest, highest] = std::minmax_element(marks.begin(), marks.end());
        const double lo = *lowest;
        const double hi = *highest;
        for (const MixBody& body : bodies_) {
            for (const PointKind kind : {PointKind::Melting, PointKind::Boiling}) {
                const auto& point = body.material.Point(kind).celsius;
                if (point && GreaterEqual(*point, lo) && LessEqual(*point, hi)) {
                    marks.push_back(*point);
                }
            }
        }
        std::sort(marks.begin(), marks.end());
        marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
        for (std::size_t k = 0; k < marks.size(); ++k) {
            const double mark = marks[k];
            const double below = HeatAt(mark, false);
            const double above = HeatAt(mark, true);
            if (LessEqual(below, 0) && GreaterEqual(above, 0)) {
                AtPoint(mark);
                return;
            }
            if (Less(above, 0) && k + 1 < marks.size() && Greater(HeatAt(marks[k + 1], false), 0)) {
                Between(mark, marks[k + 1], above);
                return;
            }
        }
        // Every body at one temperature: the sum is zero there.
        AtPoint(lo);
    }

    // Between two marks: Σ m · c over the bodies in the phase each is in there.
    void Between(double mark, double next, double heatAtMark) {
        const double middle = Div(Add(mark, next), 2);
        double capacity = 0;
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            const MixBody& body = bodies_[i];
            const double c = ForBody(i, [&] {
                const auto& specHeat = body.material.SpecHeat(PhaseAt(body.material, middle));
                if (!specHeat) {
                    throw ThermalStop{{ThermalProblemKind::NoSpecificHeat, i,
                                       PhaseAt(body.material, middle), false}};
                }
                return *specHeat;
            });
            capacity = Add(capacity, Mul(body.mass, c));
        }
        if (capacity == 0) {
            StopWith(ThermalProblemKind::NoSolution, std::nullopt);
        }
        const double final = Sub(mark, Div(heatAtMark, capacity));
        Finish(final);
    }

    void Finish(double final) {
        out_.final = final;
        out_.answer = final;
        out_.terms.clear();
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            const MixBody& body = bodies_[i];
            out_.terms.push_back(ForBody(i, [&] {
                return TermTo(body, final, EndPhase(body.material, body.start, final));
            }));
        }
    }

    // The final temperature is a point: each body first ends on the side it came from, then
    // the heat left over changes the phase of the bodies at that point, in their order.
    void AtPoint(double point) {
        Finish(point);
        double left = 0;
        for (const MixTerm& term : out_.terms) {
            left = Add(left, term.heat);
        }
        for (std::size_t i = 0; i < bodies_.size() && left != 0; ++i) {
            const PhaseData& data = bodies_[i].material;
            const bool melting = data.melting.celsius == point;
            if (!melting && data.boiling.celsius != point) {
                continue;
            }
            const Phase phase = EndPhase(data, bodies_[i].start, point);
            const bool up = Less(left, 0);  // heat is wanting: the lower phase takes it in
            const Phase lower = melting ? Phase::Solid : Phase::Liquid;
            if ((phase == lower) != up) {
                continue;
            }
            const auto latent = (melting ? data.melting : data.boiling).latent;
            if (!latent) {
                StopWith(melting ? ThermalProblemKind::NoHeatOfFusion
                                 : ThermalProblemKind::NoHeatOfVaporization,
                         i);
            }
            const double mass = bodies_[i].mass;
            const double changed = std::min(mass, Div(std::fabs(left), *latent));
            const StageKind kind = up ? (melting ? StageKind::Melt : StageKind::Boil)
                                      : (melting ? StageKind::Freeze : StageKind::Condense);
            const double heat = up ? Mul(changed, *latent) : -Mul(changed, *latent);
            out_.terms[i].stages.push_back({kind, phase, point, point, changed, *latent, heat});
            out_.terms[i].heat = Add(out_.terms[i].heat, heat);
            left = Add(left, heat);
            if (Less(changed, mass)) {
                out_.splits.push_back({i, kind, changed, Sub(mass, changed), phase, point});
            }
        }
    }

    const MixRequest& request_;
    std::vector<MixBody> bodies_;
    MixOutcome out_;
};

}  // namespace

MixOutcome Mix(const MixRequest& request) {
    return ProblemAsOutcome<MixOutcome>([&] { return Mixer(request).Run(); });
}

}  // namespace kalorium
