#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The material table and its data file "materials.txt": fixed columns counted in UTF-8
// characters, "#" comment lines, one material per line. Reading the file (ReadMaterials) is
// kept apart from parsing its bytes (ParseMaterials), so that tests and fuzzers need no file.
namespace kalorium {

// One material. A constant of 0 means that the file gives no value.
struct TMaterial {
    std::string Name;
    char StateCode = 0;  // 'S' for a solid; anything else is not a solid
    double Alpha = 0;    // 1/°C
    double Beta = 0;     // 1/°C
    double SpecHeatJ = 0;
    double SpecHeatKcal = 0;
    double MeltingPoint = 0;  // °C
    double BoilingPoint = 0;  // °C
    double FusionKJ = 0;
    double FusionKcal = 0;
    double VaporKJ = 0;
    double VaporKcal = 0;
    double Conductivity = 0;  // W/(m·°C)
};

using TMaterials = std::vector<TMaterial>;

// A numeric field that is not a number: where it is, so that a user who edited the file can
// mend it. line and column count from 1 (the column in characters, as an editor shows it);
// field is the field's text as it stands in the file.
struct CorruptMaterialsFile : std::runtime_error {
    CorruptMaterialsFile(int line, int column, std::string field);
    int line;
    int column;
    std::string field;
    // The file that was read when it was the fallback folder's copy (ReadMaterials sets it);
    // empty for the current folder's "materials.txt".
    std::filesystem::path fallbackFile;
};

// Why a file could not be read.
enum class FileProblem { NotFound, PermissionDenied, Folder, NotRegularFile, ReadError };

// The problem an error code of the file system names:
//   ENOENT, ENOTDIR -> NotFound; EACCES, EPERM -> PermissionDenied; EISDIR -> Folder;
//   any other code -> ReadError
FileProblem ProblemOf(std::error_code error);

// Neither the current folder nor the fallback folder holds a readable "materials.txt".
// folders lists where the program looked, in that order, and problems why the file in each
// could not be read.
struct MaterialsFileUnreadable : std::runtime_error {
    MaterialsFileUnreadable(std::vector<std::filesystem::path> folders,
                            std::vector<FileProblem> problems);
    std::vector<std::filesystem::path> folders;
    std::vector<FileProblem> problems;
};

// The file is larger than the memory the program may take for reading it and its table.
// Nothing of it is kept; file is its path, size its size in bytes.
struct MaterialsFileTooLarge : std::runtime_error {
    MaterialsFileTooLarge(std::filesystem::path file, std::uintmax_t size);
    std::filesystem::path file;
    std::uintmax_t size;
};

inline constexpr std::string_view kMaterialsFileName = "materials.txt";

// The value of one numeric field of up to seven characters:
//   "    1.5" -> 1.5, "" and seven blanks -> 0, "n/a" -> 0 (cannot begin a number),
//   "1.5    " and " n/a" throw CorruptMaterialsFile (line 0; ParseMaterials sets the line).
double FileNumber(std::string_view field);

// The whole file's bytes to the table, one record per material line in file order.
// Throws CorruptMaterialsFile at the first bad numeric field.
// A material line that ends before column 29 reads as if blanks filled it up: a material that
// is not a solid (StateCode ' '), with all constants 0. A user who typed only a name loses
// nothing and can fill in the values later.
//   "Copper" -> {Name "Copper", StateCode ' ', every constant 0}
//   "# note\r\n\r\nCopper" -> one record, Copper (comment and empty lines are skipped)
TMaterials ParseMaterials(std::string_view fileBytes);

// Where ReadMaterials found its file.
enum class MaterialsSource { CurrentFolder, FallbackFolder };

// Fills table from "materials.txt" in the current folder or, when that cannot be
// read, from the copy in fallbackFolder (skipped when empty). Throws MaterialsFileUnreadable
// when neither can be read, CorruptMaterialsFile when the file read is corrupt, and
// MaterialsFileTooLarge, with table left as it was, when memory runs out while the file is
// read or parsed. The file is only ever opened for reading.
MaterialsSource ReadMaterials(TMaterials& table, const std::filesystem::path& fallbackFolder = {});

}  // namespace kalorium
