#include "widgets/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "widgets/error_report.h"

namespace kalorium {
namespace {

// The real modal box, closed from a timer once it is up.
TEST(ModalMessageBox, ShowsItsTextsAsPlainText) {
    const MessageBoxFunction previous = SetMessageBoxFunction({});
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText;
    Qt::TextFormat informativeFormat = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const auto* informative =
            box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
        ASSERT_NE(label, nullptr);
        ASSERT_NE(informative, nullptr);
        text = label->text();
        textFormat = label->textFormat();
        informativeFormat = informative->textFormat();
        box->done(QMessageBox::Ok);
    });
    const QMessageBox::StandardButton chosen = ShowMessage({
        .title = QStringLiteral("Kalorium"),
        .text = QStringLiteral("\"<b>x</b>\" is an invalid float."),
        .informativeText = QStringLiteral("Line 2, column 31: <i>1</i>"),
        .kind = MessageKind::Error,
        .buttons = QMessageBox::Ok,
        .defaultButton = QMessageBox::Ok,
    });
    SetMessageBoxFunction(previous);
    EXPECT_EQ(chosen, QMessageBox::Ok);
    EXPECT_EQ(text, QStringLiteral("\"<b>x</b>\" is an invalid float."));
    EXPECT_EQ(textFormat, Qt::PlainText);
    EXPECT_EQ(informativeFormat, Qt::PlainText);
}

// The real error report, dismissed as a user can: only a press of Abort ends the program;
// Escape and the title bar's close button go on, so nothing typed is lost.
TEST(ModalMessageBox, OnlyAbortEndsTheProgramFromTheErrorReport) {
    const struct {
        const char* name;
        std::function<void(QMessageBox&)> dismiss;
        bool ends;
    } cases[] = {
        {"Escape",
         [](QMessageBox& box) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&box, &escape);
         },
         false},
        {"close button", [](QMessageBox& box) { box.close(); }, false},
        {"OK", [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); }, false},
        {"Abort", [](QMessageBox& box) { box.button(QMessageBox::Abort)->click(); }, true},
    };
    const MessageBoxFunction previous = SetMessageBoxFunction({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool boxWasUp = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            boxWasUp = box != nullptr;
            if (box != nullptr) {
                c.dismiss(*box);
            }
        });
        ReportError(std::runtime_error("\"abc\" is an invalid float"));
        // An event loop started now ends at once when the report told the program to end.
        QEventLoop probe;
        QTimer::singleShot(0, &probe, [&probe] { probe.exit(1); });
        EXPECT_EQ(probe.exec() != 1, c.ends);
        EXPECT_TRUE(boxWasUp);
    }
    SetMessageBoxFunction(previous);
    // Abort told the event loops to end; a run of the main loop clears that for later tests.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QApplication::exec();
}

}  // namespace
}  // namespace kalorium
