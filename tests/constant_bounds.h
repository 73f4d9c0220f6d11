#pragma once

#include <array>
#include <string_view>

// The plausible range of each material constant: the smallest and the biggest value of the
// textbook's tables, which the shipped materials reach and the calculation accepts. Both bounds
// pass; the message is the one the user reads when a typed value lies outside.
namespace kalorium::testing {

enum class BoundedConstant {
    LinearExpansion,
    VolumeExpansion,
    SpecificHeatJ,
    SpecificHeatKcal,
    FusionKJ,
    FusionKcal,
    VaporizationKJ,
    VaporizationKcal,
    Conductivity,
};

struct ConstantBounds {
    const char* name;
    BoundedConstant constant;
    double lowest;
    double highest;
    std::string_view message;  // as the data-error box shows it
};

inline constexpr std::array<ConstantBounds, 9> kConstantBounds{{
    {"linear expansion", BoundedConstant::LinearExpansion, 4e-7, 2.9e-5,
     "Coefficient of linear expansion is supposed to be between \u00B10.4E-6 and \u00B129E-6!"},
    {"volume expansion", BoundedConstant::VolumeExpansion, 1e-6, 0.0034,
     "Coefficient of volume expansion is supposed to be between \u00B11E-6 and \u00B13400E-6!"},
    {"specific heat J", BoundedConstant::SpecificHeatJ, 128, 4186,
     "Specific heat is supposed to be between 128 and 4186!"},
    {"specific heat kcal", BoundedConstant::SpecificHeatKcal, 0.0305, 1,
     "Specific heat is supposed to be between 0.0305 and 1!"},
    {"fusion kJ", BoundedConstant::FusionKJ, 5.23, 380,
     "Latent heat of fusion is supposed to be between 5.23 and 380!"},
    {"fusion kcal", BoundedConstant::FusionKcal, 1.25, 90,
     "Latent heat of fusion is supposed to be between 1.25 and 90!"},
    {"vaporization kJ", BoundedConstant::VaporizationKJ, 20.9, 11400,
     "Latent heat of vaporization is supposed to be between 20.9 and 11400!"},
    {"vaporization kcal", BoundedConstant::VaporizationKcal, 4.99, 2720,
     "Latent heat of vaporization is supposed to be between 4.99 and 2720!"},
    {"conductivity", BoundedConstant::Conductivity, 0.01, 2000,
     "Thermal Conductivity is supposed to be between 0.010 and 2000!"},
}};

}  // namespace kalorium::testing
