#include "materials/material_phase.h"

#include "core/ascii.h"
#include "core/checked_math.h"
#include "materials/material_selection.h"

namespace kalorium {
namespace {

// At exactly its own point the custom material is on the far side of it: "liquid or gasiform"
// at the melting point, "solid or liquid" at the boiling point.
PhaseWord CustomPhase(const PhaseQuery& query) {
    if (!query.pointGiven) {
        return PhaseWord::Unknown;
    }
    if (query.meltingSelected) {
        return Greater(query.point, query.celsius) ? PhaseWord::Solid : PhaseWord::LiquidOrGasiform;
    }
    if (query.vaporizationSelected) {
        return Less(query.point, query.celsius) ? PhaseWord::Gasiform : PhaseWord::SolidOrLiquid;
    }
    return PhaseWord::None;
}

PhaseWord EntryPhase(const TMaterial& entry, double celsius) {
    const bool water = LowerAsciiLetters(entry.Name) == "water";
    if (LessEqual(entry.BoilingPoint, celsius)) {
        return water ? PhaseWord::GasiformSteam : PhaseWord::Gasiform;
    }
    if (LessEqual(entry.MeltingPoint, celsius)) {
        return PhaseWord::Liquid;
    }
    return water ? PhaseWord::SolidIce : PhaseWord::Solid;
}

// The search does not stop at a match: of two entries with the same name the later decides.
PhaseWord TablePhase(std::string_view material, double celsius, const TMaterials& table) {
    PhaseWord phase = PhaseWord::None;
    for (const TMaterial& entry : table) {
        if (entry.Name == material) {
            phase = EntryPhase(entry, celsius);
        }
    }
    return phase;
}

}  // namespace

PhaseLabel DescribePhase(const PhaseQuery& query, const TMaterials& table) {
    PhaseLabel label;
    label.custom = query.material == kCustomItem;
    if (!label.custom) {
        label.material = LowerAsciiLetters(query.material);
    }
    if (!query.temperatureGiven) {
        return label;
    }
    label.shown = true;
    label.phase =
        label.custom ? CustomPhase(query) : TablePhase(query.material, query.celsius, table);
    return label;
}

}  // namespace kalorium
