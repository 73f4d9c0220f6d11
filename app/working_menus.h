#pragma once

#include <QObject>

class QAction;
class QLineEdit;
class QTableWidget;
class QWidget;

// The ways to the working window: the window action acWorking (Alt+W, drawn nowhere) and the
// context menus of the result field and of the scales table, which offer it. Owned by the
// window it is made for; what the action does is the window's to connect.
class WorkingMenus : public QObject {
    Q_OBJECT

public:
    WorkingMenus(QWidget* window, QLineEdit* result, QTableWidget* table);

    QAction* acWorking = nullptr;
};
