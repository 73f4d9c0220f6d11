// Each translation file keeps what the program fills in or draws from its texts: every
// placeholder (%1 ... %n, %L1), every HTML tag and the number of line breaks of the source, and
// translates every text. The shipped languages are listed in translations/CMakeLists.txt.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/translations/ts_file.h"

namespace kalorium::testing {
namespace {

const std::string kFolder = KALORIUM_TRANSLATIONS_FOLDER;

std::vector<std::string> ListedLanguages() {
    std::vector<std::string> codes;
    for (const QString& code : QString::fromLatin1(KALORIUM_LANGUAGES).split(u',')) {
        codes.push_back(code.toStdString());
    }
    return codes;
}

// What matches pattern in text, sorted: the order may change with the language's word order.
QStringList Sorted(const QString& text, const QRegularExpression& pattern) {
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        found << match.captured();
    }
    found.sort();
    return found;
}

QString Described(const TsMessage& message) {
    return message.context + QStringLiteral(": \"") + message.source + u'"';
}

// The kinds of thing a translation must keep, each as the list it finds in a text.
const struct {
    const char* name;
    QStringList (*find)(const QString&);
} kKept[] = {
    {"placeholders",
     [](const QString& text) {
         static const QRegularExpression placeholder(QStringLiteral("%(L?[1-9][0-9]?|n)"));
         return Sorted(text, placeholder);
     }},
    {"HTML tags",
     [](const QString& text) {
         static const QRegularExpression tag(QStringLiteral("</?[A-Za-z][^<>]*>"));
         return Sorted(text, tag);
     }},
    {"line breaks",
     [](const QString& text) { return QStringList(text.count(u'\n'), QStringLiteral("\\n")); }},
};

class TranslationFile : public ::testing::TestWithParam<std::string> {
protected:
    TsFile Read() const {
        return ReadTsFile(QString::fromStdString(kFolder + "/kalorium_" + GetParam() + ".ts"));
    }
};

TEST_P(TranslationFile, NamesItsLanguage) {
    EXPECT_EQ(Read().language.toStdString(), GetParam());
}

TEST_P(TranslationFile, EveryTextIsTranslated) {
    for (const TsMessage& message : Read().messages) {
        EXPECT_FALSE(message.translations.isEmpty()) << Described(message).toStdString();
        for (const QString& translation : message.translations) {
            EXPECT_FALSE(translation.trimmed().isEmpty()) << Described(message).toStdString();
        }
    }
}

TEST_P(TranslationFile, EveryTranslationKeepsThePlaceholdersTagsAndLineBreaks) {
    for (const TsMessage& message : Read().messages) {
        for (const auto& kept : kKept) {
            const QStringList wanted = kept.find(message.source);
            for (const QString& translation : message.translations) {
                EXPECT_EQ(kept.find(translation), wanted)
                    << kept.name << " of " << Described(message).toStdString() << " in \""
                    << translation.toStdString() << '"';
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Present, TranslationFile, ::testing::ValuesIn(TranslationCodes(kFolder)),
                         [](const auto& info) { return info.param; });

TEST(TranslationFiles, EachIsOfAShippedLanguage) {
    const std::vector<std::string> listed = ListedLanguages();
    for (const std::string& code : TranslationCodes(kFolder)) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), code), listed.end())
            << "kalorium_" << code << ".ts: add " << code
            << " to KALORIUM_LANGUAGES in translations/CMakeLists.txt";
    }
}

TEST(TranslationFiles, EveryShippedLanguageHasItsFile) {
    const std::vector<std::string> present = TranslationCodes(kFolder);
    for (const std::string& code : ListedLanguages()) {
        EXPECT_NE(std::find(present.begin(), present.end(), code), present.end())
            << "translations/kalorium_" << code << ".ts is missing";
    }
}

}  // namespace
}  // namespace kalorium::testing
