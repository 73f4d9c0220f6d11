#include "app/working_text.h"

#include <vector>

#include "app/words.h"
#include "core/ascii.h"
#include "core/number_text.h"
#include "modes/quantities.h"
#include "widgets/utf8.h"

using namespace kalorium;

namespace {

QString Number(double value) {
    return Q(FormatGeneral(value));
}

// A negative operand after an operator stands in brackets, so that "100 − (-20)" cannot be
// misread; one that opens a formula or a bracket needs none.
QString Operand(double value) {
    const QString text = Number(value);
    return text.startsWith(u'-') ? u'(' + text + u')' : text;
}

QString Index(int index) {
    return index == 1 ? QStringLiteral("₁") : QStringLiteral("₂");
}

// The symbol of a temperature: t in °C and °F, T in kelvin.
QString Symbol(TempScale scale, int index) {
    return (scale == TempScale::Kelvin ? u'T' : u't') + Index(index);
}

// Puts the arguments into a line's placeholders all at once, as a substitution line has four
// to six of them: one at a time, QString::arg would read "%4⁴" as placeholder 44.
QString WithArguments(const QString& text, const QStringList& a) {
    if (a.size() == 4) {
        return text.arg(a[0], a[1], a[2], a[3]);
    }
    if (a.size() == 5) {
        return text.arg(a[0], a[1], a[2], a[3], a[4]);
    }
    return text.arg(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), a.value(5));
}

QString Typed(const TypedTemperature& typed) {
    return Number(typed.value) + u' ' + Q(UnitText(typed.scale));
}

}  // namespace

class WorkingWords {
    Q_DECLARE_TR_FUNCTIONS(WorkingText)

public:
    WorkingWords(const Working& working, const std::optional<PhaseLabel>& phase,
                 const QString& resultText, const QString& resultUnit)
        : w_(working), phase_(phase), resultText_(resultText), resultUnit_(resultUnit) {}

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

    // A line of the working as a mode names it. A substitution line puts in its operands, then
    // the heat unit where it has one, then its value; an operand that opens the formula or a
    // bracket is written plain, one after an operator as an operand.
    struct LineWords {
        QString text;
        std::vector<bool> plain;  // of each operand of a substitution line
        bool heatUnit = false;
    };

    static LineWords Words(WorkingLine line) {
        switch (line) {
            case WorkingLine::LinearVariant:
                return {tr("linear"), {}};
            case WorkingLine::VolumeVariant:
                return {tr("volume"), {}};
            case WorkingLine::MeltingVariant:
                return {tr("melting"), {}};
            case WorkingLine::VaporizationVariant:
                return {tr("vaporization"), {}};
            case WorkingLine::LengthChangeSymbol:
                return {tr("ΔL"), {}};
            case WorkingLine::VolumeChangeSymbol:
                return {tr("ΔV"), {}};
            case WorkingLine::HeatSymbol:
                return {tr("Q"), {}};
            case WorkingLine::PowerSymbol:
                return {tr("P"), {}};
            case WorkingLine::LinearExpansionFormula:
                return {tr("ΔL = α · L · (t₂ − t₁)"), {}};
            case WorkingLine::LinearExpansionSubstitution:
                return {tr("ΔL = %1 · %2 · (%3 − %4) m = %5 m"), {true, false, true, false}};
            case WorkingLine::VolumeExpansionFormula:
                return {tr("ΔV = β · V · (t₂ − t₁)"), {}};
            case WorkingLine::VolumeExpansionSubstitution:
                return {tr("ΔV = %1 · %2 · (%3 − %4) L = %5 L"), {true, false, true, false}};
            case WorkingLine::TransferFormula:
                return {tr("Q = c · m · (t₂ − t₁)"), {}};
            case WorkingLine::TransferSubstitution:
                return {tr("Q = %1 · %2 · (%3 − %4) %5 = %6 %5"), {true, false, true, false}, true};
            case WorkingLine::PhaseChangeFormula:
                return {tr("Q = m · L"), {}};
            case WorkingLine::PhaseChangeSubstitution:
                return {tr("Q = %1 · %2 %3 = %4 %3"), {true, false}, true};
            case WorkingLine::ConductionFormula:
                return {tr("P = k · A · (t₁ − t₂) / d"), {}};
            case WorkingLine::ConductionSubstitution:
                return {tr("P = %1 · %2 · (%3 − %4) / %5 W = %6 W"),
                        {true, false, true, false, false}};
            case WorkingLine::RadiationFormula:
                return {tr("P = σ · A · ε · (T₂⁴ − "
                           "T₁⁴)"),
                        {}};
            case WorkingLine::RadiationSubstitution:
                break;
        }
        return {tr("P = %1 · %2 · %3 · (%4⁴ − %5⁴) W = %6 W"), {true, false, false, true, false}};
    }

    QString Line(const TitleStep& s) const {
        const QString title = Word(s.title);
        return s.variant ? tr("%1, %2").arg(title, Words(*s.variant).text) : title;
    }

    QString Line(const FormulaStep& s) const { return Words(s.line).text; }

    QString Line(const TypedStep& s) const {
        return tr("%1 = %2, as typed").arg(Symbol(s.typed.scale, s.index), Typed(s.typed));
    }

    QString Line(const ConversionStep& s) const {
        const QString t = Symbol(TempScale::Celsius, s.index);
        const QString kelvin = Symbol(TempScale::Kelvin, s.index);
        switch (s.conversion) {
            case Conversion::CelsiusToFahrenheit:
                return tr("%1 = %2 · %3 + %4 °F = %5 °F")
                    .arg(t, Number(kFahrenheitPerCelsius), Operand(s.from),
                         Number(kFahrenheitAtZeroCelsius), Number(s.to));
            case Conversion::CelsiusToKelvin:
                return tr("%1 = %2 + %3 K = %4 K")
                    .arg(kelvin, Number(s.from), Number(kKelvinOffset), Number(s.to));
            case Conversion::FahrenheitToCelsius:
                return tr("%1 = (%2 − %3) · %4 °C = %5 °C")
                    .arg(t, Number(s.from), Number(kFahrenheitAtZeroCelsius), Number(kFiveNinths),
                         Number(s.to));
            case Conversion::KelvinToCelsius:
                break;
        }
        return tr("%1 = %2 − %3 °C = %4 °C")
            .arg(t, Number(s.from), Number(kKelvinOffset), Number(s.to));
    }

    QString Line(const ExchangeStep& s) const {
        return tr("Hot and cold were exchanged, the hot object comes first: "
                  "t₁ = %1, t₂ = %2")
            .arg(Typed(s.hot), Typed(s.cold));
    }

    // A value with its symbol and unit, as the quantity table has them.
    QString Given(const GivenValue& v) const {
        const QuantityRow& quantity = QuantityOf(v.term);
        const QString symbol = Q(quantity.symbol);
        const QString n = Number(v.value);
        QString text;
        if (quantity.unit) {
            const QString unit = Word(*quantity.unit);
            //: A value with its symbol and unit: a given one, as in "m = 1 kg", or the result,
            //: as in "Q = 334.88 kJ".
            text =
                tr("%1 = %2 %3").arg(symbol, n, quantity.perHeatUnit ? unit.arg(HeatUnit()) : unit);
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

    QString Line(const SubstitutionStep& s) const {
        const LineWords words = Words(s.line);
        QStringList arguments;
        for (std::size_t i = 0; i < words.plain.size(); ++i) {
            if (i >= s.operands.size()) {
                arguments << QString();
            } else {
                const double operand = s.operands[i];
                arguments << (words.plain[i] ? Number(operand) : Operand(operand));
            }
        }
        if (words.heatUnit) {
            arguments << HeatUnit();
        }
        arguments << Number(s.value);
        return WithArguments(words.text, arguments);
    }

    QString Line(const FactorStep& s) const {
        const QString value = Number(s.value);
        const QString factor = Number(s.factor);
        const QString result = Number(s.result);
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

    QString Line(const PhaseStep&) const {
        if (!phase_) {
            return {};
        }
        const PhaseDecision& d = phase_->decision;
        const QString t = Number(d.celsius);
        const QString melting = Number(d.meltingPoint);
        const QString boiling = Number(d.boilingPoint);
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

    QString Line(const ResultStep& s) const {
        return tr("%1 = %2 %3").arg(Words(s.symbol).text, resultText_, resultUnit_);
    }

    const Working& w_;
    const std::optional<PhaseLabel>& phase_;
    const QString& resultText_;
    const QString& resultUnit_;
};

QStringList WorkingText::Lines(const Working& working, const std::optional<PhaseLabel>& phase,
                               const QString& resultText, const QString& resultUnit) {
    return WorkingWords(working, phase, resultText, resultUnit).Lines();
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
