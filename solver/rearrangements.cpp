#include "solver/rearrangements.h"

#include <algorithm>
#include <iterator>

#include "core/checked_math.h"
#include "core/temperature.h"
#include "modes/mode.h"
#include "solver/solve_materials.h"

namespace kalorium {
namespace {

using enum SolveQuantity;
using V = const SolveValues&;
using Result = SolvedValue;

// Δt = t₂ − t₁.
constexpr Rearrangement kDifference[] = {
    {TempDiff, "{TempDiff} = {Temp2} − {Temp1}", kNoDivisor,
     [](V v) -> Result { return Sub(v[Temp2], v[Temp1]); }},
    {Temp2, "{Temp2} = {Temp1} + {TempDiff}", kNoDivisor,
     [](V v) -> Result { return Add(v[Temp1], v[TempDiff]); }},
    {Temp1, "{Temp1} = {Temp2} − {TempDiff}", kNoDivisor,
     [](V v) -> Result { return Sub(v[Temp2], v[TempDiff]); }},
};

// Δt = t₁ − t₂: in conduction the hot side comes first.
constexpr Rearrangement kHotFirstDifference[] = {
    {TempDiff, "{TempDiff} = {Temp1} − {Temp2}", kNoDivisor,
     [](V v) -> Result { return Sub(v[Temp1], v[Temp2]); }},
    {Temp1, "{Temp1} = {Temp2} + {TempDiff}", kNoDivisor,
     [](V v) -> Result { return Add(v[Temp2], v[TempDiff]); }},
    {Temp2, "{Temp2} = {Temp1} − {TempDiff}", kNoDivisor,
     [](V v) -> Result { return Sub(v[Temp1], v[TempDiff]); }},
};

// Q = P · t.
constexpr SolveQuantity kTimeOnly[] = {Time};
constexpr SolveQuantity kPowerAlone[] = {Power};
constexpr Rearrangement kOverTime[] = {
    {Heat, "{Heat} = {Power} · {Time}", kNoDivisor,
     [](V v) -> Result { return Mul(v[Power], v[Time]); }},
    {Power, "{Power} = {Heat} / {Time}", kTimeOnly,
     [](V v) -> Result { return Div(v[Heat], v[Time]); }},
    {Time, "{Time} = {Heat} / {Power}", kPowerAlone,
     [](V v) -> Result { return Div(v[Heat], v[Power]); }},
};

std::span<const Rearrangement> RearrangementsOf(Relation relation) {
    switch (relation) {
        case Relation::TemperatureDifference:
            return kDifference;
        case Relation::HeatOverTime:
            return kOverTime;
        case Relation::LinearExpansion:
        case Relation::VolumeExpansion:
        case Relation::HeatTransfer:
        case Relation::PhaseChange:
        case Relation::Conduction:
        case Relation::Radiation:
            break;
    }
    const ModeChoice choice = ChoiceOfRelation(relation, false);
    return VariantOf(RowOf(*ModeOfRelation(relation)), choice).solved;
}

const Rearrangement* Find(std::span<const Rearrangement> list, SolveQuantity unknown) {
    const auto found = std::ranges::find(list, unknown, &Rearrangement::unknown);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

const Rearrangement* RearrangementFor(Relation relation, SolveQuantity unknown) {
    return Find(RearrangementsOf(relation), unknown);
}

std::string_view RelationFormula(Relation relation) {
    return RearrangementFor(relation, RelationOf(relation).result)->formula;
}

const Rearrangement* DifferenceRearrangementFor(bool hotFirst, SolveQuantity unknown) {
    return Find(hotFirst ? std::span<const Rearrangement>(kHotFirstDifference)
                         : std::span<const Rearrangement>(kDifference),
                unknown);
}

}  // namespace kalorium
