<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About &quot;Kalorium&quot;</source>
        <translation>Acerca de &quot;Kalorium&quot;</translation>
    </message>
    <message>
        <source>Physics:
Some simple calculations, concerning temperature and heat.

Version 1.0, August 2020, made by the Kalorium team.</source>
        <translation>Física:
Algunos cálculos sencillos sobre temperatura y calor.

Versión 1.0, agosto de 2020, hecho por el equipo de Kalorium.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Division by zero.</source>
        <translation>División por cero.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Desbordamiento de coma flotante.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Operación de coma flotante no válida.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float.</source>
        <translation>&quot;%1&quot; no es un número de coma flotante válido.</translation>
    </message>
    <message>
        <source>Kalorium</source>
        <translation>Kalorium</translation>
    </message>
    <message>
        <source>Choose OK to go on working, or Abort to end Kalorium now.</source>
        <translation>Elija Aceptar para seguir trabajando o Interrumpir para cerrar Kalorium ahora.</translation>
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
        <translation>sólido</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>líquido</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gas</translation>
    </message>
    <message>
        <source>Melting</source>
        <translation>Fusión</translation>
    </message>
    <message>
        <source>Freezing</source>
        <translation>Solidificación</translation>
    </message>
    <message>
        <source>Boiling</source>
        <translation>Ebullición</translation>
    </message>
    <message>
        <source>Condensing</source>
        <translation>Condensación</translation>
    </message>
    <message>
        <source>%1 at %2: Q = %3m · %4 = %3%5 · %6 = %7</source>
        <extracomment>A phase change: &quot;Melting at 0 °C: Q = m · L_f = 1.00 kg · 334000 J/kg = 334000 J&quot;.</extracomment>
        <translation>%1 a %2: Q = %3m · %4 = %3%5 · %6 = %7</translation>
    </message>
    <message>
        <source>Heating through phase changes: Q = the sum of the stages&apos; heats</source>
        <translation>Calentamiento con cambios de fase: Q = la suma de los calores de las etapas</translation>
    </message>
    <message>
        <source>Heat taken in is positive, heat given off negative.</source>
        <translation>El calor absorbido es positivo; el cedido, negativo.</translation>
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
        <translation>La tabla da un solo calor específico; sirve para todas las fases.</translation>
    </message>
    <message>
        <source>; t = Q / P = %1</source>
        <extracomment>A stage&apos;s time with the heater: &quot;; t = Q / P = 41.8 s&quot;.</extracomment>
        <translation>; t = Q / P = %1</translation>
    </message>
    <message>
        <source>Total: Q = %1</source>
        <translation>Total: Q = %1</translation>
    </message>
    <message>
        <source>Total time: t = %1</source>
        <translation>Tiempo total: t = %1</translation>
    </message>
    <message>
        <source>%1 = %2 %3 (significant figures: %4)</source>
        <extracomment>The last line: &quot;Q = 3100 kJ (significant figures: 2)&quot;.</extracomment>
        <translation>%1 = %2 %3 (cifras significativas: %4)</translation>
    </message>
    <message>
        <source>No solution: the end temperature would be below absolute zero.</source>
        <translation>Sin solución: la temperatura final quedaría por debajo del cero absoluto.</translation>
    </message>
    <message>
        <source>A start or end temperature is below absolute zero.</source>
        <translation>Una temperatura inicial o final está por debajo del cero absoluto.</translation>
    </message>
    <message>
        <source>%1 has no specific heat of the %2: type it.</source>
        <extracomment>&quot;Copper has no specific heat of the gas: type it.&quot;</extracomment>
        <translation>%1 no tiene calor específico del %2: escríbalo.</translation>
    </message>
    <message>
        <source>%1 has a latent heat of fusion but no melting point.</source>
        <translation>%1 tiene calor latente de fusión, pero no punto de fusión.</translation>
    </message>
    <message>
        <source>%1 has a latent heat of vaporization but no boiling point.</source>
        <translation>%1 tiene calor latente de vaporización, pero no punto de ebullición.</translation>
    </message>
    <message>
        <source>%1 passes its melting point, but its latent heat of fusion is missing.</source>
        <translation>%1 pasa por su punto de fusión, pero falta su calor latente de fusión.</translation>
    </message>
    <message>
        <source>%1 passes its boiling point, but its latent heat of vaporization is missing.</source>
        <translation>%1 pasa por su punto de ebullición, pero falta su calor latente de vaporización.</translation>
    </message>
    <message>
        <source>The final temperature lies outside all the start temperatures.</source>
        <translation>La temperatura final queda fuera del rango de las temperaturas iniciales.</translation>
    </message>
    <message>
        <source>No solution: the unknown is multiplied by zero.</source>
        <translation>Sin solución: la incógnita está multiplicada por cero.</translation>
    </message>
    <message>
        <source>No solution: the answer would be negative. Mind the signs: heat given off is negative.</source>
        <translation>Sin solución: el resultado sería negativo. Atención a los signos: el calor cedido es negativo.</translation>
    </message>
    <message>
        <source>A mass, a specific heat or a power cannot be negative.</source>
        <translation>Una masa, un calor específico o una potencia no pueden ser negativos.</translation>
    </message>
    <message>
        <source>Mixing takes 2 to 4 bodies.</source>
        <translation>La mezcla requiere de 2 a 4 cuerpos.</translation>
    </message>
    <message>
        <source>No solution: the numbers leave the range the program can compute with.</source>
        <translation>Sin solución: los números salen del rango con el que el programa puede calcular.</translation>
    </message>
    <message>
        <source>The %1 from %2 to %3: Q = m · c · Δt = %4 · %5 · (%6 − %7) = %8</source>
        <extracomment>A stage in one phase: &quot;The liquid from 0 °C to 100 °C: Q = m · c · Δt = 1.00 kg · 4186 J/kg·°C · (100 °C − 0 °C) = 418600 J&quot;.</extracomment>
        <translation>El %1 de %2 a %3: Q = m · c · Δt = %4 · %5 · (%6 − %7) = %8</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>********************
* &quot;Kalorium&quot; help. *
********************</source>
        <translation>************************
* Ayuda de &quot;Kalorium&quot;. *
************************</translation>
    </message>
    <message>
        <source>&quot;Kalorium&quot; is a simple physics application for some elementary calculations concerning temperature and heat.</source>
        <translation>&quot;Kalorium&quot; es una sencilla aplicación de física para algunos cálculos elementales sobre temperatura y calor.</translation>
    </message>
    <message>
        <source>Menu &quot;Calculation&quot;.
===================</source>
        <translation>Menú &quot;Cálculo&quot;.
===============</translation>
    </message>
    <message>
        <source>This menu chooses the calculation. Fill in the fields that the chosen calculation shows and press the &quot;Calculation&quot; button; every value is checked first, and the first one that is missing or implausible is reported.</source>
        <translation>Este menú elige el cálculo. Rellene los campos que muestra el cálculo elegido y pulse el botón &quot;Cálculo&quot;; primero se comprueba cada valor, y se avisa del primero que falte o no sea plausible.</translation>
    </message>
    <message>
        <source>Temperature scales:
-------------------</source>
        <translation>Escalas de temperatura:
-----------------------</translation>
    </message>
    <message>
        <source>Converts one or two temperatures between the Celsius, Fahrenheit and Kelvin scales:
 - Conversion from °C to °F:  Tf = (9/5)·Tc + 32
 - Conversion from °C to K :  Tk = Tc + 273.15
A conversion from °F to K goes through °C: the temperature is converted to Celsius first, then to Kelvin.</source>
        <translation>Convierte una o dos temperaturas entre las escalas Celsius, Fahrenheit y Kelvin:
 - Conversión de °C a °F:  Tf = (9/5)·Tc + 32
 - Conversión de °C a K :  Tk = Tc + 273,15
Una conversión de °F a K pasa por °C: la temperatura se convierte primero a Celsius y luego a Kelvin.</translation>
    </message>
    <message>
        <source>All temperatures are entered in the unit chosen in the scales combo box, except the melting and boiling points of the phase changes, which are always in °C. The scales table is filled for every calculation, so the entered temperatures can always be read in all three scales.</source>
        <translation>Todas las temperaturas se introducen en la unidad elegida en la lista de escalas, salvo los puntos de fusión y de ebullición de los cambios de fase, que siempre van en °C. La tabla de escalas se rellena en cada cálculo, así que las temperaturas introducidas siempre pueden leerse en las tres escalas.</translation>
    </message>
    <message>
        <source>Temperature expansion.
----------------------</source>
        <translation>Dilatación térmica.
-------------------</translation>
    </message>
    <message>
        <source>Computes the change of length or volume of a body if the temperature changes from T1 to T2:
 - Length expansion: ΔL = α·L·ΔT
 - Volume expansion: ΔV = β·V·ΔT
where α (linear) and β (volume) are the expansion coefficients, material constants taken from the material list; L is the length in metres, V the volume in litres and ΔT the change of temperature.</source>
        <translation>Calcula la variación de longitud o de volumen de un cuerpo cuando la temperatura cambia de T1 a T2:
 - Dilatación lineal: ΔL = α·L·ΔT
 - Dilatación volumétrica: ΔV = β·V·ΔT
donde α (lineal) y β (volumétrico) son los coeficientes de dilatación, constantes de los materiales tomadas de la lista de materiales; L es la longitud en metros, V el volumen en litros y ΔT la variación de temperatura.</translation>
    </message>
    <message>
        <source>Heat transfer.
--------------</source>
        <translation>Transferencia de calor.
-----------------------</translation>
    </message>
    <message>
        <source>Computes the heat needed to warm a body (or given off when it cools) if the temperature changes from T1 to T2:
 - Q = m·c·ΔT
where m is the mass in kilograms and c the specific heat, a material constant taken from the material list.</source>
        <translation>Calcula el calor necesario para calentar un cuerpo (o el que cede al enfriarse) cuando la temperatura cambia de T1 a T2:
 - Q = m·c·ΔT
donde m es la masa en kilogramos y c el calor específico, una constante del material tomada de la lista de materiales.</translation>
    </message>
    <message>
        <source>Phase changes.
--------------</source>
        <translation>Cambios de fase.
----------------</translation>
    </message>
    <message>
        <source>Computes the heat absorbed when a body melts or vaporizes, or released when it freezes or condenses:
 - Melting (freezing)         : Q = m·Lf
 - Vaporization (condensation): Q = m·Lv
where m is the mass and Lf and Lv are the latent heats of fusion and vaporization, material constants taken from the material list. The temperature may be left empty; when it is given, the program also tells the phase of the material at that temperature (solid, liquid or gasiform), from its melting and boiling points.</source>
        <translation>Calcula el calor absorbido cuando un cuerpo se funde o se vaporiza, o liberado cuando se solidifica o se condensa:
 - Fusión (solidificación)    : Q = m·Lf
 - Vaporización (condensación): Q = m·Lv
donde m es la masa y Lf y Lv son los calores latentes de fusión y de vaporización, constantes de los materiales tomadas de la lista de materiales. La temperatura puede dejarse vacía; si se da, el programa indica también la fase del material a esa temperatura (sólida, líquida o gaseosa), a partir de sus puntos de fusión y de ebullición.</translation>
    </message>
    <message>
        <source>Heat conduction.
----------------</source>
        <translation>Conducción de calor.
--------------------</translation>
    </message>
    <message>
        <source>Computes the rate of heat conducted through a slab of material from its hot side to its cold side:
 - P = [k·A·(Th - Tc)]/d
where k is the thermal conductivity, a material constant taken from the material list, A the surface area, d the thickness of the slab and Th, Tc the hot and the cold temperature.
Note: T1 is considered to be the hot temperature. If it is entered such that T1 &lt; T2, the program tells so with a message and exchanges the two temperatures before it calculates.</source>
        <translation>Calcula la tasa de calor conducido a través de una placa de material desde su lado caliente hasta su lado frío:
 - P = [k·A·(Th - Tc)]/d
donde k es la conductividad térmica, una constante del material tomada de la lista de materiales, A el área superficial, d el espesor de la placa y Th, Tc las temperaturas caliente y fría.
Nota: T1 se considera la temperatura caliente. Si se introduce de modo que T1 &lt; T2, el programa lo indica con un mensaje e intercambia las dos temperaturas antes de calcular.</translation>
    </message>
    <message>
        <source>Heat radiation.
---------------</source>
        <translation>Radiación térmica.
------------------</translation>
    </message>
    <message>
        <source>Computes the net rate of heat transfer by radiation between an object and its surroundings: positive when the object takes in heat (the surroundings are hotter), negative when it gives heat off:
 - P = σ·A·e·(T24 - T14)
where T1 and T2 are the object resp. environment temperatures (in Kelvin), A is the surface area and σ is the Stefan-Boltzmann constant (5.67×10−8 J/s⋅m2⋅K4).
The emissivity e tells how well the surface radiates: it lies between 0 (a perfect reflector, which radiates nothing) and 1 (a black body, the ideal radiator). Choose an object from the object list, or &quot;--custom--&quot; to type the emissivity yourself.</source>
        <translation>Calcula la tasa neta de transferencia de calor por radiación entre un objeto y su entorno: positiva cuando el objeto absorbe calor (el entorno está más caliente), negativa cuando lo cede:
 - P = σ·A·e·(T24 - T14)
donde T1 y T2 son las temperaturas del objeto y del entorno, respectivamente (en Kelvin), A es el área superficial y σ es la constante de Stefan-Boltzmann (5,67×10−8 J/s⋅m2⋅K4).
La emisividad e indica lo bien que radia la superficie: está entre 0 (un reflector perfecto, que no radia nada) y 1 (un cuerpo negro, el radiador ideal). Elija un objeto de la lista de objetos, o &quot;--personalizado--&quot; para escribir usted mismo la emisividad.</translation>
    </message>
    <message>
        <source>Exit.
-----</source>
        <translation>Salir.
------</translation>
    </message>
    <message>
        <source>Exit application.</source>
        <translation>Cierra la aplicación.</translation>
    </message>
    <message>
        <source>Menu &quot;Settings&quot;.
================</source>
        <translation>Menú &quot;Ajustes&quot;.
===============</translation>
    </message>
    <message>
        <source>The two settings of this menu are switched on and off by choosing them; they hold until the program ends.</source>
        <translation>Las dos opciones de este menú se activan y desactivan al elegirlas; se mantienen hasta que el programa termina.</translation>
    </message>
    <message>
        <source>Heat quantities in kcal.
------------------------</source>
        <translation>Cantidades de calor en kcal.
----------------------------</translation>
    </message>
    <message>
        <source>Heat quantities are calculated and shown in joule (J or kJ) by default. With this option checked they are in kilocalories (kcal), and the specific and latent heats of the material list are shown in kcal/(kg·°C) and kcal/kg, too.</source>
        <translation>Por defecto, las cantidades de calor se calculan y se muestran en julios (J o kJ). Con esta opción marcada van en kilocalorías (kcal), y los calores específicos y latentes de la lista de materiales se muestran también en kcal/(kg·°C) y kcal/kg.</translation>
    </message>
    <message>
        <source>Disable material constants checking.
------------------------------------</source>
        <translation>Desactivar la comprobación de constantes.
-----------------------------------------</translation>
    </message>
    <message>
        <source>The program rejects senseless input, such as negative lengths or masses and temperatures below absolute zero. Besides, every material constant must lie between a minimum and a maximum, so that a mistyped value is caught before it gives a senseless result.
With this option checked the minimum and maximum of the material constants are not checked any more; the other checks stay.</source>
        <translation>El programa rechaza entradas sin sentido, como longitudes o masas negativas y temperaturas por debajo del cero absoluto. Además, cada constante de material debe estar entre un mínimo y un máximo, para detectar un valor mal escrito antes de que dé un resultado sin sentido.
Con esta opción marcada ya no se comprueban el mínimo y el máximo de las constantes de los materiales; las demás comprobaciones siguen.</translation>
    </message>
    <message>
        <source>Menu &quot;Help&quot;.
============</source>
        <translation>Menú &quot;Ayuda&quot;.
=============</translation>
    </message>
    <message>
        <source>This menu gives information about the program.</source>
        <translation>Este menú da información sobre el programa.</translation>
    </message>
    <message>
        <source>Help.
-----</source>
        <translation>Ayuda.
------</translation>
    </message>
    <message>
        <source>Shows this help text. Choose it again, or press &quot;Close&quot;, to close the help window.</source>
        <translation>Muestra este texto de ayuda. Elíjalo otra vez, o pulse &quot;Cerrar&quot;, para cerrar la ventana de ayuda.</translation>
    </message>
    <message>
        <source>About.
------</source>
        <translation>Acerca de.
----------</translation>
    </message>
    <message>
        <source>Shows the version of the program, its author and its date.</source>
        <translation>Muestra la versión del programa, su autor y su fecha.</translation>
    </message>
    <message>
        <source>Temperature and heat related material constants.
================================================</source>
        <translation>Constantes de los materiales relativas a temperatura y calor.
=============================================================</translation>
    </message>
    <message>
        <source>The material list of each calculation is filled with the constants of a material data file, read once when the program starts.</source>
        <translation>La lista de materiales de cada cálculo se rellena con las constantes de un archivo de datos de materiales, que se lee una vez al iniciarse el programa.</translation>
    </message>
    <message>
        <source>Material constants data file.
-----------------------------</source>
        <translation>Archivo de datos de constantes de los materiales.
-------------------------------------------------</translation>
    </message>
    <message>
        <source>The file &quot;materials.txt&quot; holds standard constants for a list of materials, one material per line in fixed columns: the name, the state (&quot;S&quot; for a solid), then these values:
coefficient of linear expansion (in 1/°C; to be multiplied by 10-6), coefficient of volume expansion (in 1/°C; to be multiplied by 10-6), specific heat in J/kg⋅°C), specific heat in kcal/kg⋅°C), melting point (in °C), latent heat of fusion (in kJ/kg), latent heat of fusion (in kcal/kg), boiling point (in °C), latent heat of vaporization (in kJ/kg), latent heat of vaporization (in kcal/kg), thermal conductivity k(in W/m°C)
A value that is not known is left empty (or written as 0). A calculation leaves a material out of its list when the value it rests on is missing (the volume expansion coefficient, the specific heat in J, the heat of fusion in kJ or the thermal conductivity); any other missing value is shown as 0. The user may change the values or add new materials at his own risk: a damaged value ends the program with an error message when it starts.</source>
        <translation>El archivo &quot;materials.txt&quot; contiene constantes estándar de una lista de materiales, un material por línea en columnas fijas: el nombre, el estado (&quot;S&quot; para un sólido) y después estos valores:
coeficiente de dilatación lineal (en 1/°C; a multiplicar por 10-6), coeficiente de dilatación volumétrica (en 1/°C; a multiplicar por 10-6), calor específico en J/kg⋅°C), calor específico en kcal/kg⋅°C), punto de fusión (en °C), calor latente de fusión (en kJ/kg), calor latente de fusión (en kcal/kg), punto de ebullición (en °C), calor latente de vaporización (en kJ/kg), calor latente de vaporización (en kcal/kg), conductividad térmica k(en W/m°C)
Un valor desconocido se deja vacío (o se escribe como 0). Un cálculo deja fuera de su lista un material al que le falta el valor en que se basa (el coeficiente de dilatación volumétrica, el calor específico en J, el calor de fusión en kJ o la conductividad térmica); cualquier otro valor que falte se muestra como 0. El usuario puede cambiar los valores o añadir materiales nuevos bajo su propia responsabilidad: un valor dañado cierra el programa con un mensaje de error al iniciarse.</translation>
    </message>
    <message>
        <source>Material constants details.
---------------------------</source>
        <translation>Detalles de las constantes de los materiales.
---------------------------------------------</translation>
    </message>
    <message>
        <source>All constants are taken from the tables of the chapter &quot;Temperature and Heat&quot; of &quot;University Physics Volume 2&quot;, a free online university physics textbook published by OpenStax (Rice University) under the licence CC BY 4.0:
https://openstax.org/books/university-physics-volume-2/pages/preface</source>
        <translation>Todas las constantes se han tomado de las tablas del capítulo &quot;Temperature and Heat&quot; de &quot;University Physics Volume 2&quot;, un libro de texto gratuito en línea de física universitaria publicado por OpenStax (Rice University) bajo la licencia CC BY 4.0:
https://openstax.org/books/university-physics-volume-2/pages/preface</translation>
    </message>
    <message>
        <source>Thermal expansion:
The coefficients change slightly with the temperature; they hold the same per °C and per K. The volume coefficient β of a solid is about 3α. Liquids have only β, as their length and area depend on the container. The value of air holds for most other gases, too, at atmospheric pressure.
Specific heat:
Solids and liquids at constant volume and 25 °C, unless the name gives another condition (human body 37 °C, ice averaged from -50 °C to 0 °C, water 15.0 °C). Gases at constant volume, 20.0 °C (steam 100 °C) and 1.00 atm. Values in kcal/(kg·°C) are the same in cal/(g·°C).
Latent heat coefficients:
The heats of fusion and vaporization hold at the normal melting and boiling points, at standard atmospheric pressure (1 atm). The melting point of helium is given at 2.5 MPa, as helium does not solidify at atmospheric pressure. At body temperature (37.0 °C) the heat of vaporization of water is 2430 kJ/kg (580 kcal/kg).</source>
        <translation>Dilatación térmica:
Los coeficientes varían ligeramente con la temperatura; valen lo mismo por °C que por K. El coeficiente volumétrico β de un sólido es de unos 3α. Los líquidos solo tienen β, ya que su longitud y su área dependen del recipiente. El valor del aire vale también para la mayoría de los demás gases a presión atmosférica.
Calor específico:
Sólidos y líquidos a volumen constante y 25 °C, salvo que el nombre indique otra condición (cuerpo humano 37 °C, hielo promediado de -50 °C a 0 °C, agua 15,0 °C). Gases a volumen constante, 20,0 °C (vapor 100 °C) y 1,00 atm. Los valores en kcal/(kg·°C) son los mismos en cal/(g·°C).
Calores latentes:
Los calores de fusión y de vaporización valen en los puntos de fusión y de ebullición normales, a presión atmosférica estándar (1 atm). El punto de fusión del helio se da a 2,5 MPa, ya que el helio no se solidifica a presión atmosférica. A la temperatura corporal (37,0 °C) el calor de vaporización del agua es 2430 kJ/kg (580 kcal/kg).</translation>
    </message>
    <message>
        <source>Custom material constants.
--------------------------
Choose &quot;--custom--&quot; in the material combo box (or in the object combo box of heat radiation) to type your own values: the constant fields become writable, and the values typed there are used for the calculation.</source>
        <translation>Constantes de material personalizadas.
--------------------------------------
Elija &quot;--personalizado--&quot; en la lista de materiales (o en la lista de objetos de la radiación térmica) para escribir sus propios valores: los campos de las constantes se vuelven editables, y los valores escritos en ellos se usan para el cálculo.</translation>
    </message>
    <message>
        <source>Material constants validity check.
----------------------------------
The minimum and maximum of each material constant are the smallest and the biggest values of the textbook&apos;s tables; a typed value outside of them is rejected as implausible.
To calculate with such a value, switch the check off with &quot;Disable material constants checking&quot; in the menu &quot;Settings&quot;.</source>
        <translation>Comprobación de validez de las constantes.
------------------------------------------
El mínimo y el máximo de cada constante de material son el menor y el mayor valor de las tablas del libro de texto; un valor escrito fuera de ellos se rechaza por no ser plausible.
Para calcular con un valor así, desactive la comprobación con &quot;Desactivar la comprobación de constantes&quot; en el menú &quot;Ajustes&quot;.</translation>
    </message>
</context>
<context>
    <name>MaterialsFile</name>
    <message>
        <source>File error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>The materials file &quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer el archivo de materiales &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>a read error</source>
        <translation>un error de lectura</translation>
    </message>
    <message>
        <source>Only &quot;%1&quot; materials can be used.</source>
        <translation>Solo se pueden usar &quot;%1&quot; materiales.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Looked for in:
%1

%2</source>
        <translation>Buscado en:
%1

%2</translation>
    </message>
    <message>
        <source>The materials file &quot;%1&quot; is too large to read (%2 bytes).</source>
        <translation>El archivo de materiales &quot;%1&quot; es demasiado grande para leerlo (%2 bytes).</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>Invalid or corrupted materials file!</source>
        <translation>¡Archivo de materiales no válido o dañado!</translation>
    </message>
</context>
<context>
    <name>MixingText</name>
    <message>
        <source>ice</source>
        <translation>hielo</translation>
    </message>
    <message>
        <source>water</source>
        <translation>agua</translation>
    </message>
    <message>
        <source>steam</source>
        <translation>vapor</translation>
    </message>
    <message>
        <source>Body %1</source>
        <translation>Cuerpo %1</translation>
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
        <translation>Mezcla: Σ m · c · (t_f − t_i) + los términos de calor latente = 0</translation>
    </message>
    <message>
        <source>Heat lost to the surroundings is neglected; heat taken in is positive, heat given off negative.</source>
        <translation>Se desprecia el calor perdido hacia el entorno. El calor absorbido es positivo; el cedido, negativo.</translation>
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
        <translation>%1 de %2 se funde; %3 queda como %2 a %4</translation>
    </message>
    <message>
        <source>%1 of the %2 freezes; %3 stays %2 at %4</source>
        <translation>%1 de %2 se solidifica; %3 queda como %2 a %4</translation>
    </message>
    <message>
        <source>%1 of the %2 boils; %3 stays %2 at %4</source>
        <translation>%1 de %2 se vaporiza; %3 queda como %2 a %4</translation>
    </message>
    <message>
        <source>%1 of the %2 condenses; %3 stays %2 at %4</source>
        <translation>%1 de %2 se condensa; %3 queda como %2 a %4</translation>
    </message>
    <message>
        <source>The final temperature is below absolute zero.</source>
        <translation>La temperatura final está por debajo del cero absoluto.</translation>
    </message>
    <message>
        <source>No solution: the start temperature of body %1 would be below absolute zero.</source>
        <translation>Sin solución: la temperatura inicial del cuerpo %1 quedaría por debajo del cero absoluto.</translation>
    </message>
    <message>
        <source>The start temperature of body %1 is below absolute zero.</source>
        <translation>La temperatura inicial del cuerpo %1 está por debajo del cero absoluto.</translation>
    </message>
    <message>
        <source>%1 has no specific heat of the %2: choose the custom entry and type it.</source>
        <extracomment>&quot;Body 2 has no specific heat of the gas: choose the custom entry and type it.&quot;</extracomment>
        <translation>%1 no tiene calor específico del %2: elija &quot;--personalizado--&quot; y escríbalo.</translation>
    </message>
    <message>
        <source>The mass of body %1 cannot be negative.</source>
        <translation>La masa del cuerpo %1 no puede ser negativa.</translation>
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
        <translation>El calor absorbido es positivo; el cedido, negativo.</translation>
    </message>
    <message>
        <source>Δt is the hot side&apos;s temperature t₁ minus the cold side&apos;s t₂.</source>
        <translation>Δt es la temperatura t₁ del lado caliente menos la t₂ del lado frío.</translation>
    </message>
    <message>
        <source>T₁ is the object, T₂ its environment; P is negative when the object loses heat.</source>
        <translation>T₁ es el objeto, T₂ su entorno; P es negativa cuando el objeto pierde calor.</translation>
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
        <translation>Sin redondear: %1</translation>
    </message>
    <message>
        <source>Choose the quantity to solve for: the button before its name.</source>
        <translation>Elija la magnitud que desea calcular: el botón delante de su nombre.</translation>
    </message>
    <message>
        <source>%1: a value is missing.</source>
        <translation>%1: falta un valor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: type %2 and choose %3 in the unit list</source>
        <extracomment>A number typed with its unit: &quot;&quot;50 g&quot;: type 50 and choose g in the unit list&quot;.</extracomment>
        <translation>&quot;%1&quot;: escriba %2 y elija %3 en la lista de unidades</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: &quot;%2&quot; no es un número.</translation>
    </message>
    <message>
        <source>No solution: %1 would be below absolute zero.</source>
        <translation>Sin solución: %1 quedaría por debajo del cero absoluto.</translation>
    </message>
    <message>
        <source>%1 is below absolute zero.</source>
        <translation>%1 está por debajo del cero absoluto.</translation>
    </message>
    <message>
        <source>No solution: %1 would be negative. Mind the signs: heat given off and a fall in temperature are negative.</source>
        <translation>Sin solución: %1 tendría un valor negativo. Atención a los signos: el calor cedido y un descenso de temperatura son negativos.</translation>
    </message>
    <message>
        <source>%1 cannot be negative.</source>
        <translation>%1 no puede tener un valor negativo.</translation>
    </message>
    <message>
        <source>Emissivity must be a value between 0 and 1!</source>
        <translation>¡La emisividad debe ser un valor entre 0 y 1!</translation>
    </message>
    <message>
        <source>No solution: T₁ and T₂ are equal, so T₂⁴ − T₁⁴ = 0, and the formula divides by it.</source>
        <translation>Sin solución: T₁ y T₂ son iguales, así que T₂⁴ − T₁⁴ = 0, y la fórmula divide por ello.</translation>
    </message>
    <message>
        <source>No solution: %1 = 0, and the formula divides by it.</source>
        <translation>Sin solución: %1 = 0, y la fórmula divide por ello.</translation>
    </message>
    <message>
        <source>No solution: the numbers leave the range the program can compute with.</source>
        <translation>Sin solución: los números salen del rango con el que el programa puede calcular.</translation>
    </message>
    <message>
        <source>Note: %1 %2 lies outside the materials&apos; range, %3 to %4 %5.</source>
        <extracomment>A constant outside the main window&apos;s limits: &quot;Note: Specific heat 5000 J/kg·°C lies outside the materials&apos; range, 128 to 4186 J/kg·°C.&quot;</extracomment>
        <translation>Nota: %1 %2 queda fuera del rango de los materiales, de %3 a %4 %5.</translation>
    </message>
    <message>
        <source>Alt+P solves for another quantity</source>
        <extracomment>A key named in the result field&apos;s description, after &quot;Alt+W shows the working&quot;.</extracomment>
        <translation>Alt+P calcula otra magnitud</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>sin unidad</translation>
    </message>
    <message>
        <source>Solve for another quantity…</source>
        <translation>Calcular otra magnitud…</translation>
    </message>
    <message>
        <source>%1 = %2 (significant figures: %3)</source>
        <extracomment>The last line: the answer rounded, and the number of figures: &quot;m = 50.0 g (significant figures: 3)&quot;.</extracomment>
        <translation>%1 = %2 (cifras significativas: %3)</translation>
    </message>
    <message>
        <source>Relation: %1</source>
        <extracomment>The first line of the solver&apos;s working: &quot;Relation: Q = c · m · Δt&quot;.</extracomment>
        <translation>Relación: %1</translation>
    </message>
    <message>
        <source>Rearranged: %1</source>
        <extracomment>The relation solved for the unknown: &quot;Rearranged: m = Q / (c · Δt)&quot;.</extracomment>
        <translation>Despejando: %1</translation>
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
        <translation>Sin solución: la emisividad ε sería mayor que 1.</translation>
    </message>
    <message>
        <source>No solution: T₂⁴ − P / (σ · ε · A) is below zero, so no temperature of the object gives this power.</source>
        <translation>Sin solución: T₂⁴ − P / (σ · ε · A) es menor que cero, así que ninguna temperatura del objeto da esta potencia.</translation>
    </message>
    <message>
        <source>No solution: T₁⁴ + P / (σ · ε · A) is below zero, so no temperature of the environment gives this power.</source>
        <translation>Sin solución: T₁⁴ + P / (σ · ε · A) es menor que cero, así que ninguna temperatura del entorno da esta potencia.</translation>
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
        <translation>Cerrar</translation>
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
        <translation>Algunos cálculos sencillos sobre temperatura y calor.</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Temperatura 1</translation>
    </message>
    <message>
        <source>Temperature of the object</source>
        <translation>Temperatura del objeto</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Temperatura 2</translation>
    </message>
    <message>
        <source>Temperature of the environment</source>
        <translation>Temperatura del entorno</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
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
        <translation>Temperaturas en Celsius, Fahrenheit y Kelvin</translation>
    </message>
    <message>
        <source> Linear expansion</source>
        <translation> Dilatación lineal</translation>
    </message>
    <message>
        <source> Volume expansion</source>
        <translation> Dilatación volumétrica</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>“blackbody” radiator</source>
        <translation>radiador “cuerpo negro”</translation>
    </message>
    <message>
        <source>perfect reflector</source>
        <translation>reflector perfecto</translation>
    </message>
    <message>
        <source>tungsten light bulb filaments</source>
        <translation>filamentos de bombilla de tungsteno</translation>
    </message>
    <message>
        <source>carbon black</source>
        <translation>negro de carbón</translation>
    </message>
    <message>
        <source>human skin (infrared)</source>
        <translation>piel humana (infrarrojo)</translation>
    </message>
    <message>
        <source>--custom--</source>
        <translation>--personalizado--</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Punto de fusión</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Linear expansion</source>
        <translation>Dilatación lineal</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Temperature scales</source>
        <translation>Escalas de temperatura</translation>
    </message>
    <message>
        <source>Thermal expansion</source>
        <translation>Dilatación térmica</translation>
    </message>
    <message>
        <source>Heat transfer</source>
        <translation>Transferencia de calor</translation>
    </message>
    <message>
        <source>Phase changes</source>
        <translation>Cambios de fase</translation>
    </message>
    <message>
        <source>Heat conduction</source>
        <translation>Conducción de calor</translation>
    </message>
    <message>
        <source>Heat radiation</source>
        <translation>Radiación térmica</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Heat quantities in kcal</source>
        <translation>Cantidades de calor en kcal</translation>
    </message>
    <message>
        <source>Disable material constants checking</source>
        <translation>Desactivar la comprobación de constantes</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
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
        <translation>Temperatura del objeto &quot;caliente&quot;</translation>
    </message>
    <message>
        <source>Temperature of the &quot;cold&quot; object</source>
        <translation>Temperatura del objeto &quot;frío&quot;</translation>
    </message>
    <message>
        <source> Melting</source>
        <translation> Fusión</translation>
    </message>
    <message>
        <source> Vaporization</source>
        <translation> Vaporización</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Surface area</source>
        <translation>Área superficial</translation>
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
        <translation>Coeficiente de dilatación lineal (1/°C)</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion (1/°C)</source>
        <translation>Coeficiente de dilatación volumétrica (1/°C)</translation>
    </message>
    <message>
        <source>Specific Heat (%1/kg·°C)</source>
        <translation>Calor específico (%1/kg·°C)</translation>
    </message>
    <message>
        <source>Specific heat (%1/kg·°C)</source>
        <translation>Calor específico (%1/kg·°C)</translation>
    </message>
    <message>
        <source>Latent heat of fusion (%1/kg)</source>
        <translation>Calor latente de fusión (%1/kg)</translation>
    </message>
    <message>
        <source>Latent heat of vaporization (%1/kg)</source>
        <translation>Calor latente de vaporización (%1/kg)</translation>
    </message>
    <message>
        <source>Thermal conductivity (W/m°C)</source>
        <translation>Conductividad térmica (W/m°C)</translation>
    </message>
    <message>
        <source>Object emissivity</source>
        <translation>Emisividad del objeto</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Punto de ebullición</translation>
    </message>
    <message>
        <source>Volume expansion</source>
        <translation>Dilatación volumétrica</translation>
    </message>
    <message>
        <source>Heat of fusion</source>
        <translation>Calor de fusión</translation>
    </message>
    <message>
        <source>Heat of vaporization</source>
        <translation>Calor de vaporización</translation>
    </message>
    <message>
        <source>Rate of heat transfer</source>
        <translation>Tasa de transferencia de calor</translation>
    </message>
    <message>
        <source>Net rate of heat transfer</source>
        <translation>Tasa neta de transferencia de calor</translation>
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
        <translation>longitud</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volumen</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>masa</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>área superficial</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>espesor</translation>
    </message>
    <message>
        <source>expansion coefficient</source>
        <translation>coeficiente de dilatación</translation>
    </message>
    <message>
        <source>specific heat</source>
        <translation>calor específico</translation>
    </message>
    <message>
        <source>latent heat</source>
        <translation>calor latente</translation>
    </message>
    <message>
        <source>thermal conductivity</source>
        <translation>conductividad térmica</translation>
    </message>
    <message>
        <source>emissivity</source>
        <translation>emisividad</translation>
    </message>
    <message>
        <source>Temperature cannot be under absolute zero!</source>
        <translation>¡La temperatura no puede estar por debajo del cero absoluto!</translation>
    </message>
    <message>
        <source>Emissivity must be a value between 0 and 1!</source>
        <translation>¡La emisividad debe ser un valor entre 0 y 1!</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion is supposed to be between %1 and %2!</source>
        <translation>¡El coeficiente de dilatación lineal debe estar entre %1 y %2!</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion is supposed to be between %1 and %2!</source>
        <translation>¡El coeficiente de dilatación volumétrica debe estar entre %1 y %2!</translation>
    </message>
    <message>
        <source>Specific heat is supposed to be between %1 and %2!</source>
        <translation>¡El calor específico debe estar entre %1 y %2!</translation>
    </message>
    <message>
        <source>Latent heat of fusion is supposed to be between %1 and %2!</source>
        <translation>¡El calor latente de fusión debe estar entre %1 y %2!</translation>
    </message>
    <message>
        <source>Latent heat of vaporization is supposed to be between %1 and %2!</source>
        <translation>¡El calor latente de vaporización debe estar entre %1 y %2!</translation>
    </message>
    <message>
        <source>Thermal Conductivity is supposed to be between %1 and %2!</source>
        <translation>¡La conductividad térmica debe estar entre %1 y %2!</translation>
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
        <translation>desconocida</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>sólida</translation>
    </message>
    <message>
        <source>solid (ice)</source>
        <translation>sólida (hielo)</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>líquida</translation>
    </message>
    <message>
        <source>gasiform</source>
        <translation>gaseosa</translation>
    </message>
    <message>
        <source>gasiform (steam)</source>
        <translation>gaseosa (vapor)</translation>
    </message>
    <message>
        <source>liquid or gasiform</source>
        <translation>líquida o gaseosa</translation>
    </message>
    <message>
        <source>solid or liquid</source>
        <translation>sólida o líquida</translation>
    </message>
    <message>
        <source>Invalid or missing value for %1!</source>
        <translation>¡Valor no válido o ausente para %1!</translation>
    </message>
    <message>
        <source>Phase of material at actual t° = %1</source>
        <translation>Fase del material a la t° actual = %1</translation>
    </message>
    <message>
        <source>Phase of %1 at actual t° = %2</source>
        <translation>Fase de %1 a la t° actual = %2</translation>
    </message>
    <message>
        <source>Data error</source>
        <translation>Error en los datos</translation>
    </message>
    <message>
        <source>&quot;Hot&quot; object temperature must be greater than &quot;cold&quot; object temperature. Values will be exchanged!</source>
        <translation>La temperatura del objeto &quot;caliente&quot; debe ser mayor que la del objeto &quot;frío&quot;. ¡Se intercambiarán los valores!</translation>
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
        <translation>Calcular cualquier magnitud</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>Relación</translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation>Diferencia de temperatura</translation>
    </message>
    <message>
        <source>Linear expansion</source>
        <translation>Dilatación lineal</translation>
    </message>
    <message>
        <source>Volume expansion</source>
        <translation>Dilatación volumétrica</translation>
    </message>
    <message>
        <source>Heat transfer</source>
        <translation>Transferencia de calor</translation>
    </message>
    <message>
        <source>Phase change</source>
        <translation>Cambio de fase</translation>
    </message>
    <message>
        <source>Heat conduction</source>
        <translation>Conducción de calor</translation>
    </message>
    <message>
        <source>Heat radiation</source>
        <translation>Radiación térmica</translation>
    </message>
    <message>
        <source>Heat over a time</source>
        <translation>Calor durante un tiempo</translation>
    </message>
    <message>
        <source>Temperature difference Δt</source>
        <translation>Diferencia de temperatura Δt</translation>
    </message>
    <message>
        <source>Two temperatures</source>
        <translation>Dos temperaturas</translation>
    </message>
    <message>
        <source>Fusion (melting or freezing)</source>
        <translation>Fusión (fundir o solidificar)</translation>
    </message>
    <message>
        <source>Vaporization (boiling or condensing)</source>
        <translation>Vaporización (hervir o condensar)</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Solve for</source>
        <translation>Incógnita</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Temperature 1 t₁</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Temperatura 1 t₁</translation>
    </message>
    <message>
        <source>Solve for temperature 1</source>
        <translation>Calcular la temperatura 1</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Temperatura 1</translation>
    </message>
    <message>
        <source>Temperature 1 unit</source>
        <translation>Unidad de temperatura 1</translation>
    </message>
    <message>
        <source>Temperature 2 t₂</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Temperatura 2 t₂</translation>
    </message>
    <message>
        <source>Solve for temperature 2</source>
        <translation>Calcular la temperatura 2</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Temperatura 2</translation>
    </message>
    <message>
        <source>Temperature 2 unit</source>
        <translation>Unidad de temperatura 2</translation>
    </message>
    <message>
        <source>Temperature difference Δt</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Diferencia de temperatura Δt</translation>
    </message>
    <message>
        <source>Solve for temperature difference</source>
        <translation>Calcular la diferencia de temperatura</translation>
    </message>
    <message>
        <source>Temperature difference unit</source>
        <translation>Unidad de diferencia de temperatura</translation>
    </message>
    <message>
        <source>Change in length ΔL</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Variación de longitud ΔL</translation>
    </message>
    <message>
        <source>Solve for change in length</source>
        <translation>Calcular la variación de longitud</translation>
    </message>
    <message>
        <source>Change in length</source>
        <translation>Variación de longitud</translation>
    </message>
    <message>
        <source>Change in length unit</source>
        <translation>Unidad de variación de longitud</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion α</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Coeficiente de dilatación lineal α</translation>
    </message>
    <message>
        <source>Solve for coefficient of linear expansion</source>
        <translation>Calcular el coeficiente de dilatación lineal</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion</source>
        <translation>Coeficiente de dilatación lineal</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion unit</source>
        <translation>Unidad de coeficiente de dilatación lineal</translation>
    </message>
    <message>
        <source>Length L</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Longitud L</translation>
    </message>
    <message>
        <source>Solve for length</source>
        <translation>Calcular la longitud</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Length unit</source>
        <translation>Unidad de longitud</translation>
    </message>
    <message>
        <source>Change in volume ΔV</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Variación de volumen ΔV</translation>
    </message>
    <message>
        <source>Solve for change in volume</source>
        <translation>Calcular la variación de volumen</translation>
    </message>
    <message>
        <source>Change in volume</source>
        <translation>Variación de volumen</translation>
    </message>
    <message>
        <source>Change in volume unit</source>
        <translation>Unidad de variación de volumen</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion β</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Coeficiente de dilatación volumétrica β</translation>
    </message>
    <message>
        <source>Solve for coefficient of volume expansion</source>
        <translation>Calcular el coeficiente de dilatación volumétrica</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion</source>
        <translation>Coeficiente de dilatación volumétrica</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion unit</source>
        <translation>Unidad de coeficiente de dilatación volumétrica</translation>
    </message>
    <message>
        <source>Volume V</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Volumen V</translation>
    </message>
    <message>
        <source>Solve for volume</source>
        <translation>Calcular el volumen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Volume unit</source>
        <translation>Unidad de volumen</translation>
    </message>
    <message>
        <source>Heat Q</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Calor Q</translation>
    </message>
    <message>
        <source>Solve for heat</source>
        <translation>Calcular el calor</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Calor</translation>
    </message>
    <message>
        <source>Heat unit</source>
        <translation>Unidad de calor</translation>
    </message>
    <message>
        <source>Specific heat c</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Calor específico c</translation>
    </message>
    <message>
        <source>Solve for specific heat</source>
        <translation>Calcular el calor específico</translation>
    </message>
    <message>
        <source>Specific heat</source>
        <translation>Calor específico</translation>
    </message>
    <message>
        <source>Specific heat unit</source>
        <translation>Unidad de calor específico</translation>
    </message>
    <message>
        <source>Mass m</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Masa m</translation>
    </message>
    <message>
        <source>Solve for mass</source>
        <translation>Calcular la masa</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Mass unit</source>
        <translation>Unidad de masa</translation>
    </message>
    <message>
        <source>Latent heat L</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Calor latente L</translation>
    </message>
    <message>
        <source>Solve for latent heat</source>
        <translation>Calcular el calor latente</translation>
    </message>
    <message>
        <source>Latent heat</source>
        <translation>Calor latente</translation>
    </message>
    <message>
        <source>Latent heat unit</source>
        <translation>Unidad de calor latente</translation>
    </message>
    <message>
        <source>Rate of heat transfer P</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Tasa de transferencia de calor P</translation>
    </message>
    <message>
        <source>Solve for rate of heat transfer</source>
        <translation>Calcular la tasa de transferencia de calor</translation>
    </message>
    <message>
        <source>Rate of heat transfer</source>
        <translation>Tasa de transferencia de calor</translation>
    </message>
    <message>
        <source>Rate of heat transfer unit</source>
        <translation>Unidad de tasa de transferencia de calor</translation>
    </message>
    <message>
        <source>Solve for thermal conductivity</source>
        <translation>Calcular la conductividad térmica</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>Conductividad térmica</translation>
    </message>
    <message>
        <source>Thermal conductivity unit</source>
        <translation>Unidad de conductividad térmica</translation>
    </message>
    <message>
        <source>Area A</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Área A</translation>
    </message>
    <message>
        <source>Solve for area</source>
        <translation>Calcular el área</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Area unit</source>
        <translation>Unidad de área</translation>
    </message>
    <message>
        <source>Thickness d</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Espesor d</translation>
    </message>
    <message>
        <source>Solve for thickness</source>
        <translation>Calcular el espesor</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>Thickness unit</source>
        <translation>Unidad de espesor</translation>
    </message>
    <message>
        <source>Solve for emissivity</source>
        <translation>Calcular la emisividad</translation>
    </message>
    <message>
        <source>Emissivity</source>
        <translation>Emisividad</translation>
    </message>
    <message>
        <source>Emissivity unit</source>
        <translation>Unidad de emisividad</translation>
    </message>
    <message>
        <source>Time t</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Tiempo t</translation>
    </message>
    <message>
        <source>Solve for time</source>
        <translation>Calcular el tiempo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Time unit</source>
        <translation>Unidad de tiempo</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Answer unit</source>
        <translation>Unidad del resultado</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Desarrollo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>What a screen reader says when the answer changes: &quot;Mass: 50.0 g&quot;.</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>The answer is rounded to the fewest significant figures among the values used; trailing zeros count, after a decimal point and at the end of a whole number (50.0 has three, 1500 four).</source>
        <translation>El resultado se redondea al menor número de cifras significativas de los valores usados; los ceros finales cuentan, tras la coma decimal y al final de un número entero (50,0 tiene tres, 1500 cuatro).</translation>
    </message>
    <message>
        <source>Thermal conductivity k</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Conductividad térmica k</translation>
    </message>
    <message>
        <source>Emissivity ε</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Emisividad ε</translation>
    </message>
    <message>
        <source>Heating through phase changes</source>
        <translation>Calentamiento con cambios de fase</translation>
    </message>
    <message>
        <source>Specific heat of the solid</source>
        <translation>Calor específico del sólido</translation>
    </message>
    <message>
        <source>Specific heat of the liquid</source>
        <translation>Calor específico del líquido</translation>
    </message>
    <message>
        <source>Specific heat of the gas</source>
        <translation>Calor específico del gas</translation>
    </message>
    <message>
        <source>%1 unit</source>
        <extracomment>The accessible name of a unit list: &quot;Specific heat of the solid unit&quot;.
----------
The accessible name of a unit list: &quot;Mass of body 2 unit&quot;.</extracomment>
        <translation>%1: unidad</translation>
    </message>
    <message>
        <source>Unrounded: %1 %2</source>
        <extracomment>The answer beside its rounded value: &quot;Unrounded: 3096000 J&quot;.</extracomment>
        <translation>Sin redondear: %1 %2</translation>
    </message>
    <message>
        <source>Mixing</source>
        <translation>Mezcla</translation>
    </message>
    <message>
        <source>Material of body %1</source>
        <translation>Material del cuerpo %1</translation>
    </message>
    <message>
        <source>Mass of body %1</source>
        <translation>Masa del cuerpo %1</translation>
    </message>
    <message>
        <source>Solve for the mass of body %1</source>
        <translation>Calcular la masa del cuerpo %1</translation>
    </message>
    <message>
        <source>Specific heat of body %1</source>
        <translation>Calor específico del cuerpo %1</translation>
    </message>
    <message>
        <source>Solve for the specific heat of body %1</source>
        <translation>Calcular el calor específico del cuerpo %1</translation>
    </message>
    <message>
        <source>Start temperature of body %1</source>
        <translation>Temperatura inicial del cuerpo %1</translation>
    </message>
    <message>
        <source>Solve for the start temperature of body %1</source>
        <translation>Calcular la temperatura inicial del cuerpo %1</translation>
    </message>
    <message>
        <source>Final temperature t_f</source>
        <translation>Temperatura final t_f</translation>
    </message>
    <message>
        <source>Final temperature</source>
        <translation>Temperatura final</translation>
    </message>
    <message>
        <source>Solve for the final temperature</source>
        <translation>Calcular la temperatura final</translation>
    </message>
    <message>
        <source>Add a body</source>
        <translation>Añadir un cuerpo</translation>
    </message>
    <message>
        <source>Remove a body</source>
        <translation>Quitar un cuerpo</translation>
    </message>
    <message>
        <source>Heat lost to the surroundings is neglected.</source>
        <translation>Se desprecia el calor perdido hacia el entorno.</translation>
    </message>
    <message>
        <source>Start temperature t₁</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Temperatura inicial t₁</translation>
    </message>
    <message>
        <source>Solve for the start temperature</source>
        <translation>Calcular la temperatura inicial</translation>
    </message>
    <message>
        <source>Start temperature</source>
        <translation>Temperatura inicial</translation>
    </message>
    <message>
        <source>End temperature t₂</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Temperatura final t₂</translation>
    </message>
    <message>
        <source>Solve for the end temperature</source>
        <translation>Calcular la temperatura final</translation>
    </message>
    <message>
        <source>End temperature</source>
        <translation>Temperatura final</translation>
    </message>
    <message>
        <source>Phase at the start</source>
        <translation>Fase al inicio</translation>
    </message>
    <message>
        <source>Phase at the end</source>
        <translation>Fase al final</translation>
    </message>
</context>
<context>
    <name>TfWorking</name>
    <message>
        <source>Working</source>
        <translation>Desarrollo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>WorkingText</name>
    <message>
        <source>linear</source>
        <translation>lineal</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volumen</translation>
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
        <translation>%1 = %2, tal como se escribió</translation>
    </message>
    <message>
        <source>%1 = %2 + %3 K = %4 K</source>
        <translation>%1 = %2 + %3 K = %4 K</translation>
    </message>
    <message>
        <source>Hot and cold were exchanged, the hot object comes first: t₁ = %1, t₂ = %2</source>
        <translation>Se intercambiaron caliente y frío; el objeto caliente va primero: t₁ = %1, t₂ = %2</translation>
    </message>
    <message>
        <source>%1 (typed %2)</source>
        <translation>%1 (escrito %2)</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>personalizado</translation>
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
        <translation>P &gt; 0: el objeto gana calor de su entorno</translation>
    </message>
    <message>
        <source>P &lt; 0: the object loses heat to its environment</source>
        <translation>P &lt; 0: el objeto pierde calor hacia su entorno</translation>
    </message>
    <message>
        <source>P = 0: the object neither gains nor loses heat</source>
        <translation>P = 0: el objeto ni gana ni pierde calor</translation>
    </message>
    <message>
        <source>%1 = %2 %3</source>
        <extracomment>A value with its symbol and unit: a given one, as in &quot;m = 1 kg&quot;, or the result, as in &quot;Q = 334.88 kJ&quot;.</extracomment>
        <translation>%1 = %2 %3</translation>
    </message>
    <message>
        <source>Nothing to show yet: the working appears here after a successful calculation in this mode.</source>
        <translation>Nada que mostrar todavía: el desarrollo aparece aquí tras un cálculo correcto en este modo.</translation>
    </message>
    <message>
        <source>Show the working</source>
        <translation>Mostrar el desarrollo</translation>
    </message>
    <message>
        <source>%1 = %2 − %3 °C = %4 °C</source>
        <translation>%1 = %2 − %3 °C = %4 °C</translation>
    </message>
    <message>
        <source>t = %1 °C: boiling point %2 °C ≤ t, so %3</source>
        <translation>t = %1 °C: punto de ebullición %2 °C ≤ t, así que %3</translation>
    </message>
    <message>
        <source>t = %1 °C: melting point %2 °C ≤ t &lt; boiling point %3 °C, so %4</source>
        <translation>t = %1 °C: punto de fusión %2 °C ≤ t &lt; punto de ebullición %3 °C, así que %4</translation>
    </message>
    <message>
        <source>t = %1 °C: t &lt; melting point %2 °C, so %3</source>
        <translation>t = %1 °C: t &lt; punto de fusión %2 °C, así que %3</translation>
    </message>
    <message>
        <source>t = %1 °C: no melting point was typed, so %2</source>
        <translation>t = %1 °C: no se escribió punto de fusión, así que %2</translation>
    </message>
    <message>
        <source>t = %1 °C: no boiling point was typed, so %2</source>
        <translation>t = %1 °C: no se escribió punto de ebullición, así que %2</translation>
    </message>
    <message>
        <source>t = %1 °C: melting point %2 °C ≤ t, so %3</source>
        <translation>t = %1 °C: punto de fusión %2 °C ≤ t, así que %3</translation>
    </message>
    <message>
        <source>t = %1 °C: boiling point %2 °C &lt; t, so %3</source>
        <translation>t = %1 °C: punto de ebullición %2 °C &lt; t, así que %3</translation>
    </message>
    <message>
        <source>t = %1 °C: t ≤ boiling point %2 °C, so %3</source>
        <translation>t = %1 °C: t ≤ punto de ebullición %2 °C, así que %3</translation>
    </message>
    <message>
        <source>Alt+W shows the working</source>
        <extracomment>A key named in the result field&apos;s description, after other keys: &quot;Alt+M, Alt+W shows the working&quot;.</extracomment>
        <translation>Alt+W muestra el desarrollo</translation>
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
        <translation>fusión o solidificación</translation>
    </message>
    <message>
        <source>vaporization or condensation</source>
        <translation>vaporización o condensación</translation>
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
        <translation>El mismo calor se absorbe en la fusión y se libera en la solidificación</translation>
    </message>
    <message>
        <source>The same heat is absorbed in vaporization and released in condensation</source>
        <translation>El mismo calor se absorbe en la vaporización y se libera en la condensación</translation>
    </message>
    <message>
        <source>t₁ is the temperature of the hot object, t₂ that of the cold object</source>
        <translation>t₁ es la temperatura del objeto caliente, t₂ la del objeto frío</translation>
    </message>
    <message>
        <source>T₁ is the temperature of the object, T₂ that of the environment</source>
        <translation>T₁ es la temperatura del objeto, T₂ la del entorno</translation>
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
        <translation>Justo en el punto de fusión se muestra la fase posterior a la fusión</translation>
    </message>
    <message>
        <source>At exactly the boiling point the phase shown is the one after vaporization</source>
        <translation>Justo en el punto de ebullición se muestra la fase posterior a la vaporización</translation>
    </message>
    <message>
        <source>At exactly the boiling point the phase shown is the one before vaporization</source>
        <translation>Justo en el punto de ebullición se muestra la fase anterior a la vaporización</translation>
    </message>
    <message>
        <source>%1 = %2 %3 (%4 %3 before rounding to two decimals)</source>
        <translation>%1 = %2 %3 (%4 %3 antes de redondear a dos decimales)</translation>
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
