// Kalorium writes no file: the whole program, started the way main() starts it, runs a
// calculation in every mode and ends through "Exit", with HOME and the current folder fresh.
// Afterwards the current folder must hold only its unchanged materials.txt, and HOME nothing
// but the caches that fontconfig and Qt keep under HOME/.cache.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/kalorium_main.h"
#include "tests/one_per_mode.h"
#include "widgets/message_box.h"

namespace kalorium {
namespace {

namespace fs = std::filesystem;

struct ModeRun {
    const char* command;
    std::vector<std::pair<const char*, const char*>> typed;  // into the fields that are open
};

// Values that pass every check of their mode; the hot temperature comes first for conduction.
const auto kModeRuns = testing::OnePerMode<ModeRun>({
    {"mCalcScales", {{"edTemperature", "20"}, {"edTemperature2", "100"}}},
    {"mCalcExpansion",
     {{"edTemperature", "20"},
      {"edTemperature2", "100"},
      {"edQuantity", "1"},
      {"edConstant", "0.00001"}}},
    {"mCalcTransfer",
     {{"edTemperature", "20"},
      {"edTemperature2", "100"},
      {"edQuantity", "1"},
      {"edConstant", "1000"}}},
    {"mCalcPhases", {{"edTemperature", "20"}, {"edQuantity", "1"}, {"edConstant", "100"}}},
    {"mCalcConduction",
     {{"edTemperature", "100"},
      {"edTemperature2", "20"},
      {"edQuantity", "1"},
      {"edQuantity2", "1"},
      {"edConstant", "1"}}},
    {"mCalcRadiation",
     {{"edTemperature", "20"},
      {"edTemperature2", "100"},
      {"edQuantity", "1"},
      {"edConstant", "0.5"}}},
});

std::vector<QString> gBoxes;
std::vector<std::string> gResults;

// Runs in the event loop of the real program, as a user's commands would.
void UseTheProgram() {
    QWidget* window = fKalorium;
    if (window == nullptr) {
        ADD_FAILURE() << "no main window";
        QCoreApplication::exit(1);
        return;
    }
    for (const ModeRun& run : kModeRuns) {
        auto* command = window->findChild<QAction*>(QString::fromLatin1(run.command));
        if (command == nullptr) {
            ADD_FAILURE() << "no menu command " << run.command;
            continue;
        }
        command->trigger();
        for (const auto& [name, text] : run.typed) {
            auto* field = window->findChild<QLineEdit*>(QString::fromLatin1(name));
            if (!field->isReadOnly()) {
                field->setText(QString::fromLatin1(text));
            }
        }
        window->findChild<QPushButton*>(QStringLiteral("btCalc"))->click();
        gResults.push_back(
            window->findChild<QLineEdit*>(QStringLiteral("edCalcResult"))->text().toStdString());
    }
    window->findChild<QAction*>(QStringLiteral("mCalcExit"))->trigger();
}

void QueueTheUser() {
    QTimer::singleShot(0, QCoreApplication::instance(), &UseTheProgram);
}

fs::path FreshFolder(const char* purpose) {
    std::string pattern = (fs::temp_directory_path() / "kalorium-").string() + purpose + "-XXXXXX";
    return mkdtemp(pattern.data());
}

std::string Contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(NoFilesWritten, ARunThroughEveryModeLeavesTheFoldersAsTheyWere) {
    const fs::path home = FreshFolder("home");
    const fs::path working = FreshFolder("work");
    const fs::path runtime = FreshFolder("runtime");
    const fs::path shipped = KALORIUM_SHIPPED_MATERIALS;
    fs::copy_file(shipped, working / "materials.txt");
    const fs::path startFolder = fs::current_path();

    setenv("HOME", home.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    // The caches then go where a user without these settings has them: under HOME/.cache.
    for (const char* variable :
         {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        unsetenv(variable);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    fs::current_path(working);
    SetMessageBoxFunction([](const MessageRequest& request) {
        gBoxes.push_back(request.title + QStringLiteral(": ") + request.text);
        return QMessageBox::Ok;
    });
    qAddPreRoutine(&QueueTheUser);

    std::array<char, 9> programName{"kalorium"};
    std::array<char*, 2> arguments{programName.data(), nullptr};
    int argumentCount = 1;
    const int status = RunApplication(argumentCount, arguments.data());
    fs::current_path(startFolder);

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(gBoxes.empty()) << "first box: " << gBoxes.front().toStdString();
    ASSERT_EQ(gResults.size(), kModeRuns.size());
    for (std::size_t mode = 1; mode < gResults.size(); ++mode) {
        EXPECT_FALSE(gResults[mode].empty()) << "no result in mode " << mode;
    }
    EXPECT_EQ(Entries(working), std::set<std::string>{"materials.txt"});
    EXPECT_EQ(Contents(working / "materials.txt"), Contents(shipped));
    const std::set<std::string> inHome = Entries(home);
    EXPECT_TRUE(inHome.empty() || inHome == std::set<std::string>{".cache"})
        << "HOME holds " << *inHome.begin();

    for (const fs::path& folder : {home, working, runtime}) {
        fs::remove_all(folder);
    }
}

}  // namespace
}  // namespace kalorium

// No QApplication here: the program under test makes its own, as main() does.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
