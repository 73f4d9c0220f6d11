#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/temperature.h"
#include "modes/calc_mode.h"
#include "modes/calculation.h"

// The working behind a result: the steps of one successful calculation, in its order of
// evaluation, each with the values the calculation read and computed. Nothing here is worded;
// the window turns each step into a line of text, and it writes the last line from the result
// field itself. The steps of each mode:
//   scales      per temperature: Typed, then its two Conversions through °C
//   expansion   Title, Formula, Given, Substitution, Factor (m to mm or L to mL), Result
//   transfer    Title, Formula, Given, Substitution, Result
//   phases      Title, Formula, Given, Substitution, Phase (when a temperature was given), Result
//   conduction  Title, Formula, Exchange (when hot and cold were exchanged), Given,
//               Factor (cm to m), Substitution, Result
//   radiation   Title, Formula, Given, Substitution, Direction, Result
namespace kalorium {

// What a value stands for in the formula; the window gives each its symbol and unit.
enum class Term {
    ExpansionCoefficient,  // α or β, 1/°C
    Length,                // L, m (linear expansion)
    Volume,                // V, L (volume expansion)
    SpecificHeat,          // c, in the heat unit per kg·°C
    Mass,                  // m, kg
    LatentHeat,            // L, in the heat unit per kg
    Conductivity,          // k, W/m·°C
    Area,                  // A, m²
    Thickness,             // d, cm
    Emissivity,            // ε
    StefanBoltzmann,       // σ, W/m²·K⁴
    Temperature,           // t (phases), °C
    Temperature1,          // t₁, °C
    Temperature2,          // t₂, °C
    Absolute1,             // T₁, K
    Absolute2,             // T₂, K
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

struct TitleStep {};
struct FormulaStep {};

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
// order of the formula as worded (see the steps of each mode):
//   expansion  α or β, L or V, t₂, t₁ -> amount      transfer   c, m, t₂, t₁ -> amount
//   phases     m, L -> result                        conduction k, A, t₁, t₂, d in m -> result
//   radiation  σ, A, ε, T₂, T₁ -> result
struct SubstitutionStep {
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

// The last line: the result field's text with its unit.
struct ResultStep {};

using WorkingStep =
    std::variant<TitleStep, FormulaStep, TypedStep, ConversionStep, ExchangeStep, GivenStep,
                 SubstitutionStep, FactorStep, PhaseStep, DirectionStep, ResultStep>;

struct Working {
    CalcMode mode = CalcMode::Scales;
    ModeChoice choice;  // the kinds and the heat unit the calculation read
    std::vector<WorkingStep> steps;
};

// The working of a successful calculation from what the command read (request, checked,
// values as CheckCalculation left them) and computed (terms, nullopt in the scales mode, where
// nothing is computed). source as in GivenStep. Example: heat transfer, water, 20 °C to
// 100 °C, 1 kg, Joule -> Title, Formula, Given {c 4186, m 1, t₁ 20, t₂ 100; "water"},
// Substitution {4186, 1, 100, 20 -> 334880}, Result.
Working DescribeWorking(const CalcRequest& request, const CheckedCalculation& checked,
                        const FieldValues& values, const std::optional<ResultTerms>& terms,
                        std::optional<std::string> source);

}  // namespace kalorium
