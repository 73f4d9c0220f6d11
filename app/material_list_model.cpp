/*
 * Serves a view from a borrowed table and an owned vector of row numbers. Show replaces both
 * inside a model reset; rowCount and data then read them, and NameAt turns an item number into a
 * name. The item numbered rows_.size() is the custom entry, which has no row behind it.
 */
#include "app/material_list_model.h"

#include <QByteArray>
#include <QString>
#include <utility>

#include "app/custom_entry.h"
#include "app/words.h"
#include "materials/material_selection.h"

void MaterialListModel::Show(const kalorium::TMaterials& table, std::vector<std::size_t> rows) {
    beginResetModel();
    table_ = &table;
    rows_ = std::move(rows);
    endResetModel();
}

int MaterialListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || table_ == nullptr) {
        return 0;
    }
    return static_cast<int>(rows_.size() + 1);
}

QVariant MaterialListModel::data(const QModelIndex& index, int role) const {
    // Past this check the row lies within rowCount, which is 0 while table_ is null, so NameAt can
    // dereference it.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const std::string_view name = NameAt(index.row());
    const auto size = static_cast<qsizetype>(name.size());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // The custom entry is worded by the window; a material shows its own name.
            if (static_cast<std::size_t>(index.row()) == rows_.size()) {
                return kalorium::CustomItemText();
            }
            return QString::fromUtf8(name.data(), size);
        case Qt::UserRole:
            return QByteArray(name.data(), size);
        case kalorium::kCustomEntryRole:
            return static_cast<std::size_t>(index.row()) == rows_.size();
        default:
            return {};
    }
}

std::string_view MaterialListModel::NameAt(int item) const {
    const auto at = static_cast<std::size_t>(item);
    // With rows {0, 2}, item 1 reads table row 2 and item 2 is past the end, so it gets the custom
    // name.
    return at < rows_.size() ? std::string_view((*table_)[rows_[at]].Name) : kalorium::kCustomItem;
}
