#include "modes/working.h"

#include <utility>

namespace kalorium {
namespace {

// The scale each formula reads its temperatures in.
TempScale FormulaScale(CalcMode calcMode) {
    return calcMode == CalcMode::Radiation ? TempScale::Kelvin : TempScale::Celsius;
}

double InScale(const Scales& scales, TempScale scale) {
    switch (scale) {
        case TempScale::Celsius:
            return scales.celsius;
        case TempScale::Fahrenheit:
            return scales.fahrenheit;
        case TempScale::Kelvin:
            break;
    }
    return scales.kelvin;
}

// Every conversion of the scales mode goes through °C, as the conversions themselves do.
void AddConversions(std::vector<WorkingStep>& steps, int index, const Scales& t, TempScale typed) {
    switch (typed) {
        case TempScale::Celsius:
            steps.emplace_back(
                ConversionStep{index, Conversion::CelsiusToFahrenheit, t.celsius, t.fahrenheit});
            steps.emplace_back(
                ConversionStep{index, Conversion::CelsiusToKelvin, t.celsius, t.kelvin});
            return;
        case TempScale::Fahrenheit:
            steps.emplace_back(
                ConversionStep{index, Conversion::FahrenheitToCelsius, t.fahrenheit, t.celsius});
            steps.emplace_back(
                ConversionStep{index, Conversion::CelsiusToKelvin, t.celsius, t.kelvin});
            return;
        case TempScale::Kelvin:
            steps.emplace_back(
                ConversionStep{index, Conversion::KelvinToCelsius, t.kelvin, t.celsius});
            steps.emplace_back(
                ConversionStep{index, Conversion::CelsiusToFahrenheit, t.celsius, t.fahrenheit});
            return;
    }
}

class WorkingBuilder {
public:
    WorkingBuilder(const CalcRequest& request, const CheckedCalculation& checked,
                   const FieldValues& values)
        : request_(request), checked_(checked), values_(values), typedScale_(request.scale) {}

    // Temperature i (0 or 1) in the formula's scale, with the typed value beside it when it
    // was typed in another scale.
    GivenValue Temperature(Term term, int i) const {
        const TempScale scale = FormulaScale(request_.mode);
        GivenValue given{term, InScale(checked_.temperatures[static_cast<std::size_t>(i)], scale),
                         std::nullopt};
        if (typedScale_ != scale) {
            given.typed = TypedTemperature{i == 0 ? values_.temp1 : values_.temp2, typedScale_};
        }
        return given;
    }

    TypedTemperature Typed(double value) const { return {value, typedScale_}; }
    TempScale TypedScale() const { return typedScale_; }

private:
    const CalcRequest& request_;
    const CheckedCalculation& checked_;
    const FieldValues& values_;
    TempScale typedScale_;
};

HeatDirection DirectionOf(double result) {
    // The result is never not-a-number here: every value it is made of passed a comparison.
    if (result > 0) {
        return HeatDirection::Gains;
    }
    if (result < 0) {
        return HeatDirection::Loses;
    }
    return HeatDirection::Neither;
}

}  // namespace

Working DescribeWorking(const CalcRequest& request, const CheckedCalculation& checked,
                        const FieldValues& values, const std::optional<ResultTerms>& terms,
                        std::optional<std::string> source) {
    Working working{request.mode, {request.expansion, request.phaseChange, request.heatUnit}, {}};
    const bool linear = request.expansion == ExpansionKind::Linear;
    std::vector<WorkingStep>& steps = working.steps;
    const WorkingBuilder b(request, checked, values);
    steps.emplace_back(TitleStep{});
    if (!terms) {
        const double typed[] = {values.temp1, values.temp2};
        for (int i = 0; i < checked.temperatureCount; ++i) {
            steps.emplace_back(TypedStep{i + 1, b.Typed(typed[i])});
            AddConversions(steps, i + 1, checked.temperatures[static_cast<std::size_t>(i)],
                           b.TypedScale());
        }
        return working;
    }
    steps.emplace_back(FormulaStep{});
    const ResultTerms& t = *terms;
    const double celsius1 = checked.temperatures[0].celsius;
    const double celsius2 = checked.temperatures[1].celsius;
    switch (request.mode) {
        case CalcMode::Expansion:
            steps.emplace_back(
                GivenStep{{{Term::ExpansionCoefficient, values.constant, std::nullopt},
                           {linear ? Term::Length : Term::Volume, values.quantity, std::nullopt},
                           b.Temperature(Term::Temperature1, 0),
                           b.Temperature(Term::Temperature2, 1)},
                          std::move(source)});
            steps.emplace_back(
                SubstitutionStep{{values.constant, values.quantity, celsius2, celsius1}, t.amount});
            steps.emplace_back(
                FactorStep{linear ? UnitFactor::MetreToMillimetre : UnitFactor::LitreToMillilitre,
                           t.amount, kThousand, t.result});
            break;
        case CalcMode::Transfer:
            steps.emplace_back(GivenStep{{{Term::SpecificHeat, values.constant, std::nullopt},
                                          {Term::Mass, values.quantity, std::nullopt},
                                          b.Temperature(Term::Temperature1, 0),
                                          b.Temperature(Term::Temperature2, 1)},
                                         std::move(source)});
            steps.emplace_back(
                SubstitutionStep{{values.constant, values.quantity, celsius2, celsius1}, t.amount});
            break;
        case CalcMode::Phases: {
            GivenStep given{{{Term::Mass, values.quantity, std::nullopt},
                             {Term::LatentHeat, values.constant, std::nullopt}},
                            std::move(source)};
            if (checked.temperatureCount > 0) {
                given.values.push_back(b.Temperature(Term::Temperature, 0));
            }
            steps.emplace_back(std::move(given));
            steps.emplace_back(SubstitutionStep{{values.quantity, values.constant}, t.result});
            if (checked.temperatureCount > 0) {
                steps.emplace_back(PhaseStep{});
            }
            break;
        }
        case CalcMode::Conduction:
            if (checked.exchange) {
                steps.emplace_back(ExchangeStep{b.Typed(values.temp1), b.Typed(values.temp2)});
            }
            steps.emplace_back(GivenStep{{{Term::Conductivity, values.constant, std::nullopt},
                                          {Term::Area, values.quantity, std::nullopt},
                                          {Term::Thickness, values.quantity2, std::nullopt},
                                          b.Temperature(Term::Temperature1, 0),
                                          b.Temperature(Term::Temperature2, 1)},
                                         std::move(source)});
            steps.emplace_back(FactorStep{UnitFactor::CentimetreToMetre, values.quantity2,
                                          kCentimetre, t.thickness});
            steps.emplace_back(SubstitutionStep{
                {values.constant, values.quantity, celsius1, celsius2, t.thickness}, t.result});
            break;
        case CalcMode::Radiation:
            steps.emplace_back(GivenStep{{{Term::StefanBoltzmann, kStefanBoltzmann, std::nullopt},
                                          {Term::Area, values.quantity, std::nullopt},
                                          {Term::Emissivity, values.constant, std::nullopt},
                                          b.Temperature(Term::Absolute1, 0),
                                          b.Temperature(Term::Absolute2, 1)},
                                         std::move(source)});
            steps.emplace_back(
                SubstitutionStep{{kStefanBoltzmann, values.quantity, values.constant,
                                  checked.temperatures[1].kelvin, checked.temperatures[0].kelvin},
                                 t.result});
            steps.emplace_back(DirectionStep{DirectionOf(t.result)});
            break;
        case CalcMode::Scales:
            break;
    }
    steps.emplace_back(ResultStep{});
    return working;
}

}  // namespace kalorium
