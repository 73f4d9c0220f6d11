// A list that a label names is read by that label, so what it tells a screen reader must carry
// the chosen item: first in its description, and as a notification when the user changes it.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <QWidget>

#include "tests/app/textbook_solver.h"
#include "tests/app/window_fixture.h"

namespace kalorium {
namespace {

class ListChoice : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Start(FixtureFile());
        Activate();
    }

    static QString FirstPart(const QWidget* control) {
        return control->accessibleDescription().section(QStringLiteral(", "), 0, 0);
    }

    static QString Notified(QWidget* window) {
        auto* notification = window->findChild<QWidget*>(QStringLiteral("kaloriumNotification"));
        return notification != nullptr && notification->isVisible() ? notification->accessibleName()
                                                                    : QString();
    }
};

TEST_F(ListChoice, ALabelledListTellsItsChoiceFirstAndFollowsIt) {
    auto* scales = Find<QComboBox>("cobScales");
    EXPECT_EQ(FirstPart(scales), scales->currentText());
    scales->setCurrentIndex(scales->count() - 1);
    EXPECT_EQ(FirstPart(scales), scales->currentText());

    QDialog* solver = testing::OpenSolver(Window());
    ASSERT_NE(solver, nullptr);
    auto* relations = solver->findChild<QComboBox*>(QStringLiteral("cobRelation"));
    ASSERT_NE(relations, nullptr);
    EXPECT_EQ(FirstPart(relations), relations->currentText());
    // A unit list is named by its chosen unit already and tells only its quantity.
    auto* unit = solver->findChild<QComboBox*>(QStringLiteral("cobSolveMassUnit"));
    ASSERT_NE(unit, nullptr);
    EXPECT_FALSE(unit->accessibleDescription().startsWith(unit->currentText()));
}

TEST_F(ListChoice, ANewChoiceInTheFocusedListIsSaid) {
    QDialog* solver = testing::OpenSolver(Window());
    ASSERT_NE(solver, nullptr);
    auto* relations = solver->findChild<QComboBox*>(QStringLiteral("cobRelation"));
    ASSERT_NE(relations, nullptr);
    relations->setFocus();
    QTest::keyClick(relations, Qt::Key_End);
    EXPECT_EQ(Notified(solver), relations->itemText(relations->count() - 1));
    EXPECT_EQ(FirstPart(relations), relations->currentText());
}

}  // namespace
}  // namespace kalorium
