#pragma once

#include <cstddef>
#include <iterator>

#include "core/enum_count.h"
#include "materials/material_table.h"

// The layout of a material line of "materials.txt" and its eleven numeric columns, read by the
// parser, by the constants a mode lists and shows, and by whatever writes such a file. Columns
// count UTF-8 characters from 1:
//   1-27 the name, 29 the state code, then the fields of seven columns each, ten columns apart
//   (31-37, 41-47, ... 131-137).
namespace kalorium {

inline constexpr int kNameLastColumn = 27;
inline constexpr int kStateColumn = 29;
inline constexpr int kFirstFieldColumn = 31;
inline constexpr int kFieldWidth = 7;
inline constexpr int kFieldStep = 10;

// The constants of a material, as the columns of the data file name them, in file order;
// None names no column (a mode that needs no constant, a field that shows none).
enum class MaterialConstant {
    None,
    Alpha,
    Beta,
    SpecHeatJ,
    SpecHeatKcal,
    MeltingPoint,
    FusionKJ,
    FusionKcal,
    BoilingPoint,
    VaporKJ,
    VaporKcal,
    Conductivity,
};

constexpr bool IsLast(MaterialConstant constant) {
    switch (constant) {
        case MaterialConstant::None:
        case MaterialConstant::Alpha:
        case MaterialConstant::Beta:
        case MaterialConstant::SpecHeatJ:
        case MaterialConstant::SpecHeatKcal:
        case MaterialConstant::MeltingPoint:
        case MaterialConstant::FusionKJ:
        case MaterialConstant::FusionKcal:
        case MaterialConstant::BoilingPoint:
        case MaterialConstant::VaporKJ:
        case MaterialConstant::VaporKcal:
            return false;
        case MaterialConstant::Conductivity:
            return true;
    }
    return false;
}

// One numeric column: the constant it holds, the record's field it fills, and whether the file
// writes it in millionths (the expansion coefficients), which the field holds as the value
// itself.
struct MaterialColumn {
    MaterialConstant constant;
    double TMaterial::*field;
    bool inMillionths = false;
};

// The columns in file order, which is not the record's: the heats of fusion stand between
// the melting point and the boiling point.
inline constexpr MaterialColumn kMaterialColumns[] = {
    {MaterialConstant::Alpha, &TMaterial::Alpha, true},
    {MaterialConstant::Beta, &TMaterial::Beta, true},
    {MaterialConstant::SpecHeatJ, &TMaterial::SpecHeatJ},
    {MaterialConstant::SpecHeatKcal, &TMaterial::SpecHeatKcal},
    {MaterialConstant::MeltingPoint, &TMaterial::MeltingPoint},
    {MaterialConstant::FusionKJ, &TMaterial::FusionKJ},
    {MaterialConstant::FusionKcal, &TMaterial::FusionKcal},
    {MaterialConstant::BoilingPoint, &TMaterial::BoilingPoint},
    {MaterialConstant::VaporKJ, &TMaterial::VaporKJ},
    {MaterialConstant::VaporKcal, &TMaterial::VaporKcal},
    {MaterialConstant::Conductivity, &TMaterial::Conductivity},
};
inline constexpr int kFieldCount = static_cast<int>(std::size(kMaterialColumns));
// Every constant but None has its column: a new constant goes last (IsLast moved to it), with
// its column.
static_assert(kFieldCount + 1 == static_cast<int>(CountOf<MaterialConstant>()),
              "a column for each constant");

// Column i holds the constant numbered i + 1, so that a constant finds its column directly.
constexpr bool ColumnsInConstantOrder() {
    for (int i = 0; i < kFieldCount; ++i) {
        if (static_cast<int>(kMaterialColumns[i].constant) != i + 1) {
            return false;
        }
    }
    return true;
}
static_assert(ColumnsInConstantOrder());

// The value of a constant (not None) in a record:
//   ValueOf(copper, MaterialConstant::FusionKJ) == copper.FusionKJ
constexpr double ValueOf(const TMaterial& material, MaterialConstant constant) {
    return material.*kMaterialColumns[static_cast<int>(constant) - 1].field;
}

// The first column of the field at index (0 to kFieldCount - 1):
//   FieldFirstColumn(0) == 31, FieldFirstColumn(10) == 131
constexpr int FieldFirstColumn(int index) {
    return kFirstFieldColumn + index * kFieldStep;
}

// The last column any field reaches; the parser reads no further.
inline constexpr int kLastReadColumn = FieldFirstColumn(kFieldCount - 1) + kFieldWidth - 1;

}  // namespace kalorium
