/*
 * Starts the program and owns its two windows. RunApplication first settles the environment and
 * the separators, then creates the QApplication, installs the translation, has CreateWindows build
 * the windows and enters the event loop. The order matters: the environment is changed before Qt
 * starts, and the translation is in place before the windows look up their texts.
 */
#include "app/application.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/app_icon.h"
#include "app/kalorium_main.h"
#include "app/materials_file_messages.h"
#include "app/separators.h"
#include "app/translation.h"
#include "help/help_window.h"

namespace kalorium {

Windows::Windows() = default;
Windows::Windows(Windows&&) noexcept = default;
Windows& Windows::operator=(Windows&&) noexcept = default;
Windows::~Windows() = default;

std::optional<Windows> CreateWindows() {
    Windows windows;
    try {
        windows.main = std::make_unique<TfKalorium>();
    } catch (const CorruptMaterialsFile& error) {
        // The half-built window never ran its destructor.
        fKalorium = nullptr;
        ReportCorruptFile(error);
        return std::nullopt;
    }
    windows.help = std::make_unique<TfHelp>();
    const QIcon icon = KaloriumIcon();
    windows.main->setWindowIcon(icon);
    windows.help->setWindowIcon(icon);
    return windows;
}

bool SessionBusWouldBeLaunched(const char* busAddress, const char* runtimeFolder) {
    if (busAddress != nullptr && *busAddress != '\0') {
        return false;
    }
    if (runtimeFolder == nullptr || *runtimeFolder == '\0') {
        return true;
    }
    // With an error code, is_socket returns false instead of throwing when the path is missing or
    // unreadable, so such a folder counts as one without a bus.
    std::error_code error;
    return !std::filesystem::is_socket(std::filesystem::path(runtimeFolder) / "bus", error);
}

void KeepFromLaunchingASessionBus() {
    if (SessionBusWouldBeLaunched(std::getenv("DBUS_SESSION_BUS_ADDRESS"),
                                  std::getenv("XDG_RUNTIME_DIR"))) {
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    }
}

int RunApplication(int argc, char** argv) {
    KeepFromLaunchingASessionBus();
    LoadSeparators();
    QApplication application(argc, argv);
    InstallTranslation(QLocale::system());
    // Lets Wayland desktops match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kalorium.Kalorium"));
    // Declared after application, so the windows are destroyed before it: Qt widgets must not
    // outlive their QApplication.
    const std::optional<Windows> windows = CreateWindows();
    if (!windows) {
        return 0;
    }
    windows->main->show();
    return QApplication::exec();
}

}  // namespace kalorium
