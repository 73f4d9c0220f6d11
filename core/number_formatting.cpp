#include "core/number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>

// Writing numbers in the display formats, from the digits of a value's decimal expansion.
namespace kalorium {
namespace {

constexpr int kMaxDigits = 17;
constexpr std::uint64_t kSeventeenDigitsEnd = 100'000'000'000'000'000;  // 10^17

// A finite magnitude written as 0.D x 10^point: D holds at most 17 significant digits,
// the first of them not 0; zero has no digits.
struct Digits {
    char digit[kMaxDigits] = {};
    int length = 0;
    int point = 0;
};

// Whether the exact decimal expansion of a finite, non-zero magnitude has at most 17
// significant digits. With the magnitude m * 2^e (m odd), that expansion is m * 5^-e
// shifted for e < 0, and m * 2^e without its trailing decimal zeros for e >= 0.
bool HasShortExpansion(double magnitude) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    int e = -1074;
    if (biased != 0) {
        m |= std::uint64_t{1} << 52;
        e = biased - 1075;
    }
    const int zeroBits = std::countr_zero(m);
    m >>= zeroBits;
    e += zeroBits;
    if (e < 0) {
        for (int i = 0; i < -e; ++i) {
            m *= 5;
            if (m >= kSeventeenDigitsEnd) {
                return false;
            }
        }
        return true;
    }
    int tens = 0;
    while (tens < e && m % 5 == 0) {
        m /= 5;
        ++tens;
    }
    const int shift = e - tens;
    return shift < 57 && m <= (kSeventeenDigitsEnd - 1) >> shift;
}

// Whether rounding the exact expansion to 17 digits carried, i.e. whether its digit 17 is
// a 9 rather than a 0. A rounding to 41 digits keeps that digit as it is, except after a
// long run of nines that carries too; as that run, like a long run of zeros, leaves only
// zeros from digit 17 on, such a text sends the question to all 767 digits a double has.
bool RoundingCarried(double magnitude) {
    char text[800];  // "d.ddd...e-308"; digit 17 sits at index 17
    for (const int precision : {40, 766}) {
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                      precision);
        char* digitsEnd = text + precision + 2;
        if (precision == 766 ||
            !std::all_of(text + kMaxDigits, digitsEnd, [](char c) { return c == '0'; })) {
            break;
        }
    }
    return text[kMaxDigits] == '9';
}

Digits DigitsOf(double value) {
    Digits d;
    const double magnitude = std::fabs(value);
    if (magnitude == 0) {
        return d;
    }
    // "d.dddddddddddddddde+x": 17 digits rounded half to even, exact when they can be.
    char text[32];
    const char* end =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 16).ptr;
    d.digit[0] = text[0];
    std::copy(text + 2, text + 2 + kMaxDigits - 1, d.digit + 1);
    const char* exponent = text + kMaxDigits + 2;  // just after the 'e'
    const bool exponentNegative = *exponent == '-';
    int x = 0;
    std::from_chars(exponent + 1, end, x);
    d.point = (exponentNegative ? -x : x) + 1;
    d.length = kMaxDigits;
    // Zeros at the end of the fraction are no digits of a short exact expansion, while the
    // zeros of a whole number's integer part are (4149850 keeps its last 0). Zeros that a
    // carry made are dropped; those of a longer expansion rounded down stay. The cheap test
    // for a short expansion goes first and spares the common exact values (25, 0.5, 4186)
    // the slow one.
    if (d.digit[kMaxDigits - 1] == '0') {
        int keep = 0;
        if (HasShortExpansion(magnitude)) {
            keep = std::max(d.point, 0);
        } else if (!RoundingCarried(magnitude)) {
            keep = kMaxDigits;
        }
        while (d.length > keep && d.digit[d.length - 1] == '0') {
            --d.length;
        }
    }
    return d;
}

// A value whose digits, after the cutting point, read 4 9...9 followed by an 8 or 9 and
// one last digit is taken to be a half that the double could not hold exactly (1.005 is
// stored as 1.00499999999999989...), so it rounds up like the half it stands for. The
// digits are read through a view of those after the 4, bounded by the digits there are:
// indexing digit[length - 2] made g++ 12 at -O3 warn of an index past the array on a
// length that cannot occur (its -Warray-bounds cannot see that length stays within 17).
bool LiesAHairBelowHalf(const Digits& d, int k) {
    const std::string_view afterFour(d.digit + k + 1, static_cast<size_t>(d.length - k - 1));
    if (afterFour.size() < 3) {
        return false;
    }
    const char beforeLast = afterFour[afterFour.size() - 2];
    return (beforeLast == '8' || beforeLast == '9') &&
           std::all_of(afterFour.begin(), afterFour.end() - 2, [](char c) { return c == '9'; });
}

// Keeps k digits (0 <= k < length), rounding half away from zero.
void Cut(Digits& d, int k) {
    const char next = d.digit[k];
    const bool up = next >= '5' || (next == '4' && LiesAHairBelowHalf(d, k));
    int last = k - 1;
    if (up) {
        while (last >= 0 && d.digit[last] == '9') {
            --last;
        }
        if (last < 0) {
            d.digit[0] = '1';
            d.length = 1;
            ++d.point;
            return;
        }
        ++d.digit[last];
    }
    d.length = last + 1;
}

std::optional<std::string> SpecialText(double value) {
    if (std::isnan(value)) {
        return "Nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Inf" : "+Inf";
    }
    return std::nullopt;
}

char DigitAt(const Digits& d, int index) {
    return index < d.length ? d.digit[index] : '0';
}

constexpr size_t kLongestFixedText = 255;

// Collects a format's characters in place; every format's text fits, since a fixed text
// longer than kLongestFixedText is written in exponent form instead.
class TextBuffer {
public:
    void Add(char c) { text_[size_++] = c; }
    void Add(size_t count, char c) {
        std::fill_n(text_ + size_, count, c);
        size_ += count;
    }
    void Add(const char* begin, const char* end) {
        std::copy(begin, end, text_ + size_);
        size_ += static_cast<size_t>(end - begin);
    }
    void AddInt(int value) {
        size_ =
            static_cast<size_t>(std::to_chars(text_ + size_, std::end(text_), value).ptr - text_);
    }

    // A value that shows only as zeros must not look negative.
    std::string Text() const {
        const auto showsZero = [](char c) {
            return c == '0' || c == '+' || c == 'E' || c == DecimalSeparator ||
                   c == ThousandsSeparator;
        };
        if (size_ > 0 && text_[0] == '-' && std::all_of(text_ + 1, text_ + size_, showsZero)) {
            return std::string(text_ + 1, size_ - 1);
        }
        return std::string(text_, size_);
    }

private:
    char text_[kLongestFixedText + 1];
    size_t size_ = 0;
};

void AddSign(TextBuffer& out, double value) {
    if (std::signbit(value)) {
        out.Add('-');
    }
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    if (auto special = SpecialText(value)) {
        return *special;
    }
    const int n = std::clamp(decimals, 0, 18);
    Digits d = DigitsOf(value);
    const int k = d.point + n;
    if (k < 0) {
        d.length = 0;
    } else if (k < d.length) {
        Cut(d, k);
    }
    const int integerDigits = d.length == 0 || d.point <= 0 ? 1 : d.point;
    const size_t textLength = (std::signbit(value) ? 1 : 0) + integerDigits + (n > 0 ? 1 + n : 0);
    // Too long a text is written in the exponent form d.dE+eee instead; its exponent is more
    // than 200, so it always has the three digits that form wants.
    if (textLength > kLongestFixedText) {
        return FormatExp2(value);
    }
    TextBuffer out;
    AddSign(out, value);
    int used = 0;
    if (d.length == 0 || d.point <= 0) {
        out.Add('0');
    } else {
        for (; used < d.point; ++used) {
            out.Add(DigitAt(d, used));
        }
    }
    if (n > 0) {
        out.Add(DecimalSeparator);
        const int leadingZeros = d.point < 0 ? std::min(n, -d.point) : 0;
        out.Add(static_cast<size_t>(leadingZeros), '0');
        for (int written = leadingZeros; written < n; ++written) {
            out.Add(DigitAt(d, used++));
        }
    }
    return out.Text();
}

std::string FormatExp2(double value) {
    if (auto special = SpecialText(value)) {
        return *special;
    }
    Digits d = DigitsOf(value);
    if (d.length > 2) {
        Cut(d, 2);
    }
    const int exponent = d.length == 0 ? 0 : d.point - 1;
    TextBuffer out;
    AddSign(out, value);
    out.Add(DigitAt(d, 0));
    out.Add(DecimalSeparator);
    out.Add(DigitAt(d, 1));
    out.Add('E');
    out.Add(exponent < 0 ? '-' : '+');
    out.AddInt(std::abs(exponent));
    return out.Text();
}

std::string FormatGeneral(double value) {
    if (auto special = SpecialText(value)) {
        return *special;
    }
    Digits d = DigitsOf(value);
    if (d.length > 15) {
        Cut(d, 15);
    }
    while (d.length > 0 && d.digit[d.length - 1] == '0') {
        --d.length;
    }
    const int exponent = d.length == 0 ? 0 : d.point - 1;
    TextBuffer out;
    AddSign(out, value);
    if (exponent >= -5 && exponent <= 14) {
        int used = 0;
        if (d.point <= 0) {
            out.Add('0');
        } else {
            for (; used < d.point; ++used) {
                out.Add(DigitAt(d, used));
            }
        }
        if (used < d.length) {
            out.Add(DecimalSeparator);
            out.Add(static_cast<size_t>(d.point < 0 ? -d.point : 0), '0');
            out.Add(d.digit + used, d.digit + d.length);
        }
    } else {
        out.Add(d.digit[0]);
        if (d.length > 1) {
            out.Add(DecimalSeparator);
            out.Add(d.digit + 1, d.digit + d.length);
        }
        out.Add('E');
        if (exponent < 0) {
            out.Add('-');
        }
        out.AddInt(std::abs(exponent));
    }
    return out.Text();
}

std::string GridValue(double value) {
    constexpr size_t kCellWidth = 10;
    const std::string text = FormatFixed(value, 2);
    const size_t padding = text.size() < kCellWidth ? kCellWidth - text.size() : 1;
    return std::string(padding, ' ') + text;
}

}  // namespace kalorium
