/*
 * Checks the wording for a materials file that is unreadable, too large or corrupt. The tests
 * build the error values by hand and hand them to the text functions, so no real file has to be in
 * that state. Whole strings are compared, so changed punctuation or line breaks fail here.
 */
#include "app/materials_file_messages.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace kalorium {
namespace {

TEST(MaterialsFileMessages, NameTheReasonForEachFolder) {
    const struct {
        const char* name;
        FileProblem problem;
        const char* expected;
    } cases[] = {
        {"not found", FileProblem::NotFound, "not found"},
        {"permission denied", FileProblem::PermissionDenied, "permission denied"},
        {"a folder", FileProblem::Folder, "a folder, not a file"},
        {"not a regular file", FileProblem::NotRegularFile, "not a regular file"},
        {"a read error", FileProblem::ReadError, "a read error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileProblemText(c.problem), c.expected);
    }
    // The lists run in parallel: the reason at an index belongs to the folder at that index, so
    // /home/u pairs with NotFound.
    const MaterialsFileUnreadable error({"/home/u", "/usr/share/kalorium"},
                                        {FileProblem::NotFound, FileProblem::PermissionDenied});
    EXPECT_EQ(UnreadableFileDetails(error),
              "Looked for in:\n/home/u: not found\n/usr/share/kalorium: permission denied\n\n"
              "Only \"--custom--\" materials can be used.");
}

TEST(MaterialsFileMessages, ATooLargeFileIsNamedWithItsSize) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The size is 2 to the 32nd, one more than 32 unsigned bits hold, so narrowing it would print
    // 0. The commas depend on the locale set above.
    EXPECT_EQ(TooLargeFileText(MaterialsFileTooLarge("/home/u/materials.txt", 4294967296u)),
              "The materials file \"/home/u/materials.txt\" is too large to read (4,294,967,296 "
              "bytes).");
    QLocale::setDefault(QLocale::system());
}

TEST(MaterialsFileMessages, ACorruptInstalledCopyIsNamedBeforeTheField) {
    CorruptMaterialsFile working(7, 55, " 1.5   ");
    EXPECT_EQ(CorruptFileDetails(working), "Line 7, column 55:  1.5   ");
    CorruptMaterialsFile installed = working;
    // Only this field differs from the first error, so the extra leading line comes from it alone.
    installed.fallbackFile = "/usr/share/kalorium/materials.txt";
    EXPECT_EQ(CorruptFileDetails(installed),
              "/usr/share/kalorium/materials.txt\nLine 7, column 55:  1.5   ");
}

}  // namespace
}  // namespace kalorium
