#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/number_text.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
        if (c != lowerWord[i]) {
            return false;
        }
    }
    return true;
}

// An independent reading of which texts are numbers, written from the rules rather than from
// the parser: the fuzzer then finds texts on which the two disagree.
bool IsValidNumberText(std::string text, char decimal, char thousands) {
    if (thousands != decimal && text.find(thousands) != std::string::npos) {
        return false;
    }
    if (decimal != '.' && text.find('.') != std::string::npos) {
        return false;
    }
    if (const std::size_t first = text.find(decimal); first != std::string::npos) {
        text[first] = '.';
    }
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 0x20) {
        ++begin;
    }
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 0x20) {
        --end;
    }
    std::string_view t = std::string_view(text).substr(begin, end - begin);
    if (t.size() >= 256) {
        return false;
    }
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        t.remove_prefix(1);
    }
    if (t.empty()) {
        return false;
    }
    if (EqualsIgnoringCase(t, "inf") || EqualsIgnoringCase(t, "nan")) {
        return true;
    }
    std::size_t at = 0;
    while (at < t.size() && IsDigit(t[at])) {
        ++at;
    }
    if (at < t.size() && t[at] == '.') {
        ++at;
        while (at < t.size() && IsDigit(t[at])) {
            ++at;
        }
    }
    if (at < t.size() && (t[at] == 'e' || t[at] == 'E')) {
        ++at;
        if (at == t.size()) {
            return false;
        }
        if (t[at] == '+' || t[at] == '-') {
            ++at;
        }
        while (at < t.size() && IsDigit(t[at])) {
            ++at;
        }
    }
    return at == t.size();
}

}  // namespace

// Each input is parsed under the three kinds of locale: decimal point, decimal comma with a
// grouping point, decimal comma with a grouping blank. A text gives a value exactly when it is
// a number, and anything else ends in InvalidNumber holding the text unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static constexpr char kSeparators[][2] = {{'.', ','}, {',', '.'}, {',', ' '}};
    for (const auto& pair : kSeparators) {
        kalorium::DecimalSeparator = pair[0];
        kalorium::ThousandsSeparator = pair[1];
        const bool valid = IsValidNumberText(std::string(text), pair[0], pair[1]);
        try {
            kalorium::ParseNumber(text);
            if (!valid) {
                __builtin_trap();
            }
        } catch (const kalorium::InvalidNumber& error) {
            if (valid || error.text != text) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
