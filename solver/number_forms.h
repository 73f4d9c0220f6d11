#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The numbers a student copies from a physics book into the solver: besides the program's own
// form (ParseNumber, with the locale's decimal separator), a power of ten written out with a
// times sign, as a book prints it, and the minus sign U+2212.
namespace kalorium {

// The typed text in the form ParseNumber reads. A power of ten after "×", "x", "X", "·" or "*"
// (blanks around the sign allowed), as "10^" with an exponent or as "10" with a superscript
// exponent, becomes an "e" exponent; a power of ten alone stands for 1 times it; U+2212 is a
// minus; blanks at both ends go. Any other text comes back trimmed, for ParseNumber to judge:
//   PlainNumberText("12×10^-6") == "12e-6"      PlainNumberText("12 × 10⁻⁶") == "12e-6"
//   PlainNumberText("12·10⁻⁶") == "12e-6"       PlainNumberText("−1.5x10^3") == "-1.5e3"
//   PlainNumberText("10⁻⁶") == "1e-6"           PlainNumberText(" 50 g ") == "50 g"
std::string PlainNumberText(std::string_view typed);

// The number a solver field holds, or nothing when its text is not a finite number:
//   ReadSolverNumber("12E-6") == 0.000012       ReadSolverNumber("12 × 10⁻⁶") == 0.000012
//   with DecimalSeparator ',': ReadSolverNumber("2,5") == 2.5
//   ReadSolverNumber("50 g"), ReadSolverNumber("inf"), ReadSolverNumber("") == nullopt
std::optional<double> ReadSolverNumber(std::string_view typed);

// A number typed together with one of a field's units ("50 g"), which the unit list should
// hold instead: the number's text and the unit, nothing when the text is something else. The
// longest unit that fits wins:
//   UnitTypedInField("50 g", {"g", "kg"}) == {"50", "g"}
//   UnitTypedInField("0.5kg", {"g", "kg"}) == {"0.5", "kg"}
//   UnitTypedInField("50 lb", {"g", "kg"}) == nullopt
struct UnitInText {
    std::string number;
    std::string unit;
    bool operator==(const UnitInText&) const = default;
};
std::optional<UnitInText> UnitTypedInField(std::string_view typed,
                                           std::span<const std::string_view> units);

}  // namespace kalorium
