/*
 * Decides how to write a stage's number by looking up its value, not by tracking where it came
 * from. The constructor turns the given lines into finished texts and copies the material's
 * numbers. The later lookups compare a value with these, the given ones first and the table's
 * next, and fall back to five figures. Nothing changes after construction.
 */
#include "app/stage_numbers.h"

#include <algorithm>

#include "app/solve_text.h"
#include "core/number_style.h"
#include "widgets/utf8.h"

using namespace kalorium;

namespace {

// The stages' computed values keep five figures, so that their rounding stays out of sight.
constexpr int kStageFigures = 5;

QString WithUnit(const QString& number, Unit unit) {
    return SolveText::tr("%1 %2").arg(number, SolveText::UnitName(unit));
}

// A value of the table with the digits the table gives it.
QString TableText(double value, Unit unit) {
    return WithUnit(Q(StyledNumber(value, kAllFigures)), unit);
}

// The comparison is exact: a value whose last bit was changed by arithmetic counts as computed,
// not as the table's.
bool Holds(const std::vector<double>& values, double value) {
    return std::ranges::find(values, value) != values.end();
}

}  // namespace

StageNumbers::StageNumbers(const std::vector<GivenLine>& given, std::optional<std::size_t> body,
                           const std::optional<PhaseData>& material, int answerFigures) {
    for (const GivenLine& line : given) {
        // A line without a body counts for every body. With no body asked for, the lines that name
        // one are left out.
        if (line.body && line.body != body) {
            continue;
        }
        const Unit unit = line.conversion ? line.conversion->toUnit : line.given.unit;
        given_.push_back(
            {line.given.quantity, line.base,
             WithUnit(SolveText::GivenNumber(line.given.text, line.conversion, answerFigures),
                      unit)});
    }
    if (!material) {
        return;
    }
    for (const PhasePoint* point : {&material->melting, &material->boiling}) {
        if (point->celsius) {
            tableTemperatures_.push_back(*point->celsius);
        }
    }
    for (const std::optional<double>& specHeat : material->specHeat) {
        if (specHeat) {
            tableSpecHeats_.push_back(*specHeat);
        }
    }
}

std::optional<QString> StageNumbers::GivenText(double value,
                                               std::initializer_list<Term> quantities) const {
    // The quantity has to match too, or a given mass of 20 kg would lend its text to a temperature
    // of 20 °C. Where two lines match, the first one's text is used.
    const auto found = std::ranges::find_if(given_, [&](const Given& given) {
        return given.value == value &&
               std::ranges::find(quantities, given.quantity) != quantities.end();
    });
    return found == given_.end() ? std::nullopt : std::optional(found->text);
}

QString StageNumbers::Computed(double value, Unit unit) {
    return WithUnit(Q(StyledNumber(value, kStageFigures)), unit);
}

QString StageNumbers::Mass(double kilograms) const {
    return GivenText(kilograms, {Term::Mass}).value_or(Computed(kilograms, Unit::Kilogram));
}

QString StageNumbers::Temperature(double celsius) const {
    if (const auto given = GivenText(celsius, {Term::Temperature1, Term::Temperature2})) {
        return *given;
    }
    return Holds(tableTemperatures_, celsius) ? TableText(celsius, Unit::Celsius)
                                              : Computed(celsius, Unit::Celsius);
}

QString StageNumbers::SpecHeat(double value) const {
    if (const auto given = GivenText(value, {Term::SpecificHeat})) {
        return *given;
    }
    return Holds(tableSpecHeats_, value) ? TableText(value, Unit::JoulePerKilogramDegree)
                                         : Computed(value, Unit::JoulePerKilogramDegree);
}

// Makes no lookup, so a computed value passed here would get the table's format instead of the
// five figures.
QString StageNumbers::Latent(double value) const {
    return TableText(value, Unit::JoulePerKilogram);
}
