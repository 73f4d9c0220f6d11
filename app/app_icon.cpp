#include "app/app_icon.h"

#include <array>

#include <QSize>
#include <QString>

// The icons live in a static library: without this reference the linker may leave out their
// resource data, and Q_INIT_RESOURCE must stand outside any namespace.
static void RegisterIconResources() {
    Q_INIT_RESOURCE(kalorium_icons);
}

namespace kalorium {

QIcon KaloriumIcon() {
    RegisterIconResources();
    // The sizes a title bar, a task bar and a window switcher draw; the larger ones of the
    // icon theme come from the installed files, and each size here is decoded at start-up.
    constexpr std::array kSizes{16, 22, 24, 32, 48, 64};
    QIcon icon;
    for (const int size : kSizes) {
        icon.addFile(QStringLiteral(":/icons/kalorium/%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace kalorium
