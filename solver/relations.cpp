#include "solver/relations.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace kalorium {
namespace {

using enum SolveQuantity;

constexpr SolveQuantity kDifference[] = {Temp1, Temp2, TempDiff};
constexpr SolveQuantity kLinear[] = {LengthChange, Alpha, Length, TempDiff, Temp1, Temp2};
constexpr SolveQuantity kVolume[] = {VolumeChange, Beta, Volume, TempDiff, Temp1, Temp2};
constexpr SolveQuantity kTransfer[] = {Heat, SpecHeat, Mass, TempDiff, Temp1, Temp2};
constexpr SolveQuantity kPhase[] = {Heat, Mass, LatentHeat};
constexpr SolveQuantity kConduction[] = {Power,    Conductivity, Area, Thickness,
                                         TempDiff, Temp1,        Temp2};
constexpr SolveQuantity kRadiation[] = {Power, Emissivity, Area, Temp1, Temp2};
constexpr SolveQuantity kOverTime[] = {Heat, Power, Time};

constexpr RelationRow kRelations[] = {
    {Relation::TemperatureDifference, kDifference, false, false, MaterialSource::None, std::nullopt,
     false, TempDiff},
    {Relation::LinearExpansion, kLinear, true, false, MaterialSource::Materials, Alpha, false,
     LengthChange},
    {Relation::VolumeExpansion, kVolume, true, false, MaterialSource::Materials, Beta, false,
     VolumeChange},
    {Relation::HeatTransfer, kTransfer, true, false, MaterialSource::Materials, SpecHeat, false,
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
    return kRelations[static_cast<std::size_t>(relation)];
}

bool Takes(const RelationRow& row, SolveQuantity quantity) {
    return std::ranges::find(row.quantities, quantity) != row.quantities.end();
}

}  // namespace kalorium
