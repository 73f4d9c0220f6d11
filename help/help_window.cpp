#include "help/help_window.h"

#include <QFont>
#include <QLayout>
#include <QShortcut>

#include "help/help_text.h"
#include "widgets/design_scale.h"
#include "widgets/handler_guard.h"
#include "widgets/window_placement.h"

TfHelp* fHelp = nullptr;

namespace {

// Design pixels, mapped to the screen as widgets/design_scale.h says.
constexpr int kFontPixels = 17;
constexpr int kLeft = 303;
constexpr int kTop = 143;
// The caption the button was drawn for: where the desktop's font is wider than the design's,
// the window's letters are narrowed until it fits the button's design width.
constexpr char kDesignCloseCaption[] = "Close";

}  // namespace

TfHelp::TfHelp(QWidget* parent) : QWidget(parent) {
    fHelp = this;
    setupUi(this);
    SetUpWindow();
    connect(btClose, &QPushButton::clicked, this, kalorium::Guarded(this, &TfHelp::btCloseClick));
    // Escape closes the window, as its button does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            kalorium::Guarded(this, &TfHelp::btCloseClick));
    FormCreate();
}

TfHelp::~TfHelp() {
    if (fHelp == this) {
        fHelp = nullptr;
    }
}

void TfHelp::SetUpWindow() {
    // The form gives the size of the client area; the place on the screen is the frame's, kept
    // on the screen as the main window's is.
    kalorium::KeepOnScreenWhenShown(this, QPoint(kLeft, kTop));
    // A side window next to the main one: its title bar offers closing only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Closing the main window must end the program even while help is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The form's layout keeps the design's places; a translation's longer caption widens the
    // button to its left, its right edge under the memo's.
    setFont(kalorium::DesignFont(font(), kFontPixels, QString::fromLatin1(kDesignCloseCaption),
                                 btClose->minimumWidth()));
    Memo1->setFont(kalorium::MonospacedFont(kFontPixels));
    // The places are known before the window is first shown, as the form's were.
    layout()->activate();
}

void TfHelp::FormCreate() {
    // The text goes into the memo once, with its symbols: each text set builds its document anew.
    const std::string shown =
        kalorium::ApplySymbolSubstitutions(kalorium::HelpText().toStdString());
    Memo1->setPlainText(QString::fromStdString(shown));
}

void TfHelp::btCloseClick() {
    close();
}
