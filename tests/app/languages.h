#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <ostream>
#include <string>
#include <vector>

// The translations a window test runs under: the pseudo-translation, in which every text
// stands between "⟦" and "⟧" (compiled into the test program as ":/pseudo/kalorium_en.qm"),
// and every translation in translations/, as the program has it compiled in (":/i18n").
namespace kalorium::testing {

struct Language {
    std::string code;  // "pseudo", or the file's "de"
    QLocale locale;
    QString folder;
};

std::vector<Language> Languages();

// Readable test parameters.
inline void PrintTo(const Language& language, std::ostream* out) {
    *out << language.code;
}

// For a test's name: "pseudo", "de", "pt_BR".
inline std::string LanguageName(const ::testing::TestParamInfo<Language>& info) {
    return info.param.code;
}

}  // namespace kalorium::testing
