/*
 * Checks one calculation request and evaluates the formula of its mode. CommandRun first reads the
 * shown fields, then tests absolute zero, the range of the constant and a last condition that
 * depends on the mode. Accepted numbers go as typed into the caller's FieldValues, while the
 * temperatures, converted to three scales, go into CheckedCalculation. ComputeResult takes both
 * and does not repeat the checks, so they must come from the same successful run. Formulas and
 * range tests use the checked arithmetic, which throws where plain doubles would silently carry
 * on.
 */
#include "core/calculation.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/checked_math.h"
#include "core/number_text.h"

namespace kalorium {
namespace {

// The leading "*" marks a whole message. DataErrorText strips it; without it the text would be
// wrapped as if it were a field name.
constexpr std::string_view kBelowAbsoluteZero = "*Temperature cannot be under absolute zero!";
constexpr std::string_view kEmissivityRange = "*Emissivity must be a value between 0 and 1!";

// A plausible range for a material constant; both bounds pass.
struct ConstantLimit {
    bool absolute;  // an expansion coefficient is tested by its size, whatever its sign
    double lowest;
    double highest;
    std::string_view message;
};

constexpr ConstantLimit kLinearExpansionLimit{
    true, 4e-7, 2.9e-5,
    "*Coefficient of linear expansion is supposed to be between \u00B10.4E-6 and \u00B129E-6!"};
constexpr ConstantLimit kVolumeExpansionLimit{
    true, 1e-6, 0.0034,
    "*Coefficient of volume expansion is supposed to be between \u00B11E-6 and \u00B13400E-6!"};
// For the specific and latent heats the absolute test changes nothing, because ReadConstants
// refuses negative numbers outside expansion.
constexpr ConstantLimit kSpecificHeatJLimit{
    true, 128, 4186, "*Specific heat is supposed to be between 128 and 4186!"};
constexpr ConstantLimit kSpecificHeatKcalLimit{
    true, 0.0305, 1, "*Specific heat is supposed to be between 0.0305 and 1!"};
constexpr ConstantLimit kFusionKJLimit{
    true, 5.23, 380, "*Latent heat of fusion is supposed to be between 5.23 and 380!"};
constexpr ConstantLimit kFusionKcalLimit{
    true, 1.25, 90, "*Latent heat of fusion is supposed to be between 1.25 and 90!"};
constexpr ConstantLimit kVaporizationKJLimit{
    true, 20.9, 11400, "*Latent heat of vaporization is supposed to be between 20.9 and 11400!"};
constexpr ConstantLimit kVaporizationKcalLimit{
    true, 4.99, 2720, "*Latent heat of vaporization is supposed to be between 4.99 and 2720!"};
constexpr ConstantLimit kConductivityLimit{
    false, 0.01, 2000, "*Thermal Conductivity is supposed to be between 0.010 and 2000!"};

// Gives nullptr for temperature scales and radiation, which have no plausibility limit;
// TestConstantRanges then has nothing further to test.
const ConstantLimit* LimitFor(const CalcRequest& request) {
    switch (request.mode) {
        case mode::Expansion:
            return request.expansion == "linear" ? &kLinearExpansionLimit : &kVolumeExpansionLimit;
        case mode::Transfer:
            return request.heatUnit == "J" ? &kSpecificHeatJLimit : &kSpecificHeatKcalLimit;
        case mode::Phases:
            if (request.select1Checked) {
                return request.heatUnit == "kJ" ? &kFusionKJLimit : &kFusionKcalLimit;
            }
            return request.heatUnit == "kJ" ? &kVaporizationKJLimit : &kVaporizationKcalLimit;
        case mode::Conduction:
            return &kConductivityLimit;
        default:
            return nullptr;
    }
}

// The name ends up in "Invalid or missing value for ...!", so it must read well there.
std::string_view QuantityName(const CalcRequest& request) {
    switch (request.mode) {
        case mode::Expansion:
            return request.expansion == "linear" ? "length" : "volume";
        case mode::Transfer:
        case mode::Phases:
            return "mass";
        default:
            return "surface area";
    }
}

std::string_view ConstantName(int mode) {
    switch (mode) {
        case mode::Expansion:
            return "expansion coefficient";
        case mode::Transfer:
            return "specific heat";
        case mode::Phases:
            return "latent heat";
        case mode::Conduction:
            return "thermal conductivity";
        default:
            return "emissivity";
    }
}

// The typed number is stored unconverted in its own scale, so no rounding from a conversion there
// and back creeps into it.
Scales ToScales(double typed, std::string_view tempUnit) {
    if (tempUnit == kCelsiusUnit) {
        return {typed, CelsiusToFahrenheit(typed), CelsiusToKelvin(typed)};
    }
    if (tempUnit == kFahrenheitUnit) {
        return {FahrenheitToCelsius(typed), typed, FahrenheitToKelvin(typed)};
    }
    return {KelvinToCelsius(typed), KelvinToFahrenheit(typed), typed};
}

bool Shown(const std::optional<std::string>& field) {
    return field.has_value();
}
bool ShownAndFilled(const std::optional<std::string>& field) {
    return field && !field->empty();
}

// One run of the command. Each step records at most the first failure; once one is recorded
// the later checking steps are skipped.
class CommandRun {
public:
    CommandRun(const CalcRequest& request, FieldValues& values)
        : request_(request), values_(values) {}

    CalcCheck Run() {
        ReadTemperatures();
        // The order matters: the tests use numbers the readers store, and the exchange in the last
        // step swaps the scales that TestAbsoluteZero has filled in. Checking failure_ before each
        // step keeps a test from running on a number left from an earlier command.
        for (auto step : {&CommandRun::ReadQuantity, &CommandRun::ReadThickness,
                          &CommandRun::ReadConstants, &CommandRun::TestAbsoluteZero,
                          &CommandRun::TestConstantRanges, &CommandRun::TestPointOrExchange}) {
            if (failure_) {
                break;
            }
            (this->*step)();
        }
        // Needed after the loop as well, since the last step can fail too.
        if (failure_) {
            return *failure_;
        }
        return checked_;
    }

private:
    void Fail(std::string_view error, CalcField focus) {
        // With both temperatures below absolute zero, the second call changes neither the message
        // nor the focus.
        if (!failure_) {
            failure_ = CalcFailure{std::string(error), focus};
            if (request_.focusField) {
                request_.focusField(focus);
            }
        }
    }

    // A required field whose number must not be below 0 unless mayBeNegative; nullopt after a
    // failure.
    std::optional<double> ReadRequired(const std::string& text, bool mayBeNegative,
                                       std::string_view name, CalcField field) {
        if (text.empty()) {
            Fail(name, field);
            return std::nullopt;
        }
        const double number = ParseNumber(text);
        // Zero passes, so a thickness of 0 gets as far as ComputeResult. Not-a-number makes Less
        // throw here, but where negatives are allowed the comparison is skipped and the number
        // goes through to the range test.
        if (!mayBeNegative && Less(number, 0)) {
            Fail(name, field);
            return std::nullopt;
        }
        return number;
    }

    // Reading the second temperature does not depend on the first having been read: an empty
    // first temperature is recorded, and the second is still read.
    void ReadTemperatures() {
        if (request_.temperature.empty()) {
            // A phase change needs no temperature, so the count stays 0 and the second field is
            // not looked at.
            if (request_.mode == mode::Phases) {
                return;
            }
            Fail("temperature 1", CalcField::Temperature);
        } else {
            checked_.temperatureCount = 1;
            values_.temp1 = ParseNumber(request_.temperature);
        }
        if (!Shown(request_.temperature2)) {
            return;
        }
        if (request_.temperature2->empty()) {
            // In the scales mode the second temperature is optional; left empty, the count stays 1
            // and the table gets one row.
            if (request_.mode != mode::Scales) {
                Fail("temperature 2", CalcField::Temperature2);
            }
            return;
        }
        // The count becomes 2 even if the first temperature was empty, but that failure is already
        // recorded and stops the run before the count is used.
        checked_.temperatureCount = 2;
        values_.temp2 = ParseNumber(*request_.temperature2);
    }

    void ReadQuantity() {
        if (!Shown(request_.quantity)) {
            return;
        }
        if (auto number = ReadRequired(*request_.quantity, false, QuantityName(request_),
                                       CalcField::Quantity)) {
            values_.quantity = *number;
        }
    }

    void ReadThickness() {
        if (!Shown(request_.quantity2)) {
            return;
        }
        if (auto number =
                ReadRequired(*request_.quantity2, false, "thickness", CalcField::Quantity2)) {
            values_.quantity2 = *number;
        }
    }

    // The melting or boiling point is taken only together with an accepted constant; empty, it
    // keeps its earlier number, which then is not used.
    void ReadConstants() {
        if (!Shown(request_.constant)) {
            return;
        }
        const bool mayBeNegative = request_.mode == mode::Expansion;
        auto number = ReadRequired(*request_.constant, mayBeNegative, ConstantName(request_.mode),
                                   CalcField::Constant);
        if (!number) {
            return;
        }
        // Stored before its range is tested, so a constant refused by TestConstantRanges still
        // replaces the earlier one.
        values_.constant = *number;
        if (ShownAndFilled(request_.constant2)) {
            values_.constant2 = ParseNumber(*request_.constant2);
        }
    }

    // Both temperatures are tested even when the first fails, so that the focus ends in the
    // field of the first one below absolute zero.
    void TestAbsoluteZero() {
        const double typed[] = {values_.temp1, values_.temp2};
        const CalcField fields[] = {CalcField::Temperature, CalcField::Temperature2};
        // Bounded by the count because temp1 or temp2 may still hold the number of an earlier
        // command.
        for (int i = 0; i < checked_.temperatureCount; ++i) {
            checked_.temperatures[i] = ToScales(typed[i], request_.tempUnit);
            if (Less(checked_.temperatures[i].kelvin, 0)) {
                Fail(kBelowAbsoluteZero, fields[i]);
            }
        }
    }

    // The emissivity range is physics, not plausibility, so it holds even with the checking off.
    void TestConstantRanges() {
        const double constant = values_.constant;
        // Both bounds pass. ReadConstants already refuses an emissivity below 0 by its field name,
        // so in practice this message answers numbers above 1.
        if (request_.mode == mode::Radiation && (Less(constant, 0) || Greater(constant, 1))) {
            Fail(kEmissivityRange, CalcField::Constant);
            return;
        }
        if (request_.constantsCheckingDisabled) {
            return;
        }
        if (const ConstantLimit* limit = LimitFor(request_)) {
            // A linear coefficient of -1.2e-5 is tested as 1.2e-5 and passes, while -5e-5 is
            // tested as 5e-5 and exceeds 2.9e-5.
            const double tested = limit->absolute ? std::fabs(constant) : constant;
            if (Less(tested, limit->lowest) || Greater(tested, limit->highest)) {
                Fail(limit->message, CalcField::Constant);
            }
        }
    }

    // The melting or boiling point is always in °C, whatever scale the temperatures are typed in.
    void TestPointOrExchange() {
        if (request_.mode == mode::Phases) {
            if (ShownAndFilled(request_.constant2) && Less(CelsiusToKelvin(values_.constant2), 0)) {
                Fail(kBelowAbsoluteZero, CalcField::Constant2);
            }
        } else if (request_.mode == mode::Conduction && Less(values_.temp1, values_.temp2)) {
            // Numbers and scales must be swapped together: the field texts come from values_, but
            // the conduction formula reads checked_. Equal temperatures are left alone.
            std::swap(values_.temp1, values_.temp2);
            std::swap(checked_.temperatures[0], checked_.temperatures[1]);
            checked_.exchange =
                HotColdExchange{FormatGeneral(values_.temp1), FormatGeneral(values_.temp2)};
        }
    }

    const CalcRequest& request_;
    FieldValues& values_;
    // Empty until a step fails; Run returns it in place of checked_ when set.
    std::optional<CalcFailure> failure_;
    CheckedCalculation checked_;
};

// Multiplies step by step so that an overflow is reported by the multiplication where it happens.
double FourthPower(double x) {
    return Mul(Mul(Mul(x, x), x), x);
}

constexpr double kStefanBoltzmann = 5.67e-8;  // W/(m²·K⁴)
constexpr double kCentimetre = 0.01;          // m
constexpr double kThousand = 1000;            // m to mm, L to mL, J to kJ

}  // namespace

std::string DataErrorText(const CalcFailure& failure) {
    // The empty test comes first because front() on an empty string is undefined.
    if (!failure.error.empty() && failure.error.front() == '*') {
        return failure.error.substr(1);
    }
    return "Invalid or missing value for " + failure.error + "!";
}

CalcCheck CheckCalculation(const CalcRequest& request, FieldValues& values) {
    return CommandRun(request, values).Run();
}

double ComputeResult(int mode, const CheckedCalculation& checked, const FieldValues& values,
                     std::string_view heatUnit) {
    const Scales& first = checked.temperatures[0];
    const Scales& second = checked.temperatures[1];
    switch (mode) {
        case mode::Expansion:
            // A length of 2 with coefficient 1.2e-5, heated from 20 to 100 °C, gives 80 * 2.4e-5 *
            // 1000 = 1.92 mm. Cooling gives a negative result.
            return Mul(
                Mul(Sub(second.celsius, first.celsius), Mul(values.constant, values.quantity)),
                kThousand);
        case mode::Transfer: {
            const double heat =
                Mul(Sub(second.celsius, first.celsius), Mul(values.constant, values.quantity));
            // The factor must agree with ResultUnit, which labels "J" input as kJ: 2 kg at 4186
            // over 10 degrees is 83720 J, shown as 83.72.
            return heatUnit == "J" ? Div(heat, kThousand) : heat;
        }
        case mode::Phases:
            // Uses no temperature, as temperatureCount may be 0 here.
            return Mul(values.quantity, values.constant);
        case mode::Conduction:
            // First minus second, unlike the other modes, because the check has put the hot side
            // first. For 100 and 20 °C, constant 0.5, area 2 and thickness 4 cm this is 80 * 1 /
            // 0.04 = 2000.
            return Div(
                Mul(Sub(first.celsius, second.celsius), Mul(values.constant, values.quantity)),
                Mul(values.quantity2, kCentimetre));
        case mode::Radiation:
            // Fourth powers are only meaningful on the absolute scale, hence kelvin. The result is
            // positive when the second temperature is the higher.
            return Mul(Sub(FourthPower(second.kelvin), FourthPower(first.kelvin)),
                       Mul(Mul(kStefanBoltzmann, values.quantity), values.constant));
        default:
            throw std::invalid_argument("no result in calculation mode " + std::to_string(mode));
    }
}

std::optional<std::string> ResultUnit(int mode, std::string_view heatUnit) {
    if (mode == mode::Transfer) {
        return heatUnit == "J" ? "kJ" : "kcal";
    }
    if (mode == mode::Phases) {
        // Mass times latent heat is not converted, so the result keeps the unit of the constant.
        return std::string(heatUnit);
    }
    return std::nullopt;
}

}  // namespace kalorium
