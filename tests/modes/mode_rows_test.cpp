// What every mode's file must hold together, so that a new mode's file that forgets a part
// fails here and not in the window: its row is its own, every field it shows has a name for
// the check and a caption, and its flags ask only for fields it shows.
#include <gtest/gtest.h>

#include <string>

#include "modes/mode.h"
#include "modes/quantities.h"

namespace kalorium {
namespace {

std::string NameOf(CalcMode mode) {
    return "mode " + std::to_string(IndexOf(mode));
}

TEST(ModeRows, EachModeFileDescribesItsOwnMode) {
    for (std::size_t i = 0; i < kModeCount; ++i) {
        const auto mode = static_cast<CalcMode>(i);
        EXPECT_EQ(RowOf(mode).mode, mode) << NameOf(mode);
    }
}

TEST(ModeRows, EveryShownFieldHasItsNamesAndEveryFlagItsField) {
    for (std::size_t i = 0; i < kModeCount; ++i) {
        const ModeRow& row = RowOf(static_cast<CalcMode>(i));
        SCOPED_TRACE(NameOf(row.mode));
        const ShownGroups& shown = row.layout.shown;
        for (const ModeVariant& variant : row.variants) {
            if (shown.quantity) {
                ASSERT_TRUE(variant.quantity.has_value());
                const QuantityRow& quantity = QuantityOf(*variant.quantity);
                EXPECT_TRUE(quantity.caption && quantity.unit && quantity.fieldName);
            }
            EXPECT_EQ(variant.solidsOnly && !shown.material, false);
        }
        if (shown.constant) {
            EXPECT_TRUE(QuantityOf(row.checks.constant).fieldName.has_value());
        }
        EXPECT_EQ(row.formula != nullptr, shown.result);
        EXPECT_NE(row.working, nullptr);
        EXPECT_EQ(row.variantBy != VariantBy::None, shown.choice);
        EXPECT_TRUE(!row.tellsPhase || shown.secondConstant);
        EXPECT_TRUE(!row.checks.pointInCelsius || shown.secondConstant);
        EXPECT_TRUE(!row.checks.hotFirst || shown.secondTemperature);
        EXPECT_TRUE(!row.checks.secondTemperatureOptional || shown.secondTemperature);
        EXPECT_TRUE(!row.checks.constantRange || shown.constant);
    }
}

TEST(QuantityRows, EachQuantityHasASymbolAndAFactorToSi) {
    for (std::size_t i = 0; i < CountOf<Term>(); ++i) {
        const QuantityRow& quantity = QuantityOf(static_cast<Term>(i));
        SCOPED_TRACE(i);
        EXPECT_EQ(quantity.term, static_cast<Term>(i));
        EXPECT_FALSE(quantity.symbol.empty());
        EXPECT_GT(quantity.toSi, 0);
        EXPECT_TRUE(!quantity.caption || quantity.unit);
    }
    // The conduction formula reads the thickness in cm as metres through its factor.
    EXPECT_EQ(QuantityOf(Term::Thickness).toSi, 0.01);
}

}  // namespace
}  // namespace kalorium
