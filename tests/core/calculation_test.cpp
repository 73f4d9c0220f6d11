/*
 * Tests the way from typed texts to a shown result. CheckCalculation reads the texts of a
 * CalcRequest into FieldValues and returns either the first failure or a CheckedCalculation, or it
 * throws on unreadable text and arithmetic errors. ComputeResult then takes the checked data
 * together with the same FieldValues, so the check has to run before it. Small builders make a
 * request for one mode each, and InScale and Unchecked change one setting of a finished request.
 * The table tests name the running row through SCOPED_TRACE, so a failure points to its case.
 */
#include "core/calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

#include "core/checked_math.h"
#include "core/number_text.h"
#include "tests/constant_bounds.h"

namespace kalorium {
namespace {

// Requests as the window builds them: the fields each mode's layout shows, nothing else.
CalcRequest Temperatures(std::string t1, std::optional<std::string> t2 = "") {
    CalcRequest r;
    r.mode = CalcMode::Scales;
    r.temperature = std::move(t1);
    // An empty text stands for a second field that is shown but blank, nullopt for a layout
    // without one. Scales accepts the blank and counts one temperature, while Transfer with the
    // same blank fails as "temperature 2".
    r.temperature2 = std::move(t2);
    return r;
}

CalcRequest Expansion(std::string t1, std::string t2, std::string length, std::string alpha,
                      ExpansionKind kind = ExpansionKind::Linear) {
    CalcRequest r = Temperatures(std::move(t1), std::move(t2));
    // Temperatures leaves the mode at Scales, so the mode has to be set after that call; without
    // this line the request would be checked as a scale conversion.
    r.mode = CalcMode::Expansion;
    r.quantity = std::move(length);
    r.constant = std::move(alpha);
    r.expansion = kind;
    return r;
}

CalcRequest Transfer(std::string t1, std::string t2, std::string mass, std::string heat,
                     HeatUnit unit = HeatUnit::Joule) {
    CalcRequest r = Temperatures(std::move(t1), std::move(t2));
    r.mode = CalcMode::Transfer;
    r.quantity = std::move(mass);
    r.constant = std::move(heat);
    // The unit picks the range the specific heat is held to: 1 is the top of the kcal range but
    // far below the 128 that joules need.
    r.heatUnit = unit;
    return r;
}

CalcRequest Phase(std::string t, std::string mass, std::string latent, std::string point,
                  HeatUnit unit = HeatUnit::Kilojoule, bool melting = true) {
    // This mode has no second temperature, hence nullopt. The first may stay empty: the check then
    // passes with no temperature counted, and the product of mass and latent heat does not need
    // one.
    CalcRequest r = Temperatures(std::move(t), std::nullopt);
    r.mode = CalcMode::Phases;
    r.quantity = std::move(mass);
    r.constant = std::move(latent);
    // The point is read as Celsius whatever the scale of the request: -274 is refused even in a
    // Kelvin request whose temperature is 300. An empty point is accepted.
    r.constant2 = std::move(point);
    r.heatUnit = unit;
    r.phaseChange = melting ? PhaseChangeKind::Fusion : PhaseChangeKind::Vaporization;
    return r;
}

CalcRequest Conduction(std::string hot, std::string cold, std::string area, std::string thickness,
                       std::string k) {
    // The arguments go in as given, whichever is hotter. Some tests pass the colder one first to
    // make the check exchange the two.
    CalcRequest r = Temperatures(std::move(hot), std::move(cold));
    r.mode = CalcMode::Conduction;
    r.quantity = std::move(area);
    r.quantity2 = std::move(thickness);
    r.constant = std::move(k);
    return r;
}

CalcRequest Radiation(std::string object, std::string environment, std::string area,
                      std::string emissivity) {
    // The order of the two decides the sign of the result: an object at 0 in surroundings of 100
    // gains 783.66, and with the values swapped it loses the same amount.
    CalcRequest r = Temperatures(std::move(object), std::move(environment));
    r.mode = CalcMode::Radiation;
    r.quantity = std::move(area);
    r.constant = std::move(emissivity);
    return r;
}

CalcRequest InScale(CalcRequest r, TempScale scale) {
    // Only the scale changes, not the texts, so the same digits mean another temperature: 0 is an
    // ordinary Celsius value but absolute zero in Kelvin.
    r.scale = scale;
    return r;
}

constexpr auto kFahrenheit = TempScale::Fahrenheit;
constexpr auto kKelvin = TempScale::Kelvin;
constexpr auto kVolume = ExpansionKind::Volume;
constexpr auto kKcal = HeatUnit::Kilocalorie;
constexpr auto kKJ = HeatUnit::Kilojoule;

CalcRequest Unchecked(CalcRequest r) {
    // This lifts the range limits of the constants and nothing more. A specific heat of 4186.01
    // then passes, while -1 still fails its sign test and an emissivity of 1.5 is still refused.
    r.constantsCheckingDisabled = true;
    return r;
}

// The leading asterisk marks a complete message; an error without it is a field name that
// DataErrorText puts into its own sentence.
const std::string kBelowZero = "*Temperature cannot be under absolute zero!";

// A row holds the raw error, asterisk included, and the field that gets the focus. Its request has
// no focus callback; the loop adds one to its own copy.
struct FailureCase {
    const char* name;
    CalcRequest request;
    std::string error;
    CalcField focus;
};

TEST(CheckCalculation, ReportsTheFirstFailureWithItsFocus) {
    // The rows pin the order of the checks: missing or negative entries come first, from the
    // temperatures through the quantities to the constant, then absolute zero, then the range of
    // the constant, and last the melting or boiling point. So -300 with an empty mass reports the
    // mass, and -300 with a specific heat of 1 reports the temperature.
    const FailureCase cases[] = {
        {"scales temperature 1 empty", Temperatures("", "20"), "temperature 1",
         CalcField::Temperature},
        {"both temperatures empty name the first", Transfer("", "", "1", "4186"), "temperature 1",
         CalcField::Temperature},
        {"length and temperature 1 empty", Expansion("", "20", "", "0.000012"), "temperature 1",
         CalcField::Temperature},
        {"temperature 2 empty", Transfer("20", "", "1", "4186"), "temperature 2",
         CalcField::Temperature2},
        {"length empty", Expansion("20", "100", "", "0.000012"), "length", CalcField::Quantity},
        {"volume negative", Expansion("20", "100", "-1", "0.0001", kVolume), "volume",
         CalcField::Quantity},
        {"mass missing wins over absolute zero", Transfer("-300", "20", "", "4186"), "mass",
         CalcField::Quantity},
        {"phase mass empty", Phase("", "", "334", ""), "mass", CalcField::Quantity},
        {"surface area negative", Radiation("0", "100", "-0.1", "1"), "surface area",
         CalcField::Quantity},
        {"thickness empty", Conduction("20", "100", "10", "", "0.8"), "thickness",
         CalcField::Quantity2},
        {"thickness negative", Conduction("100", "20", "10", "-2", "0.8"), "thickness",
         CalcField::Quantity2},
        {"expansion coefficient empty", Expansion("20", "100", "1", ""), "expansion coefficient",
         CalcField::Constant},
        {"specific heat negative", Unchecked(Transfer("20", "100", "1", "-1")), "specific heat",
         CalcField::Constant},
        {"latent heat empty", Phase("0", "2", "", "0"), "latent heat", CalcField::Constant},
        {"conductivity negative", Conduction("100", "20", "10", "20", "-0.8"),
         "thermal conductivity", CalcField::Constant},
        {"emissivity empty", Radiation("0", "100", "1", ""), "emissivity", CalcField::Constant},
        {"celsius below absolute zero", Temperatures("-273.16"), kBelowZero,
         CalcField::Temperature},
        {"fahrenheit absolute zero rounds below", InScale(Temperatures("-459.67"), kFahrenheit),
         kBelowZero, CalcField::Temperature},
        {"minus infinity is below absolute zero", Temperatures("-inf"), kBelowZero,
         CalcField::Temperature},
        {"both below absolute zero focus the first", Temperatures("-300", "-400"), kBelowZero,
         CalcField::Temperature},
        {"only temperature 2 below absolute zero", Temperatures("20", "-300"), kBelowZero,
         CalcField::Temperature2},
        {"kelvin negative", InScale(Transfer("-1", "20", "1", "4186"), kKelvin), kBelowZero,
         CalcField::Temperature},
        {"absolute zero wins over the limits", Transfer("-300", "20", "1", "1"), kBelowZero,
         CalcField::Temperature},
        {"emissivity above 1", Radiation("0", "100", "1", "1.5"),
         "*Emissivity must be a value between 0 and 1!", CalcField::Constant},
        {"emissivity above 1 with checking disabled", Unchecked(Radiation("0", "100", "1", "1.5")),
         "*Emissivity must be a value between 0 and 1!", CalcField::Constant},
        {"linear coefficient too small", Expansion("20", "100", "1", "3.9e-7"),
         "*Coefficient of linear expansion is supposed to be between \u00B10.4E-6 and \u00B129E-6!",
         CalcField::Constant},
        {"negative linear coefficient too large", Expansion("20", "100", "1", "-2.91e-5"),
         "*Coefficient of linear expansion is supposed to be between \u00B10.4E-6 and \u00B129E-6!",
         CalcField::Constant},
        {"volume coefficient too large", Expansion("20", "100", "1", "0.00341", kVolume),
         "*Coefficient of volume expansion is supposed to be between \u00B11E-6 and \u00B13400E-6!",
         CalcField::Constant},
        {"specific heat J below", Transfer("20", "100", "1", "127.99"),
         "*Specific heat is supposed to be between 128 and 4186!", CalcField::Constant},
        {"specific heat J above", Transfer("20", "100", "1", "4186.01"),
         "*Specific heat is supposed to be between 128 and 4186!", CalcField::Constant},
        {"specific heat J zero", Transfer("20", "100", "1", "0"),
         "*Specific heat is supposed to be between 128 and 4186!", CalcField::Constant},
        {"specific heat kcal above", Transfer("20", "100", "1", "1.01", kKcal),
         "*Specific heat is supposed to be between 0.0305 and 1!", CalcField::Constant},
        {"fusion kJ above", Phase("0", "1", "380.5", ""),
         "*Latent heat of fusion is supposed to be between 5.23 and 380!", CalcField::Constant},
        {"fusion kcal below", Phase("0", "1", "1.2", "", kKcal),
         "*Latent heat of fusion is supposed to be between 1.25 and 90!", CalcField::Constant},
        {"vaporization kJ below", Phase("0", "1", "20", "", kKJ, false),
         "*Latent heat of vaporization is supposed to be between 20.9 and 11400!",
         CalcField::Constant},
        {"vaporization kcal above", Phase("0", "1", "2721", "", kKcal, false),
         "*Latent heat of vaporization is supposed to be between 4.99 and 2720!",
         CalcField::Constant},
        {"conductivity below", Conduction("100", "20", "10", "20", "0.009"),
         "*Thermal Conductivity is supposed to be between 0.010 and 2000!", CalcField::Constant},
        {"boiling point below absolute zero", Phase("20", "1", "2000", "-300", kKJ, false),
         kBelowZero, CalcField::Constant2},
        {"melting point is celsius in any scale",
         InScale(Phase("300", "1", "334", "-274"), kKelvin), kBelowZero, CalcField::Constant2},
        {"latent heat range wins over the point", Phase("20", "1", "1", "-300"),
         "*Latent heat of fusion is supposed to be between 5.23 and 380!", CalcField::Constant},
        {"missing thickness stops the exchange", Conduction("20", "100", "10", "", "0.8"),
         "thickness", CalcField::Quantity2},
        {"earlier failure wins over a nan temperature", Transfer("nan", "20", "", "4186"), "mass",
         CalcField::Quantity},
        {"earlier failure wins over a nan quantity", Transfer("", "20", "nan", "4186"),
         "temperature 1", CalcField::Temperature},
        {"earlier failure wins over a nan point", Phase("20", "1", "1", "nan"),
         "*Latent heat of fusion is supposed to be between 5.23 and 380!", CalcField::Constant},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh values for each row matter because a command leaves fields it does not reach, or
        // finds empty, at their earlier numbers.
        FieldValues values;
        std::vector<CalcField> focused;
        // The row is const, so the callback goes into a copy. The lambda refers to the vector
        // declared just above, which outlives the check within the same pass.
        CalcRequest request = c.request;
        request.focusField = [&focused](CalcField field) { focused.push_back(field); };
        const CalcCheck check = CheckCalculation(request, values);
        // std::get below would throw on the other alternative. A failed ASSERT leaves the whole
        // test, so the rows after it do not run.
        ASSERT_TRUE(std::holds_alternative<CalcFailure>(check));
        EXPECT_EQ(std::get<CalcFailure>(check).error, c.error);
        EXPECT_EQ(std::get<CalcFailure>(check).focus, c.focus);
        // Only the first failure moves the focus.
        EXPECT_EQ(focused, std::vector<CalcField>{c.focus});
    }
}

TEST(CheckCalculation, BoundsAndHiddenFieldsPass) {
    // Limits are inclusive, so each bound itself has to pass. Fahrenheit is the exception through
    // rounding: -459.67 converts to slightly less than absolute zero and is refused, so the row
    // here uses -459.66, about -273.144 in Celsius.
    const std::pair<const char*, CalcRequest> cases[] = {
        {"celsius absolute zero", Temperatures("-273.15")},
        {"kelvin zero", InScale(Temperatures("0"), kKelvin)},
        {"fahrenheit just above absolute zero", InScale(Temperatures("-459.66"), kFahrenheit)},
        {"plus infinity", Temperatures("inf", "")},
        {"hidden fields are not read", Temperatures("20", "30")},
        {"phase without temperature or point", Phase("", "2", "334", "")},
        {"negative linear coefficient in range", Expansion("20", "100", "1", "-1.2e-5")},
        {"linear bounds", Expansion("20", "100", "1", "2.9e-5")},
        {"specific heat lowest", Transfer("20", "100", "1", "128")},
        {"specific heat highest", Transfer("20", "100", "1", "4186")},
        {"specific heat zero unchecked", Unchecked(Transfer("20", "100", "1", "0"))},
        {"specific heat beyond limits unchecked", Unchecked(Transfer("20", "100", "1", "4186.01"))},
        {"zero mass", Transfer("20", "100", "0", "4186")},
        {"conductivity lowest", Conduction("100", "20", "10", "20", "0.01")},
        {"conductivity highest", Conduction("100", "20", "10", "20", "2000")},
        {"emissivity zero", Radiation("0", "100", "1", "0")},
        {"emissivity one", Radiation("0", "100", "1", "1")},
        {"melting point at absolute zero", Phase("20", "1", "334", "-273.15")},
    };
    for (const auto& [name, request] : cases) {
        SCOPED_TRACE(name);
        FieldValues values;
        EXPECT_TRUE(std::holds_alternative<CheckedCalculation>(CheckCalculation(request, values)));
    }
}

using testing::BoundedConstant;

// A request in which only the constant of the given kind can fail.
CalcRequest WithConstant(BoundedConstant constant, std::string value) {
    switch (constant) {
        case BoundedConstant::LinearExpansion:
            return Expansion("20", "100", "1", std::move(value));
        case BoundedConstant::VolumeExpansion:
            return Expansion("20", "100", "1", std::move(value), "volume");
        case BoundedConstant::SpecificHeatJ:
            return Transfer("20", "100", "1", std::move(value));
        case BoundedConstant::SpecificHeatKcal:
            return Transfer("20", "100", "1", std::move(value), "kcal");
        case BoundedConstant::FusionKJ:
            // Temperature 0 passes and the empty point is accepted, so the latent heat is the only
            // entry left to refuse; the default arguments give kilojoules and melting.
            return Phase("0", "1", std::move(value), "");
        case BoundedConstant::FusionKcal:
            return Phase("0", "1", std::move(value), "", "kcal");
        case BoundedConstant::VaporizationKJ:
            return Phase("0", "1", std::move(value), "", "kJ", false);
        case BoundedConstant::VaporizationKcal:
            return Phase("0", "1", std::move(value), "", "kcal", false);
        case BoundedConstant::Conductivity:
            // The hotter temperature comes first, so no exchange takes part in the test of the
            // limit.
            return Conduction("100", "20", "10", "20", std::move(value));
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return {};
}

// A text that reads back as exactly this double.
std::string ExactText(double value) {
    char text[32];
    // 17 significant digits are enough to bring back any double. The longest text, with sign,
    // point and a three-digit exponent as in -1.2345678901234567e-308, takes 24 characters and the
    // terminator, so 32 bytes hold it.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Each limit holds at both of its bounds and refuses the next double beyond either; an expansion
// coefficient counts by its size, so its negative bounds hold too. With the checking disabled
// every one of them passes.
TEST(CheckCalculation, HoldsEachConstantLimitExactlyAtItsBounds) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    for (const auto& bounds : testing::kConstantBounds) {
        SCOPED_TRACE(bounds.name);
        std::vector<double> inside{bounds.lowest, bounds.highest};
        // nextafter gives the neighbouring double, toward zero for the lower bound and toward
        // infinity for the upper one. A limit compared with a slightly rounded bound would get
        // through a coarser test such as 127.99 but fails here.
        std::vector<double> outside{std::nextafter(bounds.lowest, 0.0),
                                    std::nextafter(bounds.highest, kInf)};
        if (bounds.constant == BoundedConstant::LinearExpansion ||
            bounds.constant == BoundedConstant::VolumeExpansion) {
            // Both lists are mirrored, which checks the gap around zero from both sides: with a
            // lowest size of 4e-7, -4e-7 passes and its neighbour nearer to zero does not.
            inside.insert(inside.end(), {-bounds.lowest, -bounds.highest});
            // The initializer list copies the negated numbers before the vector grows, so reading
            // its elements in the same call does not suffer when the storage moves.
            outside.insert(outside.end(), {-outside[0], -outside[1]});
        }
        for (const double value : inside) {
            // The trace shows all 17 digits, as a bound and its neighbour look the same in a
            // shorter form.
            SCOPED_TRACE(ExactText(value));
            FieldValues values;
            EXPECT_TRUE(std::holds_alternative<CheckedCalculation>(
                CheckCalculation(WithConstant(bounds.constant, ExactText(value)), values)));
        }
        for (const double value : outside) {
            SCOPED_TRACE(ExactText(value));
            FieldValues values;
            const CalcCheck check =
                CheckCalculation(WithConstant(bounds.constant, ExactText(value)), values);
            ASSERT_TRUE(std::holds_alternative<CalcFailure>(check));
            // The messages in the bounds table lack the asterisk of the stored error, so the
            // comparison goes through DataErrorText.
            EXPECT_EQ(DataErrorText(std::get<CalcFailure>(check)), bounds.message);
            EXPECT_EQ(std::get<CalcFailure>(check).focus, CalcField::Constant);
            // The same text is refused above and accepted here, which shows that the refusal came
            // from the limit and not from reading the number or from another field.
            EXPECT_TRUE(std::holds_alternative<CheckedCalculation>(CheckCalculation(
                Unchecked(WithConstant(bounds.constant, ExactText(value))), values)));
        }
    }
}

// The table of the command must not depend on the scale the temperatures were typed in.
TEST(CheckCalculation, ConvertsEachTemperatureIntoTheThreeScales) {
    struct ScalesCase {
        const char* name;
        CalcRequest request;
        // The number of temperatures entered. Entry 0 is compared with the expected scales even
        // when this is 0, and then has to equal a default Scales.
        int count;
        Scales first;
    };
    // For body temperature, (98.6 - 32) / 1.8 gives 37, and adding 273.15 gives 310.15. Values
    // such as -459.66999999999996 are what double arithmetic yields; writing -459.67 instead would
    // fail the exact comparisons below.
    const ScalesCase cases[] = {
        {"celsius absolute zero", Temperatures("-273.15"), 1, {-273.15, -459.66999999999996, 0}},
        {"kelvin zero", InScale(Temperatures("0"), kKelvin), 1, {-273.15, -459.66999999999996, 0}},
        {"fahrenheit body temperature",
         InScale(Temperatures("98.6", "1"), kFahrenheit),
         2,
         {37, 98.6, 310.15}},
        {"minus forty", Temperatures("-40"), 1, {-40, -40, 233.14999999999998}},
        {"phase without temperature", Phase("", "2", "334", ""), 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FieldValues values;
        const auto checked = std::get<CheckedCalculation>(CheckCalculation(c.request, values));
        EXPECT_EQ(checked.temperatureCount, c.count);
        EXPECT_EQ(checked.temperatures[0].celsius, c.first.celsius);
        EXPECT_EQ(checked.temperatures[0].fahrenheit, c.first.fahrenheit);
        EXPECT_EQ(checked.temperatures[0].kelvin, c.first.kelvin);
    }
}

TEST(CheckCalculation, PutsHotBeforeColdInHeatConduction) {
    FieldValues values;
    // The colder 20.50 comes first, so the check has to turn the pair round in three places that
    // must agree: the texts for the fields, the numbers in values and the scales. ComputeResult
    // receives both the values and the scales, so a half-done exchange would hand it two different
    // orders.
    const auto checked = std::get<CheckedCalculation>(
        CheckCalculation(Conduction("20.50", "100", "10", "20", "0.8"), values));
    ASSERT_TRUE(checked.exchange.has_value());
    EXPECT_EQ(checked.exchange->temperatureText, "100");
    // The text is written anew from the number, so the trailing zero of 20.50 is gone.
    EXPECT_EQ(checked.exchange->temperature2Text, "20.5");
    EXPECT_EQ(values.temp1, 100);
    EXPECT_EQ(values.temp2, 20.5);
    EXPECT_EQ(checked.temperatures[0].celsius, 100);
    EXPECT_EQ(checked.temperatures[1].kelvin, 293.65);

    // Equal temperatures count as being in order: only a first one strictly below the second leads
    // to an exchange.
    for (const auto& request :
         {Conduction("20", "20", "10", "20", "0.8"), Conduction("100", "20", "10", "20", "0.8")}) {
        const auto inOrder = std::get<CheckedCalculation>(CheckCalculation(request, values));
        EXPECT_FALSE(inOrder.exchange.has_value());
    }
}

// The exchanged fields show each other's values as typed, in the scale they were typed in; the
// scales table goes by the same order.
TEST(CheckCalculation, ExchangesHotAndColdInTheScaleTyped) {
    const struct {
        const char* name;
        std::string_view unit;
        const char* cold;
        const char* hot;
        const char* hotText;
        const char* coldText;
    } cases[] = {
        {"celsius", kCelsiusUnit, "0", "20.50", "20.5", "0"},
        {"fahrenheit", kFahrenheitUnit, "32", "212.0", "212", "32"},
        {"kelvin", kKelvinUnit, "273.15", "293.650", "293.65", "273.15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FieldValues values;
        const auto checked = std::get<CheckedCalculation>(CheckCalculation(
            InScale(Conduction(c.cold, c.hot, "10", "20", "0.8"), c.unit), values));
        ASSERT_TRUE(checked.exchange.has_value());
        EXPECT_EQ(checked.exchange->temperatureText, c.hotText);
        EXPECT_EQ(checked.exchange->temperature2Text, c.coldText);
        // The numbers stay in the scale typed: the Fahrenheit row expects 212 here, not 100.
        EXPECT_EQ(values.temp1, ParseNumber(c.hot));
        EXPECT_EQ(values.temp2, ParseNumber(c.cold));
        // Kelvin rises along with Celsius and Fahrenheit, so this one comparison shows the order
        // in whichever scale the row was typed.
        EXPECT_GT(checked.temperatures[0].kelvin, checked.temperatures[1].kelvin);
    }
}

TEST(CheckCalculation, KeepsTheNumbersReadAsTheCommandLeavesThem) {
    // Six different start numbers let the lines below tell a number just written from one left
    // alone. They are set again before each command, since a command overwrites only some of them.
    FieldValues values{1, 2, 3, 4, 5, 6};
    CheckCalculation(Transfer("20", "100", "-1", "4186"), values);
    EXPECT_EQ(values.temp1, 20);
    EXPECT_EQ(values.temp2, 100);
    EXPECT_EQ(values.quantity, 3);  // refused, so not taken
    EXPECT_EQ(values.constant, 5);  // never reached

    values = {1, 2, 3, 4, 5, 6};
    // The mass is taken before "abc" throws, and nothing is rolled back: quantity holds 2, while
    // the point, which comes later, keeps its 6.
    EXPECT_THROW(CheckCalculation(Phase("", "2", "abc", "0"), values), InvalidNumber);
    EXPECT_EQ(values.quantity, 2);
    EXPECT_EQ(values.constant2, 6);

    values = {1, 2, 3, 4, 5, 6};
    CheckCalculation(Phase("10", "2", "334", ""), values);
    EXPECT_EQ(values.constant, 334);
    EXPECT_EQ(values.constant2, 6);  // an empty point keeps the earlier number

    values = {1, 2, 3, 4, 5, 6};
    CheckCalculation(Conduction("20", "100", "10", "", "0.8"), values);
    EXPECT_EQ(values.temp1, 20);  // no exchange in a failed command
    EXPECT_EQ(values.temp2, 100);
}

// EXPECT_THROW needs the exception type written in the code, so a row can only name it through
// this enum and the loop picks the matching call.
enum class Thrown { InvalidNumber, ArithmeticError };

// Where a bad text or not-a-number ends the command shows in which error arrives first: a later
// field holding "abc" is never read once not-a-number has ended the command.
TEST(CheckCalculation, EndsTheCommandAtTheFirstErrorItMeets) {
    struct ThrowCase {
        const char* name;
        CalcRequest request;
        Thrown thrown;
        // The focus the failure recorded before the throw put in place, if any.
        std::optional<CalcField> focus;
    };
    // Not-a-number is read like a number and fails only at its first comparison. As a mass it
    // meets the sign test before the "abc" of the specific heat is read; as a temperature it meets
    // absolute zero only after the constant is read, so there "abc" throws first. 1e308 is
    // readable as Celsius, but its Fahrenheit value of about 1.8e308 lies beyond the largest
    // double, about 1.797e308.
    const ThrowCase cases[] = {
        {"text that is no number", Transfer("20", "abc", "1", "4186"), Thrown::InvalidNumber, {}},
        {"second temperature read after a missing first", Transfer("", "abc", "1", "4186"),
         Thrown::InvalidNumber, CalcField::Temperature},
        {"blanks are no number", Temperatures("   "), Thrown::InvalidNumber, {}},
        {"nan quantity at its sign test",
         Transfer("20", "100", "nan", "abc"),
         Thrown::ArithmeticError,
         {}},
        {"nan thickness at its sign test",
         Conduction("100", "20", "10", "nan", "abc"),
         Thrown::ArithmeticError,
         {}},
        {"nan specific heat at its sign test",
         Transfer("20", "100", "1", "nan"),
         Thrown::ArithmeticError,
         {}},
        {"nan temperature read before the constants",
         Transfer("nan", "100", "1", "abc"),
         Thrown::InvalidNumber,
         {}},
        {"nan temperature at absolute zero",
         Transfer("nan", "100", "1", "4186"),
         Thrown::ArithmeticError,
         {}},
        {"nan temperature 2 after temperature 1 failed", Temperatures("-300", "nan"),
         Thrown::ArithmeticError, CalcField::Temperature},
        {"nan linear coefficient at the limits",
         Expansion("20", "100", "1", "nan"),
         Thrown::ArithmeticError,
         {}},
        {"nan emissivity unchecked",
         Unchecked(Radiation("0", "100", "1", "nan")),
         Thrown::ArithmeticError,
         {}},
        {"nan melting point", Phase("20", "1", "334", "nan"), Thrown::ArithmeticError, {}},
        {"temperature overflows its conversion",
         Temperatures("1e308"),
         Thrown::ArithmeticError,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FieldValues values;
        std::optional<CalcField> focus;
        CalcRequest request = c.request;
        // An exception leaves no CalcFailure to look at, so the callback is the only trace of a
        // failure found earlier in the same command.
        request.focusField = [&focus](CalcField field) { focus = field; };
        if (c.thrown == Thrown::InvalidNumber) {
            EXPECT_THROW(CheckCalculation(request, values), InvalidNumber);
        } else {
            EXPECT_THROW(CheckCalculation(request, values), ArithmeticError);
        }
        // An empty optional on both sides means that no field was refused before the throw.
        EXPECT_EQ(focus, c.focus);
    }
}

TEST(DataErrorText, ShowsAFieldNameOrTheWholeMessage) {
    // The first error is a bare field name and gets the sentence around it; the second starts with
    // an asterisk, which is dropped while the rest is shown unchanged.
    EXPECT_EQ(DataErrorText({"temperature 1", CalcField::Temperature}),
              "Invalid or missing value for temperature 1!");
    EXPECT_EQ(DataErrorText({kBelowZero, CalcField::Temperature}),
              "Temperature cannot be under absolute zero!");
}

double Result(const CalcRequest& request) {
    FieldValues values;
    // The check fills the values and puts hot before cold, which the calculation relies on
    // getting. If the check returns a failure, std::get throws std::bad_variant_access, so a
    // refused request cannot pass for a result.
    const auto checked = std::get<CheckedCalculation>(CheckCalculation(request, values));
    return ComputeResult(request.mode, checked, values, request.heatUnit);
}

TEST(ComputeResult, GivesTheResultOfEachMode) {
    struct ResultCase {
        const char* name;
        CalcRequest request;
        const char* shown;  // F2
    };
    // Linear expansion is 1 * 0.000012 * 80 = 0.00096, shown times 1000. Heat in joules is 1 *
    // 4186 * 80 = 334880, shown divided by 1000, while kcal stays at 1 * 1 * 80 = 80. Melting is 2
    // * 334 = 668. Conduction is 0.8 * 10 * 20 = 160 over a thickness of 20 / 100 = 0.2, so 800.
    // Radiation is 5.67e-8 times the difference of the fourth powers of 373.15 and 273.15 kelvin.
    const ResultCase cases[] = {
        {"linear expansion", Expansion("20", "100", "1", "0.000012"), "0.96"},
        {"linear contraction", Expansion("100", "20", "1", "0.000012"), "-0.96"},
        {"negative coefficient", Expansion("20", "100", "1", "-0.000012"), "-0.96"},
        {"volume expansion", Expansion("20", "100", "2", "0.0002", kVolume), "32.00"},
        {"heat transfer in J", Transfer("20", "100", "1", "4186"), "334.88"},
        {"heat given off", Transfer("100", "20", "1", "4186"), "-334.88"},
        {"heat transfer in kcal", Transfer("20", "100", "1", "1", kKcal), "80.00"},
        {"fahrenheit gives the same heat", InScale(Transfer("68", "212", "1", "4186"), kFahrenheit),
         "334.88"},
        {"specific heat zero unchecked", Unchecked(Transfer("20", "100", "1", "0")), "0.00"},
        {"melting", Phase("", "2", "334", ""), "668.00"},
        {"conduction", Conduction("20", "0", "10", "20", "0.8"), "800.00"},
        {"conduction typed the wrong way round", Conduction("0", "20", "10", "20", "0.8"),
         "800.00"},
        {"conduction equal temperatures", Conduction("20", "20", "10", "20", "0.8"), "0.00"},
        {"radiation gains", Radiation("0", "100", "1", "1"), "783.66"},
        {"radiation loses", Radiation("100", "0", "1", "1"), "-783.66"},
        {"radiation in kelvin", InScale(Radiation("273.15", "373.15", "1", "1"), kKelvin),
         "783.66"},
        {"infinite temperature carried along", Radiation("0", "inf", "1", "1"), "+Inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two decimals hide rounding in the last bits. An infinite result is allowed where
        // infinity was typed, hence the +Inf of the last row.
        EXPECT_EQ(FormatFixed(Result(c.request), 2), c.shown);
    }
}

TEST(ComputeResult, IsBitExact) {
    // Exact equality also catches a change in the last bits, such as another order of the
    // multiplications can bring, which the two decimals of the table above would hide.
    EXPECT_EQ(Result(Radiation("0", "100", "1", "1")), 783.6645768912449);
    EXPECT_EQ(Result(Transfer("20", "100", "1", "4186")), 334.88);
}

TEST(ComputeResult, ReportsArithmeticFailures) {
    // Each request passes the field checks but has no usable result: division by zero, 0 / 0 for
    // equal temperatures, infinity times zero, or infinity minus infinity. In the last row 1.2e77
    // to the fourth power is about 2.07e308, more than a double can hold.
    const std::pair<const char*, CalcRequest> cases[] = {
        {"thickness zero", Conduction("100", "20", "10", "0", "0.8")},
        {"thickness zero and equal temperatures", Conduction("20", "20", "10", "0", "0.8")},
        {"infinite length with coefficient zero", Unchecked(Expansion("20", "100", "inf", "0"))},
        {"infinite mass with specific heat zero", Unchecked(Transfer("20", "100", "inf", "0"))},
        {"both radiation temperatures infinite", Radiation("inf", "inf", "1", "1")},
        {"fourth power overflows", InScale(Radiation("0", "1.2e77", "1", "1"), kKelvin)},
    };
    for (const auto& [name, request] : cases) {
        SCOPED_TRACE(name);
        // A request refused by the check would throw another type from std::get and so fail here
        // instead of passing as an arithmetic error.
        EXPECT_THROW(Result(request), ArithmeticError);
    }
}

TEST(ResultUnit, DependsOnTheHeatUnitInHeatModesOnly) {
    // The specific heat is typed in joules but the result is divided by 1000, so the unit shown
    // becomes kilojoule: 334.88 rather than 334880.
    EXPECT_EQ(ResultUnit(CalcMode::Transfer, HeatUnit::Joule), HeatUnit::Kilojoule);
    EXPECT_EQ(ResultUnit(CalcMode::Transfer, kKcal), kKcal);
    EXPECT_EQ(ResultUnit(CalcMode::Phases, kKJ), kKJ);
    EXPECT_EQ(ResultUnit(CalcMode::Phases, kKcal), kKcal);
    // Conduction has no heat unit to show and gives nullopt, although the call passes one.
    EXPECT_EQ(ResultUnit(CalcMode::Conduction, HeatUnit::Joule), std::nullopt);
    // A phase change shows its unit before its product is known, heat transfer only with it.
    EXPECT_TRUE(ResultUnitBeforeResult(CalcMode::Phases));
    EXPECT_FALSE(ResultUnitBeforeResult(CalcMode::Transfer));
}

}  // namespace
}  // namespace kalorium
