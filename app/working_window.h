#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

// The working of the last successful calculation, in a window of its own beside the main
// window: not modal, created the first time it is asked for, so that start-up stays as it is.
// Its text is read-only but can be selected and copied, with the mouse and the keyboard; a
// screen reader reads it as text. Escape, its Close button and the title bar hide it.
class TfWorking : public QDialog {
    Q_OBJECT

public:
    explicit TfWorking(QWidget* parent);

    // Replaces the text; the caret goes back to the first line.
    void SetText(const QString& text);

    QPlainTextEdit* meWorking = nullptr;
    // Opens the solver with the calculation behind the working; the main window connects it.
    QPushButton* btSolve = nullptr;
    QPushButton* btClose = nullptr;
};
