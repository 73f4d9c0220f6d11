#include "materials/material_phase.h"

#include "core/checked_math.h"
#include "materials/material_selection.h"

namespace kalorium {
namespace {

// Only A to Z are lowered; a name's other letters (accents, umlauts) stay as they are.
std::string LowerAsciiLetters(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lowered;
}

// At exactly its own point the custom material is on the far side of it: "liquid or gasiform"
// at the melting point, "solid or liquid" at the boiling point.
std::string CustomPhase(const PhaseQuery& query) {
    if (!query.pointGiven) {
        return "unknown";
    }
    if (query.meltingSelected) {
        return Greater(query.point, query.celsius) ? "solid" : "liquid or gasiform";
    }
    if (query.vaporizationSelected) {
        return Less(query.point, query.celsius) ? "gasiform" : "solid or liquid";
    }
    return "";
}

std::string EntryPhase(const TMaterial& entry, double celsius) {
    const bool water = LowerAsciiLetters(entry.Name) == "water";
    if (LessEqual(entry.BoilingPoint, celsius)) {
        return water ? "gasiform (steam)" : "gasiform";
    }
    if (LessEqual(entry.MeltingPoint, celsius)) {
        return "liquid";
    }
    return water ? "solid (ice)" : "solid";
}

// The search does not stop at a match: of two entries with the same name the later decides.
std::string TablePhase(std::string_view material, double celsius, const TMaterials& table) {
    std::string phase;
    for (const TMaterial& entry : table) {
        if (entry.Name == material) {
            phase = EntryPhase(entry, celsius);
        }
    }
    return phase;
}

}  // namespace

PhaseLabel DescribePhase(const PhaseQuery& query, const TMaterials& table) {
    const bool custom = query.material == kCustomItem;
    PhaseLabel label;
    label.text = custom ? "Phase of material at actual t\u00B0 = "
                        : "Phase of " + LowerAsciiLetters(query.material) + " at actual t\u00B0 = ";
    if (!query.temperatureGiven) {
        return label;
    }
    label.shown = true;
    label.text += custom ? CustomPhase(query) : TablePhase(query.material, query.celsius, table);
    return label;
}

}  // namespace kalorium
