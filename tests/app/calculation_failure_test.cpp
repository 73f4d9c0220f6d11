// The first failure of the calculation command and the words of its "Data error" box.
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "app/words.h"
#include "modes/calculation.h"
#include "tests/app/window_fixture.h"
#include "tests/constant_bounds.h"
#include "tests/modes/calc_requests.h"
#include "tests/row_name.h"
#include "widgets/utf8.h"

namespace kalorium {
namespace {

using namespace testing;

// Temperatures and melting or boiling points share these words, so in the rows below only the
// focus tells which field was refused.
const QString kBelowZero = QStringLiteral("Temperature cannot be under absolute zero!");

// One row of the table: a request with at least one fault, and the failure that has to win. The
// name becomes part of the test's name, and GoogleTest demands that those differ within a suite.
struct FailureCase {
    const char* name;
    CalcRequest request;
    QString error;  // the text of the "Data error" box
    CalcField focus;
};

// The rows with two faults pin the order of the checks: missing or negative values first, then
// absolute zero for the temperatures, then the limits of the constant, and last the melting or
// boiling point. Disabling the checking lifts the limits only; a negative specific heat and an
// emissivity above 1 are still refused. -459.67 °F is absolute zero itself, but its conversion to
// Celsius rounds to just below -273.15 and is refused. A point is read as Celsius in any scale, so
// -274 fails under Kelvin too.
const FailureCase kFailureCases[] = {
    {"scales temperature 1 empty", Temperatures("", "20"),
     "Invalid or missing value for temperature 1!", CalcField::Temperature},
    {"both temperatures empty name the first", Transfer("", "", "1", "4186"),
     "Invalid or missing value for temperature 1!", CalcField::Temperature},
    {"length and temperature 1 empty", Expansion("", "20", "", "0.000012"),
     "Invalid or missing value for temperature 1!", CalcField::Temperature},
    {"temperature 2 empty", Transfer("20", "", "1", "4186"),
     "Invalid or missing value for temperature 2!", CalcField::Temperature2},
    {"length empty", Expansion("20", "100", "", "0.000012"), "Invalid or missing value for length!",
     CalcField::Quantity},
    {"volume negative", Expansion("20", "100", "-1", "0.0001", kVolume),
     "Invalid or missing value for volume!", CalcField::Quantity},
    {"mass missing wins over absolute zero", Transfer("-300", "20", "", "4186"),
     "Invalid or missing value for mass!", CalcField::Quantity},
    {"phase mass empty", Phase("", "", "334", ""), "Invalid or missing value for mass!",
     CalcField::Quantity},
    {"surface area negative", Radiation("0", "100", "-0.1", "1"),
     "Invalid or missing value for surface area!", CalcField::Quantity},
    {"thickness empty", Conduction("20", "100", "10", "", "0.8"),
     "Invalid or missing value for thickness!", CalcField::Quantity2},
    {"thickness negative", Conduction("100", "20", "10", "-2", "0.8"),
     "Invalid or missing value for thickness!", CalcField::Quantity2},
    {"expansion coefficient empty", Expansion("20", "100", "1", ""),
     "Invalid or missing value for expansion coefficient!", CalcField::Constant},
    {"specific heat negative", Unchecked(Transfer("20", "100", "1", "-1")),
     "Invalid or missing value for specific heat!", CalcField::Constant},
    {"latent heat empty", Phase("0", "2", "", "0"), "Invalid or missing value for latent heat!",
     CalcField::Constant},
    {"conductivity negative", Conduction("100", "20", "10", "20", "-0.8"),
     "Invalid or missing value for thermal conductivity!", CalcField::Constant},
    {"emissivity empty", Radiation("0", "100", "1", ""), "Invalid or missing value for emissivity!",
     CalcField::Constant},
    {"celsius below absolute zero", Temperatures("-273.16"), kBelowZero, CalcField::Temperature},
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
     "Emissivity must be a value between 0 and 1!", CalcField::Constant},
    {"emissivity above 1 with checking disabled", Unchecked(Radiation("0", "100", "1", "1.5")),
     "Emissivity must be a value between 0 and 1!", CalcField::Constant},
    {"linear coefficient too small", Expansion("20", "100", "1", "3.9e-7"),
     "Coefficient of linear expansion is supposed to be between \u00B10.4E-6 and \u00B129E-6!",
     CalcField::Constant},
    {"negative linear coefficient too large", Expansion("20", "100", "1", "-2.91e-5"),
     "Coefficient of linear expansion is supposed to be between \u00B10.4E-6 and \u00B129E-6!",
     CalcField::Constant},
    {"volume coefficient too large", Expansion("20", "100", "1", "0.00341", kVolume),
     "Coefficient of volume expansion is supposed to be between \u00B11E-6 and \u00B13400E-6!",
     CalcField::Constant},
    {"specific heat J below", Transfer("20", "100", "1", "127.99"),
     "Specific heat is supposed to be between 128 and 4186!", CalcField::Constant},
    {"specific heat J above", Transfer("20", "100", "1", "4186.01"),
     "Specific heat is supposed to be between 128 and 4186!", CalcField::Constant},
    {"specific heat J zero", Transfer("20", "100", "1", "0"),
     "Specific heat is supposed to be between 128 and 4186!", CalcField::Constant},
    {"specific heat kcal above", Transfer("20", "100", "1", "1.01", kKcal),
     "Specific heat is supposed to be between 0.0305 and 1!", CalcField::Constant},
    {"fusion kJ above", Phase("0", "1", "380.5", ""),
     "Latent heat of fusion is supposed to be between 5.23 and 380!", CalcField::Constant},
    {"fusion kcal below", Phase("0", "1", "1.2", "", kKcal),
     "Latent heat of fusion is supposed to be between 1.25 and 90!", CalcField::Constant},
    {"vaporization kJ below", Phase("0", "1", "20", "", kKJ, false),
     "Latent heat of vaporization is supposed to be between 20.9 and 11400!", CalcField::Constant},
    {"vaporization kcal above", Phase("0", "1", "2721", "", kKcal, false),
     "Latent heat of vaporization is supposed to be between 4.99 and 2720!", CalcField::Constant},
    {"conductivity below", Conduction("100", "20", "10", "20", "0.009"),
     "Thermal Conductivity is supposed to be between 0.010 and 2000!", CalcField::Constant},
    {"boiling point below absolute zero", Phase("20", "1", "2000", "-300", kKJ, false), kBelowZero,
     CalcField::Constant2},
    {"melting point is celsius in any scale", InScale(Phase("300", "1", "334", "-274"), kKelvin),
     kBelowZero, CalcField::Constant2},
    {"latent heat range wins over the point", Phase("20", "1", "1", "-300"),
     "Latent heat of fusion is supposed to be between 5.23 and 380!", CalcField::Constant},
    {"missing thickness stops the exchange", Conduction("20", "100", "10", "", "0.8"),
     "Invalid or missing value for thickness!", CalcField::Quantity2},
    {"earlier failure wins over a nan temperature", Transfer("nan", "20", "", "4186"),
     "Invalid or missing value for mass!", CalcField::Quantity},
    {"earlier failure wins over a nan quantity", Transfer("", "20", "nan", "4186"),
     "Invalid or missing value for temperature 1!", CalcField::Temperature},
    {"earlier failure wins over a nan point", Phase("20", "1", "1", "nan"),
     "Latent heat of fusion is supposed to be between 5.23 and 380!", CalcField::Constant},
};

class FirstFailure : public ::testing::TestWithParam<FailureCase> {};

// A failure reports its field in two ways, through the focusField callback while the check runs
// and as the focus member of the returned CalcFailure. Both must name the same field.
TEST_P(FirstFailure, IsReportedWithItsFocus) {
    const FailureCase& c = GetParam();
    FieldValues values;
    std::vector<CalcField> focused;
    // The parameter is const and shared, so the callback is attached to a copy of its request. The
    // copy is declared after the vector that the callback writes to and is therefore destroyed
    // before it.
    CalcRequest request = c.request;
    request.focusField = [&focused](CalcField field) { focused.push_back(field); };
    const CalcCheck check = CheckCalculation(request, values);
    // This has to be an ASSERT: std::get throws when the variant holds the other alternative, so
    // going on after a passed check would hide which row went wrong.
    ASSERT_TRUE(std::holds_alternative<CalcFailure>(check));
    EXPECT_EQ(DataErrorText(std::get<CalcFailure>(check)), c.error);
    EXPECT_EQ(std::get<CalcFailure>(check).focus, c.focus);
    // Only the first failure moves the focus.
    EXPECT_EQ(focused, std::vector<CalcField>{c.focus});
}

// RowName turns the free text of a row into a test name, since GoogleTest accepts no spaces there.
INSTANTIATE_TEST_SUITE_P(CheckCalculation, FirstFailure, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return RowName(info.param.name); });

using testing::BoundedConstant;

// A request in which only the constant of the given kind can fail.
CalcRequest WithConstant(BoundedConstant constant, std::string value) {
    // The other arguments are valid throughout, so a failure can only come from the value passed
    // in. There is no default case, which lets compilers warn when a new BoundedConstant has no
    // request here.
    switch (constant) {
        case BoundedConstant::LinearExpansion:
            return Expansion("20", "100", "1", std::move(value));
        case BoundedConstant::VolumeExpansion:
            return Expansion("20", "100", "1", std::move(value), kVolume);
        case BoundedConstant::SpecificHeatJ:
            return Transfer("20", "100", "1", std::move(value));
        case BoundedConstant::SpecificHeatKcal:
            return Transfer("20", "100", "1", std::move(value), kKcal);
        case BoundedConstant::FusionKJ:
            // The last argument is the melting point. It may be empty, and left so it cannot add a
            // failure of its own; the same holds for the three requests below.
            return Phase("0", "1", std::move(value), "");
        case BoundedConstant::FusionKcal:
            return Phase("0", "1", std::move(value), "", kKcal);
        case BoundedConstant::VaporizationKJ:
            // The trailing false asks for vaporization instead of fusion, which brings in a
            // different pair of limits for the same field.
            return Phase("0", "1", std::move(value), "", kKJ, false);
        case BoundedConstant::VaporizationKcal:
            return Phase("0", "1", std::move(value), "", kKcal, false);
        case BoundedConstant::Conductivity:
            // The first temperature is the higher one, so the exchange of hot and cold plays no
            // part.
            return Conduction("100", "20", "10", "20", std::move(value));
    }
    // Reached only by a value without a case above; it also keeps the function from ending without
    // a return value.
    return {};
}

// A text that reads back as exactly this double.
std::string ExactText(double value) {
    // The longest text this format gives a finite double has 24 characters: a sign, 17 digits, a
    // point and an exponent such as e-308. With the closing null that fits into 32.
    char text[32];
    // Seventeen significant digits are enough to tell any two doubles apart. With the six that %g
    // prints by default, the double just below 128 would come out as "128" and land on the bound
    // instead of outside it.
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
        // nextafter steps to the neighbouring double in the direction of its second argument: from
        // the lowest bound towards zero, from the highest towards infinity. These are the closest
        // values that must be refused, so a comparison that is off by the smallest step shows up.
        std::vector<double> outside{std::nextafter(bounds.lowest, 0.0),
                                    std::nextafter(bounds.highest, kInf)};
        // Only the expansion coefficients may be negative. For the other constants a negative
        // value is reported as invalid or missing, with other words than bounds.message, so
        // mirrored values would not fit them.
        if (bounds.constant == BoundedConstant::LinearExpansion ||
            bounds.constant == BoundedConstant::VolumeExpansion) {
            inside.insert(inside.end(), {-bounds.lowest, -bounds.highest});
            // The braced list holds the two negated values before insert begins, so the vector may
            // reallocate while it grows without affecting them.
            outside.insert(outside.end(), {-outside[0], -outside[1]});
        }
        for (const double value : inside) {
            // The trace adds the exact text to the bound's name, as neighbouring doubles would
            // look alike in a shorter form.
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
            // A value that passes ends the whole test here, not just this round of the loop,
            // because the lines below need a CalcFailure to read from.
            ASSERT_TRUE(std::holds_alternative<CalcFailure>(check));
            EXPECT_EQ(DataErrorText(std::get<CalcFailure>(check)), Q(bounds.message));
            EXPECT_EQ(std::get<CalcFailure>(check).focus, CalcField::Constant);
            // The same text goes through once the checking is disabled, which shows that the limit
            // alone refused it and not some other part of the request.
            EXPECT_TRUE(std::holds_alternative<CheckedCalculation>(CheckCalculation(
                Unchecked(WithConstant(bounds.constant, ExactText(value))), values)));
        }
    }
}

}  // namespace
}  // namespace kalorium
