#include "solver/relations.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace kalorium {
namespace {

using enum SolveQuantity;
using enum Unit;

constexpr Unit kTemperatureUnits[] = {Celsius, Fahrenheit, Kelvin};
constexpr Unit kDifferenceUnits[] = {CelsiusDifference, KelvinDifference, FahrenheitDifference};
// The main window's units first: a change in length in mm, a length in m, a thickness in cm.
constexpr Unit kLengthChangeUnits[] = {Millimetre, Centimetre, Metre, Kilometre};
constexpr Unit kLengthUnits[] = {Metre, Millimetre, Centimetre, Kilometre};
constexpr Unit kThicknessUnits[] = {Centimetre, Millimetre, Metre, Kilometre};
constexpr Unit kAreaUnits[] = {SquareMetre, SquareMillimetre, SquareCentimetre};
constexpr Unit kVolumeChangeUnits[] = {Millilitre, CubicCentimetre, Litre, CubicMetre};
constexpr Unit kVolumeUnits[] = {Litre, Millilitre, CubicCentimetre, CubicMetre};
constexpr Unit kMassUnits[] = {Kilogram, Gram, Tonne};
constexpr Unit kHeatUnits[] = {Kilojoule, Joule, Megajoule, Calorie, Kilocalorie};
constexpr Unit kPowerUnits[] = {Watt, Kilowatt, Megawatt};
constexpr Unit kTimeUnits[] = {Second, Minute, Hour, Day};
constexpr Unit kSpecificHeatUnits[] = {JoulePerKilogramDegree, KilojoulePerKilogramDegree,
                                       CaloriePerGramDegree, KilocaloriePerKilogramDegree};
constexpr Unit kLatentHeatUnits[] = {KilojoulePerKilogram, JoulePerKilogram, CaloriePerGram,
                                     KilocaloriePerKilogram};
constexpr Unit kExpansionUnits[] = {PerDegree, MillionthPerDegree};
constexpr Unit kConductivityUnits[] = {WattPerMetreDegree};
constexpr Unit kRatioUnits[] = {NoUnit};

constexpr SolveQuantityRow kQuantities[] = {
    {Temp1, "Temp1", "t₁", kTemperatureUnits, false},
    {Temp2, "Temp2", "t₂", kTemperatureUnits, false},
    {TempDiff, "TempDiff", "Δt", kDifferenceUnits, false},
    {LengthChange, "LengthChange", "ΔL", kLengthChangeUnits, false},
    {Alpha, "Alpha", "α", kExpansionUnits, false},
    {Length, "Length", "L", kLengthUnits, true},
    {VolumeChange, "VolumeChange", "ΔV", kVolumeChangeUnits, false},
    {Beta, "Beta", "β", kExpansionUnits, false},
    {Volume, "Volume", "V", kVolumeUnits, true},
    {Heat, "Heat", "Q", kHeatUnits, false},
    {SpecHeat, "SpecHeat", "c", kSpecificHeatUnits, true},
    {Mass, "Mass", "m", kMassUnits, true},
    {LatentHeat, "LatentHeat", "L", kLatentHeatUnits, true},
    {Power, "Power", "P", kPowerUnits, false},
    {Conductivity, "Conductivity", "λ", kConductivityUnits, true},
    {Area, "Area", "A", kAreaUnits, true},
    {Thickness, "Thickness", "d", kThicknessUnits, true},
    {Emissivity, "Emissivity", "e", kRatioUnits, true},
    {Time, "Time", "t", kTimeUnits, true},
};
static_assert(std::size(kQuantities) == kSolveQuantityCount);

constexpr SolveQuantity kDifference[] = {Temp1, Temp2, TempDiff};
constexpr SolveQuantity kLinear[] = {LengthChange, Alpha, Length, TempDiff, Temp1, Temp2};
constexpr SolveQuantity kVolume[] = {VolumeChange, Beta, Volume, TempDiff, Temp1, Temp2};
constexpr SolveQuantity kTransfer[] = {Heat, SpecHeat, Mass, TempDiff, Temp1, Temp2};
constexpr SolveQuantity kPhase[] = {Heat, Mass, LatentHeat};
constexpr SolveQuantity kConduction[] = {Power,    Conductivity, Area, Thickness,
                                         TempDiff, Temp1,        Temp2};
constexpr SolveQuantity kRadiation[] = {Power, Emissivity, Area, Temp1, Temp2};
constexpr SolveQuantity kOverTime[] = {Heat, Power, Time};

constexpr RelationRow kRelations[] = {
    {Relation::TemperatureDifference, "{TempDiff} = {Temp2} − {Temp1}", kDifference, false, false,
     MaterialSource::None, std::nullopt, false, TempDiff},
    {Relation::LinearExpansion, "{LengthChange} = {Alpha} · {Length} · {TempDiff}", kLinear, true,
     false, MaterialSource::Materials, Alpha, false, LengthChange},
    {Relation::VolumeExpansion, "{VolumeChange} = {Beta} · {Volume} · {TempDiff}", kVolume, true,
     false, MaterialSource::Materials, Beta, false, VolumeChange},
    {Relation::HeatTransfer, "{Heat} = {SpecHeat} · {Mass} · {TempDiff}", kTransfer, true, false,
     MaterialSource::Materials, SpecHeat, false, Heat},
    {Relation::PhaseChange, "{Heat} = {Mass} · {LatentHeat}", kPhase, false, true,
     MaterialSource::Materials, LatentHeat, false, Heat},
    {Relation::Conduction, "{Power} = {Conductivity} · {Area} · {TempDiff} / {Thickness}",
     kConduction, true, false, MaterialSource::Materials, Conductivity, true, Power},
    {Relation::Radiation, "{Power} = {Sigma} · {Emissivity} · {Area} · ({Abs2}⁴ − {Abs1}⁴)",
     kRadiation, false, false, MaterialSource::Objects, Emissivity, false, Power},
    {Relation::HeatOverTime, "{Heat} = {Power} · {Time}", kOverTime, false, false,
     MaterialSource::None, std::nullopt, false, Heat},
};
static_assert(std::size(kRelations) == kRelationCount);

constexpr bool InOrder() {
    for (std::size_t i = 0; i < std::size(kQuantities); ++i) {
        if (static_cast<std::size_t>(kQuantities[i].quantity) != i) {
            return false;
        }
    }
    for (std::size_t i = 0; i < std::size(kRelations); ++i) {
        if (static_cast<std::size_t>(kRelations[i].relation) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InOrder(), "the rows follow the order of their enums");

}  // namespace

const SolveQuantityRow& SolveQuantityOf(SolveQuantity quantity) {
    return kQuantities[static_cast<std::size_t>(quantity)];
}

const RelationRow& RelationOf(Relation relation) {
    return kRelations[static_cast<std::size_t>(relation)];
}

bool Takes(const RelationRow& row, SolveQuantity quantity) {
    return std::ranges::find(row.quantities, quantity) != row.quantities.end();
}

}  // namespace kalorium
