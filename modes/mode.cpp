/*
 * Finds the constant row that describes a calculation mode and builds the parts its working is
 * written from. RowOf reaches a row through a table of functions made at compile time, and
 * VariantOf and HeatIndex narrow it to a kind and a heat unit. The working helpers read one
 * WorkingInput and keep one rule: a typed value carries the user's text, a computed one an empty
 * text and the computed flag. Differences and amounts are taken from in.terms, so the mode's
 * formula has to run before its working.
 */
#include "modes/mode.h"

#include <utility>

#include "core/checked_math.h"

namespace kalorium {
namespace {

// Gives the ModeFile overloads, which differ in their tag parameter, one common signature so that
// they fit into a single array.
template <CalcMode mode>
const ModeRow& FileOf() {
    return ModeFile(ModeTag<mode>{});
}

// Expands the indexes 0 to kModeCount - 1 into one function pointer each, so CalcMode has to count
// up from 0 without gaps.
template <std::size_t... index>
constexpr std::array<const ModeRow& (*)(), kModeCount> ModeFiles(std::index_sequence<index...>) {
    return {&FileOf<static_cast<CalcMode>(index)>...};
}

// Each CalcMode's file, in the order of CalcMode.
constexpr auto kModeFiles = ModeFiles(std::make_index_sequence<kModeCount>());

double InScale(const Scales& scales, TempScale scale) {
    switch (scale) {
        case TempScale::Celsius:
            return scales.celsius;
        case TempScale::Fahrenheit:
            return scales.fahrenheit;
        // Kelvin leaves the switch for the final return, which gives the function a value on every
        // path without a default label.
        case TempScale::Kelvin:
            break;
    }
    return scales.kelvin;
}

}  // namespace

const ModeRow& RowOf(CalcMode mode) {
    // The mode must be an enumerator of CalcMode, as its index goes straight into the table.
    return kModeFiles[IndexOf(mode)]();
}

const ModeVariant& VariantOf(const ModeRow& row, const ModeChoice& choice) {
    switch (row.variantBy) {
        case VariantBy::None:
            break;
        case VariantBy::Expansion:
            return row.variants[choice.expansion == ExpansionKind::Linear ? 0 : 1];
        case VariantBy::PhaseChange:
            return row.variants[choice.phaseChange == PhaseChangeKind::Fusion ? 0 : 1];
    }
    // Modes without kinds end here; Twice has made their two variants equal.
    return row.variants[0];
}

std::size_t HeatIndex(const ModeRow& row, HeatUnit heatUnit) {
    return heatUnit == row.jouleUnit ? 0 : 1;
}

std::string AsTyped(const WorkingInput& in, CalcField field) {
    const CalcRequest& r = in.request;
    const std::optional<HotColdExchange>& exchange = in.checked.exchange;
    switch (field) {
        case CalcField::Temperature:
            // After an exchange the request still holds the texts in the order they were typed, so
            // the exchanged ones are used.
            return exchange ? exchange->temperatureText : r.temperature;
        case CalcField::Temperature2:
            return exchange ? exchange->temperature2Text : r.temperature2.value_or("");
        case CalcField::Quantity:
            return r.quantity.value_or("");
        case CalcField::Quantity2:
            return r.quantity2.value_or("");
        case CalcField::Constant:
            // For a listed material the constant was not typed, so the text stays empty.
            return in.constantsTyped ? r.constant.value_or("") : "";
        case CalcField::Constant2:
            break;
    }
    return in.constantsTyped ? r.constant2.value_or("") : "";
}

GivenValue GivenTyped(const WorkingInput& in, Term term, double value, CalcField field) {
    return {term, value, std::nullopt, AsTyped(in, field)};
}

Operand TypedOperand(const WorkingInput& in, Term term, double value, CalcField field) {
    return {term, value, false, AsTyped(in, field)};
}

GivenValue GivenTemperature(const WorkingInput& in, Term term, int i) {
    const Operand temperature = TemperatureOperand(in, term, i);
    GivenValue given{term, temperature.value, std::nullopt, temperature.asTyped};
    // If 68 °F was typed and the formula reads Celsius, the given value is 20 and the typed 68 °F
    // is put beside it.
    if (temperature.computed) {
        given.typed = Typed(in, i);
    }
    return given;
}

ResultTerms DifferenceTimesProduct(double from, double to, const FieldValues& values) {
    ResultTerms t;
    t.difference = Sub(to, from);
    t.product = Mul(values.constant, values.quantity);
    // Multiplies by the finished product; another grouping could round differently in the last
    // digits.
    t.amount = Mul(t.difference, t.product);
    return t;
}

void AddDifferenceTimesProductSteps(const WorkingInput& in, Term constant, Term quantity,
                                    std::optional<std::string> source,
                                    std::vector<WorkingStep>& steps) {
    const double constantValue = in.values.constant;
    const double quantityValue = in.values.quantity;
    steps.emplace_back(GivenStep{
        {GivenTyped(in, constant, constantValue, CalcField::Constant),
         GivenTyped(in, quantity, quantityValue, CalcField::Quantity),
         GivenTemperature(in, Term::Temperature1, 0), GivenTemperature(in, Term::Temperature2, 1)},
        std::move(source)});
    // Temperature 2 minus temperature 1, matching the order in which ExpansionResult passes them
    // to DifferenceTimesProduct.
    steps.emplace_back(Difference(in, Term::Temperature2, 1, Term::Temperature1, 0));
    // Ends in the amount, not the result, leaving a change of unit to the caller.
    steps.emplace_back(SubstitutionStep{
        in.variant.lines.substitution,
        {TypedOperand(in, constant, constantValue, CalcField::Constant),
         TypedOperand(in, quantity, quantityValue, CalcField::Quantity), DifferenceOperand(in)},
        in.terms.amount});
}

TypedTemperature Typed(const WorkingInput& in, int i) {
    const bool first = i == 0;
    return {first ? in.values.temp1 : in.values.temp2, in.typedScale,
            AsTyped(in, first ? CalcField::Temperature : CalcField::Temperature2)};
}

Operand TemperatureOperand(const WorkingInput& in, Term term, int i) {
    const double value =
        InScale(in.checked.temperatures[static_cast<std::size_t>(i)], in.formulaScale);
    // The typed text belongs to another scale here, so it is left empty and the value marked as
    // computed.
    if (in.typedScale != in.formulaScale) {
        return {term, value, true, ""};
    }
    return {term, value, false, Typed(in, i).asTyped};
}

// The difference is not worked out from i and j: the caller must name them in the order the
// formula subtracted.
DifferenceStep Difference(const WorkingInput& in, Term minuend, int i, Term subtrahend, int j) {
    return {TemperatureOperand(in, minuend, i), TemperatureOperand(in, subtrahend, j),
            in.terms.difference};
}

Operand DifferenceOperand(const WorkingInput& in) {
    return {Term::TemperatureDifference, in.terms.difference, true, ""};
}

}  // namespace kalorium
