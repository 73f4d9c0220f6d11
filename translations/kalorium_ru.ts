<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About &quot;Kalorium&quot;</source>
        <translation>О программе «Kalorium»</translation>
    </message>
    <message>
        <source>Physics:
Some simple calculations, concerning temperature and heat.

Version 1.0, August 2020, made by the Kalorium team.</source>
        <translation>Физика:
Несколько простых расчётов, связанных с температурой и теплотой.

Версия 1.0, август 2020, разработка: команда Kalorium.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Division by zero.</source>
        <translation>Деление на ноль.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Переполнение при вычислении с плавающей точкой.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Недопустимая операция с плавающей точкой.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float.</source>
        <translation>«%1» — недопустимое число.</translation>
    </message>
    <message>
        <source>Kalorium</source>
        <translation>Kalorium</translation>
    </message>
    <message>
        <source>Choose OK to go on working, or Abort to end Kalorium now.</source>
        <translation>Нажмите «OK», чтобы продолжить работу, или «Прервать», чтобы сразу завершить Kalorium.</translation>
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
        <translation>твёрдое тело</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>жидкость</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>газ</translation>
    </message>
    <message>
        <source>Melting</source>
        <translation>Плавление</translation>
    </message>
    <message>
        <source>Freezing</source>
        <translation>Отвердевание</translation>
    </message>
    <message>
        <source>Boiling</source>
        <translation>Кипение</translation>
    </message>
    <message>
        <source>Condensing</source>
        <translation>Конденсация</translation>
    </message>
    <message>
        <source>%1 at %2: Q = %3m · %4 = %3%5 · %6 = %7</source>
        <extracomment>A phase change: &quot;Melting at 0 °C: Q = m · L_f = 1.00 kg · 334000 J/kg = 334000 J&quot;.</extracomment>
        <translation>%1 при %2: Q = %3m · %4 = %3%5 · %6 = %7</translation>
    </message>
    <message>
        <source>Heating through phase changes: Q = the sum of the stages&apos; heats</source>
        <translation>Нагревание с фазовыми переходами: Q = сумма количеств теплоты всех этапов</translation>
    </message>
    <message>
        <source>Heat taken in is positive, heat given off negative.</source>
        <translation>Полученная теплота положительна, отданная — отрицательна.</translation>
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
        <translation>В таблице одна удельная теплоёмкость; она годится для всех фаз.</translation>
    </message>
    <message>
        <source>; t = Q / P = %1</source>
        <extracomment>A stage&apos;s time with the heater: &quot;; t = Q / P = 41.8 s&quot;.</extracomment>
        <translation>; t = Q / P = %1</translation>
    </message>
    <message>
        <source>Total: Q = %1</source>
        <translation>Всего: Q = %1</translation>
    </message>
    <message>
        <source>Total time: t = %1</source>
        <translation>Общее время: t = %1</translation>
    </message>
    <message>
        <source>%1 = %2 %3 (significant figures: %4)</source>
        <extracomment>The last line: &quot;Q = 3100 kJ (significant figures: 2)&quot;.</extracomment>
        <translation>%1 = %2 %3 (значащих цифр: %4)</translation>
    </message>
    <message>
        <source>No solution: the end temperature would be below absolute zero.</source>
        <translation>Нет решения: конечная температура была бы ниже абсолютного нуля.</translation>
    </message>
    <message>
        <source>A start or end temperature is below absolute zero.</source>
        <translation>Начальная или конечная температура ниже абсолютного нуля.</translation>
    </message>
    <message>
        <source>%1 has no specific heat of the %2: type it.</source>
        <extracomment>&quot;Copper has no specific heat of the gas: type it.&quot;</extracomment>
        <translation>У вещества %1 нет удельной теплоёмкости (%2): введите её.</translation>
    </message>
    <message>
        <source>%1 has a latent heat of fusion but no melting point.</source>
        <translation>У вещества %1 есть удельная теплота плавления, но нет температуры плавления.</translation>
    </message>
    <message>
        <source>%1 has a latent heat of vaporization but no boiling point.</source>
        <translation>У вещества %1 есть удельная теплота парообразования, но нет температуры кипения.</translation>
    </message>
    <message>
        <source>%1 passes its melting point, but its latent heat of fusion is missing.</source>
        <translation>Вещество %1 проходит температуру плавления, но удельная теплота плавления не задана.</translation>
    </message>
    <message>
        <source>%1 passes its boiling point, but its latent heat of vaporization is missing.</source>
        <translation>Вещество %1 проходит температуру кипения, но удельная теплота парообразования не задана.</translation>
    </message>
    <message>
        <source>The final temperature lies outside all the start temperatures.</source>
        <translation>Конечная температура лежит вне всех начальных температур.</translation>
    </message>
    <message>
        <source>No solution: the unknown is multiplied by zero.</source>
        <translation>Нет решения: неизвестная умножается на ноль.</translation>
    </message>
    <message>
        <source>No solution: the answer would be negative. Mind the signs: heat given off is negative.</source>
        <translation>Нет решения: ответ был бы отрицательным. Учтите знаки: отданная теплота отрицательна.</translation>
    </message>
    <message>
        <source>A mass, a specific heat or a power cannot be negative.</source>
        <translation>Масса, удельная теплоёмкость или мощность не могут быть отрицательными.</translation>
    </message>
    <message>
        <source>Mixing takes 2 to 4 bodies.</source>
        <translation>В смешивании участвуют от 2 до 4 тел.</translation>
    </message>
    <message>
        <source>No solution: the numbers leave the range the program can compute with.</source>
        <translation>Нет решения: числа выходят за пределы, с которыми может считать программа.</translation>
    </message>
    <message>
        <source>The %1 from %2 to %3: Q = m · c · Δt = %4 · %5 · (%6 − %7) = %8</source>
        <extracomment>A stage in one phase: &quot;The liquid from 0 °C to 100 °C: Q = m · c · Δt = 1.00 kg · 4186 J/kg·°C · (100 °C − 0 °C) = 418600 J&quot;.</extracomment>
        <translation>Этап «%1» от %2 до %3: Q = m · c · Δt = %4 · %5 · (%6 − %7) = %8</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>********************
* &quot;Kalorium&quot; help. *
********************</source>
        <translation>**************************
* Справка по «Kalorium». *
**************************</translation>
    </message>
    <message>
        <source>&quot;Kalorium&quot; is a simple physics application for some elementary calculations concerning temperature and heat.</source>
        <translation>«Kalorium» — простая физическая программа для элементарных расчётов, связанных с температурой и теплотой.</translation>
    </message>
    <message>
        <source>Menu &quot;Calculation&quot;.
===================</source>
        <translation>Меню «Расчёт».
==============</translation>
    </message>
    <message>
        <source>This menu chooses the calculation. Fill in the fields that the chosen calculation shows and press the &quot;Calculation&quot; button; every value is checked first, and the first one that is missing or implausible is reported.</source>
        <translation>В этом меню выбирается расчёт. Заполните поля, которые показывает выбранный расчёт, и нажмите кнопку «Расчёт»; сначала проверяется каждое значение, и программа сообщает о первом пропущенном или неправдоподобном.</translation>
    </message>
    <message>
        <source>Temperature scales:
-------------------</source>
        <translation>Температурные шкалы:
--------------------</translation>
    </message>
    <message>
        <source>Converts one or two temperatures between the Celsius, Fahrenheit and Kelvin scales:
 - Conversion from °C to °F:  Tf = (9/5)·Tc + 32
 - Conversion from °C to K :  Tk = Tc + 273.15
A conversion from °F to K goes through °C: the temperature is converted to Celsius first, then to Kelvin.</source>
        <translation>Переводит одну или две температуры между шкалами Цельсия, Фаренгейта и Кельвина:
 - Перевод из °C в °F:  Tf = (9/5)·Tc + 32
 - Перевод из °C в K :  Tk = Tc + 273,15
Перевод из °F в K идёт через °C: температура сначала переводится в градусы Цельсия, затем в кельвины.</translation>
    </message>
    <message>
        <source>All temperatures are entered in the unit chosen in the scales combo box, except the melting and boiling points of the phase changes, which are always in °C. The scales table is filled for every calculation, so the entered temperatures can always be read in all three scales.</source>
        <translation>Все температуры вводятся в единицах, выбранных в списке шкал, кроме температур плавления и кипения в фазовых переходах: они всегда в °C. Таблица шкал заполняется при каждом расчёте, так что введённые температуры всегда можно прочитать во всех трёх шкалах.</translation>
    </message>
    <message>
        <source>Temperature expansion.
----------------------</source>
        <translation>Тепловое расширение.
--------------------</translation>
    </message>
    <message>
        <source>Computes the change of length or volume of a body if the temperature changes from T1 to T2:
 - Length expansion: ΔL = α·L·ΔT
 - Volume expansion: ΔV = β·V·ΔT
where α (linear) and β (volume) are the expansion coefficients, material constants taken from the material list; L is the length in metres, V the volume in litres and ΔT the change of temperature.</source>
        <translation>Вычисляет изменение длины или объёма тела при изменении температуры от T1 до T2:
 - Линейное расширение: ΔL = α·L·ΔT
 - Объёмное расширение: ΔV = β·V·ΔT
где α (линейного) и β (объёмного) — коэффициенты расширения, константы вещества из списка веществ; L — длина в метрах, V — объём в литрах, ΔT — изменение температуры.</translation>
    </message>
    <message>
        <source>Heat transfer.
--------------</source>
        <translation>Теплопередача.
--------------</translation>
    </message>
    <message>
        <source>Computes the heat needed to warm a body (or given off when it cools) if the temperature changes from T1 to T2:
 - Q = m·c·ΔT
where m is the mass in kilograms and c the specific heat, a material constant taken from the material list.</source>
        <translation>Вычисляет количество теплоты, нужное для нагревания тела (или отданное при его охлаждении), при изменении температуры от T1 до T2:
 - Q = m·c·ΔT
где m — масса в килограммах, c — удельная теплоёмкость, константа вещества из списка веществ.</translation>
    </message>
    <message>
        <source>Phase changes.
--------------</source>
        <translation>Фазовые переходы.
-----------------</translation>
    </message>
    <message>
        <source>Computes the heat absorbed when a body melts or vaporizes, or released when it freezes or condenses:
 - Melting (freezing)         : Q = m·Lf
 - Vaporization (condensation): Q = m·Lv
where m is the mass and Lf and Lv are the latent heats of fusion and vaporization, material constants taken from the material list. The temperature may be left empty; when it is given, the program also tells the phase of the material at that temperature (solid, liquid or gasiform), from its melting and boiling points.</source>
        <translation>Вычисляет количество теплоты, поглощаемое при плавлении или парообразовании тела или выделяемое при его отвердевании или конденсации:
 - Плавление (отвердевание)     : Q = m·Lf
 - Парообразование (конденсация): Q = m·Lv
где m — масса, Lf и Lv — удельная теплота плавления и удельная теплота парообразования, константы вещества из списка веществ. Температуру можно не вводить; если она задана, программа также сообщает агрегатное состояние вещества при этой температуре (твёрдое, жидкое или газообразное) по его температурам плавления и кипения.</translation>
    </message>
    <message>
        <source>Heat conduction.
----------------</source>
        <translation>Теплопроводность.
-----------------</translation>
    </message>
    <message>
        <source>Computes the rate of heat conducted through a slab of material from its hot side to its cold side:
 - P = [k·A·(Th - Tc)]/d
where k is the thermal conductivity, a material constant taken from the material list, A the surface area, d the thickness of the slab and Th, Tc the hot and the cold temperature.
Note: T1 is considered to be the hot temperature. If it is entered such that T1 &lt; T2, the program tells so with a message and exchanges the two temperatures before it calculates.</source>
        <translation>Вычисляет мощность теплопередачи через плоский слой вещества от горячей стороны к холодной:
 - P = [k·A·(Th - Tc)]/d
где k — коэффициент теплопроводности, константа вещества из списка веществ, A — площадь поверхности, d — толщина слоя, Th и Tc — горячая и холодная температуры.
Примечание: T1 считается горячей температурой. Если введено T1 &lt; T2, программа сообщает об этом и меняет температуры местами перед расчётом.</translation>
    </message>
    <message>
        <source>Heat radiation.
---------------</source>
        <translation>Тепловое излучение.
-------------------</translation>
    </message>
    <message>
        <source>Computes the net rate of heat transfer by radiation between an object and its surroundings: positive when the object takes in heat (the surroundings are hotter), negative when it gives heat off:
 - P = σ·A·e·(T24 - T14)
where T1 and T2 are the object resp. environment temperatures (in Kelvin), A is the surface area and σ is the Stefan-Boltzmann constant (5.67×10−8 J/s⋅m2⋅K4).
The emissivity e tells how well the surface radiates: it lies between 0 (a perfect reflector, which radiates nothing) and 1 (a black body, the ideal radiator). Choose an object from the object list, or &quot;--custom--&quot; to type the emissivity yourself.</source>
        <translation>Вычисляет мощность теплообмена излучением между телом и окружающей средой: она положительна, когда тело получает теплоту (среда горячее), и отрицательна, когда тело отдаёт теплоту:
 - P = σ·A·e·(T24 - T14)
где T1 и T2 — температуры тела и окружающей среды (в кельвинах), A — площадь поверхности, σ — постоянная Стефана — Больцмана (5,67×10−8 J/s⋅m2⋅K4).
Коэффициент излучения e показывает, насколько хорошо поверхность излучает: он лежит между 0 (идеальный отражатель, который ничего не излучает) и 1 (абсолютно чёрное тело, идеальный излучатель). Выберите тело из списка тел или «--свой--», чтобы ввести коэффициент излучения самому.</translation>
    </message>
    <message>
        <source>Exit.
-----</source>
        <translation>Выход.
------</translation>
    </message>
    <message>
        <source>Exit application.</source>
        <translation>Выход из программы.</translation>
    </message>
    <message>
        <source>Menu &quot;Settings&quot;.
================</source>
        <translation>Меню «Настройки».
=================</translation>
    </message>
    <message>
        <source>The two settings of this menu are switched on and off by choosing them; they hold until the program ends.</source>
        <translation>Обе настройки этого меню включаются и выключаются выбором; они действуют до завершения программы.</translation>
    </message>
    <message>
        <source>Heat quantities in kcal.
------------------------</source>
        <translation>Теплота в kcal.
---------------</translation>
    </message>
    <message>
        <source>Heat quantities are calculated and shown in joule (J or kJ) by default. With this option checked they are in kilocalories (kcal), and the specific and latent heats of the material list are shown in kcal/(kg·°C) and kcal/kg, too.</source>
        <translation>По умолчанию количество теплоты вычисляется и показывается в джоулях (J или kJ). Если эта настройка включена, оно показывается в килокалориях (kcal), а удельные теплоёмкости и удельные теплоты из списка веществ — в kcal/(kg·°C) и kcal/kg.</translation>
    </message>
    <message>
        <source>Disable material constants checking.
------------------------------------</source>
        <translation>Отключить проверку констант.
----------------------------</translation>
    </message>
    <message>
        <source>The program rejects senseless input, such as negative lengths or masses and temperatures below absolute zero. Besides, every material constant must lie between a minimum and a maximum, so that a mistyped value is caught before it gives a senseless result.
With this option checked the minimum and maximum of the material constants are not checked any more; the other checks stay.</source>
        <translation>Программа отклоняет бессмысленный ввод, например отрицательные длины или массы и температуры ниже абсолютного нуля. Кроме того, каждая константа вещества должна лежать между минимумом и максимумом, чтобы опечатка была замечена раньше, чем даст бессмысленный результат.
Если эта настройка включена, минимум и максимум констант веществ больше не проверяются; остальные проверки остаются.</translation>
    </message>
    <message>
        <source>Menu &quot;Help&quot;.
============</source>
        <translation>Меню «Справка».
===============</translation>
    </message>
    <message>
        <source>This menu gives information about the program.</source>
        <translation>Это меню даёт сведения о программе.</translation>
    </message>
    <message>
        <source>Help.
-----</source>
        <translation>Справка.
--------</translation>
    </message>
    <message>
        <source>Shows this help text. Choose it again, or press &quot;Close&quot;, to close the help window.</source>
        <translation>Показывает этот текст справки. Выберите пункт ещё раз или нажмите «Закрыть», чтобы закрыть окно справки.</translation>
    </message>
    <message>
        <source>About.
------</source>
        <translation>О программе.
------------</translation>
    </message>
    <message>
        <source>Shows the version of the program, its author and its date.</source>
        <translation>Показывает версию программы, её автора и дату.</translation>
    </message>
    <message>
        <source>Temperature and heat related material constants.
================================================</source>
        <translation>Тепловые константы веществ.
===========================</translation>
    </message>
    <message>
        <source>The material list of each calculation is filled with the constants of a material data file, read once when the program starts.</source>
        <translation>Список веществ каждого расчёта заполняется константами из файла данных веществ, который читается один раз при запуске программы.</translation>
    </message>
    <message>
        <source>Material constants data file.
-----------------------------</source>
        <translation>Файл данных веществ.
--------------------</translation>
    </message>
    <message>
        <source>The file &quot;materials.txt&quot; holds standard constants for a list of materials, one material per line in fixed columns: the name, the state (&quot;S&quot; for a solid), then these values:
coefficient of linear expansion (in 1/°C; to be multiplied by 10-6), coefficient of volume expansion (in 1/°C; to be multiplied by 10-6), specific heat in J/kg⋅°C), specific heat in kcal/kg⋅°C), melting point (in °C), latent heat of fusion (in kJ/kg), latent heat of fusion (in kcal/kg), boiling point (in °C), latent heat of vaporization (in kJ/kg), latent heat of vaporization (in kcal/kg), thermal conductivity k(in W/m°C)
A value that is not known is left empty (or written as 0). A calculation leaves a material out of its list when the value it rests on is missing (the volume expansion coefficient, the specific heat in J, the heat of fusion in kJ or the thermal conductivity); any other missing value is shown as 0. The user may change the values or add new materials at his own risk: a damaged value ends the program with an error message when it starts.</source>
        <translation>Файл «materials.txt» содержит стандартные константы для списка веществ, по одному веществу в строке, в фиксированных столбцах: название, состояние («S» для твёрдого тела), затем значения:
коэффициент линейного расширения (в 1/°C; умножается на 10-6), коэффициент объёмного расширения (в 1/°C; умножается на 10-6), удельная теплоёмкость в J/kg⋅°C), удельная теплоёмкость в kcal/kg⋅°C), температура плавления (в °C), удельная теплота плавления (в kJ/kg), удельная теплота плавления (в kcal/kg), температура кипения (в °C), удельная теплота парообразования (в kJ/kg), удельная теплота парообразования (в kcal/kg), коэффициент теплопроводности k(в W/m°C)
Неизвестное значение оставляется пустым (или записывается как 0). Расчёт не включает вещество в свой список, если нет значения, на котором он основан (коэффициента объёмного расширения, удельной теплоёмкости в J, удельной теплоты плавления в kJ или коэффициента теплопроводности); любое другое отсутствующее значение показывается как 0. Пользователь может менять значения или добавлять новые вещества на свой риск: при повреждённом значении программа при запуске завершается с сообщением об ошибке.</translation>
    </message>
    <message>
        <source>Material constants details.
---------------------------</source>
        <translation>Подробнее о константах веществ.
-------------------------------</translation>
    </message>
    <message>
        <source>All constants are taken from the tables of the chapter &quot;Temperature and Heat&quot; of &quot;University Physics Volume 2&quot;, a free online university physics textbook published by OpenStax (Rice University) under the licence CC BY 4.0:
https://openstax.org/books/university-physics-volume-2/pages/preface</source>
        <translation>Все константы взяты из таблиц главы «Temperature and Heat» учебника «University Physics Volume 2» — бесплатного онлайн-учебника физики для университетов, изданного OpenStax (Rice University) по лицензии CC BY 4.0:
https://openstax.org/books/university-physics-volume-2/pages/preface</translation>
    </message>
    <message>
        <source>Thermal expansion:
The coefficients change slightly with the temperature; they hold the same per °C and per K. The volume coefficient β of a solid is about 3α. Liquids have only β, as their length and area depend on the container. The value of air holds for most other gases, too, at atmospheric pressure.
Specific heat:
Solids and liquids at constant volume and 25 °C, unless the name gives another condition (human body 37 °C, ice averaged from -50 °C to 0 °C, water 15.0 °C). Gases at constant volume, 20.0 °C (steam 100 °C) and 1.00 atm. Values in kcal/(kg·°C) are the same in cal/(g·°C).
Latent heat coefficients:
The heats of fusion and vaporization hold at the normal melting and boiling points, at standard atmospheric pressure (1 atm). The melting point of helium is given at 2.5 MPa, as helium does not solidify at atmospheric pressure. At body temperature (37.0 °C) the heat of vaporization of water is 2430 kJ/kg (580 kcal/kg).</source>
        <translation>Тепловое расширение:
Коэффициенты немного меняются с температурой; они одинаковы на °C и на K. Объёмный коэффициент β твёрдого тела примерно равен 3α. У жидкостей есть только β, так как их длина и площадь зависят от сосуда. Значение для воздуха годится и для большинства других газов при атмосферном давлении.
Удельная теплоёмкость:
Твёрдые тела и жидкости при постоянном объёме и 25 °C, если в названии не указаны другие условия (тело человека 37 °C, лёд — среднее от -50 °C до 0 °C, вода 15,0 °C). Газы при постоянном объёме, 20,0 °C (пар 100 °C) и 1,00 atm. Значения в kcal/(kg·°C) те же и в cal/(g·°C).
Удельная теплота фазовых переходов:
Удельные теплоты плавления и парообразования даны при нормальных температурах плавления и кипения, при нормальном атмосферном давлении (1 atm). Температура плавления гелия дана при 2,5 MPa, так как при атмосферном давлении гелий не затвердевает. При температуре тела (37,0 °C) удельная теплота парообразования воды равна 2430 kJ/kg (580 kcal/kg).</translation>
    </message>
    <message>
        <source>Custom material constants.
--------------------------
Choose &quot;--custom--&quot; in the material combo box (or in the object combo box of heat radiation) to type your own values: the constant fields become writable, and the values typed there are used for the calculation.</source>
        <translation>Свои константы вещества.
------------------------
Выберите «--свой--» в списке веществ (или в списке тел для теплового излучения), чтобы ввести свои значения: поля констант становятся доступными для ввода, и в расчёте используются введённые значения.</translation>
    </message>
    <message>
        <source>Material constants validity check.
----------------------------------
The minimum and maximum of each material constant are the smallest and the biggest values of the textbook&apos;s tables; a typed value outside of them is rejected as implausible.
To calculate with such a value, switch the check off with &quot;Disable material constants checking&quot; in the menu &quot;Settings&quot;.</source>
        <translation>Проверка допустимости констант.
-------------------------------
Минимум и максимум каждой константы вещества — наименьшее и наибольшее значения из таблиц учебника; введённое значение вне этих пределов отклоняется как неправдоподобное.
Чтобы считать с таким значением, отключите проверку пунктом «Отключить проверку констант» в меню «Настройки».</translation>
    </message>
</context>
<context>
    <name>MaterialsFile</name>
    <message>
        <source>File error</source>
        <translation>Ошибка файла</translation>
    </message>
    <message>
        <source>The materials file &quot;%1&quot; cannot be read.</source>
        <translation>Не удаётся прочитать файл веществ «%1».</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>не найден</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>нет доступа</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>a read error</source>
        <translation>ошибка чтения</translation>
    </message>
    <message>
        <source>Only &quot;%1&quot; materials can be used.</source>
        <translation>Можно использовать только вещество «%1».</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Looked for in:
%1

%2</source>
        <translation>Искали в:
%1

%2</translation>
    </message>
    <message>
        <source>The materials file &quot;%1&quot; is too large to read (%2 bytes).</source>
        <translation>Файл веществ «%1» слишком велик для чтения (%2 байт).</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>Invalid or corrupted materials file!</source>
        <translation>Неверный или повреждённый файл веществ!</translation>
    </message>
</context>
<context>
    <name>MixingText</name>
    <message>
        <source>ice</source>
        <translation>лёд</translation>
    </message>
    <message>
        <source>water</source>
        <translation>вода</translation>
    </message>
    <message>
        <source>steam</source>
        <translation>пар</translation>
    </message>
    <message>
        <source>Body %1</source>
        <translation>Тело %1</translation>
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
        <translation>Смешивание: Σ m · c · (t_f − t_i) + теплота фазовых переходов = 0</translation>
    </message>
    <message>
        <source>Heat lost to the surroundings is neglected; heat taken in is positive, heat given off negative.</source>
        <translation>Потери теплоты в окружающую среду не учитываются; полученная теплота положительна, отданная — отрицательна.</translation>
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
        <translation>%1 (%2) плавится; %3 (%2) остаётся при %4</translation>
    </message>
    <message>
        <source>%1 of the %2 freezes; %3 stays %2 at %4</source>
        <translation>%1 (%2) отвердевает; %3 (%2) остаётся при %4</translation>
    </message>
    <message>
        <source>%1 of the %2 boils; %3 stays %2 at %4</source>
        <translation>%1 (%2) превращается в пар; %3 (%2) остаётся при %4</translation>
    </message>
    <message>
        <source>%1 of the %2 condenses; %3 stays %2 at %4</source>
        <translation>%1 (%2) конденсируется; %3 (%2) остаётся при %4</translation>
    </message>
    <message>
        <source>The final temperature is below absolute zero.</source>
        <translation>Конечная температура ниже абсолютного нуля.</translation>
    </message>
    <message>
        <source>No solution: the start temperature of body %1 would be below absolute zero.</source>
        <translation>Нет решения: начальная температура тела %1 была бы ниже абсолютного нуля.</translation>
    </message>
    <message>
        <source>The start temperature of body %1 is below absolute zero.</source>
        <translation>Начальная температура тела %1 ниже абсолютного нуля.</translation>
    </message>
    <message>
        <source>%1 has no specific heat of the %2: choose the custom entry and type it.</source>
        <extracomment>&quot;Body 2 has no specific heat of the gas: choose the custom entry and type it.&quot;</extracomment>
        <translation>%1: нет удельной теплоёмкости (%2) — выберите «--свой--» и введите её.</translation>
    </message>
    <message>
        <source>The mass of body %1 cannot be negative.</source>
        <translation>Масса тела %1 не может быть отрицательной.</translation>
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
        <translation>Полученная теплота положительна, отданная — отрицательна.</translation>
    </message>
    <message>
        <source>Δt is the hot side&apos;s temperature t₁ minus the cold side&apos;s t₂.</source>
        <translation>Δt — температура горячей стороны t₁ минус температура холодной t₂.</translation>
    </message>
    <message>
        <source>T₁ is the object, T₂ its environment; P is negative when the object loses heat.</source>
        <translation>T₁ — тело, T₂ — окружающая среда; P отрицательна, когда тело теряет теплоту.</translation>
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
        <translation>Без округления: %1</translation>
    </message>
    <message>
        <source>Choose the quantity to solve for: the button before its name.</source>
        <translation>Выберите искомую величину: кнопка перед её названием.</translation>
    </message>
    <message>
        <source>%1: a value is missing.</source>
        <translation>%1: не хватает значения.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: type %2 and choose %3 in the unit list</source>
        <extracomment>A number typed with its unit: &quot;&quot;50 g&quot;: type 50 and choose g in the unit list&quot;.</extracomment>
        <translation>«%1»: введите %2 и выберите %3 в списке единиц</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: «%2» — не число.</translation>
    </message>
    <message>
        <source>No solution: %1 would be below absolute zero.</source>
        <translation>Нет решения: значение %1 было бы ниже абсолютного нуля.</translation>
    </message>
    <message>
        <source>%1 is below absolute zero.</source>
        <translation>%1 ниже абсолютного нуля.</translation>
    </message>
    <message>
        <source>No solution: %1 would be negative. Mind the signs: heat given off and a fall in temperature are negative.</source>
        <translation>Нет решения: значение %1 было бы отрицательным. Учтите знаки: отданная теплота и понижение температуры отрицательны.</translation>
    </message>
    <message>
        <source>%1 cannot be negative.</source>
        <translation>%1 не может быть отрицательной величиной.</translation>
    </message>
    <message>
        <source>Emissivity must be a value between 0 and 1!</source>
        <translation>Коэффициент излучения должен лежать между 0 и 1!</translation>
    </message>
    <message>
        <source>No solution: T₁ and T₂ are equal, so T₂⁴ − T₁⁴ = 0, and the formula divides by it.</source>
        <translation>Нет решения: T₁ и T₂ равны, поэтому T₂⁴ − T₁⁴ = 0, а формула делит на эту разность.</translation>
    </message>
    <message>
        <source>No solution: %1 = 0, and the formula divides by it.</source>
        <translation>Нет решения: %1 = 0, а формула делит на эту величину.</translation>
    </message>
    <message>
        <source>No solution: the numbers leave the range the program can compute with.</source>
        <translation>Нет решения: числа выходят за пределы, с которыми может считать программа.</translation>
    </message>
    <message>
        <source>Note: %1 %2 lies outside the materials&apos; range, %3 to %4 %5.</source>
        <extracomment>A constant outside the main window&apos;s limits: &quot;Note: Specific heat 5000 J/kg·°C lies outside the materials&apos; range, 128 to 4186 J/kg·°C.&quot;</extracomment>
        <translation>Примечание: %1 %2 вне диапазона веществ, от %3 до %4 %5.</translation>
    </message>
    <message>
        <source>Alt+P solves for another quantity</source>
        <extracomment>A key named in the result field&apos;s description, after &quot;Alt+W shows the working&quot;.</extracomment>
        <translation>Alt+P — найти другую величину</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>без единицы</translation>
    </message>
    <message>
        <source>Solve for another quantity…</source>
        <translation>Найти другую величину…</translation>
    </message>
    <message>
        <source>%1 = %2 (significant figures: %3)</source>
        <extracomment>The last line: the answer rounded, and the number of figures: &quot;m = 50.0 g (significant figures: 3)&quot;.</extracomment>
        <translation>%1 = %2 (значащих цифр: %3)</translation>
    </message>
    <message>
        <source>Relation: %1</source>
        <extracomment>The first line of the solver&apos;s working: &quot;Relation: Q = c · m · Δt&quot;.</extracomment>
        <translation>Формула: %1</translation>
    </message>
    <message>
        <source>Rearranged: %1</source>
        <extracomment>The relation solved for the unknown: &quot;Rearranged: m = Q / (c · Δt)&quot;.</extracomment>
        <translation>Выражено: %1</translation>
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
        <translation>Нет решения: коэффициент излучения ε был бы больше 1.</translation>
    </message>
    <message>
        <source>No solution: T₂⁴ − P / (σ · ε · A) is below zero, so no temperature of the object gives this power.</source>
        <translation>Нет решения: T₂⁴ − P / (σ · ε · A) меньше нуля, поэтому ни при какой температуре тела нет такой мощности.</translation>
    </message>
    <message>
        <source>No solution: T₁⁴ + P / (σ · ε · A) is below zero, so no temperature of the environment gives this power.</source>
        <translation>Нет решения: T₁⁴ + P / (σ · ε · A) меньше нуля, поэтому ни при какой температуре среды нет такой мощности.</translation>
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
        <translation>Закрыть</translation>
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
        <translation>Несколько простых расчётов, связанных с температурой и теплотой.</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Температура 1</translation>
    </message>
    <message>
        <source>Temperature of the object</source>
        <translation>Температура тела</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Температура 2</translation>
    </message>
    <message>
        <source>Temperature of the environment</source>
        <translation>Температура окружающей среды</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Шкала</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Цельсий</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Фаренгейт</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Кельвин</translation>
    </message>
    <message>
        <source>Temperatures in Celsius, Fahrenheit and Kelvin</source>
        <translation>Температуры по шкалам Цельсия, Фаренгейта и Кельвина</translation>
    </message>
    <message>
        <source> Linear expansion</source>
        <translation> Линейное расширение</translation>
    </message>
    <message>
        <source> Volume expansion</source>
        <translation> Объёмное расширение</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Вещество</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Тело</translation>
    </message>
    <message>
        <source>“blackbody” radiator</source>
        <translation>«абсолютно чёрное тело»</translation>
    </message>
    <message>
        <source>perfect reflector</source>
        <translation>идеальный отражатель</translation>
    </message>
    <message>
        <source>tungsten light bulb filaments</source>
        <translation>вольфрамовая нить лампы</translation>
    </message>
    <message>
        <source>carbon black</source>
        <translation>сажа</translation>
    </message>
    <message>
        <source>human skin (infrared)</source>
        <translation>кожа человека (ИК)</translation>
    </message>
    <message>
        <source>--custom--</source>
        <translation>--свой--</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Температура плавления</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Linear expansion</source>
        <translation>Линейное расширение</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Расчёт</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Temperature scales</source>
        <translation>Температурные шкалы</translation>
    </message>
    <message>
        <source>Thermal expansion</source>
        <translation>Тепловое расширение</translation>
    </message>
    <message>
        <source>Heat transfer</source>
        <translation>Теплопередача</translation>
    </message>
    <message>
        <source>Phase changes</source>
        <translation>Фазовые переходы</translation>
    </message>
    <message>
        <source>Heat conduction</source>
        <translation>Теплопроводность</translation>
    </message>
    <message>
        <source>Heat radiation</source>
        <translation>Тепловое излучение</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Heat quantities in kcal</source>
        <translation>Теплота в kcal</translation>
    </message>
    <message>
        <source>Disable material constants checking</source>
        <translation>Отключить проверку констант</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>the heading above the fields: the calculation&apos;s title</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Temperature of the &quot;hot&quot; object</source>
        <translation>Температура «горячего» тела</translation>
    </message>
    <message>
        <source>Temperature of the &quot;cold&quot; object</source>
        <translation>Температура «холодного» тела</translation>
    </message>
    <message>
        <source> Melting</source>
        <translation> Плавление</translation>
    </message>
    <message>
        <source> Vaporization</source>
        <translation> Парообразование</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Объём</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Масса</translation>
    </message>
    <message>
        <source>Surface area</source>
        <translation>Площадь поверхности</translation>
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
        <translation>Коэффициент линейного расширения (1/°C)</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion (1/°C)</source>
        <translation>Коэффициент объёмного расширения (1/°C)</translation>
    </message>
    <message>
        <source>Specific Heat (%1/kg·°C)</source>
        <translation>Удельная теплоёмкость (%1/kg·°C)</translation>
    </message>
    <message>
        <source>Specific heat (%1/kg·°C)</source>
        <translation>Удельная теплоёмкость (%1/kg·°C)</translation>
    </message>
    <message>
        <source>Latent heat of fusion (%1/kg)</source>
        <translation>Удельная теплота плавления (%1/kg)</translation>
    </message>
    <message>
        <source>Latent heat of vaporization (%1/kg)</source>
        <translation>Удельная теплота парообразования (%1/kg)</translation>
    </message>
    <message>
        <source>Thermal conductivity (W/m°C)</source>
        <translation>Коэффициент теплопроводности (W/m°C)</translation>
    </message>
    <message>
        <source>Object emissivity</source>
        <translation>Коэффициент излучения тела</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Температура кипения</translation>
    </message>
    <message>
        <source>Volume expansion</source>
        <translation>Объёмное расширение</translation>
    </message>
    <message>
        <source>Heat of fusion</source>
        <translation>Теплота плавления</translation>
    </message>
    <message>
        <source>Heat of vaporization</source>
        <translation>Теплота парообразования</translation>
    </message>
    <message>
        <source>Rate of heat transfer</source>
        <translation>Мощность теплопередачи</translation>
    </message>
    <message>
        <source>Net rate of heat transfer</source>
        <translation>Мощность теплообмена</translation>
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
        <translation>температура 1</translation>
    </message>
    <message>
        <source>temperature 2</source>
        <translation>температура 2</translation>
    </message>
    <message>
        <source>length</source>
        <translation>длина</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>объём</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>масса</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>площадь поверхности</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>толщина</translation>
    </message>
    <message>
        <source>expansion coefficient</source>
        <translation>коэффициент расширения</translation>
    </message>
    <message>
        <source>specific heat</source>
        <translation>удельная теплоёмкость</translation>
    </message>
    <message>
        <source>latent heat</source>
        <translation>удельная теплота</translation>
    </message>
    <message>
        <source>thermal conductivity</source>
        <translation>коэффициент теплопроводности</translation>
    </message>
    <message>
        <source>emissivity</source>
        <translation>коэффициент излучения</translation>
    </message>
    <message>
        <source>Temperature cannot be under absolute zero!</source>
        <translation>Температура не может быть ниже абсолютного нуля!</translation>
    </message>
    <message>
        <source>Emissivity must be a value between 0 and 1!</source>
        <translation>Коэффициент излучения должен лежать между 0 и 1!</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion is supposed to be between %1 and %2!</source>
        <translation>Коэффициент линейного расширения должен лежать между %1 и %2!</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion is supposed to be between %1 and %2!</source>
        <translation>Коэффициент объёмного расширения должен лежать между %1 и %2!</translation>
    </message>
    <message>
        <source>Specific heat is supposed to be between %1 and %2!</source>
        <translation>Удельная теплоёмкость должна лежать между %1 и %2!</translation>
    </message>
    <message>
        <source>Latent heat of fusion is supposed to be between %1 and %2!</source>
        <translation>Удельная теплота плавления должна лежать между %1 и %2!</translation>
    </message>
    <message>
        <source>Latent heat of vaporization is supposed to be between %1 and %2!</source>
        <translation>Удельная теплота парообразования должна лежать между %1 и %2!</translation>
    </message>
    <message>
        <source>Thermal Conductivity is supposed to be between %1 and %2!</source>
        <translation>Коэффициент теплопроводности должен лежать между %1 и %2!</translation>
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
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>твёрдое</translation>
    </message>
    <message>
        <source>solid (ice)</source>
        <translation>твёрдое (лёд)</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>жидкое</translation>
    </message>
    <message>
        <source>gasiform</source>
        <translation>газообразное</translation>
    </message>
    <message>
        <source>gasiform (steam)</source>
        <translation>газообразное (пар)</translation>
    </message>
    <message>
        <source>liquid or gasiform</source>
        <translation>жидкое или газообразное</translation>
    </message>
    <message>
        <source>solid or liquid</source>
        <translation>твёрдое или жидкое</translation>
    </message>
    <message>
        <source>Invalid or missing value for %1!</source>
        <translation>Неверное или отсутствующее значение: %1!</translation>
    </message>
    <message>
        <source>Phase of material at actual t° = %1</source>
        <translation>Состояние вещества при данной t° = %1</translation>
    </message>
    <message>
        <source>Phase of %1 at actual t° = %2</source>
        <translation>Состояние вещества %1 при данной t° = %2</translation>
    </message>
    <message>
        <source>Data error</source>
        <translation>Ошибка данных</translation>
    </message>
    <message>
        <source>&quot;Hot&quot; object temperature must be greater than &quot;cold&quot; object temperature. Values will be exchanged!</source>
        <translation>Температура «горячего» тела должна быть больше температуры «холодного». Значения будут переставлены!</translation>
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
        <translation>Найти любую величину</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation>Разность температур</translation>
    </message>
    <message>
        <source>Linear expansion</source>
        <translation>Линейное расширение</translation>
    </message>
    <message>
        <source>Volume expansion</source>
        <translation>Объёмное расширение</translation>
    </message>
    <message>
        <source>Heat transfer</source>
        <translation>Теплопередача</translation>
    </message>
    <message>
        <source>Phase change</source>
        <translation>Фазовый переход</translation>
    </message>
    <message>
        <source>Heat conduction</source>
        <translation>Теплопроводность</translation>
    </message>
    <message>
        <source>Heat radiation</source>
        <translation>Тепловое излучение</translation>
    </message>
    <message>
        <source>Heat over a time</source>
        <translation>Теплота за время</translation>
    </message>
    <message>
        <source>Temperature difference Δt</source>
        <translation>Разность температур Δt</translation>
    </message>
    <message>
        <source>Two temperatures</source>
        <translation>Две температуры</translation>
    </message>
    <message>
        <source>Fusion (melting or freezing)</source>
        <translation>Плавление (или отвердевание)</translation>
    </message>
    <message>
        <source>Vaporization (boiling or condensing)</source>
        <translation>Парообразование (или конденсация)</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Вещество</translation>
    </message>
    <message>
        <source>Solve for</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Temperature 1 t₁</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Температура 1 t₁</translation>
    </message>
    <message>
        <source>Solve for temperature 1</source>
        <translation>Найти температуру 1</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Температура 1</translation>
    </message>
    <message>
        <source>Temperature 1 unit</source>
        <translation>Единица температуры 1</translation>
    </message>
    <message>
        <source>Temperature 2 t₂</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Температура 2 t₂</translation>
    </message>
    <message>
        <source>Solve for temperature 2</source>
        <translation>Найти температуру 2</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Температура 2</translation>
    </message>
    <message>
        <source>Temperature 2 unit</source>
        <translation>Единица температуры 2</translation>
    </message>
    <message>
        <source>Temperature difference Δt</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Разность температур Δt</translation>
    </message>
    <message>
        <source>Solve for temperature difference</source>
        <translation>Найти разность температур</translation>
    </message>
    <message>
        <source>Temperature difference unit</source>
        <translation>Единица разности температур</translation>
    </message>
    <message>
        <source>Change in length ΔL</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Изменение длины ΔL</translation>
    </message>
    <message>
        <source>Solve for change in length</source>
        <translation>Найти изменение длины</translation>
    </message>
    <message>
        <source>Change in length</source>
        <translation>Изменение длины</translation>
    </message>
    <message>
        <source>Change in length unit</source>
        <translation>Единица изменения длины</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion α</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Коэфф. линейного расширения α</translation>
    </message>
    <message>
        <source>Solve for coefficient of linear expansion</source>
        <translation>Найти коэффициент линейного расширения</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion</source>
        <translation>Коэффициент линейного расширения</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion unit</source>
        <translation>Единица коэффициента линейного расширения</translation>
    </message>
    <message>
        <source>Length L</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Длина L</translation>
    </message>
    <message>
        <source>Solve for length</source>
        <translation>Найти длину</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Length unit</source>
        <translation>Единица длины</translation>
    </message>
    <message>
        <source>Change in volume ΔV</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Изменение объёма ΔV</translation>
    </message>
    <message>
        <source>Solve for change in volume</source>
        <translation>Найти изменение объёма</translation>
    </message>
    <message>
        <source>Change in volume</source>
        <translation>Изменение объёма</translation>
    </message>
    <message>
        <source>Change in volume unit</source>
        <translation>Единица изменения объёма</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion β</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Коэфф. объёмного расширения β</translation>
    </message>
    <message>
        <source>Solve for coefficient of volume expansion</source>
        <translation>Найти коэффициент объёмного расширения</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion</source>
        <translation>Коэффициент объёмного расширения</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion unit</source>
        <translation>Единица коэффициента объёмного расширения</translation>
    </message>
    <message>
        <source>Volume V</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Объём V</translation>
    </message>
    <message>
        <source>Solve for volume</source>
        <translation>Найти объём</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Объём</translation>
    </message>
    <message>
        <source>Volume unit</source>
        <translation>Единица объёма</translation>
    </message>
    <message>
        <source>Heat Q</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Количество теплоты Q</translation>
    </message>
    <message>
        <source>Solve for heat</source>
        <translation>Найти количество теплоты</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Количество теплоты</translation>
    </message>
    <message>
        <source>Heat unit</source>
        <translation>Единица количества теплоты</translation>
    </message>
    <message>
        <source>Specific heat c</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Удельная теплоёмкость c</translation>
    </message>
    <message>
        <source>Solve for specific heat</source>
        <translation>Найти удельную теплоёмкость</translation>
    </message>
    <message>
        <source>Specific heat</source>
        <translation>Удельная теплоёмкость</translation>
    </message>
    <message>
        <source>Specific heat unit</source>
        <translation>Единица удельной теплоёмкости</translation>
    </message>
    <message>
        <source>Mass m</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Масса m</translation>
    </message>
    <message>
        <source>Solve for mass</source>
        <translation>Найти массу</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Масса</translation>
    </message>
    <message>
        <source>Mass unit</source>
        <translation>Единица массы</translation>
    </message>
    <message>
        <source>Latent heat L</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Удельная теплота L</translation>
    </message>
    <message>
        <source>Solve for latent heat</source>
        <translation>Найти удельную теплоту</translation>
    </message>
    <message>
        <source>Latent heat</source>
        <translation>Удельная теплота</translation>
    </message>
    <message>
        <source>Latent heat unit</source>
        <translation>Единица удельной теплоты</translation>
    </message>
    <message>
        <source>Rate of heat transfer P</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Мощность теплопередачи P</translation>
    </message>
    <message>
        <source>Solve for rate of heat transfer</source>
        <translation>Найти мощность теплопередачи</translation>
    </message>
    <message>
        <source>Rate of heat transfer</source>
        <translation>Мощность теплопередачи</translation>
    </message>
    <message>
        <source>Rate of heat transfer unit</source>
        <translation>Единица мощности теплопередачи</translation>
    </message>
    <message>
        <source>Solve for thermal conductivity</source>
        <translation>Найти коэффициент теплопроводности</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>Коэффициент теплопроводности</translation>
    </message>
    <message>
        <source>Thermal conductivity unit</source>
        <translation>Единица коэффициента теплопроводности</translation>
    </message>
    <message>
        <source>Area A</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Площадь A</translation>
    </message>
    <message>
        <source>Solve for area</source>
        <translation>Найти площадь</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Area unit</source>
        <translation>Единица площади</translation>
    </message>
    <message>
        <source>Thickness d</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Толщина d</translation>
    </message>
    <message>
        <source>Solve for thickness</source>
        <translation>Найти толщину</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Thickness unit</source>
        <translation>Единица толщины</translation>
    </message>
    <message>
        <source>Solve for emissivity</source>
        <translation>Найти коэффициент излучения</translation>
    </message>
    <message>
        <source>Emissivity</source>
        <translation>Коэффициент излучения</translation>
    </message>
    <message>
        <source>Emissivity unit</source>
        <translation>Единица коэффициента излучения</translation>
    </message>
    <message>
        <source>Time t</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Время t</translation>
    </message>
    <message>
        <source>Solve for time</source>
        <translation>Найти время</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Time unit</source>
        <translation>Единица времени</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>Answer unit</source>
        <translation>Единица ответа</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Ход решения</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>What a screen reader says when the answer changes: &quot;Mass: 50.0 g&quot;.</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>The answer is rounded to the fewest significant figures among the values used; trailing zeros count, after a decimal point and at the end of a whole number (50.0 has three, 1500 four).</source>
        <translation>Ответ округляется до наименьшего числа значащих цифр среди использованных значений; нули в конце считаются — после запятой и в конце целого числа (в 50,0 их три, в 1500 — четыре).</translation>
    </message>
    <message>
        <source>Thermal conductivity k</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Коэфф. теплопроводности k</translation>
    </message>
    <message>
        <source>Emissivity ε</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Коэффициент излучения ε</translation>
    </message>
    <message>
        <source>Heating through phase changes</source>
        <translation>Нагревание с фазовыми переходами</translation>
    </message>
    <message>
        <source>Specific heat of the solid</source>
        <translation>Удельная теплоёмкость твёрдого тела</translation>
    </message>
    <message>
        <source>Specific heat of the liquid</source>
        <translation>Удельная теплоёмкость жидкости</translation>
    </message>
    <message>
        <source>Specific heat of the gas</source>
        <translation>Удельная теплоёмкость газа</translation>
    </message>
    <message>
        <source>%1 unit</source>
        <extracomment>The accessible name of a unit list: &quot;Specific heat of the solid unit&quot;.
----------
The accessible name of a unit list: &quot;Mass of body 2 unit&quot;.</extracomment>
        <translation>%1, единица</translation>
    </message>
    <message>
        <source>Unrounded: %1 %2</source>
        <extracomment>The answer beside its rounded value: &quot;Unrounded: 3096000 J&quot;.</extracomment>
        <translation>Без округления: %1 %2</translation>
    </message>
    <message>
        <source>Mixing</source>
        <translation>Смешивание</translation>
    </message>
    <message>
        <source>Material of body %1</source>
        <translation>Вещество тела %1</translation>
    </message>
    <message>
        <source>Mass of body %1</source>
        <translation>Масса тела %1</translation>
    </message>
    <message>
        <source>Solve for the mass of body %1</source>
        <translation>Найти массу тела %1</translation>
    </message>
    <message>
        <source>Specific heat of body %1</source>
        <translation>Удельная теплоёмкость тела %1</translation>
    </message>
    <message>
        <source>Solve for the specific heat of body %1</source>
        <translation>Найти удельную теплоёмкость тела %1</translation>
    </message>
    <message>
        <source>Start temperature of body %1</source>
        <translation>Начальная температура тела %1</translation>
    </message>
    <message>
        <source>Solve for the start temperature of body %1</source>
        <translation>Найти начальную температуру тела %1</translation>
    </message>
    <message>
        <source>Final temperature t_f</source>
        <translation>Конечная температура t_f</translation>
    </message>
    <message>
        <source>Final temperature</source>
        <translation>Конечная температура</translation>
    </message>
    <message>
        <source>Solve for the final temperature</source>
        <translation>Найти конечную температуру</translation>
    </message>
    <message>
        <source>Add a body</source>
        <translation>Добавить тело</translation>
    </message>
    <message>
        <source>Remove a body</source>
        <translation>Убрать тело</translation>
    </message>
    <message>
        <source>Heat lost to the surroundings is neglected.</source>
        <translation>Потери теплоты в окружающую среду не учитываются.</translation>
    </message>
    <message>
        <source>Start temperature t₁</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Начальная температура t₁</translation>
    </message>
    <message>
        <source>Solve for the start temperature</source>
        <translation>Найти начальную температуру</translation>
    </message>
    <message>
        <source>Start temperature</source>
        <translation>Начальная температура</translation>
    </message>
    <message>
        <source>End temperature t₂</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Конечная температура t₂</translation>
    </message>
    <message>
        <source>Solve for the end temperature</source>
        <translation>Найти конечную температуру</translation>
    </message>
    <message>
        <source>End temperature</source>
        <translation>Конечная температура</translation>
    </message>
    <message>
        <source>Phase at the start</source>
        <translation>Фаза в начале</translation>
    </message>
    <message>
        <source>Phase at the end</source>
        <translation>Фаза в конце</translation>
    </message>
</context>
<context>
    <name>TfWorking</name>
    <message>
        <source>Working</source>
        <translation>Ход решения</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>WorkingText</name>
    <message>
        <source>linear</source>
        <translation>линейное</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>объёмное</translation>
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
        <translation>%1 = %2, как введено</translation>
    </message>
    <message>
        <source>%1 = %2 + %3 K = %4 K</source>
        <translation>%1 = %2 + %3 K = %4 K</translation>
    </message>
    <message>
        <source>Hot and cold were exchanged, the hot object comes first: t₁ = %1, t₂ = %2</source>
        <translation>Горячее и холодное переставлены, горячее тело идёт первым: t₁ = %1, t₂ = %2</translation>
    </message>
    <message>
        <source>%1 (typed %2)</source>
        <translation>%1 (введено %2)</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>своё</translation>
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
        <translation>P &gt; 0: тело получает теплоту от окружающей среды</translation>
    </message>
    <message>
        <source>P &lt; 0: the object loses heat to its environment</source>
        <translation>P &lt; 0: тело отдаёт теплоту окружающей среде</translation>
    </message>
    <message>
        <source>P = 0: the object neither gains nor loses heat</source>
        <translation>P = 0: тело не получает и не отдаёт теплоту</translation>
    </message>
    <message>
        <source>%1 = %2 %3</source>
        <extracomment>A value with its symbol and unit: a given one, as in &quot;m = 1 kg&quot;, or the result, as in &quot;Q = 334.88 kJ&quot;.</extracomment>
        <translation>%1 = %2 %3</translation>
    </message>
    <message>
        <source>Nothing to show yet: the working appears here after a successful calculation in this mode.</source>
        <translation>Пока нечего показать: ход решения появится здесь после успешного расчёта в этом режиме.</translation>
    </message>
    <message>
        <source>Show the working</source>
        <translation>Показать ход решения</translation>
    </message>
    <message>
        <source>%1 = %2 − %3 °C = %4 °C</source>
        <translation>%1 = %2 − %3 °C = %4 °C</translation>
    </message>
    <message>
        <source>t = %1 °C: boiling point %2 °C ≤ t, so %3</source>
        <translation>t = %1 °C: температура кипения %2 °C ≤ t, поэтому %3</translation>
    </message>
    <message>
        <source>t = %1 °C: melting point %2 °C ≤ t &lt; boiling point %3 °C, so %4</source>
        <translation>t = %1 °C: температура плавления %2 °C ≤ t &lt; температура кипения %3 °C, поэтому %4</translation>
    </message>
    <message>
        <source>t = %1 °C: t &lt; melting point %2 °C, so %3</source>
        <translation>t = %1 °C: t &lt; температура плавления %2 °C, поэтому %3</translation>
    </message>
    <message>
        <source>t = %1 °C: no melting point was typed, so %2</source>
        <translation>t = %1 °C: температура плавления не введена, поэтому %2</translation>
    </message>
    <message>
        <source>t = %1 °C: no boiling point was typed, so %2</source>
        <translation>t = %1 °C: температура кипения не введена, поэтому %2</translation>
    </message>
    <message>
        <source>t = %1 °C: melting point %2 °C ≤ t, so %3</source>
        <translation>t = %1 °C: температура плавления %2 °C ≤ t, поэтому %3</translation>
    </message>
    <message>
        <source>t = %1 °C: boiling point %2 °C &lt; t, so %3</source>
        <translation>t = %1 °C: температура кипения %2 °C &lt; t, поэтому %3</translation>
    </message>
    <message>
        <source>t = %1 °C: t ≤ boiling point %2 °C, so %3</source>
        <translation>t = %1 °C: t ≤ температура кипения %2 °C, поэтому %3</translation>
    </message>
    <message>
        <source>Alt+W shows the working</source>
        <extracomment>A key named in the result field&apos;s description, after other keys: &quot;Alt+M, Alt+W shows the working&quot;.</extracomment>
        <translation>Alt+W — показать ход решения</translation>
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
        <translation>плавление или отвердевание</translation>
    </message>
    <message>
        <source>vaporization or condensation</source>
        <translation>парообразование или конденсация</translation>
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
        <translation>Одна и та же теплота поглощается при плавлении и выделяется при отвердевании</translation>
    </message>
    <message>
        <source>The same heat is absorbed in vaporization and released in condensation</source>
        <translation>Одна и та же теплота поглощается при парообразовании и выделяется при конденсации</translation>
    </message>
    <message>
        <source>t₁ is the temperature of the hot object, t₂ that of the cold object</source>
        <translation>t₁ — температура горячего тела, t₂ — температура холодного тела</translation>
    </message>
    <message>
        <source>T₁ is the temperature of the object, T₂ that of the environment</source>
        <translation>T₁ — температура тела, T₂ — температура окружающей среды</translation>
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
        <translation>Точно при температуре плавления показано состояние после плавления</translation>
    </message>
    <message>
        <source>At exactly the boiling point the phase shown is the one after vaporization</source>
        <translation>Точно при температуре кипения показано состояние после парообразования</translation>
    </message>
    <message>
        <source>At exactly the boiling point the phase shown is the one before vaporization</source>
        <translation>Точно при температуре кипения показано состояние до парообразования</translation>
    </message>
    <message>
        <source>%1 = %2 %3 (%4 %3 before rounding to two decimals)</source>
        <translation>%1 = %2 %3 (%4 %3 до округления до двух знаков после запятой)</translation>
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
