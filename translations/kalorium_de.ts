<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About &quot;Kalorium&quot;</source>
        <translation>Über „Kalorium“</translation>
    </message>
    <message>
        <source>Physics:
Some simple calculations, concerning temperature and heat.

Version 1.0, August 2020, made by the Kalorium team.</source>
        <translation>Physik:
Einige einfache Berechnungen zu Temperatur und Wärme.

Version 1.0, August 2020, vom Kalorium-Team.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Division by zero.</source>
        <translation>Division durch null.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Gleitkommaüberlauf.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Ungültige Gleitkommaoperation.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float.</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl.</translation>
    </message>
    <message>
        <source>Kalorium</source>
        <translation>Kalorium</translation>
    </message>
    <message>
        <source>Choose OK to go on working, or Abort to end Kalorium now.</source>
        <translation>Wählen Sie OK, um weiterzuarbeiten, oder Abbrechen, um Kalorium jetzt zu beenden.</translation>
    </message>
</context>
<context>
    <name>HeatingText</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>Feststoff</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>Flüssigkeit</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Melting</source>
        <translation>Schmelzen</translation>
    </message>
    <message>
        <source>Freezing</source>
        <translation>Erstarren</translation>
    </message>
    <message>
        <source>Boiling</source>
        <translation>Sieden</translation>
    </message>
    <message>
        <source>Condensing</source>
        <translation>Kondensieren</translation>
    </message>
    <message>
        <source>%1 at %2: Q = %3m · %4 = %3%5 · %6 = %7</source>
        <extracomment>A phase change: &quot;Melting at 0 °C: Q = m · L_f = 1.00 kg · 334000 J/kg = 334000 J&quot;.</extracomment>
        <translation>%1 bei %2: Q = %3m · %4 = %3%5 · %6 = %7</translation>
    </message>
    <message>
        <source>Heating through phase changes: Q = the sum of the stages&apos; heats</source>
        <translation>Erwärmen über Phasenübergänge: Q = Summe der Wärmen aller Abschnitte</translation>
    </message>
    <message>
        <source>Heat taken in is positive, heat given off negative.</source>
        <translation>Aufgenommene Wärme ist positiv, abgegebene negativ.</translation>
    </message>
    <message>
        <source>%1 = %2 %3</source>
        <translation>%1 = %2 %3</translation>
    </message>
    <message>
        <source> = %1</source>
        <translation> = %1</translation>
    </message>
    <message>
        <source>The table gives one specific heat; it serves every phase.</source>
        <translation>Die Tabelle hat eine spezifische Wärmekapazität; sie gilt für jede Phase.</translation>
    </message>
    <message>
        <source>; t = Q / P = %1</source>
        <extracomment>A stage&apos;s time with the heater: &quot;; t = Q / P = 41.8 s&quot;.</extracomment>
        <translation>; t = Q / P = %1</translation>
    </message>
    <message>
        <source>Total: Q = %1</source>
        <translation>Gesamt: Q = %1</translation>
    </message>
    <message>
        <source>Total time: t = %1</source>
        <translation>Gesamtzeit: t = %1</translation>
    </message>
    <message>
        <source>%1 = %2 %3 (significant figures: %4)</source>
        <extracomment>The last line: &quot;Q = 3100 kJ (significant figures: 2)&quot;.</extracomment>
        <translation>%1 = %2 %3 (gültige Ziffern: %4)</translation>
    </message>
    <message>
        <source>No solution: the end temperature would be below absolute zero.</source>
        <translation>Keine Lösung: Die Endtemperatur läge unter dem absoluten Nullpunkt.</translation>
    </message>
    <message>
        <source>A start or end temperature is below absolute zero.</source>
        <translation>Eine Anfangs- oder Endtemperatur liegt unter dem absoluten Nullpunkt.</translation>
    </message>
    <message>
        <source>%1 has no specific heat of the %2: type it.</source>
        <extracomment>&quot;Copper has no specific heat of the gas: type it.&quot;</extracomment>
        <translation>%1 hat keine spezifische Wärmekapazität als %2: bitte eingeben.</translation>
    </message>
    <message>
        <source>%1 has a latent heat of fusion but no melting point.</source>
        <translation>%1 hat eine spezifische Schmelzwärme, aber keine Schmelztemperatur.</translation>
    </message>
    <message>
        <source>%1 has a latent heat of vaporization but no boiling point.</source>
        <translation>%1 hat eine spezifische Verdampfungswärme, aber keine Siedetemperatur.</translation>
    </message>
    <message>
        <source>%1 passes its melting point, but its latent heat of fusion is missing.</source>
        <translation>%1 überschreitet die Schmelztemperatur, aber die spezifische Schmelzwärme fehlt.</translation>
    </message>
    <message>
        <source>%1 passes its boiling point, but its latent heat of vaporization is missing.</source>
        <translation>%1 überschreitet die Siedetemperatur, aber die spezifische Verdampfungswärme fehlt.</translation>
    </message>
    <message>
        <source>The final temperature lies outside all the start temperatures.</source>
        <translation>Die Endtemperatur liegt außerhalb aller Anfangstemperaturen.</translation>
    </message>
    <message>
        <source>No solution: the unknown is multiplied by zero.</source>
        <translation>Keine Lösung: Die Unbekannte wird mit null multipliziert.</translation>
    </message>
    <message>
        <source>No solution: the answer would be negative. Mind the signs: heat given off is negative.</source>
        <translation>Keine Lösung: Das Ergebnis wäre negativ. Vorzeichen beachten: Abgegebene Wärme ist negativ.</translation>
    </message>
    <message>
        <source>A mass, a specific heat or a power cannot be negative.</source>
        <translation>Masse, spezifische Wärmekapazität und Leistung können nicht negativ sein.</translation>
    </message>
    <message>
        <source>Mixing takes 2 to 4 bodies.</source>
        <translation>Beim Mischen sind 2 bis 4 Körper nötig.</translation>
    </message>
    <message>
        <source>No solution: the numbers leave the range the program can compute with.</source>
        <translation>Keine Lösung: Die Zahlen verlassen den Bereich, in dem das Programm rechnen kann.</translation>
    </message>
    <message>
        <source>The %1 from %2 to %3: Q = m · c · Δt = %4 · %5 · (%6 − %7) = %8</source>
        <extracomment>A stage in one phase: &quot;The liquid from 0 °C to 100 °C: Q = m · c · Δt = 1.00 kg · 4186 J/kg·°C · (100 °C − 0 °C) = 418600 J&quot;.</extracomment>
        <translation>%1 von %2 bis %3: Q = m · c · Δt = %4 · %5 · (%6 − %7) = %8</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>********************
* &quot;Kalorium&quot; help. *
********************</source>
        <translation>*********************
* „Kalorium“-Hilfe. *
*********************</translation>
    </message>
    <message>
        <source>&quot;Kalorium&quot; is a simple physics application for some elementary calculations concerning temperature and heat.</source>
        <translation>„Kalorium“ ist ein einfaches Physikprogramm für einige grundlegende Berechnungen zu Temperatur und Wärme.</translation>
    </message>
    <message>
        <source>Menu &quot;Calculation&quot;.
===================</source>
        <translation>Menü „Berechnung“.
==================</translation>
    </message>
    <message>
        <source>This menu chooses the calculation. Fill in the fields that the chosen calculation shows and press the &quot;Calculation&quot; button; every value is checked first, and the first one that is missing or implausible is reported.</source>
        <translation>Dieses Menü wählt die Berechnung. Füllen Sie die Felder aus, die die gewählte Berechnung zeigt, und drücken Sie die Schaltfläche „Berechnung“; jeder Wert wird zuerst geprüft, und der erste fehlende oder unplausible Wert wird gemeldet.</translation>
    </message>
    <message>
        <source>Temperature scales:
-------------------</source>
        <translation>Temperaturskalen:
-----------------</translation>
    </message>
    <message>
        <source>Converts one or two temperatures between the Celsius, Fahrenheit and Kelvin scales:
 - Conversion from °C to °F:  Tf = (9/5)·Tc + 32
 - Conversion from °C to K :  Tk = Tc + 273.15
A conversion from °F to K goes through °C: the temperature is converted to Celsius first, then to Kelvin.</source>
        <translation>Rechnet eine oder zwei Temperaturen zwischen der Celsius-, Fahrenheit- und Kelvin-Skala um:
 - Umrechnung von °C in °F:  Tf = (9/5)·Tc + 32
 - Umrechnung von °C in K :  Tk = Tc + 273,15
Eine Umrechnung von °F in K geht über °C: Die Temperatur wird zuerst in Celsius, dann in Kelvin umgerechnet.</translation>
    </message>
    <message>
        <source>All temperatures are entered in the unit chosen in the scales combo box, except the melting and boiling points of the phase changes, which are always in °C. The scales table is filled for every calculation, so the entered temperatures can always be read in all three scales.</source>
        <translation>Alle Temperaturen werden in der Einheit eingegeben, die im Skalen-Auswahlfeld gewählt ist, außer der Schmelz- und Siedetemperatur bei den Phasenübergängen, die immer in °C angegeben werden. Die Skalentabelle wird bei jeder Berechnung gefüllt, sodass die eingegebenen Temperaturen immer in allen drei Skalen abzulesen sind.</translation>
    </message>
    <message>
        <source>Temperature expansion.
----------------------</source>
        <translation>Wärmeausdehnung.
----------------</translation>
    </message>
    <message>
        <source>Computes the change of length or volume of a body if the temperature changes from T1 to T2:
 - Length expansion: ΔL = α·L·ΔT
 - Volume expansion: ΔV = β·V·ΔT
where α (linear) and β (volume) are the expansion coefficients, material constants taken from the material list; L is the length in metres, V the volume in litres and ΔT the change of temperature.</source>
        <translation>Berechnet die Längen- oder Volumenänderung eines Körpers, wenn sich die Temperatur von T1 auf T2 ändert:
 - Längenausdehnung: ΔL = α·L·ΔT
 - Volumenausdehnung: ΔV = β·V·ΔT
Dabei sind α (Länge) und β (Volumen) die Ausdehnungskoeffizienten, Materialkonstanten aus der Materialliste; L ist die Länge in Metern, V das Volumen in Litern und ΔT die Temperaturänderung.</translation>
    </message>
    <message>
        <source>Heat transfer.
--------------</source>
        <translation>Wärmeübertragung.
-----------------</translation>
    </message>
    <message>
        <source>Computes the heat needed to warm a body (or given off when it cools) if the temperature changes from T1 to T2:
 - Q = m·c·ΔT
where m is the mass in kilograms and c the specific heat, a material constant taken from the material list.</source>
        <translation>Berechnet die Wärme, die nötig ist, um einen Körper zu erwärmen (oder die er beim Abkühlen abgibt), wenn sich die Temperatur von T1 auf T2 ändert:
 - Q = m·c·ΔT
Dabei ist m die Masse in Kilogramm und c die spezifische Wärmekapazität, eine Materialkonstante aus der Materialliste.</translation>
    </message>
    <message>
        <source>Phase changes.
--------------</source>
        <translation>Phasenübergänge.
----------------</translation>
    </message>
    <message>
        <source>Computes the heat absorbed when a body melts or vaporizes, or released when it freezes or condenses:
 - Melting (freezing)         : Q = m·Lf
 - Vaporization (condensation): Q = m·Lv
where m is the mass and Lf and Lv are the latent heats of fusion and vaporization, material constants taken from the material list. The temperature may be left empty; when it is given, the program also tells the phase of the material at that temperature (solid, liquid or gasiform), from its melting and boiling points.</source>
        <translation>Berechnet die Wärme, die ein Körper beim Schmelzen oder Verdampfen aufnimmt oder beim Erstarren oder Kondensieren abgibt:
 - Schmelzen (Erstarren)    : Q = m·Lf
 - Verdampfen (Kondensieren): Q = m·Lv
Dabei ist m die Masse, Lf und Lv sind die spezifische Schmelzwärme und die spezifische Verdampfungswärme, Materialkonstanten aus der Materialliste. Die Temperatur darf leer bleiben; ist sie angegeben, nennt das Programm auch den Aggregatzustand des Stoffs bei dieser Temperatur (fest, flüssig oder gasförmig), aus seiner Schmelz- und Siedetemperatur.</translation>
    </message>
    <message>
        <source>Heat conduction.
----------------</source>
        <translation>Wärmeleitung.
-------------</translation>
    </message>
    <message>
        <source>Computes the rate of heat conducted through a slab of material from its hot side to its cold side:
 - P = [k·A·(Th - Tc)]/d
where k is the thermal conductivity, a material constant taken from the material list, A the surface area, d the thickness of the slab and Th, Tc the hot and the cold temperature.
Note: T1 is considered to be the hot temperature. If it is entered such that T1 &lt; T2, the program tells so with a message and exchanges the two temperatures before it calculates.</source>
        <translation>Berechnet den Wärmestrom, der durch eine Platte aus einem Material von ihrer heißen zu ihrer kalten Seite fließt:
 - P = [k·A·(Th - Tc)]/d
Dabei ist k die Wärmeleitfähigkeit, eine Materialkonstante aus der Materialliste, A die Fläche, d die Dicke der Platte und Th, Tc die heiße und die kalte Temperatur.
Hinweis: T1 gilt als die heiße Temperatur. Wird T1 &lt; T2 eingegeben, meldet das Programm dies und vertauscht die beiden Temperaturen vor der Berechnung.</translation>
    </message>
    <message>
        <source>Heat radiation.
---------------</source>
        <translation>Wärmestrahlung.
---------------</translation>
    </message>
    <message>
        <source>Computes the net rate of heat transfer by radiation between an object and its surroundings: positive when the object takes in heat (the surroundings are hotter), negative when it gives heat off:
 - P = σ·A·e·(T24 - T14)
where T1 and T2 are the object resp. environment temperatures (in Kelvin), A is the surface area and σ is the Stefan-Boltzmann constant (5.67×10−8 J/s⋅m2⋅K4).
The emissivity e tells how well the surface radiates: it lies between 0 (a perfect reflector, which radiates nothing) and 1 (a black body, the ideal radiator). Choose an object from the object list, or &quot;--custom--&quot; to type the emissivity yourself.</source>
        <translation>Berechnet den Netto-Wärmestrom durch Strahlung zwischen einem Objekt und seiner Umgebung: positiv, wenn das Objekt Wärme aufnimmt (die Umgebung ist wärmer), negativ, wenn es Wärme abgibt:
 - P = σ·A·e·(T24 - T14)
Dabei sind T1 und T2 die Temperatur des Objekts bzw. der Umgebung (in Kelvin), A ist die Fläche und σ die Stefan-Boltzmann-Konstante (5,67×10−8 J/s⋅m2⋅K4).
Der Emissionsgrad e gibt an, wie gut die Oberfläche strahlt: Er liegt zwischen 0 (ein idealer Spiegel, der nichts abstrahlt) und 1 (ein schwarzer Körper, der ideale Strahler). Wählen Sie ein Objekt aus der Objektliste oder „--eigene--“, um den Emissionsgrad selbst einzugeben.</translation>
    </message>
    <message>
        <source>Exit.
-----</source>
        <translation>Beenden.
--------</translation>
    </message>
    <message>
        <source>Exit application.</source>
        <translation>Beendet das Programm.</translation>
    </message>
    <message>
        <source>Menu &quot;Settings&quot;.
================</source>
        <translation>Menü „Einstellungen“.
=====================</translation>
    </message>
    <message>
        <source>The two settings of this menu are switched on and off by choosing them; they hold until the program ends.</source>
        <translation>Die zwei Einstellungen dieses Menüs werden durch Auswählen ein- und ausgeschaltet; sie gelten, bis das Programm endet.</translation>
    </message>
    <message>
        <source>Heat quantities in kcal.
------------------------</source>
        <translation>Wärmemengen in kcal.
--------------------</translation>
    </message>
    <message>
        <source>Heat quantities are calculated and shown in joule (J or kJ) by default. With this option checked they are in kilocalories (kcal), and the specific and latent heats of the material list are shown in kcal/(kg·°C) and kcal/kg, too.</source>
        <translation>Wärmemengen werden standardmäßig in Joule (J oder kJ) berechnet und angezeigt. Ist diese Option gewählt, sind sie in Kilokalorien (kcal), und die spezifischen Wärmekapazitäten und spezifischen Umwandlungswärmen der Materialliste werden ebenfalls in kcal/(kg·°C) und kcal/kg angezeigt.</translation>
    </message>
    <message>
        <source>Disable material constants checking.
------------------------------------</source>
        <translation>Prüfung der Materialkonstanten abschalten.
------------------------------------------</translation>
    </message>
    <message>
        <source>The program rejects senseless input, such as negative lengths or masses and temperatures below absolute zero. Besides, every material constant must lie between a minimum and a maximum, so that a mistyped value is caught before it gives a senseless result.
With this option checked the minimum and maximum of the material constants are not checked any more; the other checks stay.</source>
        <translation>Das Programm weist unsinnige Eingaben zurück, etwa negative Längen oder Massen und Temperaturen unter dem absoluten Nullpunkt. Außerdem muss jede Materialkonstante zwischen einem Minimum und einem Maximum liegen, damit ein vertippter Wert erkannt wird, bevor er ein unsinniges Ergebnis liefert.
Ist diese Option gewählt, werden Minimum und Maximum der Materialkonstanten nicht mehr geprüft; die übrigen Prüfungen bleiben.</translation>
    </message>
    <message>
        <source>Menu &quot;Help&quot;.
============</source>
        <translation>Menü „Hilfe“.
=============</translation>
    </message>
    <message>
        <source>This menu gives information about the program.</source>
        <translation>Dieses Menü gibt Auskunft über das Programm.</translation>
    </message>
    <message>
        <source>Help.
-----</source>
        <translation>Hilfe.
------</translation>
    </message>
    <message>
        <source>Shows this help text. Choose it again, or press &quot;Close&quot;, to close the help window.</source>
        <translation>Zeigt diesen Hilfetext. Wählen Sie den Eintrag erneut oder drücken Sie „Schließen“, um das Hilfefenster zu schließen.</translation>
    </message>
    <message>
        <source>About.
------</source>
        <translation>Über.
-----</translation>
    </message>
    <message>
        <source>Shows the version of the program, its author and its date.</source>
        <translation>Zeigt die Version des Programms, seinen Autor und sein Datum.</translation>
    </message>
    <message>
        <source>Temperature and heat related material constants.
================================================</source>
        <translation>Materialkonstanten zu Temperatur und Wärme.
===========================================</translation>
    </message>
    <message>
        <source>The material list of each calculation is filled with the constants of a material data file, read once when the program starts.</source>
        <translation>Die Materialliste jeder Berechnung wird mit den Konstanten einer Materialdatei gefüllt, die beim Programmstart einmal gelesen wird.</translation>
    </message>
    <message>
        <source>Material constants data file.
-----------------------------</source>
        <translation>Datei der Materialkonstanten.
-----------------------------</translation>
    </message>
    <message>
        <source>The file &quot;materials.txt&quot; holds standard constants for a list of materials, one material per line in fixed columns: the name, the state (&quot;S&quot; for a solid), then these values:
coefficient of linear expansion (in 1/°C; to be multiplied by 10-6), coefficient of volume expansion (in 1/°C; to be multiplied by 10-6), specific heat in J/kg⋅°C), specific heat in kcal/kg⋅°C), melting point (in °C), latent heat of fusion (in kJ/kg), latent heat of fusion (in kcal/kg), boiling point (in °C), latent heat of vaporization (in kJ/kg), latent heat of vaporization (in kcal/kg), thermal conductivity k(in W/m°C)
A value that is not known is left empty (or written as 0). A calculation leaves a material out of its list when the value it rests on is missing (the volume expansion coefficient, the specific heat in J, the heat of fusion in kJ or the thermal conductivity); any other missing value is shown as 0. The user may change the values or add new materials at his own risk: a damaged value ends the program with an error message when it starts.</source>
        <translation>Die Datei „materials.txt“ enthält Standardkonstanten für eine Liste von Materialien, ein Material pro Zeile in festen Spalten: der Name, der Zustand („S“ für einen Feststoff), dann diese Werte:
Längenausdehnungskoeffizient (in 1/°C; mal 10-6), Volumenausdehnungskoeffizient (in 1/°C; mal 10-6), spezifische Wärmekapazität in J/kg⋅°C), spezifische Wärmekapazität in kcal/kg⋅°C), Schmelztemperatur (in °C), spezifische Schmelzwärme (in kJ/kg), spezifische Schmelzwärme (in kcal/kg), Siedetemperatur (in °C), spezifische Verdampfungswärme (in kJ/kg), spezifische Verdampfungswärme (in kcal/kg), Wärmeleitfähigkeit k(in W/m°C)
Ein unbekannter Wert bleibt leer (oder wird als 0 geschrieben). Eine Berechnung lässt ein Material in ihrer Liste weg, wenn der Wert fehlt, auf dem sie beruht (der Volumenausdehnungskoeffizient, die spezifische Wärmekapazität in J, die spezifische Schmelzwärme in kJ oder die Wärmeleitfähigkeit); jeder andere fehlende Wert wird als 0 angezeigt. Die Werte dürfen auf eigene Gefahr geändert und neue Materialien ergänzt werden: Ein beschädigter Wert beendet das Programm beim Start mit einer Fehlermeldung.</translation>
    </message>
    <message>
        <source>Material constants details.
---------------------------</source>
        <translation>Einzelheiten zu den Materialkonstanten.
---------------------------------------</translation>
    </message>
    <message>
        <source>All constants are taken from the tables of the chapter &quot;Temperature and Heat&quot; of &quot;University Physics Volume 2&quot;, a free online university physics textbook published by OpenStax (Rice University) under the licence CC BY 4.0:
https://openstax.org/books/university-physics-volume-2/pages/preface</source>
        <translation>Alle Konstanten stammen aus den Tabellen des Kapitels „Temperature and Heat“ von „University Physics Volume 2“, einem freien Online-Lehrbuch der Physik für Hochschulen, herausgegeben von OpenStax (Rice University) unter der Lizenz CC BY 4.0:
https://openstax.org/books/university-physics-volume-2/pages/preface</translation>
    </message>
    <message>
        <source>Thermal expansion:
The coefficients change slightly with the temperature; they hold the same per °C and per K. The volume coefficient β of a solid is about 3α. Liquids have only β, as their length and area depend on the container. The value of air holds for most other gases, too, at atmospheric pressure.
Specific heat:
Solids and liquids at constant volume and 25 °C, unless the name gives another condition (human body 37 °C, ice averaged from -50 °C to 0 °C, water 15.0 °C). Gases at constant volume, 20.0 °C (steam 100 °C) and 1.00 atm. Values in kcal/(kg·°C) are the same in cal/(g·°C).
Latent heat coefficients:
The heats of fusion and vaporization hold at the normal melting and boiling points, at standard atmospheric pressure (1 atm). The melting point of helium is given at 2.5 MPa, as helium does not solidify at atmospheric pressure. At body temperature (37.0 °C) the heat of vaporization of water is 2430 kJ/kg (580 kcal/kg).</source>
        <translation>Wärmeausdehnung:
Die Koeffizienten ändern sich leicht mit der Temperatur; sie sind pro °C und pro K gleich. Der Volumenausdehnungskoeffizient β eines Feststoffs ist etwa 3α. Flüssigkeiten haben nur β, da ihre Länge und Fläche vom Gefäß abhängen. Der Wert für Luft gilt bei Atmosphärendruck auch für die meisten anderen Gase.
Spezifische Wärmekapazität:
Feststoffe und Flüssigkeiten bei konstantem Volumen und 25 °C, sofern der Name keine andere Bedingung nennt (menschlicher Körper 37 °C, Eis gemittelt von -50 °C bis 0 °C, Wasser 15,0 °C). Gase bei konstantem Volumen, 20,0 °C (Wasserdampf 100 °C) und 1,00 atm. Werte in kcal/(kg·°C) sind dieselben in cal/(g·°C).
Spezifische Umwandlungswärmen:
Die spezifische Schmelz- und Verdampfungswärme gelten bei der normalen Schmelz- und Siedetemperatur und Normaldruck (1 atm). Die Schmelztemperatur von Helium ist bei 2,5 MPa angegeben, da Helium bei Atmosphärendruck nicht erstarrt. Bei Körpertemperatur (37,0 °C) beträgt die spezifische Verdampfungswärme von Wasser 2430 kJ/kg (580 kcal/kg).</translation>
    </message>
    <message>
        <source>Custom material constants.
--------------------------
Choose &quot;--custom--&quot; in the material combo box (or in the object combo box of heat radiation) to type your own values: the constant fields become writable, and the values typed there are used for the calculation.</source>
        <translation>Eigene Materialkonstanten.
--------------------------
Wählen Sie „--eigene--“ im Material-Auswahlfeld (oder im Objekt-Auswahlfeld der Wärmestrahlung), um eigene Werte einzugeben: Die Felder der Konstanten werden beschreibbar, und die dort eingegebenen Werte werden für die Berechnung verwendet.</translation>
    </message>
    <message>
        <source>Material constants validity check.
----------------------------------
The minimum and maximum of each material constant are the smallest and the biggest values of the textbook&apos;s tables; a typed value outside of them is rejected as implausible.
To calculate with such a value, switch the check off with &quot;Disable material constants checking&quot; in the menu &quot;Settings&quot;.</source>
        <translation>Plausibilitätsprüfung der Materialkonstanten.
---------------------------------------------
Minimum und Maximum jeder Materialkonstante sind der kleinste und der größte Wert der Tabellen des Lehrbuchs; ein eingegebener Wert außerhalb davon wird als unplausibel zurückgewiesen.
Um mit einem solchen Wert zu rechnen, schalten Sie die Prüfung mit „Prüfung der Materialkonstanten abschalten“ im Menü „Einstellungen“ ab.</translation>
    </message>
</context>
<context>
    <name>MaterialsFile</name>
    <message>
        <source>File error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>The materials file &quot;%1&quot; cannot be read.</source>
        <translation>Die Materialdatei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>a read error</source>
        <translation>ein Lesefehler</translation>
    </message>
    <message>
        <source>Only &quot;%1&quot; materials can be used.</source>
        <translation>Nur „%1“ kann als Material verwendet werden.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Looked for in:
%1

%2</source>
        <translation>Gesucht in:
%1

%2</translation>
    </message>
    <message>
        <source>The materials file &quot;%1&quot; is too large to read (%2 bytes).</source>
        <translation>Die Materialdatei „%1“ ist zu groß zum Lesen (%2 Bytes).</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>Invalid or corrupted materials file!</source>
        <translation>Ungültige oder beschädigte Materialdatei!</translation>
    </message>
</context>
<context>
    <name>MixingText</name>
    <message>
        <source>ice</source>
        <translation>Eis</translation>
    </message>
    <message>
        <source>water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>steam</source>
        <translation>Wasserdampf</translation>
    </message>
    <message>
        <source>Body %1</source>
        <translation>Körper %1</translation>
    </message>
    <message>
        <source>m%1</source>
        <extracomment>The symbol of a mixing body&apos;s mass, its number a subscript: &quot;m₁&quot;.</extracomment>
        <translation>m%1</translation>
    </message>
    <message>
        <source>c%1</source>
        <extracomment>The symbol of a mixing body&apos;s specific heat: &quot;c₁&quot;.</extracomment>
        <translation>c%1</translation>
    </message>
    <message>
        <source>t%1</source>
        <extracomment>The symbol of a mixing body&apos;s start temperature: &quot;t₁&quot;.</extracomment>
        <translation>t%1</translation>
    </message>
    <message>
        <source>Mixing: Σ m · c · (t_f − t_i) + the latent terms = 0</source>
        <translation>Mischen: Σ m · c · (t_f − t_i) + Umwandlungswärmen = 0</translation>
    </message>
    <message>
        <source>Heat lost to the surroundings is neglected; heat taken in is positive, heat given off negative.</source>
        <translation>Wärmeverluste an die Umgebung werden vernachlässigt; aufgenommene Wärme ist positiv, abgegebene negativ.</translation>
    </message>
    <message>
        <source>%1 (%2):</source>
        <extracomment>The heading of a body&apos;s stages: &quot;Body 2 (Copper):&quot;.</extracomment>
        <translation>%1 (%2):</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>%1 = 0</source>
        <extracomment>The balance of the bodies&apos; heats: &quot;Q₁ + Q₂ = 0&quot;.</extracomment>
        <translation>%1 = 0</translation>
    </message>
    <message>
        <source>%1 of the %2 melts; %3 stays %2 at %4</source>
        <extracomment>Part of a body changed phase: &quot;0.0275 kg of the ice melts; 0.0225 kg stays ice at 0 °C&quot;.</extracomment>
        <translation>%1 %2 schmilzt; %3 bleibt %2 bei %4</translation>
    </message>
    <message>
        <source>%1 of the %2 freezes; %3 stays %2 at %4</source>
        <translation>%1 %2 erstarrt; %3 bleibt %2 bei %4</translation>
    </message>
    <message>
        <source>%1 of the %2 boils; %3 stays %2 at %4</source>
        <translation>%1 %2 verdampft; %3 bleibt %2 bei %4</translation>
    </message>
    <message>
        <source>%1 of the %2 condenses; %3 stays %2 at %4</source>
        <translation>%1 %2 kondensiert; %3 bleibt %2 bei %4</translation>
    </message>
    <message>
        <source>The final temperature is below absolute zero.</source>
        <translation>Die Endtemperatur liegt unter dem absoluten Nullpunkt.</translation>
    </message>
    <message>
        <source>No solution: the start temperature of body %1 would be below absolute zero.</source>
        <translation>Keine Lösung: Die Anfangstemperatur von Körper %1 läge unter dem absoluten Nullpunkt.</translation>
    </message>
    <message>
        <source>The start temperature of body %1 is below absolute zero.</source>
        <translation>Die Anfangstemperatur von Körper %1 liegt unter dem absoluten Nullpunkt.</translation>
    </message>
    <message>
        <source>%1 has no specific heat of the %2: choose the custom entry and type it.</source>
        <extracomment>&quot;Body 2 has no specific heat of the gas: choose the custom entry and type it.&quot;</extracomment>
        <translation>%1 hat keine spezifische Wärmekapazität als %2: „--eigene--“ wählen und eingeben.</translation>
    </message>
    <message>
        <source>The mass of body %1 cannot be negative.</source>
        <translation>Die Masse von Körper %1 kann nicht negativ sein.</translation>
    </message>
</context>
<context>
    <name>SolveText</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Heat taken in is positive, heat given off negative.</source>
        <translation>Aufgenommene Wärme ist positiv, abgegebene negativ.</translation>
    </message>
    <message>
        <source>Δt is the hot side&apos;s temperature t₁ minus the cold side&apos;s t₂.</source>
        <translation>Δt ist die Temperatur t₁ der heißen Seite minus t₂ der kalten Seite.</translation>
    </message>
    <message>
        <source>T₁ is the object, T₂ its environment; P is negative when the object loses heat.</source>
        <translation>T₁ ist das Objekt, T₂ seine Umgebung; P ist negativ, wenn das Objekt Wärme verliert.</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A value given with the material it comes from: &quot;c = 4186 J/kg·°C (Water)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 = %2 = %3</source>
        <extracomment>A value turned into another unit: &quot;m = 50.0 g = 0.0500 kg&quot;.</extracomment>
        <translation>%1 = %2 = %3</translation>
    </message>
    <message>
        <source>Unrounded: %1</source>
        <extracomment>The answer beside its rounded value: &quot;Unrounded: 50.0179104 g&quot;.</extracomment>
        <translation>Ungerundet: %1</translation>
    </message>
    <message>
        <source>Choose the quantity to solve for: the button before its name.</source>
        <translation>Wählen Sie die gesuchte Größe: den Knopf vor ihrem Namen.</translation>
    </message>
    <message>
        <source>%1: a value is missing.</source>
        <translation>%1: Ein Wert fehlt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: type %2 and choose %3 in the unit list</source>
        <extracomment>A number typed with its unit: &quot;&quot;50 g&quot;: type 50 and choose g in the unit list&quot;.</extracomment>
        <translation>„%1“: %2 eingeben und %3 in der Einheitenliste wählen</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: „%2“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>No solution: %1 would be below absolute zero.</source>
        <translation>Keine Lösung: %1 läge unter dem absoluten Nullpunkt.</translation>
    </message>
    <message>
        <source>%1 is below absolute zero.</source>
        <translation>%1 liegt unter dem absoluten Nullpunkt.</translation>
    </message>
    <message>
        <source>No solution: %1 would be negative. Mind the signs: heat given off and a fall in temperature are negative.</source>
        <translation>Keine Lösung: %1 wäre negativ. Vorzeichen beachten: Abgegebene Wärme und ein Temperaturabfall sind negativ.</translation>
    </message>
    <message>
        <source>%1 cannot be negative.</source>
        <translation>%1 kann nicht negativ sein.</translation>
    </message>
    <message>
        <source>Emissivity must be a value between 0 and 1!</source>
        <translation>Der Emissionsgrad muss zwischen 0 und 1 liegen!</translation>
    </message>
    <message>
        <source>No solution: T₁ and T₂ are equal, so T₂⁴ − T₁⁴ = 0, and the formula divides by it.</source>
        <translation>Keine Lösung: T₁ und T₂ sind gleich, also T₂⁴ − T₁⁴ = 0, und die Formel teilt durch null.</translation>
    </message>
    <message>
        <source>No solution: %1 = 0, and the formula divides by it.</source>
        <translation>Keine Lösung: %1 = 0, und die Formel teilt durch null.</translation>
    </message>
    <message>
        <source>No solution: the numbers leave the range the program can compute with.</source>
        <translation>Keine Lösung: Die Zahlen verlassen den Bereich, in dem das Programm rechnen kann.</translation>
    </message>
    <message>
        <source>Note: %1 %2 lies outside the materials&apos; range, %3 to %4 %5.</source>
        <extracomment>A constant outside the main window&apos;s limits: &quot;Note: Specific heat 5000 J/kg·°C lies outside the materials&apos; range, 128 to 4186 J/kg·°C.&quot;</extracomment>
        <translation>Hinweis: %1 %2 liegt außerhalb des Bereichs der Materialien, %3 bis %4 %5.</translation>
    </message>
    <message>
        <source>Alt+P solves for another quantity</source>
        <extracomment>A key named in the result field&apos;s description, after &quot;Alt+W shows the working&quot;.</extracomment>
        <translation>Alt+P löst nach einer anderen Größe auf</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>keine Einheit</translation>
    </message>
    <message>
        <source>Solve for another quantity…</source>
        <translation>Nach anderer Größe auflösen…</translation>
    </message>
    <message>
        <source>%1 = %2 (significant figures: %3)</source>
        <extracomment>The last line: the answer rounded, and the number of figures: &quot;m = 50.0 g (significant figures: 3)&quot;.</extracomment>
        <translation>%1 = %2 (gültige Ziffern: %3)</translation>
    </message>
    <message>
        <source>Relation: %1</source>
        <extracomment>The first line of the solver&apos;s working: &quot;Relation: Q = c · m · Δt&quot;.</extracomment>
        <translation>Beziehung: %1</translation>
    </message>
    <message>
        <source>Rearranged: %1</source>
        <extracomment>The relation solved for the unknown: &quot;Rearranged: m = Q / (c · Δt)&quot;.</extracomment>
        <translation>Umgestellt: %1</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>mm²</source>
        <translation>mm²</translation>
    </message>
    <message>
        <source>cm²</source>
        <translation>cm²</translation>
    </message>
    <message>
        <source>m²</source>
        <translation>m²</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>cm³</source>
        <translation>cm³</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>m³</source>
        <translation>m³</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>t</source>
        <translation>t</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>kJ</source>
        <translation>kJ</translation>
    </message>
    <message>
        <source>MJ</source>
        <translation>MJ</translation>
    </message>
    <message>
        <source>cal</source>
        <translation>cal</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>MW</source>
        <translation>MW</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>J/kg·°C</source>
        <translation>J/kg·°C</translation>
    </message>
    <message>
        <source>kJ/kg·°C</source>
        <translation>kJ/kg·°C</translation>
    </message>
    <message>
        <source>cal/g·°C</source>
        <translation>cal/g·°C</translation>
    </message>
    <message>
        <source>kcal/kg·°C</source>
        <translation>kcal/kg·°C</translation>
    </message>
    <message>
        <source>J/kg</source>
        <translation>J/kg</translation>
    </message>
    <message>
        <source>kJ/kg</source>
        <translation>kJ/kg</translation>
    </message>
    <message>
        <source>cal/g</source>
        <translation>cal/g</translation>
    </message>
    <message>
        <source>kcal/kg</source>
        <translation>kcal/kg</translation>
    </message>
    <message>
        <source>1/°C</source>
        <translation>1/°C</translation>
    </message>
    <message>
        <source>10⁻⁶/°C</source>
        <translation>10⁻⁶/°C</translation>
    </message>
    <message>
        <source>W/m·°C</source>
        <translation>W/m·°C</translation>
    </message>
    <message>
        <source>No solution: the emissivity ε would be above 1.</source>
        <translation>Keine Lösung: Der Emissionsgrad ε läge über 1.</translation>
    </message>
    <message>
        <source>No solution: T₂⁴ − P / (σ · ε · A) is below zero, so no temperature of the object gives this power.</source>
        <translation>Keine Lösung: T₂⁴ − P / (σ · ε · A) ist kleiner als null, also ergibt keine Temperatur des Objekts diese Leistung.</translation>
    </message>
    <message>
        <source>No solution: T₁⁴ + P / (σ · ε · A) is below zero, so no temperature of the environment gives this power.</source>
        <translation>Keine Lösung: T₁⁴ + P / (σ · ε · A) ist kleiner als null, also ergibt keine Temperatur der Umgebung diese Leistung.</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Kalorium</source>
        <translation>Kalorium</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TfKalorium</name>
    <message>
        <source>Kalorium</source>
        <translation>Kalorium</translation>
    </message>
    <message>
        <source>Some simple calculations, concerning temperature and heat.</source>
        <translation>Einige einfache Berechnungen zu Temperatur und Wärme.</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Temperatur 1</translation>
    </message>
    <message>
        <source>Temperature of the object</source>
        <translation>Temperatur des Objekts</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Temperatur 2</translation>
    </message>
    <message>
        <source>Temperature of the environment</source>
        <translation>Temperatur der Umgebung</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>Temperatures in Celsius, Fahrenheit and Kelvin</source>
        <translation>Temperaturen in Celsius, Fahrenheit und Kelvin</translation>
    </message>
    <message>
        <source> Linear expansion</source>
        <translation> Längenausdehnung</translation>
    </message>
    <message>
        <source> Volume expansion</source>
        <translation> Volumenausdehnung</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>“blackbody” radiator</source>
        <translation>„Schwarzer Körper“</translation>
    </message>
    <message>
        <source>perfect reflector</source>
        <translation>idealer Spiegel</translation>
    </message>
    <message>
        <source>tungsten light bulb filaments</source>
        <translation>Glühwendel aus Wolfram</translation>
    </message>
    <message>
        <source>carbon black</source>
        <translation>Ruß</translation>
    </message>
    <message>
        <source>human skin (infrared)</source>
        <translation>menschliche Haut (infrarot)</translation>
    </message>
    <message>
        <source>--custom--</source>
        <translation>--eigene--</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Schmelztemperatur</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Linear expansion</source>
        <translation>Längenausdehnung</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Temperature scales</source>
        <translation>Temperaturskalen</translation>
    </message>
    <message>
        <source>Thermal expansion</source>
        <translation>Wärmeausdehnung</translation>
    </message>
    <message>
        <source>Heat transfer</source>
        <translation>Wärmeübertragung</translation>
    </message>
    <message>
        <source>Phase changes</source>
        <translation>Phasenübergänge</translation>
    </message>
    <message>
        <source>Heat conduction</source>
        <translation>Wärmeleitung</translation>
    </message>
    <message>
        <source>Heat radiation</source>
        <translation>Wärmestrahlung</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Heat quantities in kcal</source>
        <translation>Wärmemengen in kcal</translation>
    </message>
    <message>
        <source>Disable material constants checking</source>
        <translation>Prüfung der Materialkonstanten abschalten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>the heading above the fields: the calculation&apos;s title</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Temperature of the &quot;hot&quot; object</source>
        <translation>Temperatur des „heißen“ Objekts</translation>
    </message>
    <message>
        <source>Temperature of the &quot;cold&quot; object</source>
        <translation>Temperatur des „kalten“ Objekts</translation>
    </message>
    <message>
        <source> Melting</source>
        <translation> Schmelzen</translation>
    </message>
    <message>
        <source> Vaporization</source>
        <translation> Verdampfen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Surface area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>m²</source>
        <translation>m²</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion (1/°C)</source>
        <translation>Längenausdehnungskoeffizient (1/°C)</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion (1/°C)</source>
        <translation>Volumenausdehnungskoeffizient (1/°C)</translation>
    </message>
    <message>
        <source>Specific Heat (%1/kg·°C)</source>
        <translation>Spezifische Wärmekapazität (%1/kg·°C)</translation>
    </message>
    <message>
        <source>Specific heat (%1/kg·°C)</source>
        <translation>Spezifische Wärmekapazität (%1/kg·°C)</translation>
    </message>
    <message>
        <source>Latent heat of fusion (%1/kg)</source>
        <translation>Spezifische Schmelzwärme (%1/kg)</translation>
    </message>
    <message>
        <source>Latent heat of vaporization (%1/kg)</source>
        <translation>Spezifische Verdampfungswärme (%1/kg)</translation>
    </message>
    <message>
        <source>Thermal conductivity (W/m°C)</source>
        <translation>Wärmeleitfähigkeit (W/m°C)</translation>
    </message>
    <message>
        <source>Object emissivity</source>
        <translation>Emissionsgrad des Objekts</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Siedetemperatur</translation>
    </message>
    <message>
        <source>Volume expansion</source>
        <translation>Volumenausdehnung</translation>
    </message>
    <message>
        <source>Heat of fusion</source>
        <translation>Schmelzwärme</translation>
    </message>
    <message>
        <source>Heat of vaporization</source>
        <translation>Verdampfungswärme</translation>
    </message>
    <message>
        <source>Rate of heat transfer</source>
        <translation>Wärmestrom</translation>
    </message>
    <message>
        <source>Net rate of heat transfer</source>
        <translation>Netto-Wärmestrom</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>temperature 1</source>
        <translation>Temperatur 1</translation>
    </message>
    <message>
        <source>temperature 2</source>
        <translation>Temperatur 2</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>expansion coefficient</source>
        <translation>Ausdehnungskoeffizient</translation>
    </message>
    <message>
        <source>specific heat</source>
        <translation>spezifische Wärmekapazität</translation>
    </message>
    <message>
        <source>latent heat</source>
        <translation>spezifische Umwandlungswärme</translation>
    </message>
    <message>
        <source>thermal conductivity</source>
        <translation>Wärmeleitfähigkeit</translation>
    </message>
    <message>
        <source>emissivity</source>
        <translation>Emissionsgrad</translation>
    </message>
    <message>
        <source>Temperature cannot be under absolute zero!</source>
        <translation>Die Temperatur kann nicht unter dem absoluten Nullpunkt liegen!</translation>
    </message>
    <message>
        <source>Emissivity must be a value between 0 and 1!</source>
        <translation>Der Emissionsgrad muss zwischen 0 und 1 liegen!</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion is supposed to be between %1 and %2!</source>
        <translation>Der Längenausdehnungskoeffizient sollte zwischen %1 und %2 liegen!</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion is supposed to be between %1 and %2!</source>
        <translation>Der Volumenausdehnungskoeffizient sollte zwischen %1 und %2 liegen!</translation>
    </message>
    <message>
        <source>Specific heat is supposed to be between %1 and %2!</source>
        <translation>Die spezifische Wärmekapazität sollte zwischen %1 und %2 liegen!</translation>
    </message>
    <message>
        <source>Latent heat of fusion is supposed to be between %1 and %2!</source>
        <translation>Die spezifische Schmelzwärme sollte zwischen %1 und %2 liegen!</translation>
    </message>
    <message>
        <source>Latent heat of vaporization is supposed to be between %1 and %2!</source>
        <translation>Die spezifische Verdampfungswärme sollte zwischen %1 und %2 liegen!</translation>
    </message>
    <message>
        <source>Thermal Conductivity is supposed to be between %1 and %2!</source>
        <translation>Die Wärmeleitfähigkeit sollte zwischen %1 und %2 liegen!</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>kJ</source>
        <translation>kJ</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>fest</translation>
    </message>
    <message>
        <source>solid (ice)</source>
        <translation>fest (Eis)</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>flüssig</translation>
    </message>
    <message>
        <source>gasiform</source>
        <translation>gasförmig</translation>
    </message>
    <message>
        <source>gasiform (steam)</source>
        <translation>gasförmig (Wasserdampf)</translation>
    </message>
    <message>
        <source>liquid or gasiform</source>
        <translation>flüssig oder gasförmig</translation>
    </message>
    <message>
        <source>solid or liquid</source>
        <translation>fest oder flüssig</translation>
    </message>
    <message>
        <source>Invalid or missing value for %1!</source>
        <translation>Ungültiger oder fehlender Wert für %1!</translation>
    </message>
    <message>
        <source>Phase of material at actual t° = %1</source>
        <translation>Aggregatzustand bei t° = %1</translation>
    </message>
    <message>
        <source>Phase of %1 at actual t° = %2</source>
        <translation>Aggregatzustand von %1 bei t° = %2</translation>
    </message>
    <message>
        <source>Data error</source>
        <translation>Datenfehler</translation>
    </message>
    <message>
        <source>&quot;Hot&quot; object temperature must be greater than &quot;cold&quot; object temperature. Values will be exchanged!</source>
        <translation>Die Temperatur des „heißen“ Objekts muss größer sein als die des „kalten“ Objekts. Die Werte werden vertauscht!</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>What a screen reader says after a calculation: the result&apos;s caption, value and unit.</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1 °C, %2 °F, %3 K</source>
        <translation>%1 °C; %2 °F; %3 K</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>1/°C</source>
        <translation>1/°C</translation>
    </message>
    <message>
        <source>%1/kg·°C</source>
        <translation>%1/kg·°C</translation>
    </message>
    <message>
        <source>%1/kg</source>
        <translation>%1/kg</translation>
    </message>
    <message>
        <source>W/m·°C</source>
        <translation>W/m·°C</translation>
    </message>
    <message>
        <source>W/m²·K⁴</source>
        <translation>W/m²·K⁴</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
</context>
<context>
    <name>TfSolve</name>
    <message>
        <source>Solve for any quantity</source>
        <translation>Nach beliebiger Größe auflösen</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>Beziehung</translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation>Temperaturdifferenz</translation>
    </message>
    <message>
        <source>Linear expansion</source>
        <translation>Längenausdehnung</translation>
    </message>
    <message>
        <source>Volume expansion</source>
        <translation>Volumenausdehnung</translation>
    </message>
    <message>
        <source>Heat transfer</source>
        <translation>Wärmeübertragung</translation>
    </message>
    <message>
        <source>Phase change</source>
        <translation>Phasenübergang</translation>
    </message>
    <message>
        <source>Heat conduction</source>
        <translation>Wärmeleitung</translation>
    </message>
    <message>
        <source>Heat radiation</source>
        <translation>Wärmestrahlung</translation>
    </message>
    <message>
        <source>Heat over a time</source>
        <translation>Wärme in einer Zeitspanne</translation>
    </message>
    <message>
        <source>Temperature difference Δt</source>
        <translation>Temperaturdifferenz Δt</translation>
    </message>
    <message>
        <source>Two temperatures</source>
        <translation>Zwei Temperaturen</translation>
    </message>
    <message>
        <source>Fusion (melting or freezing)</source>
        <translation>Schmelzen oder Erstarren</translation>
    </message>
    <message>
        <source>Vaporization (boiling or condensing)</source>
        <translation>Verdampfen (Sieden oder Kondensieren)</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Solve for</source>
        <translation>Gesucht</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Temperature 1 t₁</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Temperatur 1 t₁</translation>
    </message>
    <message>
        <source>Solve for temperature 1</source>
        <translation>Nach Temperatur 1 auflösen</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Temperatur 1</translation>
    </message>
    <message>
        <source>Temperature 1 unit</source>
        <translation>Einheit von Temperatur 1</translation>
    </message>
    <message>
        <source>Temperature 2 t₂</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Temperatur 2 t₂</translation>
    </message>
    <message>
        <source>Solve for temperature 2</source>
        <translation>Nach Temperatur 2 auflösen</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Temperatur 2</translation>
    </message>
    <message>
        <source>Temperature 2 unit</source>
        <translation>Einheit von Temperatur 2</translation>
    </message>
    <message>
        <source>Temperature difference Δt</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Temperaturdifferenz Δt</translation>
    </message>
    <message>
        <source>Solve for temperature difference</source>
        <translation>Nach Temperaturdifferenz auflösen</translation>
    </message>
    <message>
        <source>Temperature difference unit</source>
        <translation>Einheit der Temperaturdifferenz</translation>
    </message>
    <message>
        <source>Change in length ΔL</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Längenänderung ΔL</translation>
    </message>
    <message>
        <source>Solve for change in length</source>
        <translation>Nach Längenänderung auflösen</translation>
    </message>
    <message>
        <source>Change in length</source>
        <translation>Längenänderung</translation>
    </message>
    <message>
        <source>Change in length unit</source>
        <translation>Einheit der Längenänderung</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion α</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Längenausdehnungskoeffizient α</translation>
    </message>
    <message>
        <source>Solve for coefficient of linear expansion</source>
        <translation>Nach Längenausdehnungskoeffizient auflösen</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion</source>
        <translation>Längenausdehnungskoeffizient</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion unit</source>
        <translation>Einheit des Längenausdehnungskoeffizienten</translation>
    </message>
    <message>
        <source>Length L</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Länge L</translation>
    </message>
    <message>
        <source>Solve for length</source>
        <translation>Nach Länge auflösen</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Length unit</source>
        <translation>Einheit der Länge</translation>
    </message>
    <message>
        <source>Change in volume ΔV</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Volumenänderung ΔV</translation>
    </message>
    <message>
        <source>Solve for change in volume</source>
        <translation>Nach Volumenänderung auflösen</translation>
    </message>
    <message>
        <source>Change in volume</source>
        <translation>Volumenänderung</translation>
    </message>
    <message>
        <source>Change in volume unit</source>
        <translation>Einheit der Volumenänderung</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion β</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Volumenausdehnungskoeffizient β</translation>
    </message>
    <message>
        <source>Solve for coefficient of volume expansion</source>
        <translation>Nach Volumenausdehnungskoeffizient auflösen</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion</source>
        <translation>Volumenausdehnungskoeffizient</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion unit</source>
        <translation>Einheit des Volumenausdehnungskoeffizienten</translation>
    </message>
    <message>
        <source>Volume V</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Volumen V</translation>
    </message>
    <message>
        <source>Solve for volume</source>
        <translation>Nach Volumen auflösen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Volume unit</source>
        <translation>Einheit des Volumens</translation>
    </message>
    <message>
        <source>Heat Q</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Wärme Q</translation>
    </message>
    <message>
        <source>Solve for heat</source>
        <translation>Nach Wärme auflösen</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Wärme</translation>
    </message>
    <message>
        <source>Heat unit</source>
        <translation>Einheit der Wärme</translation>
    </message>
    <message>
        <source>Specific heat c</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Spezifische Wärmekapazität c</translation>
    </message>
    <message>
        <source>Solve for specific heat</source>
        <translation>Nach spezifischer Wärmekapazität auflösen</translation>
    </message>
    <message>
        <source>Specific heat</source>
        <translation>Spezifische Wärmekapazität</translation>
    </message>
    <message>
        <source>Specific heat unit</source>
        <translation>Einheit der spezifischen Wärmekapazität</translation>
    </message>
    <message>
        <source>Mass m</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Masse m</translation>
    </message>
    <message>
        <source>Solve for mass</source>
        <translation>Nach Masse auflösen</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Mass unit</source>
        <translation>Einheit der Masse</translation>
    </message>
    <message>
        <source>Latent heat L</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Spezifische Umwandlungswärme L</translation>
    </message>
    <message>
        <source>Solve for latent heat</source>
        <translation>Nach spezifischer Umwandlungswärme auflösen</translation>
    </message>
    <message>
        <source>Latent heat</source>
        <translation>Spezifische Umwandlungswärme</translation>
    </message>
    <message>
        <source>Latent heat unit</source>
        <translation>Einheit der spezifischen Umwandlungswärme</translation>
    </message>
    <message>
        <source>Rate of heat transfer P</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Wärmestrom P</translation>
    </message>
    <message>
        <source>Solve for rate of heat transfer</source>
        <translation>Nach Wärmestrom auflösen</translation>
    </message>
    <message>
        <source>Rate of heat transfer</source>
        <translation>Wärmestrom</translation>
    </message>
    <message>
        <source>Rate of heat transfer unit</source>
        <translation>Einheit des Wärmestroms</translation>
    </message>
    <message>
        <source>Solve for thermal conductivity</source>
        <translation>Nach Wärmeleitfähigkeit auflösen</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>Wärmeleitfähigkeit</translation>
    </message>
    <message>
        <source>Thermal conductivity unit</source>
        <translation>Einheit der Wärmeleitfähigkeit</translation>
    </message>
    <message>
        <source>Area A</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Fläche A</translation>
    </message>
    <message>
        <source>Solve for area</source>
        <translation>Nach Fläche auflösen</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Area unit</source>
        <translation>Einheit der Fläche</translation>
    </message>
    <message>
        <source>Thickness d</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Dicke d</translation>
    </message>
    <message>
        <source>Solve for thickness</source>
        <translation>Nach Dicke auflösen</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Thickness unit</source>
        <translation>Einheit der Dicke</translation>
    </message>
    <message>
        <source>Solve for emissivity</source>
        <translation>Nach Emissionsgrad auflösen</translation>
    </message>
    <message>
        <source>Emissivity</source>
        <translation>Emissionsgrad</translation>
    </message>
    <message>
        <source>Emissivity unit</source>
        <translation>Einheit des Emissionsgrads</translation>
    </message>
    <message>
        <source>Time t</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Zeit t</translation>
    </message>
    <message>
        <source>Solve for time</source>
        <translation>Nach Zeit auflösen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Time unit</source>
        <translation>Einheit der Zeit</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Answer unit</source>
        <translation>Einheit des Ergebnisses</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Rechenweg</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>What a screen reader says when the answer changes: &quot;Mass: 50.0 g&quot;.</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>The answer is rounded to the fewest significant figures among the values used; trailing zeros count, after a decimal point and at the end of a whole number (50.0 has three, 1500 four).</source>
        <translation>Das Ergebnis wird auf die kleinste Zahl gültiger Ziffern der verwendeten Werte gerundet; Nullen am Ende zählen, nach einem Dezimalkomma und am Ende einer ganzen Zahl (50,0 hat drei, 1500 vier).</translation>
    </message>
    <message>
        <source>Thermal conductivity k</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Wärmeleitfähigkeit k</translation>
    </message>
    <message>
        <source>Emissivity ε</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Emissionsgrad ε</translation>
    </message>
    <message>
        <source>Heating through phase changes</source>
        <translation>Erwärmen über Phasenübergänge</translation>
    </message>
    <message>
        <source>Specific heat of the solid</source>
        <translation>Spezifische Wärmekapazität des Feststoffs</translation>
    </message>
    <message>
        <source>Specific heat of the liquid</source>
        <translation>Spezifische Wärmekapazität der Flüssigkeit</translation>
    </message>
    <message>
        <source>Specific heat of the gas</source>
        <translation>Spezifische Wärmekapazität des Gases</translation>
    </message>
    <message>
        <source>%1 unit</source>
        <extracomment>The accessible name of a unit list: &quot;Specific heat of the solid unit&quot;.
----------
The accessible name of a unit list: &quot;Mass of body 2 unit&quot;.</extracomment>
        <translation>Einheit: %1</translation>
    </message>
    <message>
        <source>Unrounded: %1 %2</source>
        <extracomment>The answer beside its rounded value: &quot;Unrounded: 3096000 J&quot;.</extracomment>
        <translation>Ungerundet: %1 %2</translation>
    </message>
    <message>
        <source>Mixing</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Material of body %1</source>
        <translation>Material von Körper %1</translation>
    </message>
    <message>
        <source>Mass of body %1</source>
        <translation>Masse von Körper %1</translation>
    </message>
    <message>
        <source>Solve for the mass of body %1</source>
        <translation>Nach Masse von Körper %1 auflösen</translation>
    </message>
    <message>
        <source>Specific heat of body %1</source>
        <translation>Spezifische Wärmekapazität von Körper %1</translation>
    </message>
    <message>
        <source>Solve for the specific heat of body %1</source>
        <translation>Nach spezifischer Wärmekapazität von Körper %1 auflösen</translation>
    </message>
    <message>
        <source>Start temperature of body %1</source>
        <translation>Anfangstemperatur von Körper %1</translation>
    </message>
    <message>
        <source>Solve for the start temperature of body %1</source>
        <translation>Nach Anfangstemperatur von Körper %1 auflösen</translation>
    </message>
    <message>
        <source>Final temperature t_f</source>
        <translation>Endtemperatur t_f</translation>
    </message>
    <message>
        <source>Final temperature</source>
        <translation>Endtemperatur</translation>
    </message>
    <message>
        <source>Solve for the final temperature</source>
        <translation>Nach Endtemperatur auflösen</translation>
    </message>
    <message>
        <source>Add a body</source>
        <translation>Körper hinzufügen</translation>
    </message>
    <message>
        <source>Remove a body</source>
        <translation>Körper entfernen</translation>
    </message>
    <message>
        <source>Heat lost to the surroundings is neglected.</source>
        <translation>Wärmeverluste an die Umgebung werden vernachlässigt.</translation>
    </message>
    <message>
        <source>Start temperature t₁</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Anfangstemperatur t₁</translation>
    </message>
    <message>
        <source>Solve for the start temperature</source>
        <translation>Nach Anfangstemperatur auflösen</translation>
    </message>
    <message>
        <source>Start temperature</source>
        <translation>Anfangstemperatur</translation>
    </message>
    <message>
        <source>End temperature t₂</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Endtemperatur t₂</translation>
    </message>
    <message>
        <source>Solve for the end temperature</source>
        <translation>Nach Endtemperatur auflösen</translation>
    </message>
    <message>
        <source>End temperature</source>
        <translation>Endtemperatur</translation>
    </message>
    <message>
        <source>Phase at the start</source>
        <translation>Phase am Anfang</translation>
    </message>
    <message>
        <source>Phase at the end</source>
        <translation>Phase am Ende</translation>
    </message>
</context>
<context>
    <name>TfWorking</name>
    <message>
        <source>Working</source>
        <translation>Rechenweg</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>WorkingText</name>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>räumlich</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>ΔL</source>
        <translation>ΔL</translation>
    </message>
    <message>
        <source>ΔV</source>
        <translation>ΔV</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Q = m · L</source>
        <translation>Q = m · L</translation>
    </message>
    <message>
        <source>P = σ · A · ε · (T₂⁴ − T₁⁴)</source>
        <translation>P = σ · A · ε · (T₂⁴ − T₁⁴)</translation>
    </message>
    <message>
        <source>%1 = %2, as typed</source>
        <translation>%1 = %2, wie eingegeben</translation>
    </message>
    <message>
        <source>%1 = %2 + %3 K = %4 K</source>
        <translation>%1 = %2 + %3 K = %4 K</translation>
    </message>
    <message>
        <source>Hot and cold were exchanged, the hot object comes first: t₁ = %1, t₂ = %2</source>
        <translation>Heiß und kalt wurden vertauscht, das heiße Objekt steht zuerst: t₁ = %1, t₂ = %2</translation>
    </message>
    <message>
        <source>%1 (typed %2)</source>
        <translation>%1 (eingegeben %2)</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>eigene</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>, </source>
        <translation>; </translation>
    </message>
    <message>
        <source>ΔL = %1 m · %2 mm/m = %3 mm</source>
        <translation>ΔL = %1 m · %2 mm/m = %3 mm</translation>
    </message>
    <message>
        <source>ΔV = %1 L · %2 mL/L = %3 mL</source>
        <translation>ΔV = %1 L · %2 mL/L = %3 mL</translation>
    </message>
    <message>
        <source>d = %1 cm · %2 m/cm = %3 m</source>
        <translation>d = %1 cm · %2 m/cm = %3 m</translation>
    </message>
    <message>
        <source>P &gt; 0: the object gains heat from its environment</source>
        <translation>P &gt; 0: Das Objekt nimmt Wärme aus seiner Umgebung auf</translation>
    </message>
    <message>
        <source>P &lt; 0: the object loses heat to its environment</source>
        <translation>P &lt; 0: Das Objekt gibt Wärme an seine Umgebung ab</translation>
    </message>
    <message>
        <source>P = 0: the object neither gains nor loses heat</source>
        <translation>P = 0: Das Objekt nimmt weder Wärme auf, noch gibt es welche ab</translation>
    </message>
    <message>
        <source>%1 = %2 %3</source>
        <extracomment>A value with its symbol and unit: a given one, as in &quot;m = 1 kg&quot;, or the result, as in &quot;Q = 334.88 kJ&quot;.</extracomment>
        <translation>%1 = %2 %3</translation>
    </message>
    <message>
        <source>Nothing to show yet: the working appears here after a successful calculation in this mode.</source>
        <translation>Noch nichts zu zeigen: Der Rechenweg erscheint hier nach einer erfolgreichen Berechnung in dieser Betriebsart.</translation>
    </message>
    <message>
        <source>Show the working</source>
        <translation>Rechenweg zeigen</translation>
    </message>
    <message>
        <source>%1 = %2 − %3 °C = %4 °C</source>
        <translation>%1 = %2 − %3 °C = %4 °C</translation>
    </message>
    <message>
        <source>t = %1 °C: boiling point %2 °C ≤ t, so %3</source>
        <translation>t = %1 °C: Siedetemperatur %2 °C ≤ t, also %3</translation>
    </message>
    <message>
        <source>t = %1 °C: melting point %2 °C ≤ t &lt; boiling point %3 °C, so %4</source>
        <translation>t = %1 °C: Schmelztemperatur %2 °C ≤ t &lt; Siedetemperatur %3 °C, also %4</translation>
    </message>
    <message>
        <source>t = %1 °C: t &lt; melting point %2 °C, so %3</source>
        <translation>t = %1 °C: t &lt; Schmelztemperatur %2 °C, also %3</translation>
    </message>
    <message>
        <source>t = %1 °C: no melting point was typed, so %2</source>
        <translation>t = %1 °C: Keine Schmelztemperatur eingegeben, also %2</translation>
    </message>
    <message>
        <source>t = %1 °C: no boiling point was typed, so %2</source>
        <translation>t = %1 °C: Keine Siedetemperatur eingegeben, also %2</translation>
    </message>
    <message>
        <source>t = %1 °C: melting point %2 °C ≤ t, so %3</source>
        <translation>t = %1 °C: Schmelztemperatur %2 °C ≤ t, also %3</translation>
    </message>
    <message>
        <source>t = %1 °C: boiling point %2 °C &lt; t, so %3</source>
        <translation>t = %1 °C: Siedetemperatur %2 °C &lt; t, also %3</translation>
    </message>
    <message>
        <source>t = %1 °C: t ≤ boiling point %2 °C, so %3</source>
        <translation>t = %1 °C: t ≤ Siedetemperatur %2 °C, also %3</translation>
    </message>
    <message>
        <source>Alt+W shows the working</source>
        <extracomment>A key named in the result field&apos;s description, after other keys: &quot;Alt+M, Alt+W shows the working&quot;.</extracomment>
        <translation>Alt+W zeigt den Rechenweg</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <extracomment>A given value without a unit: its symbol and the value, as in &quot;ε = 1&quot;.</extracomment>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A value with its unit, as in &quot;40 °C&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>(%1)</source>
        <extracomment>A factor of a product with its unit, as in &quot;(1275 m)&quot;.</extracomment>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>melting or freezing</source>
        <translation>Schmelzen oder Erstarren</translation>
    </message>
    <message>
        <source>vaporization or condensation</source>
        <translation>Verdampfen oder Kondensieren</translation>
    </message>
    <message>
        <source>ΔL = α · L · Δt</source>
        <translation>ΔL = α · L · Δt</translation>
    </message>
    <message>
        <source>ΔL = %1 · %2 · %3 = %4 m</source>
        <translation>ΔL = %1 · %2 · %3 = %4 m</translation>
    </message>
    <message>
        <source>ΔV = β · V · Δt</source>
        <translation>ΔV = β · V · Δt</translation>
    </message>
    <message>
        <source>ΔV = %1 · %2 · %3 = %4 L</source>
        <translation>ΔV = %1 · %2 · %3 = %4 L</translation>
    </message>
    <message>
        <source>Q = c · m · Δt</source>
        <translation>Q = c · m · Δt</translation>
    </message>
    <message>
        <source>Q = %1 · %2 · %3 = %5 %4</source>
        <translation>Q = %1 · %2 · %3 = %5 %4</translation>
    </message>
    <message>
        <source>Q = %1 · %2 = %4 %3</source>
        <translation>Q = %1 · %2 = %4 %3</translation>
    </message>
    <message>
        <source>P = k · A · Δt / d</source>
        <translation>P = k · A · Δt / d</translation>
    </message>
    <message>
        <source>P = %1 · %2 · %3 / %4 = %5 W</source>
        <translation>P = %1 · %2 · %3 / %4 = %5 W</translation>
    </message>
    <message>
        <source>P = %1 · %2 · %3 · (%4⁴ − %5⁴) = %6 W</source>
        <translation>P = %1 · %2 · %3 · (%4⁴ − %5⁴) = %6 W</translation>
    </message>
    <message>
        <source>The same heat is absorbed in melting and released in freezing</source>
        <translation>Beim Schmelzen wird dieselbe Wärme aufgenommen, die beim Erstarren frei wird</translation>
    </message>
    <message>
        <source>The same heat is absorbed in vaporization and released in condensation</source>
        <translation>Beim Verdampfen wird dieselbe Wärme aufgenommen, die beim Kondensieren frei wird</translation>
    </message>
    <message>
        <source>t₁ is the temperature of the hot object, t₂ that of the cold object</source>
        <translation>t₁ ist die Temperatur des heißen Objekts, t₂ die des kalten Objekts</translation>
    </message>
    <message>
        <source>T₁ is the temperature of the object, T₂ that of the environment</source>
        <translation>T₁ ist die Temperatur des Objekts, T₂ die der Umgebung</translation>
    </message>
    <message>
        <source>%1 = 9/5 · %2 + %3 °F = %4 °F</source>
        <translation>%1 = 9/5 · %2 + %3 °F = %4 °F</translation>
    </message>
    <message>
        <source>%1 = (%2 − %3) · 5/9 °C = %4 °C</source>
        <translation>%1 = (%2 − %3) · 5/9 °C = %4 °C</translation>
    </message>
    <message>
        <source>%1 = %2 − %3 = %4 − %5 = %6</source>
        <extracomment>The temperature difference before the product that uses it, as in &quot;Δt = t₂ − t₁ = 40 °C − (−15 °C) = 55 °C&quot;.</extracomment>
        <translation>%1 = %2 − %3 = %4 − %5 = %6</translation>
    </message>
    <message>
        <source>At exactly the melting point the phase shown is the one after melting</source>
        <translation>Genau bei der Schmelztemperatur wird der Zustand nach dem Schmelzen gezeigt</translation>
    </message>
    <message>
        <source>At exactly the boiling point the phase shown is the one after vaporization</source>
        <translation>Genau bei der Siedetemperatur wird der Zustand nach dem Verdampfen gezeigt</translation>
    </message>
    <message>
        <source>At exactly the boiling point the phase shown is the one before vaporization</source>
        <translation>Genau bei der Siedetemperatur wird der Zustand vor dem Verdampfen gezeigt</translation>
    </message>
    <message>
        <source>%1 = %2 %3 (%4 %3 before rounding to two decimals)</source>
        <translation>%1 = %2 %3 (%4 %3 vor dem Runden auf zwei Dezimalstellen)</translation>
    </message>
    <message>
        <source>%1 = %2 %3 (%4 %3)</source>
        <translation>%1 = %2 %3 (%4 %3)</translation>
    </message>
</context>
<context>
    <name>kalorium</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Two parts of what a screen reader says of a control: &quot;Mass, kg&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
