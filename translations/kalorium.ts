<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About &quot;Kalorium&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physics:
Some simple calculations, concerning temperature and heat.

Version 1.0, August 2020, made by the Kalorium team.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Division by zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalorium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose OK to go on working, or Abort to end Kalorium now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeatingText</name>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>liquid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freezing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condensing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2: Q = %3m · %4 = %3%5 · %6 = %7</source>
        <extracomment>A phase change: &quot;Melting at 0 °C: Q = m · L_f = 1.00 kg · 334000 J/kg = 334000 J&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating through phase changes: Q = the sum of the stages&apos; heats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat taken in is positive, heat given off negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table gives one specific heat; it serves every phase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; t = Q / P = %1</source>
        <extracomment>A stage&apos;s time with the heater: &quot;; t = Q / P = 41.8 s&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: Q = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total time: t = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 %3 (significant figures: %4)</source>
        <extracomment>The last line: &quot;Q = 3100 kJ (significant figures: 2)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution: the end temperature would be below absolute zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A start or end temperature is below absolute zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no specific heat of the %2: type it.</source>
        <extracomment>&quot;Copper has no specific heat of the gas: type it.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a latent heat of fusion but no melting point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a latent heat of vaporization but no boiling point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 passes its melting point, but its latent heat of fusion is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 passes its boiling point, but its latent heat of vaporization is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The final temperature lies outside all the start temperatures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution: the unknown is multiplied by zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution: the answer would be negative. Mind the signs: heat given off is negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A mass, a specific heat or a power cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixing takes 2 to 4 bodies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution: the numbers leave the range the program can compute with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 from %2 to %3: Q = m · c · Δt = %4 · %5 · (%6 − %7) = %8</source>
        <extracomment>A stage in one phase: &quot;The liquid from 0 °C to 100 °C: Q = m · c · Δt = 1.00 kg · 4186 J/kg·°C · (100 °C − 0 °C) = 418600 J&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>********************
* &quot;Kalorium&quot; help. *
********************</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Kalorium&quot; is a simple physics application for some elementary calculations concerning temperature and heat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu &quot;Calculation&quot;.
===================</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This menu chooses the calculation. Fill in the fields that the chosen calculation shows and press the &quot;Calculation&quot; button; every value is checked first, and the first one that is missing or implausible is reported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature scales:
-------------------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converts one or two temperatures between the Celsius, Fahrenheit and Kelvin scales:
 - Conversion from °C to °F:  Tf = (9/5)·Tc + 32
 - Conversion from °C to K :  Tk = Tc + 273.15
A conversion from °F to K goes through °C: the temperature is converted to Celsius first, then to Kelvin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All temperatures are entered in the unit chosen in the scales combo box, except the melting and boiling points of the phase changes, which are always in °C. The scales table is filled for every calculation, so the entered temperatures can always be read in all three scales.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature expansion.
----------------------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computes the change of length or volume of a body if the temperature changes from T1 to T2:
 - Length expansion: ΔL = α·L·ΔT
 - Volume expansion: ΔV = β·V·ΔT
where α (linear) and β (volume) are the expansion coefficients, material constants taken from the material list; L is the length in metres, V the volume in litres and ΔT the change of temperature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat transfer.
--------------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computes the heat needed to warm a body (or given off when it cools) if the temperature changes from T1 to T2:
 - Q = m·c·ΔT
where m is the mass in kilograms and c the specific heat, a material constant taken from the material list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase changes.
--------------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computes the heat absorbed when a body melts or vaporizes, or released when it freezes or condenses:
 - Melting (freezing)         : Q = m·Lf
 - Vaporization (condensation): Q = m·Lv
where m is the mass and Lf and Lv are the latent heats of fusion and vaporization, material constants taken from the material list. The temperature may be left empty; when it is given, the program also tells the phase of the material at that temperature (solid, liquid or gasiform), from its melting and boiling points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat conduction.
----------------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computes the rate of heat conducted through a slab of material from its hot side to its cold side:
 - P = [k·A·(Th - Tc)]/d
where k is the thermal conductivity, a material constant taken from the material list, A the surface area, d the thickness of the slab and Th, Tc the hot and the cold temperature.
Note: T1 is considered to be the hot temperature. If it is entered such that T1 &lt; T2, the program tells so with a message and exchanges the two temperatures before it calculates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat radiation.
---------------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computes the net rate of heat transfer by radiation between an object and its surroundings: positive when the object takes in heat (the surroundings are hotter), negative when it gives heat off:
 - P = σ·A·e·(T24 - T14)
where T1 and T2 are the object resp. environment temperatures (in Kelvin), A is the surface area and σ is the Stefan-Boltzmann constant (5.67×10−8 J/s⋅m2⋅K4).
The emissivity e tells how well the surface radiates: it lies between 0 (a perfect reflector, which radiates nothing) and 1 (a black body, the ideal radiator). Choose an object from the object list, or &quot;--custom--&quot; to type the emissivity yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit.
-----</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu &quot;Settings&quot;.
================</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two settings of this menu are switched on and off by choosing them; they hold until the program ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat quantities in kcal.
------------------------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat quantities are calculated and shown in joule (J or kJ) by default. With this option checked they are in kilocalories (kcal), and the specific and latent heats of the material list are shown in kcal/(kg·°C) and kcal/kg, too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable material constants checking.
------------------------------------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program rejects senseless input, such as negative lengths or masses and temperatures below absolute zero. Besides, every material constant must lie between a minimum and a maximum, so that a mistyped value is caught before it gives a senseless result.
With this option checked the minimum and maximum of the material constants are not checked any more; the other checks stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu &quot;Help&quot;.
============</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This menu gives information about the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help.
-----</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help text. Choose it again, or press &quot;Close&quot;, to close the help window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About.
------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version of the program, its author and its date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature and heat related material constants.
================================================</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The material list of each calculation is filled with the constants of a material data file, read once when the program starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material constants data file.
-----------------------------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;materials.txt&quot; holds standard constants for a list of materials, one material per line in fixed columns: the name, the state (&quot;S&quot; for a solid), then these values:
coefficient of linear expansion (in 1/°C; to be multiplied by 10-6), coefficient of volume expansion (in 1/°C; to be multiplied by 10-6), specific heat in J/kg⋅°C), specific heat in kcal/kg⋅°C), melting point (in °C), latent heat of fusion (in kJ/kg), latent heat of fusion (in kcal/kg), boiling point (in °C), latent heat of vaporization (in kJ/kg), latent heat of vaporization (in kcal/kg), thermal conductivity k(in W/m°C)
A value that is not known is left empty (or written as 0). A calculation leaves a material out of its list when the value it rests on is missing (the volume expansion coefficient, the specific heat in J, the heat of fusion in kJ or the thermal conductivity); any other missing value is shown as 0. The user may change the values or add new materials at his own risk: a damaged value ends the program with an error message when it starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material constants details.
---------------------------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All constants are taken from the tables of the chapter &quot;Temperature and Heat&quot; of &quot;University Physics Volume 2&quot;, a free online university physics textbook published by OpenStax (Rice University) under the licence CC BY 4.0:
https://openstax.org/books/university-physics-volume-2/pages/preface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal expansion:
The coefficients change slightly with the temperature; they hold the same per °C and per K. The volume coefficient β of a solid is about 3α. Liquids have only β, as their length and area depend on the container. The value of air holds for most other gases, too, at atmospheric pressure.
Specific heat:
Solids and liquids at constant volume and 25 °C, unless the name gives another condition (human body 37 °C, ice averaged from -50 °C to 0 °C, water 15.0 °C). Gases at constant volume, 20.0 °C (steam 100 °C) and 1.00 atm. Values in kcal/(kg·°C) are the same in cal/(g·°C).
Latent heat coefficients:
The heats of fusion and vaporization hold at the normal melting and boiling points, at standard atmospheric pressure (1 atm). The melting point of helium is given at 2.5 MPa, as helium does not solidify at atmospheric pressure. At body temperature (37.0 °C) the heat of vaporization of water is 2430 kJ/kg (580 kcal/kg).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom material constants.
--------------------------
Choose &quot;--custom--&quot; in the material combo box (or in the object combo box of heat radiation) to type your own values: the constant fields become writable, and the values typed there are used for the calculation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material constants validity check.
----------------------------------
The minimum and maximum of each material constant are the smallest and the biggest values of the textbook&apos;s tables; a typed value outside of them is rejected as implausible.
To calculate with such a value, switch the check off with &quot;Disable material constants checking&quot; in the menu &quot;Settings&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialsFile</name>
    <message>
        <source>File error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The materials file &quot;%1&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a read error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only &quot;%1&quot; materials can be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looked for in:
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The materials file &quot;%1&quot; is too large to read (%2 bytes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid or corrupted materials file!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixingText</name>
    <message>
        <source>ice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>steam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixing: Σ m · c · (t_f − t_i) + the latent terms = 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat lost to the surroundings is neglected; heat taken in is positive, heat given off negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2):</source>
        <extracomment>The heading of a body&apos;s stages: &quot;Body 2 (Copper):&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = 0</source>
        <extracomment>The balance of the bodies&apos; heats: &quot;Q₁ + Q₂ = 0&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the %2 melts; %3 stays %2 at %4</source>
        <extracomment>Part of a body changed phase: &quot;0.0275 kg of the ice melts; 0.0225 kg stays ice at 0 °C&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the %2 freezes; %3 stays %2 at %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the %2 boils; %3 stays %2 at %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the %2 condenses; %3 stays %2 at %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The final temperature is below absolute zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution: the start temperature of body %1 would be below absolute zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start temperature of body %1 is below absolute zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no specific heat of the %2: choose the custom entry and type it.</source>
        <extracomment>&quot;Body 2 has no specific heat of the gas: choose the custom entry and type it.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mass of body %1 cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m%1</source>
        <extracomment>The symbol of a mixing body&apos;s mass, its number a subscript: &quot;m₁&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c%1</source>
        <extracomment>The symbol of a mixing body&apos;s specific heat: &quot;c₁&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t%1</source>
        <extracomment>The symbol of a mixing body&apos;s start temperature: &quot;t₁&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolveText</name>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat taken in is positive, heat given off negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δt is the hot side&apos;s temperature t₁ minus the cold side&apos;s t₂.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T₁ is the object, T₂ its environment; P is negative when the object loses heat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A value given with the material it comes from: &quot;c = 4186 J/kg·°C (Water)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 = %3</source>
        <extracomment>A value turned into another unit: &quot;m = 50.0 g = 0.0500 kg&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrounded: %1</source>
        <extracomment>The answer beside its rounded value: &quot;Unrounded: 50.0179104 g&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the quantity to solve for: the button before its name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a value is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: type %2 and choose %3 in the unit list</source>
        <extracomment>A number typed with its unit: &quot;&quot;50 g&quot;: type 50 and choose g in the unit list&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution: %1 would be below absolute zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is below absolute zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution: %1 would be negative. Mind the signs: heat given off and a fall in temperature are negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emissivity must be a value between 0 and 1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution: T₁ and T₂ are equal, so T₂⁴ − T₁⁴ = 0, and the formula divides by it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution: %1 = 0, and the formula divides by it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution: the numbers leave the range the program can compute with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: %1 %2 lies outside the materials&apos; range, %3 to %4 %5.</source>
        <extracomment>A constant outside the main window&apos;s limits: &quot;Note: Specific heat 5000 J/kg·°C lies outside the materials&apos; range, 128 to 4186 J/kg·°C.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+P solves for another quantity</source>
        <extracomment>A key named in the result field&apos;s description, after &quot;Alt+W shows the working&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for another quantity…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 (significant figures: %3)</source>
        <extracomment>The last line: the answer rounded, and the number of figures: &quot;m = 50.0 g (significant figures: 3)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relation: %1</source>
        <extracomment>The first line of the solver&apos;s working: &quot;Relation: Q = c · m · Δt&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rearranged: %1</source>
        <extracomment>The relation solved for the unknown: &quot;Rearranged: m = Q / (c · Δt)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J/kg·°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kJ/kg·°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cal/g·°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kcal/kg·°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J/kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kJ/kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cal/g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kcal/kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10⁻⁶/°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W/m·°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution: the emissivity ε would be above 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution: T₂⁴ − P / (σ · ε · A) is below zero, so no temperature of the object gives this power.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution: T₁⁴ + P / (σ · ε · A) is below zero, so no temperature of the environment gives this power.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Kalorium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfKalorium</name>
    <message>
        <source>Kalorium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some simple calculations, concerning temperature and heat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature of the object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature of the environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatures in Celsius, Fahrenheit and Kelvin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Linear expansion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Volume expansion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“blackbody” radiator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>perfect reflector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tungsten light bulb filaments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>carbon black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>human skin (infrared)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--custom--</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear expansion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature scales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal expansion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat conduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat radiation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat quantities in kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable material constants checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>the heading above the fields: the calculation&apos;s title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature of the &quot;hot&quot; object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature of the &quot;cold&quot; object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Melting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Vaporization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficient of linear expansion (1/°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficient of volume expansion (1/°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific Heat (%1/kg·°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific heat (%1/kg·°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latent heat of fusion (%1/kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latent heat of vaporization (%1/kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal conductivity (W/m°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object emissivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume expansion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat of fusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat of vaporization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate of heat transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net rate of heat transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>temperature 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>temperature 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>surface area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expansion coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>specific heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>latent heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thermal conductivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emissivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature cannot be under absolute zero!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emissivity must be a value between 0 and 1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficient of linear expansion is supposed to be between %1 and %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficient of volume expansion is supposed to be between %1 and %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific heat is supposed to be between %1 and %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latent heat of fusion is supposed to be between %1 and %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latent heat of vaporization is supposed to be between %1 and %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal Conductivity is supposed to be between %1 and %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solid (ice)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>liquid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gasiform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gasiform (steam)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>liquid or gasiform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solid or liquid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid or missing value for %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase of material at actual t° = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase of %1 at actual t° = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Hot&quot; object temperature must be greater than &quot;cold&quot; object temperature. Values will be exchanged!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>What a screen reader says after a calculation: the result&apos;s caption, value and unit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 °C, %2 °F, %3 K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/kg·°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W/m·°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W/m²·K⁴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfSolve</name>
    <message>
        <source>Solve for any quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear expansion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume expansion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat conduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat radiation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat over a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature difference Δt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two temperatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fusion (melting or freezing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaporization (boiling or condensing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature 1 t₁</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for temperature 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature 1 unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature 2 t₂</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for temperature 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature 2 unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature difference Δt</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for temperature difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature difference unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change in length ΔL</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for change in length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change in length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change in length unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficient of linear expansion α</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for coefficient of linear expansion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficient of linear expansion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficient of linear expansion unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length L</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change in volume ΔV</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for change in volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change in volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change in volume unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficient of volume expansion β</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for coefficient of volume expansion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficient of volume expansion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficient of volume expansion unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume V</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat Q</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific heat c</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for specific heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific heat unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass m</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latent heat L</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for latent heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latent heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latent heat unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate of heat transfer P</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for rate of heat transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate of heat transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate of heat transfer unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for thermal conductivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal conductivity unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area A</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness d</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for emissivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emissivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emissivity unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time t</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>What a screen reader says when the answer changes: &quot;Mass: 50.0 g&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer is rounded to the fewest significant figures among the values used; trailing zeros count, after a decimal point and at the end of a whole number (50.0 has three, 1500 four).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal conductivity k</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emissivity ε</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating through phase changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific heat of the solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific heat of the liquid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific heat of the gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 unit</source>
        <extracomment>The accessible name of a unit list: &quot;Specific heat of the solid unit&quot;.
----------
The accessible name of a unit list: &quot;Mass of body 2 unit&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrounded: %1 %2</source>
        <extracomment>The answer beside its rounded value: &quot;Unrounded: 3096000 J&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material of body %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass of body %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for the mass of body %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific heat of body %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for the specific heat of body %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start temperature of body %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for the start temperature of body %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final temperature t_f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for the final temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove a body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat lost to the surroundings is neglected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start temperature t₁</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for the start temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End temperature t₂</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for the end temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase at the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase at the end</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfWorking</name>
    <message>
        <source>Working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkingText</name>
    <message>
        <source>linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q = m · L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P = σ · A · ε · (T₂⁴ − T₁⁴)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2, as typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 + %3 K = %4 K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot and cold were exchanged, the hot object comes first: t₁ = %1, t₂ = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (typed %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔL = %1 m · %2 mm/m = %3 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔV = %1 L · %2 mL/L = %3 mL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d = %1 cm · %2 m/cm = %3 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P &gt; 0: the object gains heat from its environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P &lt; 0: the object loses heat to its environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P = 0: the object neither gains nor loses heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 %3</source>
        <extracomment>A value with its symbol and unit: a given one, as in &quot;m = 1 kg&quot;, or the result, as in &quot;Q = 334.88 kJ&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to show yet: the working appears here after a successful calculation in this mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 − %3 °C = %4 °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t = %1 °C: boiling point %2 °C ≤ t, so %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t = %1 °C: melting point %2 °C ≤ t &lt; boiling point %3 °C, so %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t = %1 °C: t &lt; melting point %2 °C, so %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t = %1 °C: no melting point was typed, so %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t = %1 °C: no boiling point was typed, so %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t = %1 °C: melting point %2 °C ≤ t, so %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t = %1 °C: boiling point %2 °C &lt; t, so %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t = %1 °C: t ≤ boiling point %2 °C, so %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+W shows the working</source>
        <extracomment>A key named in the result field&apos;s description, after other keys: &quot;Alt+M, Alt+W shows the working&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <extracomment>A given value without a unit: its symbol and the value, as in &quot;ε = 1&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A value with its unit, as in &quot;40 °C&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1)</source>
        <extracomment>A factor of a product with its unit, as in &quot;(1275 m)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>melting or freezing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vaporization or condensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔL = α · L · Δt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔL = %1 · %2 · %3 = %4 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔV = β · V · Δt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ΔV = %1 · %2 · %3 = %4 L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q = c · m · Δt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q = %1 · %2 · %3 = %5 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q = %1 · %2 = %4 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P = k · A · Δt / d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P = %1 · %2 · %3 / %4 = %5 W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P = %1 · %2 · %3 · (%4⁴ − %5⁴) = %6 W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same heat is absorbed in melting and released in freezing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same heat is absorbed in vaporization and released in condensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t₁ is the temperature of the hot object, t₂ that of the cold object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T₁ is the temperature of the object, T₂ that of the environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = 9/5 · %2 + %3 °F = %4 °F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = (%2 − %3) · 5/9 °C = %4 °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 − %3 = %4 − %5 = %6</source>
        <extracomment>The temperature difference before the product that uses it, as in &quot;Δt = t₂ − t₁ = 40 °C − (−15 °C) = 55 °C&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At exactly the melting point the phase shown is the one after melting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At exactly the boiling point the phase shown is the one after vaporization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At exactly the boiling point the phase shown is the one before vaporization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 %3 (%4 %3 before rounding to two decimals)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 %3 (%4 %3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kalorium</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Two parts of what a screen reader says of a control: &quot;Mass, kg&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
