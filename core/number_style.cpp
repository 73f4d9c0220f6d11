/*
 * Turns doubles and typed number texts into the notation of a worked solution, and picks how many
 * significant figures the computed values get. Both routes meet in Decimal: StyledNumber fills it
 * from FormatGeneral's text, then rounds and pads it, while StyledTyped fills it from the typed
 * characters and leaves their count alone. Written then chooses the notation and adds the sign, so
 * Decimal itself holds only a magnitude. The one shared state is DecimalSeparator, which must be
 * the same when a text is typed and when it is counted as a number elsewhere.
 */
#include "core/number_style.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/ascii.h"
#include "core/number_text.h"

namespace kalorium {

namespace {

// A finite magnitude as 0.D × 10^point; zero has no digits.
struct Decimal {
    // No separator and, once filled, no leading zero. Trailing zeros count as significant figures,
    // so adding or dropping one changes what is shown.
    std::string digits;
    // One more than the exponent of the leading digit: 25.6 is "256" with point 2, and 0.0054 is
    // "54" with point -2.
    int point = 0;
};

// The digits of the General15 text of a finite value. That text is a sign, digits with at
// most one decimal separator among them, and perhaps "E" with a signed exponent; the
// separator is the one character that is neither a digit nor the "E".
Decimal GeneralDigits(double value) {
    const std::string text = FormatGeneral(std::fabs(value));
    Decimal d;
    int integerDigits = -1;
    size_t i = 0;
    for (; i < text.size() && text[i] != 'E'; ++i) {
        if (IsDigit(text[i])) {
            d.digits += text[i];
        } else {
            integerDigits = static_cast<int>(d.digits.size());
        }
    }
    // Without a separator the whole text is the integer part, so the point falls after its last
    // digit.
    d.point = integerDigits < 0 ? static_cast<int>(d.digits.size()) : integerDigits;
    if (i < text.size()) {
        int exponent = 0;
        // from_chars accepts a leading '-' but no '+'; FormatGeneral writes no '+' after the "E".
        std::from_chars(text.data() + i + 1, text.data() + text.size(), exponent);
        d.point += exponent;
    }
    // Each zero removed in front moves the point down one: "0.0054" gives "00054" with point 1,
    // then "54" with point -2. For zero the search finds nothing, and min turns that into the
    // whole length, which empties the digits.
    const size_t leadingZeros = std::min(d.digits.find_first_not_of('0'), d.digits.size());
    d.digits.erase(0, leadingZeros);
    d.point -= static_cast<int>(leadingZeros);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

// Keeps figures digits, rounding half away from zero; a carry through every digit gives 1
// and zeros, one place further up.
void Round(Decimal& d, int figures) {
    const auto kept = static_cast<size_t>(figures);
    if (d.digits.size() <= kept) {
        return;
    }
    // Read before resize cuts this digit off.
    const bool up = d.digits[kept] >= '5';
    d.digits.resize(kept);
    if (!up) {
        return;
    }
    size_t last = kept;
    while (last > 0 && d.digits[last - 1] == '9') {
        d.digits[--last] = '0';
    }
    // All kept digits were nines: "9996" cut to 3 becomes "000", then "100" with the point one
    // higher. Dropping the last zero keeps the count at 3.
    if (last == 0) {
        d.digits.insert(d.digits.begin(), '1');
        d.digits.pop_back();
        ++d.point;
    } else {
        ++d.digits[last - 1];
    }
}

std::string Superscript(int exponent) {
    // Strings rather than chars, since each superscript digit takes several bytes in UTF-8.
    static constexpr const char* kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = exponent < 0 ? "⁻" : "";
    for (const char c : std::to_string(std::abs(exponent))) {
        text += kDigits[c - '0'];
    }
    return text;
}

std::string Plain(const Decimal& d) {
    std::string text;
    if (d.point <= 0) {
        text = "0";
        text += DecimalSeparator;
        text.append(static_cast<size_t>(-d.point), '0');
        return text + d.digits;
    }
    const auto integerDigits = static_cast<size_t>(d.point);
    text = d.digits.substr(0, integerDigits);
    // Fills places the digits do not reach: "25" with point 4 gives "2500".
    text.append(integerDigits - text.size(), '0');
    if (d.digits.size() > integerDigits) {
        text += DecimalSeparator;
        text += d.digits.substr(integerDigits);
    }
    return text;
}

std::string PowerOfTen(const Decimal& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        text += DecimalSeparator;
        text += d.digits.substr(1);
    }
    // Moving the point behind the first digit turns 0.D into D.DD, hence one less in the exponent.
    return text + " × 10" + Superscript(d.point - 1);
}

// The typed number's digits as they stand; nothing for a text without a digit (inf, nan).
std::optional<Decimal> TypedDigits(std::string_view mantissa, std::string_view exponent) {
    Decimal d;
    std::optional<int> integerDigits;
    for (const char c : mantissa) {
        if (IsDigit(c)) {
            d.digits += c;
        } else if (!d.digits.empty() || c != '+') {
            // value_or keeps the first position found. A leading '+' is skipped, as it would
            // otherwise set the point before all digits.
            integerDigits = integerDigits.value_or(static_cast<int>(d.digits.size()));
        }
    }
    if (d.digits.empty()) {
        return std::nullopt;
    }
    d.point = integerDigits.value_or(static_cast<int>(d.digits.size()));
    // An exponent beyond any double's stops growing, as ParseNumber's does.
    int shift = 0;
    const bool negative = !exponent.empty() && exponent[0] == '-';
    for (const char c : exponent) {
        if (IsDigit(c)) {
            // The cap keeps the next multiplication by ten within int.
            shift = std::min(shift * 10 + (c - '0'), 1'000'000);
        }
    }
    d.point += negative ? -shift : shift;
    const size_t leadingZeros = std::min(d.digits.find_first_not_of('0'), d.digits.size());
    d.digits.erase(0, leadingZeros);
    d.point -= static_cast<int>(leadingZeros);
    return d;
}

// Plain from 0.001 (0.1 × 10^-2) up to below 1,000,000 (0.1 × 10^7), else a power of ten.
std::string Written(const Decimal& d, bool negative) {
    const bool plain = d.point >= -2 && d.point <= 6;
    return (negative ? "−" : "") + (plain ? Plain(d) : PowerOfTen(d));
}

}  // namespace

std::string StyledNumber(double value, int figures) {
    return StyledNumber(value, Figures{figures, 1});
}

std::string StyledNumber(double value, const Figures& figures) {
    if (!std::isfinite(value)) {
        return FormatGeneral(value);
    }
    Decimal d = GeneralDigits(value);
    if (d.digits.empty()) {
        return "0";
    }
    // Rounding comes before padding and the choice of notation, because a carry can move the point
    // across the limit for plain decimals.
    Round(d, std::clamp(figures.rounding, 1, kAllFigures));
    const auto shown = static_cast<size_t>(std::clamp(figures.shown, 1, kAllFigures));
    if (d.digits.size() < shown) {
        d.digits.append(shown - d.digits.size(), '0');
    }
    return Written(d, value < 0);
}

std::string StyledTyped(std::string_view typed) {
    while (!typed.empty() && static_cast<unsigned char>(typed.front()) <= 0x20) {
        typed.remove_prefix(1);
    }
    while (!typed.empty() && static_cast<unsigned char>(typed.back()) <= 0x20) {
        typed.remove_suffix(1);
    }
    const bool negative = !typed.empty() && typed[0] == '-';
    const size_t e = typed.find_first_of("eE");
    // Without an exponent e is npos, and substr cuts the oversized count to the rest of the text.
    const std::string_view mantissa = typed.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    const std::string_view exponent = e == std::string_view::npos ? "" : typed.substr(e + 1);
    const std::optional<Decimal> d = TypedDigits(mantissa, exponent);
    if (!d) {
        // "inf" or "nan", in any case.
        const bool infinite = typed.find_first_of("iI") != std::string_view::npos;
        return infinite ? (negative ? "-Inf" : "+Inf") : "Nan";
    }
    // Only zeros were typed; this differs from the empty optional, which means no digit at all.
    if (d->digits.empty()) {
        return "0";
    }
    return Written(*d, negative);
}

int SignificantFigures(std::string_view typed) {
    // Cut first, so that the exponent's digits are not counted.
    const std::string_view mantissa = typed.substr(0, typed.find_first_of("eE"));
    const size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) {
        return 0;
    }
    return static_cast<int>(std::count_if(mantissa.begin() + static_cast<std::ptrdiff_t>(first),
                                          mantissa.end(), [](char c) { return IsDigit(c); }));
}

Figures WorkingFigures(std::span<const std::string_view> typed) {
    int fewest = 0;
    for (const std::string_view text : typed) {
        const int figures = SignificantFigures(text);
        // Zero marks both a text without figures and "nothing found yet": "0", "20.0", "1.5" go 0,
        // 3, 2.
        if (figures > 0 && (fewest == 0 || figures < fewest)) {
            fewest = figures;
        }
    }
    return {std::clamp(fewest, kFewestFigures, kAllFigures), std::clamp(fewest, 1, kAllFigures)};
}

bool RoundedByMoreThanOnePercent(double value, double rounded) {
    if (value == 0 || !std::isfinite(value)) {
        return false;
    }
    return std::fabs(rounded - value) > 0.01 * std::fabs(value);
}

}  // namespace kalorium
