#pragma once

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <string>

#include "tests/app/window_fixture.h"
#include "tests/materials/material_line.h"

namespace kalorium::testing {

// Water's phases as the books give them: ice 2090, water 4186, steam 2010 J/kg·°C, L_f
// 334 kJ/kg at 0 °C, L_v 2256 kJ/kg at 100 °C; with copper, and tin, whose latent heat of
// fusion is missing.
inline std::string TextbookWaterFile() {
    return MaterialLine("Water", 'L',
                        {"", "210", "4186", "1", "0", "334", "79.8", "100", "2256", "539", "0.6"}) +
           "\n" + MaterialLine("Ice", 'S', {"51", "", "2090", "0.5"}) + "\n" +
           MaterialLine("Steam", 'G', {"", "", "2010", "0.48"}) + "\n" +
           MaterialLine(
               "Copper", 'S',
               {"17", "51", "387", "0.0924", "1083", "134", "32", "2595", "5069", "1211", "390"}) +
           "\n" + MaterialLine("Tin", 'S', {"23", "69", "228", "0.054", "232"}) + "\n";
}

// Opens the solver with Alt+P, as a user does, and makes it the active window; nothing where
// Alt+P opened none.
inline QDialog* OpenSolver(QWidget& mainWindow) {
    QTest::keyClick(&mainWindow, Qt::Key_P, Qt::AltModifier);
    auto* solver = mainWindow.findChild<QDialog*>(QStringLiteral("fSolve"));
    if (solver == nullptr || !solver->isVisible()) {
        return nullptr;
    }
    solver->activateWindow();
    QApplication::setActiveWindow(solver);
    QApplication::processEvents();
    return solver;
}

// The solver window on that table, opened on one item of its relation list, typed into as a
// user types.
class TextbookSolver : public WindowTest {
protected:
    void Open(int relation) {
        WindowTest::SetUp();
        Start(TextbookWaterFile());
        Activate();
        OpenSolver(Window());
        Choose("cobRelation", relation);
    }

    QDialog* Solver() { return Window().findChild<QDialog*>(QStringLiteral("fSolve")); }
    // Key by key, into a field that is emptied first.
    void Enter(const std::string& field, const char* text) {
        auto* edit = Find<QLineEdit>(field.c_str());
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    QString Answer() { return Find<QLineEdit>("edSolveAnswer")->text(); }
    QString Message() { return Find<QLabel>("laSolveMessage")->text(); }
    QString WorkingText() { return Find<QPlainTextEdit>("meSolveWorking")->toPlainText(); }
    // What a screen reader was told last.
    QString Announced() {
        auto* notification = Solver()->findChild<QWidget*>(QStringLiteral("kaloriumNotification"));
        return notification != nullptr ? notification->accessibleName() : QString();
    }
};

}  // namespace kalorium::testing
