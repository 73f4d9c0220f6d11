#include "widgets/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>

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

}  // namespace
}  // namespace kalorium
