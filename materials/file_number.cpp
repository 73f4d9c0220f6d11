#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "core/ascii.h"
#include "materials/material_table.h"

namespace kalorium {
namespace {

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return at;
}

// A scan that stops at index 0 met a character that cannot begin a number, such as the "n" of
// a placeholder n/a: the field simply gives no value. Anywhere later the field was meant as a
// number and is broken.
double FailAt(std::string_view field, std::size_t index) {
    if (index == 0) {
        return 0;
    }
    const int column = static_cast<int>(std::min<std::size_t>(index + 1, INT_MAX));
    throw CorruptMaterialsFile(0, column, std::string(field));
}

// from_chars reports overflow and underflow alike; the decimal exponent of the leading
// significant digit tells them apart (the exponent saturates, the range ends near 1e308).
bool IsTooLarge(std::string_view intDigits, std::string_view fracDigits, bool negativeExponent,
                std::string_view exponentDigits) {
    constexpr long long kSaturated = 1'000'000'000'000LL;
    long long exponent = 0;
    for (char d : exponentDigits) {
        exponent = std::min(exponent * 10 + (d - '0'), kSaturated);
    }
    if (negativeExponent) {
        exponent = -exponent;
    }
    const std::size_t significant = intDigits.find_first_not_of('0');
    if (significant != std::string_view::npos) {
        return static_cast<long long>(intDigits.size() - significant) + exponent > 0;
    }
    const std::size_t leadingZeros = std::min(fracDigits.find_first_not_of('0'), fracDigits.size());
    return exponent - static_cast<long long>(leadingZeros) > 0;
}

// "inf" or "nan" in any case after the sign, or a text that cannot begin a number.
double WordNumber(std::string_view field, std::size_t at, bool negative) {
    const std::string_view word = field.substr(at);
    if (EqualsIgnoringCase(word, "inf")) {
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }
    if (EqualsIgnoringCase(word, "nan")) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return FailAt(field, at);
}

// Digits with an optional fraction and exponent from at to the end of the field, the sign
// already read.
double DigitsNumber(std::string_view field, std::size_t at, bool negative) {
    const std::size_t numberBegin = at;
    const std::size_t intEnd = SkipDigits(field, at);
    std::size_t fracBegin = intEnd;
    std::size_t fracEnd = intEnd;
    if (intEnd < field.size() && field[intEnd] == '.') {
        fracBegin = intEnd + 1;
        fracEnd = SkipDigits(field, fracBegin);
    }
    at = fracEnd;
    bool negativeExponent = false;
    std::size_t exponentBegin = at;
    std::size_t exponentEnd = at;
    if (at < field.size() && (field[at] == 'E' || field[at] == 'e')) {
        ++at;
        if (at == field.size()) {
            return FailAt(field, at);
        }
        if (field[at] == '+' || field[at] == '-') {
            negativeExponent = field[at] == '-';
            ++at;
        }
        exponentBegin = at;
        exponentEnd = at = SkipDigits(field, at);
    }
    if (at != field.size()) {
        return FailAt(field, at);
    }

    const std::string_view intDigits = field.substr(numberBegin, intEnd - numberBegin);
    const std::string_view fracDigits = field.substr(fracBegin, fracEnd - fracBegin);
    double value = 0;
    // A number without a digit in front of its exponent (".", "e5") is 0; from_chars would
    // refuse it.
    if (!intDigits.empty() || !fracDigits.empty()) {
        const char* end = field.data() + exponentEnd;
        if (std::from_chars(field.data() + numberBegin, end, value).ec ==
            std::errc::result_out_of_range) {
            const std::string_view exponentDigits =
                field.substr(exponentBegin, exponentEnd - exponentBegin);
            value = IsTooLarge(intDigits, fracDigits, negativeExponent, exponentDigits)
                        ? std::numeric_limits<double>::infinity()
                        : 0.0;
        }
    }
    return negative ? -value : value;
}

}  // namespace

double FileNumber(std::string_view field) {
    if (field.empty() || field == "       ") {
        return 0;
    }
    std::size_t at = std::min(field.find_first_not_of(' '), field.size());
    bool negative = false;
    if (at < field.size() && (field[at] == '+' || field[at] == '-')) {
        negative = field[at] == '-';
        ++at;
    }
    if (at == field.size()) {
        return FailAt(field, at);
    }
    const char first = field[at];
    if (!IsDigit(first) && first != '.' && first != 'E' && first != 'e') {
        return WordNumber(field, at, negative);
    }
    return DigitsNumber(field, at, negative);
}

}  // namespace kalorium
