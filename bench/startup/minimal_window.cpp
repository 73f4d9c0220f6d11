// The yardstick of the start-up benchmark: the least a Qt Widgets program can do to put a
// window on screen, with the same window caption as Kalorium.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Kalorium"));
    window.setWindowTitle(QStringLiteral("Kalorium"));
    window.show();
    return QApplication::exec();
}
