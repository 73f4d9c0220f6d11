#pragma once

#include <QString>
#include <array>
#include <span>
#include <string>
#include <string_view>

// The help window's text and the symbols it is shown with. The text is kept with plain digits
// where the reader sees subscripts and superscripts, so that it stays easy to edit in any editor.
namespace kalorium {

// The help text, translated block by block (a block is what stands between two empty lines),
// with the same empty lines between the blocks. Without a translation it is the text as
// stored: 129 lines joined by "\n", no line end after the last line. The symbols are still
// plain digits: it holds "T24", "m2", "10-6" where the window shows "T₂⁴", "m²", "10⁻⁶".
QString HelpText();

struct SymbolSubstitution {
    std::string_view stored;
    std::string_view shown;
};

// In the order they must run: "T14" and "T24" before "T1" and "T2", which would otherwise
// leave "T₁4" behind.
inline constexpr std::array<SymbolSubstitution, 7> kSymbolSubstitutions{{
    {"T14", "T\u2081\u2074"},
    {"T24", "T\u2082\u2074"},
    {"T1", "T\u2081"},
    {"T2", "T\u2082"},
    {"m2", "m\u00B2"},
    {"K4", "K\u2074"},
    {"10-6", "10\u207B\u2076"},
}};

// Replaces, pair after pair in the order given, every occurrence of the stored form by the
// shown one (case-sensitive, left to right; an empty stored form matches nothing):
//   ApplySymbolSubstitutions("(T24 - T14)") == "(T₂⁴ - T₁⁴)"
//   ApplySymbolSubstitutions("5.67×10−8 J/s⋅m2") == "5.67×10−8 J/s⋅m²"  (U+2212 is no hyphen)
std::string ApplySymbolSubstitutions(
    std::string text, std::span<const SymbolSubstitution> pairs = kSymbolSubstitutions);

}  // namespace kalorium
