#pragma once

#include <string>
#include <string_view>

// A table row's name as a test name, which GoogleTest allows only letters, digits and
// underscores: "fusion kJ above" -> "fusion_kJ_above".
namespace kalorium::testing {

inline std::string RowName(std::string_view name) {
    std::string shown(name);
    for (char& c : shown) {
        const bool allowed =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!allowed) {
            c = '_';
        }
    }
    return shown;
}

}  // namespace kalorium::testing
