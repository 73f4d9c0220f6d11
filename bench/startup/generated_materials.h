#pragma once

#include <string>

// A materials file as large as a user might make one, for the benchmarks: count material
// lines with distinct names ("Material 1" ...), every constant given and plausible, every
// other one a solid, so that each calculation mode lists most of them.
//   GeneratedMaterialsText(2) -> a "#" comment line, then "Material 1" (S) and "Material 2" (L)
namespace kalorium {

std::string GeneratedMaterialsText(int count);

}  // namespace kalorium
