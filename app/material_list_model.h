#pragma once

#include <QAbstractListModel>
#include <cstddef>
#include <string_view>
#include <vector>

#include "materials/material_table.h"

// The items of the material list: the listed rows of the material table, then the custom
// entry, which shows the window's wording of "--custom--" and stands for the name "--custom--".
// The list holds only row numbers, so that listing a mode of a very large table copies no
// names, and a view asks only for the items it draws.
//   Show(table {Copper, Invar, Water}, rows {0, 2}) -> items "Copper", "Water", "--custom--"
// Before the first Show the list has no items.
class MaterialListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces all items. The table must stay unchanged while the list shows it.
    void Show(const kalorium::TMaterials& table, std::vector<std::size_t> rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The item's text for display and editing; for Qt::UserRole the name's bytes as the data
    // file has them (a name that is not valid UTF-8 keeps them, which the text would replace).
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::string_view NameAt(int item) const;

    const kalorium::TMaterials* table_ = nullptr;
    std::vector<std::size_t> rows_;
};
