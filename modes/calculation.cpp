/*
 * Checks the typed fields of a calculation, then evaluates the formula of its mode.
 * CheckCalculation makes one CommandRun, whose steps first parse texts into the caller's
 * FieldValues and then test those numbers, stopping after the first step that fails. What differs
 * between modes comes from the row RowOf gives: the checks, the limits, the formula and the rule
 * for the result's unit. EvaluateResult expects the FieldValues and the CheckedCalculation of the
 * same successful check, since an exchange of temperatures changes both.
 */
#include "modes/calculation.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/checked_math.h"
#include "core/number_text.h"
#include "modes/mode.h"
#include "modes/quantities.h"

namespace kalorium {
namespace {

constexpr CalcFailure Missing(TextId field, CalcField focus) {
    return {FailureKind::MissingValue, field, {}, {}, focus};
}

constexpr CalcFailure Message(TextId message, CalcField focus) {
    return {FailureKind::Message, message, {}, {}, focus};
}

// The failure holds only views of the limit's two texts, so these must outlive it.
constexpr CalcFailure BeyondLimit(const ConstantLimit& limit) {
    return {FailureKind::Message, limit.message, limit.lowestText, limit.highestText,
            CalcField::Constant};
}

ModeChoice ChoiceOf(const CalcRequest& request) {
    return {request.expansion, request.phaseChange, request.heatUnit};
}

// Gives nullptr where the variant sets no limit for this heat unit; the caller then skips the
// test.
const ConstantLimit* LimitFor(const CalcRequest& request) {
    const ModeRow& row = RowOf(request.mode);
    return VariantOf(row, ChoiceOf(request)).limits[HeatIndex(row, request.heatUnit)];
}

// value() throws std::bad_optional_access for a term that has no field name, so only terms with an
// edit field may be passed.
TextId FieldName(Term term) {
    return QuantityOf(term).fieldName.value();
}

TextId QuantityName(const CalcRequest& request) {
    return FieldName(VariantOf(RowOf(request.mode), ChoiceOf(request)).quantity.value());
}

// The typed number goes unchanged into its own scale and only the other two are computed, so no
// rounding creeps into what the user typed.
Scales ToScales(double typed, TempScale scale) {
    switch (scale) {
        case TempScale::Celsius:
            return {typed, CelsiusToFahrenheit(typed), CelsiusToKelvin(typed)};
        case TempScale::Fahrenheit:
            return {FahrenheitToCelsius(typed), typed, FahrenheitToKelvin(typed)};
        case TempScale::Kelvin:
            break;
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
    // Keeps references to the request, the row's checks and the values; all three must outlive the
    // run.
    CommandRun(const CalcRequest& request, FieldValues& values)
        : request_(request), checks_(RowOf(request.mode).checks), values_(values) {}

    CalcCheck Run() {
        ReadTemperatures();
        // Readers come before tests, and each accepted number is stored at once. With an empty
        // mass, for example, the temperatures are already new while the constants keep their
        // earlier numbers.
        for (auto step : {&CommandRun::ReadQuantity, &CommandRun::ReadThickness,
                          &CommandRun::ReadConstants, &CommandRun::TestAbsoluteZero,
                          &CommandRun::TestConstantRanges, &CommandRun::TestPointOrExchange}) {
            if (failure_) {
                break;
            }
            (this->*step)();
        }
        if (failure_) {
            return *failure_;
        }
        return checked_;
    }

private:
    // The first failure wins and moves the focus once, so a step may carry on after failing and
    // call this again without harm. The callback may be unset.
    void Fail(const CalcFailure& failure) {
        if (!failure_) {
            failure_ = failure;
            if (request_.focusField) {
                request_.focusField(failure.focus);
            }
        }
    }

    // A required field whose number must not be below 0 unless mayBeNegative; nullopt after a
    // failure.
    std::optional<double> ReadRequired(const std::string& text, bool mayBeNegative, TextId name,
                                       CalcField field) {
        if (text.empty()) {
            Fail(Missing(name, field));
            return std::nullopt;
        }
        const double number = ParseNumber(text);
        // A negative number is reported like an empty field. Zero passes: a thickness of 0 is
        // accepted here and fails only in the formula's division.
        if (!mayBeNegative && Less(number, 0)) {
            Fail(Missing(name, field));
            return std::nullopt;
        }
        return number;
    }

    // Reading the second temperature does not depend on the first having been read: an empty
    // first temperature is recorded, and the second is still read.
    void ReadTemperatures() {
        if (request_.temperature.empty()) {
            // The count stays 0, so no temperature is converted or tested, and temp1 keeps its
            // earlier number.
            if (checks_.temperatureOptional) {
                return;
            }
            Fail(Missing(FieldName(Term::Temperature1), CalcField::Temperature));
        } else {
            checked_.temperatureCount = 1;
            values_.temp1 = ParseNumber(request_.temperature);
        }
        if (!Shown(request_.temperature2)) {
            return;
        }
        if (request_.temperature2->empty()) {
            if (!checks_.secondTemperatureOptional) {
                Fail(Missing(FieldName(Term::Temperature2), CalcField::Temperature2));
            }
            return;
        }
        // The count becomes 2 even if the first temperature was missing. That failure is already
        // recorded, so the steps that use the count do not run.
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
        if (auto number = ReadRequired(*request_.quantity2, false, FieldName(Term::Thickness),
                                       CalcField::Quantity2)) {
            values_.quantity2 = *number;
        }
    }

    // The melting or boiling point is taken only together with an accepted constant; empty, it
    // keeps its earlier number, which then is not used.
    void ReadConstants() {
        if (!Shown(request_.constant)) {
            return;
        }
        auto number = ReadRequired(*request_.constant, checks_.constantMayBeNegative,
                                   FieldName(checks_.constant), CalcField::Constant);
        // After a rejected constant the point's text is not even parsed, so a text there that is
        // not a number cannot throw.
        if (!number) {
            return;
        }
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
        for (int i = 0; i < checked_.temperatureCount; ++i) {
            // This also fills the scales that the check returns and that TestPointOrExchange may
            // swap, so it has to run before that step.
            checked_.temperatures[i] = ToScales(typed[i], request_.scale);
            // Testing in kelvin lets the one bound 0 serve all three typed scales: -273.16 °C
            // becomes about -0.01 K and fails.
            if (Less(checked_.temperatures[i].kelvin, 0)) {
                Fail(Message(TextId::BelowAbsoluteZeroMessage, fields[i]));
            }
        }
    }

    // A range of physics, unlike a plausible limit, holds even with the checking off.
    void TestConstantRanges() {
        const double constant = values_.constant;
        // Both bounds belong to the range: with 0 to 1, a constant of 1 passes and 1.01 fails.
        if (const auto& range = checks_.constantRange;
            range && (Less(constant, range->lowest) || Greater(constant, range->highest))) {
            Fail(Message(range->message, CalcField::Constant));
            return;
        }
        if (request_.constantsCheckingDisabled) {
            return;
        }
        if (const ConstantLimit* limit = LimitFor(request_)) {
            // A limit on size ignores the sign: with limits 5 and 50, a constant of -20 is tested
            // as 20 and passes.
            const double tested = limit->tested == LimitOf::Size ? std::fabs(constant) : constant;
            if (Less(tested, limit->lowest) || Greater(tested, limit->highest)) {
                Fail(BeyondLimit(*limit));
            }
        }
    }

    // The melting or boiling point is always in °C, whatever scale the temperatures are typed in.
    void TestPointOrExchange() {
        if (checks_.pointInCelsius) {
            // Without the filled test, an empty field would be judged by the number left from an
            // earlier command.
            if (ShownAndFilled(request_.constant2) && Less(CelsiusToKelvin(values_.constant2), 0)) {
                Fail(Message(TextId::BelowAbsoluteZeroMessage, CalcField::Constant2));
            }
        } else if (checks_.hotFirst && Less(values_.temp1, values_.temp2)) {
            // The typed numbers and their converted scales must be swapped together, or the
            // formula and the table would disagree. Typed 20 and 100 become temp1 100 and temp2
            // 20, with the texts "100" and "20"; equal temperatures are left alone.
            std::swap(values_.temp1, values_.temp2);
            std::swap(checked_.temperatures[0], checked_.temperatures[1]);
            checked_.exchange =
                HotColdExchange{FormatGeneral(values_.temp1), FormatGeneral(values_.temp2)};
        }
    }

    const CalcRequest& request_;
    const ModeChecks& checks_;
    FieldValues& values_;
    std::optional<CalcFailure> failure_;
    CheckedCalculation checked_;
};

}  // namespace

CalcCheck CheckCalculation(const CalcRequest& request, FieldValues& values) {
    return CommandRun(request, values).Run();
}

ResultTerms EvaluateResult(CalcMode mode, const CheckedCalculation& checked,
                           const FieldValues& values, HeatUnit heatUnit) {
    const ResultFormula formula = RowOf(mode).formula;
    // A null formula marks a mode without a result, the same condition HasResult reports, so
    // callers can ask there first and avoid the exception.
    if (formula == nullptr) {
        throw std::invalid_argument("no result in calculation mode " +
                                    std::to_string(IndexOf(mode)));
    }
    return formula(checked, values, heatUnit);
}

std::optional<HeatUnit> ResultUnit(CalcMode mode, HeatUnit heatUnit) {
    switch (RowOf(mode).resultUnit) {
        case ResultUnitRule::Fixed:
            return std::nullopt;
        case ResultUnitRule::ShownInKJ:
            // Work done in joules is shown in kJ because the formula divides the amount by 1000:
            // 334880 J reads 334.88 kJ.
            return heatUnit == HeatUnit::Joule ? HeatUnit::Kilojoule : HeatUnit::Kilocalorie;
        case ResultUnitRule::AsWorked:
            return heatUnit;
    }
    return std::nullopt;
}

bool ResultUnitBeforeResult(CalcMode mode) {
    // AsWorked passes the heat unit through unchanged, so the label can be written without waiting
    // for the formula.
    return RowOf(mode).resultUnit == ResultUnitRule::AsWorked;
}

bool HasResult(CalcMode mode) {
    return RowOf(mode).formula != nullptr;
}

bool TellsPhase(CalcMode mode) {
    return RowOf(mode).tellsPhase;
}

}  // namespace kalorium
