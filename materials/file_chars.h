#pragma once

#include <cstddef>
#include <string_view>

namespace kalorium {

// Byte length of the character of the materials file that begins at text[at] (at < size).
// A character is a lead byte 0xC0-0xDF, 0xE0-0xEF or 0xF0-0xF7 followed by all of its one,
// two or three continuation bytes 0x80-0xBF; any other byte, a lead byte whose continuation
// is cut short included, is a character by itself. Columns are counted in these characters so
// that "°" takes one column, as an editor shows it.
//   ("°C", 0) -> 2,  ("\xC2" "C", 0) -> 1,  ("\xE2\x80", 0) -> 1,  ("abc", 1) -> 1
constexpr std::size_t FileCharLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t continuations = 0;
    if (lead >= 0xC0 && lead <= 0xDF) {
        continuations = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
    } else if (lead >= 0xF0 && lead <= 0xF7) {
        continuations = 3;
    }
    if (text.size() - at - 1 < continuations) {
        return 1;
    }
    for (std::size_t i = 1; i <= continuations; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if (next < 0x80 || next > 0xBF) {
            return 1;
        }
    }
    return continuations + 1;
}

}  // namespace kalorium
