/*
 * Checks the About title and the four lines of its text, the last only for the parts it must
 * contain.
 */
#include "help/about.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace kalorium {
namespace {

TEST(About, TitleAndTextInTheirParts) {
    EXPECT_EQ(AboutTitle(), QStringLiteral("About \"Kalorium\""));

    const QStringList lines = AboutText().split(QLatin1Char('\n'));
    // Stops the test here on a wrong count, since the indexes below would run past the list.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("Physics:"));
    EXPECT_EQ(lines[1],
              QStringLiteral("Some simple calculations, concerning temperature and heat."));
    EXPECT_EQ(lines[2], QString());
    EXPECT_TRUE(lines[3].contains(QStringLiteral("1.0")));
    EXPECT_TRUE(lines[3].contains(QStringLiteral("August 2020")));
    EXPECT_TRUE(lines[3].contains(QStringLiteral("Kalorium team")));
}

}  // namespace
}  // namespace kalorium
