#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/temperature.h"
#include "materials/material_selection.h"
#include "materials/material_table.h"
#include "modes/calc_mode.h"
#include "modes/mode_materials.h"
#include "solver/relations.h"
#include "solver/solve.h"

// How the solver meets the main window: which of its modes a relation is, so that the
// material lists, constants and limits are the main window's, and how the main window's
// calculation fills the solver in.
namespace kalorium {

// The main window's mode of a relation; nothing for the temperature difference and the heat
// over a time, which the main window does not calculate.
std::optional<CalcMode> ModeOfRelation(Relation relation);

// The main window's variant of a relation's mode: the kind of expansion, and of phase change.
//   VolumeExpansion -> {Volume, Fusion, Joule};  PhaseChange, vaporization -> {.., Vaporization}
ModeChoice ChoiceOfRelation(Relation relation, bool vaporization);

// The material list of a relation, filtered as the main window filters it in that mode
// (linear expansion offers only solids); the custom entry last. Empty for a relation without a
// material list or with the objects of radiation.
//   LinearExpansion, {Copper S, Water L} -> rows {0} ("Copper", "--custom--")
MaterialRows SolverMaterials(Relation relation, const TMaterials& table,
                             std::string_view remembered);

// The constant a material gives a relation, in the table's own unit (the first unit of the
// constant's list): the specific heat in J/kg·°C, the latent heat of fusion or vaporization in
// kJ/kg, the expansion coefficient in 1/°C, the conductivity in W/m·°C:
//   HeatTransfer, Water {SpecHeatJ 4186} -> 4186
//   PhaseChange, vaporization, Water {VaporKJ 2256} -> 2256
std::optional<double> ConstantOfMaterial(Relation relation, bool vaporization,
                                         const TMaterial& material);

// The main window's plausible range of the relation's constant, in the formulas' unit:
//   HeatTransfer -> 128 to 4186 J/kg·°C;  PhaseChange, fusion -> 5230 to 380000 J/kg
std::optional<SolveLimit> LimitOf(Relation relation, bool vaporization);

// The main window's fields, which the solver takes over.
enum class MainField { Temperature1, Temperature2, Quantity, Thickness, Constant };

struct PrefilledField {
    MainField from;
    Term to;
    Unit unit;  // the unit the main window reads the field in
    bool operator==(const PrefilledField&) const = default;
};

// The solver set up as the main window's calculation: its relation, its result as the unknown,
// the two temperatures given, and where each of the main window's shown fields goes:
//   Transfer, J, °F -> HeatTransfer, unknown Heat in kJ, by temperatures,
//     {Temperature1 -> Temperature1 °F, Temperature2 -> Temperature2 °F, Quantity -> Mass kg,
//      Constant -> SpecificHeat J/kg·°C}
//   Scales -> TemperatureDifference, unknown TemperatureDifference
struct SolverPrefill {
    Relation relation = Relation::TemperatureDifference;
    Term unknown = Term::TemperatureDifference;
    // The unit of the main window's result: kJ, or kcal with the setting.
    Unit unknownUnit = Unit::CelsiusDifference;
    bool vaporization = false;
    std::vector<PrefilledField> fields;
};
SolverPrefill PrefillFrom(CalcMode mode, const ModeChoice& choice, TempScale scale);

}  // namespace kalorium
