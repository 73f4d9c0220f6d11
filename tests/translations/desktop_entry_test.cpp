// The desktop entry and the AppStream metainfo name and describe the program in each
// translation's own words: the window's title as the name, its heading as the comment and,
// without its full stop, as the summary.
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QXmlStreamReader>
#include <string>

#include "tests/translations/ts_file.h"

namespace kalorium::testing {
namespace {

const std::string kFolder = KALORIUM_TRANSLATIONS_FOLDER;
const QString kPackaging = QStringLiteral(KALORIUM_PACKAGING_FOLDER);
// The name and heading are both the English words expected and the keys looked up in the
// translations. They must match the source texts letter for letter, or MainWindowText finds
// nothing and falls back to English.
const QString kName = QStringLiteral("Kalorium");
const QString kHeading =
    QStringLiteral("Some simple calculations, concerning temperature and heat.");

// The main window's wording of source in the translation, or source where it has none.
QString MainWindowText(const TsFile& file, const QString& source) {
    // A match without a translation is passed over, so an untranslated heading makes the tests
    // expect the English one in the packaging files too.
    for (const TsMessage& message : file.messages) {
        if (message.context == u"TfKalorium" && message.source == source &&
            !message.translations.isEmpty()) {
            return message.translations.first();
        }
    }
    return source;
}

QString WithoutFullStop(QString text) {
    // 0x3002 is the ideographic full stop of Chinese and Japanese. One mark at most is taken off.
    if (text.endsWith(u'.') || text.endsWith(QChar(0x3002))) {
        text.chop(1);
    }
    return text;
}

// The desktop entry's keys and values: "Comment[de]" -> "...".
QMap<QString, QString> DesktopEntry() {
    QFile file(kPackaging + QStringLiteral("/io.github.kalorium.Kalorium.desktop"));
    // EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value. If
    // the file does not open, the failure is recorded and the map comes back empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, QString> keys;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Only the first '=' splits the line, so a value may contain more of them. Group headers
        // and other lines without one are skipped, which puts the keys of all groups into one map,
        // where a later key replaces an equal earlier one. Blanks around the '=' are kept.
        if (const qsizetype equals = line.indexOf(u'='); equals > 0) {
            keys.insert(line.left(equals), line.mid(equals + 1));
        }
    }
    return keys;
}

// The metainfo's top-level name and summary in each language: "summary/de" -> "...", "name"
// for the English one.
QMap<QString, QString> Metainfo() {
    QFile file(kPackaging + QStringLiteral("/io.github.kalorium.Kalorium.metainfo.xml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QMap<QString, QString> texts;
    // The first call enters the root element; the loop then steps through its children and ends at
    // the root's closing tag.
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement()) {
            const QString element = xml.name().toString();
            if (element != u"name" && element != u"summary") {
                // Without the skip the reader would go down into this element, and a name nested
                // in it would count as a top-level one.
                xml.skipCurrentElement();
                continue;
            }
            const QString language = xml.attributes().value(QStringLiteral("xml:lang")).toString();
            // readElementText leaves the reader at the element's closing tag, ready for the next
            // sibling.
            texts.insert(language.isEmpty() ? element : element + u'/' + language,
                         xml.readElementText());
        }
    }
    // A parse error ends the loops just as the end of the root does, so only this check tells
    // broken XML from a finished read.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

TEST(DesktopEntry, TheEnglishWordsAreTheMainWindows) {
    const QMap<QString, QString> desktop = DesktopEntry();
    EXPECT_EQ(desktop.value(QStringLiteral("Name")), kName);
    EXPECT_EQ(desktop.value(QStringLiteral("Comment")), kHeading);
    const QMap<QString, QString> metainfo = Metainfo();
    EXPECT_EQ(metainfo.value(QStringLiteral("name")), kName);
    EXPECT_EQ(metainfo.value(QStringLiteral("summary")), WithoutFullStop(kHeading));
}

// The parameter is a translation's code; "de" stands for kalorium_de.ts, the keys "Name[de]" and
// "Comment[de]", and "name/de" and "summary/de" in the metainfo.
class DesktopEntryIn : public ::testing::TestWithParam<std::string> {};

TEST_P(DesktopEntryIn, TheTranslationsWords) {
    const QString code = QString::fromStdString(GetParam());
    const TsFile file =
        ReadTsFile(QString::fromStdString(kFolder + "/kalorium_" + GetParam() + ".ts"));
    const QString name = MainWindowText(file, kName);
    const QString heading = MainWindowText(file, kHeading);
    const QMap<QString, QString> desktop = DesktopEntry();
    const QString localized = QStringLiteral("[%1]").arg(code);
    // A missing key gives an empty string, so a forgotten entry fails like a wrong one, and the
    // message shows the line to put in.
    EXPECT_EQ(desktop.value(QStringLiteral("Name") + localized), name)
        << "the desktop entry wants: Name" << localized.toStdString() << '=' << name.toStdString();
    EXPECT_EQ(desktop.value(QStringLiteral("Comment") + localized), heading)
        << "the desktop entry wants: Comment" << localized.toStdString() << '='
        << heading.toStdString();
    const QMap<QString, QString> metainfo = Metainfo();
    EXPECT_EQ(metainfo.value(QStringLiteral("name/") + code), name)
        << "the metainfo wants: <name xml:lang=\"" << GetParam() << "\">" << name.toStdString()
        << "</name>";
    EXPECT_EQ(metainfo.value(QStringLiteral("summary/") + code), WithoutFullStop(heading))
        << "the metainfo wants: <summary xml:lang=\"" << GetParam() << "\">"
        << WithoutFullStop(heading).toStdString() << "</summary>";
}

// The codes come from the folder's contents, so a new translation gets its test without a change
// here. Each code also becomes part of a test name, for which gtest accepts letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Present, DesktopEntryIn, ::testing::ValuesIn(TranslationCodes(kFolder)),
                         [](const auto& info) { return info.param; });
// gtest reports a parameterized suite without parameters as a failure; this line allows a folder
// that holds no translations.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DesktopEntryIn);

}  // namespace
}  // namespace kalorium::testing
