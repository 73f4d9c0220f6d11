#include "modes/quantities.h"

#include <cstddef>
#include <iterator>

#include "modes/calc_mode.h"

namespace kalorium {
namespace {

using enum Term;
using enum TextId;

// Differences of temperature are the same in °C and K: their factor is 1.
constexpr QuantityRow kQuantities[] = {
    {LinearCoefficient, "α", std::nullopt, ExpansionCoefficientField, PerDegreeCelsiusUnit, false,
     Source::Named, 1},
    {VolumeCoefficient, "β", std::nullopt, ExpansionCoefficientField, PerDegreeCelsiusUnit, false,
     Source::Named, 1},
    {Length, "L", LengthCaption, LengthField, MetreUnit, false, Source::None, 1},
    {Volume, "V", VolumeCaption, VolumeField, LitreUnit, false, Source::None, 0.001},
    {SpecificHeat, "c", std::nullopt, SpecificHeatField, SpecificHeatUnit, true, Source::Named, 1},
    {Mass, "m", MassCaption, MassField, KilogramUnit, false, Source::None, 1},
    {LatentHeat, "L", std::nullopt, LatentHeatField, LatentHeatUnit, true, Source::Named, 1},
    {Conductivity, "k", std::nullopt, ThermalConductivityField, ConductivityUnit, false,
     Source::Named, 1},
    {Area, "A", SurfaceAreaCaption, SurfaceAreaField, SquareMetreUnit, false, Source::None, 1},
    {Thickness, "d", std::nullopt, ThicknessField, CentimetreUnit, false, Source::None, 0.01},
    {Emissivity, "ε", std::nullopt, EmissivityField, std::nullopt, false, Source::Named, 1},
    {StefanBoltzmann, "σ", std::nullopt, std::nullopt, StefanBoltzmannUnit, false, Source::None, 1},
    {Temperature, "t", std::nullopt, Temperature1Field, DegreeCelsiusUnit, false, Source::None, 1},
    {Temperature1, "t₁", std::nullopt, Temperature1Field, DegreeCelsiusUnit, false, Source::None,
     1},
    {Temperature2, "t₂", std::nullopt, Temperature2Field, DegreeCelsiusUnit, false, Source::None,
     1},
    {Absolute1, "T₁", std::nullopt, Temperature1Field, KelvinUnit, false, Source::None, 1},
    {Absolute2, "T₂", std::nullopt, Temperature2Field, KelvinUnit, false, Source::None, 1},
    {TemperatureDifference, "Δt", std::nullopt, std::nullopt, DegreeCelsiusUnit, false,
     Source::None, 1},
    {ThicknessInMetres, "d", std::nullopt, ThicknessField, MetreUnit, false, Source::None, 1},
};

constexpr bool RowsInEnumOrder() {
    for (std::size_t i = 0; i < std::size(kQuantities); ++i) {
        if (static_cast<std::size_t>(kQuantities[i].term) != i) {
            return false;
        }
    }
    return true;
}

static_assert(std::size(kQuantities) == CountOf<Term>(), "one row for each Term");
static_assert(RowsInEnumOrder(), "the rows follow the order of Term");

}  // namespace

const QuantityRow& QuantityOf(Term term) {
    return kQuantities[static_cast<std::size_t>(term)];
}

}  // namespace kalorium
