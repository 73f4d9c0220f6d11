/*
 * Links the solver's relations with the main window's modes, in both directions. ModeOfRelation
 * and ChoiceOfRelation turn a relation into a mode and its variant, from which SolverMaterials
 * takes its list and LimitOf its range. PrefillFrom goes the other way, from a mode to a relation
 * with its unknown and its fields. The functions share no state, so they can be called in any
 * order, but a new relation needs its case in both switches over Relation.
 */
#include "solver/solve_materials.h"

#include "modes/mode.h"

namespace kalorium {
namespace {

using enum Term;

Unit TemperatureUnit(TempScale scale) {
    switch (scale) {
        case TempScale::Celsius:
            return Unit::Celsius;
        case TempScale::Fahrenheit:
            return Unit::Fahrenheit;
        case TempScale::Kelvin:
            return Unit::Kelvin;
    }
    // Reached only by a value outside the enumerators.
    return Unit::Celsius;
}

}  // namespace

// Both kinds are set whatever the relation, so HeatTransfer also gets Linear and Fusion. heatUnit
// keeps its default, on which LimitOf relies for the joule variant.
ModeChoice ChoiceOfRelation(Relation relation, bool vaporization) {
    ModeChoice choice;
    choice.expansion =
        relation == Relation::VolumeExpansion ? ExpansionKind::Volume : ExpansionKind::Linear;
    choice.phaseChange = vaporization ? PhaseChangeKind::Vaporization : PhaseChangeKind::Fusion;
    return choice;
}

// Both expansions share one mode, so the mode alone does not tell them apart; ChoiceOfRelation
// supplies the difference.
std::optional<CalcMode> ModeOfRelation(Relation relation) {
    switch (relation) {
        case Relation::TemperatureDifference:
        case Relation::HeatOverTime:
            return std::nullopt;
        case Relation::LinearExpansion:
        case Relation::VolumeExpansion:
            return CalcMode::Expansion;
        case Relation::HeatTransfer:
            return CalcMode::Transfer;
        case Relation::PhaseChange:
            return CalcMode::Phases;
        case Relation::Conduction:
            return CalcMode::Conduction;
        case Relation::Radiation:
            return CalcMode::Radiation;
    }
    return std::nullopt;
}

MaterialRows SolverMaterials(Relation relation, const TMaterials& table,
                             std::string_view remembered) {
    const auto mode = ModeOfRelation(relation);
    // The mode is tested first because it is dereferenced below. Radiation has a mode too, so only
    // the test of the source keeps it out.
    if (!mode || RelationOf(relation).materials != MaterialSource::Materials) {
        return {};
    }
    // The false has no effect here: only choice.expansion is read below.
    const ModeChoice choice = ChoiceOfRelation(relation, false);
    return ListMaterialRows(*mode, table, CommandFilter(*mode, choice.expansion), remembered);
}

// No case converts. A latent heat of 2256 leaves here in kJ/kg and becomes 2256000 J/kg only when
// the caller passes it through ToBase.
std::optional<double> ConstantOfMaterial(Relation relation, bool vaporization,
                                         const TMaterial& material) {
    switch (relation) {
        case Relation::LinearExpansion:
            return material.Alpha;
        case Relation::VolumeExpansion:
            return material.Beta;
        case Relation::HeatTransfer:
            return material.SpecHeatJ;
        case Relation::PhaseChange:
            return vaporization ? material.VaporKJ : material.FusionKJ;
        case Relation::Conduction:
            return material.Conductivity;
        case Relation::TemperatureDifference:
        case Relation::Radiation:
        case Relation::HeatOverTime:
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<SolveLimit> LimitOf(Relation relation, bool vaporization) {
    const auto mode = ModeOfRelation(relation);
    const auto constant = RelationOf(relation).constant;
    // Both optionals are dereferenced below, so a relation without a mode or without a constant
    // has to end here.
    if (!mode || !constant) {
        return std::nullopt;
    }
    // The joule variant's limit, in the unit of the main window's field: the first of the list.
    const ConstantLimit* limit =
        VariantOf(RowOf(*mode), ChoiceOfRelation(relation, vaporization)).limits[0];
    if (limit == nullptr) {
        return std::nullopt;
    }
    // The bounds are stored in the first unit of the constant's list, so the same unit must
    // convert them: 380 kJ/kg becomes 380000 J/kg.
    const Unit shown = QuantityOf(*constant).units.front();
    // LimitOf::Size is not this function: before :: the language looks up only types and
    // namespaces.
    return SolveLimit{ToBase(limit->lowest, shown),
                      ToBase(limit->highest, shown),
                      limit->tested == LimitOf::Size,
                      limit->lowestText,
                      limit->highestText,
                      shown};
}

// Each case fills in the relation, the unknown and then the fields, temperatures first where the
// mode has them.
SolverPrefill PrefillFrom(CalcMode mode, const ModeChoice& choice, TempScale scale) {
    const Unit temperature = TemperatureUnit(scale);
    const bool kcal = choice.heatUnit == HeatUnit::Kilocalorie;
    SolverPrefill prefill;
    prefill.vaporization = choice.phaseChange == PhaseChangeKind::Vaporization;
    // Phases is the one mode that does not call this.
    const auto temperatures = [&] {
        prefill.fields.push_back({MainField::Temperature1, Temperature1, temperature});
        prefill.fields.push_back({MainField::Temperature2, Temperature2, temperature});
    };
    // The kilocalorie setting replaces the unit for Heat only; Power keeps the first unit of its
    // list whatever the setting.
    const auto unknown = [&](Term quantity) {
        prefill.unknown = quantity;
        prefill.unknownUnit = QuantityOf(quantity).units.front();
        if (quantity == Heat && kcal) {
            prefill.unknownUnit = Unit::Kilocalorie;
        }
    };
    switch (mode) {
        case CalcMode::Scales:
            // The relation and the unknown keep the defaults of SolverPrefill, so the difference
            // is asked for in °C even when the scale is Fahrenheit.
            temperatures();
            return prefill;
        case CalcMode::Expansion: {
            const bool linear = choice.expansion == ExpansionKind::Linear;
            prefill.relation = linear ? Relation::LinearExpansion : Relation::VolumeExpansion;
            unknown(linear ? LengthChange : VolumeChange);
            temperatures();
            // The volume is read in litres while the formulas use m³: 2 L is 0.002 m³ after
            // ToBase.
            prefill.fields.push_back({MainField::Quantity, linear ? Length : Volume,
                                      linear ? Unit::Metre : Unit::Litre});
            prefill.fields.push_back({MainField::Constant,
                                      linear ? LinearCoefficient : VolumeCoefficient,
                                      Unit::PerDegree});
            return prefill;
        }
        case CalcMode::Transfer:
            prefill.relation = Relation::HeatTransfer;
            unknown(Heat);
            temperatures();
            prefill.fields.push_back({MainField::Quantity, Mass, Unit::Kilogram});
            // The constant's unit has to change together with the unknown's: a 1 in this field is
            // 4186 J/kg·°C with kcal and 1 J/kg·°C without.
            prefill.fields.push_back(
                {MainField::Constant, SpecificHeat,
                 kcal ? Unit::KilocaloriePerKilogramDegree : Unit::JoulePerKilogramDegree});
            return prefill;
        case CalcMode::Phases:
            prefill.relation = Relation::PhaseChange;
            unknown(Heat);
            prefill.fields.push_back({MainField::Quantity, Mass, Unit::Kilogram});
            // The same pairing as in Transfer: 80 is 334880 J/kg as kcal/kg, but 80000 J/kg as
            // kJ/kg.
            prefill.fields.push_back(
                {MainField::Constant, LatentHeat,
                 kcal ? Unit::KilocaloriePerKilogram : Unit::KilojoulePerKilogram});
            return prefill;
        case CalcMode::Conduction:
            prefill.relation = Relation::Conduction;
            unknown(Power);
            temperatures();
            prefill.fields.push_back({MainField::Quantity, Area, Unit::SquareMetre});
            // Centimetres, not the metres of the formulas: 20 becomes 0.2 m in ToBase.
            prefill.fields.push_back({MainField::Thickness, Thickness, Unit::Centimetre});
            prefill.fields.push_back({MainField::Constant, Conductivity, Unit::WattPerMetreDegree});
            return prefill;
        case CalcMode::Radiation:
            prefill.relation = Relation::Radiation;
            unknown(Power);
            temperatures();
            prefill.fields.push_back({MainField::Quantity, Area, Unit::SquareMetre});
            prefill.fields.push_back({MainField::Constant, Emissivity, Unit::NoUnit});
            return prefill;
    }
    return prefill;
}

}  // namespace kalorium
