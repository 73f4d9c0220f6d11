#pragma once

#include <QComboBox>

// The custom entry "--custom--", the last item of the material list and of the object list, is
// known by its item data: true in kCustomEntryRole, which no other item has. Its text is the
// window's wording and may be translated; the material list's entry also stands for the name
// "--custom--" (kCustomItem), under which a material of that name is found.
namespace kalorium {

inline constexpr int kCustomEntryRole = Qt::UserRole + 1;

inline bool IsCustomEntry(const QComboBox* list, int index) {
    return list->itemData(index, kCustomEntryRole).toBool();
}

}  // namespace kalorium
