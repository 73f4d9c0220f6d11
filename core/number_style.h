#pragma once

#include <span>
#include <string>
#include <string_view>

// The number style of a worked solution: every number of every line written one way, as a
// physics book prints it, and rounded as a book rounds the values it computes on the way.
//
// A number starts from the digits of the program's General15 text (at most 15 significant
// digits), so that the working shows the digits the rest of the program shows. Given a count
// of significant figures, a number with more digits is rounded to that count, half away from
// zero, and keeps its trailing zeros, since they tell how many figures it holds; a number with
// no more digits than that is exact and keeps only its own digits. Then it is written
//  - in plain decimals from 0.001 up to below 1,000,000 in magnitude, and for zero;
//  - otherwise as a power of ten: a mantissa from 1 up to below 10, " × 10" and the exponent
//    in superscript digits, a negative exponent after U+207B (superscript minus);
// the notation chosen by the rounded value. A negative number begins with U+2212 (minus
// sign), the minus a formula uses; -0 is written as 0. The decimal separator is
// DecimalSeparator at the moment the function runs. Infinity and not-a-number keep the
// program's words "+Inf", "-Inf" and "Nan".
namespace kalorium {

// All the digits a number has in the program's number text.
inline constexpr int kAllFigures = 15;

// The fewest significant figures a computed value of the working is given, whatever was
// typed: the fields seldom carry the precision the problem states (a student types "1" for
// 1.00 kg and "20" for 20.0 °C), and three figures are what books print for their answers.
inline constexpr int kFewestFigures = 3;

// The value in the working's style, rounded to figures significant figures (taken between 1
// and kAllFigures):
//   StyledNumber(0.0054, 3) == "0.0054"              (exact: its own two digits)
//   StyledNumber(25.555555555555557, 3) == "25.6"
//   StyledNumber(490044800000000000.0, 3) == "4.90 × 10¹⁷"
//   StyledNumber(0.0000000567, kAllFigures) == "5.67 × 10⁻⁸"
//   StyledNumber(-98.6796657209013, 3) == "−98.7"
//   StyledNumber(999999.5, 3) == "1.00 × 10⁶"           StyledNumber(0.0009996, 3) == "0.00100"
//   with DecimalSeparator ',': StyledNumber(2.5, 3) == "2,5"
std::string StyledNumber(double value, int figures);

// The significant figures of a working's computed values. A value with more digits than
// rounding is rounded to it; one with no more is exact and is written with zeros added up to
// shown, the fewest figures typed, so that it carries the precision the user typed:
// 100.0 °C − 20.0 °C = 80.0 °C, where 100 °C − 20 °C = 80 °C.
struct Figures {
    int rounding = kFewestFigures;
    int shown = 1;
    bool operator==(const Figures&) const = default;
};

// The value rounded to figures.rounding, and with at least figures.shown figures:
//   StyledNumber(80, {3, 3}) == "80.0"       StyledNumber(80, {3, 1}) == "80"
//   StyledNumber(167440, {3, 3}) == "167000"  StyledNumber(1e6, {3, 2}) == "1.0 × 10⁶"
std::string StyledNumber(double value, const Figures& figures);

// A typed number (a text ParseNumber reads) in the working's style with its digits as typed:
// its trailing zeros kept, its leading zeros, sign "+", blanks and exponent not:
//   StyledTyped("50.0") == "50.0"                StyledTyped("0.000210") == "2.10 × 10⁻⁴"
//   StyledTyped("12e-6") == "1.2 × 10⁻⁵"          StyledTyped(" -15 ") == "−15"
//   StyledTyped("2500000") == "2.500000 × 10⁶"    StyledTyped("0.00") == "0"
//   StyledTyped("-inf") == "-Inf"
std::string StyledTyped(std::string_view typed);

// The significant figures of a typed number, as a book counts them: the digits of its
// mantissa from the first that is not 0 to the last, trailing zeros included, after the
// decimal separator as at the end of a whole number. Signs, blanks, the separator and the
// exponent do not count; a text without a digit other than 0 (a zero, "inf", "nan") has none:
//   SignificantFigures("50.0") == 3      SignificantFigures("0.0054") == 2
//   SignificantFigures("1500") == 4      SignificantFigures("-1.20e-6") == 3
//   SignificantFigures("0") == 0
int SignificantFigures(std::string_view typed);

// The significant figures of the values a working computes from the typed ones: rounded to
// the fewest among the typed values that have any, but to at least kFewestFigures and at most
// kAllFigures; shown with at least that fewest (at most kAllFigures; 1 where none has any).
// The typed values decide, not the material table's constants, as a book rounds to the
// precision of the problem's data; a typed zero ("0 °C", often the ice point) sets none:
//   WorkingFigures({"1275", "40", "-15"}) == {3, 2}
//   WorkingFigures({"18.015", "333.55"}) == {5, 5}       WorkingFigures({}) == {3, 1}
Figures WorkingFigures(std::span<const std::string_view> typed);

// Whether a rounding moved a value by more than one per cent of it, so that a reader should
// see the value before it too. A zero value or one that is not finite is never moved so:
//   RoundedByMoreThanOnePercent(0.0054, 0.01) == true
//   RoundedByMoreThanOnePercent(6.012, 6.01) == false
bool RoundedByMoreThanOnePercent(double value, double rounded);

}  // namespace kalorium
