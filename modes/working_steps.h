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
    LinearCoefficient,      // α, 1/°C
    VolumeCoefficient,      // β, 1/°C
    Length,                 // L, m (linear expansion)
    Volume,                 // V, L (volume expansion)
    SpecificHeat,           // c, in the heat unit per kg·°C
    Mass,                   // m, kg
    LatentHeat,             // L, in the heat unit per kg
    Conductivity,           // k, W/m·°C
    Area,                   // A, m²
    Thickness,              // d, cm
    Emissivity,             // ε
    StefanBoltzmann,        // σ, W/m²·K⁴
    Temperature,            // t (phases), °C
    Temperature1,           // t₁, °C
    Temperature2,           // t₂, °C
    Absolute1,              // T₁, K
    Absolute2,              // T₂, K
    TemperatureDifference,  // Δt, °C
    ThicknessInMetres,      // d, m (in the formula of heat conduction)
    // What the main window computes, which the solver takes as given values too.
    LengthChange,  // ΔL, mm
    VolumeChange,  // ΔV, mL
    Heat,          // Q, kJ
    Power,         // P, W
    Time,          // t, s (the solver's heat over a time)
};

constexpr bool IsLast(Term term) {
    return term == Term::Time;
}

// The lines of a working that differ from mode to mode; the window words each one
// (app/working_text.cpp). A formula line and its substitution line belong together: the
// substitution puts the operands into the formula in the order the formula names them.
enum class WorkingLine {
    // The variant after the title: "Thermal expansion, linear"; a phase change by both its
    // directions, "melting or freezing".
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
    LinearExpansionFormula,       // ΔL = α · L · Δt
    LinearExpansionSubstitution,  //   α, L, Δt -> ΔL in m
    VolumeExpansionFormula,       // ΔV = β · V · Δt
    VolumeExpansionSubstitution,  //   β, V, Δt -> ΔV in L
    TransferFormula,              // Q = c · m · Δt
    TransferSubstitution,         //   c, m, Δt -> Q in the heat unit
    PhaseChangeFormula,           // Q = m · L
    PhaseChangeSubstitution,      //   m, L -> Q in the heat unit
    ConductionFormula,            // P = k · A · Δt / d
    ConductionSubstitution,       //   k, A, Δt, d in m -> P in W
    RadiationFormula,             // P = σ · A · ε · (T₂⁴ − T₁⁴)
    RadiationSubstitution,        //   σ, A, ε, T₂, T₁ -> P in W
    // That a phase change absorbs its heat one way and releases it the other.
    FusionBothWays,        // melting and freezing
    VaporizationBothWays,  // vaporization and condensation
    // Which temperature is which, in the words of the temperature fields' hints.
    HotColdNames,            // t₁ the hot object, t₂ the cold one
    ObjectEnvironmentNames,  // T₁ the object, T₂ its environment
};

// A number the working read or worked out, and what it stands for. A typed number carries
// its text as the user typed it (asTyped), which the window writes with its digits; a computed
// one (a temperature converted from the typed scale, a difference, a unit changed) is written
// rounded; one of the table or a stored constant with all its digits.
struct Operand {
    Term term;
    double value = 0;
    bool computed = false;
    std::string asTyped;
    bool operator==(const Operand&) const = default;
};

// A temperature as typed: its value, scale and text.
struct TypedTemperature {
    double value = 0;
    TempScale scale = TempScale::Celsius;
    std::string asTyped;
};

struct GivenValue {
    Term term;
    double value = 0;
    // A temperature typed in another scale than the formula's: the value as typed; value is
    // then converted, a computed number.
    std::optional<TypedTemperature> typed;
    std::string asTyped;  // the text of a typed value, as in Operand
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

// from is the typed temperature, with its text, or one the first conversion worked out
// (fromAsTyped empty).
struct ConversionStep {
    int index = 1;
    Conversion conversion;
    double from = 0;
    double to = 0;
    std::string fromAsTyped;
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

// Which temperature is which, after the formula.
struct NamesStep {
    WorkingLine line = WorkingLine::HotColdNames;
};

// The temperature difference a formula reads, before the product that uses it: in expansion
// and heat transfer t₂ − t₁, in heat conduction t₁ − t₂ (the hot minus the cold one).
struct DifferenceStep {
    Operand minuend;
    Operand subtrahend;
    double difference = 0;
};

// The formula with the values put in, and the value it gives (ResultTerms): operands in the
// order the formula line names them (see WorkingLine):
//   expansion  α or β, L or V, Δt -> amount          transfer   c, m, Δt -> amount
//   phases     m, L -> result                        conduction k, A, Δt, d in m -> result
//   radiation  σ, A, ε, T₂, T₁ -> result
struct SubstitutionStep {
    WorkingLine line = WorkingLine::TransferSubstitution;
    std::vector<Operand> operands;
    double value = 0;
};

enum class UnitFactor { MetreToMillimetre, LitreToMillilitre, CentimetreToMetre };

// value is the typed thickness, with its text, or the formula's amount (valueAsTyped empty).
struct FactorStep {
    UnitFactor unit;
    double value = 0;
    double factor = 0;
    double result = 0;
    std::string valueAsTyped;
};

// That the same heat is absorbed one way and released the other.
struct BothWaysStep {
    WorkingLine line = WorkingLine::FusionBothWays;
};

// Where the phase rule stands; the window words it from the phase decision of the label. The
// texts of the temperature (empty where it was typed in another scale than °C and converted)
// and of the custom material's point (empty for a listed material's).
struct PhaseStep {
    std::string temperatureAsTyped;
    std::string pointAsTyped;
};

// Where the window says, when the temperature is exactly the point the phase rule compared it
// with, which side of the change the phase shown is.
struct PointStep {};

enum class HeatDirection { Gains, Loses, Neither };

struct DirectionStep {
    HeatDirection direction = HeatDirection::Neither;
};

// The last line: the result's symbol with the result field's text and its unit; value is the
// result before the field rounded it.
struct ResultStep {
    WorkingLine symbol = WorkingLine::HeatSymbol;
    double value = 0;
};

using WorkingStep =
    std::variant<TitleStep, FormulaStep, NamesStep, TypedStep, ConversionStep, ExchangeStep,
                 GivenStep, DifferenceStep, SubstitutionStep, FactorStep, BothWaysStep, PhaseStep,
                 PointStep, DirectionStep, ResultStep>;

}  // namespace kalorium
