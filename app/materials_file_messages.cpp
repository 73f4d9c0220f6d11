/*
 * Words the failures of loading the materials and shows them in message boxes. The Report
 * functions choose a text, its details and a severity, and all of them go through ShowFileError,
 * which sets the common title and the single OK button. The functions that return a QString show
 * nothing themselves, so their words can be had without a box.
 */
#include "app/materials_file_messages.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "app/words.h"
#include "widgets/message_box.h"
#include "widgets/utf8.h"

namespace kalorium {
namespace {

QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

void ShowFileError(const QString& text, const QString& details, MessageKind kind) {
    ShowMessage({
        .title = QCoreApplication::translate("MaterialsFile", "File error"),
        .text = text,
        .informativeText = details,
        .kind = kind,
        .buttons = QMessageBox::Ok,
        .defaultButton = QMessageBox::Ok,
    });
}

}  // namespace

// The text gives only the file's name, because the search may have covered several folders; their
// paths follow in the details.
void ReportUnreadableFile(const MaterialsFileUnreadable& error) {
    ShowFileError(
        QCoreApplication::translate("MaterialsFile", "The materials file \"%1\" cannot be read.")
            .arg(Q(kMaterialsFileName)),
        UnreadableFileDetails(error), MessageKind::Warning);
}

void ReportTooLargeFile(const MaterialsFileTooLarge& error) {
    ShowFileError(TooLargeFileText(error), OnlyCustomMaterialsText(), MessageKind::Warning);
}

void ReportCorruptFile(const CorruptMaterialsFile& error) {
    ShowFileError(
        QCoreApplication::translate("MaterialsFile", "Invalid or corrupted materials file!"),
        CorruptFileDetails(error), MessageKind::Error);
}

QString FileProblemText(FileProblem problem) {
    switch (problem) {
        case FileProblem::NotFound:
            return QCoreApplication::translate("MaterialsFile", "not found");
        case FileProblem::PermissionDenied:
            return QCoreApplication::translate("MaterialsFile", "permission denied");
        case FileProblem::Folder:
            return QCoreApplication::translate("MaterialsFile", "a folder, not a file");
        case FileProblem::NotRegularFile:
            return QCoreApplication::translate("MaterialsFile", "not a regular file");
        // Leaves the switch for the return below it, so that a value outside the enumerators is
        // worded as a read error too.
        case FileProblem::ReadError:
            break;
    }
    return QCoreApplication::translate("MaterialsFile", "a read error");
}

QString OnlyCustomMaterialsText() {
    return QCoreApplication::translate("MaterialsFile", "Only \"%1\" materials can be used.")
        .arg(CustomItemText());
}

QString UnreadableFileDetails(const MaterialsFileUnreadable& error) {
    QStringList lines;
    for (std::size_t at = 0; at < error.folders.size(); ++at) {
        const QString folder = PathText(error.folders[at]);
        // Reasons are matched to folders by position. A folder past the end of problems is listed
        // by its path alone: two folders with one problem give one line with a reason and one
        // without.
        lines << (at < error.problems.size()
                      ? QCoreApplication::translate("MaterialsFile", "%1: %2")
                            .arg(folder, FileProblemText(error.problems[at]))
                      : folder);
    }
    // The two-argument arg fills both markers in one pass, so a "%2" inside a folder's path is
    // left as it is.
    return QCoreApplication::translate("MaterialsFile", "Looked for in:\n%1\n\n%2")
        .arg(lines.join(u'\n'), OnlyCustomMaterialsText());
}

QString TooLargeFileText(const MaterialsFileTooLarge& error) {
    return QCoreApplication::translate("MaterialsFile",
                                       "The materials file \"%1\" is too large to read (%2 bytes).")
        .arg(PathText(error.file), QLocale().toString(static_cast<qulonglong>(error.size)));
}

QString CorruptFileDetails(const CorruptMaterialsFile& error) {
    // The field's text goes in last: each arg in the chain fills the lowest marker left, and the
    // two numbers before it cannot bring in a marker, as a field such as "%3" could.
    const QString where = QCoreApplication::translate("MaterialsFile", "Line %1, column %2: %3")
                              .arg(error.line)
                              .arg(error.column)
                              .arg(QString::fromStdString(error.field));
    if (error.fallbackFile.empty()) {
        return where;
    }
    return QCoreApplication::translate("MaterialsFile", "%1\n%2")
        .arg(PathText(error.fallbackFile), where);
}

}  // namespace kalorium
