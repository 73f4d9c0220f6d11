#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "materials/material_table.h"
#include "tests/materials/material_line.h"

namespace kalorium {
namespace {

namespace fs = std::filesystem;
using testing::MaterialLine;

// Runs each test in a fresh current folder next to a fresh fallback folder, and puts the
// process's current folder back afterwards.
class ReadMaterialsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A random part keeps two runs at the same time (default and sanitizer builds) out of
        // each other's folders.
        root_ = fs::temp_directory_path() /
                ("kalorium-read-" + std::to_string(std::random_device{}()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        working_ = root_ / "working";
        fallback_ = root_ / "installed";
        fs::remove_all(root_);
        fs::create_directories(working_);
        fs::create_directories(fallback_);
        previous_ = fs::current_path();
        fs::current_path(working_);
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(root_);
    }
    static void Write(const fs::path& folder, const std::string& text) {
        std::ofstream(folder / "materials.txt", std::ios::binary) << text;
    }

    fs::path root_;
    fs::path working_;
    fs::path fallback_;
    fs::path previous_;
};

const std::string kCopper = "# installed\n" + MaterialLine("Copper", 'S', {"17"}) + "\n";
const std::string kWater = MaterialLine("Water", 'L', {"", "210", "4186"}) + "\r\n";

TEST_F(ReadMaterialsTest, PrefersTheCurrentFolder) {
    Write(working_, kWater);
    Write(fallback_, kCopper);
    TMaterials table;
    EXPECT_EQ(ReadMaterials(table, fallback_), MaterialsSource::CurrentFolder);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].Name, "Water");
    EXPECT_EQ(table[0].SpecHeatJ, 4186);
}

TEST_F(ReadMaterialsTest, FallsBackWhenTheCurrentFolderHasNoReadableFile) {
    struct Case {
        const char* name;
        void (*prepare)(const fs::path& working);
    };
    const Case cases[] = {
        {"no file", [](const fs::path&) {}},
        {"a folder named materials.txt",
         [](const fs::path& working) { fs::create_directory(working / "materials.txt"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(working_ / "materials.txt");
        c.prepare(working_);
        Write(fallback_, kCopper);
        TMaterials table;
        EXPECT_EQ(ReadMaterials(table, fallback_), MaterialsSource::FallbackFolder);
        ASSERT_EQ(table.size(), 1u);
        EXPECT_EQ(table[0].Name, "Copper");
    }
}

TEST_F(ReadMaterialsTest, NamesTheFoldersLookedInWhenNoneCanBeRead) {
    TMaterials table;
    try {
        ReadMaterials(table, fallback_);
        ADD_FAILURE() << "no error";
    } catch (const MaterialsFileUnreadable& error) {
        EXPECT_EQ(error.folders, (std::vector<fs::path>{fs::current_path(), fallback_}));
        EXPECT_EQ(error.problems,
                  (std::vector<FileProblem>{FileProblem::NotFound, FileProblem::NotFound}));
    }
    try {
        ReadMaterials(table);
        ADD_FAILURE() << "no error";
    } catch (const MaterialsFileUnreadable& error) {
        EXPECT_EQ(error.folders, std::vector<fs::path>{fs::current_path()});
        EXPECT_EQ(error.problems, std::vector<FileProblem>{FileProblem::NotFound});
    }
    EXPECT_TRUE(table.empty());
}

TEST_F(ReadMaterialsTest, ACorruptWorkingFileIsReportedNotSkipped) {
    Write(working_, "# edited\n" + std::string(33, ' ') + "\n");
    Write(fallback_, kCopper);
    TMaterials table;
    try {
        ReadMaterials(table, fallback_);
        ADD_FAILURE() << "no error";
    } catch (const CorruptMaterialsFile& error) {
        EXPECT_EQ(error.line, 2);
        EXPECT_EQ(error.column, 34);
    }
    EXPECT_TRUE(table.empty());
}

TEST_F(ReadMaterialsTest, AnEmptyFileGivesAnEmptyTable) {
    Write(working_, "");
    TMaterials table;
    EXPECT_EQ(ReadMaterials(table, fallback_), MaterialsSource::CurrentFolder);
    EXPECT_TRUE(table.empty());
}

// Each folder's reason comes from what the file system says about its materials.txt.
TEST_F(ReadMaterialsTest, NamesWhyEachFileCannotBeRead) {
    const struct {
        const char* name;
        void (*prepare)(const fs::path& file);
        FileProblem expected;
    } cases[] = {
        {"no file", [](const fs::path&) {}, FileProblem::NotFound},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, FileProblem::Folder},
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
         FileProblem::NotRegularFile},
        {"a link to nothing", [](const fs::path& file) { fs::create_symlink("nowhere.txt", file); },
         FileProblem::NotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(working_ / "materials.txt");
        c.prepare(working_ / "materials.txt");
        TMaterials table;
        try {
            ReadMaterials(table);
            ADD_FAILURE() << "no error";
        } catch (const MaterialsFileUnreadable& error) {
            EXPECT_EQ(error.problems, std::vector<FileProblem>{c.expected});
        }
    }
}

// Permission denied cannot be made with chmod when the tests run as root; the codes can.
TEST(ProblemOf, NamesTheReasonOfAnErrorCode) {
    const struct {
        const char* name;
        int code;
        FileProblem expected;
    } cases[] = {
        {"no such file", ENOENT, FileProblem::NotFound},
        {"a path through a file", ENOTDIR, FileProblem::NotFound},
        {"access denied", EACCES, FileProblem::PermissionDenied},
        {"not permitted", EPERM, FileProblem::PermissionDenied},
        {"a folder", EISDIR, FileProblem::Folder},
        {"input/output error", EIO, FileProblem::ReadError},
        {"too many open files", EMFILE, FileProblem::ReadError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProblemOf(std::error_code(c.code, std::generic_category())), c.expected);
        EXPECT_EQ(ProblemOf(std::error_code(c.code, std::system_category())), c.expected);
    }
}

// A corrupt installed copy is named, so that the user knows which file to mend; the working
// folder's file is the one the user expects.
TEST_F(ReadMaterialsTest, ACorruptInstalledCopyIsNamed) {
    Write(fallback_, "# installed\n" + std::string(33, ' ') + "\n");
    TMaterials table;
    try {
        ReadMaterials(table, fallback_);
        ADD_FAILURE() << "no error";
    } catch (const CorruptMaterialsFile& error) {
        EXPECT_EQ(error.fallbackFile, fallback_ / "materials.txt");
        EXPECT_EQ(error.line, 2);
    }
    Write(working_, std::string(33, ' ') + "\n");
    try {
        ReadMaterials(table, fallback_);
        ADD_FAILURE() << "no error";
    } catch (const CorruptMaterialsFile& error) {
        EXPECT_TRUE(error.fallbackFile.empty());
    }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

// The process's address space now, in bytes.
std::uintmax_t AddressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    std::uintmax_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::uintmax_t>(sysconf(_SC_PAGESIZE));
}

// Runs in the child: limits the memory to what the process uses plus 256 MiB and reads the
// file. The exit status says which check failed.
int ReadUnderALimit(const fs::path& file, std::uintmax_t size) {
    rlimit limit{};
    limit.rlim_cur = AddressSpaceInUse() + (256u << 20);
    limit.rlim_max = RLIM_INFINITY;
    if (setrlimit(RLIMIT_AS, &limit) != 0) {
        return 2;
    }
    TMaterials table;
    try {
        ReadMaterials(table);
        return 3;
    } catch (const MaterialsFileTooLarge& error) {
        return error.file == fs::absolute(file) && error.size == size && table.empty() ? 0 : 4;
    } catch (...) {
        return 5;
    }
}

// In a child process with limited memory, reading the file must end in MaterialsFileTooLarge
// with the file's path and size and keep nothing of it; the file stays as it was.
void ExpectTooLargeUnderALimit(const fs::path& file) {
    const std::uintmax_t size = fs::file_size(file);
    const fs::file_time_type written = fs::last_write_time(file);
    EXPECT_EXIT(std::_Exit(ReadUnderALimit(file, size)), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(fs::file_size(file), size);
    EXPECT_EQ(fs::last_write_time(file), written);
}

TEST_F(ReadMaterialsTest, AFileTooLargeForTheMemoryIsReportedNotAborted) {
    if (kUnderAddressSanitizer) {
        GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
    }
    const struct {
        const char* name;
        std::uintmax_t bytes;
        char fill;
    } cases[] = {
        // A sparse file larger than the limit: its bytes do not fit.
        {"bytes beyond the memory", 1u << 30, '\0'},
        // Each two-byte line becomes a record of over a hundred bytes.
        {"many short lines", 8u << 20, 'a'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = working_ / "materials.txt";
        if (c.fill == '\0') {
            std::ofstream(file, std::ios::binary).close();
            fs::resize_file(file, c.bytes);
        } else {
            std::string lines;
            for (std::uintmax_t at = 0; at < c.bytes / 2; ++at) {
                lines += c.fill;
                lines += '\n';
            }
            Write(working_, lines);
        }
        ExpectTooLargeUnderALimit(file);
    }
}

}  // namespace
}  // namespace kalorium
