#pragma once

#include <optional>
#include <string_view>

#include "modes/text_ids.h"
#include "modes/working_steps.h"

// One row per quantity a formula reads: its symbol, the ids of its caption, of its name in
// "Invalid or missing value for %1!" and of its unit, and the factor from its unit to the SI
// unit. The captions, the check, the formulas and the working read it; a quantity typed in
// another unit is another row.
namespace kalorium {

// How the working names a quantity's value: after its source (the chosen material or object,
// or "custom"), or plain.
enum class Source { Named, None };

struct QuantityRow {
    Term term;
    std::string_view symbol;  // UTF-8, as the working writes it
    // The quantity field's caption; nullopt where the window's design writes it (the thickness)
    // or the quantity is no field of its own.
    std::optional<TextId> caption;
    std::optional<TextId> fieldName;
    std::optional<TextId> unit;  // nullopt where the quantity has none (the emissivity)
    bool perHeatUnit;            // the unit's %1 is the heat unit
    Source source;               // a material constant is named after its source
    double toSi;                 // the SI value of 1 in the quantity's unit
};

//   QuantityOf(Term::Thickness) -> {"d", no caption, ThicknessField, CentimetreUnit, 0.01}
//   QuantityOf(Term::Mass) -> {"m", MassCaption, MassField, KilogramUnit, 1}
const QuantityRow& QuantityOf(Term term);

}  // namespace kalorium
