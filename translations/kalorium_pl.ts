<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About &quot;Kalorium&quot;</source>
        <translation>O programie „Kalorium”</translation>
    </message>
    <message>
        <source>Physics:
Some simple calculations, concerning temperature and heat.

Version 1.0, August 2020, made by the Kalorium team.</source>
        <translation>Fizyka:
Kilka prostych obliczeń dotyczących temperatury i ciepła.

Wersja 1.0, sierpień 2020, autorzy: zespół Kalorium.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Division by zero.</source>
        <translation>Dzielenie przez zero.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Przepełnienie zmiennoprzecinkowe.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Niedozwolona operacja zmiennoprzecinkowa.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float.</source>
        <translation>„%1” nie jest poprawną liczbą.</translation>
    </message>
    <message>
        <source>Kalorium</source>
        <translation>Kalorium</translation>
    </message>
    <message>
        <source>Choose OK to go on working, or Abort to end Kalorium now.</source>
        <translation>Wybierz OK, aby pracować dalej, lub Przerwij, aby teraz zakończyć Kalorium.</translation>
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
        <translation>stały</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>ciekły</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gazowy</translation>
    </message>
    <message>
        <source>Melting</source>
        <translation>Topnienie</translation>
    </message>
    <message>
        <source>Freezing</source>
        <translation>Krzepnięcie</translation>
    </message>
    <message>
        <source>Boiling</source>
        <translation>Wrzenie</translation>
    </message>
    <message>
        <source>Condensing</source>
        <translation>Skraplanie</translation>
    </message>
    <message>
        <source>%1 at %2: Q = %3m · %4 = %3%5 · %6 = %7</source>
        <extracomment>A phase change: &quot;Melting at 0 °C: Q = m · L_f = 1.00 kg · 334000 J/kg = 334000 J&quot;.</extracomment>
        <translation>%1 w %2: Q = %3m · %4 = %3%5 · %6 = %7</translation>
    </message>
    <message>
        <source>Heating through phase changes: Q = the sum of the stages&apos; heats</source>
        <translation>Ogrzewanie z przemianami fazowymi: Q = suma ciepła wszystkich etapów</translation>
    </message>
    <message>
        <source>Heat taken in is positive, heat given off negative.</source>
        <translation>Ciepło pobrane jest dodatnie, oddane ujemne.</translation>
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
        <translation>Tabela podaje jedno ciepło właściwe; obowiązuje ono dla wszystkich stanów.</translation>
    </message>
    <message>
        <source>; t = Q / P = %1</source>
        <extracomment>A stage&apos;s time with the heater: &quot;; t = Q / P = 41.8 s&quot;.</extracomment>
        <translation>; t = Q / P = %1</translation>
    </message>
    <message>
        <source>Total: Q = %1</source>
        <translation>Razem: Q = %1</translation>
    </message>
    <message>
        <source>Total time: t = %1</source>
        <translation>Czas łączny: t = %1</translation>
    </message>
    <message>
        <source>%1 = %2 %3 (significant figures: %4)</source>
        <extracomment>The last line: &quot;Q = 3100 kJ (significant figures: 2)&quot;.</extracomment>
        <translation>%1 = %2 %3 (cyfry znaczące: %4)</translation>
    </message>
    <message>
        <source>No solution: the end temperature would be below absolute zero.</source>
        <translation>Brak rozwiązania: temperatura końcowa byłaby poniżej zera bezwzględnego.</translation>
    </message>
    <message>
        <source>A start or end temperature is below absolute zero.</source>
        <translation>Temperatura początkowa lub końcowa jest poniżej zera bezwzględnego.</translation>
    </message>
    <message>
        <source>%1 has no specific heat of the %2: type it.</source>
        <extracomment>&quot;Copper has no specific heat of the gas: type it.&quot;</extracomment>
        <translation>%1: brak ciepła właściwego (stan %2) – wpisz je.</translation>
    </message>
    <message>
        <source>%1 has a latent heat of fusion but no melting point.</source>
        <translation>%1: podano ciepło topnienia, ale brak temperatury topnienia.</translation>
    </message>
    <message>
        <source>%1 has a latent heat of vaporization but no boiling point.</source>
        <translation>%1: podano ciepło parowania, ale brak temperatury wrzenia.</translation>
    </message>
    <message>
        <source>%1 passes its melting point, but its latent heat of fusion is missing.</source>
        <translation>%1 przekracza temperaturę topnienia, ale brak ciepła topnienia.</translation>
    </message>
    <message>
        <source>%1 passes its boiling point, but its latent heat of vaporization is missing.</source>
        <translation>%1 przekracza temperaturę wrzenia, ale brak ciepła parowania.</translation>
    </message>
    <message>
        <source>The final temperature lies outside all the start temperatures.</source>
        <translation>Temperatura końcowa leży poza wszystkimi temperaturami początkowymi.</translation>
    </message>
    <message>
        <source>No solution: the unknown is multiplied by zero.</source>
        <translation>Brak rozwiązania: niewiadoma jest mnożona przez zero.</translation>
    </message>
    <message>
        <source>No solution: the answer would be negative. Mind the signs: heat given off is negative.</source>
        <translation>Brak rozwiązania: wynik byłby ujemny. Uwaga na znaki: ciepło oddane jest ujemne.</translation>
    </message>
    <message>
        <source>A mass, a specific heat or a power cannot be negative.</source>
        <translation>Masa, ciepło właściwe ani moc nie mogą być ujemne.</translation>
    </message>
    <message>
        <source>Mixing takes 2 to 4 bodies.</source>
        <translation>Mieszanie wymaga od 2 do 4 ciał.</translation>
    </message>
    <message>
        <source>No solution: the numbers leave the range the program can compute with.</source>
        <translation>Brak rozwiązania: liczby wychodzą poza zakres, w którym program może liczyć.</translation>
    </message>
    <message>
        <source>The %1 from %2 to %3: Q = m · c · Δt = %4 · %5 · (%6 − %7) = %8</source>
        <extracomment>A stage in one phase: &quot;The liquid from 0 °C to 100 °C: Q = m · c · Δt = 1.00 kg · 4186 J/kg·°C · (100 °C − 0 °C) = 418600 J&quot;.</extracomment>
        <translation>Stan %1, od %2 do %3: Q = m · c · Δt = %4 · %5 · (%6 − %7) = %8</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>********************
* &quot;Kalorium&quot; help. *
********************</source>
        <translation>******************************
* Pomoc programu „Kalorium”. *
******************************</translation>
    </message>
    <message>
        <source>&quot;Kalorium&quot; is a simple physics application for some elementary calculations concerning temperature and heat.</source>
        <translation>„Kalorium” to prosty program fizyczny do kilku podstawowych obliczeń dotyczących temperatury i ciepła.</translation>
    </message>
    <message>
        <source>Menu &quot;Calculation&quot;.
===================</source>
        <translation>Menu „Obliczenia”.
==================</translation>
    </message>
    <message>
        <source>This menu chooses the calculation. Fill in the fields that the chosen calculation shows and press the &quot;Calculation&quot; button; every value is checked first, and the first one that is missing or implausible is reported.</source>
        <translation>To menu wybiera obliczenie. Wypełnij pola, które pokazuje wybrane obliczenie, i naciśnij przycisk „Obliczenia”; każda wartość jest najpierw sprawdzana, a pierwsza brakująca lub nieprawdopodobna zostaje zgłoszona.</translation>
    </message>
    <message>
        <source>Temperature scales:
-------------------</source>
        <translation>Skale temperatur:
-----------------</translation>
    </message>
    <message>
        <source>Converts one or two temperatures between the Celsius, Fahrenheit and Kelvin scales:
 - Conversion from °C to °F:  Tf = (9/5)·Tc + 32
 - Conversion from °C to K :  Tk = Tc + 273.15
A conversion from °F to K goes through °C: the temperature is converted to Celsius first, then to Kelvin.</source>
        <translation>Przelicza jedną lub dwie temperatury między skalami Celsjusza, Fahrenheita i Kelvina:
 - Przeliczenie z °C na °F:  Tf = (9/5)·Tc + 32
 - Przeliczenie z °C na K :  Tk = Tc + 273,15
Przeliczenie z °F na K przechodzi przez °C: temperatura jest najpierw przeliczana na stopnie Celsjusza, potem na kelwiny.</translation>
    </message>
    <message>
        <source>All temperatures are entered in the unit chosen in the scales combo box, except the melting and boiling points of the phase changes, which are always in °C. The scales table is filled for every calculation, so the entered temperatures can always be read in all three scales.</source>
        <translation>Wszystkie temperatury wpisuje się w jednostce wybranej na liście skal, oprócz temperatur topnienia i wrzenia przy przemianach fazowych, które zawsze są w °C. Tabela skal jest wypełniana przy każdym obliczeniu, więc wpisane temperatury zawsze można odczytać we wszystkich trzech skalach.</translation>
    </message>
    <message>
        <source>Temperature expansion.
----------------------</source>
        <translation>Rozszerzalność cieplna.
-----------------------</translation>
    </message>
    <message>
        <source>Computes the change of length or volume of a body if the temperature changes from T1 to T2:
 - Length expansion: ΔL = α·L·ΔT
 - Volume expansion: ΔV = β·V·ΔT
where α (linear) and β (volume) are the expansion coefficients, material constants taken from the material list; L is the length in metres, V the volume in litres and ΔT the change of temperature.</source>
        <translation>Oblicza zmianę długości lub objętości ciała, gdy temperatura zmienia się od T1 do T2:
 - Rozszerzalność liniowa: ΔL = α·L·ΔT
 - Rozszerzalność objętościowa: ΔV = β·V·ΔT
gdzie α (liniowy) i β (objętościowy) to współczynniki rozszerzalności, stałe materiałowe z listy materiałów; L to długość w metrach, V objętość w litrach, a ΔT zmiana temperatury.</translation>
    </message>
    <message>
        <source>Heat transfer.
--------------</source>
        <translation>Przekazywanie ciepła.
---------------------</translation>
    </message>
    <message>
        <source>Computes the heat needed to warm a body (or given off when it cools) if the temperature changes from T1 to T2:
 - Q = m·c·ΔT
where m is the mass in kilograms and c the specific heat, a material constant taken from the material list.</source>
        <translation>Oblicza ciepło potrzebne do ogrzania ciała (lub oddane, gdy stygnie), gdy temperatura zmienia się od T1 do T2:
 - Q = m·c·ΔT
gdzie m to masa w kilogramach, a c ciepło właściwe, stała materiałowa z listy materiałów.</translation>
    </message>
    <message>
        <source>Phase changes.
--------------</source>
        <translation>Przemiany fazowe.
-----------------</translation>
    </message>
    <message>
        <source>Computes the heat absorbed when a body melts or vaporizes, or released when it freezes or condenses:
 - Melting (freezing)         : Q = m·Lf
 - Vaporization (condensation): Q = m·Lv
where m is the mass and Lf and Lv are the latent heats of fusion and vaporization, material constants taken from the material list. The temperature may be left empty; when it is given, the program also tells the phase of the material at that temperature (solid, liquid or gasiform), from its melting and boiling points.</source>
        <translation>Oblicza ciepło pobrane, gdy ciało topnieje lub paruje, albo oddane, gdy krzepnie lub się skrapla:
 - Topnienie (krzepnięcie)   : Q = m·Lf
 - Parowanie (skraplanie)    : Q = m·Lv
gdzie m to masa, a Lf i Lv to ciepło topnienia i ciepło parowania, stałe materiałowe z listy materiałów. Temperaturę można pozostawić pustą; gdy jest podana, program podaje też stan skupienia materiału w tej temperaturze (stały, ciekły lub gazowy), na podstawie jego temperatur topnienia i wrzenia.</translation>
    </message>
    <message>
        <source>Heat conduction.
----------------</source>
        <translation>Przewodnictwo cieplne.
----------------------</translation>
    </message>
    <message>
        <source>Computes the rate of heat conducted through a slab of material from its hot side to its cold side:
 - P = [k·A·(Th - Tc)]/d
where k is the thermal conductivity, a material constant taken from the material list, A the surface area, d the thickness of the slab and Th, Tc the hot and the cold temperature.
Note: T1 is considered to be the hot temperature. If it is entered such that T1 &lt; T2, the program tells so with a message and exchanges the two temperatures before it calculates.</source>
        <translation>Oblicza moc cieplną przewodzoną przez płytę z materiału od jej gorącej do zimnej strony:
 - P = [k·A·(Th - Tc)]/d
gdzie k to przewodność cieplna, stała materiałowa z listy materiałów, A pole powierzchni, d grubość płyty, a Th, Tc temperatura gorąca i zimna.
Uwaga: T1 jest uważana za temperaturę gorącą. Jeśli wpisano T1 &lt; T2, program informuje o tym komunikatem i zamienia obie temperatury przed obliczeniem.</translation>
    </message>
    <message>
        <source>Heat radiation.
---------------</source>
        <translation>Promieniowanie cieplne.
-----------------------</translation>
    </message>
    <message>
        <source>Computes the net rate of heat transfer by radiation between an object and its surroundings: positive when the object takes in heat (the surroundings are hotter), negative when it gives heat off:
 - P = σ·A·e·(T24 - T14)
where T1 and T2 are the object resp. environment temperatures (in Kelvin), A is the surface area and σ is the Stefan-Boltzmann constant (5.67×10−8 J/s⋅m2⋅K4).
The emissivity e tells how well the surface radiates: it lies between 0 (a perfect reflector, which radiates nothing) and 1 (a black body, the ideal radiator). Choose an object from the object list, or &quot;--custom--&quot; to type the emissivity yourself.</source>
        <translation>Oblicza wypadkową moc cieplną przekazywaną przez promieniowanie między obiektem a jego otoczeniem: dodatnią, gdy obiekt pobiera ciepło (otoczenie jest cieplejsze), ujemną, gdy je oddaje:
 - P = σ·A·e·(T24 - T14)
gdzie T1 i T2 to temperatura odpowiednio obiektu i otoczenia (w kelwinach), A to pole powierzchni, a σ stała Stefana-Boltzmanna (5,67×10−8 J/s⋅m2⋅K4).
Emisyjność e mówi, jak dobrze powierzchnia promieniuje: leży między 0 (idealny reflektor, który nic nie wypromieniowuje) a 1 (ciało doskonale czarne, idealny promiennik). Wybierz obiekt z listy obiektów albo „--własne--”, aby samodzielnie wpisać emisyjność.</translation>
    </message>
    <message>
        <source>Exit.
-----</source>
        <translation>Zakończ.
--------</translation>
    </message>
    <message>
        <source>Exit application.</source>
        <translation>Kończy program.</translation>
    </message>
    <message>
        <source>Menu &quot;Settings&quot;.
================</source>
        <translation>Menu „Ustawienia”.
==================</translation>
    </message>
    <message>
        <source>The two settings of this menu are switched on and off by choosing them; they hold until the program ends.</source>
        <translation>Oba ustawienia tego menu włącza się i wyłącza, wybierając je; obowiązują do zakończenia programu.</translation>
    </message>
    <message>
        <source>Heat quantities in kcal.
------------------------</source>
        <translation>Ciepło w kcal.
--------------</translation>
    </message>
    <message>
        <source>Heat quantities are calculated and shown in joule (J or kJ) by default. With this option checked they are in kilocalories (kcal), and the specific and latent heats of the material list are shown in kcal/(kg·°C) and kcal/kg, too.</source>
        <translation>Ilości ciepła są domyślnie obliczane i pokazywane w dżulach (J lub kJ). Gdy ta opcja jest zaznaczona, są w kilokaloriach (kcal), a ciepło właściwe i ciepło przemian fazowych z listy materiałów są również pokazywane w kcal/(kg·°C) i kcal/kg.</translation>
    </message>
    <message>
        <source>Disable material constants checking.
------------------------------------</source>
        <translation>Wyłącz sprawdzanie stałych materiałowych.
-----------------------------------------</translation>
    </message>
    <message>
        <source>The program rejects senseless input, such as negative lengths or masses and temperatures below absolute zero. Besides, every material constant must lie between a minimum and a maximum, so that a mistyped value is caught before it gives a senseless result.
With this option checked the minimum and maximum of the material constants are not checked any more; the other checks stay.</source>
        <translation>Program odrzuca bezsensowne dane, takie jak ujemne długości lub masy i temperatury poniżej zera bezwzględnego. Ponadto każda stała materiałowa musi leżeć między minimum a maksimum, aby błędnie wpisana wartość została wykryta, zanim da bezsensowny wynik.
Gdy ta opcja jest zaznaczona, minimum i maksimum stałych materiałowych nie są już sprawdzane; pozostałe kontrole zostają.</translation>
    </message>
    <message>
        <source>Menu &quot;Help&quot;.
============</source>
        <translation>Menu „Pomoc”.
=============</translation>
    </message>
    <message>
        <source>This menu gives information about the program.</source>
        <translation>To menu podaje informacje o programie.</translation>
    </message>
    <message>
        <source>Help.
-----</source>
        <translation>Pomoc.
------</translation>
    </message>
    <message>
        <source>Shows this help text. Choose it again, or press &quot;Close&quot;, to close the help window.</source>
        <translation>Pokazuje ten tekst pomocy. Wybierz tę pozycję ponownie lub naciśnij „Zamknij”, aby zamknąć okno pomocy.</translation>
    </message>
    <message>
        <source>About.
------</source>
        <translation>O programie.
------------</translation>
    </message>
    <message>
        <source>Shows the version of the program, its author and its date.</source>
        <translation>Pokazuje wersję programu, jego autora i datę.</translation>
    </message>
    <message>
        <source>Temperature and heat related material constants.
================================================</source>
        <translation>Stałe materiałowe związane z temperaturą i ciepłem.
===================================================</translation>
    </message>
    <message>
        <source>The material list of each calculation is filled with the constants of a material data file, read once when the program starts.</source>
        <translation>Lista materiałów każdego obliczenia jest wypełniana stałymi z pliku danych materiałów, wczytywanego raz przy starcie programu.</translation>
    </message>
    <message>
        <source>Material constants data file.
-----------------------------</source>
        <translation>Plik danych stałych materiałowych.
----------------------------------</translation>
    </message>
    <message>
        <source>The file &quot;materials.txt&quot; holds standard constants for a list of materials, one material per line in fixed columns: the name, the state (&quot;S&quot; for a solid), then these values:
coefficient of linear expansion (in 1/°C; to be multiplied by 10-6), coefficient of volume expansion (in 1/°C; to be multiplied by 10-6), specific heat in J/kg⋅°C), specific heat in kcal/kg⋅°C), melting point (in °C), latent heat of fusion (in kJ/kg), latent heat of fusion (in kcal/kg), boiling point (in °C), latent heat of vaporization (in kJ/kg), latent heat of vaporization (in kcal/kg), thermal conductivity k(in W/m°C)
A value that is not known is left empty (or written as 0). A calculation leaves a material out of its list when the value it rests on is missing (the volume expansion coefficient, the specific heat in J, the heat of fusion in kJ or the thermal conductivity); any other missing value is shown as 0. The user may change the values or add new materials at his own risk: a damaged value ends the program with an error message when it starts.</source>
        <translation>Plik „materials.txt” zawiera standardowe stałe dla listy materiałów, jeden materiał w wierszu, w stałych kolumnach: nazwa, stan („S” dla ciała stałego), a potem te wartości:
współczynnik rozszerzalności liniowej (w 1/°C; do pomnożenia przez 10-6), współczynnik rozszerzalności objętościowej (w 1/°C; do pomnożenia przez 10-6), ciepło właściwe w J/kg⋅°C), ciepło właściwe w kcal/kg⋅°C), temperatura topnienia (w °C), ciepło topnienia (w kJ/kg), ciepło topnienia (w kcal/kg), temperatura wrzenia (w °C), ciepło parowania (w kJ/kg), ciepło parowania (w kcal/kg), przewodność cieplna k(w W/m°C)
Nieznaną wartość pozostawia się pustą (lub wpisuje 0). Obliczenie pomija na swojej liście materiał, któremu brakuje wartości, na której się opiera (współczynnika rozszerzalności objętościowej, ciepła właściwego w J, ciepła topnienia w kJ lub przewodności cieplnej); każda inna brakująca wartość jest pokazywana jako 0. Użytkownik może zmieniać wartości lub dodawać nowe materiały na własne ryzyko: uszkodzona wartość kończy program komunikatem o błędzie przy starcie.</translation>
    </message>
    <message>
        <source>Material constants details.
---------------------------</source>
        <translation>Szczegóły stałych materiałowych.
--------------------------------</translation>
    </message>
    <message>
        <source>All constants are taken from the tables of the chapter &quot;Temperature and Heat&quot; of &quot;University Physics Volume 2&quot;, a free online university physics textbook published by OpenStax (Rice University) under the licence CC BY 4.0:
https://openstax.org/books/university-physics-volume-2/pages/preface</source>
        <translation>Wszystkie stałe pochodzą z tabel rozdziału „Temperature and Heat” podręcznika „University Physics Volume 2”, bezpłatnego podręcznika fizyki dla szkół wyższych wydanego przez OpenStax (Rice University) na licencji CC BY 4.0:
https://openstax.org/books/university-physics-volume-2/pages/preface</translation>
    </message>
    <message>
        <source>Thermal expansion:
The coefficients change slightly with the temperature; they hold the same per °C and per K. The volume coefficient β of a solid is about 3α. Liquids have only β, as their length and area depend on the container. The value of air holds for most other gases, too, at atmospheric pressure.
Specific heat:
Solids and liquids at constant volume and 25 °C, unless the name gives another condition (human body 37 °C, ice averaged from -50 °C to 0 °C, water 15.0 °C). Gases at constant volume, 20.0 °C (steam 100 °C) and 1.00 atm. Values in kcal/(kg·°C) are the same in cal/(g·°C).
Latent heat coefficients:
The heats of fusion and vaporization hold at the normal melting and boiling points, at standard atmospheric pressure (1 atm). The melting point of helium is given at 2.5 MPa, as helium does not solidify at atmospheric pressure. At body temperature (37.0 °C) the heat of vaporization of water is 2430 kJ/kg (580 kcal/kg).</source>
        <translation>Rozszerzalność cieplna:
Współczynniki zmieniają się nieznacznie z temperaturą; są takie same na °C i na K. Współczynnik rozszerzalności objętościowej β ciała stałego wynosi około 3α. Ciecze mają tylko β, bo ich długość i pole powierzchni zależą od naczynia. Wartość dla powietrza obowiązuje przy ciśnieniu atmosferycznym także dla większości innych gazów.
Ciepło właściwe:
Ciała stałe i ciecze przy stałej objętości i 25 °C, o ile nazwa nie podaje innego warunku (ciało człowieka 37 °C, lód uśredniony od -50 °C do 0 °C, woda 15,0 °C). Gazy przy stałej objętości, 20,0 °C (para wodna 100 °C) i 1,00 atm. Wartości w kcal/(kg·°C) są takie same w cal/(g·°C).
Ciepło przemian fazowych:
Ciepło topnienia i ciepło parowania obowiązują w normalnej temperaturze topnienia i wrzenia, przy normalnym ciśnieniu atmosferycznym (1 atm). Temperatura topnienia helu jest podana przy 2,5 MPa, bo hel nie krzepnie pod ciśnieniem atmosferycznym. W temperaturze ciała (37,0 °C) ciepło parowania wody wynosi 2430 kJ/kg (580 kcal/kg).</translation>
    </message>
    <message>
        <source>Custom material constants.
--------------------------
Choose &quot;--custom--&quot; in the material combo box (or in the object combo box of heat radiation) to type your own values: the constant fields become writable, and the values typed there are used for the calculation.</source>
        <translation>Własne stałe materiałowe.
-------------------------
Wybierz „--własne--” na liście materiałów (lub na liście obiektów promieniowania cieplnego), aby wpisać własne wartości: pola stałych stają się edytowalne, a wpisane w nich wartości są używane do obliczenia.</translation>
    </message>
    <message>
        <source>Material constants validity check.
----------------------------------
The minimum and maximum of each material constant are the smallest and the biggest values of the textbook&apos;s tables; a typed value outside of them is rejected as implausible.
To calculate with such a value, switch the check off with &quot;Disable material constants checking&quot; in the menu &quot;Settings&quot;.</source>
        <translation>Sprawdzanie poprawności stałych materiałowych.
----------------------------------------------
Minimum i maksimum każdej stałej materiałowej to najmniejsza i największa wartość z tabel podręcznika; wpisana wartość spoza tego zakresu jest odrzucana jako nieprawdopodobna.
Aby liczyć z taką wartością, wyłącz sprawdzanie opcją „Wyłącz sprawdzanie stałych materiałowych” w menu „Ustawienia”.</translation>
    </message>
</context>
<context>
    <name>MaterialsFile</name>
    <message>
        <source>File error</source>
        <translation>Błąd pliku</translation>
    </message>
    <message>
        <source>The materials file &quot;%1&quot; cannot be read.</source>
        <translation>Nie można odczytać pliku materiałów „%1”.</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nie znaleziono</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>folder, a nie plik</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>a read error</source>
        <translation>błąd odczytu</translation>
    </message>
    <message>
        <source>Only &quot;%1&quot; materials can be used.</source>
        <translation>Można użyć tylko pozycji „%1”.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Looked for in:
%1

%2</source>
        <translation>Szukano w:
%1

%2</translation>
    </message>
    <message>
        <source>The materials file &quot;%1&quot; is too large to read (%2 bytes).</source>
        <translation>Plik materiałów „%1” jest za duży, by go odczytać (%2 bajtów).</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>Invalid or corrupted materials file!</source>
        <translation>Nieprawidłowy lub uszkodzony plik materiałów!</translation>
    </message>
</context>
<context>
    <name>MixingText</name>
    <message>
        <source>ice</source>
        <translation>lód</translation>
    </message>
    <message>
        <source>water</source>
        <translation>woda</translation>
    </message>
    <message>
        <source>steam</source>
        <translation>para wodna</translation>
    </message>
    <message>
        <source>Body %1</source>
        <translation>Ciało %1</translation>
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
        <translation>Mieszanie: Σ m · c · (t_f − t_i) + ciepło przemian fazowych = 0</translation>
    </message>
    <message>
        <source>Heat lost to the surroundings is neglected; heat taken in is positive, heat given off negative.</source>
        <translation>Straty ciepła do otoczenia są pomijane; ciepło pobrane jest dodatnie, oddane ujemne.</translation>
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
        <translation>%1 (%2) topnieje; %3 (%2) pozostaje w temperaturze %4</translation>
    </message>
    <message>
        <source>%1 of the %2 freezes; %3 stays %2 at %4</source>
        <translation>%1 (%2) krzepnie; %3 (%2) pozostaje w temperaturze %4</translation>
    </message>
    <message>
        <source>%1 of the %2 boils; %3 stays %2 at %4</source>
        <translation>%1 (%2) paruje; %3 (%2) pozostaje w temperaturze %4</translation>
    </message>
    <message>
        <source>%1 of the %2 condenses; %3 stays %2 at %4</source>
        <translation>%1 (%2) się skrapla; %3 (%2) pozostaje w temperaturze %4</translation>
    </message>
    <message>
        <source>The final temperature is below absolute zero.</source>
        <translation>Temperatura końcowa jest poniżej zera bezwzględnego.</translation>
    </message>
    <message>
        <source>No solution: the start temperature of body %1 would be below absolute zero.</source>
        <translation>Brak rozwiązania: temperatura początkowa ciała %1 byłaby poniżej zera bezwzględnego.</translation>
    </message>
    <message>
        <source>The start temperature of body %1 is below absolute zero.</source>
        <translation>Temperatura początkowa ciała %1 jest poniżej zera bezwzględnego.</translation>
    </message>
    <message>
        <source>%1 has no specific heat of the %2: choose the custom entry and type it.</source>
        <extracomment>&quot;Body 2 has no specific heat of the gas: choose the custom entry and type it.&quot;</extracomment>
        <translation>%1: brak ciepła właściwego (stan %2) – wybierz „--własne--” i wpisz je.</translation>
    </message>
    <message>
        <source>The mass of body %1 cannot be negative.</source>
        <translation>Masa ciała %1 nie może być ujemna.</translation>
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
        <translation>Ciepło pobrane jest dodatnie, oddane ujemne.</translation>
    </message>
    <message>
        <source>Δt is the hot side&apos;s temperature t₁ minus the cold side&apos;s t₂.</source>
        <translation>Δt to temperatura t₁ gorącej strony minus t₂ zimnej strony.</translation>
    </message>
    <message>
        <source>T₁ is the object, T₂ its environment; P is negative when the object loses heat.</source>
        <translation>T₁ to obiekt, T₂ jego otoczenie; P jest ujemne, gdy obiekt traci ciepło.</translation>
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
        <translation>Bez zaokrąglenia: %1</translation>
    </message>
    <message>
        <source>Choose the quantity to solve for: the button before its name.</source>
        <translation>Wybierz szukaną wielkość: przycisk przed jej nazwą.</translation>
    </message>
    <message>
        <source>%1: a value is missing.</source>
        <translation>%1: brak wartości.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: type %2 and choose %3 in the unit list</source>
        <extracomment>A number typed with its unit: &quot;&quot;50 g&quot;: type 50 and choose g in the unit list&quot;.</extracomment>
        <translation>„%1”: wpisz %2 i wybierz %3 z listy jednostek</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: „%2” nie jest liczbą.</translation>
    </message>
    <message>
        <source>No solution: %1 would be below absolute zero.</source>
        <translation>Brak rozwiązania: %1 byłaby poniżej zera bezwzględnego.</translation>
    </message>
    <message>
        <source>%1 is below absolute zero.</source>
        <translation>%1 jest poniżej zera bezwzględnego.</translation>
    </message>
    <message>
        <source>No solution: %1 would be negative. Mind the signs: heat given off and a fall in temperature are negative.</source>
        <translation>Brak rozwiązania: wartość %1 byłaby ujemna. Uwaga na znaki: ciepło oddane i spadek temperatury są ujemne.</translation>
    </message>
    <message>
        <source>%1 cannot be negative.</source>
        <translation>%1 nie może mieć wartości ujemnej.</translation>
    </message>
    <message>
        <source>Emissivity must be a value between 0 and 1!</source>
        <translation>Emisyjność musi mieć wartość od 0 do 1!</translation>
    </message>
    <message>
        <source>No solution: T₁ and T₂ are equal, so T₂⁴ − T₁⁴ = 0, and the formula divides by it.</source>
        <translation>Brak rozwiązania: T₁ i T₂ są równe, więc T₂⁴ − T₁⁴ = 0, a wzór dzieli przez zero.</translation>
    </message>
    <message>
        <source>No solution: %1 = 0, and the formula divides by it.</source>
        <translation>Brak rozwiązania: %1 = 0, a wzór dzieli przez zero.</translation>
    </message>
    <message>
        <source>No solution: the numbers leave the range the program can compute with.</source>
        <translation>Brak rozwiązania: liczby wychodzą poza zakres, w którym program może liczyć.</translation>
    </message>
    <message>
        <source>Note: %1 %2 lies outside the materials&apos; range, %3 to %4 %5.</source>
        <extracomment>A constant outside the main window&apos;s limits: &quot;Note: Specific heat 5000 J/kg·°C lies outside the materials&apos; range, 128 to 4186 J/kg·°C.&quot;</extracomment>
        <translation>Uwaga: %1 %2 leży poza zakresem materiałów, od %3 do %4 %5.</translation>
    </message>
    <message>
        <source>Alt+P solves for another quantity</source>
        <extracomment>A key named in the result field&apos;s description, after &quot;Alt+W shows the working&quot;.</extracomment>
        <translation>Alt+P wyznacza inną wielkość</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>bez jednostki</translation>
    </message>
    <message>
        <source>Solve for another quantity…</source>
        <translation>Wyznacz inną wielkość…</translation>
    </message>
    <message>
        <source>%1 = %2 (significant figures: %3)</source>
        <extracomment>The last line: the answer rounded, and the number of figures: &quot;m = 50.0 g (significant figures: 3)&quot;.</extracomment>
        <translation>%1 = %2 (cyfry znaczące: %3)</translation>
    </message>
    <message>
        <source>Relation: %1</source>
        <extracomment>The first line of the solver&apos;s working: &quot;Relation: Q = c · m · Δt&quot;.</extracomment>
        <translation>Zależność: %1</translation>
    </message>
    <message>
        <source>Rearranged: %1</source>
        <extracomment>The relation solved for the unknown: &quot;Rearranged: m = Q / (c · Δt)&quot;.</extracomment>
        <translation>Po przekształceniu: %1</translation>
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
        <translation>Brak rozwiązania: emisyjność ε byłaby większa od 1.</translation>
    </message>
    <message>
        <source>No solution: T₂⁴ − P / (σ · ε · A) is below zero, so no temperature of the object gives this power.</source>
        <translation>Brak rozwiązania: T₂⁴ − P / (σ · ε · A) jest mniejsze od zera, więc żadna temperatura obiektu nie daje tej mocy.</translation>
    </message>
    <message>
        <source>No solution: T₁⁴ + P / (σ · ε · A) is below zero, so no temperature of the environment gives this power.</source>
        <translation>Brak rozwiązania: T₁⁴ + P / (σ · ε · A) jest mniejsze od zera, więc żadna temperatura otoczenia nie daje tej mocy.</translation>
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
        <translation>Zamknij</translation>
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
        <translation>Kilka prostych obliczeń dotyczących temperatury i ciepła.</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Temperatura 1</translation>
    </message>
    <message>
        <source>Temperature of the object</source>
        <translation>Temperatura obiektu</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Temperatura 2</translation>
    </message>
    <message>
        <source>Temperature of the environment</source>
        <translation>Temperatura otoczenia</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsjusz</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelwin</translation>
    </message>
    <message>
        <source>Temperatures in Celsius, Fahrenheit and Kelvin</source>
        <translation>Temperatury w skalach Celsjusza, Fahrenheita i Kelvina</translation>
    </message>
    <message>
        <source> Linear expansion</source>
        <translation> Rozszerzalność liniowa</translation>
    </message>
    <message>
        <source> Volume expansion</source>
        <translation> Rozszerzalność objętościowa</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>“blackbody” radiator</source>
        <translation>„ciało doskonale czarne”</translation>
    </message>
    <message>
        <source>perfect reflector</source>
        <translation>idealny reflektor</translation>
    </message>
    <message>
        <source>tungsten light bulb filaments</source>
        <translation>włókno wolframowe żarówki</translation>
    </message>
    <message>
        <source>carbon black</source>
        <translation>sadza</translation>
    </message>
    <message>
        <source>human skin (infrared)</source>
        <translation>skóra człowieka (podczerwień)</translation>
    </message>
    <message>
        <source>--custom--</source>
        <translation>--własne--</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Temperatura topnienia</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Linear expansion</source>
        <translation>Rozszerzalność liniowa</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Obliczenia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Temperature scales</source>
        <translation>Skale temperatur</translation>
    </message>
    <message>
        <source>Thermal expansion</source>
        <translation>Rozszerzalność cieplna</translation>
    </message>
    <message>
        <source>Heat transfer</source>
        <translation>Przekazywanie ciepła</translation>
    </message>
    <message>
        <source>Phase changes</source>
        <translation>Przemiany fazowe</translation>
    </message>
    <message>
        <source>Heat conduction</source>
        <translation>Przewodnictwo cieplne</translation>
    </message>
    <message>
        <source>Heat radiation</source>
        <translation>Promieniowanie cieplne</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Heat quantities in kcal</source>
        <translation>Ciepło w kcal</translation>
    </message>
    <message>
        <source>Disable material constants checking</source>
        <translation>Wyłącz sprawdzanie stałych materiałowych</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>the heading above the fields: the calculation&apos;s title</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Temperature of the &quot;hot&quot; object</source>
        <translation>Temperatura „gorącego” obiektu</translation>
    </message>
    <message>
        <source>Temperature of the &quot;cold&quot; object</source>
        <translation>Temperatura „zimnego” obiektu</translation>
    </message>
    <message>
        <source> Melting</source>
        <translation> Topnienie</translation>
    </message>
    <message>
        <source> Vaporization</source>
        <translation> Parowanie</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Objętość</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Surface area</source>
        <translation>Pole powierzchni</translation>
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
        <translation>Współczynnik rozszerzalności liniowej (1/°C)</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion (1/°C)</source>
        <translation>Współczynnik rozszerzalności objętościowej (1/°C)</translation>
    </message>
    <message>
        <source>Specific Heat (%1/kg·°C)</source>
        <translation>Ciepło właściwe (%1/kg·°C)</translation>
    </message>
    <message>
        <source>Specific heat (%1/kg·°C)</source>
        <translation>Ciepło właściwe (%1/kg·°C)</translation>
    </message>
    <message>
        <source>Latent heat of fusion (%1/kg)</source>
        <translation>Ciepło topnienia (%1/kg)</translation>
    </message>
    <message>
        <source>Latent heat of vaporization (%1/kg)</source>
        <translation>Ciepło parowania (%1/kg)</translation>
    </message>
    <message>
        <source>Thermal conductivity (W/m°C)</source>
        <translation>Przewodność cieplna (W/m°C)</translation>
    </message>
    <message>
        <source>Object emissivity</source>
        <translation>Emisyjność obiektu</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Temperatura wrzenia</translation>
    </message>
    <message>
        <source>Volume expansion</source>
        <translation>Rozszerzalność objętościowa</translation>
    </message>
    <message>
        <source>Heat of fusion</source>
        <translation>Ciepło przy topnieniu</translation>
    </message>
    <message>
        <source>Heat of vaporization</source>
        <translation>Ciepło przy parowaniu</translation>
    </message>
    <message>
        <source>Rate of heat transfer</source>
        <translation>Moc cieplna</translation>
    </message>
    <message>
        <source>Net rate of heat transfer</source>
        <translation>Wypadkowa moc cieplna</translation>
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
        <translation>temperatura 1</translation>
    </message>
    <message>
        <source>temperature 2</source>
        <translation>temperatura 2</translation>
    </message>
    <message>
        <source>length</source>
        <translation>długość</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>objętość</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>masa</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>pole powierzchni</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>grubość</translation>
    </message>
    <message>
        <source>expansion coefficient</source>
        <translation>współczynnik rozszerzalności</translation>
    </message>
    <message>
        <source>specific heat</source>
        <translation>ciepło właściwe</translation>
    </message>
    <message>
        <source>latent heat</source>
        <translation>ciepło przemiany fazowej</translation>
    </message>
    <message>
        <source>thermal conductivity</source>
        <translation>przewodność cieplna</translation>
    </message>
    <message>
        <source>emissivity</source>
        <translation>emisyjność</translation>
    </message>
    <message>
        <source>Temperature cannot be under absolute zero!</source>
        <translation>Temperatura nie może być niższa od zera bezwzględnego!</translation>
    </message>
    <message>
        <source>Emissivity must be a value between 0 and 1!</source>
        <translation>Emisyjność musi mieć wartość od 0 do 1!</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion is supposed to be between %1 and %2!</source>
        <translation>Współczynnik rozszerzalności liniowej powinien leżeć między %1 a %2!</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion is supposed to be between %1 and %2!</source>
        <translation>Współczynnik rozszerzalności objętościowej powinien leżeć między %1 a %2!</translation>
    </message>
    <message>
        <source>Specific heat is supposed to be between %1 and %2!</source>
        <translation>Ciepło właściwe powinno leżeć między %1 a %2!</translation>
    </message>
    <message>
        <source>Latent heat of fusion is supposed to be between %1 and %2!</source>
        <translation>Ciepło topnienia powinno leżeć między %1 a %2!</translation>
    </message>
    <message>
        <source>Latent heat of vaporization is supposed to be between %1 and %2!</source>
        <translation>Ciepło parowania powinno leżeć między %1 a %2!</translation>
    </message>
    <message>
        <source>Thermal Conductivity is supposed to be between %1 and %2!</source>
        <translation>Przewodność cieplna powinna leżeć między %1 a %2!</translation>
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
        <translation>nieznany</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>stały</translation>
    </message>
    <message>
        <source>solid (ice)</source>
        <translation>stały (lód)</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>ciekły</translation>
    </message>
    <message>
        <source>gasiform</source>
        <translation>gazowy</translation>
    </message>
    <message>
        <source>gasiform (steam)</source>
        <translation>gazowy (para wodna)</translation>
    </message>
    <message>
        <source>liquid or gasiform</source>
        <translation>ciekły lub gazowy</translation>
    </message>
    <message>
        <source>solid or liquid</source>
        <translation>stały lub ciekły</translation>
    </message>
    <message>
        <source>Invalid or missing value for %1!</source>
        <translation>Nieprawidłowa lub brakująca wartość: %1!</translation>
    </message>
    <message>
        <source>Phase of material at actual t° = %1</source>
        <translation>Stan skupienia przy t° = %1</translation>
    </message>
    <message>
        <source>Phase of %1 at actual t° = %2</source>
        <translation>%1: stan skupienia przy t° = %2</translation>
    </message>
    <message>
        <source>Data error</source>
        <translation>Błąd danych</translation>
    </message>
    <message>
        <source>&quot;Hot&quot; object temperature must be greater than &quot;cold&quot; object temperature. Values will be exchanged!</source>
        <translation>Temperatura „gorącego” obiektu musi być wyższa niż temperatura „zimnego” obiektu. Wartości zostaną zamienione!</translation>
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
        <translation>Wyznacz dowolną wielkość</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>Zależność</translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation>Różnica temperatur</translation>
    </message>
    <message>
        <source>Linear expansion</source>
        <translation>Rozszerzalność liniowa</translation>
    </message>
    <message>
        <source>Volume expansion</source>
        <translation>Rozszerzalność objętościowa</translation>
    </message>
    <message>
        <source>Heat transfer</source>
        <translation>Przekazywanie ciepła</translation>
    </message>
    <message>
        <source>Phase change</source>
        <translation>Przemiana fazowa</translation>
    </message>
    <message>
        <source>Heat conduction</source>
        <translation>Przewodnictwo cieplne</translation>
    </message>
    <message>
        <source>Heat radiation</source>
        <translation>Promieniowanie cieplne</translation>
    </message>
    <message>
        <source>Heat over a time</source>
        <translation>Ciepło w danym czasie</translation>
    </message>
    <message>
        <source>Temperature difference Δt</source>
        <translation>Różnica temperatur Δt</translation>
    </message>
    <message>
        <source>Two temperatures</source>
        <translation>Dwie temperatury</translation>
    </message>
    <message>
        <source>Fusion (melting or freezing)</source>
        <translation>Topnienie lub krzepnięcie</translation>
    </message>
    <message>
        <source>Vaporization (boiling or condensing)</source>
        <translation>Parowanie (wrzenie lub skraplanie)</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>Solve for</source>
        <translation>Szukana</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Temperature 1 t₁</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Temperatura 1 t₁</translation>
    </message>
    <message>
        <source>Solve for temperature 1</source>
        <translation>Wyznacz temperaturę 1</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Temperatura 1</translation>
    </message>
    <message>
        <source>Temperature 1 unit</source>
        <translation>Jednostka temperatury 1</translation>
    </message>
    <message>
        <source>Temperature 2 t₂</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Temperatura 2 t₂</translation>
    </message>
    <message>
        <source>Solve for temperature 2</source>
        <translation>Wyznacz temperaturę 2</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Temperatura 2</translation>
    </message>
    <message>
        <source>Temperature 2 unit</source>
        <translation>Jednostka temperatury 2</translation>
    </message>
    <message>
        <source>Temperature difference Δt</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Różnica temperatur Δt</translation>
    </message>
    <message>
        <source>Solve for temperature difference</source>
        <translation>Wyznacz różnicę temperatur</translation>
    </message>
    <message>
        <source>Temperature difference unit</source>
        <translation>Jednostka różnicy temperatur</translation>
    </message>
    <message>
        <source>Change in length ΔL</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Zmiana długości ΔL</translation>
    </message>
    <message>
        <source>Solve for change in length</source>
        <translation>Wyznacz zmianę długości</translation>
    </message>
    <message>
        <source>Change in length</source>
        <translation>Zmiana długości</translation>
    </message>
    <message>
        <source>Change in length unit</source>
        <translation>Jednostka zmiany długości</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion α</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Współczynnik rozszerzalności liniowej α</translation>
    </message>
    <message>
        <source>Solve for coefficient of linear expansion</source>
        <translation>Wyznacz współczynnik rozszerzalności liniowej</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion</source>
        <translation>Współczynnik rozszerzalności liniowej</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion unit</source>
        <translation>Jednostka współczynnika rozszerzalności liniowej</translation>
    </message>
    <message>
        <source>Length L</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Długość L</translation>
    </message>
    <message>
        <source>Solve for length</source>
        <translation>Wyznacz długość</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Length unit</source>
        <translation>Jednostka długości</translation>
    </message>
    <message>
        <source>Change in volume ΔV</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Zmiana objętości ΔV</translation>
    </message>
    <message>
        <source>Solve for change in volume</source>
        <translation>Wyznacz zmianę objętości</translation>
    </message>
    <message>
        <source>Change in volume</source>
        <translation>Zmiana objętości</translation>
    </message>
    <message>
        <source>Change in volume unit</source>
        <translation>Jednostka zmiany objętości</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion β</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Współczynnik rozszerzalności objętościowej β</translation>
    </message>
    <message>
        <source>Solve for coefficient of volume expansion</source>
        <translation>Wyznacz współczynnik rozszerzalności objętościowej</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion</source>
        <translation>Współczynnik rozszerzalności objętościowej</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion unit</source>
        <translation>Jednostka współczynnika rozszerzalności objętościowej</translation>
    </message>
    <message>
        <source>Volume V</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Objętość V</translation>
    </message>
    <message>
        <source>Solve for volume</source>
        <translation>Wyznacz objętość</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Objętość</translation>
    </message>
    <message>
        <source>Volume unit</source>
        <translation>Jednostka objętości</translation>
    </message>
    <message>
        <source>Heat Q</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Ciepło Q</translation>
    </message>
    <message>
        <source>Solve for heat</source>
        <translation>Wyznacz ciepło</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Ciepło</translation>
    </message>
    <message>
        <source>Heat unit</source>
        <translation>Jednostka ciepła</translation>
    </message>
    <message>
        <source>Specific heat c</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Ciepło właściwe c</translation>
    </message>
    <message>
        <source>Solve for specific heat</source>
        <translation>Wyznacz ciepło właściwe</translation>
    </message>
    <message>
        <source>Specific heat</source>
        <translation>Ciepło właściwe</translation>
    </message>
    <message>
        <source>Specific heat unit</source>
        <translation>Jednostka ciepła właściwego</translation>
    </message>
    <message>
        <source>Mass m</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Masa m</translation>
    </message>
    <message>
        <source>Solve for mass</source>
        <translation>Wyznacz masę</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Mass unit</source>
        <translation>Jednostka masy</translation>
    </message>
    <message>
        <source>Latent heat L</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Ciepło przemiany fazowej L</translation>
    </message>
    <message>
        <source>Solve for latent heat</source>
        <translation>Wyznacz ciepło przemiany fazowej</translation>
    </message>
    <message>
        <source>Latent heat</source>
        <translation>Ciepło przemiany fazowej</translation>
    </message>
    <message>
        <source>Latent heat unit</source>
        <translation>Jednostka ciepła przemiany fazowej</translation>
    </message>
    <message>
        <source>Rate of heat transfer P</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Moc cieplna P</translation>
    </message>
    <message>
        <source>Solve for rate of heat transfer</source>
        <translation>Wyznacz moc cieplną</translation>
    </message>
    <message>
        <source>Rate of heat transfer</source>
        <translation>Moc cieplna</translation>
    </message>
    <message>
        <source>Rate of heat transfer unit</source>
        <translation>Jednostka mocy cieplnej</translation>
    </message>
    <message>
        <source>Solve for thermal conductivity</source>
        <translation>Wyznacz przewodność cieplną</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>Przewodność cieplna</translation>
    </message>
    <message>
        <source>Thermal conductivity unit</source>
        <translation>Jednostka przewodności cieplnej</translation>
    </message>
    <message>
        <source>Area A</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Pole powierzchni A</translation>
    </message>
    <message>
        <source>Solve for area</source>
        <translation>Wyznacz pole powierzchni</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Pole powierzchni</translation>
    </message>
    <message>
        <source>Area unit</source>
        <translation>Jednostka pola powierzchni</translation>
    </message>
    <message>
        <source>Thickness d</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Grubość d</translation>
    </message>
    <message>
        <source>Solve for thickness</source>
        <translation>Wyznacz grubość</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Thickness unit</source>
        <translation>Jednostka grubości</translation>
    </message>
    <message>
        <source>Solve for emissivity</source>
        <translation>Wyznacz emisyjność</translation>
    </message>
    <message>
        <source>Emissivity</source>
        <translation>Emisyjność</translation>
    </message>
    <message>
        <source>Emissivity unit</source>
        <translation>Jednostka emisyjności</translation>
    </message>
    <message>
        <source>Time t</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Czas t</translation>
    </message>
    <message>
        <source>Solve for time</source>
        <translation>Wyznacz czas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Time unit</source>
        <translation>Jednostka czasu</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Answer unit</source>
        <translation>Jednostka wyniku</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Tok obliczeń</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>What a screen reader says when the answer changes: &quot;Mass: 50.0 g&quot;.</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>The answer is rounded to the fewest significant figures among the values used; trailing zeros count, after a decimal point and at the end of a whole number (50.0 has three, 1500 four).</source>
        <translation>Wynik jest zaokrąglany do najmniejszej liczby cyfr znaczących spośród użytych wartości; zera końcowe się liczą, po przecinku dziesiętnym i na końcu liczby całkowitej (50,0 ma trzy, 1500 cztery).</translation>
    </message>
    <message>
        <source>Thermal conductivity k</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Przewodność cieplna k</translation>
    </message>
    <message>
        <source>Emissivity ε</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Emisyjność ε</translation>
    </message>
    <message>
        <source>Heating through phase changes</source>
        <translation>Ogrzewanie z przemianami fazowymi</translation>
    </message>
    <message>
        <source>Specific heat of the solid</source>
        <translation>Ciepło właściwe w stanie stałym</translation>
    </message>
    <message>
        <source>Specific heat of the liquid</source>
        <translation>Ciepło właściwe w stanie ciekłym</translation>
    </message>
    <message>
        <source>Specific heat of the gas</source>
        <translation>Ciepło właściwe w stanie gazowym</translation>
    </message>
    <message>
        <source>%1 unit</source>
        <extracomment>The accessible name of a unit list: &quot;Specific heat of the solid unit&quot;.
----------
The accessible name of a unit list: &quot;Mass of body 2 unit&quot;.</extracomment>
        <translation>Jednostka: %1</translation>
    </message>
    <message>
        <source>Unrounded: %1 %2</source>
        <extracomment>The answer beside its rounded value: &quot;Unrounded: 3096000 J&quot;.</extracomment>
        <translation>Bez zaokrąglenia: %1 %2</translation>
    </message>
    <message>
        <source>Mixing</source>
        <translation>Mieszanie</translation>
    </message>
    <message>
        <source>Material of body %1</source>
        <translation>Materiał ciała %1</translation>
    </message>
    <message>
        <source>Mass of body %1</source>
        <translation>Masa ciała %1</translation>
    </message>
    <message>
        <source>Solve for the mass of body %1</source>
        <translation>Wyznacz masę ciała %1</translation>
    </message>
    <message>
        <source>Specific heat of body %1</source>
        <translation>Ciepło właściwe ciała %1</translation>
    </message>
    <message>
        <source>Solve for the specific heat of body %1</source>
        <translation>Wyznacz ciepło właściwe ciała %1</translation>
    </message>
    <message>
        <source>Start temperature of body %1</source>
        <translation>Temperatura początkowa ciała %1</translation>
    </message>
    <message>
        <source>Solve for the start temperature of body %1</source>
        <translation>Wyznacz temperaturę początkową ciała %1</translation>
    </message>
    <message>
        <source>Final temperature t_f</source>
        <translation>Temperatura końcowa t_f</translation>
    </message>
    <message>
        <source>Final temperature</source>
        <translation>Temperatura końcowa</translation>
    </message>
    <message>
        <source>Solve for the final temperature</source>
        <translation>Wyznacz temperaturę końcową</translation>
    </message>
    <message>
        <source>Add a body</source>
        <translation>Dodaj ciało</translation>
    </message>
    <message>
        <source>Remove a body</source>
        <translation>Usuń ciało</translation>
    </message>
    <message>
        <source>Heat lost to the surroundings is neglected.</source>
        <translation>Straty ciepła do otoczenia są pomijane.</translation>
    </message>
    <message>
        <source>Start temperature t₁</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Temperatura początkowa t₁</translation>
    </message>
    <message>
        <source>Solve for the start temperature</source>
        <translation>Wyznacz temperaturę początkową</translation>
    </message>
    <message>
        <source>Start temperature</source>
        <translation>Temperatura początkowa</translation>
    </message>
    <message>
        <source>End temperature t₂</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Temperatura końcowa t₂</translation>
    </message>
    <message>
        <source>Solve for the end temperature</source>
        <translation>Wyznacz temperaturę końcową</translation>
    </message>
    <message>
        <source>End temperature</source>
        <translation>Temperatura końcowa</translation>
    </message>
    <message>
        <source>Phase at the start</source>
        <translation>Stan na początku</translation>
    </message>
    <message>
        <source>Phase at the end</source>
        <translation>Stan na końcu</translation>
    </message>
</context>
<context>
    <name>TfWorking</name>
    <message>
        <source>Working</source>
        <translation>Tok obliczeń</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>WorkingText</name>
    <message>
        <source>linear</source>
        <translation>liniowa</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>objętościowa</translation>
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
        <translation>%1 = %2, jak wpisano</translation>
    </message>
    <message>
        <source>%1 = %2 + %3 K = %4 K</source>
        <translation>%1 = %2 + %3 K = %4 K</translation>
    </message>
    <message>
        <source>Hot and cold were exchanged, the hot object comes first: t₁ = %1, t₂ = %2</source>
        <translation>Zamieniono gorący i zimny obiekt, gorący jest pierwszy: t₁ = %1, t₂ = %2</translation>
    </message>
    <message>
        <source>%1 (typed %2)</source>
        <translation>%1 (wpisano %2)</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>własne</translation>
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
        <translation>P &gt; 0: obiekt pobiera ciepło z otoczenia</translation>
    </message>
    <message>
        <source>P &lt; 0: the object loses heat to its environment</source>
        <translation>P &lt; 0: obiekt oddaje ciepło do otoczenia</translation>
    </message>
    <message>
        <source>P = 0: the object neither gains nor loses heat</source>
        <translation>P = 0: obiekt ani nie pobiera, ani nie oddaje ciepła</translation>
    </message>
    <message>
        <source>%1 = %2 %3</source>
        <extracomment>A value with its symbol and unit: a given one, as in &quot;m = 1 kg&quot;, or the result, as in &quot;Q = 334.88 kJ&quot;.</extracomment>
        <translation>%1 = %2 %3</translation>
    </message>
    <message>
        <source>Nothing to show yet: the working appears here after a successful calculation in this mode.</source>
        <translation>Na razie nic do pokazania: tok obliczeń pojawi się tutaj po udanym obliczeniu w tym trybie.</translation>
    </message>
    <message>
        <source>Show the working</source>
        <translation>Pokaż tok obliczeń</translation>
    </message>
    <message>
        <source>%1 = %2 − %3 °C = %4 °C</source>
        <translation>%1 = %2 − %3 °C = %4 °C</translation>
    </message>
    <message>
        <source>t = %1 °C: boiling point %2 °C ≤ t, so %3</source>
        <translation>t = %1 °C: temperatura wrzenia %2 °C ≤ t, więc %3</translation>
    </message>
    <message>
        <source>t = %1 °C: melting point %2 °C ≤ t &lt; boiling point %3 °C, so %4</source>
        <translation>t = %1 °C: temperatura topnienia %2 °C ≤ t &lt; temperatura wrzenia %3 °C, więc %4</translation>
    </message>
    <message>
        <source>t = %1 °C: t &lt; melting point %2 °C, so %3</source>
        <translation>t = %1 °C: t &lt; temperatura topnienia %2 °C, więc %3</translation>
    </message>
    <message>
        <source>t = %1 °C: no melting point was typed, so %2</source>
        <translation>t = %1 °C: nie wpisano temperatury topnienia, więc %2</translation>
    </message>
    <message>
        <source>t = %1 °C: no boiling point was typed, so %2</source>
        <translation>t = %1 °C: nie wpisano temperatury wrzenia, więc %2</translation>
    </message>
    <message>
        <source>t = %1 °C: melting point %2 °C ≤ t, so %3</source>
        <translation>t = %1 °C: temperatura topnienia %2 °C ≤ t, więc %3</translation>
    </message>
    <message>
        <source>t = %1 °C: boiling point %2 °C &lt; t, so %3</source>
        <translation>t = %1 °C: temperatura wrzenia %2 °C &lt; t, więc %3</translation>
    </message>
    <message>
        <source>t = %1 °C: t ≤ boiling point %2 °C, so %3</source>
        <translation>t = %1 °C: t ≤ temperatura wrzenia %2 °C, więc %3</translation>
    </message>
    <message>
        <source>Alt+W shows the working</source>
        <extracomment>A key named in the result field&apos;s description, after other keys: &quot;Alt+M, Alt+W shows the working&quot;.</extracomment>
        <translation>Alt+W pokazuje tok obliczeń</translation>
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
        <translation>topnienie lub krzepnięcie</translation>
    </message>
    <message>
        <source>vaporization or condensation</source>
        <translation>parowanie lub skraplanie</translation>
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
        <translation>To samo ciepło jest pobierane przy topnieniu i oddawane przy krzepnięciu</translation>
    </message>
    <message>
        <source>The same heat is absorbed in vaporization and released in condensation</source>
        <translation>To samo ciepło jest pobierane przy parowaniu i oddawane przy skraplaniu</translation>
    </message>
    <message>
        <source>t₁ is the temperature of the hot object, t₂ that of the cold object</source>
        <translation>t₁ to temperatura gorącego obiektu, t₂ – zimnego obiektu</translation>
    </message>
    <message>
        <source>T₁ is the temperature of the object, T₂ that of the environment</source>
        <translation>T₁ to temperatura obiektu, T₂ – otoczenia</translation>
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
        <translation>Dokładnie w temperaturze topnienia pokazywany jest stan po stopieniu</translation>
    </message>
    <message>
        <source>At exactly the boiling point the phase shown is the one after vaporization</source>
        <translation>Dokładnie w temperaturze wrzenia pokazywany jest stan po odparowaniu</translation>
    </message>
    <message>
        <source>At exactly the boiling point the phase shown is the one before vaporization</source>
        <translation>Dokładnie w temperaturze wrzenia pokazywany jest stan przed odparowaniem</translation>
    </message>
    <message>
        <source>%1 = %2 %3 (%4 %3 before rounding to two decimals)</source>
        <translation>%1 = %2 %3 (%4 %3 przed zaokrągleniem do dwóch miejsc po przecinku)</translation>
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
