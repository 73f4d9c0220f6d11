// main() of the tests on a real X server: the platform comes from the environment (xcb), so
// the window manager frames the windows.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
