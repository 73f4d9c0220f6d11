#include "core/number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "core/ascii.h"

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
