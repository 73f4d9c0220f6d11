#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// A translation file (.ts) as the tests read it: each message's source text and its
// translations (one, or one per plural form).
namespace kalorium::testing {

struct TsMessage {
    QString context;
    QString source;
    QStringList translations;
};

struct TsFile {
    QString language;  // the TS element's language attribute, "de"
    std::vector<TsMessage> messages;
};

// Throws std::runtime_error naming the file and line where it is not a readable .ts file.
TsFile ReadTsFile(const QString& path);

// The codes of the translations in folder, from their names kalorium_<code>.ts, sorted.
std::vector<std::string> TranslationCodes(const std::string& folder);

}  // namespace kalorium::testing
