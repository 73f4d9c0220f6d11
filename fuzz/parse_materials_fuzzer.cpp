#include <cstddef>
#include <cstdint>
#include <string_view>

#include "materials/material_table.h"

// Every input is either a table or a CorruptMaterialsFile that points into a numeric field;
// any other exception escapes and counts as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        for (const kalorium::TMaterial& material : kalorium::ParseMaterials(bytes)) {
            const std::string_view name = material.Name;
            if (!name.empty() && (name.front() == ' ' || name.back() == ' ')) {
                __builtin_trap();
            }
        }
    } catch (const kalorium::CorruptMaterialsFile& error) {
        // A failure is never in a field's first column, and fields span columns 31 to 137.
        if (error.line < 1 || error.column < 32 || error.column > 138 || error.field.empty()) {
            __builtin_trap();
        }
    }
    return 0;
}
