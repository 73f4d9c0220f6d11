#include <gtest/gtest.h>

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

// Runs each test in a fresh working folder next to a fresh fallback folder, and puts the
// process's working folder back afterwards.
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

TEST_F(ReadMaterialsTest, PrefersTheWorkingFolder) {
    Write(working_, kWater);
    Write(fallback_, kCopper);
    TMaterials table;
    EXPECT_EQ(ReadMaterials(table, fallback_), MaterialsSource::WorkingFolder);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].Name, "Water");
    EXPECT_EQ(table[0].SpecHeatJ, 4186);
}

TEST_F(ReadMaterialsTest, FallsBackWhenTheWorkingFolderHasNoReadableFile) {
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
    }
    try {
        ReadMaterials(table);
        ADD_FAILURE() << "no error";
    } catch (const MaterialsFileUnreadable& error) {
        EXPECT_EQ(error.folders, std::vector<fs::path>{fs::current_path()});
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
    EXPECT_EQ(ReadMaterials(table, fallback_), MaterialsSource::WorkingFolder);
    EXPECT_TRUE(table.empty());
}

}  // namespace
}  // namespace kalorium
