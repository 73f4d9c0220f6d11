#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/ascii.h"

// Reading a typed number, and the error that names a text that is none.
namespace kalorium {
namespace {

constexpr size_t kLongestNumberText = 255;
constexpr int kKeptDigits = 19;
// Far beyond any exponent that can still give a finite non-zero double, and small enough
// that the arithmetic on it cannot overflow.
constexpr int kExponentCap = 1'000'000;

// Powers of ten that a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The double nearest to digits * 10^scale, an exact half going to the even double;
// infinity beyond the range and zero below it.
double NearestDouble(std::uint64_t digits, int scale) {
    // With both factors exact, the one correctly rounded operation gives the nearest double,
    // which spares the common short inputs the round trip through a text.
    if (digits <= std::uint64_t{1} << 53 && scale >= -22 && scale <= 22) {
        const double exact = static_cast<double>(digits);
        return scale < 0 ? exact / kExactPowersOfTen[-scale] : exact * kExactPowersOfTen[scale];
    }
    // Twenty digits at most, then the exponent.
    char text[32];
    char* end = std::to_chars(text, text + 20, digits).ptr;
    *end++ = 'e';
    end = std::to_chars(end, text + sizeof text, scale).ptr;
    double value = 0;
    if (std::from_chars(text, end, value).ec == std::errc::result_out_of_range) {
        value = scale >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

// The significant digits of a mantissa: the first 19 are kept, the later ones only decide
// how the 19th is rounded.
class Significand {
public:
    void Add(char digit) {
        if (kept_ == 0 && digit == '0') {
            return;
        }
        if (kept_ < kKeptDigits) {
            value_ = value_ * 10 + static_cast<std::uint64_t>(digit - '0');
            ++kept_;
            return;
        }
        if (dropped_ == 0) {
            firstDropped_ = digit;
        } else if (digit != '0') {
            nonZeroAfterFirstDropped_ = true;
        }
        ++dropped_;
    }

    // The double nearest to the digits times 10^exponent, with the sign applied.
    double Value(int exponent, bool negative) const {
        double magnitude = 0;
        if (kept_ > 0) {
            std::uint64_t digits = value_;
            const bool up = firstDropped_ > '5' || (firstDropped_ == '5' &&
                                                    (nonZeroAfterFirstDropped_ || digits % 2 == 1));
            if (up) {
                ++digits;  // at most 10^19, which still fits
            }
            magnitude = NearestDouble(digits, exponent + dropped_);
        }
        return negative ? -magnitude : magnitude;
    }

private:
    std::uint64_t value_ = 0;
    int kept_ = 0;
    int dropped_ = 0;
    char firstDropped_ = '0';
    bool nonZeroAfterFirstDropped_ = false;
};

// A trimmed text with "." as its point: [sign] (inf | nan | mantissa [exponent]).
std::optional<double> ReadNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    if (EqualsIgnoringCase(text, "inf")) {
        const double infinity = std::numeric_limits<double>::infinity();
        return negative ? -infinity : infinity;
    }
    if (EqualsIgnoringCase(text, "nan")) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    Significand significand;
    size_t i = 0;
    while (i < text.size() && IsDigit(text[i])) {
        significand.Add(text[i++]);
    }
    int fractionDigits = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            significand.Add(text[i++]);
            ++fractionDigits;
        }
    }
    int exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i == text.size()) {
            return std::nullopt;
        }
        bool exponentNegative = false;
        if (text[i] == '+' || text[i] == '-') {
            exponentNegative = text[i] == '-';
            ++i;
        }
        while (i < text.size() && IsDigit(text[i])) {
            exponent = std::min(exponent * 10 + (text[i++] - '0'), kExponentCap);
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    return significand.Value(exponent - fractionDigits, negative);
}

bool IsTrimmed(char c) {
    return static_cast<unsigned char>(c) <= 0x20;
}

}  // namespace

std::string ShownInMessage(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        if (c == '\0') {
            shown += "\u2400";
        } else {
            shown += c;
        }
    }
    return shown;
}

InvalidNumber::InvalidNumber(std::string_view text)
    : std::runtime_error("\"" + ShownInMessage(text) + "\" is an invalid float"), text(text) {}

double ParseNumber(std::string_view text) {
    const char decimal = DecimalSeparator;
    const char thousands = ThousandsSeparator;
    if (thousands != decimal && text.find(thousands) != std::string_view::npos) {
        throw InvalidNumber(text);
    }
    if (decimal != '.' && text.find('.') != std::string_view::npos) {
        throw InvalidNumber(text);
    }
    // Only the first decimal separator becomes the point; a later one makes the text fail.
    // The point is no longer a blank, so trimming stops at it whatever the separator is.
    const size_t point = text.find(decimal);
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && begin != point && IsTrimmed(text[begin])) {
        ++begin;
    }
    while (end > begin && end - 1 != point && IsTrimmed(text[end - 1])) {
        --end;
    }
    if (end - begin > kLongestNumberText) {
        throw InvalidNumber(text);
    }
    char trimmed[kLongestNumberText];
    std::copy(text.begin() + begin, text.begin() + end, trimmed);
    if (point != std::string_view::npos && point >= begin && point < end) {
        trimmed[point - begin] = '.';
    }
    const auto value = ReadNumber(std::string_view(trimmed, end - begin));
    if (!value) {
        throw InvalidNumber(text);
    }
    return *value;
}

}  // namespace kalorium
