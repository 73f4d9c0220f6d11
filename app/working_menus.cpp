#include "app/working_menus.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>

#include "app/solve_text.h"
#include "app/working_text.h"
#include "widgets/accessibility.h"
#include "widgets/handler_guard.h"

using namespace kalorium;

namespace {

// A context menu opens without blocking and goes when it closes, as the standard ones do.
void PopUp(QMenu* menu, const QPoint& at) {
    menu->setObjectName(QStringLiteral("mWorkingContext"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
}

}  // namespace

WorkingMenus::WorkingMenus(QWidget* window, QLineEdit* result, QTableWidget* table)
    : QObject(window) {
    acWorking = new QAction(WorkingText::tr("Show the working"), this);
    acWorking->setObjectName(QStringLiteral("acWorking"));
    acWorking->setShortcut(QKeySequence(Qt::ALT | Qt::Key_W));
    acWorking->setShortcutContext(Qt::WindowShortcut);
    acSolve = new QAction(SolveText::tr("Solve for another quantity…"), this);
    acSolve->setObjectName(QStringLiteral("acSolve"));
    acSolve->setShortcut(QKeySequence(Qt::ALT | Qt::Key_P));
    acSolve->setShortcutContext(Qt::WindowShortcut);
    // A window action works without being drawn anywhere.
    window->addAction(acWorking);
    window->addAction(acSolve);

    // The result field keeps its standard menu (copy, select all) and gets the working below.
    result->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(result, &QWidget::customContextMenuRequested, this, [this, result](const QPoint& at) {
        Guarded([this, result, at] {
            QMenu* menu = result->createStandardContextMenu();
            menu->addSeparator();
            menu->addAction(acWorking);
            menu->addAction(acSolve);
            PopUp(menu, result->mapToGlobal(at));
        })();
    });
    // The table has no menu of its own; its position is that of its viewport.
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table, &QWidget::customContextMenuRequested, this, [this, table](const QPoint& at) {
        Guarded([this, table, at] {
            auto* menu = new QMenu(table);
            menu->addAction(acWorking);
            PopUp(menu, table->viewport()->mapToGlobal(at));
        })();
    });

    // The key is drawn nowhere, so the result field tells it to assistive technology, after
    // whatever keys reach the field itself.
    AddAccessibleKey(result, WorkingText::KeyNote());
    AddAccessibleKey(result, SolveText::KeyNote());
}
