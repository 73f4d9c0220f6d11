/*
 * Builds the help text for display and, separately, replaces symbols in a string. The English text
 * is a constant array of blocks marked for translation; HelpText translates each block when it is
 * called and joins the results in array order, so that order is the reading order.
 * ApplySymbolSubstitutions takes both its text and its pairs from the caller and runs ReplaceAll
 * once per pair, in the given order. The two paths share no data and nothing here keeps state
 * between calls, so neither has to run before the other.
 */
#include "help/help_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace kalorium {
namespace {

// One line per paragraph: the memo wraps long lines at its width. The text is translated block
// by block, a block being what stands between two empty lines (a heading with its underline, a
// paragraph, a list), so that a translator can underline a heading to its new length.
constexpr std::array kHelpBlocks{
    QT_TRANSLATE_NOOP("HelpText",
                      "********************\n"
                      "* \"Kalorium\" help. *\n"
                      "********************"),
    QT_TRANSLATE_NOOP("HelpText",
                      "\"Kalorium\" is a simple physics application for some elementary "
                      "calculations concerning temperature and heat."),
    QT_TRANSLATE_NOOP("HelpText",
                      "Menu \"Calculation\".\n"
                      "==================="),
    QT_TRANSLATE_NOOP(
        "HelpText",
        "This menu chooses the calculation. Fill in the fields that the chosen calculation shows "
        "and press the \"Calculation\" button; every value is checked first, and the first one "
        "that is missing or implausible is reported."),
    QT_TRANSLATE_NOOP("HelpText",
                      "Temperature scales:\n"
                      "-------------------"),
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Converts one or two temperatures between the Celsius, Fahrenheit and Kelvin scales:\n"
        " - Conversion from °C to °F:  Tf = (9/5)·Tc + 32\n"
        " - Conversion from °C to K :  Tk = Tc + 273.15\n"
        "A conversion from °F to K goes through °C: the temperature is converted to Celsius first, "
        "then to Kelvin."),
    QT_TRANSLATE_NOOP("HelpText",
                      "All temperatures are entered in the unit chosen in the scales combo box, "
                      "except the melting and boiling points of the phase changes, which are "
                      "always in °C. The scales table is filled for every calculation, so the "
                      "entered temperatures can always be read in all three scales."),
    QT_TRANSLATE_NOOP("HelpText",
                      "Temperature expansion.\n"
                      "----------------------"),
    QT_TRANSLATE_NOOP("HelpText",
                      "Computes the change of length or volume of a body if the temperature "
                      "changes from T1 to T2:\n"
                      " - Length expansion: ΔL = α·L·ΔT\n"
                      " - Volume expansion: ΔV = β·V·ΔT\n"
                      "where α (linear) and β (volume) are the expansion coefficients, material "
                      "constants taken from the material list; L is the length in metres, V the "
                      "volume in litres and ΔT the change of temperature."),
    QT_TRANSLATE_NOOP("HelpText",
                      "Heat transfer.\n"
                      "--------------"),
    QT_TRANSLATE_NOOP("HelpText",
                      "Computes the heat needed to warm a body (or given off when it cools) if the "
                      "temperature changes from T1 to T2:\n"
                      " - Q = m·c·ΔT\n"
                      "where m is the mass in kilograms and c the specific heat, a material "
                      "constant taken from the material list."),
    QT_TRANSLATE_NOOP("HelpText",
                      "Phase changes.\n"
                      "--------------"),
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Computes the heat absorbed when a body melts or vaporizes, or released when it freezes or "
        "condenses:\n"
        " - Melting (freezing)         : Q = m·Lf\n"
        " - Vaporization (condensation): Q = m·Lv\n"
        "where m is the mass and Lf and Lv are the latent heats of fusion and vaporization, "
        "material constants taken from the material list. The temperature may be left empty; when "
        "it is given, the program also tells the phase of the material at that temperature (solid, "
        "liquid or gasiform), from its melting and boiling points."),
    QT_TRANSLATE_NOOP("HelpText",
                      "Heat conduction.\n"
                      "----------------"),
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Computes the rate of heat conducted through a slab of material from its hot side to its "
        "cold side:\n"
        " - P = [k·A·(Th - Tc)]/d\n"
        "where k is the thermal conductivity, a material constant taken from the material list, A "
        "the surface area, d the thickness of the slab and Th, Tc the hot and the cold "
        "temperature.\n"
        "Note: T1 is considered to be the hot temperature. If it is entered such that T1 < T2, the "
        "program tells so with a message and exchanges the two temperatures before it calculates."),
    QT_TRANSLATE_NOOP("HelpText",
                      "Heat radiation.\n"
                      "---------------"),
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Computes the net rate of heat transfer by radiation between an object and its "
        "surroundings: positive when the object takes in heat (the surroundings are hotter), "
        "negative when it gives heat off:\n"
        " - P = σ·A·e·(T24 - T14)\n"
        "where T1 and T2 are the object resp. environment temperatures (in Kelvin), A is the "
        "surface area and σ is the Stefan-Boltzmann constant (5.67×10−8 J/s⋅m2⋅K4).\n"
        "The emissivity e tells how well the surface radiates: it lies between 0 (a perfect "
        "reflector, which radiates nothing) and 1 (a black body, the ideal radiator). Choose an "
        "object from the object list, or \"--custom--\" to type the emissivity yourself."),
    QT_TRANSLATE_NOOP("HelpText",
                      "Exit.\n"
                      "-----"),
    QT_TRANSLATE_NOOP("HelpText", "Exit application."),
    QT_TRANSLATE_NOOP("HelpText",
                      "Menu \"Settings\".\n"
                      "================"),
    QT_TRANSLATE_NOOP("HelpText",
                      "The two settings of this menu are switched on and off by choosing them; "
                      "they hold until the program ends."),
    QT_TRANSLATE_NOOP("HelpText",
                      "Heat quantities in kcal.\n"
                      "------------------------"),
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Heat quantities are calculated and shown in joule (J or kJ) by default. With this option "
        "checked they are in kilocalories (kcal), and the specific and latent heats of the "
        "material list are shown in kcal/(kg·°C) and kcal/kg, too."),
    QT_TRANSLATE_NOOP("HelpText",
                      "Disable material constants checking.\n"
                      "------------------------------------"),
    QT_TRANSLATE_NOOP(
        "HelpText",
        "The program rejects senseless input, such as negative lengths or masses and temperatures "
        "below absolute zero. Besides, every material constant must lie between a minimum and a "
        "maximum, so that a mistyped value is caught before it gives a senseless result.\n"
        "With this option checked the minimum and maximum of the material constants are not "
        "checked any more; the other checks stay."),
    QT_TRANSLATE_NOOP("HelpText",
                      "Menu \"Help\".\n"
                      "============"),
    QT_TRANSLATE_NOOP("HelpText", "This menu gives information about the program."),
    QT_TRANSLATE_NOOP("HelpText",
                      "Help.\n"
                      "-----"),
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Shows this help text. Choose it again, or press \"Close\", to close the help window."),
    QT_TRANSLATE_NOOP("HelpText",
                      "About.\n"
                      "------"),
    QT_TRANSLATE_NOOP("HelpText", "Shows the version of the program, its author and its date."),
    QT_TRANSLATE_NOOP("HelpText",
                      "Temperature and heat related material constants.\n"
                      "================================================"),
    QT_TRANSLATE_NOOP("HelpText",
                      "The material list of each calculation is filled with the constants of a "
                      "material data file, read once when the program starts."),
    QT_TRANSLATE_NOOP("HelpText",
                      "Material constants data file.\n"
                      "-----------------------------"),
    QT_TRANSLATE_NOOP(
        "HelpText",
        "The file \"materials.txt\" holds standard constants for a list of materials, one material "
        "per line in fixed columns: the name, the state (\"S\" for a solid), then these values:\n"
        "coefficient of linear expansion (in 1/°C; to be multiplied by 10-6), coefficient of "
        "volume expansion (in 1/°C; to be multiplied by 10-6), specific heat in J/kg⋅°C), specific "
        "heat in kcal/kg⋅°C), melting point (in °C), latent heat of fusion (in kJ/kg), latent heat "
        "of fusion (in kcal/kg), boiling point (in °C), latent heat of vaporization (in kJ/kg), "
        "latent heat of vaporization (in kcal/kg), thermal conductivity k(in W/m°C)\n"
        "A value that is not known is left empty (or written as 0). A calculation leaves a "
        "material out of its list when the value it rests on is missing (the volume expansion "
        "coefficient, the specific heat in J, the heat of fusion in kJ or the thermal "
        "conductivity); any other missing value is shown as 0. The user may change the values or "
        "add new materials at his own risk: a damaged value ends the program with an error message "
        "when it starts."),
    QT_TRANSLATE_NOOP("HelpText",
                      "Material constants details.\n"
                      "---------------------------"),
    QT_TRANSLATE_NOOP(
        "HelpText",
        "All constants are taken from the tables of the chapter \"Temperature and Heat\" of "
        "\"University Physics Volume 2\", a free online university physics textbook published by "
        "OpenStax (Rice University) under the licence CC BY 4.0:\n"
        "https://openstax.org/books/university-physics-volume-2/pages/preface"),
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Thermal expansion:\n"
        "The coefficients change slightly with the temperature; they hold the same per °C and per "
        "K. The volume coefficient β of a solid is about 3α. Liquids have only β, as their length "
        "and area depend on the container. The value of air holds for most other gases, too, at "
        "atmospheric pressure.\n"
        "Specific heat:\n"
        "Solids and liquids at constant volume and 25 °C, unless the name gives another condition "
        "(human body 37 °C, ice averaged from -50 °C to 0 °C, water 15.0 °C). Gases at constant "
        "volume, 20.0 °C (steam 100 °C) and 1.00 atm. Values in kcal/(kg·°C) are the same in "
        "cal/(g·°C).\n"
        "Latent heat coefficients:\n"
        "The heats of fusion and vaporization hold at the normal melting and boiling points, at "
        "standard atmospheric pressure (1 atm). The melting point of helium is given at 2.5 MPa, "
        "as helium does not solidify at atmospheric pressure. At body temperature (37.0 °C) the "
        "heat of vaporization of water is 2430 kJ/kg (580 kcal/kg)."),
    QT_TRANSLATE_NOOP("HelpText",
                      "Custom material constants.\n"
                      "--------------------------\n"
                      "Choose \"--custom--\" in the material combo box (or in the object combo box "
                      "of heat radiation) to type your own values: the constant fields become "
                      "writable, and the values typed there are used for the calculation."),
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Material constants validity check.\n"
        "----------------------------------\n"
        "The minimum and maximum of each material constant are the smallest and the biggest values "
        "of the textbook's tables; a typed value outside of them is rejected as implausible.\n"
        "To calculate with such a value, switch the check off with \"Disable material constants "
        "checking\" in the menu \"Settings\"."),
};

// The blocks end without a line break, so the first of these two ends a block's last line and the
// second makes the empty line after it: "Exit.\n-----" and "Exit application." come out as
// heading, underline, empty line, paragraph. A break added at the end of a block would show as one
// more empty line.
constexpr const char* kBlockSeparator = "\n\n";

// Replaces each occurrence of stored from left to right, in place. Sizes and positions count
// bytes, so a symbol of several UTF-8 bytes is matched as a whole sequence and the two texts may
// differ in length. Matches do not overlap: with "aa" shown as "b", "aaa" becomes "ba". Both views
// must point to storage outside text, because a replacement can move or overwrite the characters
// they would refer to, and stored is read again for the next search.
void ReplaceAll(std::string& text, std::string_view stored, std::string_view shown) {
    if (stored.empty()) {
        // An empty text is found at every position, so without this exit the loop below would not
        // end: it would insert shown again and again, or, with shown empty too, find the same
        // place for ever. Such a pair therefore leaves the text as it is.
        return;
    }
    // Searching on after the inserted text keeps a symbol from being matched again.
    for (auto at = text.find(stored); at != std::string::npos;
         at = text.find(stored, at + shown.size())) {
        // The next search starts behind the inserted text, which also guarantees an end when shown
        // contains stored: with "2" shown as "22", "x2" becomes "x22" and the search goes on at
        // position 3, the end. With shown empty the search resumes at the cut itself, so a match
        // that forms across the cut stays: removing "ab" from "aabb" leaves "ab".
        text.replace(at, stored.size(), shown);
    }
}

}  // namespace

// Assembles the whole text anew at each call and caches nothing, so a call made after a change of
// translator gives the new language, while a string returned earlier keeps the old one. A block
// added to the array is picked up here without further change, at the place where it stands in the
// array.
QString HelpText() {
    QStringList blocks;
    for (const char* block : kHelpBlocks) {
        // The context must be the same "HelpText" that the array's QT_TRANSLATE_NOOP marks carry:
        // the marks let the translation tools collect the texts, which they could not do from the
        // variable passed here. The lookup uses the exact English text as its key, so rewording a
        // block detaches it from its existing translation. A block without a translation comes
        // back in English, and the others are still translated.
        blocks << QCoreApplication::translate("HelpText", block);
    }
    // The separator goes only between blocks, so the text neither starts nor ends with an empty
    // line. QLatin1String turns each byte into one character, which suits the two line breaks; a
    // separator with UTF-8 symbols would come out garbled here.
    return blocks.join(QLatin1String(kBlockSeparator));
}

// Applies the pairs one after another, each to the result of the pairs before it, so their order
// is part of the meaning. With "a" shown as "b" and then "b" shown as "c", "ab" becomes "bb" and
// then "cc"; in the reverse order it becomes "ac" and then "bc". The text is taken by value, so a
// caller's own string stays unchanged unless it is moved in. Without pairs the text is returned as
// it came.
std::string ApplySymbolSubstitutions(std::string text, std::span<const SymbolSubstitution> pairs) {
    for (const auto& pair : pairs) {
        // Each call scans the whole text from its start. Where one stored symbol is part of
        // another, the longer one has to come first in pairs: if "->" is replaced by "x" before
        // "<->" is looked for, "<->" has already turned into "<x" and its own pair no longer
        // matches.
        ReplaceAll(text, pair.stored, pair.shown);
    }
    // The parameter is moved into the result, so returning a long text costs no second copy.
    return text;
}

}  // namespace kalorium
