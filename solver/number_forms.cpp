/*
 * Rewrites the number notation of a physics book into text that ParseNumber accepts, reads it as a
 * finite double, and splits a trailing unit off typed text. PlainNumberText only changes the
 * notation and leaves the verdict to ParseNumber, whose rejection ReadSolverNumber turns into an
 * empty result. UnitTypedInField relies on that result to decide whether the text before a unit is
 * a number. The helpers work by cutting string views at their ends, and no state is kept between
 * calls.
 */
#include "solver/number_forms.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/ascii.h"
#include "core/number_text.h"

namespace kalorium {
namespace {

constexpr std::string_view kMinusSign = "\u2212";
constexpr std::string_view kTimesSigns[] = {"\u00D7", "\u00B7", "x", "X", "*"};
// The superscript digits 0 to 9 in UTF-8.
constexpr std::array<std::string_view, 10> kSuperscriptDigits = {
    "\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
    "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
constexpr std::string_view kSuperscriptMinus = "\u207B";
constexpr std::string_view kSuperscriptPlus = "\u207A";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The text searched for must not be empty, or the loop would match at the same place without end.
// On the last round found is npos, and substr cuts the oversized count down to the rest of the
// text.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at = 0;;) {
        const std::size_t found = text.find(from, at);
        result.append(text.substr(at, found - at));
        if (found == std::string_view::npos) {
            return result;
        }
        result.append(to);
        at = found + from.size();
    }
}

// The view moves past the prefix only on a match, so callers can try one prefix after another on
// the same text.
bool Consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

// "^-6", "^(+12)" or "⁻⁶" as "-6", "+12", "-6"; nothing unless that is the whole text.
std::optional<std::string> ExponentOf(std::string_view text) {
    std::string exponent;
    if (Consume(text, "^")) {
        const bool bracketed = Consume(text, "(");
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            exponent += text.front();
            text.remove_prefix(1);
        }
        while (!text.empty() && IsDigit(text.front())) {
            exponent += text.front();
            text.remove_prefix(1);
        }
        if (bracketed && !Consume(text, ")")) {
            return std::nullopt;
        }
    } else {
        if (Consume(text, kSuperscriptMinus)) {
            exponent += '-';
        } else if (Consume(text, kSuperscriptPlus)) {
            exponent += '+';
        }
        // One pass can take several digits if they rise, as in "¹²"; "²¹" needs a second pass for
        // the 1. The order of the text is kept because only its front is tested, and the loop ends
        // after a pass that takes nothing.
        for (bool more = true; more;) {
            more = false;
            for (std::size_t digit = 0; digit < kSuperscriptDigits.size(); ++digit) {
                if (Consume(text, kSuperscriptDigits[digit])) {
                    exponent += static_cast<char>('0' + digit);
                    more = true;
                }
            }
        }
    }
    // Looking at the last character turns away both an empty exponent and a lone sign, as in
    // "10^-".
    const bool hasDigit = !exponent.empty() && IsDigit(exponent.back());
    if (!hasDigit || !Trimmed(text).empty()) {
        return std::nullopt;
    }
    return exponent;
}

// "10^-6" or "10⁻⁶" (after the times sign) as its exponent.
std::optional<std::string> PowerOfTen(std::string_view text) {
    text = Trimmed(text);
    // "100" also passes this test, but the "0" left over is neither "^" nor a superscript, so
    // ExponentOf returns nothing.
    if (!Consume(text, "10")) {
        return std::nullopt;
    }
    return ExponentOf(text);
}

}  // namespace

std::string PlainNumberText(std::string_view typed) {
    const std::string text = Replaced(Trimmed(typed), kMinusSign, "-");
    const std::string_view view = text;
    if (const auto alone = PowerOfTen(view)) {
        return "1e" + *alone;
    }
    for (const std::string_view sign : kTimesSigns) {
        // The last sign is taken, so in "2x3x10^4" the mantissa is "2x3" and ParseNumber gets
        // "2x3e4" to judge.
        const std::size_t at = view.rfind(sign);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::string_view mantissa = Trimmed(view.substr(0, at));
        if (const auto exponent = PowerOfTen(view.substr(at + sign.size()));
            exponent && !mantissa.empty()) {
            return std::string(mantissa) + "e" + *exponent;
        }
    }
    return text;
}

std::optional<double> ReadSolverNumber(std::string_view typed) {
    try {
        const double value = ParseNumber(PlainNumberText(typed));
        if (std::isfinite(value)) {
            return value;
        }
    } catch (const InvalidNumber&) {
    }
    return std::nullopt;
}

std::optional<UnitInText> UnitTypedInField(std::string_view typed,
                                           std::span<const std::string_view> units) {
    const std::string_view text = Trimmed(typed);
    std::optional<UnitInText> found;
    for (const std::string_view unit : units) {
        // Only a strictly longer unit replaces one already found, so the order of the list doesn't
        // matter except between equal entries.
        if (unit.empty() || !text.ends_with(unit) || (found && found->unit.size() >= unit.size())) {
            continue;
        }
        const std::string_view number = Trimmed(text.substr(0, text.size() - unit.size()));
        // For "0.5kg" the unit "g" leaves "0.5k", which is not a number, so only "kg" can match.
        if (ReadSolverNumber(number)) {
            found = UnitInText{std::string(number), std::string(unit)};
        }
    }
    return found;
}

}  // namespace kalorium
