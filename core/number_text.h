#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Reading typed numbers and writing numbers in the program's display formats. Every
// function reads the two separators at the moment it runs; texts already produced are not
// rewritten when the separators change. Each job has its own source: the separators
// (number_separators.cpp), the reading (number_parsing.cpp), the formats
// (number_formatting.cpp).
namespace kalorium {

// Process-wide separators, set from the user's locale; defaults '.' and ','.
// The thousands separator is never written: its presence makes a typed number invalid.
extern char DecimalSeparator;
extern char ThousandsSeparator;

// Reduces a locale's decimal-point or grouping string (UTF-8) to one separator character.
// An empty text, one longer than three code points or invalid UTF-8 gives the fallback;
// of two or three code points the first that is not a space character counts (all spaces:
// the last one); the character is then mapped to ASCII or, when it has no mapping, to the
// fallback:
//   SeparatorFromLocale(",", '.') == ','
//   SeparatorFromLocale("\u202F", ',') == ' '    (narrow no-break space)
//   SeparatorFromLocale("\u00A0.", ',') == '.'
//   SeparatorFromLocale("\u066B", '.') == ','    (Arabic decimal separator)
//   SeparatorFromLocale("abcd", '.') == '.'
char SeparatorFromLocale(std::string_view localeText, char fallback);

// A typed text as a message quotes it: each NUL shown as the symbol for NUL (U+2400), so that
// a message read back as a C string, or drawn, holds the whole text:
//   ShownInMessage("12\0" "34") == "12\u240034"
std::string ShownInMessage(std::string_view text);

// Raised by ParseNumber; text is the text exactly as it was passed in. The message quotes the
// whole text, a NUL in it shown as U+2400 so that it does not end the message:
//   InvalidNumber("abc").what() == "\"abc\" is an invalid float"
//   InvalidNumber("12\0" "34").what() == "\"12\u240034\" is an invalid float"
struct InvalidNumber : std::runtime_error {
    explicit InvalidNumber(std::string_view text);
    std::string text;
};

// Converts a field's text to the nearest double, or throws InvalidNumber. The text may
// not hold the thousands separator, nor "." when the decimal separator is another one;
// the first decimal separator then stands for ".", control characters and blanks at both
// ends are dropped, and at most 255 characters may remain, of the form
// [sign] (inf | nan | digits [. digits] [exponent]), the word in any case. At most 19
// significant digits count (the rest round the 19th); beyond the double range the result
// is infinity, below the smallest subnormal a zero, both with the sign.
//   ParseNumber(" 12.5 ") == 12.5        ParseNumber("-.5") == -0.5
//   ParseNumber(".") == 0                ParseNumber("1e+") == 1
//   ParseNumber("-INF") == -infinity     ParseNumber("-1e-400") == -0.0
//   ParseNumber("1,5"), ParseNumber("- 3"), ParseNumber("1e"), ParseNumber("")  throw
//   with DecimalSeparator ',' and ThousandsSeparator '.': ParseNumber("1,5") == 1.5
double ParseNumber(std::string_view text);

// The formats below never fail. Infinity is "+Inf" or "-Inf", not-a-number "Nan". Digits
// are cut half away from zero from the value's decimal expansion (to 17 significant
// digits), lifting values that lie a hair below a half; a text that shows only zeros loses
// its minus sign.

// Fixed point with the given number of decimals, no grouping. A count above 18 is taken
// as 18, a negative one as 0. A text longer than 255 characters becomes d.dE+eee instead.
//   FormatFixed(0.125, 2) == "0.13"      FormatFixed(1.005, 2) == "1.01"
//   FormatFixed(-2.5, 0) == "-3"         FormatFixed(-0.001, 2) == "0.00"
//   FormatFixed(1e300, 2) == "1.0E+300"
std::string FormatFixed(double value, int decimals);

// Exponent form with two significant digits.
//   FormatExp2(0.0000996) == "1.0E-4"    FormatExp2(4186) == "4.2E+3"
//   FormatExp2(-0.0) == "0.0E+0"
std::string FormatExp2(double value);

// Shortest text of at most 15 significant digits; plain from 1E-5 to below 1E15,
// otherwise an exponent form without "+".
//   FormatGeneral(0.1 + 0.2) == "0.3"    FormatGeneral(0.000001) == "1E-6"
//   FormatGeneral(999999999999999.9) == "1E15"
//   FormatGeneral(123456789012345678) == "1.23456789012346E17"
std::string FormatGeneral(double value);

// A scales-table cell: the two-decimal text after one space, right-aligned in at least
// 10 characters.
//   GridValue(-273.15) == "   -273.15"   GridValue(1234567.891) == " 1234567.89"
std::string GridValue(double value);

}  // namespace kalorium
