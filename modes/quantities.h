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

struct QuantityRow {
    Term term;
    std::string_view symbol;  // UTF-8, as the working writes it
    std::optional<TextId> caption;
    std::optional<TextId> fieldName;
    std::optional<TextId> unit;  // nullopt where the unit is not a caption of its own
    double toSi;                 // the SI value of 1 in the quantity's unit
};

//   QuantityOf(Term::Thickness) -> {"d", no caption, ThicknessField, no unit, 0.01} (cm)
//   QuantityOf(Term::Mass) -> {"m", MassCaption, MassField, KilogramUnit, 1}
const QuantityRow& QuantityOf(Term term);

}  // namespace kalorium
