/*
 * Pins the temperature conversions to exact double results. A table runs single conversions
 * through function pointers, a second test checks that Fahrenheit to Kelvin and back equals the
 * route through Celsius, and the rest cover overflow and the bytes of the unit texts.
 */
#include "core/temperature.h"

#include <gtest/gtest.h>

#include "core/checked_math.h"

namespace kalorium {
namespace {

struct ConversionCase {
    const char* name;
    double (*convert)(double);
    double input;
    double expected;  // compared bit for bit
};

TEST(Temperature, ConversionsAreBitExact) {
    // The long decimals are what double arithmetic leaves: -459.67 F comes out one rounding step
    // below -273.15 C, so its Kelvin value is -5.68e-14, not 0.
    const ConversionCase cases[] = {
        {"absolute zero C to F", CelsiusToFahrenheit, -273.15, -459.66999999999996},
        {"absolute zero C to K", CelsiusToKelvin, -273.15, 0},
        {"body temperature C to F", CelsiusToFahrenheit, 37, 98.60000000000001},
        {"body temperature F to C", FahrenheitToCelsius, 98.6, 37},
        {"minus forty C to F", CelsiusToFahrenheit, -40, -40},
        {"minus forty F to C", FahrenheitToCelsius, -40, -40},
        {"zero K to C", KelvinToCelsius, 0, -273.15},
        {"zero K to F", KelvinToFahrenheit, 0, -459.66999999999996},
        {"F absolute zero to K", FahrenheitToKelvin, -459.67, -5.684341886080802e-14},
        {"freezing F to K", FahrenheitToKelvin, 32, 273.15},
        {"boiling F to C", FahrenheitToCelsius, 212, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.convert(c.input), c.expected);
    }
}

TEST(Temperature, TwoStepConversionsEqualTheOneStepRoutines) {
    for (double x : {-459.67, -40.0, 0.0, 12.345, 98.6, 1e10}) {
        EXPECT_EQ(FahrenheitToKelvin(x), CelsiusToKelvin(FahrenheitToCelsius(x)));
        EXPECT_EQ(KelvinToFahrenheit(x), CelsiusToFahrenheit(KelvinToCelsius(x)));
    }
}

TEST(Temperature, HugeValueOverflows) {
    // 1.7e308 times 9/5 is about 3.06e308, past the largest double of about 1.8e308.
    EXPECT_THROW(CelsiusToFahrenheit(1.7e308), ArithmeticError);
    EXPECT_THROW(KelvinToFahrenheit(-1.7e308), ArithmeticError);
}

TEST(Temperature, UnitTextsAreUtf8) {
    // The literal is split because C is a hex digit and would otherwise join the escape before it.
    EXPECT_EQ(kCelsiusUnit,
              "\xC2\xB0"
              "C");
    EXPECT_EQ(kFahrenheitUnit.size(), 3u);
    EXPECT_EQ(kKelvinUnit, "K");
}

}  // namespace
}  // namespace kalorium
