/*
 * Holds the constant table that describes each relation: the quantities it takes, how its
 * temperatures may be given, where its material constant comes from and what it is solved for at
 * first. A relation's enum value is its row's index, so a lookup is plain indexing, and two
 * compile-time checks guard the count and the order. The rows refer to the quantity arrays by
 * span, without copying them.
 */
#include "solver/relations.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace kalorium {
namespace {

using enum Term;

// The order counts: the solver reads the fields in it and stops at the first one that is missing
// or unreadable, so t₁ is reported before t₂.
constexpr Term kDifference[] = {Temperature1, Temperature2, TemperatureDifference};
constexpr Term kLinear[] = {LengthChange,          LinearCoefficient, Length,
                            TemperatureDifference, Temperature1,      Temperature2};
constexpr Term kVolume[] = {VolumeChange,          VolumeCoefficient, Volume,
                            TemperatureDifference, Temperature1,      Temperature2};
constexpr Term kTransfer[] = {Heat,         SpecificHeat, Mass, TemperatureDifference,
                              Temperature1, Temperature2};
constexpr Term kPhase[] = {Heat, Mass, LatentHeat};
constexpr Term kConduction[] = {Power,        Conductivity, Area, Thickness, TemperatureDifference,
                                Temperature1, Temperature2};
// Δt is left out because the formula takes the fourth powers of the two temperatures; Takes
// therefore answers false for it here.
constexpr Term kRadiation[] = {Power, Emissivity, Area, Temperature1, Temperature2};
constexpr Term kOverTime[] = {Heat, Power, Time};

constexpr RelationRow kRelations[] = {
    {Relation::TemperatureDifference, kDifference, false, false, MaterialSource::None, std::nullopt,
     false, TemperatureDifference},
    {Relation::LinearExpansion, kLinear, true, false, MaterialSource::Materials, LinearCoefficient,
     false, LengthChange},
    {Relation::VolumeExpansion, kVolume, true, false, MaterialSource::Materials, VolumeCoefficient,
     false, VolumeChange},
    {Relation::HeatTransfer, kTransfer, true, false, MaterialSource::Materials, SpecificHeat, false,
     Heat},
    {Relation::PhaseChange, kPhase, false, true, MaterialSource::Materials, LatentHeat, false,
     Heat},
    {Relation::Conduction, kConduction, true, false, MaterialSource::Materials, Conductivity, true,
     Power},
    {Relation::Radiation, kRadiation, false, false, MaterialSource::Objects, Emissivity, false,
     Power},
    {Relation::HeatOverTime, kOverTime, false, false, MaterialSource::None, std::nullopt, false,
     Heat},
};
static_assert(std::size(kRelations) == kRelationCount);

// Relation::Conduction has the value 5, for example, so its row has to be the sixth.
constexpr bool InOrder() {
    for (std::size_t i = 0; i < std::size(kRelations); ++i) {
        if (static_cast<std::size_t>(kRelations[i].relation) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InOrder(), "the rows follow the order of Relation");

}  // namespace

const RelationRow& RelationOf(Relation relation) {
    // There is no range test: a value cast from outside the enumerators would index past the
    // table.
    return kRelations[static_cast<std::size_t>(relation)];
}

bool Takes(const RelationRow& row, Term quantity) {
    return std::ranges::find(row.quantities, quantity) != row.quantities.end();
}

}  // namespace kalorium
