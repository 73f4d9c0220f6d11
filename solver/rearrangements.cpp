#include "solver/rearrangements.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/checked_math.h"
#include "core/temperature.h"

namespace kalorium {
namespace {

using enum SolveQuantity;
using V = const SolveValues&;
using Result = std::optional<double>;

constexpr std::span<const SolveQuantity> kNoDivisor{};

// Δt = t₂ − t₁.
constexpr Rearrangement kDifference[] = {
    {TempDiff, "{TempDiff} = {Temp2} − {Temp1}", kNoDivisor,
     [](V v) -> Result { return Sub(v[Temp2], v[Temp1]); }},
    {Temp2, "{Temp2} = {Temp1} + {TempDiff}", kNoDivisor,
     [](V v) -> Result { return Add(v[Temp1], v[TempDiff]); }},
    {Temp1, "{Temp1} = {Temp2} − {TempDiff}", kNoDivisor,
     [](V v) -> Result { return Sub(v[Temp2], v[TempDiff]); }},
};

// Δt = t₁ − t₂: in conduction the hot side comes first.
constexpr Rearrangement kHotFirstDifference[] = {
    {TempDiff, "{TempDiff} = {Temp1} − {Temp2}", kNoDivisor,
     [](V v) -> Result { return Sub(v[Temp1], v[Temp2]); }},
    {Temp1, "{Temp1} = {Temp2} + {TempDiff}", kNoDivisor,
     [](V v) -> Result { return Add(v[Temp2], v[TempDiff]); }},
    {Temp2, "{Temp2} = {Temp1} − {TempDiff}", kNoDivisor,
     [](V v) -> Result { return Sub(v[Temp1], v[TempDiff]); }},
};

// ΔL = α · L · Δt.
constexpr SolveQuantity kLengthDiff[] = {Length, TempDiff};
constexpr SolveQuantity kAlphaDiff[] = {Alpha, TempDiff};
constexpr SolveQuantity kAlphaLength[] = {Alpha, Length};
constexpr Rearrangement kLinear[] = {
    {LengthChange, "{LengthChange} = {Alpha} · {Length} · {TempDiff}", kNoDivisor,
     [](V v) -> Result { return Mul(Mul(v[Alpha], v[Length]), v[TempDiff]); }},
    {Alpha, "{Alpha} = {LengthChange} / ({Length} · {TempDiff})", kLengthDiff,
     [](V v) -> Result { return Div(v[LengthChange], Mul(v[Length], v[TempDiff])); }},
    {Length, "{Length} = {LengthChange} / ({Alpha} · {TempDiff})", kAlphaDiff,
     [](V v) -> Result { return Div(v[LengthChange], Mul(v[Alpha], v[TempDiff])); }},
    {TempDiff, "{TempDiff} = {LengthChange} / ({Alpha} · {Length})", kAlphaLength,
     [](V v) -> Result { return Div(v[LengthChange], Mul(v[Alpha], v[Length])); }},
};

// ΔV = β · V · Δt.
constexpr SolveQuantity kVolumeDiff[] = {Volume, TempDiff};
constexpr SolveQuantity kBetaDiff[] = {Beta, TempDiff};
constexpr SolveQuantity kBetaVolume[] = {Beta, Volume};
constexpr Rearrangement kVolume[] = {
    {VolumeChange, "{VolumeChange} = {Beta} · {Volume} · {TempDiff}", kNoDivisor,
     [](V v) -> Result { return Mul(Mul(v[Beta], v[Volume]), v[TempDiff]); }},
    {Beta, "{Beta} = {VolumeChange} / ({Volume} · {TempDiff})", kVolumeDiff,
     [](V v) -> Result { return Div(v[VolumeChange], Mul(v[Volume], v[TempDiff])); }},
    {Volume, "{Volume} = {VolumeChange} / ({Beta} · {TempDiff})", kBetaDiff,
     [](V v) -> Result { return Div(v[VolumeChange], Mul(v[Beta], v[TempDiff])); }},
    {TempDiff, "{TempDiff} = {VolumeChange} / ({Beta} · {Volume})", kBetaVolume,
     [](V v) -> Result { return Div(v[VolumeChange], Mul(v[Beta], v[Volume])); }},
};

// Q = c · m · Δt.
constexpr SolveQuantity kMassDiff[] = {Mass, TempDiff};
constexpr SolveQuantity kHeatCapacityDiff[] = {SpecHeat, TempDiff};
constexpr SolveQuantity kSpecHeatMass[] = {SpecHeat, Mass};
constexpr Rearrangement kTransfer[] = {
    {Heat, "{Heat} = {SpecHeat} · {Mass} · {TempDiff}", kNoDivisor,
     [](V v) -> Result { return Mul(Mul(v[SpecHeat], v[Mass]), v[TempDiff]); }},
    {SpecHeat, "{SpecHeat} = {Heat} / ({Mass} · {TempDiff})", kMassDiff,
     [](V v) -> Result { return Div(v[Heat], Mul(v[Mass], v[TempDiff])); }},
    {Mass, "{Mass} = {Heat} / ({SpecHeat} · {TempDiff})", kHeatCapacityDiff,
     [](V v) -> Result { return Div(v[Heat], Mul(v[SpecHeat], v[TempDiff])); }},
    {TempDiff, "{TempDiff} = {Heat} / ({SpecHeat} · {Mass})", kSpecHeatMass,
     [](V v) -> Result { return Div(v[Heat], Mul(v[SpecHeat], v[Mass])); }},
};

// Q = m · L.
constexpr SolveQuantity kLatentOnly[] = {LatentHeat};
constexpr SolveQuantity kMassOnly[] = {Mass};
constexpr Rearrangement kPhase[] = {
    {Heat, "{Heat} = {Mass} · {LatentHeat}", kNoDivisor,
     [](V v) -> Result { return Mul(v[Mass], v[LatentHeat]); }},
    {Mass, "{Mass} = {Heat} / {LatentHeat}", kLatentOnly,
     [](V v) -> Result { return Div(v[Heat], v[LatentHeat]); }},
    {LatentHeat, "{LatentHeat} = {Heat} / {Mass}", kMassOnly,
     [](V v) -> Result { return Div(v[Heat], v[Mass]); }},
};

// P = λ · A · Δt / d.
constexpr SolveQuantity kThicknessOnly[] = {Thickness};
constexpr SolveQuantity kAreaDiff[] = {Area, TempDiff};
constexpr SolveQuantity kConductivityDiff[] = {Conductivity, TempDiff};
constexpr SolveQuantity kPowerOnly[] = {Power};
constexpr SolveQuantity kConductivityArea[] = {Conductivity, Area};
constexpr Rearrangement kConduction[] = {
    {Power, "{Power} = {Conductivity} · {Area} · {TempDiff} / {Thickness}", kThicknessOnly,
     [](V v) -> Result {
         return Div(Mul(Mul(v[Conductivity], v[Area]), v[TempDiff]), v[Thickness]);
     }},
    {Conductivity, "{Conductivity} = {Power} · {Thickness} / ({Area} · {TempDiff})", kAreaDiff,
     [](V v) -> Result { return Div(Mul(v[Power], v[Thickness]), Mul(v[Area], v[TempDiff])); }},
    {Area, "{Area} = {Power} · {Thickness} / ({Conductivity} · {TempDiff})", kConductivityDiff,
     [](V v) -> Result {
         return Div(Mul(v[Power], v[Thickness]), Mul(v[Conductivity], v[TempDiff]));
     }},
    {Thickness, "{Thickness} = {Conductivity} · {Area} · {TempDiff} / {Power}", kPowerOnly,
     [](V v) -> Result { return Div(Mul(Mul(v[Conductivity], v[Area]), v[TempDiff]), v[Power]); }},
    {TempDiff, "{TempDiff} = {Power} · {Thickness} / ({Conductivity} · {Area})", kConductivityArea,
     [](V v) -> Result { return Div(Mul(v[Power], v[Thickness]), Mul(v[Conductivity], v[Area])); }},
};

// P = σ · e · A · (T₂⁴ − T₁⁴), the temperatures in kelvin: T₁ the object, T₂ its environment.
double FourthPower(double x) {
    return Mul(Mul(Mul(x, x), x), x);
}
double FourthPowers(V v) {
    return Sub(FourthPower(CelsiusToKelvin(v[Temp2])), FourthPower(CelsiusToKelvin(v[Temp1])));
}
double RadiatingFactor(V v) {
    return Mul(Mul(kSolverStefanBoltzmann, v[Emissivity]), v[Area]);
}
// The temperature, in °C, whose fourth power in kelvin is the given one; nothing below zero.
Result FromFourthPower(double fourthPower) {
    if (fourthPower < 0) {
        return std::nullopt;
    }
    return KelvinToCelsius(std::sqrt(std::sqrt(fourthPower)));
}
constexpr SolveQuantity kAreaTemperatures[] = {Area, TempDiff};
constexpr SolveQuantity kEmissivityTemperatures[] = {Emissivity, TempDiff};
constexpr SolveQuantity kEmissivityArea[] = {Emissivity, Area};
constexpr Rearrangement kRadiation[] = {
    {Power, "{Power} = {Sigma} · {Emissivity} · {Area} · ({Abs2}⁴ − {Abs1}⁴)", kNoDivisor,
     [](V v) -> Result { return Mul(RadiatingFactor(v), FourthPowers(v)); }},
    {Emissivity, "{Emissivity} = {Power} / ({Sigma} · {Area} · ({Abs2}⁴ − {Abs1}⁴))",
     kAreaTemperatures,
     [](V v) -> Result {
         return Div(v[Power], Mul(Mul(kSolverStefanBoltzmann, v[Area]), FourthPowers(v)));
     }},
    {Area, "{Area} = {Power} / ({Sigma} · {Emissivity} · ({Abs2}⁴ − {Abs1}⁴))",
     kEmissivityTemperatures,
     [](V v) -> Result {
         return Div(v[Power], Mul(Mul(kSolverStefanBoltzmann, v[Emissivity]), FourthPowers(v)));
     }},
    {Temp1, "{Abs1} = ⁴√({Abs2}⁴ − {Power} / ({Sigma} · {Emissivity} · {Area}))", kEmissivityArea,
     [](V v) -> Result {
         return FromFourthPower(
             Sub(FourthPower(CelsiusToKelvin(v[Temp2])), Div(v[Power], RadiatingFactor(v))));
     }},
    {Temp2, "{Abs2} = ⁴√({Abs1}⁴ + {Power} / ({Sigma} · {Emissivity} · {Area}))", kEmissivityArea,
     [](V v) -> Result {
         return FromFourthPower(
             Add(FourthPower(CelsiusToKelvin(v[Temp1])), Div(v[Power], RadiatingFactor(v))));
     }},
};

// Q = P · t.
constexpr SolveQuantity kTimeOnly[] = {Time};
constexpr SolveQuantity kPowerAlone[] = {Power};
constexpr Rearrangement kOverTime[] = {
    {Heat, "{Heat} = {Power} · {Time}", kNoDivisor,
     [](V v) -> Result { return Mul(v[Power], v[Time]); }},
    {Power, "{Power} = {Heat} / {Time}", kTimeOnly,
     [](V v) -> Result { return Div(v[Heat], v[Time]); }},
    {Time, "{Time} = {Heat} / {Power}", kPowerAlone,
     [](V v) -> Result { return Div(v[Heat], v[Power]); }},
};

std::span<const Rearrangement> RearrangementsOf(Relation relation) {
    switch (relation) {
        case Relation::TemperatureDifference:
            return kDifference;
        case Relation::LinearExpansion:
            return kLinear;
        case Relation::VolumeExpansion:
            return kVolume;
        case Relation::HeatTransfer:
            return kTransfer;
        case Relation::PhaseChange:
            return kPhase;
        case Relation::Conduction:
            return kConduction;
        case Relation::Radiation:
            return kRadiation;
        case Relation::HeatOverTime:
            return kOverTime;
    }
    return {};
}

const Rearrangement* Find(std::span<const Rearrangement> list, SolveQuantity unknown) {
    const auto found = std::ranges::find(list, unknown, &Rearrangement::unknown);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

const Rearrangement* RearrangementFor(Relation relation, SolveQuantity unknown) {
    return Find(RearrangementsOf(relation), unknown);
}

const Rearrangement* DifferenceRearrangementFor(bool hotFirst, SolveQuantity unknown) {
    return Find(hotFirst ? std::span<const Rearrangement>(kHotFirstDifference)
                         : std::span<const Rearrangement>(kDifference),
                unknown);
}

}  // namespace kalorium
