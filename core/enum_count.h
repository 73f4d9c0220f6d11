#pragma once

#include <cstddef>

namespace kalorium {

// The number of enumerators 0 .. n - 1 of an enumeration whose IsLast names its last one. An
// IsLast written as a switch over every enumerator, with no default, makes -Wswitch name it
// when an enumerator is added, and so every table whose size is asserted against the count.
template <typename Enum>
constexpr std::size_t CountOf() {
    std::size_t count = 1;
    while (count < 256 && !IsLast(static_cast<Enum>(count - 1))) {
        ++count;
    }
    return count;
}

}  // namespace kalorium
