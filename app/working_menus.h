#pragma once

#include <QObject>

class QAction;
class QLineEdit;
class QTableWidget;
class QWidget;

// The ways from the result to the windows that work on it: the window actions acWorking
// (Alt+W, the working) and acSolve (Alt+P, the solver), drawn nowhere, and the context menus of
// the result field, which offers both, and of the scales table, which offers the working.
// Owned by the window they are made for; what the actions do is the window's to connect.
class WorkingMenus : public QObject {
    Q_OBJECT

public:
    WorkingMenus(QWidget* window, QLineEdit* result, QTableWidget* table);

    QAction* acWorking = nullptr;
    QAction* acSolve = nullptr;
};
