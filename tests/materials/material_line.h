#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kalorium::testing {

// A material line as a user lays it out: the name padded to column 28, the state code in
// column 29, then each field right-aligned in its seven columns, ten columns apart, with nothing
// after the last field. Padding counts UTF-8 characters, so "°" takes one column.
inline std::string MaterialLine(std::string_view name, char state,
                                const std::vector<std::string_view>& fields = {}) {
    std::size_t columns = 0;
    for (char byte : name) {
        columns += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }
    std::string line(name);
    line.append(28 - columns, ' ');
    line += state;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t gap = i == 0 ? 1 : 3;
        line.append(gap + 7 - fields[i].size(), ' ');
        line += fields[i];
    }
    return line;
}

}  // namespace kalorium::testing
