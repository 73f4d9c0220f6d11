/*
 * Picks the phase word for a material at a temperature and records the rule and values behind it.
 * DescribePhase hands the query to CustomPhase, which compares with the one typed point, or to
 * TablePhase, which finds the entry by name and lets EntryPhase compare with both its points.
 * Either way a Decided comes back, and its parts are copied into the label.
 */
#include "materials/material_phase.h"

#include "core/ascii.h"
#include "core/checked_math.h"

namespace kalorium {
namespace {

struct Decided {
    PhaseWord phase = PhaseWord::None;
    PhaseDecision decision;
};

// At exactly its own point the custom material is on the far side of it: "liquid or gasiform"
// at the melting point, "solid or liquid" at the boiling point.
Decided CustomPhase(const PhaseQuery& query) {
    Decided d;
    d.decision.celsius = query.celsius;
    // Tested before the kind, so that the default point 0 is not taken for a typed 0 °C.
    if (!query.pointGiven) {
        d.decision.rule = PhaseRule::CustomUnknown;
        d.phase = PhaseWord::Unknown;
        return d;
    }
    if (query.meltingSelected) {
        d.decision.meltingPoint = query.point;
        const bool solid = Greater(query.point, query.celsius);
        d.decision.rule = solid ? PhaseRule::CustomBelowMelting : PhaseRule::CustomAtOrAboveMelting;
        d.phase = solid ? PhaseWord::Solid : PhaseWord::LiquidOrGasiform;
        return d;
    }
    if (query.vaporizationSelected) {
        d.decision.boilingPoint = query.point;
        const bool gasiform = Less(query.point, query.celsius);
        d.decision.rule =
            gasiform ? PhaseRule::CustomAboveBoiling : PhaseRule::CustomAtOrBelowBoiling;
        d.phase = gasiform ? PhaseWord::Gasiform : PhaseWord::SolidOrLiquid;
    }
    // With neither kind selected, the rule and the word stay None and only the temperature is
    // recorded.
    return d;
}

Decided EntryPhase(const TMaterial& entry, double celsius) {
    const bool water = LowerAsciiLetters(entry.Name) == "water";
    Decided d{water ? PhaseWord::SolidIce : PhaseWord::Solid,
              {PhaseRule::TableBelowMelting, celsius, entry.MeltingPoint, entry.BoilingPoint}};
    // Boiling goes first because a temperature past it is usually past melting too: with points 0
    // and 100, 120 would otherwise end as liquid.
    if (LessEqual(entry.BoilingPoint, celsius)) {
        d.decision.rule = PhaseRule::TableAtOrAboveBoiling;
        d.phase = water ? PhaseWord::GasiformSteam : PhaseWord::Gasiform;
    } else if (LessEqual(entry.MeltingPoint, celsius)) {
        d.decision.rule = PhaseRule::TableAtOrAboveMelting;
        d.phase = PhaseWord::Liquid;
    }
    return d;
}

// The search does not stop at a match: of two entries with the same name the later decides.
Decided TablePhase(std::string_view material, double celsius, const TMaterials& table) {
    Decided d;
    d.decision.celsius = celsius;
    for (const TMaterial& entry : table) {
        if (entry.Name == material) {
            d = EntryPhase(entry, celsius);
        }
    }
    return d;
}

}  // namespace

PhaseLabel DescribePhase(const PhaseQuery& query, const TMaterials& table) {
    PhaseLabel label;
    label.custom = query.custom;
    if (!label.custom) {
        // Lowered for the label only; the table search below needs the name as given, since it
        // compares exactly.
        label.material = LowerAsciiLetters(query.material);
    }
    if (!query.temperatureGiven) {
        return label;
    }
    label.shown = true;
    const Decided d =
        label.custom ? CustomPhase(query) : TablePhase(query.material, query.celsius, table);
    label.phase = d.phase;
    label.decision = d.decision;
    return label;
}

}  // namespace kalorium
