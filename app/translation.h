#pragma once

#include <QLocale>
#include <QString>

// The program's words in the user's language. Every text a user sees passes through Qt's
// translation functions (tr(), QCoreApplication::translate); a translation compiled into the
// program replaces them. Without one for the user's language nothing is installed and every
// text is the English one.
namespace kalorium {

// Installs into the application Kalorium's translation for the first of the locale's languages
// that folder holds one for (for de_AT: kalorium_de_AT.qm, then kalorium_de.qm; ":/i18n" holds
// those compiled into the program), and with it Qt's own for that language, which words the
// standard buttons. Returns whether it found one:
//   InstallTranslation(QLocale::c()) == false, and no translator is installed
// The translators belong to the application; deleting one takes it out again.
bool InstallTranslation(const QLocale& locale, const QString& folder = QStringLiteral(":/i18n"));

}  // namespace kalorium
