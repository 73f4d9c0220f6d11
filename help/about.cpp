#include "help/about.h"

namespace kalorium {

QString AboutTitle() {
    return QStringLiteral("About \"Kalorium\"");
}

QString AboutText() {
    return QStringLiteral(
        "Physics:\n"
        "Some simple calculations, concerning temperature and heat.\n\n"
        "Version 1.0, August 2020, made by the Kalorium team.");
}

}  // namespace kalorium
