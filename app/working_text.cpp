#include "app/working_text.h"

#include <string>

#include "app/words.h"
#include "core/ascii.h"
#include "core/number_style.h"
#include "core/number_text.h"
#include "materials/phase_point.h"
#include "modes/quantities.h"
#include "widgets/utf8.h"

using namespace kalorium;

namespace {

QString Index(int index) {
    return index == 1 ? QStringLiteral("₁") : QStringLiteral("₂");
}

// The symbol of a temperature: t in °C and °F, T in kelvin.
QString Symbol(TempScale scale, int index) {
    return (scale == TempScale::Kelvin ? u'T' : u't') + Index(index);
}

// Puts the arguments into a line's placeholders all at once, as a line has up to six of them:
// one at a time, QString::arg would read "%4⁴" as placeholder 44.
QString WithArguments(const QString& text, const QStringList& a) {
    if (a.size() == 4) {
        return text.arg(a[0], a[1], a[2], a[3]);
    }
    if (a.size() == 5) {
        return text.arg(a[0], a[1], a[2], a[3], a[4]);
    }
    return text.arg(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), a.value(5));
}

// A negative value after an operator stands in brackets, so that "100 °C − (−20 °C)" cannot
// be misread; one that opens a formula or a bracket needs none.
QString AfterOperator(const QString& text) {
    return text.startsWith(QChar(0x2212)) ? u'(' + text + u')' : text;
}

}  // namespace

class WorkingWords {
    Q_DECLARE_TR_FUNCTIONS(WorkingText)

public:
    WorkingWords(const Working& working, const std::optional<PhaseLabel>& phase,
                 const WorkingText::ResultField& result)
        : w_(working), phase_(phase), result_(result) {}

    QStringList Lines() const {
        QStringList lines;
        for (const WorkingStep& step : w_.steps) {
            const QString line = std::visit([this](const auto& s) { return Line(s); }, step);
            if (!line.isEmpty()) {
                lines << line;
            }
        }
        return lines;
    }

private:
    bool Melting() const { return w_.choice.phaseChange == PhaseChangeKind::Fusion; }
    QString HeatUnit() const { return Word(w_.choice.heatUnit); }

    // A number as the table or a stored constant gives it.
    static QString Exact(double value) { return Q(StyledNumber(value, kAllFigures)); }
    // A number worked out on the way, rounded to the working's figures.
    QString Rounded(double value) const { return Q(StyledNumber(value, w_.figures)); }
    // A number with its text as typed, or else computed or exact.
    QString Written(double value, const std::string& asTyped, bool computed) const {
        if (!asTyped.empty()) {
            return Q(StyledTyped(asTyped));
        }
        return computed ? Rounded(value) : Exact(value);
    }

    QString Typed(const TypedTemperature& typed) const {
        return Written(typed.value, typed.asTyped, false) + u' ' + Q(UnitText(typed.scale));
    }

    // The unit of a quantity as the quantity table has it, with the heat unit put in; empty
    // for a quantity without one.
    QString UnitOf(Term term) const {
        const QuantityRow& quantity = QuantityOf(term);
        if (!quantity.unit) {
            return {};
        }
        const QString unit = Word(*quantity.unit);
        return quantity.perHeatUnit ? unit.arg(HeatUnit()) : unit;
    }

    // An operand with its unit, "40 °C", or alone where it has none.
    QString WithUnit(const Operand& o) const {
        const QString number = Written(o.value, o.asTyped, o.computed);
        const QString unit = UnitOf(o.term);
        //: A value with its unit, as in "40 °C".
        return unit.isEmpty() ? number : tr("%1 %2").arg(number, unit);
    }

    // An operand of a product, in brackets with its unit, as in "(1275 m) · (55 °C)", so that
    // the units can be seen to cancel; one without a unit stands alone.
    QString Factor(const Operand& o) const {
        if (UnitOf(o.term).isEmpty()) {
            return AfterOperator(WithUnit(o));
        }
        //: A factor of a product with its unit, as in "(1275 m)".
        return tr("(%1)").arg(WithUnit(o));
    }

    // A line of the working as a mode names it. A substitution line puts in its operands,
    // then the heat unit where it has one, then its value.
    struct LineWords {
        QString text;
        bool heatUnit = false;
    };

    static LineWords Words(WorkingLine line) {
        switch (line) {
            case WorkingLine::LinearVariant:
                return {tr("linear")};
            case WorkingLine::VolumeVariant:
                return {tr("volume")};
            case WorkingLine::MeltingVariant:
                return {tr("melting or freezing")};
            case WorkingLine::VaporizationVariant:
                return {tr("vaporization or condensation")};
            case WorkingLine::LengthChangeSymbol:
                return {tr("ΔL")};
            case WorkingLine::VolumeChangeSymbol:
                return {tr("ΔV")};
            case WorkingLine::HeatSymbol:
                return {tr("Q")};
            case WorkingLine::PowerSymbol:
                return {tr("P")};
            case WorkingLine::LinearExpansionFormula:
                return {tr("ΔL = α · L · Δt")};
            case WorkingLine::LinearExpansionSubstitution:
                return {tr("ΔL = %1 · %2 · %3 = %4 m")};
            case WorkingLine::VolumeExpansionFormula:
                return {tr("ΔV = β · V · Δt")};
            case WorkingLine::VolumeExpansionSubstitution:
                return {tr("ΔV = %1 · %2 · %3 = %4 L")};
            case WorkingLine::TransferFormula:
                return {tr("Q = c · m · Δt")};
            case WorkingLine::TransferSubstitution:
                return {tr("Q = %1 · %2 · %3 = %5 %4"), true};
            case WorkingLine::PhaseChangeFormula:
                return {tr("Q = m · L")};
            case WorkingLine::PhaseChangeSubstitution:
                return {tr("Q = %1 · %2 = %4 %3"), true};
            case WorkingLine::ConductionFormula:
                return {tr("P = k · A · Δt / d")};
            case WorkingLine::ConductionSubstitution:
                return {tr("P = %1 · %2 · %3 / %4 = %5 W")};
            case WorkingLine::RadiationFormula:
                return {
                    tr("P = σ · A · ε · (T₂⁴ − "
                       "T₁⁴)")};
            case WorkingLine::RadiationSubstitution:
                return {tr("P = %1 · %2 · %3 · (%4⁴ − %5⁴) = %6 W")};
            case WorkingLine::FusionBothWays:
                return {tr("The same heat is absorbed in melting and released in freezing")};
            case WorkingLine::VaporizationBothWays:
                return {
                    tr("The same heat is absorbed in vaporization and released in "
                       "condensation")};
            case WorkingLine::HotColdNames:
                return {
                    tr("t₁ is the temperature of the hot object, t₂ that of the cold "
                       "object")};
            case WorkingLine::ObjectEnvironmentNames:
                break;
        }
        return {tr("T₁ is the temperature of the object, T₂ that of the environment")};
    }

    QString Line(const TitleStep& s) const {
        const QString title = Word(s.title);
        return s.variant ? tr("%1, %2").arg(title, Words(*s.variant).text) : title;
    }

    QString Line(const FormulaStep& s) const { return Words(s.line).text; }

    QString Line(const NamesStep& s) const { return Words(s.line).text; }

    QString Line(const TypedStep& s) const {
        return tr("%1 = %2, as typed").arg(Symbol(s.typed.scale, s.index), Typed(s.typed));
    }

    QString Line(const ConversionStep& s) const {
        const QString t = Symbol(TempScale::Celsius, s.index);
        const QString kelvin = Symbol(TempScale::Kelvin, s.index);
        const QString from = Written(s.from, s.fromAsTyped, s.fromAsTyped.empty());
        const QString to = Rounded(s.to);
        // 5/9 and 9/5 are written as the fractions they stand for.
        switch (s.conversion) {
            case Conversion::CelsiusToFahrenheit:
                return tr("%1 = 9/5 · %2 + %3 °F = %4 °F")
                    .arg(t, AfterOperator(from), Exact(kFahrenheitAtZeroCelsius), to);
            case Conversion::CelsiusToKelvin:
                return tr("%1 = %2 + %3 K = %4 K").arg(kelvin, from, Exact(kKelvinOffset), to);
            case Conversion::FahrenheitToCelsius:
                return tr("%1 = (%2 − %3) · 5/9 °C = %4 °C")
                    .arg(t, from, Exact(kFahrenheitAtZeroCelsius), to);
            case Conversion::KelvinToCelsius:
                break;
        }
        return tr("%1 = %2 − %3 °C = %4 °C").arg(t, from, Exact(kKelvinOffset), to);
    }

    QString Line(const ExchangeStep& s) const {
        return tr("Hot and cold were exchanged, the hot object comes first: "
                  "t₁ = %1, t₂ = %2")
            .arg(Typed(s.hot), Typed(s.cold));
    }

    // A value with its symbol and unit, as the quantity table has them; a temperature typed in
    // another scale was converted, so it is rounded.
    QString Given(const GivenValue& v) const {
        const QString symbol = Q(QuantityOf(v.term).symbol);
        const QString n = Written(v.value, v.asTyped, v.typed.has_value());
        const QString unit = UnitOf(v.term);
        QString text;
        if (!unit.isEmpty()) {
            //: A value with its symbol and unit: a given one, as in "m = 1 kg", or the result,
            //: as in "Q = 334.88 kJ".
            text = tr("%1 = %2 %3").arg(symbol, n, unit);
        } else {
            //: A given value without a unit: its symbol and the value, as in "ε = 1".
            text = tr("%1 = %2").arg(symbol, n);
        }
        if (v.typed) {
            text = tr("%1 (typed %2)").arg(text, Typed(*v.typed));
        }
        return text;
    }

    QString Line(const GivenStep& s) const {
        QStringList items;
        for (const GivenValue& v : s.values) {
            QString item = Given(v);
            if (QuantityOf(v.term).source == Source::Named) {
                // Lowered as the phase label lowers it: A to Z only.
                const QString source = s.source ? Q(LowerAsciiLetters(*s.source)) : tr("custom");
                item = tr("%1 (%2)").arg(item, source);
            }
            items << item;
        }
        return items.join(tr(", "));
    }

    QString Line(const DifferenceStep& s) const {
        const Operand difference{Term::TemperatureDifference, s.difference, true, ""};
        //: The temperature difference before the product that uses it, as in
        //: "Δt = t₂ − t₁ = 40 °C − (−15 °C) = 55 °C".
        return WithArguments(
            tr("%1 = %2 − %3 = %4 − %5 = %6"),
            {Q(QuantityOf(Term::TemperatureDifference).symbol),
             Q(QuantityOf(s.minuend.term).symbol), Q(QuantityOf(s.subtrahend.term).symbol),
             WithUnit(s.minuend), AfterOperator(WithUnit(s.subtrahend)), WithUnit(difference)});
    }

    QString Line(const SubstitutionStep& s) const {
        const LineWords words = Words(s.line);
        QStringList arguments;
        for (const Operand& operand : s.operands) {
            arguments << Factor(operand);
        }
        if (words.heatUnit) {
            arguments << HeatUnit();
        }
        arguments << Rounded(s.value);
        return WithArguments(words.text, arguments);
    }

    QString Line(const FactorStep& s) const {
        const QString value = Written(s.value, s.valueAsTyped, s.valueAsTyped.empty());
        const QString factor = Exact(s.factor);
        const QString result = Rounded(s.result);
        switch (s.unit) {
            case UnitFactor::MetreToMillimetre:
                return tr("ΔL = %1 m · %2 mm/m = %3 mm").arg(value, factor, result);
            case UnitFactor::LitreToMillilitre:
                return tr("ΔV = %1 L · %2 mL/L = %3 mL").arg(value, factor, result);
            case UnitFactor::CentimetreToMetre:
                break;
        }
        return tr("d = %1 cm · %2 m/cm = %3 m").arg(value, factor, result);
    }

    QString Line(const BothWaysStep& s) const { return Words(s.line).text; }

    QString Line(const PhaseStep& s) const {
        if (!phase_) {
            return {};
        }
        const PhaseDecision& d = phase_->decision;
        const QString t = Written(d.celsius, s.temperatureAsTyped, s.temperatureAsTyped.empty());
        // A custom material's rule compares the one point that was typed.
        const QString melting = Written(d.meltingPoint, s.pointAsTyped, false);
        const QString boiling = Written(d.boilingPoint, s.pointAsTyped, false);
        const QString word = Word(phase_->phase);
        switch (d.rule) {
            case PhaseRule::None:
                return {};
            case PhaseRule::TableAtOrAboveBoiling:
                return tr("t = %1 °C: boiling point %2 °C ≤ t, so %3").arg(t, boiling, word);
            case PhaseRule::TableAtOrAboveMelting:
                return tr("t = %1 °C: melting point %2 °C ≤ t < boiling point "
                          "%3 °C, so %4")
                    .arg(t, melting, boiling, word);
            case PhaseRule::TableBelowMelting:
                return tr("t = %1 °C: t < melting point %2 °C, so %3").arg(t, melting, word);
            case PhaseRule::CustomUnknown:
                return (Melting() ? tr("t = %1 °C: no melting point was typed, so %2")
                                  : tr("t = %1 °C: no boiling point was typed, so %2"))
                    .arg(t, word);
            case PhaseRule::CustomBelowMelting:
                return tr("t = %1 °C: t < melting point %2 °C, so %3").arg(t, melting, word);
            case PhaseRule::CustomAtOrAboveMelting:
                return tr("t = %1 °C: melting point %2 °C ≤ t, so %3").arg(t, melting, word);
            case PhaseRule::CustomAboveBoiling:
                return tr("t = %1 °C: boiling point %2 °C < t, so %3").arg(t, boiling, word);
            case PhaseRule::CustomAtOrBelowBoiling:
                return tr("t = %1 °C: t ≤ boiling point %2 °C, so %3").arg(t, boiling, word);
        }
        return {};
    }

    QString Line(const PointStep&) const {
        const std::optional<PointSide> side =
            phase_ ? SideAtThePoint(phase_->decision) : std::nullopt;
        if (!side) {
            return {};
        }
        switch (*side) {
            case PointSide::AfterMelting:
                return tr(
                    "At exactly the melting point the phase shown is the one after "
                    "melting");
            case PointSide::AfterVaporization:
                return tr(
                    "At exactly the boiling point the phase shown is the one after "
                    "vaporization");
            case PointSide::BeforeVaporization:
                break;
        }
        return tr("At exactly the boiling point the phase shown is the one before vaporization");
    }

    QString Line(const DirectionStep& s) const {
        switch (s.direction) {
            case HeatDirection::Gains:
                return tr("P > 0: the object gains heat from its environment");
            case HeatDirection::Loses:
                return tr("P < 0: the object loses heat to its environment");
            case HeatDirection::Neither:
                break;
        }
        return tr("P = 0: the object neither gains nor loses heat");
    }

    // The result field's text and unit as they stand; where its two decimals moved the value
    // by more than one per cent, or the field cuts the text, the value in the working's style
    // beside them.
    QString Line(const ResultStep& s) const {
        const QString symbol = Words(s.symbol).text;
        const QString value = Rounded(s.value);
        const double shown = ParseNumber(result_.text.toStdString());
        if (RoundedByMoreThanOnePercent(s.value, shown)) {
            return WithArguments(tr("%1 = %2 %3 (%4 %3 before rounding to two decimals)"),
                                 {symbol, result_.text, result_.unit, value});
        }
        if (!result_.whole) {
            return WithArguments(tr("%1 = %2 %3 (%4 %3)"),
                                 {symbol, result_.text, result_.unit, value});
        }
        return tr("%1 = %2 %3").arg(symbol, result_.text, result_.unit);
    }

    const Working& w_;
    const std::optional<PhaseLabel>& phase_;
    const WorkingText::ResultField& result_;
};

QStringList WorkingText::Lines(const Working& working, const std::optional<PhaseLabel>& phase,
                               const ResultField& result) {
    return WorkingWords(working, phase, result).Lines();
}

QString WorkingText::Nothing() {
    return tr(
        "Nothing to show yet: the working appears here after a successful calculation in "
        "this mode.");
}

QString WorkingText::KeyNote() {
    //: A key named in the result field's description, after other keys: "Alt+M, Alt+W shows
    //: the working".
    return tr("Alt+W shows the working");
}
