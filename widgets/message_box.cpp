#include "widgets/message_box.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace kalorium {
namespace {

QMessageBox::Icon IconOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Error:
            return QMessageBox::Critical;
        case MessageKind::Warning:
            return QMessageBox::Warning;
        case MessageKind::Information:
            break;
    }
    return QMessageBox::Information;
}

// Lines longer than this are shortened before the box is first laid out: enough for any text
// of the program's own and for a typed number, a few lines of a box at most.
constexpr qsizetype kLongestBoxLine = 200;
// The shortest lines a box is cut down to on a small screen. The ends of such a line still
// hold the form of the messages: the tail keeps `" is an invalid float.` whole.
constexpr qsizetype kShortestBoxLine = 60;
// Room the window manager's frame and title bar take around a box.
constexpr QSize kFrameAllowance(16, 48);

// Index near at at which a text may be cut without parting a surrogate pair.
qsizetype CutAt(const QString& text, qsizetype at) {
    if (at > 0 && at < text.size() && text.at(at).isLowSurrogate()) {
        --at;
    }
    return at;
}

QString ShortenedLine(const QString& line, qsizetype maxLength) {
    if (line.size() <= maxLength) {
        return line;
    }
    const qsizetype kept = std::max<qsizetype>(maxLength - 1, 2);
    const qsizetype headEnd = CutAt(line, kept / 2);
    const qsizetype tailStart = CutAt(line, line.size() - (kept - kept / 2));
    return line.left(headEnd) + QChar(0x2026) + line.mid(tailStart);
}

// A message box that, once Qt has laid it out for the screen it is shown on, shortens its
// texts further until it fits on that screen, and keeps itself inside the screen's room.
class FittingMessageBox : public QMessageBox {
public:
    FittingMessageBox(const MessageRequest& request, QWidget* parent)
        : QMessageBox(IconOf(request.kind), QString(), QString(), request.buttons, parent),
          title_(request.title),
          text_(request.text),
          informativeText_(request.informativeText) {
        // Texts hold what the user typed or the data file holds: never let Qt take them for
        // HTML.
        setTextFormat(Qt::PlainText);
        SetTexts(kLongestBoxLine);
        if (auto* informative = findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
            informative->setTextFormat(Qt::PlainText);
        }
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QRect room = screen()->availableGeometry();
        const QSize fits = room.size() - kFrameAllowance;
        for (qsizetype length = kLongestBoxLine / 2;
             (width() > fits.width() || height() > fits.height()) && length >= kShortestBoxLine;
             length /= 2) {
            SetTexts(length);
        }
        QRect place = geometry();
        place.moveLeft(std::clamp(place.left(), room.left(), room.right() - place.width()));
        place.moveTop(std::clamp(place.top(), room.top(), room.bottom() - place.height()));
        if (place.topLeft() != pos()) {
            move(place.topLeft());
        }
    }

private:
    void SetTexts(qsizetype maxLineLength) {
        setWindowTitle(ShortenedForBox(title_, maxLineLength));
        setText(ShortenedForBox(text_, maxLineLength));
        setInformativeText(ShortenedForBox(informativeText_, maxLineLength));
    }

    QString title_;
    QString text_;
    QString informativeText_;
};

QMessageBox::StandardButton ShowModalBox(const MessageRequest& request) {
    FittingMessageBox box(request, QApplication::activeWindow());
    if (request.defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(request.defaultButton);
    }
    if (request.escapeButton != QMessageBox::NoButton) {
        box.setEscapeButton(request.escapeButton);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

MessageBoxFunction& CurrentFunction() {
    static MessageBoxFunction function = ShowModalBox;
    return function;
}

}  // namespace

QString ShortenedForBox(const QString& text, qsizetype maxLineLength) {
    QStringList lines = text.split(u'\n');
    if (lines.size() > kMostBoxLines) {
        const qsizetype head = (kMostBoxLines - 1) / 2;
        const qsizetype tail = kMostBoxLines - 1 - head;
        lines = lines.mid(0, head) + QStringList{QString(QChar(0x2026))} +
                lines.mid(lines.size() - tail);
    }
    for (QString& line : lines) {
        line = ShortenedLine(line, maxLineLength);
    }
    return lines.join(u'\n');
}

QMessageBox::StandardButton ShowMessage(const MessageRequest& request) {
    return CurrentFunction()(request);
}

MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction function) {
    if (!function) {
        function = ShowModalBox;
    }
    return std::exchange(CurrentFunction(), std::move(function));
}

}  // namespace kalorium
