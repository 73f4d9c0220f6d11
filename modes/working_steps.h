#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/temperature.h"
#include "modes/text_ids.h"

// The steps of a working, the worked solution behind a result: each step with the values the
// calculation read and computed, and the ids of the lines the window words it with. Nothing
// here is worded.
namespace kalorium {

// What a value stands for in the formula; the quantity table (modes/quantities.h) gives each
// its symbol, names and unit.
enum class Term {
    LinearCoefficient,  // α, 1/°C
    VolumeCoefficient,  // β, 1/°C
    Length,             // L, m (linear expansion)
    Volume,             // V, L (volume expansion)
    SpecificHeat,       // c, in the heat unit per kg·°C
    Mass,               // m, kg
    LatentHeat,         // L, in the heat unit per kg
    Conductivity,       // k, W/m·°C
    Area,               // A, m²
    Thickness,          // d, cm
    Emissivity,         // ε
    StefanBoltzmann,    // σ, W/m²·K⁴
    Temperature,        // t (phases), °C
    Temperature1,       // t₁, °C
    Temperature2,       // t₂, °C
    Absolute1,          // T₁, K
    Absolute2,          // T₂, K
};

constexpr bool IsLast(Term term) {
    return term == Term::Absolute2;
}

// The lines of a working that differ from mode to mode; the window words each one
// (app/working_text.cpp). A formula line and its substitution line belong together: the
// substitution puts the operands into the formula in the order the formula names them.
enum class WorkingLine {
    // The variant after the title: "Thermal expansion, linear".
    LinearVariant,
    VolumeVariant,
    MeltingVariant,
    VaporizationVariant,
    // The symbol of the result, in the formula and in the last line.
    LengthChangeSymbol,  // ΔL
    VolumeChangeSymbol,  // ΔV
    HeatSymbol,          // Q
    PowerSymbol,         // P
    // The formulas, each with its substitution.
    LinearExpansionFormula,       // ΔL = α · L · (t₂ − t₁)
    LinearExpansionSubstitution,  //   α, L, t₂, t₁ -> ΔL in m
    VolumeExpansionFormula,       // ΔV = β · V · (t₂ − t₁)
    VolumeExpansionSubstitution,  //   β, V, t₂, t₁ -> ΔV in L
    TransferFormula,              // Q = c · m · (t₂ − t₁)
    TransferSubstitution,         //   c, m, t₂, t₁ -> Q in the heat unit
    PhaseChangeFormula,           // Q = m · L
    PhaseChangeSubstitution,      //   m, L -> Q in the heat unit
    ConductionFormula,            // P = k · A · (t₁ − t₂) / d
    ConductionSubstitution,       //   k, A, t₁, t₂, d in m -> P in W
    RadiationFormula,             // P = σ · A · ε · (T₂⁴ − T₁⁴)
    RadiationSubstitution,        //   σ, A, ε, T₂, T₁ -> P in W
};

struct TypedTemperature {
    double value = 0;
    TempScale scale = TempScale::Celsius;
};

struct GivenValue {
    Term term;
    double value = 0;
    // A temperature typed in another scale than the formula's: the value as typed.
    std::optional<TypedTemperature> typed;
};

// The mode's title, with the variant where the mode has kinds.
struct TitleStep {
    TextId title = TextId::ScalesTitle;
    std::optional<WorkingLine> variant;
};

struct FormulaStep {
    WorkingLine line = WorkingLine::TransferFormula;
};

// A temperature of the scales mode as typed; index is 1 or 2.
struct TypedStep {
    int index = 1;
    TypedTemperature typed;
};

enum class Conversion {
    CelsiusToFahrenheit,
    CelsiusToKelvin,
    FahrenheitToCelsius,
    KelvinToCelsius
};

struct ConversionStep {
    int index = 1;
    Conversion conversion;
    double from = 0;
    double to = 0;
};

// Heat conduction typed the cold temperature first; hot and cold are the exchanged values in
// the typed scale.
struct ExchangeStep {
    TypedTemperature hot;
    TypedTemperature cold;
};

// The values put into the formula. source is the chosen material's or object's name, nullopt
// for constants typed with "--custom--".
struct GivenStep {
    std::vector<GivenValue> values;
    std::optional<std::string> source;
};

// The formula with the values put in, and the value it gives (ResultTerms): operands in the
// order the formula line names them (see WorkingLine):
//   expansion  α or β, L or V, t₂, t₁ -> amount      transfer   c, m, t₂, t₁ -> amount
//   phases     m, L -> result                        conduction k, A, t₁, t₂, d in m -> result
//   radiation  σ, A, ε, T₂, T₁ -> result
struct SubstitutionStep {
    WorkingLine line = WorkingLine::TransferSubstitution;
    std::vector<double> operands;
    double value = 0;
};

enum class UnitFactor { MetreToMillimetre, LitreToMillilitre, CentimetreToMetre };

struct FactorStep {
    UnitFactor unit;
    double value = 0;
    double factor = 0;
    double result = 0;
};

// Where the phase rule stands; the window words it from the phase decision of the label.
struct PhaseStep {};

enum class HeatDirection { Gains, Loses, Neither };

struct DirectionStep {
    HeatDirection direction = HeatDirection::Neither;
};

// The last line: the result's symbol with the result field's text and its unit.
struct ResultStep {
    WorkingLine symbol = WorkingLine::HeatSymbol;
};

using WorkingStep =
    std::variant<TitleStep, FormulaStep, TypedStep, ConversionStep, ExchangeStep, GivenStep,
                 SubstitutionStep, FactorStep, PhaseStep, DirectionStep, ResultStep>;

}  // namespace kalorium
