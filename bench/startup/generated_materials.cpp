/*
 * Builds the materials text from line numbers alone, so equal counts give equal texts.
 */
#include "bench/startup/generated_materials.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "materials/material_columns.h"

namespace kalorium {
namespace {

// Right-aligned in its seven columns with as many decimals as fit, as a user would write it.
std::string Field(double value) {
    // 4124 needs eight characters as "4124.000", so the second pass keeps "4124.00".
    std::array<char, 32> text{};
    for (int decimals = 3; decimals >= 0; --decimals) {
        const int length =
            std::snprintf(text.data(), text.size(), "%*.*f", kFieldWidth, decimals, value);
        if (length <= kFieldWidth) {
            break;
        }
    }
    return text.data();
}

std::string MaterialLine(int number) {
    // The constants repeat after 1000 lines while the names stay distinct. Capping variant at 999
    // keeps them inside the limits of core/calculation.cpp: specific heat ends at 128 + 4 * 999 =
    // 4124, below 4186, and the heat of fusion at 375.63, below 380.
    const int variant = number % 1000;
    const double alpha = 1 + variant % 28;  // millionths, as the file writes them
    const double specificHeatJ = 128 + 4 * variant;
    const double meltingPoint = -200 + 2.5 * variant;
    const double fusionKJ = 6 + 0.37 * variant;
    const double vaporKJ = 21 + 11 * variant;
    // In file order.
    const std::array<double, kFieldCount> constants{
        alpha,        3 * alpha,       specificHeatJ,        specificHeatJ / 4186,
        meltingPoint, fusionKJ,        fusionKJ / 4.186,     meltingPoint + 100 + variant,
        vaporKJ,      vaporKJ / 4.186, 0.02 + 1.9 * variant,
    };

    std::string line = "Material " + std::to_string(number);
    // Columns count from 1, so padding to one less than the column puts the next character in it.
    line.resize(kStateColumn - 1, ' ');
    line += number % 2 == 1 ? 'S' : 'L';
    for (int i = 0; i < kFieldCount; ++i) {
        line.resize(FieldFirstColumn(i) - 1, ' ');
        line += Field(constants[static_cast<std::size_t>(i)]);
    }
    return line;
}

}  // namespace

std::string GeneratedMaterialsText(int count) {
    std::string text = "# Generated materials for the benchmarks\n";
    for (int number = 1; number <= count; ++number) {
        text += MaterialLine(number);
        text += '\n';
    }
    return text;
}

}  // namespace kalorium
