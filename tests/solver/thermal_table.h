#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "materials/material_selection.h"
#include "materials/material_table.h"
#include "solver/phase_path.h"

// The rows of "materials.txt" the mixing and heating tests take, with the file's values, and
// two made-up rows for the missing latent heats; and the closeness their hand-worked values
// are held to.
namespace kalorium::testing {

inline TMaterials ThermalTable() {
    TMaterial ice{"Ice", 'S'};
    ice.SpecHeatJ = 2090;
    TMaterial water{"Water", 'L'};
    water.SpecHeatJ = 4186;
    water.MeltingPoint = 0;
    water.FusionKJ = 334;
    water.BoilingPoint = 100;
    water.VaporKJ = 2256;
    TMaterial steam{"Steam", 'G'};
    steam.SpecHeatJ = 1520;
    TMaterial copper{"Copper", 'S'};
    copper.SpecHeatJ = 387;
    copper.MeltingPoint = 1083;
    copper.FusionKJ = 134;
    copper.BoilingPoint = 2595;
    copper.VaporKJ = 5069;
    TMaterial aluminum{"Aluminum", 'S'};
    aluminum.SpecHeatJ = 900;
    aluminum.MeltingPoint = 660;
    aluminum.FusionKJ = 380;
    aluminum.BoilingPoint = 2450;
    aluminum.VaporKJ = 11400;
    TMaterial lead{"Lead", 'S'};
    lead.SpecHeatJ = 128;
    lead.MeltingPoint = 327;
    lead.FusionKJ = 24.5;
    lead.BoilingPoint = 1750;
    lead.VaporKJ = 871;
    TMaterial antimony{"Antimony", 'S'};  // the file gives it no specific heat
    antimony.MeltingPoint = 631;
    antimony.FusionKJ = 165;
    TMaterial tin{"Tin without Lf", 'S'};
    tin.SpecHeatJ = 228;
    tin.MeltingPoint = 232;
    TMaterial liquid{"Liquid without Lv", 'L'};
    liquid.SpecHeatJ = 2000;
    liquid.BoilingPoint = 80;
    return {ice, water, steam, copper, aluminum, lead, antimony, tin, liquid};
}

// A name the table lacks fails the test, not quietly stands for its first row.
inline const TMaterial& Row(const TMaterials& table, const char* name) {
    if (const TMaterial* row = FindLastMaterial(table, name)) {
        return *row;
    }
    ADD_FAILURE() << "no material " << name << " in the test table";
    return table.front();
}

// A material's phases as the table gives them.
inline PhaseData DataOf(const char* name) {
    const TMaterials table = ThermalTable();
    return PhaseDataOf(Row(table, name), table);
}

// A hand-worked value, to the last few of the fifteen or so digits a double holds.
inline void ExpectClose(double actual, double expected) {
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected)));
}

}  // namespace kalorium::testing
