#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/temperature.h"
#include "materials/material_columns.h"
#include "modes/calc_mode.h"
#include "modes/calc_values.h"
#include "modes/calculation.h"
#include "modes/solved.h"
#include "modes/text_ids.h"
#include "modes/working_steps.h"

// What a calculation mode is, as each mode's file (modes/scales.cpp, expansion.cpp,
// transfer.cpp, phases.cpp, conduction.cpp, radiation.cpp) writes it down: its layout and
// captions, its checks and limits, the constants it lists, its formula and the steps of its
// working. Everything here is an id or a number; the window words the ids. The code that
// reads a mode (the layout, the check, the working, the material list) asks RowOf and never
// which mode it is.
//
// Adding a mode: an enumerator in modes/calc_mode.h, a file of its own that defines its
// ModeFile below, declared there (the build names both until they are written), and whatever
// else the compiler names.
namespace kalorium {

// Groups of controls that are always shown or hidden together.
enum class ControlGroup {
    SecondTemperature,  // the second temperature with its label
    Choice,             // the two kinds
    Material,           // the material list with its label
    Object,             // the object list with its label
    Quantity,           // the quantity with its label and unit
    Thickness,          // the thickness with its label and unit
    Constant,           // the constant with its label
    SecondConstant,     // the melting or boiling point with its label, unit and the phase
    Result,             // the result with its label and unit
};

constexpr bool IsLast(ControlGroup group) {
    switch (group) {
        case ControlGroup::SecondTemperature:
        case ControlGroup::Choice:
        case ControlGroup::Material:
        case ControlGroup::Object:
        case ControlGroup::Quantity:
        case ControlGroup::Thickness:
        case ControlGroup::Constant:
        case ControlGroup::SecondConstant:
            return false;
        case ControlGroup::Result:
            return true;
    }
    return false;
}

inline constexpr std::size_t kControlGroupCount = CountOf<ControlGroup>();

// Which groups of controls a mode shows, one member per ControlGroup.
struct ShownGroups {
    bool secondTemperature = false;
    bool choice = false;
    bool material = false;
    bool object = false;
    bool quantity = false;
    bool thickness = false;
    bool constant = false;
    bool secondConstant = false;
    bool result = false;
};

struct ModeLayout {
    TextId temperatureCaption;  // of the first temperature
    ShownGroups shown;
    bool hintsOn = false;
    // The hints the mode writes onto the two temperature fields; nullopt where the fields keep
    // the hints they have.
    std::optional<TextId> temperatureHint = std::nullopt;
    std::optional<TextId> temperature2Hint = std::nullopt;
    int resultLabelLeft = 766;  // of the result's label, in design pixels
};

// The captions a mode switch writes, by what they name.
enum class CaptionTarget {
    FirstKind,     // the first radio button: linear expansion or melting
    SecondKind,    // the second radio button: volume expansion or vaporization
    Quantity,      // the quantity's name
    QuantityUnit,  // the quantity's unit
    Constant,      // the constant's name and unit
    Constant2,     // the melting or boiling point's name
    Result,        // the result's name
    ResultUnit,    // the result's unit
};

// The unit a caption takes: the heat unit, or the unit of a heat result.
enum class CaptionFill { None, HeatUnit, HeatResultUnit };

struct CaptionRule {
    CaptionTarget target;
    std::optional<TextId> text;  // nullopt: the unit alone
    CaptionFill fill = CaptionFill::None;
};

// How a constant is held against its limits: as it is, or by its size, whatever its sign (an
// expansion coefficient).
enum class LimitOf { Value, Size };

// A plausible range for a material constant; both bounds pass. The message shows the bounds
// as written, which is not any of the number formats.
struct ConstantLimit {
    LimitOf tested;
    double lowest;
    double highest;
    TextId message;
    std::string_view lowestText;
    std::string_view highestText;
};

// The range a constant has by its physics; both bounds pass. Unlike a ConstantLimit it holds
// with the checking of constants switched off.
struct ConstantRange {
    double lowest;
    double highest;
    TextId message;
};

// A constant shown for a listed material, in Exp2 or in fixed point with its decimals.
struct ListedConstant {
    MaterialConstant constant = MaterialConstant::None;
    bool exponent = false;
    int decimals = 0;
};

// The lines of a variant's working (modes/working_steps.h).
struct WorkingLines {
    std::optional<WorkingLine> variant;  // after the title, where the mode has kinds
    WorkingLine formula;
    WorkingLine substitution;
    WorkingLine resultSymbol;
};

// What a mode's variant (a kind of expansion or of phase change) writes and checks. Arrays of
// two are indexed by the heat unit: 0 when the mode works in its joule unit, 1 in kcal.
struct ModeVariant {
    std::span<const CaptionRule> captions;
    // The quantity the quantity field takes (modes/quantities.h): its caption, unit and name in
    // "Invalid or missing value for %1!"; nullopt where the mode has no quantity field.
    std::optional<Term> quantity;
    // The constant's caption written by the kcal setting, with the heat unit; nullopt where
    // the setting writes none.
    std::optional<TextId> kcalConstantCaption;
    std::array<const ConstantLimit*, 2> limits;  // nullptr where nothing is limited
    std::array<ListedConstant, 2> listed;        // the constant
    ListedConstant listed2;                      // the melting or boiling point
    bool solidsOnly = false;                     // the material list offers only solids
    WorkingLines lines;
    // The variant's relation solved for each of its quantities, for the solver; written beside
    // the formula in the mode's file. Empty where the mode has no relation to solve.
    std::span<const Rearrangement> solved = {};
};

// Which choice picks the variant of a mode: the first kind is variant 0, the second variant 1.
enum class VariantBy { None, Expansion, PhaseChange };

// What the check asks of a mode beyond the fields its layout shows.
struct ModeChecks {
    Term constant;  // whose name stands in "Invalid or missing value for %1!"
    bool constantMayBeNegative = false;
    // An empty first temperature is no failure: phase changes work without one.
    bool temperatureOptional = false;
    // An empty second temperature is no failure: the scales convert one temperature alone.
    bool secondTemperatureOptional = false;
    // The emissivity is a fraction, whatever the checking of constants.
    std::optional<ConstantRange> constantRange = std::nullopt;
    // The second constant is a temperature in °C (the melting or boiling point) and must not be
    // below absolute zero, whatever scale the temperatures are typed in.
    bool pointInCelsius = false;
    // The first temperature is the hot one: typed the other way round, the two are exchanged.
    bool hotFirst = false;
};

// The values a mode's working steps are made of.
struct WorkingInput {
    const CalcRequest& request;  // the texts the values were read from
    bool constantsTyped;         // with "--custom--"; a listed material's stand in the table
    const CheckedCalculation& checked;
    const FieldValues& values;
    const ResultTerms& terms;  // all 0 where the mode has no formula
    const ModeVariant& variant;
    ModeChoice choice;
    TempScale typedScale;    // of the typed temperatures
    TempScale formulaScale;  // the one the formula reads them in
};

// The text of a field as typed, the hot/cold exchange done; empty for a constant of a listed
// material and for a field the mode does not show.
std::string AsTyped(const WorkingInput& in, CalcField field);
// A value the user typed, as a given value and as an operand.
GivenValue GivenTyped(const WorkingInput& in, Term term, double value, CalcField field);
Operand TypedOperand(const WorkingInput& in, Term term, double value, CalcField field);
// Temperature i (0 or 1) in the formula's scale, with the typed value beside it when it was
// typed in another scale.
GivenValue GivenTemperature(const WorkingInput& in, Term term, int i);
// Temperature i as typed.
TypedTemperature Typed(const WorkingInput& in, int i);
// Temperature i in the formula's scale as an operand: computed when it was typed in another.
Operand TemperatureOperand(const WorkingInput& in, Term term, int i);
// The difference of the formula, in.terms.difference, of temperature i minus temperature j.
DifferenceStep Difference(const WorkingInput& in, Term minuend, int i, Term subtrahend, int j);
// The difference as the product reads it.
Operand DifferenceOperand(const WorkingInput& in);

// A mode's formula, with the values it computes on the way; heatUnit matters in heat transfer
// only. Temperature 1 is checked.temperatures[0] (in heat conduction the hot one), temperature
// 2 checked.temperatures[1].
using ResultFormula = ResultTerms (*)(const CheckedCalculation&, const FieldValues&, HeatUnit);
// The steps of a mode's working between its title (and formula) and its result; source as in
// GivenStep.
using WorkingSteps = void (*)(const WorkingInput& in, std::optional<std::string> source,
                              std::vector<WorkingStep>& steps);

// Where the result's unit comes from.
enum class ResultUnitRule {
    Fixed,      // the caption of the layout
    ShownInKJ,  // a heat worked in J shown in kJ, kcal as it is; written after the result
    AsWorked,   // the heat unit itself; written before the result
};

struct ModeRow {
    CalcMode mode;
    TextId title;
    ModeLayout layout;
    VariantBy variantBy;
    std::array<ModeVariant, 2> variants;
    // The unit heat is worked in when it is not kcal: J in heat transfer, kJ in phase changes.
    HeatUnit jouleUnit;
    ModeChecks checks;
    // The constant a material needs to be listed in the mode; None lists every material.
    MaterialConstant needed;
    TempScale formulaScale;
    ResultFormula formula;  // nullptr where the mode has no result
    WorkingSteps working;
    ResultUnitRule resultUnit;
    // The phase of the material at the temperature is told beside the result.
    bool tellsPhase = false;
};

// The stored constant of the formulas that change a unit: m to mm, L to mL, J to kJ.
inline constexpr double kThousand = 1000;

// The terms that expansion, heat transfer and conduction share, in their order of evaluation:
// (to − from) × (constant × quantity) as difference, product and amount.
ResultTerms DifferenceTimesProduct(double from, double to, const FieldValues& values);

// The given values, the difference and the substitution that expansion and heat transfer
// share: the constant and the quantity with t₁ and t₂, then Δt = t₂ − t₁, put into
// constant × quantity × Δt, the amount.
void AddDifferenceTimesProductSteps(const WorkingInput& in, Term constant, Term quantity,
                                    std::optional<std::string> source,
                                    std::vector<WorkingStep>& steps);

// Helpers for writing a mode's row.
constexpr ListedConstant Exp2(MaterialConstant constant) {
    return {constant, true, 0};
}
constexpr ListedConstant Fixed(MaterialConstant constant, int decimals) {
    return {constant, false, decimals};
}
// A mode without kinds has the same variant twice.
constexpr std::array<ModeVariant, 2> Twice(const ModeVariant& variant) {
    return {variant, variant};
}

// The row of each mode, defined in the mode's own file: one function a mode, told apart by
// the mode's tag. The table of rows (modes/mode.cpp) calls the one of each CalcMode, so the
// compiler names a mode without a line here, and the linker one without its file.
template <CalcMode mode>
struct ModeTag {};

const ModeRow& ModeFile(ModeTag<CalcMode::Scales>);      // modes/scales.cpp
const ModeRow& ModeFile(ModeTag<CalcMode::Expansion>);   // modes/expansion.cpp
const ModeRow& ModeFile(ModeTag<CalcMode::Transfer>);    // modes/transfer.cpp
const ModeRow& ModeFile(ModeTag<CalcMode::Phases>);      // modes/phases.cpp
const ModeRow& ModeFile(ModeTag<CalcMode::Conduction>);  // modes/conduction.cpp
const ModeRow& ModeFile(ModeTag<CalcMode::Radiation>);   // modes/radiation.cpp

const ModeRow& RowOf(CalcMode mode);

// The variant of a row that a choice selects.
const ModeVariant& VariantOf(const ModeRow& row, const ModeChoice& choice);
// 0 when the heat unit is the row's joule unit, 1 otherwise.
std::size_t HeatIndex(const ModeRow& row, HeatUnit heatUnit);

}  // namespace kalorium
