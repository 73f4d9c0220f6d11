/*
 * Pairs the rule that decided a phase with the one point it compared, and names the side of the
 * change only when the temperature equals that point.
 */
#include "materials/phase_point.h"

namespace kalorium {

std::optional<PointSide> SideAtThePoint(const PhaseDecision& decision) {
    // Exact equality is meant: 99.9 against a boiling point of 100 gives nothing.
    const bool atMelting = decision.celsius == decision.meltingPoint;
    const bool atBoiling = decision.celsius == decision.boilingPoint;
    // The two points may be equal, so the rule picks which match counts.
    switch (decision.rule) {
        case PhaseRule::TableAtOrAboveMelting:
        case PhaseRule::CustomAtOrAboveMelting:
            return atMelting ? std::optional(PointSide::AfterMelting) : std::nullopt;
        case PhaseRule::TableAtOrAboveBoiling:
            return atBoiling ? std::optional(PointSide::AfterVaporization) : std::nullopt;
        case PhaseRule::CustomAtOrBelowBoiling:
            return atBoiling ? std::optional(PointSide::BeforeVaporization) : std::nullopt;
        // Rules of a strict comparison, or of none, never hold at their point.
        case PhaseRule::None:
        case PhaseRule::TableBelowMelting:
        case PhaseRule::CustomUnknown:
        case PhaseRule::CustomBelowMelting:
        case PhaseRule::CustomAboveBoiling:
            break;
    }
    return std::nullopt;
}

}  // namespace kalorium
