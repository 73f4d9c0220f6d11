#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/kalorium_main.h"
#include "tests/materials/material_line.h"
#include "widgets/message_box.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace kalorium::testing {

// Runs each test in a fresh temporary current folder holding the given materials.txt (none
// when nullopt), records every message box instead of showing it, and creates the windows as
// the program does.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes materials.txt (or removes it) and creates both windows.
    void Start(const std::optional<std::string>& materialsFile);
    static std::string FixtureFile();

    TfKalorium& Window() { return *windows_->main; }
    template <typename T>
    T* Find(const char* name) {
        T* control = Window().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // A command that is missing fails the test in Find, without a crash.
    void Trigger(const char* action) {
        if (QAction* command = Find<QAction>(action)) {
            command->trigger();
        }
    }
    // A choice of the user, as the list reports it.
    void Choose(const char* list, int index);
    // The same, by the item's text.
    void ChooseItem(const char* list, const QString& item);
    void Type(const char* field, const char* text) {
        Find<QLineEdit>(field)->setText(QString::fromUtf8(text));
    }
    // Presses "Calculation"; boxes then holds the boxes of this command only.
    void Calculate();
    QStringList Items(const char* list);
    // Shows the window and makes it active, so that it takes the keyboard focus.
    void Activate();

    std::vector<MessageRequest> boxes;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    std::optional<Windows> windows_;

private:
    std::filesystem::path previousFolder_;
    std::filesystem::path folder_;
    MessageBoxFunction previousBox_;
};

}  // namespace kalorium::testing
