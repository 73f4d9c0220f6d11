/*
 * Copies the selected text into a string of its own, and searches from the table's end so that the
 * later of two equal names wins.
 */
#include "materials/material_selection.h"

namespace kalorium {

std::string RememberedChoice(int itemCount, std::string_view selectedText) {
    return itemCount > 1 ? std::string(selectedText) : std::string();
}

const TMaterial* FindLastMaterial(const TMaterials& table, std::string_view name) {
    for (auto it = table.rbegin(); it != table.rend(); ++it) {
        if (it->Name == name) {
            return &*it;
        }
    }
    return nullptr;
}

}  // namespace kalorium
