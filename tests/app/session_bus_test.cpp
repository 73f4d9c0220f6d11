/*
 * Asks SessionBusWouldBeLaunched, for a table of bus addresses and runtime folders, whether a
 * session bus would be launched. The expected answer is no once a non-empty address is set, even
 * "disabled:", or once the folder holds a socket named bus. The folders are real ones on disk:
 * RuntimeFolder makes one when constructed and removes it when destroyed, and AddBusSocket has to
 * run before the cases are checked.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/application.h"

namespace kalorium {
namespace {

namespace fs = std::filesystem;

// A runtime folder with a listening user bus socket "bus" in it, as systemd makes one.
class RuntimeFolder {
public:
    RuntimeFolder() {
        std::string pattern = (fs::temp_directory_path() / "kalorium-runtime-XXXXXX").string();
        // mkdtemp writes the final name over the six X, so the pattern has to be a writable
        // string.
        folder_ = mkdtemp(pattern.data());
    }
    ~RuntimeFolder() {
        if (socket_ >= 0) {
            close(socket_);
        }
        // Closing a Unix socket leaves its file behind; this removes it along with the folder.
        fs::remove_all(folder_);
    }
    void AddBusSocket() {
        socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = (folder_ / "bus").string();
        // Strictly less, because the copy below also takes the terminating zero.
        ASSERT_LT(path.size(), sizeof address.sun_path);
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        ASSERT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    std::string Path() const { return folder_.string(); }

private:
    fs::path folder_;
    int socket_ = -1;
};

TEST(SessionBus, IsKeptFromLaunchingOnlyWhereNoBusCanBeFound) {
    RuntimeFolder empty;
    RuntimeFolder withBus;
    withBus.AddBusSocket();
    RuntimeFolder withFileNamedBus;
    std::fclose(std::fopen((withFileNamedBus.Path() + "/bus").c_str(), "w"));
    const struct {
        const char* name;
        const char* address;
        std::string runtimeFolder;
        bool launched;
    } cases[] = {
        {"nothing set", nullptr, "", true},
        {"an empty address", "", "", true},
        {"a runtime folder without a bus", nullptr, empty.Path(), true},
        {"a file named bus is no bus", nullptr, withFileNamedBus.Path(), true},
        {"a user bus in the runtime folder", nullptr, withBus.Path(), false},
        {"an address set", "unix:path=/run/user/1000/bus", "", false},
        {"already kept from launching", "disabled:", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty folder in the table is passed as null, meaning no runtime folder is set.
        EXPECT_EQ(SessionBusWouldBeLaunched(
                      c.address, c.runtimeFolder.empty() ? nullptr : c.runtimeFolder.c_str()),
                  c.launched);
    }
}

}  // namespace
}  // namespace kalorium
