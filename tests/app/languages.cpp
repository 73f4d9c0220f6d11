/*
 * Puts the pseudo-translation first, with English as its locale, then adds an entry for each code
 * TranslationCodes returns, those entries sharing the folder ":/i18n".
 */
#include <gtest/gtest.h>

#include "tests/app/languages.h"
#include "tests/translations/ts_file.h"

namespace kalorium::testing {

std::vector<Language> Languages() {
    std::vector<Language> languages{
        {"pseudo", QLocale(QLocale::English), QStringLiteral(":/pseudo")}};
    for (const std::string& code : TranslationCodes(KALORIUM_TRANSLATIONS_FOLDER)) {
        languages.push_back(
            {code, QLocale(QString::fromStdString(code)), QStringLiteral(":/i18n")});
    }
    return languages;
}

}  // namespace kalorium::testing
