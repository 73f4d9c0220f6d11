#include "app/application.h"

#include <QApplication>

namespace kalorium {

int RunApplication(int argc, char** argv) {
    QApplication application(argc, argv);
    return QApplication::exec();
}

}  // namespace kalorium
