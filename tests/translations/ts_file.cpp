/*
 * Reads translation files as a stream with QXmlStreamReader. ReadTsFile walks the TS, context and
 * message levels, and ReadMessage takes over inside a message with the same reader. Each nested
 * loop runs until its own element ends, so a child must be consumed whole before the next one is
 * asked for. TranslationCodes looks at file names alone and opens nothing.
 */
#include "tests/translations/ts_file.h"

#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace kalorium::testing {

namespace {

// Reads the message whose start element the reader stands on.
TsMessage ReadMessage(QXmlStreamReader& xml, const QString& context) {
    TsMessage message;
    message.context = context;
    // Stops at the message's end element, where the caller's own loop can go on.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // With numerus="yes" the texts stand in child elements, one for each plural form, so
            // two forms give two translations.
            if (xml.attributes().value(QStringLiteral("numerus")) == u"yes") {
                while (xml.readNextStartElement()) {
                    message.translations << xml.readElementText();
                }
            } else {
                message.translations << xml.readElementText();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return message;
}

}  // namespace

TsFile ReadTsFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    TsFile ts;
    QXmlStreamReader xml(&file);
    if (xml.readNextStartElement() && xml.name() == u"TS") {
        ts.language = xml.attributes().value(QStringLiteral("language")).toString();
        while (xml.readNextStartElement()) {
            if (xml.name() != u"context") {
                xml.skipCurrentElement();
                continue;
            }
            QString context;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"name") {
                    // The name has to come before the context's messages: a message read earlier
                    // gets an empty context.
                    context = xml.readElementText();
                } else if (xml.name() == u"message") {
                    ts.messages.push_back(ReadMessage(xml, context));
                } else {
                    xml.skipCurrentElement();
                }
            }
        }
    }
    // A root other than TS leaves messages empty, so it ends here too, as does a well-formed file
    // without a message.
    if (xml.hasError() || ts.messages.empty()) {
        throw std::runtime_error(path.toStdString() + ":" + std::to_string(xml.lineNumber()) +
                                 ": not a translation file: " + xml.errorString().toStdString());
    }
    return ts;
}

std::vector<std::string> TranslationCodes(const std::string& folder) {
    std::vector<std::string> codes;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("kalorium_") && name.ends_with(".ts")) {
            // 9 is the length of "kalorium_" and 3 that of ".ts": "kalorium_de.ts" has 14
            // characters, and 14 - 9 - 3 leaves the 2 of "de".
            codes.push_back(name.substr(9, name.size() - 9 - 3));
        }
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

}  // namespace kalorium::testing
