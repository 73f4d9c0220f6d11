/*
 * Checks which materials a mode offers, which entry it selects, and which texts its constant
 * fields get for the chosen one. The tests share a small table that Fixture builds anew at each
 * call, so a test may add rows without touching the others. ListMaterials turns the row indexes of
 * ListMaterialRows into names, so the list cases can be compared as plain text. The two larger
 * sets of rules are parameterized suites fed from case tables; single tests cover duplicate names,
 * the custom entry and indexes out of range.
 */
#include "modes/mode_materials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/modes/choice_names.h"

namespace kalorium {
namespace {

using Items = std::vector<std::string>;
using namespace testing::choice_names;

// A mode's list as the window shows it: the names of the listed rows, then the custom entry.
struct MaterialList {
    Items items;
    // Index into items, where the custom entry counts too: with three materials listed, 3 selects
    // "--custom--".
    int selected = 0;
};

MaterialList ListMaterials(CalcMode mode, const TMaterials& table, MaterialFilter filter,
                           std::string_view remembered) {
    // The rows are positions in the unfiltered table, so names must be read from this same table
    // and not from a shortened copy.
    const MaterialRows rows = ListMaterialRows(mode, table, filter, remembered);
    MaterialList list{.items = {}, .selected = rows.selected};
    for (const std::size_t row : rows.rows) {
        list.items.push_back(table[row].Name);
    }
    // The custom entry is no row of the table and goes in last, which keeps the selected index
    // valid for the rows before it.
    list.items.emplace_back(kCustomItem);
    return list;
}

TMaterial Material(std::string name, char state) {
    TMaterial material;
    material.Name = std::move(name);
    material.StateCode = state;
    return material;
}

// Each material lacks one constant, so that every mode's test shows in the lists.
TMaterials Fixture() {
    // Copper has every constant the modes test, so it heads the lists of all modes and serves most
    // of the constant cases.
    TMaterial copper = Material("Copper", 'S');
    copper.Alpha = 17e-6;
    copper.Beta = 51e-6;
    copper.SpecHeatJ = 387;
    copper.SpecHeatKcal = 0.0924;
    copper.MeltingPoint = 1083;
    copper.BoilingPoint = 1187;
    copper.FusionKJ = 134;
    copper.FusionKcal = 32;
    copper.VaporKJ = 5069;
    copper.VaporKcal = 1211;
    copper.Conductivity = 390;

    TMaterial invar = Material("Invar", 'S');  // no volume coefficient
    invar.Alpha = 0.9e-6;
    invar.SpecHeatJ = 515;
    invar.Conductivity = 10.5;

    TMaterial water = Material("Water", 'L');  // no conductivity
    water.Beta = 210e-6;
    water.SpecHeatJ = 4186;
    water.FusionKJ = 333.5;

    TMaterial glass = Material("Glass", 'S');  // no specific heat, no heat of fusion
    glass.Beta = 27e-6;
    // NaN is unlike a constant that was left unset: conduction still lists Glass, while Water,
    // whose conductivity is not set, drops out.
    glass.Conductivity = std::numeric_limits<double>::quiet_NaN();

    return {copper, invar, water, glass};
}

struct ListCase {
    const char* name;
    CalcMode mode;
    MaterialFilter filter;
    const char* remembered;
    Items items;
    int selected;
};

// Linear expansion tests Beta as volume expansion does: Invar has an Alpha but no Beta and is left
// out, while Glass has only a Beta and is listed. Where the remembered name is not in the new
// list, as Invar in Phases, the selection falls back to 0.
const ListCase kListCases[] = {
    {"linear_expansion_needs_a_solid_with_beta", CalcMode::Expansion, MaterialFilter::Solids, "",
     Items{"Copper", "Glass", "--custom--"}, 0},
    {"volume_expansion_offers_every_state", CalcMode::Expansion, MaterialFilter::All, "Water",
     Items{"Copper", "Water", "Glass", "--custom--"}, 1},
    {"transfer_needs_specific_heat", CalcMode::Transfer, MaterialFilter::All, "Invar",
     Items{"Copper", "Invar", "Water", "--custom--"}, 1},
    {"phases_need_heat_of_fusion", CalcMode::Phases, MaterialFilter::All, "Invar",
     Items{"Copper", "Water", "--custom--"}, 0},
    {"conduction_lists_a_nan_constant", CalcMode::Conduction, MaterialFilter::All, "Glass",
     Items{"Copper", "Invar", "Glass", "--custom--"}, 2},
    {"other_modes_test_nothing_more", CalcMode::Scales, MaterialFilter::Solids, "--custom--",
     Items{"Copper", "Invar", "Glass", "--custom--"}, 3},
};

class ListOfMode : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListOfMode, OffersTheMaterialsOfTheModeAndSelectsTheRememberedOne) {
    const ListCase& c = GetParam();
    const MaterialList list = ListMaterials(c.mode, Fixture(), c.filter, c.remembered);
    EXPECT_EQ(list.items, c.items);
    EXPECT_EQ(list.selected, c.selected);
}

// The case name becomes part of the test's name, so it must be unique in the table and consist of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ListMaterials, ListOfMode, ::testing::ValuesIn(kListCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ListMaterials, AnEmptyTableListsOnlyTheCustomEntry) {
    const MaterialList list = ListMaterials(CalcMode::Transfer, {}, MaterialFilter::All, "Copper");
    EXPECT_EQ(list.items, Items{"--custom--"});
    // Index 0 is the custom entry here, since no material stands before it.
    EXPECT_EQ(list.selected, 0);
}

TEST(ListMaterials, TheLastEqualItemWinsAndAnEmptyNameMatchesTheEmptyChoice) {
    TMaterials table = Fixture();
    table.push_back(Material("Copper", 'S'));
    table.back().SpecHeatJ = 390;
    // The unnamed row goes in at index 2, between Invar and Water. It needs a specific heat, or
    // Transfer would not list it and there would be nothing for the empty choice to match. Glass
    // has none and is missing from the expected items.
    table.insert(table.begin() + 2, Material("", 'S'));
    table[2].SpecHeatJ = 1;

    const MaterialList duplicates =
        ListMaterials(CalcMode::Transfer, table, MaterialFilter::All, "Copper");
    EXPECT_EQ(duplicates.items, (Items{"Copper", "Invar", "", "Water", "Copper", "--custom--"}));
    EXPECT_EQ(duplicates.selected, 4);

    // Before the first filling nothing is remembered, which an unnamed material equals.
    EXPECT_EQ(ListMaterials(CalcMode::Transfer, table, MaterialFilter::All, "").selected, 2);
    // Without an unnamed row the empty choice matches nothing and the first material is selected.
    EXPECT_EQ(ListMaterials(CalcMode::Transfer, Fixture(), MaterialFilter::All, "").selected, 0);
}

// The first argument is the number of items in the list. A list of one holds just the custom
// entry, so its selection says nothing about the user's choice and is dropped; from a list of
// three "Water" is kept.
TEST(RememberedChoice, ForgetsAListOfOneItem) {
    EXPECT_EQ(RememberedChoice(3, "Water"), "Water");
    EXPECT_EQ(RememberedChoice(1, "--custom--"), "");
    EXPECT_EQ(RememberedChoice(0, ""), "");
}

TEST(CommandFilter, OnlyLinearExpansionAsksForSolids) {
    EXPECT_EQ(CommandFilter(CalcMode::Expansion, Linear), MaterialFilter::Solids);
    EXPECT_EQ(CommandFilter(CalcMode::Expansion, Volume), MaterialFilter::All);
    // The expansion kind is still Linear here, but outside Expansion it has no effect on the
    // filter.
    EXPECT_EQ(CommandFilter(CalcMode::Transfer, Linear), MaterialFilter::All);
}

TEST(FindLastMaterial, FindsTheLaterOfTwoEqualNames) {
    TMaterials table = Fixture();
    table.push_back(Material("Water", 'L'));
    // Comparing addresses tells the two rows named "Water" apart, which comparing names could not.
    // The pointer leads into the table itself, so it holds only until the table grows.
    EXPECT_EQ(FindLastMaterial(table, "Water"), &table.back());
    EXPECT_EQ(FindLastMaterial(table, "water"), nullptr);
    EXPECT_EQ(FindLastMaterial(table, "--custom--"), nullptr);
}

struct ConstantsCase {
    const char* name;
    CalcMode mode;
    ModeChoice choice;
    const char* material;
    ConstantTexts expected;
};

const ConstantsCase kConstantsCases[] = {
    {"linear_coefficient",
     CalcMode::Expansion,
     {.expansion = Linear},
     "Copper",
     {true, "1.7E-5", {}}},
    {"volume_coefficient",
     CalcMode::Expansion,
     {.expansion = Volume},
     "Copper",
     {true, "5.1E-5", {}}},
    {"missing_alpha_shows_zero",
     CalcMode::Expansion,
     {.expansion = Linear},
     "Glass",
     {true, "0.0E+0", {}}},
    {"specific_heat_in_joules", CalcMode::Transfer, {.heatUnit = J}, "Copper", {true, "387", {}}},
    {"specific_heat_in_kcal",
     CalcMode::Transfer,
     {.heatUnit = kcal},
     "Copper",
     {true, "0.0924", {}}},
    {"fusion_in_kilojoules",
     CalcMode::Phases,
     {.phaseChange = Fusion, .heatUnit = kJ},
     "Copper",
     {true, "134.00", "1083.0"}},
    {"fusion_in_kcal",
     CalcMode::Phases,
     {.phaseChange = Fusion, .heatUnit = kcal},
     "Copper",
     {true, "32.00", "1083.0"}},
    {"vaporization_in_kilojoules",
     CalcMode::Phases,
     {.phaseChange = Vaporization, .heatUnit = kJ},
     "Copper",
     {true, "5069.00", "1187.0"}},
    {"vaporization_in_kcal",
     CalcMode::Phases,
     {.phaseChange = Vaporization, .heatUnit = kcal},
     "Copper",
     {true, "1211.00", "1187.0"}},
    {"conductivity", CalcMode::Conduction, {}, "Invar", {true, "10.500", {}}},
    {"scales_leave_both_fields", CalcMode::Scales, {}, "Copper", {true, {}, {}}},
    {"custom_entry_opens_both_fields",
     CalcMode::Phases,
     {.phaseChange = Fusion, .heatUnit = kJ},
     "--custom--",
     {false, "", ""}},
};

class ConstantsOfMode : public ::testing::TestWithParam<ConstantsCase> {};

TEST_P(ConstantsOfMode, ShowsTheConstantOfModeKindAndUnitInItsFormat) {
    const ConstantsCase& c = GetParam();
    const ConstantTexts texts = ConstantsOf(c.mode, c.choice, c.material, Fixture());
    EXPECT_EQ(texts.readOnly, c.expected.readOnly);
    EXPECT_EQ(texts.constant, c.expected.constant);
    EXPECT_EQ(texts.constant2, c.expected.constant2);
}

INSTANTIATE_TEST_SUITE_P(ConstantsOf, ConstantsOfMode, ::testing::ValuesIn(kConstantsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The table is searched before the name is taken for the custom entry, so a real row of that name
// wins and its constant stays locked.
TEST(ConstantsOf, AMaterialNamedLikeTheCustomEntryIsShownReadOnly) {
    TMaterials table = Fixture();
    table.push_back(Material("--custom--", 'S'));
    table.back().SpecHeatJ = 100;
    const ConstantTexts texts =
        ConstantsOf(CalcMode::Transfer, {.heatUnit = J}, "--custom--", table);
    EXPECT_TRUE(texts.readOnly);
    EXPECT_EQ(texts.constant, "100");
}

TEST(ObjectEmissivityText, ShowsEachObjectInTwoDecimals) {
    const std::vector<std::optional<std::string>> expected = {"1.00", "0.00", "0.50", "0.95",
                                                              "0.97"};
    // A fatal check, because the loop and the index one past the end below both rely on the two
    // sizes being equal.
    ASSERT_EQ(std::size(kRadiationObjects), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ObjectEmissivityText(static_cast<int>(i)), expected[i]);
    }
    EXPECT_EQ(ObjectEmissivityText(static_cast<int>(expected.size())), std::nullopt);
    EXPECT_EQ(ObjectEmissivityText(-1), std::nullopt);
}

}  // namespace
}  // namespace kalorium
