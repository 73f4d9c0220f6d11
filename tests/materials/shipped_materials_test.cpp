/*
 * Checks the material file that KALORIUM_SHIPPED_MATERIALS names at compile time against known
 * values and the calculation's limits. Each test reads and parses the file afresh, so no table is
 * shared between tests. Single rows are looked up by name, while the limits test walks the whole
 * table through member pointers chosen by FieldOf. A changed value, name or number of rows in the
 * file can therefore need a change here too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "materials/material_table.h"
#include "tests/constant_bounds.h"

namespace kalorium {
namespace {

std::string ShippedBytes() {
    // Binary mode hands the parser the file's own bytes, line ends included. A file that cannot be
    // opened yields an empty string and no error at this point.
    std::ifstream file(KALORIUM_SHIPPED_MATERIALS, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TMaterials ShippedTable() {
    return ParseMaterials(ShippedBytes());
}

// Compares names byte for byte and returns the first match, or nullptr. The pointer aims into the
// table passed in, so the caller has to keep that table in a variable while using it.
const TMaterial* Find(const TMaterials& table, std::string_view name) {
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&](const TMaterial& m) { return m.Name == name; });
    return it == table.end() ? nullptr : &*it;
}

TEST(ShippedMaterials, HoldsTheTextbookRows) {
    const TMaterials table = ShippedTable();
    EXPECT_EQ(table.size(), 46u);

    const TMaterial* water = Find(table, "Water");
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->StateCode, 'L');
    EXPECT_EQ(water->Alpha, 0);
    // EXPECT_EQ compares doubles exactly, and 210 * 1.0E-6 may differ in its last bit from a
    // literal 0.00021, so coefficients are written as products here.
    EXPECT_EQ(water->Beta, 210 * 1.0E-6);
    EXPECT_EQ(water->SpecHeatJ, 4186);
    EXPECT_EQ(water->SpecHeatKcal, 1);
    EXPECT_EQ(water->MeltingPoint, 0);
    EXPECT_EQ(water->BoilingPoint, 100);
    EXPECT_EQ(water->FusionKJ, 334);
    EXPECT_EQ(water->FusionKcal, 79.8);
    EXPECT_EQ(water->VaporKJ, 2256);
    EXPECT_EQ(water->VaporKcal, 539);
    EXPECT_EQ(water->Conductivity, 0.6);

    const TMaterial* copper = Find(table, "Copper");
    ASSERT_NE(copper, nullptr);
    EXPECT_EQ(copper->StateCode, 'S');
    EXPECT_EQ(copper->Alpha, 17 * 1.0E-6);
    EXPECT_EQ(copper->SpecHeatKcal, 0.0924);
    EXPECT_EQ(copper->BoilingPoint, 2595);
    EXPECT_EQ(copper->Conductivity, 390);

    const TMaterial* helium = Find(table, "Helium");
    ASSERT_NE(helium, nullptr);
    EXPECT_EQ(helium->StateCode, 'G');
    EXPECT_EQ(helium->MeltingPoint, -272.2);
    EXPECT_EQ(helium->BoilingPoint, -268.9);

    const TMaterial* air = Find(table, "Air");
    ASSERT_NE(air, nullptr);
    EXPECT_EQ(air->SpecHeatJ, 721) << "gases carry the constant-volume specific heat";

    const TMaterial* pyrex = Find(table, "Glass (Pyrex®)");
    ASSERT_NE(pyrex, nullptr);
    EXPECT_EQ(pyrex->StateCode, 'S');
    EXPECT_EQ(pyrex->Alpha, 3 * 1.0E-6);

    const TMaterial* foam = Find(table, "Polystyrene foam");
    ASSERT_NE(foam, nullptr);
    EXPECT_EQ(foam->Conductivity, 0.010);

    for (const TMaterial& m : table) {
        SCOPED_TRACE(m.Name);
        EXPECT_TRUE(m.StateCode == 'S' || m.StateCode == 'L' || m.StateCode == 'G');
    }
}

// Some editors save UTF-8 with a byte-order mark, which makes the first line a material line.
// The short first comment keeps such a copy readable: it adds one material without values.
TEST(ShippedMaterials, StaysReadableWhenSavedWithAByteOrderMark) {
    const TMaterials table = ParseMaterials("\xEF\xBB\xBF" + ShippedBytes());
    ASSERT_EQ(table.size(), ShippedTable().size() + 1);
    // The mark's three bytes are not part of the expected name, and the # has become an ordinary
    // first character of it. The real first material moves to index 1.
    EXPECT_EQ(table[0].Name, "# Kalorium materials");
    EXPECT_EQ(table[0].SpecHeatJ, 0);
    EXPECT_EQ(table[1].Name, "Air");
}

using testing::BoundedConstant;

// The field of the file that a limit applies to; linear expansion is asked of solids only.
struct BoundedField {
    double TMaterial::*field;
    bool solidsOnly;
};

// A new enumerator needs its own case: the return after the switch holds a null member pointer,
// which must not be applied to a material.
BoundedField FieldOf(BoundedConstant constant) {
    switch (constant) {
        case BoundedConstant::LinearExpansion:
            return {&TMaterial::Alpha, true};
        case BoundedConstant::VolumeExpansion:
            return {&TMaterial::Beta, false};
        case BoundedConstant::SpecificHeatJ:
            return {&TMaterial::SpecHeatJ, false};
        case BoundedConstant::SpecificHeatKcal:
            return {&TMaterial::SpecHeatKcal, false};
        case BoundedConstant::FusionKJ:
            return {&TMaterial::FusionKJ, false};
        case BoundedConstant::FusionKcal:
            return {&TMaterial::FusionKcal, false};
        case BoundedConstant::VaporizationKJ:
            return {&TMaterial::VaporKJ, false};
        case BoundedConstant::VaporizationKcal:
            return {&TMaterial::VaporKcal, false};
        case BoundedConstant::Conductivity:
            return {&TMaterial::Conductivity, false};
    }
    return {};
}

// The plausibility limits of the calculation come from the same tables, so the shipped values
// must reach each bound and stay inside it; a typo in the file would make a material unusable.
TEST(ShippedMaterials, ReachesEveryPlausibilityBoundAndExceedsNone) {
    const TMaterials table = ShippedTable();
    for (const auto& c : testing::kConstantBounds) {
        SCOPED_TRACE(c.name);
        const BoundedField bounded = FieldOf(c.constant);
        // Starting from infinity and zero lets the first positive value replace both. If no row
        // counted, they would stay as they are and fail against finite bounds.
        double lowest = INFINITY;
        double highest = 0;
        for (const TMaterial& m : table) {
            const double value = m.*bounded.field;
            // Zero stands for a constant the material does not give, as with Water's Alpha.
            // Counting it would pull the lowest value to 0.
            if (value == 0 || (bounded.solidsOnly && m.StateCode != 'S')) {
                continue;
            }
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        // Equality at both ends covers both claims: the bound is reached by some row, and no
        // counted value lies outside it.
        EXPECT_EQ(lowest, c.lowest);
        EXPECT_EQ(highest, c.highest);
    }
}

}  // namespace
}  // namespace kalorium
