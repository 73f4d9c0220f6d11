#include "materials/material_table.h"

#include <utility>

namespace kalorium {

CorruptMaterialsFile::CorruptMaterialsFile(int line, int column, std::string field)
    : std::runtime_error("Invalid or corrupted materials file!"),
      line(line),
      column(column),
      field(std::move(field)) {}

MaterialsFileUnreadable::MaterialsFileUnreadable(std::vector<std::filesystem::path> folders)
    : std::runtime_error("The materials file cannot be read"), folders(std::move(folders)) {}

}  // namespace kalorium
