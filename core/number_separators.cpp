#include "core/number_text.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>

// The process-wide separators, and a locale's separator reduced to one ASCII character.
namespace kalorium {

char DecimalSeparator = '.';
char ThousandsSeparator = ',';

namespace {

// The next code point at the front of a UTF-8 text and its length in bytes; nothing for
// bytes that are not UTF-8 (overlong forms and surrogates included).
std::optional<std::pair<char32_t, size_t>> NextCodePoint(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return std::pair<char32_t, size_t>{lead, 1};
    }
    size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) {
        return std::nullopt;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return std::nullopt;
    }
    return std::pair{codePoint, length};
}

bool IsSpaceCharacter(char32_t c) {
    return c == 0x20 || c == 0xA0 || c == 0x2002 || c == 0x2003 || c == 0x2009 || c == 0x202F;
}

struct LocaleCharacter {
    char32_t from;
    char to;
};

// Characters outside ASCII that a locale uses as a separator, with the ASCII stand-in the
// program reads and writes.
constexpr LocaleCharacter kLocaleCharacters[] = {
    {0x00A0, ' '},  {0x2002, ' '},  {0x2003, ' '},  {0x2009, ' '}, {0x202F, ' '}, {0x00B7, '.'},
    {0x02D9, '\''}, {0x066C, '\''}, {0x2396, '\''}, {0x066B, ','}, {0x2014, '-'},
};

char MapLocaleCharacter(char32_t c, char fallback) {
    if (c <= 0x7F) {
        return static_cast<char>(c);
    }
    for (const auto& entry : kLocaleCharacters) {
        if (entry.from == c) {
            return entry.to;
        }
    }
    return fallback;
}

}  // namespace

char SeparatorFromLocale(std::string_view localeText, char fallback) {
    char32_t characters[3];
    size_t count = 0;
    while (!localeText.empty()) {
        const auto next = NextCodePoint(localeText);
        if (!next || count == std::size(characters)) {
            return fallback;
        }
        characters[count++] = next->first;
        localeText.remove_prefix(next->second);
    }
    if (count == 0) {
        return fallback;
    }
    const char32_t* begin = characters;
    const char32_t* end = characters + count;
    const char32_t* chosen = std::find_if_not(begin, end, IsSpaceCharacter);
    return MapLocaleCharacter(chosen == end ? end[-1] : *chosen, fallback);
}

}  // namespace kalorium
