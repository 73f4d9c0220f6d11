/*
 * Looks up both About box texts under the context "About" at each call, so the current translators
 * decide the language; without a translation the English text is returned.
 */
#include "help/about.h"

#include <QCoreApplication>

namespace kalorium {

QString AboutTitle() {
    return QCoreApplication::translate("About", "About \"Kalorium\"");
}

QString AboutText() {
    return QCoreApplication::translate("About",
                                       "Physics:\n"
                                       "Some simple calculations, concerning temperature and "
                                       "heat.\n\n"
                                       "Version 1.0, August 2020, made by the Kalorium team.");
}

}  // namespace kalorium
