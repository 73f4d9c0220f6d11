/*
 * Turns the ids that modes and materials work with into text for the screen. The Word overloads
 * are plain lookups, one literal to a case; CaptionText, DataErrorText and PhaseText call them and
 * fill the placeholders with units, field names, limits or a material's name. The translation is
 * looked up at each call and nothing is kept, so a text fetched before a translator is installed
 * stays in the language it was fetched in. The context "TfKalorium" is part of each text's key:
 * changing it, or a literal, cuts the text off from its existing translation.
 */
#include "app/words.h"

#include <QCoreApplication>

#include "widgets/utf8.h"

namespace kalorium {
// Every text is a literal in its own QCoreApplication::translate call, which is what Qt's
// lupdate looks for when it collects the texts to translate.

QString Word(TextId text) {
    // With no default label, a compiler that warns about unhandled enumerators can point out a new
    // TextId that has no case here.
    switch (text) {
        case TextId::ScalesTitle:
            return QCoreApplication::translate("TfKalorium", "Temperature scales");
        case TextId::ExpansionTitle:
            return QCoreApplication::translate("TfKalorium", "Thermal expansion");
        case TextId::TransferTitle:
            return QCoreApplication::translate("TfKalorium", "Heat transfer");
        case TextId::PhasesTitle:
            return QCoreApplication::translate("TfKalorium", "Phase changes");
        case TextId::ConductionTitle:
            return QCoreApplication::translate("TfKalorium", "Heat conduction");
        case TextId::RadiationTitle:
            return QCoreApplication::translate("TfKalorium", "Heat radiation");
        case TextId::Temperature1Caption:
            return QCoreApplication::translate("TfKalorium", "Temperature 1");
        case TextId::TemperatureCaption:
            return QCoreApplication::translate("TfKalorium", "Temperature");
        case TextId::HotObjectHint:
            return QCoreApplication::translate("TfKalorium", "Temperature of the \"hot\" object");
        case TextId::ColdObjectHint:
            return QCoreApplication::translate("TfKalorium", "Temperature of the \"cold\" object");
        case TextId::ObjectHint:
            return QCoreApplication::translate("TfKalorium", "Temperature of the object");
        case TextId::EnvironmentHint:
            return QCoreApplication::translate("TfKalorium", "Temperature of the environment");
        // The leading space belongs to the text and so to its translation key. Trimming it would
        // turn this into the key of LinearExpansionResult.
        case TextId::LinearExpansionKind:
            return QCoreApplication::translate("TfKalorium", " Linear expansion");
        case TextId::VolumeExpansionKind:
            return QCoreApplication::translate("TfKalorium", " Volume expansion");
        case TextId::MeltingKind:
            return QCoreApplication::translate("TfKalorium", " Melting");
        case TextId::VaporizationKind:
            return QCoreApplication::translate("TfKalorium", " Vaporization");
        // Qt reads the source text as UTF-8, so the curly quotes here and the degree signs and
        // superscripts further down depend on the file being kept in that encoding.
        case TextId::BlackbodyRadiatorObject:
            return QCoreApplication::translate("TfKalorium", "“blackbody” radiator");
        case TextId::PerfectReflectorObject:
            return QCoreApplication::translate("TfKalorium", "perfect reflector");
        case TextId::TungstenFilamentsObject:
            return QCoreApplication::translate("TfKalorium", "tungsten light bulb filaments");
        case TextId::CarbonBlackObject:
            return QCoreApplication::translate("TfKalorium", "carbon black");
        case TextId::HumanSkinObject:
            return QCoreApplication::translate("TfKalorium", "human skin (infrared)");
        case TextId::LengthCaption:
            return QCoreApplication::translate("TfKalorium", "Length");
        case TextId::VolumeCaption:
            return QCoreApplication::translate("TfKalorium", "Volume");
        case TextId::MassCaption:
            return QCoreApplication::translate("TfKalorium", "Mass");
        case TextId::SurfaceAreaCaption:
            return QCoreApplication::translate("TfKalorium", "Surface area");
        case TextId::MetreUnit:
            return QCoreApplication::translate("TfKalorium", "m");
        case TextId::LitreUnit:
            return QCoreApplication::translate("TfKalorium", "L");
        case TextId::KilogramUnit:
            return QCoreApplication::translate("TfKalorium", "kg");
        case TextId::SquareMetreUnit:
            return QCoreApplication::translate("TfKalorium", "m²");
        case TextId::CentimetreUnit:
            return QCoreApplication::translate("TfKalorium", "cm");
        case TextId::PerDegreeCelsiusUnit:
            return QCoreApplication::translate("TfKalorium", "1/°C");
        // The placeholder takes the word of the heat unit, which CaptionText puts in: with
        // Kilojoule the text becomes "kJ/kg·°C". Fetched through Word alone, it still shows "%1".
        case TextId::SpecificHeatUnit:
            return QCoreApplication::translate("TfKalorium", "%1/kg·°C");
        case TextId::LatentHeatUnit:
            return QCoreApplication::translate("TfKalorium", "%1/kg");
        case TextId::ConductivityUnit:
            return QCoreApplication::translate("TfKalorium", "W/m·°C");
        case TextId::StefanBoltzmannUnit:
            return QCoreApplication::translate("TfKalorium", "W/m²·K⁴");
        case TextId::DegreeCelsiusUnit:
            return QCoreApplication::translate("TfKalorium", "°C");
        case TextId::KelvinUnit:
            return QCoreApplication::translate("TfKalorium", "K");
        // The unit is fixed in the text and there is no placeholder, so a caption with this id
        // should carry no heat unit: QString::arg finds nothing to replace, prints a warning and
        // leaves the text as it is.
        case TextId::LinearCoefficientCaption:
            return QCoreApplication::translate("TfKalorium",
                                               "Coefficient of linear expansion (1/°C)");
        case TextId::VolumeCoefficientCaption:
            return QCoreApplication::translate("TfKalorium",
                                               "Coefficient of volume expansion (1/°C)");
        // Differs from the next caption only in its capital H. Translation keys are
        // case-sensitive, so each of the two needs its own entry.
        case TextId::SpecificHeatCaption:
            return QCoreApplication::translate("TfKalorium", "Specific Heat (%1/kg·°C)");
        case TextId::SpecificHeatSettingCaption:
            return QCoreApplication::translate("TfKalorium", "Specific heat (%1/kg·°C)");
        case TextId::LatentHeatOfFusionCaption:
            return QCoreApplication::translate("TfKalorium", "Latent heat of fusion (%1/kg)");
        case TextId::LatentHeatOfVaporizationCaption:
            return QCoreApplication::translate("TfKalorium", "Latent heat of vaporization (%1/kg)");
        case TextId::ThermalConductivityCaption:
            return QCoreApplication::translate("TfKalorium", "Thermal conductivity (W/m°C)");
        case TextId::ObjectEmissivityCaption:
            return QCoreApplication::translate("TfKalorium", "Object emissivity");
        case TextId::MeltingPointCaption:
            return QCoreApplication::translate("TfKalorium", "Melting point");
        case TextId::BoilingPointCaption:
            return QCoreApplication::translate("TfKalorium", "Boiling point");
        case TextId::LinearExpansionResult:
            return QCoreApplication::translate("TfKalorium", "Linear expansion");
        case TextId::VolumeExpansionResult:
            return QCoreApplication::translate("TfKalorium", "Volume expansion");
        // Has the same context and source text as TransferTitle, so one translation entry serves
        // both. Wording them differently in another language would take a disambiguation argument
        // in the calls.
        case TextId::HeatTransferResult:
            return QCoreApplication::translate("TfKalorium", "Heat transfer");
        case TextId::HeatOfFusionResult:
            return QCoreApplication::translate("TfKalorium", "Heat of fusion");
        case TextId::HeatOfVaporizationResult:
            return QCoreApplication::translate("TfKalorium", "Heat of vaporization");
        case TextId::RateOfHeatTransferResult:
            return QCoreApplication::translate("TfKalorium", "Rate of heat transfer");
        case TextId::NetRateOfHeatTransferResult:
            return QCoreApplication::translate("TfKalorium", "Net rate of heat transfer");
        case TextId::MillimetreUnit:
            return QCoreApplication::translate("TfKalorium", "mm");
        case TextId::MillilitreUnit:
            return QCoreApplication::translate("TfKalorium", "mL");
        case TextId::WattUnit:
            return QCoreApplication::translate("TfKalorium", "W");
        // These names are in lower case because DataErrorText sets them into the middle of a
        // sentence: "Invalid or missing value for temperature 1!".
        case TextId::Temperature1Field:
            return QCoreApplication::translate("TfKalorium", "temperature 1");
        case TextId::Temperature2Field:
            return QCoreApplication::translate("TfKalorium", "temperature 2");
        case TextId::LengthField:
            return QCoreApplication::translate("TfKalorium", "length");
        case TextId::VolumeField:
            return QCoreApplication::translate("TfKalorium", "volume");
        case TextId::MassField:
            return QCoreApplication::translate("TfKalorium", "mass");
        case TextId::SurfaceAreaField:
            return QCoreApplication::translate("TfKalorium", "surface area");
        case TextId::ThicknessField:
            return QCoreApplication::translate("TfKalorium", "thickness");
        case TextId::ExpansionCoefficientField:
            return QCoreApplication::translate("TfKalorium", "expansion coefficient");
        case TextId::SpecificHeatField:
            return QCoreApplication::translate("TfKalorium", "specific heat");
        case TextId::LatentHeatField:
            return QCoreApplication::translate("TfKalorium", "latent heat");
        case TextId::ThermalConductivityField:
            return QCoreApplication::translate("TfKalorium", "thermal conductivity");
        case TextId::EmissivityField:
            return QCoreApplication::translate("TfKalorium", "emissivity");
        // This message and the next have no placeholders; a failure that uses them has to leave
        // its lowest limit empty, so that DataErrorText returns them unchanged.
        case TextId::BelowAbsoluteZeroMessage:
            return QCoreApplication::translate("TfKalorium",
                                               "Temperature cannot be under absolute zero!");
        case TextId::EmissivityRangeMessage:
            return QCoreApplication::translate("TfKalorium",
                                               "Emissivity must be a value between 0 and 1!");
        // In this and the following limit messages "%1" is the lowest value and "%2" the highest.
        // DataErrorText fills both, and a translation may put them in another order.
        case TextId::LinearCoefficientLimitMessage:
            return QCoreApplication::translate(
                "TfKalorium",
                "Coefficient of linear expansion is supposed to be between %1 and %2!");
        case TextId::VolumeCoefficientLimitMessage:
            return QCoreApplication::translate(
                "TfKalorium",
                "Coefficient of volume expansion is supposed to be between %1 and %2!");
        case TextId::SpecificHeatLimitMessage:
            return QCoreApplication::translate(
                "TfKalorium", "Specific heat is supposed to be between %1 and %2!");
        case TextId::FusionLimitMessage:
            return QCoreApplication::translate(
                "TfKalorium", "Latent heat of fusion is supposed to be between %1 and %2!");
        case TextId::VaporizationLimitMessage:
            return QCoreApplication::translate(
                "TfKalorium", "Latent heat of vaporization is supposed to be between %1 and %2!");
        case TextId::ConductivityLimitMessage:
            return QCoreApplication::translate(
                "TfKalorium", "Thermal Conductivity is supposed to be between %1 and %2!");
    }
    // Reached by a value that has no case above; the null QString shows as an empty text instead
    // of stopping the program.
    return {};
}

// These words stand alone or go into the "%1" of a caption, as in "kcal/kg", so a translation has
// to read well in both places.
QString Word(HeatUnit unit) {
    switch (unit) {
        case HeatUnit::Joule:
            return QCoreApplication::translate("TfKalorium", "J");
        case HeatUnit::Kilojoule:
            return QCoreApplication::translate("TfKalorium", "kJ");
        case HeatUnit::Kilocalorie:
            return QCoreApplication::translate("TfKalorium", "kcal");
    }
    return {};
}

QString Word(PhaseWord phase) {
    switch (phase) {
        // Having no phase is a regular case with an empty word, unlike Unknown, which is written
        // out. PhaseText adds the empty word like the others.
        case PhaseWord::None:
            return {};
        case PhaseWord::Unknown:
            return QCoreApplication::translate("TfKalorium", "unknown");
        case PhaseWord::Solid:
            return QCoreApplication::translate("TfKalorium", "solid");
        case PhaseWord::SolidIce:
            return QCoreApplication::translate("TfKalorium", "solid (ice)");
        case PhaseWord::Liquid:
            return QCoreApplication::translate("TfKalorium", "liquid");
        case PhaseWord::Gasiform:
            return QCoreApplication::translate("TfKalorium", "gasiform");
        case PhaseWord::GasiformSteam:
            return QCoreApplication::translate("TfKalorium", "gasiform (steam)");
        case PhaseWord::LiquidOrGasiform:
            return QCoreApplication::translate("TfKalorium", "liquid or gasiform");
        case PhaseWord::SolidOrLiquid:
            return QCoreApplication::translate("TfKalorium", "solid or liquid");
    }
    return {};
}

QString CaptionText(const Caption& caption) {
    // A caption without a text is its unit alone, such as "kJ"; with neither it is empty.
    if (!caption.text) {
        return caption.unit ? Word(*caption.unit) : QString();
    }
    const QString text = Word(*caption.text);
    // The unit is put in only where there is one: "Latent heat of fusion (%1/kg)" with Kilocalorie
    // gives "Latent heat of fusion (kcal/kg)". A text with a placeholder but no unit would show
    // the "%1" to the user.
    return caption.unit ? text.arg(Word(*caption.unit)) : text;
}

QString DataErrorText(const CalcFailure& failure) {
    // The kind decides what failure.text means: for a missing value it names the field and goes
    // into a fixed sentence, for a message it is the whole sentence, which is handled below the
    // switch.
    switch (failure.kind) {
        case FailureKind::MissingValue:
            return QCoreApplication::translate("TfKalorium", "Invalid or missing value for %1!")
                .arg(Word(failure.text));
        case FailureKind::Message:
            break;
    }
    const QString message = Word(failure.text);
    // The lowest limit alone tells whether there is a range. A failure with a range must therefore
    // set both limits: with only the highest set, the message would keep its placeholders.
    if (failure.lowest.empty()) {
        return message;
    }
    // The two-argument form replaces both placeholders in one pass, the lowest limit at "%1" and
    // the highest at "%2", wherever a translation has put them.
    return message.arg(Q(failure.lowest), Q(failure.highest));
}

QString PhaseText(const PhaseLabel& label) {
    // For a custom material label.material is not read; the sentence says "material" in its place
    // and has just one placeholder, for the phase.
    if (label.custom) {
        return QCoreApplication::translate("TfKalorium", "Phase of material at actual t° = %1")
            .arg(Word(label.phase));
    }
    // Both values go in together, so a "%2" inside a material's name would stay as it is; with two
    // chained arg calls the phase would be written into the name. The name itself comes from the
    // label and is not translated here, while the phase word is.
    return QCoreApplication::translate("TfKalorium", "Phase of %1 at actual t° = %2")
        .arg(Q(label.material), Word(label.phase));
}

QString DataErrorTitle() {
    return QCoreApplication::translate("TfKalorium", "Data error");
}

QString HotColdWarning() {
    // The adjacent literals join into one source text, so both sentences form a single translation
    // entry. The space before the closing quote of the first part keeps them apart.
    return QCoreApplication::translate(
        "TfKalorium",
        "\"Hot\" object temperature must be greater than \"cold\" object temperature. "
        "Values will be exchanged!");
}

QString CustomItemText() {
    return QCoreApplication::translate("TfKalorium", "--custom--");
}

}  // namespace kalorium
