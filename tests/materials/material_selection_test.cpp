/*
 * Checks the choices behind the material list and the constant fields, using plain values only.
 * ListMaterials filters the table by mode and state and picks the selected item, ConstantsOf turns
 * the chosen material into field texts, and KcalClick gives the unit and captions after a switch
 * of heat unit. Most tests share the table from Fixture, whose gaps decide which material appears
 * in which list. The entry "--custom--" closes each list.
 */
#include "materials/material_selection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace kalorium {
namespace {

using Items = std::vector<std::string>;

// The constants keep their default of 0, which the lists treat as lacking.
TMaterial Material(std::string name, char state) {
    TMaterial material;
    material.Name = std::move(name);
    material.StateCode = state;
    return material;
}

// Each material lacks one constant, so that every mode's test shows in the lists.
TMaterials Fixture() {
    // Copper has every constant, so it heads each list below. Its values all differ, so a text
    // taken from the wrong field shows up in the ConstantsOf cases.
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

    // Alpha alone does not suffice: without Beta, Invar is left out of the linear expansion list
    // too.
    TMaterial invar = Material("Invar", 'S');  // no volume coefficient
    invar.Alpha = 0.9e-6;
    invar.SpecHeatJ = 515;
    invar.Conductivity = 10.5;

    // The only liquid, so it is the one that the Solids filter removes.
    TMaterial water = Material("Water", 'L');  // no conductivity
    water.Beta = 210e-6;
    water.SpecHeatJ = 4186;
    water.FusionKJ = 333.5;

    TMaterial glass = Material("Glass", 'S');  // no specific heat, no heat of fusion
    // Beta without Alpha is the reverse of Invar: Glass is offered for linear expansion, and its
    // coefficient then shows as "0.0E+0".
    glass.Beta = 27e-6;
    // NaN differs from 0 and so counts as present. A test for greater than 0 would drop Glass from
    // the conduction list.
    glass.Conductivity = std::numeric_limits<double>::quiet_NaN();

    return {copper, invar, water, glass};
}

struct ListCase {
    const char* name;
    int calcMode;
    MaterialFilter filter;
    const char* remembered;
    Items items;
    // Zero-based index into items; 0 when the remembered name is not among them.
    int selected;
};

// In the transfer case Glass drops out for its zero SpecHeatJ, and Invar is found at index 1. In
// the phases case Invar itself drops out for lack of a heat of fusion, so the selection falls back
// to 0. The scales case tests no constant, and the custom entry can be remembered like any
// material, here at index 3.
const ListCase kListCases[] = {
    {"linear_expansion_needs_a_solid_with_beta", mode::Expansion, MaterialFilter::Solids, "",
     Items{"Copper", "Glass", "--custom--"}, 0},
    {"volume_expansion_offers_every_state", mode::Expansion, MaterialFilter::All, "Water",
     Items{"Copper", "Water", "Glass", "--custom--"}, 1},
    {"transfer_needs_specific_heat", mode::Transfer, MaterialFilter::All, "Invar",
     Items{"Copper", "Invar", "Water", "--custom--"}, 1},
    {"phases_need_heat_of_fusion", mode::Phases, MaterialFilter::All, "Invar",
     Items{"Copper", "Water", "--custom--"}, 0},
    {"conduction_lists_a_nan_constant", mode::Conduction, MaterialFilter::All, "Glass",
     Items{"Copper", "Invar", "Glass", "--custom--"}, 2},
    {"other_modes_test_nothing_more", mode::Scales, MaterialFilter::Solids, "--custom--",
     Items{"Copper", "Invar", "Glass", "--custom--"}, 3},
};

TEST(ListMaterials, OffersTheMaterialsOfTheModeAndSelectsTheRememberedOne) {
    const TMaterials table = Fixture();
    for (const ListCase& c : kListCases) {
        SCOPED_TRACE(c.name);
        const MaterialList list = ListMaterials(c.calcMode, table, c.filter, c.remembered);
        EXPECT_EQ(list.items, c.items);
        EXPECT_EQ(list.selected, c.selected);
    }
}

TEST(ListMaterials, AnEmptyTableListsOnlyTheCustomEntry) {
    const MaterialList list = ListMaterials(mode::Transfer, {}, MaterialFilter::All, "Copper");
    EXPECT_EQ(list.items, Items{"--custom--"});
    EXPECT_EQ(list.selected, 0);
}

TEST(ListMaterials, TheLastEqualItemWinsAndAnEmptyNameMatchesTheEmptyChoice) {
    TMaterials table = Fixture();
    table.push_back(Material("Copper", 'S'));
    table.back().SpecHeatJ = 390;
    table.insert(table.begin() + 2, Material("", 'S'));
    // Without a specific heat the unnamed material would not pass the test of transfer mode and
    // could not be selected.
    table[2].SpecHeatJ = 1;

    const MaterialList duplicates =
        ListMaterials(mode::Transfer, table, MaterialFilter::All, "Copper");
    EXPECT_EQ(duplicates.items, (Items{"Copper", "Invar", "", "Water", "Copper", "--custom--"}));
    // Glass is left out, so the second Copper stands at index 4; the first, at 0, also matches but
    // loses.
    EXPECT_EQ(duplicates.selected, 4);

    // Before the first filling nothing is remembered, which an unnamed material equals.
    EXPECT_EQ(ListMaterials(mode::Transfer, table, MaterialFilter::All, "").selected, 2);
    EXPECT_EQ(ListMaterials(mode::Transfer, Fixture(), MaterialFilter::All, "").selected, 0);
}

// The first argument is the number of items in the list. A list of one holds just the custom
// entry; forgetting it means that ListMaterials, given the empty choice, starts at index 0 instead
// of staying on "--custom--".
TEST(RememberedChoice, ForgetsAListOfOneItem) {
    EXPECT_EQ(RememberedChoice(3, "Water"), "Water");
    EXPECT_EQ(RememberedChoice(1, "--custom--"), "");
    EXPECT_EQ(RememberedChoice(0, ""), "");
}

// Mode and kind must both match: "linear" in another mode still gives All.
TEST(CommandFilter, OnlyLinearExpansionAsksForSolids) {
    EXPECT_EQ(CommandFilter(mode::Expansion, "linear"), MaterialFilter::Solids);
    EXPECT_EQ(CommandFilter(mode::Expansion, "volume"), MaterialFilter::All);
    EXPECT_EQ(CommandFilter(mode::Transfer, "linear"), MaterialFilter::All);
}

TEST(FindLastMaterial, FindsTheLaterOfTwoEqualNames) {
    TMaterials table = Fixture();
    table.push_back(Material("Water", 'L'));
    // The result points into the table itself, so it is valid only until the table grows or goes
    // away.
    EXPECT_EQ(FindLastMaterial(table, "Water"), &table.back());
    EXPECT_EQ(FindLastMaterial(table, "water"), nullptr);
    // The custom entry belongs to the list, not to the table, so a lookup finds nothing.
    EXPECT_EQ(FindLastMaterial(table, "--custom--"), nullptr);
}

struct ConstantsCase {
    const char* name;
    int calcMode;
    const char* kind;
    const char* unit;
    const char* material;
    ConstantTexts expected;
};

// Each quantity has its own format: 17e-6 becomes "1.7E-5", 134 becomes "134.00", 1083 becomes
// "1083.0" and 10.5 becomes "10.500", while specific heats keep just the digits they need. For
// phases the second text is the melting point with fusion and the boiling point with vaporization.
// Transfer takes its heat unit through kind, phases through unit.
const ConstantsCase kConstantsCases[] = {
    {"linear_coefficient", mode::Expansion, "linear", "", "Copper", {true, "1.7E-5", {}}},
    {"volume_coefficient", mode::Expansion, "volume", "", "Copper", {true, "5.1E-5", {}}},
    {"missing_alpha_shows_zero", mode::Expansion, "linear", "", "Glass", {true, "0.0E+0", {}}},
    {"specific_heat_in_joules", mode::Transfer, "J", "", "Copper", {true, "387", {}}},
    {"specific_heat_in_kcal", mode::Transfer, "kcal", "", "Copper", {true, "0.0924", {}}},
    {"fusion_in_kilojoules", mode::Phases, "fusion", "kJ", "Copper", {true, "134.00", "1083.0"}},
    {"fusion_in_kcal", mode::Phases, "fusion", "kcal", "Copper", {true, "32.00", "1083.0"}},
    {"vaporization_in_kilojoules",
     mode::Phases,
     "vaporization",
     "kJ",
     "Copper",
     {true, "5069.00", "1187.0"}},
    {"vaporization_in_kcal",
     mode::Phases,
     "vaporization",
     "kcal",
     "Copper",
     {true, "1211.00", "1187.0"}},
    {"conductivity", mode::Conduction, "", "", "Invar", {true, "10.500", {}}},
    {"scales_leave_both_fields", mode::Scales, "", "", "Copper", {true, {}, {}}},
    {"custom_entry_opens_both_fields", mode::Phases, "fusion", "kJ", "--custom--", {false, "", ""}},
};

TEST(ConstantsOf, ShowsTheConstantOfModeKindAndUnitInItsFormat) {
    const TMaterials table = Fixture();
    for (const ConstantsCase& c : kConstantsCases) {
        SCOPED_TRACE(c.name);
        const ConstantTexts texts = ConstantsOf(c.calcMode, c.kind, c.unit, c.material, table);
        EXPECT_EQ(texts.readOnly, c.expected.readOnly);
        EXPECT_EQ(texts.constant, c.expected.constant);
        EXPECT_EQ(texts.constant2, c.expected.constant2);
    }
}

// The table is searched before the name is taken for the custom entry, so the fields are locked
// and show the material's own value.
TEST(ConstantsOf, AMaterialNamedLikeTheCustomEntryIsShownReadOnly) {
    TMaterials table = Fixture();
    table.push_back(Material("--custom--", 'S'));
    table.back().SpecHeatJ = 100;
    const ConstantTexts texts = ConstantsOf(mode::Transfer, "J", "", "--custom--", table);
    EXPECT_TRUE(texts.readOnly);
    EXPECT_EQ(texts.constant, "100");
}

TEST(ObjectEmissivityText, ShowsEachObjectInTwoDecimals) {
    const std::vector<std::optional<std::string>> expected = {"1.00", "0.00", "0.50", "0.95",
                                                              "0.97"};
    // The expected texts follow the order of kRadiationObjects. The assertion stops the test
    // before the loop could index past the shorter of the two.
    ASSERT_EQ(std::size(kRadiationObjects), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(kRadiationObjects[i].text);
        EXPECT_EQ(ObjectEmissivityText(kRadiationObjects[i].text), expected[i]);
    }
    // No value at all rather than "0.00", which is a real emissivity of the second object.
    EXPECT_EQ(ObjectEmissivityText("--custom--"), std::nullopt);
}

struct KcalCase {
    const char* name;
    bool wasChecked;
    int calcMode;
    const char* phaseChange;
    bool checked;
    const char* heatUnit;
    // Compared in order, so the result unit must come before the constant's caption.
    std::vector<Caption> captions;
};

// Without kcal the unit depends on the mode: kJ for phases, J otherwise. In transfer the result is
// still captioned kJ although the specific heat is per J. The phase change matters only to the
// phases captions.
const KcalCase kKcalCases[] = {
    {"check_in_transfer",
     false,
     mode::Transfer,
     "fusion",
     true,
     "kcal",
     {{CaptionTarget::laUCalcResult, "kcal"},
      {CaptionTarget::laConstant, "Specific heat (kcal/kg·°C)"}}},
    {"uncheck_in_transfer_gives_joules",
     true,
     mode::Transfer,
     "fusion",
     false,
     "J",
     {{CaptionTarget::laUCalcResult, "kJ"},
      {CaptionTarget::laConstant, "Specific heat (J/kg·°C)"}}},
    {"check_in_fusion",
     false,
     mode::Phases,
     "fusion",
     true,
     "kcal",
     {{CaptionTarget::laUCalcResult, "kcal"},
      {CaptionTarget::laConstant, "Latent heat of fusion (kcal/kg)"}}},
    {"uncheck_in_vaporization_gives_kilojoules",
     true,
     mode::Phases,
     "vaporization",
     false,
     "kJ",
     {{CaptionTarget::laUCalcResult, "kJ"},
      {CaptionTarget::laConstant, "Latent heat of vaporization (kJ/kg)"}}},
    {"check_in_scales_writes_no_caption", false, mode::Scales, "fusion", true, "kcal", {}},
    {"uncheck_in_conduction_gives_joules", true, mode::Conduction, "fusion", false, "J", {}},
};

TEST(KcalClick, FlipsTheSettingAndRewritesTheHeatCaptions) {
    for (const KcalCase& c : kKcalCases) {
        SCOPED_TRACE(c.name);
        const KcalSwitch result = KcalClick(c.wasChecked, c.calcMode, c.phaseChange);
        EXPECT_EQ(result.checked, c.checked);
        EXPECT_EQ(result.heatUnit, c.heatUnit);
        EXPECT_EQ(result.captions, c.captions);
        // The constants need showing again exactly when the captions changed, as their unit then
        // changed too.
        EXPECT_EQ(result.showConstants, !c.captions.empty());
    }
}

}  // namespace
}  // namespace kalorium
