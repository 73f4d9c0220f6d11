// Temperature scales: one or two temperatures in °C, °F and K, without a formula.
#include "modes/mode.h"

namespace kalorium {
namespace {

// Every conversion goes through °C, as the conversions themselves do.
void AddConversions(std::vector<WorkingStep>& steps, int index, const Scales& t, TempScale typed) {
    switch (typed) {
        case TempScale::Celsius:
            steps.emplace_back(
                ConversionStep{index, Conversion::CelsiusToFahrenheit, t.celsius, t.fahrenheit});
            steps.emplace_back(
                ConversionStep{index, Conversion::CelsiusToKelvin, t.celsius, t.kelvin});
            return;
        // The second conversion starts from the °C the first one worked out.
        case TempScale::Fahrenheit:
            steps.emplace_back(
                ConversionStep{index, Conversion::FahrenheitToCelsius, t.fahrenheit, t.celsius});
            steps.emplace_back(
                ConversionStep{index, Conversion::CelsiusToKelvin, t.celsius, t.kelvin, true});
            return;
        case TempScale::Kelvin:
            steps.emplace_back(
                ConversionStep{index, Conversion::KelvinToCelsius, t.kelvin, t.celsius});
            steps.emplace_back(ConversionStep{index, Conversion::CelsiusToFahrenheit, t.celsius,
                                              t.fahrenheit, true});
            return;
    }
}

// Per temperature: as typed, then its two conversions.
void ScalesWorking(const WorkingInput& in, std::optional<std::string>,
                   std::vector<WorkingStep>& steps) {
    const double typed[] = {in.values.temp1, in.values.temp2};
    for (int i = 0; i < in.checked.temperatureCount; ++i) {
        steps.emplace_back(TypedStep{i + 1, Typed(in, typed[i])});
        AddConversions(steps, i + 1, in.checked.temperatures[static_cast<std::size_t>(i)],
                       in.typedScale);
    }
}

constexpr ModeVariant kNoVariant{
    .captions = {},
    .quantity = std::nullopt,
    .kcalConstantCaption = std::nullopt,
    .limits = {nullptr, nullptr},
    .listed = {},
    .listed2 = {},
    .solidsOnly = false,
    .lines = {},  // no formula, no lines of one
};

constexpr ModeRow kScales{
    .mode = CalcMode::Scales,
    .title = TextId::ScalesTitle,
    .layout = {.temperatureCaption = TextId::Temperature1Caption,
               .shown = {.secondTemperature = true}},
    .variantBy = VariantBy::None,
    .variants = Twice(kNoVariant),
    .jouleUnit = HeatUnit::Joule,
    .checks = {.constant = Term::Emissivity, .secondTemperatureOptional = true},
    .needed = MaterialConstant::None,
    .formulaScale = TempScale::Celsius,
    .formula = nullptr,
    .working = ScalesWorking,
    .resultUnit = ResultUnitRule::Fixed,
};

}  // namespace

const ModeRow& ModeFile(ModeTag<CalcMode::Scales>) {
    return kScales;
}

}  // namespace kalorium
