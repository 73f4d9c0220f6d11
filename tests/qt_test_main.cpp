// main() of the window tests: the real widgets on Qt's offscreen platform, so no display is
// needed and nobody has to remember to set it, with the tests' own fonts (tests/fonts.conf), so
// that what a window gets from its fonts does not depend on the machine's font set-up.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FONTCONFIG_FILE", KALORIUM_TEST_FONTCONFIG);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
