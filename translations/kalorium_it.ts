<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About &quot;Kalorium&quot;</source>
        <translation>Informazioni su &quot;Kalorium&quot;</translation>
    </message>
    <message>
        <source>Physics:
Some simple calculations, concerning temperature and heat.

Version 1.0, August 2020, made by the Kalorium team.</source>
        <translation>Fisica:
Alcuni semplici calcoli su temperatura e calore.

Versione 1.0, agosto 2020, realizzato dal team di Kalorium.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Division by zero.</source>
        <translation>Divisione per zero.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Overflow in virgola mobile.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Operazione in virgola mobile non valida.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float.</source>
        <translation>&quot;%1&quot; non è un numero valido.</translation>
    </message>
    <message>
        <source>Kalorium</source>
        <translation>Kalorium</translation>
    </message>
    <message>
        <source>Choose OK to go on working, or Abort to end Kalorium now.</source>
        <translation>Scegli OK per continuare a lavorare, o Interrompi per chiudere subito Kalorium.</translation>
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
        <translation>solido</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>liquido</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gas</translation>
    </message>
    <message>
        <source>Melting</source>
        <translation>Fusione</translation>
    </message>
    <message>
        <source>Freezing</source>
        <translation>Solidificazione</translation>
    </message>
    <message>
        <source>Boiling</source>
        <translation>Ebollizione</translation>
    </message>
    <message>
        <source>Condensing</source>
        <translation>Condensazione</translation>
    </message>
    <message>
        <source>%1 at %2: Q = %3m · %4 = %3%5 · %6 = %7</source>
        <extracomment>A phase change: &quot;Melting at 0 °C: Q = m · L_f = 1.00 kg · 334000 J/kg = 334000 J&quot;.</extracomment>
        <translation>%1 a %2: Q = %3m · %4 = %3%5 · %6 = %7</translation>
    </message>
    <message>
        <source>Heating through phase changes: Q = the sum of the stages&apos; heats</source>
        <translation>Riscaldamento con cambiamenti di stato: Q = la somma dei calori delle singole tappe</translation>
    </message>
    <message>
        <source>Heat taken in is positive, heat given off negative.</source>
        <translation>Il calore assorbito è positivo, il calore ceduto negativo.</translation>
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
        <translation>La tabella dà un solo calore specifico; vale per ogni stato.</translation>
    </message>
    <message>
        <source>; t = Q / P = %1</source>
        <extracomment>A stage&apos;s time with the heater: &quot;; t = Q / P = 41.8 s&quot;.</extracomment>
        <translation>; t = Q / P = %1</translation>
    </message>
    <message>
        <source>Total: Q = %1</source>
        <translation>Totale: Q = %1</translation>
    </message>
    <message>
        <source>Total time: t = %1</source>
        <translation>Tempo totale: t = %1</translation>
    </message>
    <message>
        <source>%1 = %2 %3 (significant figures: %4)</source>
        <extracomment>The last line: &quot;Q = 3100 kJ (significant figures: 2)&quot;.</extracomment>
        <translation>%1 = %2 %3 (cifre significative: %4)</translation>
    </message>
    <message>
        <source>No solution: the end temperature would be below absolute zero.</source>
        <translation>Nessuna soluzione: la temperatura finale sarebbe sotto lo zero assoluto.</translation>
    </message>
    <message>
        <source>A start or end temperature is below absolute zero.</source>
        <translation>Una temperatura iniziale o finale è sotto lo zero assoluto.</translation>
    </message>
    <message>
        <source>%1 has no specific heat of the %2: type it.</source>
        <extracomment>&quot;Copper has no specific heat of the gas: type it.&quot;</extracomment>
        <translation>%1 non ha un calore specifico del %2: inseriscilo.</translation>
    </message>
    <message>
        <source>%1 has a latent heat of fusion but no melting point.</source>
        <translation>%1 ha un calore latente di fusione ma nessun punto di fusione.</translation>
    </message>
    <message>
        <source>%1 has a latent heat of vaporization but no boiling point.</source>
        <translation>%1 ha un calore latente di vaporizzazione ma nessun punto di ebollizione.</translation>
    </message>
    <message>
        <source>%1 passes its melting point, but its latent heat of fusion is missing.</source>
        <translation>%1 supera il suo punto di fusione, ma manca il suo calore latente di fusione.</translation>
    </message>
    <message>
        <source>%1 passes its boiling point, but its latent heat of vaporization is missing.</source>
        <translation>%1 supera il suo punto di ebollizione, ma manca il suo calore latente di vaporizzazione.</translation>
    </message>
    <message>
        <source>The final temperature lies outside all the start temperatures.</source>
        <translation>La temperatura finale è fuori da tutte le temperature iniziali.</translation>
    </message>
    <message>
        <source>No solution: the unknown is multiplied by zero.</source>
        <translation>Nessuna soluzione: l’incognita è moltiplicata per zero.</translation>
    </message>
    <message>
        <source>No solution: the answer would be negative. Mind the signs: heat given off is negative.</source>
        <translation>Nessuna soluzione: il risultato sarebbe negativo. Attenzione ai segni: il calore ceduto è negativo.</translation>
    </message>
    <message>
        <source>A mass, a specific heat or a power cannot be negative.</source>
        <translation>Una massa, un calore specifico o una potenza non può essere negativa.</translation>
    </message>
    <message>
        <source>Mixing takes 2 to 4 bodies.</source>
        <translation>Un mescolamento richiede da 2 a 4 corpi.</translation>
    </message>
    <message>
        <source>No solution: the numbers leave the range the program can compute with.</source>
        <translation>Nessuna soluzione: i numeri escono dall’intervallo con cui il programma può calcolare.</translation>
    </message>
    <message>
        <source>The %1 from %2 to %3: Q = m · c · Δt = %4 · %5 · (%6 − %7) = %8</source>
        <extracomment>A stage in one phase: &quot;The liquid from 0 °C to 100 °C: Q = m · c · Δt = 1.00 kg · 4186 J/kg·°C · (100 °C − 0 °C) = 418600 J&quot;.</extracomment>
        <translation>Il %1 da %2 a %3: Q = m · c · Δt = %4 · %5 · (%6 − %7) = %8</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>********************
* &quot;Kalorium&quot; help. *
********************</source>
        <translation>************************
* Guida di &quot;Kalorium&quot;. *
************************</translation>
    </message>
    <message>
        <source>&quot;Kalorium&quot; is a simple physics application for some elementary calculations concerning temperature and heat.</source>
        <translation>&quot;Kalorium&quot; è una semplice applicazione di fisica per alcuni calcoli elementari su temperatura e calore.</translation>
    </message>
    <message>
        <source>Menu &quot;Calculation&quot;.
===================</source>
        <translation>Menu &quot;Calcolo&quot;.
===============</translation>
    </message>
    <message>
        <source>This menu chooses the calculation. Fill in the fields that the chosen calculation shows and press the &quot;Calculation&quot; button; every value is checked first, and the first one that is missing or implausible is reported.</source>
        <translation>Questo menu sceglie il calcolo. Compila i campi che il calcolo scelto mostra e premi il pulsante &quot;Calcolo&quot;; ogni valore viene prima controllato, e il primo mancante o non plausibile viene segnalato.</translation>
    </message>
    <message>
        <source>Temperature scales:
-------------------</source>
        <translation>Scale di temperatura:
---------------------</translation>
    </message>
    <message>
        <source>Converts one or two temperatures between the Celsius, Fahrenheit and Kelvin scales:
 - Conversion from °C to °F:  Tf = (9/5)·Tc + 32
 - Conversion from °C to K :  Tk = Tc + 273.15
A conversion from °F to K goes through °C: the temperature is converted to Celsius first, then to Kelvin.</source>
        <translation>Converte una o due temperature tra le scale Celsius, Fahrenheit e Kelvin:
 - Conversione da °C a °F:  Tf = (9/5)·Tc + 32
 - Conversione da °C a K :  Tk = Tc + 273,15
Una conversione da °F a K passa per i °C: la temperatura viene prima convertita in Celsius, poi in Kelvin.</translation>
    </message>
    <message>
        <source>All temperatures are entered in the unit chosen in the scales combo box, except the melting and boiling points of the phase changes, which are always in °C. The scales table is filled for every calculation, so the entered temperatures can always be read in all three scales.</source>
        <translation>Tutte le temperature si inseriscono nell’unità scelta nell’elenco delle scale, tranne i punti di fusione e di ebollizione dei cambiamenti di stato, che sono sempre in °C. La tabella delle scale viene compilata a ogni calcolo, così le temperature inserite si leggono sempre in tutte e tre le scale.</translation>
    </message>
    <message>
        <source>Temperature expansion.
----------------------</source>
        <translation>Dilatazione termica.
--------------------</translation>
    </message>
    <message>
        <source>Computes the change of length or volume of a body if the temperature changes from T1 to T2:
 - Length expansion: ΔL = α·L·ΔT
 - Volume expansion: ΔV = β·V·ΔT
where α (linear) and β (volume) are the expansion coefficients, material constants taken from the material list; L is the length in metres, V the volume in litres and ΔT the change of temperature.</source>
        <translation>Calcola la variazione di lunghezza o di volume di un corpo quando la temperatura cambia da T1 a T2:
 - Dilatazione lineare : ΔL = α·L·ΔT
 - Dilatazione volumica: ΔV = β·V·ΔT
dove α (lineare) e β (volumica) sono i coefficienti di dilatazione, costanti del materiale prese dall’elenco dei materiali; L è la lunghezza in metri, V il volume in litri e ΔT la variazione di temperatura.</translation>
    </message>
    <message>
        <source>Heat transfer.
--------------</source>
        <translation>Trasferimento di calore.
------------------------</translation>
    </message>
    <message>
        <source>Computes the heat needed to warm a body (or given off when it cools) if the temperature changes from T1 to T2:
 - Q = m·c·ΔT
where m is the mass in kilograms and c the specific heat, a material constant taken from the material list.</source>
        <translation>Calcola il calore necessario per riscaldare un corpo (o ceduto quando si raffredda) quando la temperatura cambia da T1 a T2:
 - Q = m·c·ΔT
dove m è la massa in chilogrammi e c il calore specifico, una costante del materiale presa dall’elenco dei materiali.</translation>
    </message>
    <message>
        <source>Phase changes.
--------------</source>
        <translation>Cambiamenti di stato.
---------------------</translation>
    </message>
    <message>
        <source>Computes the heat absorbed when a body melts or vaporizes, or released when it freezes or condenses:
 - Melting (freezing)         : Q = m·Lf
 - Vaporization (condensation): Q = m·Lv
where m is the mass and Lf and Lv are the latent heats of fusion and vaporization, material constants taken from the material list. The temperature may be left empty; when it is given, the program also tells the phase of the material at that temperature (solid, liquid or gasiform), from its melting and boiling points.</source>
        <translation>Calcola il calore assorbito quando un corpo fonde o vaporizza, o ceduto quando solidifica o condensa:
 - Fusione (solidificazione)     : Q = m·Lf
 - Vaporizzazione (condensazione): Q = m·Lv
dove m è la massa e Lf e Lv sono i calori latenti di fusione e di vaporizzazione, costanti del materiale prese dall’elenco dei materiali. La temperatura può restare vuota; se è data, il programma indica anche lo stato del materiale a quella temperatura (solido, liquido o aeriforme), in base ai suoi punti di fusione e di ebollizione.</translation>
    </message>
    <message>
        <source>Heat conduction.
----------------</source>
        <translation>Conduzione termica.
-------------------</translation>
    </message>
    <message>
        <source>Computes the rate of heat conducted through a slab of material from its hot side to its cold side:
 - P = [k·A·(Th - Tc)]/d
where k is the thermal conductivity, a material constant taken from the material list, A the surface area, d the thickness of the slab and Th, Tc the hot and the cold temperature.
Note: T1 is considered to be the hot temperature. If it is entered such that T1 &lt; T2, the program tells so with a message and exchanges the two temperatures before it calculates.</source>
        <translation>Calcola la potenza termica condotta attraverso una lastra di materiale dal lato caldo al lato freddo:
 - P = [k·A·(Th - Tc)]/d
dove k è la conducibilità termica, una costante del materiale presa dall’elenco dei materiali, A l’area della superficie, d lo spessore della lastra e Th, Tc la temperatura calda e quella fredda.
Nota: T1 è considerata la temperatura calda. Se viene inserita in modo che T1 &lt; T2, il programma lo segnala con un messaggio e scambia le due temperature prima di calcolare.</translation>
    </message>
    <message>
        <source>Heat radiation.
---------------</source>
        <translation>Irraggiamento termico.
----------------------</translation>
    </message>
    <message>
        <source>Computes the net rate of heat transfer by radiation between an object and its surroundings: positive when the object takes in heat (the surroundings are hotter), negative when it gives heat off:
 - P = σ·A·e·(T24 - T14)
where T1 and T2 are the object resp. environment temperatures (in Kelvin), A is the surface area and σ is the Stefan-Boltzmann constant (5.67×10−8 J/s⋅m2⋅K4).
The emissivity e tells how well the surface radiates: it lies between 0 (a perfect reflector, which radiates nothing) and 1 (a black body, the ideal radiator). Choose an object from the object list, or &quot;--custom--&quot; to type the emissivity yourself.</source>
        <translation>Calcola la potenza termica netta scambiata per irraggiamento tra un oggetto e l’ambiente circostante: positiva quando l’oggetto assorbe calore (l’ambiente è più caldo), negativa quando lo cede:
 - P = σ·A·e·(T24 - T14)
dove T1 e T2 sono rispettivamente le temperature dell’oggetto e dell’ambiente (in kelvin), A è l’area della superficie e σ è la costante di Stefan-Boltzmann (5,67×10−8 J/s⋅m2⋅K4).
L’emissività e indica quanto bene irraggia la superficie: è compresa tra 0 (un riflettore perfetto, che non irraggia nulla) e 1 (un corpo nero, il radiatore ideale). Scegli un oggetto dall’elenco degli oggetti, o &quot;--personalizzato--&quot; per inserire tu l’emissività.</translation>
    </message>
    <message>
        <source>Exit.
-----</source>
        <translation>Esci.
-----</translation>
    </message>
    <message>
        <source>Exit application.</source>
        <translation>Chiude l’applicazione.</translation>
    </message>
    <message>
        <source>Menu &quot;Settings&quot;.
================</source>
        <translation>Menu &quot;Impostazioni&quot;.
====================</translation>
    </message>
    <message>
        <source>The two settings of this menu are switched on and off by choosing them; they hold until the program ends.</source>
        <translation>Le due impostazioni di questo menu si attivano e disattivano scegliendole; restano valide fino alla chiusura del programma.</translation>
    </message>
    <message>
        <source>Heat quantities in kcal.
------------------------</source>
        <translation>Quantità di calore in kcal.
---------------------------</translation>
    </message>
    <message>
        <source>Heat quantities are calculated and shown in joule (J or kJ) by default. With this option checked they are in kilocalories (kcal), and the specific and latent heats of the material list are shown in kcal/(kg·°C) and kcal/kg, too.</source>
        <translation>Le quantità di calore sono calcolate e mostrate in joule (J o kJ) per impostazione predefinita. Con questa opzione attiva sono in chilocalorie (kcal), e anche i calori specifici e latenti dell’elenco dei materiali sono mostrati in kcal/(kg·°C) e kcal/kg.</translation>
    </message>
    <message>
        <source>Disable material constants checking.
------------------------------------</source>
        <translation>Disattiva il controllo delle costanti.
--------------------------------------</translation>
    </message>
    <message>
        <source>The program rejects senseless input, such as negative lengths or masses and temperatures below absolute zero. Besides, every material constant must lie between a minimum and a maximum, so that a mistyped value is caught before it gives a senseless result.
With this option checked the minimum and maximum of the material constants are not checked any more; the other checks stay.</source>
        <translation>Il programma rifiuta gli inserimenti senza senso, come lunghezze o masse negative e temperature sotto lo zero assoluto. Inoltre ogni costante del materiale deve essere compresa tra un minimo e un massimo, così che un valore inserito male venga scoperto prima di dare un risultato senza senso.
Con questa opzione attiva il minimo e il massimo delle costanti dei materiali non vengono più controllati; gli altri controlli restano.</translation>
    </message>
    <message>
        <source>Menu &quot;Help&quot;.
============</source>
        <translation>Menu &quot;Aiuto&quot;.
=============</translation>
    </message>
    <message>
        <source>This menu gives information about the program.</source>
        <translation>Questo menu dà informazioni sul programma.</translation>
    </message>
    <message>
        <source>Help.
-----</source>
        <translation>Aiuto.
------</translation>
    </message>
    <message>
        <source>Shows this help text. Choose it again, or press &quot;Close&quot;, to close the help window.</source>
        <translation>Mostra questa guida. Sceglila di nuovo, o premi &quot;Chiudi&quot;, per chiudere la finestra della guida.</translation>
    </message>
    <message>
        <source>About.
------</source>
        <translation>Informazioni.
-------------</translation>
    </message>
    <message>
        <source>Shows the version of the program, its author and its date.</source>
        <translation>Mostra la versione del programma, il suo autore e la sua data.</translation>
    </message>
    <message>
        <source>Temperature and heat related material constants.
================================================</source>
        <translation>Costanti dei materiali relative a temperatura e calore.
=======================================================</translation>
    </message>
    <message>
        <source>The material list of each calculation is filled with the constants of a material data file, read once when the program starts.</source>
        <translation>L’elenco dei materiali di ogni calcolo è compilato con le costanti di un file di dati dei materiali, letto una volta all’avvio del programma.</translation>
    </message>
    <message>
        <source>Material constants data file.
-----------------------------</source>
        <translation>File di dati delle costanti dei materiali.
------------------------------------------</translation>
    </message>
    <message>
        <source>The file &quot;materials.txt&quot; holds standard constants for a list of materials, one material per line in fixed columns: the name, the state (&quot;S&quot; for a solid), then these values:
coefficient of linear expansion (in 1/°C; to be multiplied by 10-6), coefficient of volume expansion (in 1/°C; to be multiplied by 10-6), specific heat in J/kg⋅°C), specific heat in kcal/kg⋅°C), melting point (in °C), latent heat of fusion (in kJ/kg), latent heat of fusion (in kcal/kg), boiling point (in °C), latent heat of vaporization (in kJ/kg), latent heat of vaporization (in kcal/kg), thermal conductivity k(in W/m°C)
A value that is not known is left empty (or written as 0). A calculation leaves a material out of its list when the value it rests on is missing (the volume expansion coefficient, the specific heat in J, the heat of fusion in kJ or the thermal conductivity); any other missing value is shown as 0. The user may change the values or add new materials at his own risk: a damaged value ends the program with an error message when it starts.</source>
        <translation>Il file &quot;materials.txt&quot; contiene costanti standard per un elenco di materiali, un materiale per riga in colonne fisse: il nome, lo stato (&quot;S&quot; per un solido), poi questi valori:
coefficiente di dilatazione lineare (in 1/°C; da moltiplicare per 10-6), coefficiente di dilatazione volumica (in 1/°C; da moltiplicare per 10-6), calore specifico in J/kg⋅°C), calore specifico in kcal/kg⋅°C), punto di fusione (in °C), calore latente di fusione (in kJ/kg), calore latente di fusione (in kcal/kg), punto di ebollizione (in °C), calore latente di vaporizzazione (in kJ/kg), calore latente di vaporizzazione (in kcal/kg), conducibilità termica k(in W/m°C)
Un valore non noto è lasciato vuoto (o scritto come 0). Un calcolo esclude un materiale dal suo elenco quando manca il valore su cui si basa (il coefficiente di dilatazione volumica, il calore specifico in J, il calore di fusione in kJ o la conducibilità termica); ogni altro valore mancante è mostrato come 0. L’utente può cambiare i valori o aggiungere nuovi materiali a proprio rischio: un valore danneggiato chiude il programma con un messaggio di errore all’avvio.</translation>
    </message>
    <message>
        <source>Material constants details.
---------------------------</source>
        <translation>Dettagli delle costanti dei materiali.
--------------------------------------</translation>
    </message>
    <message>
        <source>All constants are taken from the tables of the chapter &quot;Temperature and Heat&quot; of &quot;University Physics Volume 2&quot;, a free online university physics textbook published by OpenStax (Rice University) under the licence CC BY 4.0:
https://openstax.org/books/university-physics-volume-2/pages/preface</source>
        <translation>Tutte le costanti sono prese dalle tabelle del capitolo &quot;Temperature and Heat&quot; di &quot;University Physics Volume 2&quot;, un libro di testo universitario di fisica gratuito online pubblicato da OpenStax (Rice University) con la licenza CC BY 4.0:
https://openstax.org/books/university-physics-volume-2/pages/preface</translation>
    </message>
    <message>
        <source>Thermal expansion:
The coefficients change slightly with the temperature; they hold the same per °C and per K. The volume coefficient β of a solid is about 3α. Liquids have only β, as their length and area depend on the container. The value of air holds for most other gases, too, at atmospheric pressure.
Specific heat:
Solids and liquids at constant volume and 25 °C, unless the name gives another condition (human body 37 °C, ice averaged from -50 °C to 0 °C, water 15.0 °C). Gases at constant volume, 20.0 °C (steam 100 °C) and 1.00 atm. Values in kcal/(kg·°C) are the same in cal/(g·°C).
Latent heat coefficients:
The heats of fusion and vaporization hold at the normal melting and boiling points, at standard atmospheric pressure (1 atm). The melting point of helium is given at 2.5 MPa, as helium does not solidify at atmospheric pressure. At body temperature (37.0 °C) the heat of vaporization of water is 2430 kJ/kg (580 kcal/kg).</source>
        <translation>Dilatazione termica:
I coefficienti cambiano leggermente con la temperatura; sono gli stessi per °C e per K. Il coefficiente volumico β di un solido è circa 3α. I liquidi hanno solo β, perché la loro lunghezza e la loro area dipendono dal recipiente. Il valore dell’aria vale anche per la maggior parte degli altri gas, a pressione atmosferica.
Calore specifico:
Solidi e liquidi a volume costante e 25 °C, salvo che il nome indichi un’altra condizione (corpo umano 37 °C, ghiaccio in media da -50 °C a 0 °C, acqua 15,0 °C). Gas a volume costante, 20,0 °C (vapore 100 °C) e 1,00 atm. I valori in kcal/(kg·°C) sono gli stessi in cal/(g·°C).
Calori latenti:
I calori di fusione e di vaporizzazione valgono ai punti normali di fusione e di ebollizione, a pressione atmosferica standard (1 atm). Il punto di fusione dell’elio è dato a 2,5 MPa, perché l’elio non solidifica a pressione atmosferica. Alla temperatura corporea (37,0 °C) il calore di vaporizzazione dell’acqua è 2430 kJ/kg (580 kcal/kg).</translation>
    </message>
    <message>
        <source>Custom material constants.
--------------------------
Choose &quot;--custom--&quot; in the material combo box (or in the object combo box of heat radiation) to type your own values: the constant fields become writable, and the values typed there are used for the calculation.</source>
        <translation>Costanti personalizzate.
-------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------
Scegli &quot;--personalizzato--&quot; nell’elenco dei materiali (o nell’elenco degli oggetti dell’irraggiamento termico) per inserire i tuoi valori: i campi delle costanti diventano modificabili, e i valori inseriti lì sono usati per il calcolo.</translation>
    </message>
    <message>
        <source>Material constants validity check.
----------------------------------
The minimum and maximum of each material constant are the smallest and the biggest values of the textbook&apos;s tables; a typed value outside of them is rejected as implausible.
To calculate with such a value, switch the check off with &quot;Disable material constants checking&quot; in the menu &quot;Settings&quot;.</source>
        <translation>Controllo di validità delle costanti dei materiali.
----------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------
Il minimo e il massimo di ogni costante del materiale sono il valore più piccolo e quello più grande delle tabelle del libro di testo; un valore inserito al di fuori viene rifiutato come non plausibile.
Per calcolare con un tale valore, disattiva il controllo con &quot;Disattiva il controllo delle costanti&quot; nel menu &quot;Impostazioni&quot;.</translation>
    </message>
</context>
<context>
    <name>MaterialsFile</name>
    <message>
        <source>File error</source>
        <translation>Errore del file</translation>
    </message>
    <message>
        <source>The materials file &quot;%1&quot; cannot be read.</source>
        <translation>Il file dei materiali &quot;%1&quot; non può essere letto.</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>non trovato</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>una cartella, non un file</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>a read error</source>
        <translation>un errore di lettura</translation>
    </message>
    <message>
        <source>Only &quot;%1&quot; materials can be used.</source>
        <translation>Si possono usare solo materiali &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Looked for in:
%1

%2</source>
        <translation>Cercato in:
%1

%2</translation>
    </message>
    <message>
        <source>The materials file &quot;%1&quot; is too large to read (%2 bytes).</source>
        <translation>Il file dei materiali &quot;%1&quot; è troppo grande per essere letto (%2 byte).</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>Invalid or corrupted materials file!</source>
        <translation>File dei materiali non valido o danneggiato!</translation>
    </message>
</context>
<context>
    <name>MixingText</name>
    <message>
        <source>ice</source>
        <translation>ghiaccio</translation>
    </message>
    <message>
        <source>water</source>
        <translation>acqua</translation>
    </message>
    <message>
        <source>steam</source>
        <translation>vapore</translation>
    </message>
    <message>
        <source>Body %1</source>
        <translation>Corpo %1</translation>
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
        <translation>Mescolamento: Σ m · c · (t_f − t_i) + i termini di calore latente = 0</translation>
    </message>
    <message>
        <source>Heat lost to the surroundings is neglected; heat taken in is positive, heat given off negative.</source>
        <translation>Il calore disperso nell’ambiente è trascurato; il calore assorbito è positivo, il calore ceduto negativo.</translation>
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
        <translation>%1 di %2 fonde; %3 resta %2 a %4</translation>
    </message>
    <message>
        <source>%1 of the %2 freezes; %3 stays %2 at %4</source>
        <translation>%1 di %2 solidifica; %3 resta %2 a %4</translation>
    </message>
    <message>
        <source>%1 of the %2 boils; %3 stays %2 at %4</source>
        <translation>%1 di %2 vaporizza; %3 resta %2 a %4</translation>
    </message>
    <message>
        <source>%1 of the %2 condenses; %3 stays %2 at %4</source>
        <translation>%1 di %2 condensa; %3 resta %2 a %4</translation>
    </message>
    <message>
        <source>The final temperature is below absolute zero.</source>
        <translation>La temperatura finale è sotto lo zero assoluto.</translation>
    </message>
    <message>
        <source>No solution: the start temperature of body %1 would be below absolute zero.</source>
        <translation>Nessuna soluzione: la temperatura iniziale del corpo %1 sarebbe sotto lo zero assoluto.</translation>
    </message>
    <message>
        <source>The start temperature of body %1 is below absolute zero.</source>
        <translation>La temperatura iniziale del corpo %1 è sotto lo zero assoluto.</translation>
    </message>
    <message>
        <source>%1 has no specific heat of the %2: choose the custom entry and type it.</source>
        <extracomment>&quot;Body 2 has no specific heat of the gas: choose the custom entry and type it.&quot;</extracomment>
        <translation>%1 non ha un calore specifico del %2: scegli &quot;--personalizzato--&quot; e inseriscilo.</translation>
    </message>
    <message>
        <source>The mass of body %1 cannot be negative.</source>
        <translation>La massa del corpo %1 non può essere negativa.</translation>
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
        <translation>Il calore assorbito è positivo, il calore ceduto negativo.</translation>
    </message>
    <message>
        <source>Δt is the hot side&apos;s temperature t₁ minus the cold side&apos;s t₂.</source>
        <translation>Δt è la temperatura t₁ del lato caldo meno quella t₂ del lato freddo.</translation>
    </message>
    <message>
        <source>T₁ is the object, T₂ its environment; P is negative when the object loses heat.</source>
        <translation>T₁ è l’oggetto, T₂ il suo ambiente; P è negativa quando l’oggetto perde calore.</translation>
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
        <translation>Non arrotondato: %1</translation>
    </message>
    <message>
        <source>Choose the quantity to solve for: the button before its name.</source>
        <translation>Scegli la grandezza incognita: il pulsante davanti al suo nome.</translation>
    </message>
    <message>
        <source>%1: a value is missing.</source>
        <translation>%1: manca un valore.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: type %2 and choose %3 in the unit list</source>
        <extracomment>A number typed with its unit: &quot;&quot;50 g&quot;: type 50 and choose g in the unit list&quot;.</extracomment>
        <translation>&quot;%1&quot;: inserisci %2 e scegli %3 nell’elenco delle unità</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: &quot;%2&quot; non è un numero.</translation>
    </message>
    <message>
        <source>No solution: %1 would be below absolute zero.</source>
        <translation>Nessuna soluzione: %1 sarebbe sotto lo zero assoluto.</translation>
    </message>
    <message>
        <source>%1 is below absolute zero.</source>
        <translation>%1 è sotto lo zero assoluto.</translation>
    </message>
    <message>
        <source>No solution: %1 would be negative. Mind the signs: heat given off and a fall in temperature are negative.</source>
        <translation>Nessuna soluzione: il valore cercato (%1) sarebbe negativo. Attenzione ai segni: il calore ceduto e un calo di temperatura sono negativi.</translation>
    </message>
    <message>
        <source>%1 cannot be negative.</source>
        <translation>%1: il valore non può essere negativo.</translation>
    </message>
    <message>
        <source>Emissivity must be a value between 0 and 1!</source>
        <translation>L’emissività deve essere un valore tra 0 e 1!</translation>
    </message>
    <message>
        <source>No solution: T₁ and T₂ are equal, so T₂⁴ − T₁⁴ = 0, and the formula divides by it.</source>
        <translation>Nessuna soluzione: T₁ e T₂ sono uguali, quindi T₂⁴ − T₁⁴ = 0, e la formula divide per questo valore.</translation>
    </message>
    <message>
        <source>No solution: %1 = 0, and the formula divides by it.</source>
        <translation>Nessuna soluzione: %1 = 0, e la formula divide per questo valore.</translation>
    </message>
    <message>
        <source>No solution: the numbers leave the range the program can compute with.</source>
        <translation>Nessuna soluzione: i numeri escono dall’intervallo con cui il programma può calcolare.</translation>
    </message>
    <message>
        <source>Note: %1 %2 lies outside the materials&apos; range, %3 to %4 %5.</source>
        <extracomment>A constant outside the main window&apos;s limits: &quot;Note: Specific heat 5000 J/kg·°C lies outside the materials&apos; range, 128 to 4186 J/kg·°C.&quot;</extracomment>
        <translation>Nota: %1 %2 è fuori dall’intervallo dei materiali, da %3 a %4 %5.</translation>
    </message>
    <message>
        <source>Alt+P solves for another quantity</source>
        <extracomment>A key named in the result field&apos;s description, after &quot;Alt+W shows the working&quot;.</extracomment>
        <translation>Alt+P calcola un’altra grandezza</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>senza unità</translation>
    </message>
    <message>
        <source>Solve for another quantity…</source>
        <translation>Calcola un’altra grandezza…</translation>
    </message>
    <message>
        <source>%1 = %2 (significant figures: %3)</source>
        <extracomment>The last line: the answer rounded, and the number of figures: &quot;m = 50.0 g (significant figures: 3)&quot;.</extracomment>
        <translation>%1 = %2 (cifre significative: %3)</translation>
    </message>
    <message>
        <source>Relation: %1</source>
        <extracomment>The first line of the solver&apos;s working: &quot;Relation: Q = c · m · Δt&quot;.</extracomment>
        <translation>Relazione: %1</translation>
    </message>
    <message>
        <source>Rearranged: %1</source>
        <extracomment>The relation solved for the unknown: &quot;Rearranged: m = Q / (c · Δt)&quot;.</extracomment>
        <translation>Formula inversa: %1</translation>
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
        <translation>Nessuna soluzione: l’emissività ε sarebbe maggiore di 1.</translation>
    </message>
    <message>
        <source>No solution: T₂⁴ − P / (σ · ε · A) is below zero, so no temperature of the object gives this power.</source>
        <translation>Nessuna soluzione: T₂⁴ − P / (σ · ε · A) è negativo, quindi nessuna temperatura dell’oggetto dà questa potenza.</translation>
    </message>
    <message>
        <source>No solution: T₁⁴ + P / (σ · ε · A) is below zero, so no temperature of the environment gives this power.</source>
        <translation>Nessuna soluzione: T₁⁴ + P / (σ · ε · A) è negativo, quindi nessuna temperatura dell’ambiente dà questa potenza.</translation>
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
        <translation>Chiudi</translation>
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
        <translation>Alcuni semplici calcoli su temperatura e calore.</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Temperatura 1</translation>
    </message>
    <message>
        <source>Temperature of the object</source>
        <translation>Temperatura dell’oggetto</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Temperatura 2</translation>
    </message>
    <message>
        <source>Temperature of the environment</source>
        <translation>Temperatura dell’ambiente</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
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
        <translation>Temperature in Celsius, Fahrenheit e Kelvin</translation>
    </message>
    <message>
        <source> Linear expansion</source>
        <translation> Dilatazione lineare</translation>
    </message>
    <message>
        <source> Volume expansion</source>
        <translation> Dilatazione volumica</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>“blackbody” radiator</source>
        <translation>radiatore “corpo nero”</translation>
    </message>
    <message>
        <source>perfect reflector</source>
        <translation>riflettore perfetto</translation>
    </message>
    <message>
        <source>tungsten light bulb filaments</source>
        <translation>filamenti di lampadina al tungsteno</translation>
    </message>
    <message>
        <source>carbon black</source>
        <translation>nerofumo</translation>
    </message>
    <message>
        <source>human skin (infrared)</source>
        <translation>pelle umana (infrarosso)</translation>
    </message>
    <message>
        <source>--custom--</source>
        <translation>--personalizzato--</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Punto di fusione</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Linear expansion</source>
        <translation>Dilatazione lineare</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calcolo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Temperature scales</source>
        <translation>Scale di temperatura</translation>
    </message>
    <message>
        <source>Thermal expansion</source>
        <translation>Dilatazione termica</translation>
    </message>
    <message>
        <source>Heat transfer</source>
        <translation>Trasferimento di calore</translation>
    </message>
    <message>
        <source>Phase changes</source>
        <translation>Cambiamenti di stato</translation>
    </message>
    <message>
        <source>Heat conduction</source>
        <translation>Conduzione termica</translation>
    </message>
    <message>
        <source>Heat radiation</source>
        <translation>Irraggiamento termico</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Heat quantities in kcal</source>
        <translation>Quantità di calore in kcal</translation>
    </message>
    <message>
        <source>Disable material constants checking</source>
        <translation>Disattiva il controllo delle costanti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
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
        <translation>Temperatura dell’oggetto &quot;caldo&quot;</translation>
    </message>
    <message>
        <source>Temperature of the &quot;cold&quot; object</source>
        <translation>Temperatura dell’oggetto &quot;freddo&quot;</translation>
    </message>
    <message>
        <source> Melting</source>
        <translation> Fusione</translation>
    </message>
    <message>
        <source> Vaporization</source>
        <translation> Vaporizzazione</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Massa</translation>
    </message>
    <message>
        <source>Surface area</source>
        <translation>Area della superficie</translation>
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
        <translation>Coefficiente di dilatazione lineare (1/°C)</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion (1/°C)</source>
        <translation>Coefficiente di dilatazione volumica (1/°C)</translation>
    </message>
    <message>
        <source>Specific Heat (%1/kg·°C)</source>
        <translation>Calore specifico (%1/kg·°C)</translation>
    </message>
    <message>
        <source>Specific heat (%1/kg·°C)</source>
        <translation>Calore specifico (%1/kg·°C)</translation>
    </message>
    <message>
        <source>Latent heat of fusion (%1/kg)</source>
        <translation>Calore latente di fusione (%1/kg)</translation>
    </message>
    <message>
        <source>Latent heat of vaporization (%1/kg)</source>
        <translation>Calore latente di vaporizzazione (%1/kg)</translation>
    </message>
    <message>
        <source>Thermal conductivity (W/m°C)</source>
        <translation>Conducibilità termica (W/m°C)</translation>
    </message>
    <message>
        <source>Object emissivity</source>
        <translation>Emissività dell’oggetto</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Punto di ebollizione</translation>
    </message>
    <message>
        <source>Volume expansion</source>
        <translation>Dilatazione volumica</translation>
    </message>
    <message>
        <source>Heat of fusion</source>
        <translation>Calore di fusione</translation>
    </message>
    <message>
        <source>Heat of vaporization</source>
        <translation>Calore di vaporizzazione</translation>
    </message>
    <message>
        <source>Rate of heat transfer</source>
        <translation>Potenza termica</translation>
    </message>
    <message>
        <source>Net rate of heat transfer</source>
        <translation>Potenza termica netta</translation>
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
        <translation>lunghezza</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volume</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>massa</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>area della superficie</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>spessore</translation>
    </message>
    <message>
        <source>expansion coefficient</source>
        <translation>coefficiente di dilatazione</translation>
    </message>
    <message>
        <source>specific heat</source>
        <translation>calore specifico</translation>
    </message>
    <message>
        <source>latent heat</source>
        <translation>calore latente</translation>
    </message>
    <message>
        <source>thermal conductivity</source>
        <translation>conducibilità termica</translation>
    </message>
    <message>
        <source>emissivity</source>
        <translation>emissività</translation>
    </message>
    <message>
        <source>Temperature cannot be under absolute zero!</source>
        <translation>La temperatura non può essere sotto lo zero assoluto!</translation>
    </message>
    <message>
        <source>Emissivity must be a value between 0 and 1!</source>
        <translation>L’emissività deve essere un valore tra 0 e 1!</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion is supposed to be between %1 and %2!</source>
        <translation>Il coefficiente di dilatazione lineare dovrebbe essere tra %1 e %2!</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion is supposed to be between %1 and %2!</source>
        <translation>Il coefficiente di dilatazione volumica dovrebbe essere tra %1 e %2!</translation>
    </message>
    <message>
        <source>Specific heat is supposed to be between %1 and %2!</source>
        <translation>Il calore specifico dovrebbe essere tra %1 e %2!</translation>
    </message>
    <message>
        <source>Latent heat of fusion is supposed to be between %1 and %2!</source>
        <translation>Il calore latente di fusione dovrebbe essere tra %1 e %2!</translation>
    </message>
    <message>
        <source>Latent heat of vaporization is supposed to be between %1 and %2!</source>
        <translation>Il calore latente di vaporizzazione dovrebbe essere tra %1 e %2!</translation>
    </message>
    <message>
        <source>Thermal Conductivity is supposed to be between %1 and %2!</source>
        <translation>La conducibilità termica dovrebbe essere tra %1 e %2!</translation>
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
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>solido</translation>
    </message>
    <message>
        <source>solid (ice)</source>
        <translation>solido (ghiaccio)</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>liquido</translation>
    </message>
    <message>
        <source>gasiform</source>
        <translation>aeriforme</translation>
    </message>
    <message>
        <source>gasiform (steam)</source>
        <translation>aeriforme (vapore)</translation>
    </message>
    <message>
        <source>liquid or gasiform</source>
        <translation>liquido o aeriforme</translation>
    </message>
    <message>
        <source>solid or liquid</source>
        <translation>solido o liquido</translation>
    </message>
    <message>
        <source>Invalid or missing value for %1!</source>
        <translation>Valore non valido o mancante: %1!</translation>
    </message>
    <message>
        <source>Phase of material at actual t° = %1</source>
        <translation>Stato del materiale a t° = %1</translation>
    </message>
    <message>
        <source>Phase of %1 at actual t° = %2</source>
        <translation>Stato di %1 a t° = %2</translation>
    </message>
    <message>
        <source>Data error</source>
        <translation>Errore nei dati</translation>
    </message>
    <message>
        <source>&quot;Hot&quot; object temperature must be greater than &quot;cold&quot; object temperature. Values will be exchanged!</source>
        <translation>La temperatura dell’oggetto &quot;caldo&quot; deve essere maggiore di quella dell’oggetto &quot;freddo&quot;. I valori saranno scambiati!</translation>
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
        <translation>Calcola una grandezza incognita</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>Relazione</translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation>Differenza di temperatura</translation>
    </message>
    <message>
        <source>Linear expansion</source>
        <translation>Dilatazione lineare</translation>
    </message>
    <message>
        <source>Volume expansion</source>
        <translation>Dilatazione volumica</translation>
    </message>
    <message>
        <source>Heat transfer</source>
        <translation>Trasferimento di calore</translation>
    </message>
    <message>
        <source>Phase change</source>
        <translation>Cambiamento di stato</translation>
    </message>
    <message>
        <source>Heat conduction</source>
        <translation>Conduzione termica</translation>
    </message>
    <message>
        <source>Heat radiation</source>
        <translation>Irraggiamento termico</translation>
    </message>
    <message>
        <source>Heat over a time</source>
        <translation>Calore in un tempo</translation>
    </message>
    <message>
        <source>Temperature difference Δt</source>
        <translation>Differenza di temperatura Δt</translation>
    </message>
    <message>
        <source>Two temperatures</source>
        <translation>Due temperature</translation>
    </message>
    <message>
        <source>Fusion (melting or freezing)</source>
        <translation>Fusione (o solidificazione)</translation>
    </message>
    <message>
        <source>Vaporization (boiling or condensing)</source>
        <translation>Vaporizzazione (o condensazione)</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Solve for</source>
        <translation>Incognita</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Temperature 1 t₁</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Temperatura 1 t₁</translation>
    </message>
    <message>
        <source>Solve for temperature 1</source>
        <translation>Calcola la temperatura 1</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Temperatura 1</translation>
    </message>
    <message>
        <source>Temperature 1 unit</source>
        <translation>Unità della temperatura 1</translation>
    </message>
    <message>
        <source>Temperature 2 t₂</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Temperatura 2 t₂</translation>
    </message>
    <message>
        <source>Solve for temperature 2</source>
        <translation>Calcola la temperatura 2</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Temperatura 2</translation>
    </message>
    <message>
        <source>Temperature 2 unit</source>
        <translation>Unità della temperatura 2</translation>
    </message>
    <message>
        <source>Temperature difference Δt</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Differenza di temperatura Δt</translation>
    </message>
    <message>
        <source>Solve for temperature difference</source>
        <translation>Calcola la differenza di temperatura</translation>
    </message>
    <message>
        <source>Temperature difference unit</source>
        <translation>Unità della differenza di temperatura</translation>
    </message>
    <message>
        <source>Change in length ΔL</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Variazione di lunghezza ΔL</translation>
    </message>
    <message>
        <source>Solve for change in length</source>
        <translation>Calcola la variazione di lunghezza</translation>
    </message>
    <message>
        <source>Change in length</source>
        <translation>Variazione di lunghezza</translation>
    </message>
    <message>
        <source>Change in length unit</source>
        <translation>Unità della variazione di lunghezza</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion α</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Coefficiente di dilatazione lineare α</translation>
    </message>
    <message>
        <source>Solve for coefficient of linear expansion</source>
        <translation>Calcola il coefficiente di dilatazione lineare</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion</source>
        <translation>Coefficiente di dilatazione lineare</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion unit</source>
        <translation>Unità del coefficiente di dilatazione lineare</translation>
    </message>
    <message>
        <source>Length L</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Lunghezza L</translation>
    </message>
    <message>
        <source>Solve for length</source>
        <translation>Calcola la lunghezza</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Length unit</source>
        <translation>Unità della lunghezza</translation>
    </message>
    <message>
        <source>Change in volume ΔV</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Variazione di volume ΔV</translation>
    </message>
    <message>
        <source>Solve for change in volume</source>
        <translation>Calcola la variazione di volume</translation>
    </message>
    <message>
        <source>Change in volume</source>
        <translation>Variazione di volume</translation>
    </message>
    <message>
        <source>Change in volume unit</source>
        <translation>Unità della variazione di volume</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion β</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Coefficiente di dilatazione volumica β</translation>
    </message>
    <message>
        <source>Solve for coefficient of volume expansion</source>
        <translation>Calcola il coefficiente di dilatazione volumica</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion</source>
        <translation>Coefficiente di dilatazione volumica</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion unit</source>
        <translation>Unità del coefficiente di dilatazione volumica</translation>
    </message>
    <message>
        <source>Volume V</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Volume V</translation>
    </message>
    <message>
        <source>Solve for volume</source>
        <translation>Calcola il volume</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume unit</source>
        <translation>Unità del volume</translation>
    </message>
    <message>
        <source>Heat Q</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Calore Q</translation>
    </message>
    <message>
        <source>Solve for heat</source>
        <translation>Calcola il calore</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Calore</translation>
    </message>
    <message>
        <source>Heat unit</source>
        <translation>Unità del calore</translation>
    </message>
    <message>
        <source>Specific heat c</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Calore specifico c</translation>
    </message>
    <message>
        <source>Solve for specific heat</source>
        <translation>Calcola il calore specifico</translation>
    </message>
    <message>
        <source>Specific heat</source>
        <translation>Calore specifico</translation>
    </message>
    <message>
        <source>Specific heat unit</source>
        <translation>Unità del calore specifico</translation>
    </message>
    <message>
        <source>Mass m</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Massa m</translation>
    </message>
    <message>
        <source>Solve for mass</source>
        <translation>Calcola la massa</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Massa</translation>
    </message>
    <message>
        <source>Mass unit</source>
        <translation>Unità della massa</translation>
    </message>
    <message>
        <source>Latent heat L</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Calore latente L</translation>
    </message>
    <message>
        <source>Solve for latent heat</source>
        <translation>Calcola il calore latente</translation>
    </message>
    <message>
        <source>Latent heat</source>
        <translation>Calore latente</translation>
    </message>
    <message>
        <source>Latent heat unit</source>
        <translation>Unità del calore latente</translation>
    </message>
    <message>
        <source>Rate of heat transfer P</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Potenza termica P</translation>
    </message>
    <message>
        <source>Solve for rate of heat transfer</source>
        <translation>Calcola la potenza termica</translation>
    </message>
    <message>
        <source>Rate of heat transfer</source>
        <translation>Potenza termica</translation>
    </message>
    <message>
        <source>Rate of heat transfer unit</source>
        <translation>Unità della potenza termica</translation>
    </message>
    <message>
        <source>Solve for thermal conductivity</source>
        <translation>Calcola la conducibilità termica</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>Conducibilità termica</translation>
    </message>
    <message>
        <source>Thermal conductivity unit</source>
        <translation>Unità della conducibilità termica</translation>
    </message>
    <message>
        <source>Area A</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Area A</translation>
    </message>
    <message>
        <source>Solve for area</source>
        <translation>Calcola l’area</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Area unit</source>
        <translation>Unità dell’area</translation>
    </message>
    <message>
        <source>Thickness d</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Spessore d</translation>
    </message>
    <message>
        <source>Solve for thickness</source>
        <translation>Calcola lo spessore</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Thickness unit</source>
        <translation>Unità dello spessore</translation>
    </message>
    <message>
        <source>Solve for emissivity</source>
        <translation>Calcola l’emissività</translation>
    </message>
    <message>
        <source>Emissivity</source>
        <translation>Emissività</translation>
    </message>
    <message>
        <source>Emissivity unit</source>
        <translation>Unità dell’emissività</translation>
    </message>
    <message>
        <source>Time t</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Tempo t</translation>
    </message>
    <message>
        <source>Solve for time</source>
        <translation>Calcola il tempo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Time unit</source>
        <translation>Unità del tempo</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Answer unit</source>
        <translation>Unità del risultato</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Svolgimento</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>What a screen reader says when the answer changes: &quot;Mass: 50.0 g&quot;.</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>The answer is rounded to the fewest significant figures among the values used; trailing zeros count, after a decimal point and at the end of a whole number (50.0 has three, 1500 four).</source>
        <translation>Il risultato è arrotondato al minor numero di cifre significative tra i valori usati; gli zeri finali contano, dopo la virgola e alla fine di un numero intero (50,0 ne ha tre, 1500 quattro).</translation>
    </message>
    <message>
        <source>Thermal conductivity k</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Conducibilità termica k</translation>
    </message>
    <message>
        <source>Emissivity ε</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Emissività ε</translation>
    </message>
    <message>
        <source>Heating through phase changes</source>
        <translation>Riscaldamento con cambiamenti di stato</translation>
    </message>
    <message>
        <source>Specific heat of the solid</source>
        <translation>Calore specifico del solido</translation>
    </message>
    <message>
        <source>Specific heat of the liquid</source>
        <translation>Calore specifico del liquido</translation>
    </message>
    <message>
        <source>Specific heat of the gas</source>
        <translation>Calore specifico del gas</translation>
    </message>
    <message>
        <source>%1 unit</source>
        <extracomment>The accessible name of a unit list: &quot;Specific heat of the solid unit&quot;.
----------
The accessible name of a unit list: &quot;Mass of body 2 unit&quot;.</extracomment>
        <translation>Unità: %1</translation>
    </message>
    <message>
        <source>Unrounded: %1 %2</source>
        <extracomment>The answer beside its rounded value: &quot;Unrounded: 3096000 J&quot;.</extracomment>
        <translation>Non arrotondato: %1 %2</translation>
    </message>
    <message>
        <source>Mixing</source>
        <translation>Mescolamento</translation>
    </message>
    <message>
        <source>Material of body %1</source>
        <translation>Materiale del corpo %1</translation>
    </message>
    <message>
        <source>Mass of body %1</source>
        <translation>Massa del corpo %1</translation>
    </message>
    <message>
        <source>Solve for the mass of body %1</source>
        <translation>Calcola la massa del corpo %1</translation>
    </message>
    <message>
        <source>Specific heat of body %1</source>
        <translation>Calore specifico del corpo %1</translation>
    </message>
    <message>
        <source>Solve for the specific heat of body %1</source>
        <translation>Calcola il calore specifico del corpo %1</translation>
    </message>
    <message>
        <source>Start temperature of body %1</source>
        <translation>Temperatura iniziale del corpo %1</translation>
    </message>
    <message>
        <source>Solve for the start temperature of body %1</source>
        <translation>Calcola la temperatura iniziale del corpo %1</translation>
    </message>
    <message>
        <source>Final temperature t_f</source>
        <translation>Temperatura finale t_f</translation>
    </message>
    <message>
        <source>Final temperature</source>
        <translation>Temperatura finale</translation>
    </message>
    <message>
        <source>Solve for the final temperature</source>
        <translation>Calcola la temperatura finale</translation>
    </message>
    <message>
        <source>Add a body</source>
        <translation>Aggiungi un corpo</translation>
    </message>
    <message>
        <source>Remove a body</source>
        <translation>Rimuovi un corpo</translation>
    </message>
    <message>
        <source>Heat lost to the surroundings is neglected.</source>
        <translation>Il calore disperso nell’ambiente è trascurato.</translation>
    </message>
    <message>
        <source>Start temperature t₁</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Temperatura iniziale t₁</translation>
    </message>
    <message>
        <source>Solve for the start temperature</source>
        <translation>Calcola la temperatura iniziale</translation>
    </message>
    <message>
        <source>Start temperature</source>
        <translation>Temperatura iniziale</translation>
    </message>
    <message>
        <source>End temperature t₂</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Temperatura finale t₂</translation>
    </message>
    <message>
        <source>Solve for the end temperature</source>
        <translation>Calcola la temperatura finale</translation>
    </message>
    <message>
        <source>End temperature</source>
        <translation>Temperatura finale</translation>
    </message>
    <message>
        <source>Phase at the start</source>
        <translation>Stato all’inizio</translation>
    </message>
    <message>
        <source>Phase at the end</source>
        <translation>Stato alla fine</translation>
    </message>
</context>
<context>
    <name>TfWorking</name>
    <message>
        <source>Working</source>
        <translation>Svolgimento</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>WorkingText</name>
    <message>
        <source>linear</source>
        <translation>lineare</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volumica</translation>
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
        <translation>%1 = %2, come inserito</translation>
    </message>
    <message>
        <source>%1 = %2 + %3 K = %4 K</source>
        <translation>%1 = %2 + %3 K = %4 K</translation>
    </message>
    <message>
        <source>Hot and cold were exchanged, the hot object comes first: t₁ = %1, t₂ = %2</source>
        <translation>Caldo e freddo sono stati scambiati, l’oggetto caldo viene per primo: t₁ = %1, t₂ = %2</translation>
    </message>
    <message>
        <source>%1 (typed %2)</source>
        <translation>%1 (inserito: %2)</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>personalizzato</translation>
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
        <translation>P &gt; 0: l’oggetto riceve calore dal suo ambiente</translation>
    </message>
    <message>
        <source>P &lt; 0: the object loses heat to its environment</source>
        <translation>P &lt; 0: l’oggetto cede calore al suo ambiente</translation>
    </message>
    <message>
        <source>P = 0: the object neither gains nor loses heat</source>
        <translation>P = 0: l’oggetto non riceve né cede calore</translation>
    </message>
    <message>
        <source>%1 = %2 %3</source>
        <extracomment>A value with its symbol and unit: a given one, as in &quot;m = 1 kg&quot;, or the result, as in &quot;Q = 334.88 kJ&quot;.</extracomment>
        <translation>%1 = %2 %3</translation>
    </message>
    <message>
        <source>Nothing to show yet: the working appears here after a successful calculation in this mode.</source>
        <translation>Ancora niente da mostrare: lo svolgimento compare qui dopo un calcolo riuscito in questa modalità.</translation>
    </message>
    <message>
        <source>Show the working</source>
        <translation>Mostra lo svolgimento</translation>
    </message>
    <message>
        <source>%1 = %2 − %3 °C = %4 °C</source>
        <translation>%1 = %2 − %3 °C = %4 °C</translation>
    </message>
    <message>
        <source>t = %1 °C: boiling point %2 °C ≤ t, so %3</source>
        <translation>t = %1 °C: punto di ebollizione %2 °C ≤ t, quindi %3</translation>
    </message>
    <message>
        <source>t = %1 °C: melting point %2 °C ≤ t &lt; boiling point %3 °C, so %4</source>
        <translation>t = %1 °C: punto di fusione %2 °C ≤ t &lt; punto di ebollizione %3 °C, quindi %4</translation>
    </message>
    <message>
        <source>t = %1 °C: t &lt; melting point %2 °C, so %3</source>
        <translation>t = %1 °C: t &lt; punto di fusione %2 °C, quindi %3</translation>
    </message>
    <message>
        <source>t = %1 °C: no melting point was typed, so %2</source>
        <translation>t = %1 °C: non è stato inserito un punto di fusione, quindi %2</translation>
    </message>
    <message>
        <source>t = %1 °C: no boiling point was typed, so %2</source>
        <translation>t = %1 °C: non è stato inserito un punto di ebollizione, quindi %2</translation>
    </message>
    <message>
        <source>t = %1 °C: melting point %2 °C ≤ t, so %3</source>
        <translation>t = %1 °C: punto di fusione %2 °C ≤ t, quindi %3</translation>
    </message>
    <message>
        <source>t = %1 °C: boiling point %2 °C &lt; t, so %3</source>
        <translation>t = %1 °C: punto di ebollizione %2 °C &lt; t, quindi %3</translation>
    </message>
    <message>
        <source>t = %1 °C: t ≤ boiling point %2 °C, so %3</source>
        <translation>t = %1 °C: t ≤ punto di ebollizione %2 °C, quindi %3</translation>
    </message>
    <message>
        <source>Alt+W shows the working</source>
        <extracomment>A key named in the result field&apos;s description, after other keys: &quot;Alt+M, Alt+W shows the working&quot;.</extracomment>
        <translation>Alt+W mostra lo svolgimento</translation>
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
        <translation>fusione o solidificazione</translation>
    </message>
    <message>
        <source>vaporization or condensation</source>
        <translation>vaporizzazione o condensazione</translation>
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
        <translation>Lo stesso calore è assorbito nella fusione e ceduto nella solidificazione</translation>
    </message>
    <message>
        <source>The same heat is absorbed in vaporization and released in condensation</source>
        <translation>Lo stesso calore è assorbito nella vaporizzazione e ceduto nella condensazione</translation>
    </message>
    <message>
        <source>t₁ is the temperature of the hot object, t₂ that of the cold object</source>
        <translation>t₁ è la temperatura dell’oggetto caldo, t₂ quella dell’oggetto freddo</translation>
    </message>
    <message>
        <source>T₁ is the temperature of the object, T₂ that of the environment</source>
        <translation>T₁ è la temperatura dell’oggetto, T₂ quella dell’ambiente</translation>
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
        <translation>Esattamente al punto di fusione lo stato mostrato è quello dopo la fusione</translation>
    </message>
    <message>
        <source>At exactly the boiling point the phase shown is the one after vaporization</source>
        <translation>Esattamente al punto di ebollizione lo stato mostrato è quello dopo la vaporizzazione</translation>
    </message>
    <message>
        <source>At exactly the boiling point the phase shown is the one before vaporization</source>
        <translation>Esattamente al punto di ebollizione lo stato mostrato è quello prima della vaporizzazione</translation>
    </message>
    <message>
        <source>%1 = %2 %3 (%4 %3 before rounding to two decimals)</source>
        <translation>%1 = %2 %3 (%4 %3 prima dell’arrotondamento a due decimali)</translation>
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
