#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "modes/calc_mode.h"

// A test's table with one entry for each calculation mode, in the order of CalcMode. A table
// written through OnePerMode does not build while it leaves a mode out, so a new mode is named
// in every table that must describe it:
//   OnePerMode<bool>({0, 1, 0, 1, 0, 0})  -> std::array<bool, kModeCount>
namespace kalorium::testing {

template <typename Entry, std::size_t count>
constexpr std::array<Entry, count> OnePerMode(Entry (&&entries)[count]) {
    static_assert(count == kModeCount,
                  "one entry for each calculation mode, in the order of CalcMode");
    return std::to_array(std::move(entries));
}

}  // namespace kalorium::testing
