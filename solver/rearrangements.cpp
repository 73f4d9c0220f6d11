/*
 * Finds the formula that solves a relation for one of its quantities. A lookup first picks the
 * relation's list, from the arrays here or from the variant its mode holds, then searches it for
 * the unknown and hands back a pointer, or nullptr. The temperature difference also has a second
 * list with the hot side first, reached through a lookup of its own. A lookup calculates nothing:
 * the caller tests the entry's divisors and then calls its function on the values.
 */
#include "solver/rearrangements.h"

#include <algorithm>
#include <iterator>

#include "core/checked_math.h"
#include "core/temperature.h"
#include "modes/mode.h"
#include "solver/solve_materials.h"

namespace kalorium {
namespace {

using enum Term;
using V = const SolveValues&;
using Result = SolvedValue;

// Δt = t₂ − t₁.
constexpr Rearrangement kDifference[] = {
    {TemperatureDifference, "{TempDiff} = {Temp2} − {Temp1}", kNoDivisor,
     [](V v) -> Result { return Sub(v[Temperature2], v[Temperature1]); }},
    {Temperature2, "{Temp2} = {Temp1} + {TempDiff}", kNoDivisor,
     [](V v) -> Result { return Add(v[Temperature1], v[TemperatureDifference]); }},
    {Temperature1, "{Temp1} = {Temp2} − {TempDiff}", kNoDivisor,
     [](V v) -> Result { return Sub(v[Temperature2], v[TemperatureDifference]); }},
};

// Δt = t₁ − t₂: in conduction the hot side comes first.
constexpr Rearrangement kHotFirstDifference[] = {
    {TemperatureDifference, "{TempDiff} = {Temp1} − {Temp2}", kNoDivisor,
     [](V v) -> Result { return Sub(v[Temperature1], v[Temperature2]); }},
    {Temperature1, "{Temp1} = {Temp2} + {TempDiff}", kNoDivisor,
     [](V v) -> Result { return Add(v[Temperature2], v[TemperatureDifference]); }},
    {Temperature2, "{Temp2} = {Temp1} − {TempDiff}", kNoDivisor,
     [](V v) -> Result { return Sub(v[Temperature1], v[TemperatureDifference]); }},
};

// Q = P · t.
constexpr Term kTimeOnly[] = {Time};
// The solver tests a formula's divisors for zero before it evaluates, so with a power of 0 the
// problem names Power.
constexpr Term kPowerAlone[] = {Power};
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
    // A relation that gets here needs a mode, since the next line dereferences it untested; the
    // two relations with lists of their own have returned above.
    const ModeChoice choice = ChoiceOfRelation(relation, false);
    return VariantOf(RowOf(*ModeOfRelation(relation)), choice).solved;
}

const Rearrangement* Find(std::span<const Rearrangement> list, Term unknown) {
    const auto found = std::ranges::find(list, unknown, &Rearrangement::unknown);
    // The pointer leads into the list itself, not to a copy, so the list has to outlive it; the
    // arrays above last as long as the program.
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

const Rearrangement* RearrangementFor(Relation relation, Term unknown) {
    return Find(RearrangementsOf(relation), unknown);
}

std::string_view RelationFormula(Relation relation) {
    // Dereferenced untested, so each row's result needs an entry in its relation's list: for
    // HeatOverTime the result is Heat, the first entry of kOverTime.
    return RearrangementFor(relation, RelationOf(relation).result)->formula;
}

const Rearrangement* DifferenceRearrangementFor(bool hotFirst, Term unknown) {
    // With t₁ = 80 and t₂ = 20 the hot-first list gives Δt = 60, the other one −60.
    return Find(hotFirst ? std::span<const Rearrangement>(kHotFirstDifference)
                         : std::span<const Rearrangement>(kDifference),
                unknown);
}

}  // namespace kalorium
