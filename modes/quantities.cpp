#include "modes/quantities.h"

#include <cstddef>
#include <iterator>

#include "modes/calc_mode.h"

namespace kalorium {
namespace {

using enum Term;
using enum TextId;

// The thickness's caption and unit ("Thickness", "cm") are written in the window's design.
constexpr QuantityRow kQuantities[] = {
    {LinearCoefficient, "α", std::nullopt, ExpansionCoefficientField, std::nullopt, 1},
    {VolumeCoefficient, "β", std::nullopt, ExpansionCoefficientField, std::nullopt, 1},
    {Length, "L", LengthCaption, LengthField, MetreUnit, 1},
    {Volume, "V", VolumeCaption, VolumeField, LitreUnit, 0.001},
    {SpecificHeat, "c", std::nullopt, SpecificHeatField, std::nullopt, 1},
    {Mass, "m", MassCaption, MassField, KilogramUnit, 1},
    {LatentHeat, "L", std::nullopt, LatentHeatField, std::nullopt, 1},
    {Conductivity, "k", std::nullopt, ThermalConductivityField, std::nullopt, 1},
    {Area, "A", SurfaceAreaCaption, SurfaceAreaField, SquareMetreUnit, 1},
    {Thickness, "d", std::nullopt, ThicknessField, std::nullopt, 0.01},
    {Emissivity, "ε", std::nullopt, EmissivityField, std::nullopt, 1},
    {StefanBoltzmann, "σ", std::nullopt, std::nullopt, std::nullopt, 1},
    {Temperature, "t", std::nullopt, Temperature1Field, std::nullopt, 1},
    {Temperature1, "t₁", std::nullopt, Temperature1Field, std::nullopt, 1},
    {Temperature2, "t₂", std::nullopt, Temperature2Field, std::nullopt, 1},
    {Absolute1, "T₁", std::nullopt, Temperature1Field, std::nullopt, 1},
    {Absolute2, "T₂", std::nullopt, Temperature2Field, std::nullopt, 1},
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
