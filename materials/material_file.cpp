#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <system_error>

#include "materials/material_table.h"

namespace kalorium {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Reads the file's bytes into bytes, or names why it cannot. Only a regular file counts: a
// folder named materials.txt opens fine and fails only on reading, and a pipe could block the
// start of the program. Throws std::bad_alloc when the bytes do not fit into memory.
std::optional<FileProblem> ReadFileBytes(const std::filesystem::path& path, std::string& bytes) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return FileProblem::NotFound;
    }
    if (error) {
        return ProblemOf(error);
    }
    if (std::filesystem::is_directory(status)) {
        return FileProblem::Folder;
    }
    if (!std::filesystem::is_regular_file(status)) {
        return FileProblem::NotRegularFile;
    }
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return ProblemOf(std::error_code(errno, std::generic_category()));
    }
    // Taking the whole size at once fails at once for a file too large for the memory.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size <= bytes.max_size()) {
        bytes.reserve(static_cast<std::size_t>(size));
    }
    char buffer[1 << 16];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        bytes.append(buffer, count);
    }
    if (std::ferror(file.get())) {
        return FileProblem::ReadError;
    }
    return std::nullopt;
}

// Reads and parses one file into table. Out of memory, nothing of the file is kept (the bytes
// and the records made so far are freed on the way out) and the file is too large to read.
std::optional<FileProblem> ReadTable(const std::filesystem::path& path, TMaterials& table) {
    try {
        std::string bytes;
        if (const std::optional<FileProblem> problem = ReadFileBytes(path, bytes)) {
            return problem;
        }
        table = ParseMaterials(bytes);
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        throw MaterialsFileTooLarge(std::filesystem::absolute(path, error), error ? 0 : size);
    }
}

std::filesystem::path CurrentFolder() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : folder;
}

}  // namespace

FileProblem ProblemOf(std::error_code error) {
    const std::error_condition condition = error.default_error_condition();
    if (condition == std::errc::no_such_file_or_directory ||
        condition == std::errc::not_a_directory) {
        return FileProblem::NotFound;
    }
    if (condition == std::errc::permission_denied ||
        condition == std::errc::operation_not_permitted) {
        return FileProblem::PermissionDenied;
    }
    if (condition == std::errc::is_a_directory) {
        return FileProblem::Folder;
    }
    return FileProblem::ReadError;
}

MaterialsSource ReadMaterials(TMaterials& table, const std::filesystem::path& fallbackFolder) {
    std::vector<std::filesystem::path> folders{CurrentFolder()};
    std::vector<FileProblem> problems;
    const std::optional<FileProblem> workingProblem = ReadTable(kMaterialsFileName, table);
    if (!workingProblem) {
        return MaterialsSource::CurrentFolder;
    }
    problems.push_back(*workingProblem);
    if (!fallbackFolder.empty()) {
        folders.push_back(fallbackFolder);
        const std::filesystem::path fallbackFile = fallbackFolder / kMaterialsFileName;
        try {
            const std::optional<FileProblem> problem = ReadTable(fallbackFile, table);
            if (!problem) {
                return MaterialsSource::FallbackFolder;
            }
            problems.push_back(*problem);
        } catch (CorruptMaterialsFile& error) {
            error.fallbackFile = fallbackFile;
            throw;
        }
    }
    throw MaterialsFileUnreadable(std::move(folders), std::move(problems));
}

}  // namespace kalorium
