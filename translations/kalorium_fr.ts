<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About &quot;Kalorium&quot;</source>
        <translation>À propos de «&#xa0;Kalorium&#xa0;»</translation>
    </message>
    <message>
        <source>Physics:
Some simple calculations, concerning temperature and heat.

Version 1.0, August 2020, made by the Kalorium team.</source>
        <translation>Physique&#xa0;:
Quelques calculs simples sur la température et la chaleur.

Version 1.0, août 2020, réalisé par l’équipe Kalorium.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Division by zero.</source>
        <translation>Division par zéro.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Dépassement de capacité en virgule flottante.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Opération en virgule flottante invalide.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre valide.</translation>
    </message>
    <message>
        <source>Kalorium</source>
        <translation>Kalorium</translation>
    </message>
    <message>
        <source>Choose OK to go on working, or Abort to end Kalorium now.</source>
        <translation>Choisissez OK pour continuer, ou Abandonner pour quitter Kalorium maintenant.</translation>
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
        <translation>solide</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>liquide</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gaz</translation>
    </message>
    <message>
        <source>Melting</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>Freezing</source>
        <translation>Solidification</translation>
    </message>
    <message>
        <source>Boiling</source>
        <translation>Ébullition</translation>
    </message>
    <message>
        <source>Condensing</source>
        <translation>Liquéfaction</translation>
    </message>
    <message>
        <source>%1 at %2: Q = %3m · %4 = %3%5 · %6 = %7</source>
        <extracomment>A phase change: &quot;Melting at 0 °C: Q = m · L_f = 1.00 kg · 334000 J/kg = 334000 J&quot;.</extracomment>
        <translation>%1 à %2&#xa0;: Q = %3m · %4 = %3%5 · %6 = %7</translation>
    </message>
    <message>
        <source>Heating through phase changes: Q = the sum of the stages&apos; heats</source>
        <translation>Chauffage avec changements d’état&#xa0;: Q = la somme des chaleurs des étapes</translation>
    </message>
    <message>
        <source>Heat taken in is positive, heat given off negative.</source>
        <translation>La chaleur reçue est positive, la chaleur cédée négative.</translation>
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
        <translation>Le tableau donne une seule capacité thermique massique&#xa0;; elle vaut pour tous les états.</translation>
    </message>
    <message>
        <source>; t = Q / P = %1</source>
        <extracomment>A stage&apos;s time with the heater: &quot;; t = Q / P = 41.8 s&quot;.</extracomment>
        <translation>&#xa0;; t = Q / P = %1</translation>
    </message>
    <message>
        <source>Total: Q = %1</source>
        <translation>Total&#xa0;: Q = %1</translation>
    </message>
    <message>
        <source>Total time: t = %1</source>
        <translation>Durée totale&#xa0;: t = %1</translation>
    </message>
    <message>
        <source>%1 = %2 %3 (significant figures: %4)</source>
        <extracomment>The last line: &quot;Q = 3100 kJ (significant figures: 2)&quot;.</extracomment>
        <translation>%1 = %2 %3 (chiffres significatifs&#xa0;: %4)</translation>
    </message>
    <message>
        <source>No solution: the end temperature would be below absolute zero.</source>
        <translation>Pas de solution&#xa0;: la température finale serait sous le zéro absolu.</translation>
    </message>
    <message>
        <source>A start or end temperature is below absolute zero.</source>
        <translation>Une température de départ ou d’arrivée est sous le zéro absolu.</translation>
    </message>
    <message>
        <source>%1 has no specific heat of the %2: type it.</source>
        <extracomment>&quot;Copper has no specific heat of the gas: type it.&quot;</extracomment>
        <translation>%1 n’a pas de capacité thermique massique pour le %2&#xa0;: saisissez-la.</translation>
    </message>
    <message>
        <source>%1 has a latent heat of fusion but no melting point.</source>
        <translation>%1 a une chaleur latente de fusion mais pas de point de fusion.</translation>
    </message>
    <message>
        <source>%1 has a latent heat of vaporization but no boiling point.</source>
        <translation>%1 a une chaleur latente de vaporisation mais pas de point d’ébullition.</translation>
    </message>
    <message>
        <source>%1 passes its melting point, but its latent heat of fusion is missing.</source>
        <translation>%1 dépasse son point de fusion, mais sa chaleur latente de fusion manque.</translation>
    </message>
    <message>
        <source>%1 passes its boiling point, but its latent heat of vaporization is missing.</source>
        <translation>%1 dépasse son point d’ébullition, mais sa chaleur latente de vaporisation manque.</translation>
    </message>
    <message>
        <source>The final temperature lies outside all the start temperatures.</source>
        <translation>La température finale est en dehors de toutes les températures de départ.</translation>
    </message>
    <message>
        <source>No solution: the unknown is multiplied by zero.</source>
        <translation>Pas de solution&#xa0;: l’inconnue est multipliée par zéro.</translation>
    </message>
    <message>
        <source>No solution: the answer would be negative. Mind the signs: heat given off is negative.</source>
        <translation>Pas de solution&#xa0;: le résultat serait négatif. Attention aux signes&#xa0;: la chaleur cédée est négative.</translation>
    </message>
    <message>
        <source>A mass, a specific heat or a power cannot be negative.</source>
        <translation>Une masse, une capacité thermique massique ou une puissance ne peut pas être négative.</translation>
    </message>
    <message>
        <source>Mixing takes 2 to 4 bodies.</source>
        <translation>Un mélange comprend de 2 à 4 corps.</translation>
    </message>
    <message>
        <source>No solution: the numbers leave the range the program can compute with.</source>
        <translation>Pas de solution&#xa0;: les nombres sortent du domaine que le programme peut calculer.</translation>
    </message>
    <message>
        <source>The %1 from %2 to %3: Q = m · c · Δt = %4 · %5 · (%6 − %7) = %8</source>
        <extracomment>A stage in one phase: &quot;The liquid from 0 °C to 100 °C: Q = m · c · Δt = 1.00 kg · 4186 J/kg·°C · (100 °C − 0 °C) = 418600 J&quot;.</extracomment>
        <translation>Le %1 de %2 à %3&#xa0;: Q = m · c · Δt = %4 · %5 · (%6 − %7) = %8</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>********************
* &quot;Kalorium&quot; help. *
********************</source>
        <translation>*************************
* Aide de «&#xa0;Kalorium&#xa0;». *
*************************</translation>
    </message>
    <message>
        <source>&quot;Kalorium&quot; is a simple physics application for some elementary calculations concerning temperature and heat.</source>
        <translation>«&#xa0;Kalorium&#xa0;» est une application de physique simple pour quelques calculs élémentaires sur la température et la chaleur.</translation>
    </message>
    <message>
        <source>Menu &quot;Calculation&quot;.
===================</source>
        <translation>Menu «&#xa0;Calcul&#xa0;».
================</translation>
    </message>
    <message>
        <source>This menu chooses the calculation. Fill in the fields that the chosen calculation shows and press the &quot;Calculation&quot; button; every value is checked first, and the first one that is missing or implausible is reported.</source>
        <translation>Ce menu choisit le calcul. Remplissez les champs que le calcul choisi affiche et appuyez sur le bouton «&#xa0;Calcul&#xa0;»&#xa0;; chaque valeur est d’abord vérifiée, et la première qui manque ou n’est pas plausible est signalée.</translation>
    </message>
    <message>
        <source>Temperature scales:
-------------------</source>
        <translation>Échelles de température&#xa0;:
-------------------------</translation>
    </message>
    <message>
        <source>Converts one or two temperatures between the Celsius, Fahrenheit and Kelvin scales:
 - Conversion from °C to °F:  Tf = (9/5)·Tc + 32
 - Conversion from °C to K :  Tk = Tc + 273.15
A conversion from °F to K goes through °C: the temperature is converted to Celsius first, then to Kelvin.</source>
        <translation>Convertit une ou deux températures entre les échelles Celsius, Fahrenheit et Kelvin&#xa0;:
 - Conversion de °C en °F&#xa0;:  Tf = (9/5)·Tc + 32
 - Conversion de °C en K &#xa0;:  Tk = Tc + 273,15
Une conversion de °F en K passe par les °C&#xa0;: la température est d’abord convertie en Celsius, puis en Kelvin.</translation>
    </message>
    <message>
        <source>All temperatures are entered in the unit chosen in the scales combo box, except the melting and boiling points of the phase changes, which are always in °C. The scales table is filled for every calculation, so the entered temperatures can always be read in all three scales.</source>
        <translation>Toutes les températures sont saisies dans l’unité choisie dans la liste des échelles, sauf les points de fusion et d’ébullition des changements d’état, toujours en °C. Le tableau des échelles est rempli à chaque calcul&#xa0;: les températures saisies s’y lisent toujours dans les trois échelles.</translation>
    </message>
    <message>
        <source>Temperature expansion.
----------------------</source>
        <translation>Dilatation thermique.
---------------------</translation>
    </message>
    <message>
        <source>Computes the change of length or volume of a body if the temperature changes from T1 to T2:
 - Length expansion: ΔL = α·L·ΔT
 - Volume expansion: ΔV = β·V·ΔT
where α (linear) and β (volume) are the expansion coefficients, material constants taken from the material list; L is the length in metres, V the volume in litres and ΔT the change of temperature.</source>
        <translation>Calcule la variation de longueur ou de volume d’un corps quand la température passe de T1 à T2&#xa0;:
 - Dilatation linéaire &#xa0;: ΔL = α·L·ΔT
 - Dilatation volumique&#xa0;: ΔV = β·V·ΔT
où α (linéaire) et β (volumique) sont les coefficients de dilatation, constantes du matériau tirées de la liste des matériaux&#xa0;; L est la longueur en mètres, V le volume en litres et ΔT la variation de température.</translation>
    </message>
    <message>
        <source>Heat transfer.
--------------</source>
        <translation>Transfert thermique.
--------------------</translation>
    </message>
    <message>
        <source>Computes the heat needed to warm a body (or given off when it cools) if the temperature changes from T1 to T2:
 - Q = m·c·ΔT
where m is the mass in kilograms and c the specific heat, a material constant taken from the material list.</source>
        <translation>Calcule la chaleur nécessaire pour chauffer un corps (ou cédée quand il refroidit) quand la température passe de T1 à T2&#xa0;:
 - Q = m·c·ΔT
où m est la masse en kilogrammes et c la capacité thermique massique, constante du matériau tirée de la liste des matériaux.</translation>
    </message>
    <message>
        <source>Phase changes.
--------------</source>
        <translation>Changements d’état.
-------------------</translation>
    </message>
    <message>
        <source>Computes the heat absorbed when a body melts or vaporizes, or released when it freezes or condenses:
 - Melting (freezing)         : Q = m·Lf
 - Vaporization (condensation): Q = m·Lv
where m is the mass and Lf and Lv are the latent heats of fusion and vaporization, material constants taken from the material list. The temperature may be left empty; when it is given, the program also tells the phase of the material at that temperature (solid, liquid or gasiform), from its melting and boiling points.</source>
        <translation>Calcule la chaleur absorbée quand un corps fond ou se vaporise, ou libérée quand il se solidifie ou se liquéfie&#xa0;:
 - Fusion (solidification)     &#xa0;: Q = m·Lf
 - Vaporisation (liquéfaction) &#xa0;: Q = m·Lv
où m est la masse et Lf et Lv les chaleurs latentes de fusion et de vaporisation, constantes du matériau tirées de la liste des matériaux. La température peut rester vide&#xa0;; si elle est donnée, le programme indique aussi l’état du matériau à cette température (solide, liquide ou gazeux), d’après ses points de fusion et d’ébullition.</translation>
    </message>
    <message>
        <source>Heat conduction.
----------------</source>
        <translation>Conduction thermique.
---------------------</translation>
    </message>
    <message>
        <source>Computes the rate of heat conducted through a slab of material from its hot side to its cold side:
 - P = [k·A·(Th - Tc)]/d
where k is the thermal conductivity, a material constant taken from the material list, A the surface area, d the thickness of the slab and Th, Tc the hot and the cold temperature.
Note: T1 is considered to be the hot temperature. If it is entered such that T1 &lt; T2, the program tells so with a message and exchanges the two temperatures before it calculates.</source>
        <translation>Calcule le flux thermique conduit à travers une plaque de matériau, de sa face chaude à sa face froide&#xa0;:
 - P = [k·A·(Th - Tc)]/d
où k est la conductivité thermique, constante du matériau tirée de la liste des matériaux, A l’aire de la surface, d l’épaisseur de la plaque et Th, Tc les températures chaude et froide.
Remarque&#xa0;: T1 est considérée comme la température chaude. Si elle est saisie de sorte que T1 &lt; T2, le programme le signale par un message et échange les deux températures avant de calculer.</translation>
    </message>
    <message>
        <source>Heat radiation.
---------------</source>
        <translation>Rayonnement thermique.
----------------------</translation>
    </message>
    <message>
        <source>Computes the net rate of heat transfer by radiation between an object and its surroundings: positive when the object takes in heat (the surroundings are hotter), negative when it gives heat off:
 - P = σ·A·e·(T24 - T14)
where T1 and T2 are the object resp. environment temperatures (in Kelvin), A is the surface area and σ is the Stefan-Boltzmann constant (5.67×10−8 J/s⋅m2⋅K4).
The emissivity e tells how well the surface radiates: it lies between 0 (a perfect reflector, which radiates nothing) and 1 (a black body, the ideal radiator). Choose an object from the object list, or &quot;--custom--&quot; to type the emissivity yourself.</source>
        <translation>Calcule le flux thermique net échangé par rayonnement entre un objet et son environnement&#xa0;: positif quand l’objet reçoit de la chaleur (l’environnement est plus chaud), négatif quand il en cède&#xa0;:
 - P = σ·A·e·(T24 - T14)
où T1 et T2 sont les températures de l’objet et de l’environnement (en kelvins), A l’aire de la surface et σ la constante de Stefan-Boltzmann (5,67×10−8 J/s⋅m2⋅K4).
L’émissivité e indique dans quelle mesure la surface rayonne&#xa0;: elle est comprise entre 0 (un réflecteur parfait, qui ne rayonne rien) et 1 (un corps noir, le radiateur idéal). Choisissez un objet dans la liste des objets, ou «&#xa0;--personnalisé--&#xa0;» pour saisir vous-même l’émissivité.</translation>
    </message>
    <message>
        <source>Exit.
-----</source>
        <translation>Quitter.
--------</translation>
    </message>
    <message>
        <source>Exit application.</source>
        <translation>Quitte l’application.</translation>
    </message>
    <message>
        <source>Menu &quot;Settings&quot;.
================</source>
        <translation>Menu «&#xa0;Paramètres&#xa0;».
====================</translation>
    </message>
    <message>
        <source>The two settings of this menu are switched on and off by choosing them; they hold until the program ends.</source>
        <translation>Les deux paramètres de ce menu s’activent et se désactivent en les choisissant&#xa0;; ils restent valables jusqu’à la fin du programme.</translation>
    </message>
    <message>
        <source>Heat quantities in kcal.
------------------------</source>
        <translation>Quantités de chaleur en kcal.
-----------------------------</translation>
    </message>
    <message>
        <source>Heat quantities are calculated and shown in joule (J or kJ) by default. With this option checked they are in kilocalories (kcal), and the specific and latent heats of the material list are shown in kcal/(kg·°C) and kcal/kg, too.</source>
        <translation>Les quantités de chaleur sont calculées et affichées en joules (J ou kJ) par défaut. Avec cette option cochée, elles sont en kilocalories (kcal), et les capacités thermiques massiques et chaleurs latentes de la liste des matériaux sont aussi affichées en kcal/(kg·°C) et kcal/kg.</translation>
    </message>
    <message>
        <source>Disable material constants checking.
------------------------------------</source>
        <translation>Désactiver le contrôle des constantes.
--------------------------------------</translation>
    </message>
    <message>
        <source>The program rejects senseless input, such as negative lengths or masses and temperatures below absolute zero. Besides, every material constant must lie between a minimum and a maximum, so that a mistyped value is caught before it gives a senseless result.
With this option checked the minimum and maximum of the material constants are not checked any more; the other checks stay.</source>
        <translation>Le programme refuse les saisies absurdes, comme des longueurs ou des masses négatives et des températures sous le zéro absolu. De plus, chaque constante du matériau doit être comprise entre un minimum et un maximum, afin qu’une valeur mal saisie soit détectée avant de donner un résultat absurde.
Avec cette option cochée, le minimum et le maximum des constantes des matériaux ne sont plus contrôlés&#xa0;; les autres contrôles restent.</translation>
    </message>
    <message>
        <source>Menu &quot;Help&quot;.
============</source>
        <translation>Menu «&#xa0;Aide&#xa0;».
==============</translation>
    </message>
    <message>
        <source>This menu gives information about the program.</source>
        <translation>Ce menu donne des informations sur le programme.</translation>
    </message>
    <message>
        <source>Help.
-----</source>
        <translation>Aide.
-----</translation>
    </message>
    <message>
        <source>Shows this help text. Choose it again, or press &quot;Close&quot;, to close the help window.</source>
        <translation>Affiche ce texte d’aide. Choisissez-le à nouveau, ou appuyez sur «&#xa0;Fermer&#xa0;», pour fermer la fenêtre d’aide.</translation>
    </message>
    <message>
        <source>About.
------</source>
        <translation>À propos.
---------</translation>
    </message>
    <message>
        <source>Shows the version of the program, its author and its date.</source>
        <translation>Affiche la version du programme, son auteur et sa date.</translation>
    </message>
    <message>
        <source>Temperature and heat related material constants.
================================================</source>
        <translation>Constantes des matériaux liées à la température et à la chaleur.
================================================================</translation>
    </message>
    <message>
        <source>The material list of each calculation is filled with the constants of a material data file, read once when the program starts.</source>
        <translation>La liste des matériaux de chaque calcul est remplie avec les constantes d’un fichier de données des matériaux, lu une fois au démarrage du programme.</translation>
    </message>
    <message>
        <source>Material constants data file.
-----------------------------</source>
        <translation>Fichier de données des constantes des matériaux.
------------------------------------------------</translation>
    </message>
    <message>
        <source>The file &quot;materials.txt&quot; holds standard constants for a list of materials, one material per line in fixed columns: the name, the state (&quot;S&quot; for a solid), then these values:
coefficient of linear expansion (in 1/°C; to be multiplied by 10-6), coefficient of volume expansion (in 1/°C; to be multiplied by 10-6), specific heat in J/kg⋅°C), specific heat in kcal/kg⋅°C), melting point (in °C), latent heat of fusion (in kJ/kg), latent heat of fusion (in kcal/kg), boiling point (in °C), latent heat of vaporization (in kJ/kg), latent heat of vaporization (in kcal/kg), thermal conductivity k(in W/m°C)
A value that is not known is left empty (or written as 0). A calculation leaves a material out of its list when the value it rests on is missing (the volume expansion coefficient, the specific heat in J, the heat of fusion in kJ or the thermal conductivity); any other missing value is shown as 0. The user may change the values or add new materials at his own risk: a damaged value ends the program with an error message when it starts.</source>
        <translation>Le fichier «&#xa0;materials.txt&#xa0;» contient des constantes usuelles pour une liste de matériaux, un matériau par ligne en colonnes fixes&#xa0;: le nom, l’état («&#xa0;S&#xa0;» pour un solide), puis ces valeurs&#xa0;:
coefficient de dilatation linéaire (en 1/°C&#xa0;; à multiplier par 10-6), coefficient de dilatation volumique (en 1/°C&#xa0;; à multiplier par 10-6), capacité thermique massique en J/kg⋅°C), capacité thermique massique en kcal/kg⋅°C), point de fusion (en °C), chaleur latente de fusion (en kJ/kg), chaleur latente de fusion (en kcal/kg), point d’ébullition (en °C), chaleur latente de vaporisation (en kJ/kg), chaleur latente de vaporisation (en kcal/kg), conductivité thermique k(en W/m°C)
Une valeur inconnue est laissée vide (ou écrite 0). Un calcul retire un matériau de sa liste quand la valeur dont il dépend manque (le coefficient de dilatation volumique, la capacité thermique massique en J, la chaleur de fusion en kJ ou la conductivité thermique)&#xa0;; toute autre valeur manquante est affichée comme 0. L’utilisateur peut modifier les valeurs ou ajouter des matériaux à ses risques et périls&#xa0;: une valeur endommagée arrête le programme avec un message d’erreur au démarrage.</translation>
    </message>
    <message>
        <source>Material constants details.
---------------------------</source>
        <translation>Détails des constantes des matériaux.
-------------------------------------</translation>
    </message>
    <message>
        <source>All constants are taken from the tables of the chapter &quot;Temperature and Heat&quot; of &quot;University Physics Volume 2&quot;, a free online university physics textbook published by OpenStax (Rice University) under the licence CC BY 4.0:
https://openstax.org/books/university-physics-volume-2/pages/preface</source>
        <translation>Toutes les constantes proviennent des tableaux du chapitre «&#xa0;Temperature and Heat&#xa0;» de «&#xa0;University Physics Volume 2&#xa0;», un manuel universitaire de physique gratuit en ligne publié par OpenStax (Rice University) sous la licence CC BY 4.0&#xa0;:
https://openstax.org/books/university-physics-volume-2/pages/preface</translation>
    </message>
    <message>
        <source>Thermal expansion:
The coefficients change slightly with the temperature; they hold the same per °C and per K. The volume coefficient β of a solid is about 3α. Liquids have only β, as their length and area depend on the container. The value of air holds for most other gases, too, at atmospheric pressure.
Specific heat:
Solids and liquids at constant volume and 25 °C, unless the name gives another condition (human body 37 °C, ice averaged from -50 °C to 0 °C, water 15.0 °C). Gases at constant volume, 20.0 °C (steam 100 °C) and 1.00 atm. Values in kcal/(kg·°C) are the same in cal/(g·°C).
Latent heat coefficients:
The heats of fusion and vaporization hold at the normal melting and boiling points, at standard atmospheric pressure (1 atm). The melting point of helium is given at 2.5 MPa, as helium does not solidify at atmospheric pressure. At body temperature (37.0 °C) the heat of vaporization of water is 2430 kJ/kg (580 kcal/kg).</source>
        <translation>Dilatation thermique&#xa0;:
Les coefficients varient légèrement avec la température&#xa0;; ils sont les mêmes par °C et par K. Le coefficient volumique β d’un solide vaut environ 3α. Les liquides n’ont que β, car leur longueur et leur aire dépendent du récipient. La valeur de l’air vaut aussi pour la plupart des autres gaz, à la pression atmosphérique.
Capacité thermique massique&#xa0;:
Solides et liquides à volume constant et 25 °C, sauf si le nom indique une autre condition (corps humain 37 °C, glace en moyenne de -50 °C à 0 °C, eau 15,0 °C). Gaz à volume constant, 20,0 °C (vapeur 100 °C) et 1,00 atm. Les valeurs en kcal/(kg·°C) sont les mêmes en cal/(g·°C).
Chaleurs latentes&#xa0;:
Les chaleurs de fusion et de vaporisation valent aux points de fusion et d’ébullition normaux, à la pression atmosphérique normale (1 atm). Le point de fusion de l’hélium est donné à 2,5 MPa, car l’hélium ne se solidifie pas à la pression atmosphérique. À la température du corps (37,0 °C), la chaleur de vaporisation de l’eau est de 2430 kJ/kg (580 kcal/kg).</translation>
    </message>
    <message>
        <source>Custom material constants.
--------------------------
Choose &quot;--custom--&quot; in the material combo box (or in the object combo box of heat radiation) to type your own values: the constant fields become writable, and the values typed there are used for the calculation.</source>
        <translation>Constantes personnalisées.
--------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------
Choisissez «&#xa0;--personnalisé--&#xa0;» dans la liste des matériaux (ou dans la liste des objets du rayonnement thermique) pour saisir vos propres valeurs&#xa0;: les champs des constantes deviennent modifiables, et les valeurs saisies y sont utilisées pour le calcul.</translation>
    </message>
    <message>
        <source>Material constants validity check.
----------------------------------
The minimum and maximum of each material constant are the smallest and the biggest values of the textbook&apos;s tables; a typed value outside of them is rejected as implausible.
To calculate with such a value, switch the check off with &quot;Disable material constants checking&quot; in the menu &quot;Settings&quot;.</source>
        <translation>Contrôle de validité des constantes des matériaux.
-------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------------
Le minimum et le maximum de chaque constante du matériau sont la plus petite et la plus grande valeur des tableaux du manuel&#xa0;; une valeur saisie en dehors est refusée comme non plausible.
Pour calculer avec une telle valeur, désactivez le contrôle avec «&#xa0;Désactiver le contrôle des constantes&#xa0;» dans le menu «&#xa0;Paramètres&#xa0;».</translation>
    </message>
</context>
<context>
    <name>MaterialsFile</name>
    <message>
        <source>File error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>The materials file &quot;%1&quot; cannot be read.</source>
        <translation>Le fichier des matériaux «&#xa0;%1&#xa0;» ne peut pas être lu.</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a read error</source>
        <translation>une erreur de lecture</translation>
    </message>
    <message>
        <source>Only &quot;%1&quot; materials can be used.</source>
        <translation>Seuls les matériaux «&#xa0;%1&#xa0;» peuvent être utilisés.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Looked for in:
%1

%2</source>
        <translation>Cherché dans&#xa0;:
%1

%2</translation>
    </message>
    <message>
        <source>The materials file &quot;%1&quot; is too large to read (%2 bytes).</source>
        <translation>Le fichier des matériaux «&#xa0;%1&#xa0;» est trop volumineux pour être lu (%2 octets).</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>Invalid or corrupted materials file!</source>
        <translation>Fichier des matériaux invalide ou endommagé&#xa0;!</translation>
    </message>
</context>
<context>
    <name>MixingText</name>
    <message>
        <source>ice</source>
        <translation>glace</translation>
    </message>
    <message>
        <source>water</source>
        <translation>eau</translation>
    </message>
    <message>
        <source>steam</source>
        <translation>vapeur</translation>
    </message>
    <message>
        <source>Body %1</source>
        <translation>Corps %1</translation>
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
        <translation>Mélange&#xa0;: Σ m · c · (t_f − t_i) + les termes de chaleur latente = 0</translation>
    </message>
    <message>
        <source>Heat lost to the surroundings is neglected; heat taken in is positive, heat given off negative.</source>
        <translation>Les pertes de chaleur vers l’extérieur sont négligées&#xa0;; la chaleur reçue est positive, la chaleur cédée négative.</translation>
    </message>
    <message>
        <source>%1 (%2):</source>
        <extracomment>The heading of a body&apos;s stages: &quot;Body 2 (Copper):&quot;.</extracomment>
        <translation>%1 (%2)&#xa0;:</translation>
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
        <translation>%1 (%2) fond&#xa0;; %3 (%2) reste à %4</translation>
    </message>
    <message>
        <source>%1 of the %2 freezes; %3 stays %2 at %4</source>
        <translation>%1 (%2) se solidifie&#xa0;; %3 (%2) reste à %4</translation>
    </message>
    <message>
        <source>%1 of the %2 boils; %3 stays %2 at %4</source>
        <translation>%1 (%2) se vaporise&#xa0;; %3 (%2) reste à %4</translation>
    </message>
    <message>
        <source>%1 of the %2 condenses; %3 stays %2 at %4</source>
        <translation>%1 (%2) se liquéfie&#xa0;; %3 (%2) reste à %4</translation>
    </message>
    <message>
        <source>The final temperature is below absolute zero.</source>
        <translation>La température finale est sous le zéro absolu.</translation>
    </message>
    <message>
        <source>No solution: the start temperature of body %1 would be below absolute zero.</source>
        <translation>Pas de solution&#xa0;: la température de départ du corps %1 serait sous le zéro absolu.</translation>
    </message>
    <message>
        <source>The start temperature of body %1 is below absolute zero.</source>
        <translation>La température de départ du corps %1 est sous le zéro absolu.</translation>
    </message>
    <message>
        <source>%1 has no specific heat of the %2: choose the custom entry and type it.</source>
        <extracomment>&quot;Body 2 has no specific heat of the gas: choose the custom entry and type it.&quot;</extracomment>
        <translation>%1 n’a pas de capacité thermique massique pour le %2&#xa0;: choisissez «&#xa0;--personnalisé--&#xa0;» et saisissez-la.</translation>
    </message>
    <message>
        <source>The mass of body %1 cannot be negative.</source>
        <translation>La masse du corps %1 ne peut pas être négative.</translation>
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
        <translation>La chaleur reçue est positive, la chaleur cédée négative.</translation>
    </message>
    <message>
        <source>Δt is the hot side&apos;s temperature t₁ minus the cold side&apos;s t₂.</source>
        <translation>Δt est la température t₁ de la face chaude moins celle t₂ de la face froide.</translation>
    </message>
    <message>
        <source>T₁ is the object, T₂ its environment; P is negative when the object loses heat.</source>
        <translation>T₁ est l’objet, T₂ son environnement&#xa0;; P est négatif quand l’objet perd de la chaleur.</translation>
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
        <translation>Non arrondi&#xa0;: %1</translation>
    </message>
    <message>
        <source>Choose the quantity to solve for: the button before its name.</source>
        <translation>Choisissez la grandeur inconnue&#xa0;: le bouton devant son nom.</translation>
    </message>
    <message>
        <source>%1: a value is missing.</source>
        <translation>%1&#xa0;: une valeur manque.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: type %2 and choose %3 in the unit list</source>
        <extracomment>A number typed with its unit: &quot;&quot;50 g&quot;: type 50 and choose g in the unit list&quot;.</extracomment>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: saisissez %2 et choisissez %3 dans la liste des unités</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n’est pas un nombre.</translation>
    </message>
    <message>
        <source>No solution: %1 would be below absolute zero.</source>
        <translation>Pas de solution&#xa0;: %1 serait sous le zéro absolu.</translation>
    </message>
    <message>
        <source>%1 is below absolute zero.</source>
        <translation>%1 est sous le zéro absolu.</translation>
    </message>
    <message>
        <source>No solution: %1 would be negative. Mind the signs: heat given off and a fall in temperature are negative.</source>
        <translation>Pas de solution&#xa0;: la valeur cherchée (%1) serait négative. Attention aux signes&#xa0;: la chaleur cédée et une baisse de température sont négatives.</translation>
    </message>
    <message>
        <source>%1 cannot be negative.</source>
        <translation>%1&#xa0;: la valeur ne peut pas être négative.</translation>
    </message>
    <message>
        <source>Emissivity must be a value between 0 and 1!</source>
        <translation>L’émissivité doit être une valeur entre 0 et 1&#xa0;!</translation>
    </message>
    <message>
        <source>No solution: T₁ and T₂ are equal, so T₂⁴ − T₁⁴ = 0, and the formula divides by it.</source>
        <translation>Pas de solution&#xa0;: T₁ et T₂ sont égales, donc T₂⁴ − T₁⁴ = 0, et la formule divise par cette valeur.</translation>
    </message>
    <message>
        <source>No solution: %1 = 0, and the formula divides by it.</source>
        <translation>Pas de solution&#xa0;: %1 = 0, et la formule divise par cette valeur.</translation>
    </message>
    <message>
        <source>No solution: the numbers leave the range the program can compute with.</source>
        <translation>Pas de solution&#xa0;: les nombres sortent du domaine que le programme peut calculer.</translation>
    </message>
    <message>
        <source>Note: %1 %2 lies outside the materials&apos; range, %3 to %4 %5.</source>
        <extracomment>A constant outside the main window&apos;s limits: &quot;Note: Specific heat 5000 J/kg·°C lies outside the materials&apos; range, 128 to 4186 J/kg·°C.&quot;</extracomment>
        <translation>Remarque&#xa0;: %1 %2 est en dehors du domaine des matériaux, de %3 à %4 %5.</translation>
    </message>
    <message>
        <source>Alt+P solves for another quantity</source>
        <extracomment>A key named in the result field&apos;s description, after &quot;Alt+W shows the working&quot;.</extracomment>
        <translation>Alt+P calcule une autre grandeur</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>sans unité</translation>
    </message>
    <message>
        <source>Solve for another quantity…</source>
        <translation>Calculer une autre grandeur…</translation>
    </message>
    <message>
        <source>%1 = %2 (significant figures: %3)</source>
        <extracomment>The last line: the answer rounded, and the number of figures: &quot;m = 50.0 g (significant figures: 3)&quot;.</extracomment>
        <translation>%1 = %2 (chiffres significatifs&#xa0;: %3)</translation>
    </message>
    <message>
        <source>Relation: %1</source>
        <extracomment>The first line of the solver&apos;s working: &quot;Relation: Q = c · m · Δt&quot;.</extracomment>
        <translation>Relation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rearranged: %1</source>
        <extracomment>The relation solved for the unknown: &quot;Rearranged: m = Q / (c · Δt)&quot;.</extracomment>
        <translation>Inconnue isolée&#xa0;: %1</translation>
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
        <translation>Pas de solution&#xa0;: l’émissivité ε serait supérieure à 1.</translation>
    </message>
    <message>
        <source>No solution: T₂⁴ − P / (σ · ε · A) is below zero, so no temperature of the object gives this power.</source>
        <translation>Pas de solution&#xa0;: T₂⁴ − P / (σ · ε · A) est négatif, donc aucune température de l’objet ne donne cette puissance.</translation>
    </message>
    <message>
        <source>No solution: T₁⁴ + P / (σ · ε · A) is below zero, so no temperature of the environment gives this power.</source>
        <translation>Pas de solution&#xa0;: T₁⁴ + P / (σ · ε · A) est négatif, donc aucune température de l’environnement ne donne cette puissance.</translation>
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
        <translation>Fermer</translation>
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
        <translation>Quelques calculs simples sur la température et la chaleur.</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Température 1</translation>
    </message>
    <message>
        <source>Temperature of the object</source>
        <translation>Température de l’objet</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Température 2</translation>
    </message>
    <message>
        <source>Temperature of the environment</source>
        <translation>Température de l’environnement</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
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
        <translation>Températures en Celsius, Fahrenheit et Kelvin</translation>
    </message>
    <message>
        <source> Linear expansion</source>
        <translation> Dilatation linéaire</translation>
    </message>
    <message>
        <source> Volume expansion</source>
        <translation> Dilatation volumique</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>“blackbody” radiator</source>
        <translation>radiateur «&#xa0;corps noir&#xa0;»</translation>
    </message>
    <message>
        <source>perfect reflector</source>
        <translation>réflecteur parfait</translation>
    </message>
    <message>
        <source>tungsten light bulb filaments</source>
        <translation>filaments d’ampoule en tungstène</translation>
    </message>
    <message>
        <source>carbon black</source>
        <translation>noir de carbone</translation>
    </message>
    <message>
        <source>human skin (infrared)</source>
        <translation>peau humaine (infrarouge)</translation>
    </message>
    <message>
        <source>--custom--</source>
        <translation>--personnalisé--</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Point de fusion</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Linear expansion</source>
        <translation>Dilatation linéaire</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Temperature scales</source>
        <translation>Échelles de température</translation>
    </message>
    <message>
        <source>Thermal expansion</source>
        <translation>Dilatation thermique</translation>
    </message>
    <message>
        <source>Heat transfer</source>
        <translation>Transfert thermique</translation>
    </message>
    <message>
        <source>Phase changes</source>
        <translation>Changements d’état</translation>
    </message>
    <message>
        <source>Heat conduction</source>
        <translation>Conduction thermique</translation>
    </message>
    <message>
        <source>Heat radiation</source>
        <translation>Rayonnement thermique</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Heat quantities in kcal</source>
        <translation>Quantités de chaleur en kcal</translation>
    </message>
    <message>
        <source>Disable material constants checking</source>
        <translation>Désactiver le contrôle des constantes</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>the heading above the fields: the calculation&apos;s title</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Temperature of the &quot;hot&quot; object</source>
        <translation>Température de l’objet «&#xa0;chaud&#xa0;»</translation>
    </message>
    <message>
        <source>Temperature of the &quot;cold&quot; object</source>
        <translation>Température de l’objet «&#xa0;froid&#xa0;»</translation>
    </message>
    <message>
        <source> Melting</source>
        <translation> Fusion</translation>
    </message>
    <message>
        <source> Vaporization</source>
        <translation> Vaporisation</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Surface area</source>
        <translation>Aire de la surface</translation>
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
        <translation>Coefficient de dilatation linéaire (1/°C)</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion (1/°C)</source>
        <translation>Coefficient de dilatation volumique (1/°C)</translation>
    </message>
    <message>
        <source>Specific Heat (%1/kg·°C)</source>
        <translation>Capacité thermique massique (%1/kg·°C)</translation>
    </message>
    <message>
        <source>Specific heat (%1/kg·°C)</source>
        <translation>Capacité thermique massique (%1/kg·°C)</translation>
    </message>
    <message>
        <source>Latent heat of fusion (%1/kg)</source>
        <translation>Chaleur latente de fusion (%1/kg)</translation>
    </message>
    <message>
        <source>Latent heat of vaporization (%1/kg)</source>
        <translation>Chaleur latente de vaporisation (%1/kg)</translation>
    </message>
    <message>
        <source>Thermal conductivity (W/m°C)</source>
        <translation>Conductivité thermique (W/m°C)</translation>
    </message>
    <message>
        <source>Object emissivity</source>
        <translation>Émissivité de l’objet</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Point d’ébullition</translation>
    </message>
    <message>
        <source>Volume expansion</source>
        <translation>Dilatation volumique</translation>
    </message>
    <message>
        <source>Heat of fusion</source>
        <translation>Chaleur de fusion</translation>
    </message>
    <message>
        <source>Heat of vaporization</source>
        <translation>Chaleur de vaporisation</translation>
    </message>
    <message>
        <source>Rate of heat transfer</source>
        <translation>Flux thermique</translation>
    </message>
    <message>
        <source>Net rate of heat transfer</source>
        <translation>Flux thermique net</translation>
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
        <translation>température 1</translation>
    </message>
    <message>
        <source>temperature 2</source>
        <translation>température 2</translation>
    </message>
    <message>
        <source>length</source>
        <translation>longueur</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volume</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>masse</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>aire de la surface</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>épaisseur</translation>
    </message>
    <message>
        <source>expansion coefficient</source>
        <translation>coefficient de dilatation</translation>
    </message>
    <message>
        <source>specific heat</source>
        <translation>capacité thermique massique</translation>
    </message>
    <message>
        <source>latent heat</source>
        <translation>chaleur latente</translation>
    </message>
    <message>
        <source>thermal conductivity</source>
        <translation>conductivité thermique</translation>
    </message>
    <message>
        <source>emissivity</source>
        <translation>émissivité</translation>
    </message>
    <message>
        <source>Temperature cannot be under absolute zero!</source>
        <translation>La température ne peut pas être sous le zéro absolu&#xa0;!</translation>
    </message>
    <message>
        <source>Emissivity must be a value between 0 and 1!</source>
        <translation>L’émissivité doit être une valeur entre 0 et 1&#xa0;!</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion is supposed to be between %1 and %2!</source>
        <translation>Le coefficient de dilatation linéaire doit être compris entre %1 et %2&#xa0;!</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion is supposed to be between %1 and %2!</source>
        <translation>Le coefficient de dilatation volumique doit être compris entre %1 et %2&#xa0;!</translation>
    </message>
    <message>
        <source>Specific heat is supposed to be between %1 and %2!</source>
        <translation>La capacité thermique massique doit être comprise entre %1 et %2&#xa0;!</translation>
    </message>
    <message>
        <source>Latent heat of fusion is supposed to be between %1 and %2!</source>
        <translation>La chaleur latente de fusion doit être comprise entre %1 et %2&#xa0;!</translation>
    </message>
    <message>
        <source>Latent heat of vaporization is supposed to be between %1 and %2!</source>
        <translation>La chaleur latente de vaporisation doit être comprise entre %1 et %2&#xa0;!</translation>
    </message>
    <message>
        <source>Thermal Conductivity is supposed to be between %1 and %2!</source>
        <translation>La conductivité thermique doit être comprise entre %1 et %2&#xa0;!</translation>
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
        <translation>inconnu</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>solide</translation>
    </message>
    <message>
        <source>solid (ice)</source>
        <translation>solide (glace)</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>liquide</translation>
    </message>
    <message>
        <source>gasiform</source>
        <translation>gazeux</translation>
    </message>
    <message>
        <source>gasiform (steam)</source>
        <translation>gazeux (vapeur)</translation>
    </message>
    <message>
        <source>liquid or gasiform</source>
        <translation>liquide ou gazeux</translation>
    </message>
    <message>
        <source>solid or liquid</source>
        <translation>solide ou liquide</translation>
    </message>
    <message>
        <source>Invalid or missing value for %1!</source>
        <translation>Valeur invalide ou manquante&#xa0;: %1&#xa0;!</translation>
    </message>
    <message>
        <source>Phase of material at actual t° = %1</source>
        <translation>État du matériau à t° = %1</translation>
    </message>
    <message>
        <source>Phase of %1 at actual t° = %2</source>
        <translation>État de %1 à t° = %2</translation>
    </message>
    <message>
        <source>Data error</source>
        <translation>Erreur de données</translation>
    </message>
    <message>
        <source>&quot;Hot&quot; object temperature must be greater than &quot;cold&quot; object temperature. Values will be exchanged!</source>
        <translation>La température de l’objet «&#xa0;chaud&#xa0;» doit être supérieure à celle de l’objet «&#xa0;froid&#xa0;». Les valeurs vont être échangées&#xa0;!</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>What a screen reader says after a calculation: the result&apos;s caption, value and unit.</extracomment>
        <translation>%1&#xa0;: %2 %3</translation>
    </message>
    <message>
        <source>%1 °C, %2 °F, %3 K</source>
        <translation>%1 °C&#xa0;; %2 °F&#xa0;; %3 K</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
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
        <translation>Calculer une grandeur inconnue</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>Relation</translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation>Écart de température</translation>
    </message>
    <message>
        <source>Linear expansion</source>
        <translation>Dilatation linéaire</translation>
    </message>
    <message>
        <source>Volume expansion</source>
        <translation>Dilatation volumique</translation>
    </message>
    <message>
        <source>Heat transfer</source>
        <translation>Transfert thermique</translation>
    </message>
    <message>
        <source>Phase change</source>
        <translation>Changement d’état</translation>
    </message>
    <message>
        <source>Heat conduction</source>
        <translation>Conduction thermique</translation>
    </message>
    <message>
        <source>Heat radiation</source>
        <translation>Rayonnement thermique</translation>
    </message>
    <message>
        <source>Heat over a time</source>
        <translation>Chaleur pendant une durée</translation>
    </message>
    <message>
        <source>Temperature difference Δt</source>
        <translation>Écart de température Δt</translation>
    </message>
    <message>
        <source>Two temperatures</source>
        <translation>Deux températures</translation>
    </message>
    <message>
        <source>Fusion (melting or freezing)</source>
        <translation>Fusion (ou solidification)</translation>
    </message>
    <message>
        <source>Vaporization (boiling or condensing)</source>
        <translation>Vaporisation (ou liquéfaction)</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Solve for</source>
        <translation>Inconnue</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Temperature 1 t₁</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Température 1 t₁</translation>
    </message>
    <message>
        <source>Solve for temperature 1</source>
        <translation>Calculer la température 1</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Température 1</translation>
    </message>
    <message>
        <source>Temperature 1 unit</source>
        <translation>Unité de la température 1</translation>
    </message>
    <message>
        <source>Temperature 2 t₂</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Température 2 t₂</translation>
    </message>
    <message>
        <source>Solve for temperature 2</source>
        <translation>Calculer la température 2</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Température 2</translation>
    </message>
    <message>
        <source>Temperature 2 unit</source>
        <translation>Unité de la température 2</translation>
    </message>
    <message>
        <source>Temperature difference Δt</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Écart de température Δt</translation>
    </message>
    <message>
        <source>Solve for temperature difference</source>
        <translation>Calculer l’écart de température</translation>
    </message>
    <message>
        <source>Temperature difference unit</source>
        <translation>Unité de l’écart de température</translation>
    </message>
    <message>
        <source>Change in length ΔL</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Variation de longueur ΔL</translation>
    </message>
    <message>
        <source>Solve for change in length</source>
        <translation>Calculer la variation de longueur</translation>
    </message>
    <message>
        <source>Change in length</source>
        <translation>Variation de longueur</translation>
    </message>
    <message>
        <source>Change in length unit</source>
        <translation>Unité de la variation de longueur</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion α</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Coefficient de dilatation linéaire α</translation>
    </message>
    <message>
        <source>Solve for coefficient of linear expansion</source>
        <translation>Calculer le coefficient de dilatation linéaire</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion</source>
        <translation>Coefficient de dilatation linéaire</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion unit</source>
        <translation>Unité du coefficient de dilatation linéaire</translation>
    </message>
    <message>
        <source>Length L</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Longueur L</translation>
    </message>
    <message>
        <source>Solve for length</source>
        <translation>Calculer la longueur</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Length unit</source>
        <translation>Unité de la longueur</translation>
    </message>
    <message>
        <source>Change in volume ΔV</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Variation de volume ΔV</translation>
    </message>
    <message>
        <source>Solve for change in volume</source>
        <translation>Calculer la variation de volume</translation>
    </message>
    <message>
        <source>Change in volume</source>
        <translation>Variation de volume</translation>
    </message>
    <message>
        <source>Change in volume unit</source>
        <translation>Unité de la variation de volume</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion β</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Coefficient de dilatation volumique β</translation>
    </message>
    <message>
        <source>Solve for coefficient of volume expansion</source>
        <translation>Calculer le coefficient de dilatation volumique</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion</source>
        <translation>Coefficient de dilatation volumique</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion unit</source>
        <translation>Unité du coefficient de dilatation volumique</translation>
    </message>
    <message>
        <source>Volume V</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Volume V</translation>
    </message>
    <message>
        <source>Solve for volume</source>
        <translation>Calculer le volume</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume unit</source>
        <translation>Unité du volume</translation>
    </message>
    <message>
        <source>Heat Q</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Chaleur Q</translation>
    </message>
    <message>
        <source>Solve for heat</source>
        <translation>Calculer la chaleur</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Chaleur</translation>
    </message>
    <message>
        <source>Heat unit</source>
        <translation>Unité de la chaleur</translation>
    </message>
    <message>
        <source>Specific heat c</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Capacité thermique massique c</translation>
    </message>
    <message>
        <source>Solve for specific heat</source>
        <translation>Calculer la capacité thermique massique</translation>
    </message>
    <message>
        <source>Specific heat</source>
        <translation>Capacité thermique massique</translation>
    </message>
    <message>
        <source>Specific heat unit</source>
        <translation>Unité de la capacité thermique massique</translation>
    </message>
    <message>
        <source>Mass m</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Masse m</translation>
    </message>
    <message>
        <source>Solve for mass</source>
        <translation>Calculer la masse</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Mass unit</source>
        <translation>Unité de la masse</translation>
    </message>
    <message>
        <source>Latent heat L</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Chaleur latente L</translation>
    </message>
    <message>
        <source>Solve for latent heat</source>
        <translation>Calculer la chaleur latente</translation>
    </message>
    <message>
        <source>Latent heat</source>
        <translation>Chaleur latente</translation>
    </message>
    <message>
        <source>Latent heat unit</source>
        <translation>Unité de la chaleur latente</translation>
    </message>
    <message>
        <source>Rate of heat transfer P</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Flux thermique P</translation>
    </message>
    <message>
        <source>Solve for rate of heat transfer</source>
        <translation>Calculer le flux thermique</translation>
    </message>
    <message>
        <source>Rate of heat transfer</source>
        <translation>Flux thermique</translation>
    </message>
    <message>
        <source>Rate of heat transfer unit</source>
        <translation>Unité du flux thermique</translation>
    </message>
    <message>
        <source>Solve for thermal conductivity</source>
        <translation>Calculer la conductivité thermique</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>Conductivité thermique</translation>
    </message>
    <message>
        <source>Thermal conductivity unit</source>
        <translation>Unité de la conductivité thermique</translation>
    </message>
    <message>
        <source>Area A</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Aire A</translation>
    </message>
    <message>
        <source>Solve for area</source>
        <translation>Calculer l’aire</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Area unit</source>
        <translation>Unité de l’aire</translation>
    </message>
    <message>
        <source>Thickness d</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Épaisseur d</translation>
    </message>
    <message>
        <source>Solve for thickness</source>
        <translation>Calculer l’épaisseur</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Thickness unit</source>
        <translation>Unité de l’épaisseur</translation>
    </message>
    <message>
        <source>Solve for emissivity</source>
        <translation>Calculer l’émissivité</translation>
    </message>
    <message>
        <source>Emissivity</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>Emissivity unit</source>
        <translation>Unité de l’émissivité</translation>
    </message>
    <message>
        <source>Time t</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Durée t</translation>
    </message>
    <message>
        <source>Solve for time</source>
        <translation>Calculer la durée</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Time unit</source>
        <translation>Unité de la durée</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Answer unit</source>
        <translation>Unité du résultat</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Détail du calcul</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>What a screen reader says when the answer changes: &quot;Mass: 50.0 g&quot;.</extracomment>
        <translation>%1&#xa0;: %2 %3</translation>
    </message>
    <message>
        <source>The answer is rounded to the fewest significant figures among the values used; trailing zeros count, after a decimal point and at the end of a whole number (50.0 has three, 1500 four).</source>
        <translation>Le résultat est arrondi au plus petit nombre de chiffres significatifs parmi les valeurs utilisées&#xa0;; les zéros finaux comptent, après la virgule et à la fin d’un nombre entier (50,0 en a trois, 1500 quatre).</translation>
    </message>
    <message>
        <source>Thermal conductivity k</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Conductivité thermique k</translation>
    </message>
    <message>
        <source>Emissivity ε</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Émissivité ε</translation>
    </message>
    <message>
        <source>Heating through phase changes</source>
        <translation>Chauffage avec changements d’état</translation>
    </message>
    <message>
        <source>Specific heat of the solid</source>
        <translation>Capacité thermique massique du solide</translation>
    </message>
    <message>
        <source>Specific heat of the liquid</source>
        <translation>Capacité thermique massique du liquide</translation>
    </message>
    <message>
        <source>Specific heat of the gas</source>
        <translation>Capacité thermique massique du gaz</translation>
    </message>
    <message>
        <source>%1 unit</source>
        <extracomment>The accessible name of a unit list: &quot;Specific heat of the solid unit&quot;.
----------
The accessible name of a unit list: &quot;Mass of body 2 unit&quot;.</extracomment>
        <translation>Unité&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unrounded: %1 %2</source>
        <extracomment>The answer beside its rounded value: &quot;Unrounded: 3096000 J&quot;.</extracomment>
        <translation>Non arrondi&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>Mixing</source>
        <translation>Mélange</translation>
    </message>
    <message>
        <source>Material of body %1</source>
        <translation>Matériau du corps %1</translation>
    </message>
    <message>
        <source>Mass of body %1</source>
        <translation>Masse du corps %1</translation>
    </message>
    <message>
        <source>Solve for the mass of body %1</source>
        <translation>Calculer la masse du corps %1</translation>
    </message>
    <message>
        <source>Specific heat of body %1</source>
        <translation>Capacité thermique massique du corps %1</translation>
    </message>
    <message>
        <source>Solve for the specific heat of body %1</source>
        <translation>Calculer la capacité thermique massique du corps %1</translation>
    </message>
    <message>
        <source>Start temperature of body %1</source>
        <translation>Température de départ du corps %1</translation>
    </message>
    <message>
        <source>Solve for the start temperature of body %1</source>
        <translation>Calculer la température de départ du corps %1</translation>
    </message>
    <message>
        <source>Final temperature t_f</source>
        <translation>Température finale t_f</translation>
    </message>
    <message>
        <source>Final temperature</source>
        <translation>Température finale</translation>
    </message>
    <message>
        <source>Solve for the final temperature</source>
        <translation>Calculer la température finale</translation>
    </message>
    <message>
        <source>Add a body</source>
        <translation>Ajouter un corps</translation>
    </message>
    <message>
        <source>Remove a body</source>
        <translation>Retirer un corps</translation>
    </message>
    <message>
        <source>Heat lost to the surroundings is neglected.</source>
        <translation>Les pertes de chaleur vers l’extérieur sont négligées.</translation>
    </message>
    <message>
        <source>Start temperature t₁</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Température de départ t₁</translation>
    </message>
    <message>
        <source>Solve for the start temperature</source>
        <translation>Calculer la température de départ</translation>
    </message>
    <message>
        <source>Start temperature</source>
        <translation>Température de départ</translation>
    </message>
    <message>
        <source>End temperature t₂</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Température finale t₂</translation>
    </message>
    <message>
        <source>Solve for the end temperature</source>
        <translation>Calculer la température finale</translation>
    </message>
    <message>
        <source>End temperature</source>
        <translation>Température finale</translation>
    </message>
    <message>
        <source>Phase at the start</source>
        <translation>État au départ</translation>
    </message>
    <message>
        <source>Phase at the end</source>
        <translation>État à la fin</translation>
    </message>
</context>
<context>
    <name>TfWorking</name>
    <message>
        <source>Working</source>
        <translation>Détail du calcul</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>WorkingText</name>
    <message>
        <source>linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volumique</translation>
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
        <translation>%1 = %2, tel que saisi</translation>
    </message>
    <message>
        <source>%1 = %2 + %3 K = %4 K</source>
        <translation>%1 = %2 + %3 K = %4 K</translation>
    </message>
    <message>
        <source>Hot and cold were exchanged, the hot object comes first: t₁ = %1, t₂ = %2</source>
        <translation>Chaud et froid ont été échangés, l’objet chaud vient en premier&#xa0;: t₁ = %1, t₂ = %2</translation>
    </message>
    <message>
        <source>%1 (typed %2)</source>
        <translation>%1 (saisi&#xa0;: %2)</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>, </source>
        <translation>&#xa0;; </translation>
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
        <translation>P &gt; 0&#xa0;: l’objet reçoit de la chaleur de son environnement</translation>
    </message>
    <message>
        <source>P &lt; 0: the object loses heat to its environment</source>
        <translation>P &lt; 0&#xa0;: l’objet cède de la chaleur à son environnement</translation>
    </message>
    <message>
        <source>P = 0: the object neither gains nor loses heat</source>
        <translation>P = 0&#xa0;: l’objet ne reçoit ni ne cède de chaleur</translation>
    </message>
    <message>
        <source>%1 = %2 %3</source>
        <extracomment>A value with its symbol and unit: a given one, as in &quot;m = 1 kg&quot;, or the result, as in &quot;Q = 334.88 kJ&quot;.</extracomment>
        <translation>%1 = %2 %3</translation>
    </message>
    <message>
        <source>Nothing to show yet: the working appears here after a successful calculation in this mode.</source>
        <translation>Rien à afficher pour l’instant&#xa0;: le détail du calcul apparaît ici après un calcul réussi dans ce mode.</translation>
    </message>
    <message>
        <source>Show the working</source>
        <translation>Afficher le détail du calcul</translation>
    </message>
    <message>
        <source>%1 = %2 − %3 °C = %4 °C</source>
        <translation>%1 = %2 − %3 °C = %4 °C</translation>
    </message>
    <message>
        <source>t = %1 °C: boiling point %2 °C ≤ t, so %3</source>
        <translation>t = %1 °C&#xa0;: point d’ébullition %2 °C ≤ t, donc %3</translation>
    </message>
    <message>
        <source>t = %1 °C: melting point %2 °C ≤ t &lt; boiling point %3 °C, so %4</source>
        <translation>t = %1 °C&#xa0;: point de fusion %2 °C ≤ t &lt; point d’ébullition %3 °C, donc %4</translation>
    </message>
    <message>
        <source>t = %1 °C: t &lt; melting point %2 °C, so %3</source>
        <translation>t = %1 °C&#xa0;: t &lt; point de fusion %2 °C, donc %3</translation>
    </message>
    <message>
        <source>t = %1 °C: no melting point was typed, so %2</source>
        <translation>t = %1 °C&#xa0;: aucun point de fusion saisi, donc %2</translation>
    </message>
    <message>
        <source>t = %1 °C: no boiling point was typed, so %2</source>
        <translation>t = %1 °C&#xa0;: aucun point d’ébullition saisi, donc %2</translation>
    </message>
    <message>
        <source>t = %1 °C: melting point %2 °C ≤ t, so %3</source>
        <translation>t = %1 °C&#xa0;: point de fusion %2 °C ≤ t, donc %3</translation>
    </message>
    <message>
        <source>t = %1 °C: boiling point %2 °C &lt; t, so %3</source>
        <translation>t = %1 °C&#xa0;: point d’ébullition %2 °C &lt; t, donc %3</translation>
    </message>
    <message>
        <source>t = %1 °C: t ≤ boiling point %2 °C, so %3</source>
        <translation>t = %1 °C&#xa0;: t ≤ point d’ébullition %2 °C, donc %3</translation>
    </message>
    <message>
        <source>Alt+W shows the working</source>
        <extracomment>A key named in the result field&apos;s description, after other keys: &quot;Alt+M, Alt+W shows the working&quot;.</extracomment>
        <translation>Alt+W affiche le détail du calcul</translation>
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
        <translation>fusion ou solidification</translation>
    </message>
    <message>
        <source>vaporization or condensation</source>
        <translation>vaporisation ou liquéfaction</translation>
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
        <translation>La même chaleur est absorbée à la fusion et libérée à la solidification</translation>
    </message>
    <message>
        <source>The same heat is absorbed in vaporization and released in condensation</source>
        <translation>La même chaleur est absorbée à la vaporisation et libérée à la liquéfaction</translation>
    </message>
    <message>
        <source>t₁ is the temperature of the hot object, t₂ that of the cold object</source>
        <translation>t₁ est la température de l’objet chaud, t₂ celle de l’objet froid</translation>
    </message>
    <message>
        <source>T₁ is the temperature of the object, T₂ that of the environment</source>
        <translation>T₁ est la température de l’objet, T₂ celle de l’environnement</translation>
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
        <translation>Exactement au point de fusion, l’état affiché est celui d’après la fusion</translation>
    </message>
    <message>
        <source>At exactly the boiling point the phase shown is the one after vaporization</source>
        <translation>Exactement au point d’ébullition, l’état affiché est celui d’après la vaporisation</translation>
    </message>
    <message>
        <source>At exactly the boiling point the phase shown is the one before vaporization</source>
        <translation>Exactement au point d’ébullition, l’état affiché est celui d’avant la vaporisation</translation>
    </message>
    <message>
        <source>%1 = %2 %3 (%4 %3 before rounding to two decimals)</source>
        <translation>%1 = %2 %3 (%4 %3 avant l’arrondi à deux décimales)</translation>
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
