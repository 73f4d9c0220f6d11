/*
 * Tests the real modal box and the shortening of texts for it. The box tests clear the installed
 * message box function so that a real box opens, and put the previous one back afterwards. Showing
 * a box blocks in its own event loop, so the code that inspects or closes it is queued on a zero
 * timer beforehand. The shortening tests need no box and compare plain strings.
 */
#include "widgets/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QStringList>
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
    // This has to be queued before ShowMessage, which returns only once the box is closed. The
    // lambda runs inside the box's event loop and writes to the locals above, which outlive it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // These are the object names Qt gives the labels inside a QMessageBox. The informative
        // label exists only when informative text was set, so the message below has to supply
        // some.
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
    // Abort has to stay the last row: it leaves the program told to end, and event loops started
    // after that return at once, which would spoil the rows behind it.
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
            // Recorded separately because a box that never opened would also leave the program
            // running, and the rows that expect that would pass without testing anything.
            boxWasUp = box != nullptr;
            if (box != nullptr) {
                c.dismiss(*box);
            }
        });
        ReportError(std::runtime_error("\"abc\" is an invalid float"));
        // An event loop started now ends at once when the report told the program to end.
        QEventLoop probe;
        QTimer::singleShot(0, &probe, [&probe] { probe.exit(1); });
        // The probe returns 1 only if its timer got to run, meaning that event loops still work.
        // After Abort, exec returns before the timer fires, with a different value.
        EXPECT_EQ(probe.exec() != 1, c.ends);
        EXPECT_TRUE(boxWasUp);
    }
    SetMessageBoxFunction(previous);
    // Abort told the event loops to end; a run of the main loop clears that for later tests.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    // The timer queued above ends this run; without it exec would block for good.
    QApplication::exec();
}

QString Repeated(QChar c, qsizetype count) {
    return QString(count, c);
}

// Numbers the lines from 1 with no trailing line break, so Lines(3) is 1, 2 and 3 joined by two
// breaks. The numbers show which lines were kept.
QString Lines(int count) {
    QStringList lines;
    for (int line = 1; line <= count; ++line) {
        lines << QString::number(line);
    }
    return lines.join(u'\n');
}

TEST(ShortenedForBox, KeepsTheStartAndTheEndOfTooLongTexts) {
    const QString ellipsis(QChar(0x2026));
    const QString suffix = QStringLiteral("\" is an invalid float.");
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
    // The ellipsis counts towards the limit, and the end gets the odd unit. With limit 50, 49
    // units remain: 24 from the start (the quote and 23 nines) and 25 from the end (3 nines and
    // the 22-unit suffix). A cut inside a surrogate pair moves back to before it: at the start
    // "ab" stays without the smile, at the end the whole smile is kept. Of 40 lines, the first 5
    // and the last 6 remain around a line holding the ellipsis.
    const struct {
        const char* name;
        QString text;
        qsizetype maxLineLength;
        QString expected;
    } cases[] = {
        {"short text unchanged", QStringLiteral("\"abc\" is an invalid float."), 50,
         QStringLiteral("\"abc\" is an invalid float.")},
        {"a line of exactly the length", Repeated(u'x', 50), 50, Repeated(u'x', 50)},
        {"a pasted number", u'"' + Repeated(u'9', 32767) + suffix, 50,
         u'"' + Repeated(u'9', 23) + ellipsis + Repeated(u'9', 3) + suffix},
        {"each line on its own", Repeated(u'a', 10) + u'\n' + Repeated(u'b', 10), 5,
         QStringLiteral("aa") + ellipsis + QStringLiteral("aa\nbb") + ellipsis +
             QStringLiteral("bb")},
        {"a pair is not cut at the start", QStringLiteral("ab") + smile + Repeated(u'c', 10), 7,
         QStringLiteral("ab") + ellipsis + QStringLiteral("ccc")},
        {"a pair is not cut at the end", Repeated(u'c', 10) + smile + QStringLiteral("ab"), 6,
         QStringLiteral("cc") + ellipsis + smile + QStringLiteral("ab")},
        {"too many lines", Lines(40), 50,
         Lines(5) + u'\n' + ellipsis + u'\n' + Lines(40).split(u'\n').mid(34).join(u'\n')},
        {"as many lines as may be", Lines(int(kMostBoxLines)), 50, Lines(int(kMostBoxLines))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShortenedForBox(c.text, c.maxLineLength), c.expected);
    }
}

}  // namespace
}  // namespace kalorium
