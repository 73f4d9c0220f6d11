/*
 * Writes a solver's outcome, problems and notes as text for the user. Working visits the recorded
 * steps in order, and WorkingWords has an Add overload for each type of step. Formulas are
 * templates with keys in braces, which Filled replaces by symbols when a relation is stated and by
 * values with units when numbers are put in. Typed values mostly keep their own count of figures,
 * computed ones carry guard figures, and the answer is rounded to its final count in the last
 * line.
 */
#include "app/solve_text.h"

#include <algorithm>

#include "core/number_style.h"
#include "core/temperature.h"
#include "widgets/utf8.h"

using namespace kalorium;

namespace {

// A computed value on the way to the answer keeps two figures more than the answer, as a book
// carries a guard figure or two; at least five, so that 293.15 K stays whole.
int GuardFigures(int figures) {
    // An answer of two figures would give 4 and is raised to 5; four figures give 6. std::clamp
    // needs kAllFigures to be no less than 5.
    return std::clamp(figures + 2, 5, kAllFigures);
}

QString Styled(double value, int figures) {
    return Q(StyledNumber(value, figures));
}

// Using the same count for both bounds keeps trailing zeros: 0.05 with three figures reads
// "0.0500".
QString Padded(double value, int figures) {
    return Q(StyledNumber(value, Figures{figures, figures}));
}

int FiguresOfText(const std::string& text) {
    const int figures = SignificantFigures(PlainNumberText(text));
    // A text without a positive count of figures is written with all figures instead of none.
    return figures > 0 ? figures : kAllFigures;
}

// A value as given, in the working's style with its digits as typed: "12 × 10⁻⁶" for "12e-6".
QString GivenText(const std::string& typed) {
    return Q(StyledTyped(PlainNumberText(typed)));
}

QString UnitSymbol(Unit unit) {
    // UnitName has words for NoUnit, "no unit", which must not appear behind a number, so the
    // symbol is empty here.
    return unit == Unit::NoUnit ? QString() : SolveText::UnitName(unit);
}

// "50.0 g", or the bare number where there is no unit.
QString WithUnit(const QString& number, Unit unit) {
    const QString symbol = UnitSymbol(unit);
    return symbol.isEmpty() ? number : SolveText::tr("%1 %2").arg(number, symbol);
}

QString ConvertedNumber(const SolveConversionStep& conversion, int typedFigures,
                        int answerFigures) {
    // Changing the temperature scale adds an offset, so the typed count of figures does not carry
    // over: 20 °C has two figures, but 293.15 K needs five. Other units only scale the value and
    // keep the count, as 50.0 g becomes 0.0500 kg.
    return ScaleOf(conversion.toUnit) ? Styled(conversion.to, GuardFigures(answerFigures))
                                      : Padded(conversion.to, typedFigures);
}

// The formula with each {Key} replaced: by its symbol, or by its value with its unit.
template <typename Replace>
QString Filled(std::string_view formula, Replace replace) {
    // Copies plain text up to a brace, hands the key between the braces to replace and goes on
    // behind them. In "a {Key} b", open is 2 and close is 6, so the key is the 3 characters from 3
    // and the next round starts at 7.
    QString text;
    std::size_t at = 0;
    while (at < formula.size()) {
        const std::size_t open = formula.find('{', at);
        if (open == std::string_view::npos) {
            text += Q(formula.substr(at));
            break;
        }
        text += Q(formula.substr(at, open - at));
        // Each opening brace needs a closing one after it. Without it close would be npos, close +
        // 1 would wrap to 0, and the loop would begin again at the start of the formula.
        const std::size_t close = formula.find('}', open);
        text += replace(formula.substr(open + 1, close - open - 1));
        at = close + 1;
    }
    return text;
}

// Searches the terms in order for the one whose table entry has this key; the result is empty for
// keys that are no quantity, such as "Sigma".
std::optional<Term> QuantityOfKey(std::string_view key) {
    for (std::size_t i = 0; i < kTermCount; ++i) {
        const auto quantity = static_cast<Term>(i);
        if (QuantityOf(quantity).key == key) {
            return quantity;
        }
    }
    return std::nullopt;
}

QString SymbolOfKey(Relation relation, std::string_view key) {
    // These three keys stand for no Term, so they must be dealt with before the lookup at the end,
    // whose result is dereferenced without a test.
    if (key == "Sigma") {
        return QStringLiteral("σ");
    }
    if (key == "Abs1") {
        return QStringLiteral("T₁");
    }
    if (key == "Abs2") {
        return QStringLiteral("T₂");
    }
    return SolveText::Symbol(relation, *QuantityOfKey(key));
}

QString FormulaWithSymbols(Relation relation, std::string_view formula) {
    return Filled(formula, [relation](std::string_view key) { return SymbolOfKey(relation, key); });
}

// Holds the outcome and the request by reference, so an object must not outlive them.
// SolveText::Working keeps one only for the length of a single expression.
class WorkingWords {
public:
    WorkingWords(Relation relation, const SolveOutcome& outcome, const SolveRequest& request)
        : relation_(relation), outcome_(outcome), request_(request) {}

    QStringList Lines() const {
        QStringList lines;
        for (const SolveStep& step : outcome_.steps) {
            // The generic lambda lets overload resolution pick the Add for the step's type, so a
            // new type of step needs an Add of its own.
            std::visit([&](const auto& s) { Add(lines, s); }, step);
        }
        return lines;
    }

private:
    void Add(QStringList& lines, const SolveFormulaStep& s) const {
        const QString formula = FormulaWithSymbols(relation_, s.formula);
        // A step that repeats the relation's own formula opens the working and brings the sign
        // rule with it; a different formula is the relation rearranged for the unknown.
        if (s.formula == RelationFormula(relation_)) {
            //: The first line of the solver's working: "Relation: Q = c · m · Δt".
            lines << SolveText::tr("Relation: %1").arg(formula);
            AddRule(lines);
        } else {
            //: The relation solved for the unknown: "Rearranged: m = Q / (c · Δt)".
            lines << SolveText::tr("Rearranged: %1").arg(formula);
        }
    }

    // What a sign means, as the main window's rules have it.
    void AddRule(QStringList& lines) const {
        switch (relation_) {
            case Relation::HeatTransfer:
            case Relation::PhaseChange:
            case Relation::HeatOverTime:
                lines << SolveText::tr("Heat taken in is positive, heat given off negative.");
                break;
            case Relation::Conduction:
                lines << SolveText::tr(
                    "Δt is the hot side's temperature t₁ minus the cold side's t₂.");
                break;
            case Relation::Radiation:
                lines << SolveText::tr(
                    "T₁ is the object, T₂ its environment; P is negative when the object "
                    "loses heat.");
                break;
            // Listed without a rule instead of left to a default, so that a compiler can warn when
            // a new relation is not handled.
            case Relation::TemperatureDifference:
            case Relation::LinearExpansion:
            case Relation::VolumeExpansion:
                break;
        }
    }

    void Add(QStringList& lines, const SolveGivenStep& s) const {
        // Written from the typed text and not from a parsed number, so the user finds the digits
        // as they were entered.
        QString line = SolveText::tr("%1 = %2").arg(SolveText::Symbol(relation_, s.quantity),
                                                    WithUnit(GivenText(s.text), s.unit));
        if (s.source) {
            //: A value given with the material it comes from: "c = 4186 J/kg·°C (Water)".
            line = SolveText::tr("%1 (%2)").arg(line, Q(*s.source));
        }
        lines << line;
    }

    void Add(QStringList& lines, const SolveConversionStep& s) const {
        // Both sides start from the count of figures typed: "50.0" has three, which gives "50.0 g"
        // and then "0.0500 kg". Only a change of temperature scale departs from this, in
        // ConvertedNumber.
        const int figures = Figures(s.quantity);
        //: A value turned into another unit: "m = 50.0 g = 0.0500 kg".
        lines << SolveText::tr("%1 = %2 = %3")
                     .arg(SolveText::Symbol(relation_, s.quantity),
                          WithUnit(Padded(s.from, figures), s.fromUnit),
                          WithUnit(ConvertedNumber(s, figures, outcome_.figures), s.toUnit));
    }

    void Add(QStringList& lines, const SolveSubstitutionStep& s) const {
        const QString formula = FormulaWithSymbols(relation_, s.formula);
        // The left side is cut from the formula already in symbols, the right side from the
        // template, whose keys are still needed to put in the values. Both cuts are at the first "
        // = ", and the 3 skips its three characters, so a formula given here must contain it.
        const QString left = formula.section(QStringLiteral(" = "), 0, 0);
        const std::string_view right = s.formula.substr(s.formula.find(" = ") + 3);
        const QString values =
            Filled(right, [&](std::string_view key) { return ValueOfKey(key, s.values); });
        // Written with guard figures, so that the rounding to the final count is seen only in the
        // answer line.
        const QString result = ResultValue(s.unknown, s.value);
        lines << SolveText::tr("%1 = %2 = %3").arg(left, values, result);
    }

    void Add(QStringList& lines, const SolveAnswerStep& s) const {
        const QString symbol = SolveText::Symbol(relation_, s.quantity);
        const QString answer = WithUnit(SolveText::Answer(outcome_), s.unit);
        // Shows the change from the base unit to the chosen one before rounding. It is left out
        // when the two are the same, and also for a radiation temperature in kelvin, because
        // ResultValue has already ended the substitution line in kelvin.
        if (s.unit != s.baseUnit && !(relation_ == Relation::Radiation && s.unit == Unit::Kelvin)) {
            lines << SolveText::tr("%1 = %2 = %3")
                         .arg(symbol,
                              WithUnit(Styled(s.base, GuardFigures(outcome_.figures)), s.baseUnit),
                              WithUnit(Styled(s.value, GuardFigures(outcome_.figures)), s.unit));
        }
        //: The last line: the answer rounded, and the number of figures: "m = 50.0 g
        //: (significant figures: 3)".
        lines << SolveText::tr("%1 = %2 (significant figures: %3)")
                     .arg(symbol, answer, QString::number(outcome_.figures));
    }

    // The figures a given value is written with; a computed one has the guard figures.
    int Figures(Term quantity) const {
        // Text in the unknown's own field does not count, because that value was computed; it gets
        // guard figures, as does a quantity without a field.
        const auto& field = request_.Field(quantity);
        return field && quantity != outcome_.unknown ? FiguresOfText(field->text)
                                                     : GuardFigures(outcome_.figures);
    }

    // A value put into a formula, in the formula's unit, in brackets where it has a unit.
    QString ValueOfKey(std::string_view key, const SolveValues& values) const {
        // The constant is written with its unit and all figures, whatever the accuracy of the
        // answer, since it was not typed by the user.
        if (key == "Sigma") {
            return QStringLiteral("(%1 W/m²·K⁴)").arg(Styled(kStefanBoltzmann, kAllFigures));
        }
        if (key == "Abs1" || key == "Abs2") {
            const Term temperature = key == "Abs1" ? Term::Temperature1 : Term::Temperature2;
            // The values hold temperatures in degrees Celsius, while the radiation formula needs
            // absolute ones. For a three-figure answer, 20 °C is put in as "(293.15 K)".
            const double kelvin = CelsiusToKelvin(values[temperature]);
            return QStringLiteral("(%1)").arg(
                WithUnit(Styled(kelvin, GuardFigures(outcome_.figures)), Unit::Kelvin));
        }
        const Term quantity = *QuantityOfKey(key);
        const Unit unit = BaseUnitOf(quantity);
        // Values are in base units here, yet keep the typed count: a mass typed as 50.0 g goes in
        // as "(0.0500 kg)". The brackets keep number and unit together between the formula's
        // signs.
        const QString value = Padded(values[quantity], Figures(quantity));
        return unit == Unit::NoUnit ? value : QStringLiteral("(%1)").arg(WithUnit(value, unit));
    }

    QString ResultValue(Term quantity, double value) const {
        const int figures = GuardFigures(outcome_.figures);
        // Matches the T₁ and T₂ on the left of the radiation formula: the solver's value is in
        // degrees Celsius and would not fit the absolute symbol.
        const bool kelvin = relation_ == Relation::Radiation &&
                            (quantity == Term::Temperature1 || quantity == Term::Temperature2);
        if (kelvin) {
            return WithUnit(Styled(CelsiusToKelvin(value), figures), Unit::Kelvin);
        }
        return WithUnit(Styled(value, figures), BaseUnitOf(quantity));
    }

    Relation relation_;
    const SolveOutcome& outcome_;
    const SolveRequest& request_;
};

}  // namespace

QStringList SolveText::Working(Relation relation, const SolveOutcome& outcome,
                               const SolveRequest& request) {
    return WorkingWords(relation, outcome, request).Lines();
}

QString SolveText::GivenNumber(const std::string& typed,
                               const std::optional<SolveConversionStep>& conversion,
                               int answerFigures) {
    // With a conversion, the converted number is returned and typed serves only to count the
    // figures; without one, the typed digits themselves are returned. The unit is left to the
    // caller in both cases.
    return conversion ? ConvertedNumber(*conversion, FiguresOfText(typed), answerFigures)
                      : GivenText(typed);
}

QString SolveText::Answer(const SolveOutcome& outcome) {
    // Padded, so that an answer of three figures reads "50.0" and not "50".
    return Padded(outcome.answer, outcome.figures);
}

// Unlike Answer, this does not pad, so no zeros are added to suggest accuracy that the number
// lacks.
QString SolveText::Unrounded(const SolveOutcome& outcome, Unit unit) {
    //: The answer beside its rounded value: "Unrounded: 50.0179104 g".
    return tr("Unrounded: %1").arg(WithUnit(Styled(outcome.answer, kAllFigures), unit));
}

QString SolveText::Problem(Relation relation, const SolveProblem& problem, const Names& names) {
    // Names is indexed by the number of the Term, so its entries must follow the order of that
    // enumeration. The kinds of problem that name a quantity dereference problem.quantity, which
    // must then be set.
    const auto name = [&](Term quantity) { return names[static_cast<std::size_t>(quantity)]; };
    switch (problem.kind) {
        case ProblemKind::NoUnknown:
            return tr("Choose the quantity to solve for: the button before its name.");
        case ProblemKind::Missing:
            return tr("%1: a value is missing.").arg(name(*problem.quantity));
        case ProblemKind::NotANumber:
            // With a hint the message quotes the typed text and its two parts instead of naming
            // the quantity. The single arg call fills all markers in one pass, so a "%2" typed by
            // the user stays as typed.
            if (problem.unitHint) {
                //: A number typed with its unit: "\"50 g\": type 50 and choose g in the unit
                //: list".
                return tr("\"%1\": type %2 and choose %3 in the unit list")
                    .arg(Q(problem.text), Q(problem.unitHint->number), Q(problem.unitHint->unit));
            }
            return tr("%1: \"%2\" is not a number.").arg(name(*problem.quantity), Q(problem.text));
        case ProblemKind::BelowAbsoluteZero:
            // A computed value is named by its symbol, as the working's formulas have it; a typed
            // one by the name passed in for its field. The negative case below does the same.
            return problem.answered ? tr("No solution: %1 would be below absolute zero.")
                                          .arg(Symbol(relation, *problem.quantity))
                                    : tr("%1 is below absolute zero.").arg(name(*problem.quantity));
        case ProblemKind::Negative:
            return problem.answered
                       ? tr("No solution: %1 would be negative. Mind the signs: heat given off "
                            "and a fall in temperature are negative.")
                             .arg(Symbol(relation, *problem.quantity))
                       : tr("%1 cannot be negative.").arg(name(*problem.quantity));
        case ProblemKind::EmissivityAboveOne:
            return problem.answered ? tr("No solution: the emissivity ε would be above 1.")
                                    : tr("Emissivity must be a value between 0 and 1!");
        case ProblemKind::ZeroDivisor:
            // In radiation this quantity stands for the difference of the fourth powers, which has
            // no symbol of its own to show as zero, so the message explains it by the equal
            // temperatures.
            return relation == Relation::Radiation &&
                           problem.quantity == Term::TemperatureDifference
                       ? tr("No solution: T₁ and T₂ are equal, so T₂⁴ − T₁⁴ = 0, and the "
                            "formula divides by it.")
                       : tr("No solution: %1 = 0, and the formula divides by it.")
                             .arg(Symbol(relation, *problem.quantity));
        case ProblemKind::NoRealRoot:
            // The relation is P = σ · ε · A · (T₂⁴ − T₁⁴). Solved for T₁⁴ it subtracts the power
            // term from T₂⁴, and solved for T₂⁴ it adds the term to T₁⁴, hence the opposite signs
            // in the two messages.
            return problem.quantity == Term::Temperature1
                       ? tr("No solution: T₂⁴ − P / (σ · ε · A) is below zero, so no "
                            "temperature of the object gives this power.")
                       : tr("No solution: T₁⁴ + P / (σ · ε · A) is below zero, so no "
                            "temperature of the environment gives this power.");
        case ProblemKind::OutOfRange:
            return tr("No solution: the numbers leave the range the program can compute with.");
    }
    return {};
}

QString SolveText::Note(const LimitNote& note, const Names& names) {
    // The limits arrive as finished texts and only the value is formatted here, so note.value must
    // already be in the limit's shownUnit.
    const QString unit = UnitSymbol(note.limit.shownUnit);
    //: A constant outside the main window's limits: "Note: Specific heat 5000 J/kg·°C lies
    //: outside the materials' range, 128 to 4186 J/kg·°C."
    return tr("Note: %1 %2 lies outside the materials' range, %3 to %4 %5.")
        .arg(names[static_cast<std::size_t>(note.quantity)],
             WithUnit(Styled(note.value, kFewestFigures), note.limit.shownUnit),
             Q(note.limit.lowestText), Q(note.limit.highestText), unit)
        .trimmed();
}

QString SolveText::KeyNote() {
    //: A key named in the result field's description, after "Alt+W shows the working".
    return tr("Alt+P solves for another quantity");
}

// Each case calls tr with a literal, because Qt's lupdate collects only strings that are written
// out in the source. A table of unit texts passed to tr would leave the translators without them.
QString SolveText::UnitName(Unit unit) {
    // The units' words, for a translation that writes them its own way.
    switch (unit) {
        case Unit::Celsius:
            return tr("°C");
        case Unit::Fahrenheit:
            return tr("°F");
        case Unit::Kelvin:
            return tr("K");
        // A temperature and a difference of temperatures share a symbol, so the text cannot be
        // turned back into a Unit. They are separate cases because converting a temperature
        // involves an offset and converting a difference does not.
        case Unit::CelsiusDifference:
            return tr("°C");
        case Unit::KelvinDifference:
            return tr("K");
        case Unit::FahrenheitDifference:
            return tr("°F");
        case Unit::Millimetre:
            return tr("mm");
        case Unit::Centimetre:
            return tr("cm");
        case Unit::Metre:
            return tr("m");
        case Unit::Kilometre:
            return tr("km");
        case Unit::SquareMillimetre:
            return tr("mm²");
        case Unit::SquareCentimetre:
            return tr("cm²");
        case Unit::SquareMetre:
            return tr("m²");
        case Unit::Millilitre:
            return tr("mL");
        case Unit::CubicCentimetre:
            return tr("cm³");
        case Unit::Litre:
            return tr("L");
        case Unit::CubicMetre:
            return tr("m³");
        case Unit::Gram:
            return tr("g");
        case Unit::Kilogram:
            return tr("kg");
        case Unit::Tonne:
            return tr("t");
        case Unit::Joule:
            return tr("J");
        case Unit::Kilojoule:
            return tr("kJ");
        case Unit::Megajoule:
            return tr("MJ");
        case Unit::Calorie:
            return tr("cal");
        case Unit::Kilocalorie:
            return tr("kcal");
        case Unit::Watt:
            return tr("W");
        case Unit::Kilowatt:
            return tr("kW");
        case Unit::Megawatt:
            return tr("MW");
        case Unit::Second:
            return tr("s");
        case Unit::Minute:
            return tr("min");
        case Unit::Hour:
            return tr("h");
        case Unit::Day:
            return tr("d");
        case Unit::JoulePerKilogramDegree:
            return tr("J/kg·°C");
        case Unit::KilojoulePerKilogramDegree:
            return tr("kJ/kg·°C");
        case Unit::CaloriePerGramDegree:
            return tr("cal/g·°C");
        case Unit::KilocaloriePerKilogramDegree:
            return tr("kcal/kg·°C");
        case Unit::JoulePerKilogram:
            return tr("J/kg");
        case Unit::KilojoulePerKilogram:
            return tr("kJ/kg");
        case Unit::CaloriePerGram:
            return tr("cal/g");
        case Unit::KilocaloriePerKilogram:
            return tr("kcal/kg");
        case Unit::PerDegree:
            return tr("1/°C");
        case Unit::MillionthPerDegree:
            return tr("10⁻⁶/°C");
        case Unit::WattPerMetreDegree:
            return tr("W/m·°C");
        // Words for places that must show something, such as a list of units; the working goes
        // through UnitSymbol, which leaves them out.
        case Unit::NoUnit:
            return tr("no unit");
    }
    return {};
}

QString SolveText::Symbol(Relation relation, Term quantity) {
    // Radiation works with absolute temperatures and writes them with a capital T; the other
    // relations take the symbol from the quantity's table entry. SymbolOfKey gives the same
    // capitals for "Abs1" and "Abs2", so given lines and formulas agree.
    if (relation == Relation::Radiation && quantity == Term::Temperature1) {
        return QStringLiteral("T₁");
    }
    if (relation == Relation::Radiation && quantity == Term::Temperature2) {
        return QStringLiteral("T₂");
    }
    return Q(QuantityOf(quantity).symbol);
}
