#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "solver/number_forms.h"

// Each input is read as a solver field under the three kinds of locale: it gives a finite
// value or none, and a text that holds no power of ten, once its blanks are gone, reads as the
// program's own ParseNumber reads it. A unit found in it leaves a number the field reads.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static constexpr char kSeparators[][2] = {{'.', ','}, {',', '.'}, {',', ' '}};
    static constexpr std::string_view kUnits[] = {"g", "kg", "J/kg\u00B7\u00B0C", "\u00B0C"};
    for (const auto& pair : kSeparators) {
        kalorium::DecimalSeparator = pair[0];
        kalorium::ThousandsSeparator = pair[1];
        const auto value = kalorium::ReadSolverNumber(text);
        if (value && !std::isfinite(*value)) {
            __builtin_trap();
        }
        const std::string plain = kalorium::PlainNumberText(text);
        if (value && plain.find('e') == std::string::npos && plain.find('E') == std::string::npos) {
            // Without an exponent the power forms played no part.
            if (kalorium::ParseNumber(plain) != *value) {
                __builtin_trap();
            }
        }
        if (const auto unit = kalorium::UnitTypedInField(text, kUnits)) {
            if (!kalorium::ReadSolverNumber(unit->number)) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
