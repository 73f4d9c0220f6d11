#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// Letters and digits of the ASCII range only: the number texts and the data file compare and
// lower these and leave every other character (accents, umlauts) as it is.
//   IsDigit('7') -> true, IsDigit('\xD9') -> false
//   EqualsIgnoringCase("NaN", "nan") -> true (the second text is in lower case)
//   LowerAsciiLetters("ÄTHER Z") -> "Äther z"
namespace kalorium {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    return std::equal(text.begin(), text.end(), lowerWord.begin(), lowerWord.end(),
                      [](char a, char b) { return LowerAscii(a) == b; });
}

inline std::string LowerAsciiLetters(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), LowerAscii);
    return lowered;
}

}  // namespace kalorium
