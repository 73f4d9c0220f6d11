#pragma once

#include <string>
#include <string_view>

#include "materials/material_table.h"

// The custom entry of the material list, the choice a rebuilt list keeps, and a material found
// by its name.
namespace kalorium {

// The name the last item of the material list stands for: no material of the table, unless
// the table has one of this name. The window words the item itself.
inline constexpr std::string_view kCustomItem = "--custom--";

// The text FillMaterials remembers before it empties the list: the selected item's, unless
// the list holds at most one item (only "--custom--", or nothing before the first filling).
//   RememberedChoice(3, "Copper") -> "Copper", RememberedChoice(1, "--custom--") -> ""
std::string RememberedChoice(int itemCount, std::string_view selectedText);

// The last material of the whole table with exactly this name; nullptr when there is none.
const TMaterial* FindLastMaterial(const TMaterials& table, std::string_view name);

}  // namespace kalorium
