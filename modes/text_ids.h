#pragma once

// The texts that the calculation modes name but never spell: the window words each one, through
// Qt's translation functions, in app/words.cpp. "%1" and "%2" in a comment mark where the
// window puts a value in.
namespace kalorium {

enum class TextId {
    // Titles of the modes, also the captions of their menu items.
    ScalesTitle,      // "Temperature scales"
    ExpansionTitle,   // "Thermal expansion"
    TransferTitle,    // "Heat transfer"
    PhasesTitle,      // "Phase changes"
    ConductionTitle,  // "Heat conduction"
    RadiationTitle,   // "Heat radiation"
    // The first temperature's caption and the temperature fields' hints.
    Temperature1Caption,  // "Temperature 1"
    TemperatureCaption,   // "Temperature"
    HotObjectHint,        // "Temperature of the \"hot\" object"
    ColdObjectHint,       // "Temperature of the \"cold\" object"
    ObjectHint,           // "Temperature of the object"
    EnvironmentHint,      // "Temperature of the environment"
    // The kinds of the radio buttons.
    LinearExpansionKind,  // " Linear expansion"
    VolumeExpansionKind,  // " Volume expansion"
    MeltingKind,          // " Melting"
    VaporizationKind,     // " Vaporization"
    // The objects of the radiation list.
    BlackbodyRadiatorObject,  // "“blackbody” radiator"
    PerfectReflectorObject,   // "perfect reflector"
    TungstenFilamentsObject,  // "tungsten light bulb filaments"
    CarbonBlackObject,        // "carbon black"
    HumanSkinObject,          // "human skin (infrared)"
    // Quantities with their units.
    LengthCaption,       // "Length"
    VolumeCaption,       // "Volume"
    MassCaption,         // "Mass"
    SurfaceAreaCaption,  // "Surface area"
    MetreUnit,           // "m"
    LitreUnit,           // "L"
    KilogramUnit,        // "kg"
    SquareMetreUnit,     // "m²"
    // Units the working writes after a value; %1 is the heat unit.
    CentimetreUnit,        // "cm"
    PerDegreeCelsiusUnit,  // "1/°C"
    SpecificHeatUnit,      // "%1/kg·°C"
    LatentHeatUnit,        // "%1/kg"
    ConductivityUnit,      // "W/m·°C"
    StefanBoltzmannUnit,   // "W/m²·K⁴"
    DegreeCelsiusUnit,     // "°C"
    KelvinUnit,            // "K"
    // Constants; %1 is the heat unit.
    LinearCoefficientCaption,         // "Coefficient of linear expansion (1/°C)"
    VolumeCoefficientCaption,         // "Coefficient of volume expansion (1/°C)"
    SpecificHeatCaption,              // "Specific Heat (%1/kg·°C)", the mode's own caption
    SpecificHeatSettingCaption,       // "Specific heat (%1/kg·°C)", the kcal setting's
    LatentHeatOfFusionCaption,        // "Latent heat of fusion (%1/kg)"
    LatentHeatOfVaporizationCaption,  // "Latent heat of vaporization (%1/kg)"
    ThermalConductivityCaption,       // "Thermal conductivity (W/m°C)"
    ObjectEmissivityCaption,          // "Object emissivity"
    MeltingPointCaption,              // "Melting point"
    BoilingPointCaption,              // "Boiling point"
    // Results with their units.
    LinearExpansionResult,        // "Linear expansion"
    VolumeExpansionResult,        // "Volume expansion"
    HeatTransferResult,           // "Heat transfer"
    HeatOfFusionResult,           // "Heat of fusion"
    HeatOfVaporizationResult,     // "Heat of vaporization"
    RateOfHeatTransferResult,     // "Rate of heat transfer"
    NetRateOfHeatTransferResult,  // "Net rate of heat transfer"
    MillimetreUnit,               // "mm"
    MillilitreUnit,               // "mL"
    WattUnit,                     // "W"
    // Names of the fields in "Invalid or missing value for %1!".
    Temperature1Field,          // "temperature 1"
    Temperature2Field,          // "temperature 2"
    LengthField,                // "length"
    VolumeField,                // "volume"
    MassField,                  // "mass"
    SurfaceAreaField,           // "surface area"
    ThicknessField,             // "thickness"
    ExpansionCoefficientField,  // "expansion coefficient"
    SpecificHeatField,          // "specific heat"
    LatentHeatField,            // "latent heat"
    ThermalConductivityField,   // "thermal conductivity"
    EmissivityField,            // "emissivity"
    // Whole messages of the data-error report; %1 and %2 are the bounds as written.
    BelowAbsoluteZeroMessage,       // "Temperature cannot be under absolute zero!"
    EmissivityRangeMessage,         // "Emissivity must be a value between 0 and 1!"
    LinearCoefficientLimitMessage,  // "Coefficient of linear expansion is supposed to be
                                    //  between %1 and %2!"
    VolumeCoefficientLimitMessage,  // "Coefficient of volume expansion is supposed to be
                                    //  between %1 and %2!"
    SpecificHeatLimitMessage,       // "Specific heat is supposed to be between %1 and %2!"
    FusionLimitMessage,             // "Latent heat of fusion is supposed to be between %1 and
                                    //  %2!"
    VaporizationLimitMessage,       // "Latent heat of vaporization is supposed to be between
                                    //  %1 and %2!"
    ConductivityLimitMessage,       // "Thermal Conductivity is supposed to be between %1 and
                                    //  %2!"
};

}  // namespace kalorium
