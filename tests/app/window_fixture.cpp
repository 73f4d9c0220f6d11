/*
 * Runs each window test in a temporary folder of its own, made the current one, with message boxes
 * recorded instead of shown. SetUp comes first, then Start writes the materials file, if given,
 * and creates the windows that the other helpers drive through their controls.
 */
#include "tests/app/window_fixture.h"

#include <QPushButton>
#include <fstream>
#include <random>

namespace kalorium::testing {

// Copper stands twice with different values, 387 and 390 in the third field, so a test can tell
// which line counted.
std::string WindowTest::FixtureFile() {
    // Alpha and Beta are in millionths; a blank field or one the line does not reach is 0.
    return "# A small table: each material lacks a constant that some mode needs.\n" +
           MaterialLine(
               "Copper", 'S',
               {"17", "51", "387", "0.0924", "1083", "134", "32", "1187", "5069", "1211", "390"}) +
           "\n" +
           MaterialLine(
               "Water", 'L',
               {"", "210", "4186", "1", "0", "333.5", "79.7", "100", "2256", "539", "0.6"}) +
           "\n" + MaterialLine("Glycerin", 'L', {"", "485", "2410", "0.576"}) + "\n" +
           MaterialLine("Iron", 'S',
                        {"12", "36", "448", "0.107", "1535", "289", "69.1", "2750", "6340", "1515",
                         "79.5"}) +
           "\n" +
           MaterialLine(
               "Copper", 'S',
               {"17", "51", "390", "0.093", "1084", "205", "49", "2567", "4730", "1130", "401"}) +
           "\n";
}

void WindowTest::SetUp() {
    previousFolder_ = std::filesystem::current_path();
    std::random_device random;
    folder_ = std::filesystem::temp_directory_path() /
              ("kalorium-window-test-" + std::to_string(random()));
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
    // Each request gets the current value of answer, so a test can change it between boxes.
    previousBox_ = SetMessageBoxFunction([this](const MessageRequest& request) {
        boxes.push_back(request);
        return answer;
    });
}

void WindowTest::TearDown() {
    // The windows go first, while the recording function and the folder still exist; the folder is
    // left before it is removed.
    windows_.reset();
    SetMessageBoxFunction(previousBox_);
    std::filesystem::current_path(previousFolder_);
    std::filesystem::remove_all(folder_);
}

void WindowTest::Start(const std::optional<std::string>& materialsFile) {
    if (materialsFile) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the windows are created.
        std::ofstream(folder_ / "materials.txt", std::ios::binary) << *materialsFile;
    }
    windows_ = CreateWindows();
}

void WindowTest::Choose(const char* list, int index) {
    QComboBox* box = Find<QComboBox>(list);
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice.
    emit box->activated(index);
}

void WindowTest::ChooseItem(const char* list, const QString& item) {
    const int index = static_cast<int>(Items(list).indexOf(item));
    // A failure here leaves only this function; the calling test runs on.
    ASSERT_GE(index, 0) << item.toStdString();
    Choose(list, index);
}

void WindowTest::Calculate() {
    boxes.clear();
    Find<QPushButton>("btCalc")->click();
}

QStringList WindowTest::Items(const char* list) {
    QComboBox* box = Find<QComboBox>(list);
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items << box->itemText(i);
    }
    return items;
}

void WindowTest::Activate() {
    Window().show();
    Window().activateWindow();
    QApplication::setActiveWindow(&Window());
    QApplication::processEvents();
}

}  // namespace kalorium::testing
