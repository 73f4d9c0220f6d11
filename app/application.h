#pragma once

#include <memory>
#include <optional>

class TfKalorium;
class TfHelp;

namespace kalorium {

struct Windows {
    Windows();
    Windows(Windows&&) noexcept;
    Windows& operator=(Windows&&) noexcept;
    // Defined where both window classes are complete. The members go in reverse order: the
    // help window, created last, first.
    ~Windows();
    std::unique_ptr<TfKalorium> main;
    std::unique_ptr<TfHelp> help;
};

// Creates fKalorium (whose FormCreate reads materials.txt) and then the hidden fHelp. A corrupt
// materials file is reported in a "File error" box, with the line, column and field in its
// informative text, before any window is shown; then there are no windows (nullopt) and the
// program ends with status 0.
std::optional<Windows> CreateWindows();

// Whether the D-Bus library would start a session bus of its own (dbus-launch) when asked
// for one: when no bus address is set (or an empty one) and the runtime folder holds no
// user bus socket "bus" for the library to find. That bus writes under HOME and keeps running
// after the program ends.
//   (nullptr, "") -> true    ("", "/run/user/1000" without a socket "bus") -> true
//   ("unix:path=/run/user/1000/bus", "") -> false    (nullptr, folder with a socket "bus") -> false
bool SessionBusWouldBeLaunched(const char* busAddress, const char* runtimeFolder);

// Where SessionBusWouldBeLaunched, sets DBUS_SESSION_BUS_ADDRESS to "disabled:", an address
// the D-Bus library cannot connect to and does not start a bus for: the program then runs
// without a session bus. Called before Qt starts. Qt 6.4 finds the accessibility (AT-SPI) bus
// only through a session bus that has the accessibility service, which a bus started for the
// program would not have had either, so screen readers lose nothing by it.
void KeepFromLaunchingASessionBus();

// Runs Kalorium from start to end and returns the exit status.
int RunApplication(int argc, char** argv);

}  // namespace kalorium
