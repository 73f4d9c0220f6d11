#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "materials/material_table.h"

namespace kalorium {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The file's bytes, or nothing when it cannot be opened or read. Only a regular file counts:
// a folder named materials.txt opens fine and fails only on reading, and a pipe could block
// the start of the program.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return std::nullopt;
    }
    std::string bytes;
    char buffer[1 << 16];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        bytes.append(buffer, count);
    }
    if (std::ferror(file.get())) {
        return std::nullopt;
    }
    return bytes;
}

std::filesystem::path WorkingFolder() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : folder;
}

}  // namespace

MaterialsSource ReadMaterials(TMaterials& table, const std::filesystem::path& fallbackFolder) {
    std::vector<std::filesystem::path> folders{WorkingFolder()};
    if (auto bytes = ReadFileBytes(kMaterialsFileName)) {
        table = ParseMaterials(*bytes);
        return MaterialsSource::WorkingFolder;
    }
    if (!fallbackFolder.empty()) {
        folders.push_back(fallbackFolder);
        if (auto bytes = ReadFileBytes(fallbackFolder / kMaterialsFileName)) {
            table = ParseMaterials(*bytes);
            return MaterialsSource::FallbackFolder;
        }
    }
    throw MaterialsFileUnreadable(std::move(folders));
}

}  // namespace kalorium
