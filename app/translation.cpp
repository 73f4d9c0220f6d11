/*
 * Loads the program's translator and then Qt's, installing each only if it loads; the program's
 * alone decides the result, so true can also mean that Qt's was not found.
 */
#include "app/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kalorium {

bool InstallTranslation(const QLocale& locale, const QString& folder) {
    auto* program = new QTranslator(QCoreApplication::instance());
    if (!program->load(locale, QStringLiteral("kalorium"), QStringLiteral("_"), folder)) {
        delete program;
        return false;
    }
    QCoreApplication::installTranslator(program);
    // Qt asks the translator installed last first, so this one comes before the program's.
    auto* toolkit = new QTranslator(QCoreApplication::instance());
    if (toolkit->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(toolkit);
    } else {
        delete toolkit;
    }
    return true;
}

}  // namespace kalorium
