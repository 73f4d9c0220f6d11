// Message boxes as a user sees them: on X11 (run under Xvfb), where Qt lays a box out for the
// screen it is shown on. Whatever a box quotes, it must fit into the screen's available room,
// with its buttons on screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "app/application.h"
#include "app/translation.h"
#include "tests/app/languages.h"
#include "tests/app/message_box_triggers.h"
#include "widgets/error_report.h"
#include "widgets/message_box.h"

namespace kalorium {
namespace {

struct ShownBox {
    QRect geometry;
    QRect room;
    QString text;
    bool buttonsOnScreen = false;
    // No button narrower than its caption, no label too small for its text.
    bool captionsWhole = false;
};

bool TextWhole(const QLabel* label) {
    return label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                             : label->sizeHint().width() <= label->width();
}

// The box that show brings up, as it is laid out on the screen.
ShownBox ShowFrom(const std::function<void()>& show) {
    ShownBox shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown.geometry = box->frameGeometry();
        shown.room = box->screen()->availableGeometry();
        shown.text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        shown.buttonsOnScreen = true;
        shown.captionsWhole = true;
        for (QAbstractButton* button : box->buttons()) {
            const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
            shown.buttonsOnScreen = shown.buttonsOnScreen && shown.room.contains(place);
            shown.captionsWhole =
                shown.captionsWhole && button->sizeHint().width() <= button->width();
        }
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().isEmpty()) {
                shown.captionsWhole = shown.captionsWhole && TextWhole(label);
            }
        }
        box->done(QMessageBox::Ok);
    });
    show();
    return shown;
}

ShownBox Show(const MessageRequest& request) {
    return ShowFrom([&request] { ShowMessage(request); });
}

// The general error report's form of box: two buttons.
MessageRequest ErrorBox(const QString& title, const QString& text,
                        const QString& informative = {}) {
    return {.title = title,
            .text = text,
            .informativeText = informative,
            .kind = MessageKind::Error,
            .buttons = QMessageBox::Ok | QMessageBox::Abort,
            .defaultButton = QMessageBox::Ok,
            .escapeButton = QMessageBox::Ok};
}

TEST(BoxFit, EveryBoxFitsTheScreenWhateverItQuotes) {
    const QString suffix = QStringLiteral("\" is an invalid float.");
    const QString longPath = QStringLiteral("/home/user") + QString(4000, u'x');
    QStringList manyLines;
    for (int line = 0; line < 200; ++line) {
        manyLines << QStringLiteral("Line %1").arg(line);
    }
    const struct {
        const char* name;
        MessageRequest request;
    } cases[] = {
        {"32767 nines", ErrorBox("Kalorium", u'"' + QString(32767, u'9') + suffix)},
        {"8000 nines", ErrorBox("Kalorium", u'"' + QString(8000, u'9') + suffix)},
        {"words of a long text",
         ErrorBox("Kalorium", u'"' + QStringLiteral("1 ").repeated(16000) + suffix)},
        {"a long path",
         ErrorBox("File error", "The materials file \"materials.txt\" cannot be read.",
                  QStringLiteral("Looked for in:\n%1").arg(longPath))},
        {"many lines", ErrorBox("Kalorium", manyLines.join(u'\n'))},
        {"a long title", ErrorBox(QString(5000, u'T'), "Done.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ShownBox shown = Show(c.request);
        EXPECT_TRUE(shown.room.contains(shown.geometry))
            << "box " << shown.geometry.width() << " x " << shown.geometry.height() << " at "
            << shown.geometry.x() << ", " << shown.geometry.y() << "; room " << shown.room.width()
            << " x " << shown.room.height();
        EXPECT_TRUE(shown.buttonsOnScreen);
        if (c.request.text.endsWith(suffix)) {
            // The message keeps its form: the quoted text's start and end, then the rest.
            EXPECT_TRUE(shown.text.startsWith(c.request.text.left(10)))
                << shown.text.left(20).toStdString();
            EXPECT_TRUE(shown.text.endsWith(c.request.text.right(25)))
                << shown.text.right(30).toStdString();
        }
    }
}

// Under each translation and the pseudo-translation, whose texts are longer than the English
// ones, every box of the program lays its texts and buttons out whole, inside the screen.
class BoxFitUnder : public testing::MessageBoxTriggers,
                    public ::testing::WithParamInterface<testing::Language> {
protected:
    void TearDown() override {
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
        MessageBoxTriggers::TearDown();
    }
};

TEST_P(BoxFitUnder, EveryBoxKeepsEveryCaptionWhole) {
    ASSERT_TRUE(InstallTranslation(GetParam().locale, GetParam().folder));
    for (const BoxTrigger& trigger : EveryBox()) {
        SCOPED_TRACE(trigger.name);
        trigger.bringUp();
        ASSERT_EQ(boxes.size(), 1u);
        // The box the program asked for, shown as the user sees it.
        const MessageBoxFunction recording = SetMessageBoxFunction({});
        const ShownBox shown = Show(boxes[0]);
        SetMessageBoxFunction(recording);
        if (GetParam().code == "pseudo") {
            EXPECT_TRUE(shown.text.startsWith(QChar(0x27E6))) << shown.text.toStdString();
        }
        EXPECT_TRUE(shown.captionsWhole);
        EXPECT_TRUE(shown.room.contains(shown.geometry));
        EXPECT_TRUE(shown.buttonsOnScreen);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, BoxFitUnder, ::testing::ValuesIn(testing::Languages()),
                         testing::LanguageName);

}  // namespace
}  // namespace kalorium

// The X11 platform, as a user has it; the test runs under xvfb-run.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    // As the program does: no session bus of its own on the bare X server.
    kalorium::KeepFromLaunchingASessionBus();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
