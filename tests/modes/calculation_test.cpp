/*
 * Tests the two steps from a request to a result: CheckCalculation reads the texts into
 * FieldValues and returns either a CheckedCalculation or a refusal, and EvaluateResult then
 * computes from both. FieldValues keeps what was read even when the command fails, so the tests
 * look at it as well as at the returned variant. A refused value comes back as the variant's other
 * alternative, while unreadable text and arithmetic failures arrive as exceptions. The helpers
 * Result and terms run both steps in order on the same FieldValues, which matters because the
 * check may exchange the temperatures.
 */
#include "modes/calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

#include "core/checked_math.h"
#include "core/number_text.h"
#include "tests/modes/calc_requests.h"
#include "tests/row_name.h"

namespace kalorium {
namespace {

using namespace testing;

// The rows sit on a limit or just beside it: -459.66 Fahrenheit passes because absolute zero is
// -459.67. A specific heat of 4186.01 lies just past the highest accepted value and passes because
// its request switches the constants check off.
TEST(CheckCalculation, BoundsAndHiddenFieldsPass) {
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
        // Fresh values for each row keep a number read by one request from being left over for the
        // next, since a blank field may leave the earlier number standing.
        FieldValues values;
        EXPECT_TRUE(std::holds_alternative<CheckedCalculation>(CheckCalculation(request, values)));
    }
}

// The table of the command must not depend on the scale the temperatures were typed in.
TEST(CheckCalculation, ConvertsEachTemperatureIntoTheThreeScales) {
    struct ScalesCase {
        const char* name;
        CalcRequest request;
        // Counts the temperatures that were given; a blank text adds none, so Temperatures("-40")
        // with its empty second text counts as 1.
        int count;
        Scales first;
    };
    // The expected numbers are exact doubles and not rounded ones: -273.15 Celsius gives
    // -459.66999999999996 Fahrenheit, and -40 gives 233.14999999999998 kelvin. Reordering the
    // operations of a conversion can change these last digits. In the row without a temperature,
    // the first slot has to stay all zero.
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

// When the first temperature is the lower one, three things have to change places together: the
// texts handed back for the fields, the numbers in values and the entries of the scales table. The
// texts are also rewritten from the numbers, so 20.50 comes back as 20.5.
TEST(CheckCalculation, PutsHotBeforeColdInHeatConduction) {
    FieldValues values;
    const auto checked = std::get<CheckedCalculation>(
        CheckCalculation(Conduction("20.50", "100", "10", "20", "0.8"), values));
    ASSERT_TRUE(checked.exchange.has_value());
    EXPECT_EQ(checked.exchange->temperatureText, "100");
    EXPECT_EQ(checked.exchange->temperature2Text, "20.5");
    EXPECT_EQ(values.temp1, 100);
    EXPECT_EQ(values.temp2, 20.5);
    EXPECT_EQ(checked.temperatures[0].celsius, 100);
    EXPECT_EQ(checked.temperatures[1].kelvin, 293.65);

    // Equal temperatures count as being in order, so an exchange takes a first temperature
    // strictly below the second.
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
        TempScale unit;
        const char* cold;
        const char* hot;
        const char* hotText;
        const char* coldText;
    } cases[] = {
        {"celsius", TempScale::Celsius, "0", "20.50", "20.5", "0"},
        {"fahrenheit", kFahrenheit, "32", "212.0", "212", "32"},
        {"kelvin", kKelvin, "273.15", "293.650", "293.65", "273.15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FieldValues values;
        const auto checked = std::get<CheckedCalculation>(CheckCalculation(
            InScale(Conduction(c.cold, c.hot, "10", "20", "0.8"), c.unit), values));
        ASSERT_TRUE(checked.exchange.has_value());
        EXPECT_EQ(checked.exchange->temperatureText, c.hotText);
        EXPECT_EQ(checked.exchange->temperature2Text, c.coldText);
        // The numbers stay in the typed scale: in the Fahrenheit row temp1 becomes 212 and not
        // 100.
        EXPECT_EQ(values.temp1, ParseNumber(c.hot));
        EXPECT_EQ(values.temp2, ParseNumber(c.cold));
        // Kelvin gives one comparison that fits all rows, whichever scale they were typed in.
        EXPECT_GT(checked.temperatures[0].kelvin, checked.temperatures[1].kelvin);
    }
}

TEST(CheckCalculation, KeepsTheNumbersReadAsTheCommandLeavesThem) {
    // Distinct starting numbers make an untouched field recognisable: quantity would still be 3,
    // constant 5 and constant2 6.
    FieldValues values{1, 2, 3, 4, 5, 6};
    CheckCalculation(Transfer("20", "100", "-1", "4186"), values);
    EXPECT_EQ(values.temp1, 20);
    EXPECT_EQ(values.temp2, 100);
    EXPECT_EQ(values.quantity, 3);  // refused, so not taken
    EXPECT_EQ(values.constant, 5);  // never reached

    values = {1, 2, 3, 4, 5, 6};
    // The mass is read before the latent heat, so its 2 has been stored when "abc" throws. The
    // point comes after that, so its text "0" does not replace the 6.
    EXPECT_THROW(CheckCalculation(Phase("", "2", "abc", "0"), values), InvalidNumber);
    EXPECT_EQ(values.quantity, 2);
    EXPECT_EQ(values.constant2, 6);

    values = {1, 2, 3, 4, 5, 6};
    CheckCalculation(Phase("10", "2", "334", ""), values);
    EXPECT_EQ(values.constant, 334);
    EXPECT_EQ(values.constant2, 6);  // an empty point keeps the earlier number

    values = {1, 2, 3, 4, 5, 6};
    // The blank thickness fails the command although the temperatures are typed cold first. The
    // exchange therefore has to wait until the other fields have passed.
    CheckCalculation(Conduction("20", "100", "10", "", "0.8"), values);
    EXPECT_EQ(values.temp1, 20);  // no exchange in a failed command
    EXPECT_EQ(values.temp2, 100);
}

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
    // Two rows with a nan temperature pin down the order of the steps. With "abc" as specific heat
    // the text error wins, so the constants are read before the temperature is compared with
    // absolute zero. With 4186 that comparison is reached and raises ArithmeticError.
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
        // Stays empty unless a failure is recorded before the throw. With "-300" and "nan", the
        // first temperature is refused and sets the focus, and then the second one ends the
        // command.
        std::optional<CalcField> focus;
        // The table is const, so the callback goes into a copy. It refers to this pass's focus and
        // must not be used after the pass ends.
        CalcRequest request = c.request;
        request.focusField = [&focus](CalcField field) { focus = field; };
        // EXPECT_THROW needs its exception type at compile time, so the row's enum chooses between
        // two calls.
        if (c.thrown == Thrown::InvalidNumber) {
            EXPECT_THROW(CheckCalculation(request, values), InvalidNumber);
        } else {
            EXPECT_THROW(CheckCalculation(request, values), ArithmeticError);
        }
        EXPECT_EQ(focus, c.focus);
    }
}

// Expects a request that passes the check: for a refused one std::get throws
// std::bad_variant_access, which fails the test that asked for the result.
double Result(const CalcRequest& request) {
    FieldValues values;
    const auto checked = std::get<CheckedCalculation>(CheckCalculation(request, values));
    return EvaluateResult(request.mode, checked, values, request.heatUnit).result;
}

struct ResultCase {
    const char* name;
    CalcRequest request;
    const char* shown;  // F2
};

// Some rows worked through: a length of 1 times 0.000012 times 80 degrees is 0.00096, shown a
// thousandfold as 0.96. The volume row gives 2 * 0.0002 * 80 = 0.032, shown as 32.00. Expansion
// and heat transfer take second minus first temperature, so swapping the two flips the sign, while
// conduction puts the hotter one first and gives 800.00 either way.
const ResultCase kResultCases[] = {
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
    {"conduction typed the wrong way round", Conduction("0", "20", "10", "20", "0.8"), "800.00"},
    {"conduction equal temperatures", Conduction("20", "20", "10", "20", "0.8"), "0.00"},
    {"radiation gains", Radiation("0", "100", "1", "1"), "783.66"},
    {"radiation loses", Radiation("100", "0", "1", "1"), "-783.66"},
    {"radiation in kelvin", InScale(Radiation("273.15", "373.15", "1", "1"), kKelvin), "783.66"},
    {"infinite temperature carried along", Radiation("0", "inf", "1", "1"), "+Inf"},
    // The temperature difference times a not-a-number product: carried along, not a failure.
    {"nan coefficient unchecked carried along", Unchecked(Expansion("20", "100", "1", "nan")),
     "Nan"},
};

class ResultOfEachMode : public ::testing::TestWithParam<ResultCase> {};

// Comparing the shown text also makes the nan row testable, because a nan is unequal even to
// itself.
TEST_P(ResultOfEachMode, IsShownInTwoDecimals) {
    EXPECT_EQ(FormatFixed(Result(GetParam().request), 2), GetParam().shown);
}

// GoogleTest accepts letters, digits and underscores in these names and wants each one unique, so
// two rows must not end up with the same RowName.
INSTANTIATE_TEST_SUITE_P(ComputeResult, ResultOfEachMode, ::testing::ValuesIn(kResultCases),
                         [](const auto& info) { return RowName(info.param.name); });

// Two decimals would hide a change in the last bits, such as one from multiplying in another
// order; these exact comparisons do not.
TEST(ComputeResult, IsBitExact) {
    EXPECT_EQ(Result(Radiation("0", "100", "1", "1")), 783.6645768912449);
    EXPECT_EQ(Result(Transfer("20", "100", "1", "4186")), 334.88);
}

// The rows fail in different ways: division by a zero thickness, infinity times zero, infinity
// minus infinity, and overflow. For the last, 1.2e77 to the fourth power is about 2.07e308, above
// the largest double of about 1.8e308.
TEST(ComputeResult, ReportsArithmeticFailures) {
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
        // A refused request would throw std::bad_variant_access instead, so this also shows that
        // each row gets past the check and fails in the arithmetic.
        EXPECT_THROW(Result(request), ArithmeticError);
    }
}

// The values on the way to the result, which the working shows.
TEST(EvaluateResult, HandsBackEveryValueOnTheWayToTheResult) {
    const auto terms = [](const CalcRequest& request) {
        FieldValues values;
        const auto checked = std::get<CheckedCalculation>(CheckCalculation(request, values));
        return EvaluateResult(request.mode, checked, values, request.heatUnit);
    };
    {
        SCOPED_TRACE("heat transfer in J: the heat in J, then in kJ");
        const ResultTerms t = terms(Transfer("20", "100", "1", "4186"));
        // From 20 to 100 the difference is 80; mass times specific heat is 1 * 4186, and 4186 * 80
        // gives 334880 J, which divided by 1000 is 334.88 kJ.
        EXPECT_EQ(t.difference, 80);
        EXPECT_EQ(t.product, 4186);
        EXPECT_EQ(t.amount, 334880);
        EXPECT_EQ(t.result, 334.88);
    }
    {
        SCOPED_TRACE("heat transfer in kcal: no division");
        const ResultTerms t = terms(Transfer("20", "100", "1", "1", HeatUnit::Kilocalorie));
        EXPECT_EQ(t.amount, 80);
        EXPECT_EQ(t.result, 80);
    }
    {
        SCOPED_TRACE("conduction typed the wrong way round: hot minus cold, d in m");
        const ResultTerms t = terms(Conduction("0", "20", "10", "20", "0.8"));
        // The exchange makes this 20 - 0. Conductivity times area is 0.8 * 10 = 8, times 20 is
        // 160, and 160 / 0.2 gives 800.
        EXPECT_EQ(t.difference, 20);
        EXPECT_EQ(t.product, 8);
        EXPECT_EQ(t.amount, 160);
        EXPECT_EQ(t.thickness, 0.2);
        EXPECT_EQ(t.result, 800);
    }
    {
        SCOPED_TRACE("radiation: the fourth powers in kelvin");
        const ResultTerms t = terms(Radiation("0", "100", "1", "1"));
        // Written as repeated multiplication because the comparison is exact, and std::pow could
        // differ in the last bit.
        EXPECT_EQ(t.fourthPower1, 273.15 * 273.15 * 273.15 * 273.15);
        EXPECT_EQ(t.fourthPower2, 373.15 * 373.15 * 373.15 * 373.15);
        // Environment minus object, so a body at 0 in surroundings at 100 gains heat and the
        // result is positive.
        EXPECT_EQ(t.difference, t.fourthPower2 - t.fourthPower1);
        // Area and emissivity are both 1 here, which leaves the bare constant as the factor.
        EXPECT_EQ(t.factor, 5.67e-8);
        EXPECT_EQ(t.result, 783.6645768912449);
    }
}

TEST(ResultUnit, DependsOnTheHeatUnitInHeatModesOnly) {
    // Joules are reported as kilojoules, matching the division by 1000 in the result, while
    // kilocalories stay as they are. Conduction has no heat unit to report and gives nullopt.
    EXPECT_EQ(ResultUnit(CalcMode::Transfer, HeatUnit::Joule), HeatUnit::Kilojoule);
    EXPECT_EQ(ResultUnit(CalcMode::Transfer, kKcal), kKcal);
    EXPECT_EQ(ResultUnit(CalcMode::Phases, kKJ), kKJ);
    EXPECT_EQ(ResultUnit(CalcMode::Phases, kKcal), kKcal);
    EXPECT_EQ(ResultUnit(CalcMode::Conduction, HeatUnit::Joule), std::nullopt);
    // A phase change shows its unit before its product is known, heat transfer only with it.
    EXPECT_TRUE(ResultUnitBeforeResult(CalcMode::Phases));
    EXPECT_FALSE(ResultUnitBeforeResult(CalcMode::Transfer));
}

}  // namespace
}  // namespace kalorium
