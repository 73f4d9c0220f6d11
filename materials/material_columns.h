#pragma once

#include <cstddef>
#include <iterator>

#include "materials/material_table.h"

// The layout of a material line of "materials.txt" and its eleven numeric columns, read by the
// parser, by the constants a mode shows and by whatever writes such a file. Columns count
// UTF-8 characters from 1:
//   1-27 the name, 29 the state code, then the fields of seven columns each, ten columns apart
//   (31-37, 41-47, ... 131-137).
namespace kalorium {

inline constexpr int kNameLastColumn = 27;
inline constexpr int kStateColumn = 29;
inline constexpr int kFirstFieldColumn = 31;
inline constexpr int kFieldWidth = 7;
inline constexpr int kFieldStep = 10;

// One numeric column: the record's field it fills, and whether the file writes it in
// millionths (the expansion coefficients), which the field holds as the value itself.
struct MaterialColumn {
    double TMaterial::*field;
    bool inMillionths = false;
};

// The columns in file order, which is not the record's: the heats of fusion stand between
// the melting point and the boiling point.
inline constexpr MaterialColumn kMaterialColumns[] = {
    {&TMaterial::Alpha, true},  {&TMaterial::Beta, true},   {&TMaterial::SpecHeatJ},
    {&TMaterial::SpecHeatKcal}, {&TMaterial::MeltingPoint}, {&TMaterial::FusionKJ},
    {&TMaterial::FusionKcal},   {&TMaterial::BoilingPoint}, {&TMaterial::VaporKJ},
    {&TMaterial::VaporKcal},    {&TMaterial::Conductivity},
};
inline constexpr int kFieldCount = static_cast<int>(std::size(kMaterialColumns));
static_assert(kFieldCount == 11);

// The first column of the field at index (0 to kFieldCount - 1):
//   FieldFirstColumn(0) == 31, FieldFirstColumn(10) == 131
constexpr int FieldFirstColumn(int index) {
    return kFirstFieldColumn + index * kFieldStep;
}

// The last column any field reaches; the parser reads no further.
inline constexpr int kLastReadColumn = FieldFirstColumn(kFieldCount - 1) + kFieldWidth - 1;

}  // namespace kalorium
