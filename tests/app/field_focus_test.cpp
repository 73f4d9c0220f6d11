// A screen reader must hear the first Tab into each field. A line edit whose caret was never
// reported reports it as moved just before its focus, and Orca then reads nothing of it.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QTest>
#include <QWidget>

#include "tests/app/textbook_solver.h"
#include "tests/app/window_fixture.h"

namespace kalorium {
namespace {

class FieldFocus : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Start(FixtureFile());
        Activate();
    }

    // Tabs once round the window and collects the fields whose caret was first reported then.
    QStringList FieldsFirstReportedOnTab(QWidget* window) {
        QStringList fields;
        QList<QMetaObject::Connection> watches;
        const QList<QLineEdit*> edits = window->findChildren<QLineEdit*>();
        for (QLineEdit* edit : edits) {
            watches << QObject::connect(edit, &QLineEdit::cursorPositionChanged,
                                        [&fields, edit](int previous, int) {
                                            if (previous < 0) {
                                                fields << edit->objectName();
                                            }
                                        });
        }
        for (qsizetype i = 0; i <= edits.size() + window->findChildren<QWidget*>().size(); ++i) {
            if (QWidget* focus = QApplication::focusWidget()) {
                QTest::keyClick(focus, Qt::Key_Tab);
            }
        }
        for (const auto& watch : watches) {
            QObject::disconnect(watch);
        }
        return fields;
    }
};

TEST_F(FieldFocus, TheFirstTabIntoAFieldOfTheSolverIsReadAsAFocus) {
    QDialog* solver = testing::OpenSolver(Window());
    ASSERT_NE(solver, nullptr);
    auto* relations = solver->findChild<QComboBox*>(QStringLiteral("cobRelation"));
    ASSERT_NE(relations, nullptr);
    for (int relation = 0; relation < relations->count(); ++relation) {
        relations->setCurrentIndex(relation);
        relations->setFocus();
        EXPECT_EQ(FieldsFirstReportedOnTab(solver), QStringList())
            << relations->itemText(relation).toStdString();
    }
}

TEST_F(FieldFocus, TheFirstTabIntoAFieldOfTheMainWindowIsReadAsAFocus) {
    EXPECT_EQ(FieldsFirstReportedOnTab(&Window()), QStringList());
}

}  // namespace
}  // namespace kalorium
