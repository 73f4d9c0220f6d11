#pragma once

#include <QWidget>

#include "ui_help_window.h"

// The help window: the help text in a read-only memo and a button that hides the window. It is
// created hidden at start-up, right after the main window, and lives until the program ends;
// closing it, by "Close" or by the title bar, only hides it.
class TfHelp : public QWidget, private Ui::TfHelp {
    Q_OBJECT

public:
    // Stores itself in fHelp before anything else, and clears it again when destroyed.
    explicit TfHelp(QWidget* parent = nullptr);
    ~TfHelp() override;

    // Fills the memo with the help text, its subscripts and superscripts shown:
    // "(T24 - T14)" -> "(T₂⁴ - T₁⁴)".
    void FormCreate();
    // Hides the window, as the title bar's close button does; it is never destroyed.
    void btCloseClick();

private:
    // Settings the form cannot hold: place, title-bar buttons, fonts.
    void SetUpWindow();
};

extern TfHelp* fHelp;
