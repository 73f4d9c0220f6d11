// Temperature scales: one or two temperatures in °C, °F and K, without a formula.
#include "modes/mode.h"

namespace kalorium {
namespace {

// Every conversion goes through °C, as the conversions themselves do; the second one starts
// from the °C the first one worked out, where the temperature was typed in another scale.
void AddConversions(std::vector<WorkingStep>& steps, int index, const Scales& t,
                    const TypedTemperature& typed) {
    const std::string& text = typed.asTyped;
    switch (typed.scale) {
        case TempScale::Celsius:
            steps.emplace_back(ConversionStep{index, Conversion::CelsiusToFahrenheit, t.celsius,
                                              t.fahrenheit, text});
            steps.emplace_back(
                ConversionStep{index, Conversion::CelsiusToKelvin, t.celsius, t.kelvin, text});
            return;
        case TempScale::Fahrenheit:
            steps.emplace_back(ConversionStep{index, Conversion::FahrenheitToCelsius, t.fahrenheit,
                                              t.celsius, text});
            steps.emplace_back(
                ConversionStep{index, Conversion::CelsiusToKelvin, t.celsius, t.kelvin, ""});
            return;
        case TempScale::Kelvin:
            steps.emplace_back(
                ConversionStep{index, Conversion::KelvinToCelsius, t.kelvin, t.celsius, text});
            steps.emplace_back(ConversionStep{index, Conversion::CelsiusToFahrenheit, t.celsius,
                                              t.fahrenheit, ""});
            return;
    }
}

// Per temperature: as typed, then its two conversions.
void ScalesWorking(const WorkingInput& in, std::optional<std::string>,
                   std::vector<WorkingStep>& steps) {
    for (int i = 0; i < in.checked.temperatureCount; ++i) {
        const TypedTemperature typed = Typed(in, i);
        steps.emplace_back(TypedStep{i + 1, typed});
        AddConversions(steps, i + 1, in.checked.temperatures[static_cast<std::size_t>(i)], typed);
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
