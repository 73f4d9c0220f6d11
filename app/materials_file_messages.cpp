#include "app/materials_file_messages.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace kalorium {
namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("MaterialsFile", text);
}

QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

}  // namespace

QString FileProblemText(FileProblem problem) {
    switch (problem) {
        case FileProblem::NotFound:
            return Tr("not found");
        case FileProblem::PermissionDenied:
            return Tr("permission denied");
        case FileProblem::Folder:
            return Tr("a folder, not a file");
        case FileProblem::NotRegularFile:
            return Tr("not a regular file");
        case FileProblem::ReadError:
            break;
    }
    return Tr("a read error");
}

QString OnlyCustomMaterialsText() {
    return Tr("Only \"--custom--\" materials can be used.");
}

QString UnreadableFileDetails(const MaterialsFileUnreadable& error) {
    QStringList lines;
    for (std::size_t at = 0; at < error.folders.size(); ++at) {
        const QString folder = PathText(error.folders[at]);
        lines << (at < error.problems.size()
                      ? Tr("%1: %2").arg(folder, FileProblemText(error.problems[at]))
                      : folder);
    }
    return Tr("Looked for in:\n%1\n\n%2").arg(lines.join(u'\n'), OnlyCustomMaterialsText());
}

QString TooLargeFileText(const MaterialsFileTooLarge& error) {
    return Tr("The materials file \"%1\" is too large to read (%2 bytes).")
        .arg(PathText(error.file), QLocale().toString(static_cast<qulonglong>(error.size)));
}

QString CorruptFileDetails(const CorruptMaterialsFile& error) {
    const QString where = Tr("Line %1, column %2: %3")
                              .arg(error.line)
                              .arg(error.column)
                              .arg(QString::fromStdString(error.field));
    if (error.fallbackFile.empty()) {
        return where;
    }
    return Tr("%1\n%2").arg(PathText(error.fallbackFile), where);
}

}  // namespace kalorium
