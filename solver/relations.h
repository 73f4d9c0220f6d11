#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "modes/quantities.h"

// What the solver window offers: the relations in the order of its list and the quantities
// each one takes; the quantities' rows and units are the quantity table's (modes/quantities.h).
namespace kalorium {

enum class Relation {
    TemperatureDifference,  // Δt = t₂ − t₁
    LinearExpansion,        // ΔL = α · L · Δt
    VolumeExpansion,        // ΔV = β · V · Δt
    HeatTransfer,           // Q = c · m · Δt
    PhaseChange,            // Q = m · L
    Conduction,             // P = k · A · Δt / d
    Radiation,              // P = σ · ε · A · (T₂⁴ − T₁⁴)
    HeatOverTime,           // Q = P · t
};
inline constexpr std::size_t kRelationCount = 8;

// Where the material list of a relation comes from.
enum class MaterialSource {
    None,       // no material list
    Materials,  // the material table, filtered as the main window filters it
    Objects,    // the radiation objects with their emissivities
};

struct RelationRow {
    Relation relation;
    // The quantities in the window's order; where the relation takes Δt, both the difference
    // and the two temperatures are listed, and the window shows one or the other.
    std::span<const Term> quantities;
    // Δt may be typed, or the two temperatures it is the difference of.
    bool differenceOrTemperatures = false;
    bool latentKind = false;  // fusion or vaporization
    MaterialSource materials = MaterialSource::None;
    // The quantity a chosen material or object fills in.
    std::optional<Term> constant;
    // Δt is the first temperature minus the second: the hot side comes first in conduction.
    bool hotFirst = false;
    // What the main window computes: the unknown a relation starts with.
    Term result = Term::TemperatureDifference;
};

//   RelationOf(Relation::PhaseChange) -> {Heat, Mass, LatentHeat}, latent kind, Materials,
//   constant LatentHeat
const RelationRow& RelationOf(Relation relation);

// Whether the relation takes the quantity at all (both ways of giving Δt count).
bool Takes(const RelationRow& row, Term quantity);

// Whether the quantity is one of the two temperatures Δt is made of.
constexpr bool IsTemperaturePart(Term quantity) {
    return quantity == Term::Temperature1 || quantity == Term::Temperature2;
}

}  // namespace kalorium
