#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "materials/material_columns.h"

namespace kalorium::testing {

// A material line as a user lays it out: the name padded up to the state code's column, the
// state code, then each field right-aligned in its columns, with nothing after the last field.
// Padding counts UTF-8 characters, so "°" takes one column.
inline std::string MaterialLine(std::string_view name, char state,
                                const std::vector<std::string_view>& fields = {}) {
    std::size_t columns = 0;
    for (char byte : name) {
        columns += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }
    std::string line(name);
    line.append(kStateColumn - 1 - columns, ' ');
    line += state;
    std::size_t lastColumn = kStateColumn;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto fieldEnd =
            static_cast<std::size_t>(FieldFirstColumn(static_cast<int>(i)) + kFieldWidth - 1);
        line.append(fieldEnd - lastColumn - fields[i].size(), ' ');
        line += fields[i];
        lastColumn = fieldEnd;
    }
    return line;
}

}  // namespace kalorium::testing
