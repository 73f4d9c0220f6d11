<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About &quot;Kalorium&quot;</source>
        <translation>关于“Kalorium”</translation>
    </message>
    <message>
        <source>Physics:
Some simple calculations, concerning temperature and heat.

Version 1.0, August 2020, made by the Kalorium team.</source>
        <translation>物理：
一些与温度和热有关的简单计算。

版本 1.0，2020 年 8 月，由 Kalorium 团队制作。</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Division by zero.</source>
        <translation>除以零。</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>浮点数溢出。</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>无效的浮点运算。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float.</source>
        <translation>“%1”不是有效的数。</translation>
    </message>
    <message>
        <source>Kalorium</source>
        <translation>Kalorium</translation>
    </message>
    <message>
        <source>Choose OK to go on working, or Abort to end Kalorium now.</source>
        <translation>选择“确定”继续工作，或选择“中止”立即结束 Kalorium。</translation>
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
        <translation>固态</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>液态</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>气态</translation>
    </message>
    <message>
        <source>Melting</source>
        <translation>熔化</translation>
    </message>
    <message>
        <source>Freezing</source>
        <translation>凝固</translation>
    </message>
    <message>
        <source>Boiling</source>
        <translation>沸腾</translation>
    </message>
    <message>
        <source>Condensing</source>
        <translation>液化</translation>
    </message>
    <message>
        <source>%1 at %2: Q = %3m · %4 = %3%5 · %6 = %7</source>
        <extracomment>A phase change: &quot;Melting at 0 °C: Q = m · L_f = 1.00 kg · 334000 J/kg = 334000 J&quot;.</extracomment>
        <translation>在 %2 %1：Q = %3m · %4 = %3%5 · %6 = %7</translation>
    </message>
    <message>
        <source>Heating through phase changes: Q = the sum of the stages&apos; heats</source>
        <translation>经历物态变化的加热：Q = 各阶段热量之和</translation>
    </message>
    <message>
        <source>Heat taken in is positive, heat given off negative.</source>
        <translation>吸收的热量为正，放出的热量为负。</translation>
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
        <translation>表中只有一个比热容，它用于所有物态。</translation>
    </message>
    <message>
        <source>; t = Q / P = %1</source>
        <extracomment>A stage&apos;s time with the heater: &quot;; t = Q / P = 41.8 s&quot;.</extracomment>
        <translation>; t = Q / P = %1</translation>
    </message>
    <message>
        <source>Total: Q = %1</source>
        <translation>总计：Q = %1</translation>
    </message>
    <message>
        <source>Total time: t = %1</source>
        <translation>总时间：t = %1</translation>
    </message>
    <message>
        <source>%1 = %2 %3 (significant figures: %4)</source>
        <extracomment>The last line: &quot;Q = 3100 kJ (significant figures: 2)&quot;.</extracomment>
        <translation>%1 = %2 %3（有效数字：%4 位）</translation>
    </message>
    <message>
        <source>No solution: the end temperature would be below absolute zero.</source>
        <translation>无解：末温度将低于绝对零度。</translation>
    </message>
    <message>
        <source>A start or end temperature is below absolute zero.</source>
        <translation>某个初温度或末温度低于绝对零度。</translation>
    </message>
    <message>
        <source>%1 has no specific heat of the %2: type it.</source>
        <extracomment>&quot;Copper has no specific heat of the gas: type it.&quot;</extracomment>
        <translation>%1 没有%2的比热容：请输入。</translation>
    </message>
    <message>
        <source>%1 has a latent heat of fusion but no melting point.</source>
        <translation>%1 有熔化热，但没有熔点。</translation>
    </message>
    <message>
        <source>%1 has a latent heat of vaporization but no boiling point.</source>
        <translation>%1 有汽化热，但没有沸点。</translation>
    </message>
    <message>
        <source>%1 passes its melting point, but its latent heat of fusion is missing.</source>
        <translation>%1 经过其熔点，但缺少熔化热。</translation>
    </message>
    <message>
        <source>%1 passes its boiling point, but its latent heat of vaporization is missing.</source>
        <translation>%1 经过其沸点，但缺少汽化热。</translation>
    </message>
    <message>
        <source>The final temperature lies outside all the start temperatures.</source>
        <translation>末温度不在各初温度的范围之内。</translation>
    </message>
    <message>
        <source>No solution: the unknown is multiplied by zero.</source>
        <translation>无解：未知量乘以零。</translation>
    </message>
    <message>
        <source>No solution: the answer would be negative. Mind the signs: heat given off is negative.</source>
        <translation>无解：答案将为负。注意符号：放出的热量为负。</translation>
    </message>
    <message>
        <source>A mass, a specific heat or a power cannot be negative.</source>
        <translation>质量、比热容或功率不能为负。</translation>
    </message>
    <message>
        <source>Mixing takes 2 to 4 bodies.</source>
        <translation>混合需要 2 到 4 个物体。</translation>
    </message>
    <message>
        <source>No solution: the numbers leave the range the program can compute with.</source>
        <translation>无解：数值超出了程序能够计算的范围。</translation>
    </message>
    <message>
        <source>The %1 from %2 to %3: Q = m · c · Δt = %4 · %5 · (%6 − %7) = %8</source>
        <extracomment>A stage in one phase: &quot;The liquid from 0 °C to 100 °C: Q = m · c · Δt = 1.00 kg · 4186 J/kg·°C · (100 °C − 0 °C) = 418600 J&quot;.</extracomment>
        <translation>%1从 %2 到 %3：Q = m · c · Δt = %4 · %5 · (%6 − %7) = %8</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>********************
* &quot;Kalorium&quot; help. *
********************</source>
        <translation>********************
* “Kalorium”帮助。 *
********************</translation>
    </message>
    <message>
        <source>&quot;Kalorium&quot; is a simple physics application for some elementary calculations concerning temperature and heat.</source>
        <translation>“Kalorium”是一个简单的物理应用程序，用于与温度和热有关的一些基本计算。</translation>
    </message>
    <message>
        <source>Menu &quot;Calculation&quot;.
===================</source>
        <translation>菜单“计算”
==========</translation>
    </message>
    <message>
        <source>This menu chooses the calculation. Fill in the fields that the chosen calculation shows and press the &quot;Calculation&quot; button; every value is checked first, and the first one that is missing or implausible is reported.</source>
        <translation>此菜单用于选择计算。填写所选计算显示的字段，然后按“计算”按钮；程序先检查每个值，并报告第一个缺少或不合理的值。</translation>
    </message>
    <message>
        <source>Temperature scales:
-------------------</source>
        <translation>温标：
------</translation>
    </message>
    <message>
        <source>Converts one or two temperatures between the Celsius, Fahrenheit and Kelvin scales:
 - Conversion from °C to °F:  Tf = (9/5)·Tc + 32
 - Conversion from °C to K :  Tk = Tc + 273.15
A conversion from °F to K goes through °C: the temperature is converted to Celsius first, then to Kelvin.</source>
        <translation>在摄氏温标、华氏温标和热力学温标之间换算一个或两个温度：
 - 从 °C 换算为 °F：  Tf = (9/5)·Tc + 32
 - 从 °C 换算为 K ：  Tk = Tc + 273.15
从 °F 换算为 K 要经过 °C：温度先换算为摄氏温度，再换算为热力学温度。</translation>
    </message>
    <message>
        <source>All temperatures are entered in the unit chosen in the scales combo box, except the melting and boiling points of the phase changes, which are always in °C. The scales table is filled for every calculation, so the entered temperatures can always be read in all three scales.</source>
        <translation>所有温度都以温标下拉列表中选择的单位输入，但物态变化的熔点和沸点除外，它们总是以 °C 为单位。每次计算都会填写温标表，因此输入的温度总能以三种温标读出。</translation>
    </message>
    <message>
        <source>Temperature expansion.
----------------------</source>
        <translation>热膨胀
------</translation>
    </message>
    <message>
        <source>Computes the change of length or volume of a body if the temperature changes from T1 to T2:
 - Length expansion: ΔL = α·L·ΔT
 - Volume expansion: ΔV = β·V·ΔT
where α (linear) and β (volume) are the expansion coefficients, material constants taken from the material list; L is the length in metres, V the volume in litres and ΔT the change of temperature.</source>
        <translation>计算温度从 T1 变化到 T2 时物体长度或体积的变化：
 - 线膨胀：ΔL = α·L·ΔT
 - 体膨胀：ΔV = β·V·ΔT
其中 α（线）和 β（体）是膨胀系数，是取自物质列表的物质常数；L 是以米为单位的长度，V 是以升为单位的体积，ΔT 是温度的变化。</translation>
    </message>
    <message>
        <source>Heat transfer.
--------------</source>
        <translation>热传递
------</translation>
    </message>
    <message>
        <source>Computes the heat needed to warm a body (or given off when it cools) if the temperature changes from T1 to T2:
 - Q = m·c·ΔT
where m is the mass in kilograms and c the specific heat, a material constant taken from the material list.</source>
        <translation>计算温度从 T1 变化到 T2 时，使物体升温所需的热量（或物体降温时放出的热量）：
 - Q = m·c·ΔT
其中 m 是以千克为单位的质量，c 是比热容，是取自物质列表的物质常数。</translation>
    </message>
    <message>
        <source>Phase changes.
--------------</source>
        <translation>物态变化
--------</translation>
    </message>
    <message>
        <source>Computes the heat absorbed when a body melts or vaporizes, or released when it freezes or condenses:
 - Melting (freezing)         : Q = m·Lf
 - Vaporization (condensation): Q = m·Lv
where m is the mass and Lf and Lv are the latent heats of fusion and vaporization, material constants taken from the material list. The temperature may be left empty; when it is given, the program also tells the phase of the material at that temperature (solid, liquid or gasiform), from its melting and boiling points.</source>
        <translation>计算物体熔化或汽化时吸收的热量，或凝固或液化时放出的热量：
 - 熔化（凝固）：Q = m·Lf
 - 汽化（液化）：Q = m·Lv
其中 m 是质量，Lf 和 Lv 是熔化热和汽化热，是取自物质列表的物质常数。温度可以不填；填写温度时，程序还会根据物质的熔点和沸点给出它在该温度下的物态（固态、液态或气态）。</translation>
    </message>
    <message>
        <source>Heat conduction.
----------------</source>
        <translation>热传导
------</translation>
    </message>
    <message>
        <source>Computes the rate of heat conducted through a slab of material from its hot side to its cold side:
 - P = [k·A·(Th - Tc)]/d
where k is the thermal conductivity, a material constant taken from the material list, A the surface area, d the thickness of the slab and Th, Tc the hot and the cold temperature.
Note: T1 is considered to be the hot temperature. If it is entered such that T1 &lt; T2, the program tells so with a message and exchanges the two temperatures before it calculates.</source>
        <translation>计算通过一块物质板、从热侧传到冷侧的热传导功率：
 - P = [k·A·(Th - Tc)]/d
其中 k 是热导率，是取自物质列表的物质常数，A 是表面积，d 是板的厚度，Th、Tc 是热侧和冷侧的温度。
注意：T1 被视为热侧温度。如果输入的值使 T1 &lt; T2，程序会用一条消息说明，并在计算前交换这两个温度。</translation>
    </message>
    <message>
        <source>Heat radiation.
---------------</source>
        <translation>热辐射
------</translation>
    </message>
    <message>
        <source>Computes the net rate of heat transfer by radiation between an object and its surroundings: positive when the object takes in heat (the surroundings are hotter), negative when it gives heat off:
 - P = σ·A·e·(T24 - T14)
where T1 and T2 are the object resp. environment temperatures (in Kelvin), A is the surface area and σ is the Stefan-Boltzmann constant (5.67×10−8 J/s⋅m2⋅K4).
The emissivity e tells how well the surface radiates: it lies between 0 (a perfect reflector, which radiates nothing) and 1 (a black body, the ideal radiator). Choose an object from the object list, or &quot;--custom--&quot; to type the emissivity yourself.</source>
        <translation>计算物体与周围环境之间通过辐射传递热量的净功率：物体吸收热量时（环境更热）为正，物体放出热量时为负：
 - P = σ·A·e·(T24 - T14)
其中 T1 和 T2 分别是物体和环境的温度（以开尔文为单位），A 是表面积，σ 是斯特藩-玻尔兹曼常量（5.67×10−8 J/s⋅m2⋅K4）。
发射率 e 表示表面辐射的能力：它在 0（理想反射体，不辐射）和 1（黑体，理想辐射体）之间。从物体列表中选择一个物体，或选择“--自定义--”自己输入发射率。</translation>
    </message>
    <message>
        <source>Exit.
-----</source>
        <translation>退出
----</translation>
    </message>
    <message>
        <source>Exit application.</source>
        <translation>退出应用程序。</translation>
    </message>
    <message>
        <source>Menu &quot;Settings&quot;.
================</source>
        <translation>菜单“设置”
==========</translation>
    </message>
    <message>
        <source>The two settings of this menu are switched on and off by choosing them; they hold until the program ends.</source>
        <translation>此菜单的两个设置通过选择来打开和关闭；它们一直保持到程序结束。</translation>
    </message>
    <message>
        <source>Heat quantities in kcal.
------------------------</source>
        <translation>热量以 kcal 为单位
------------------</translation>
    </message>
    <message>
        <source>Heat quantities are calculated and shown in joule (J or kJ) by default. With this option checked they are in kilocalories (kcal), and the specific and latent heats of the material list are shown in kcal/(kg·°C) and kcal/kg, too.</source>
        <translation>默认情况下，热量以焦耳（J 或 kJ）计算和显示。选中此选项后，热量以千卡（kcal）为单位，物质列表中的比热容和潜热也以 kcal/(kg·°C) 和 kcal/kg 显示。</translation>
    </message>
    <message>
        <source>Disable material constants checking.
------------------------------------</source>
        <translation>禁用物质常数检查
----------------</translation>
    </message>
    <message>
        <source>The program rejects senseless input, such as negative lengths or masses and temperatures below absolute zero. Besides, every material constant must lie between a minimum and a maximum, so that a mistyped value is caught before it gives a senseless result.
With this option checked the minimum and maximum of the material constants are not checked any more; the other checks stay.</source>
        <translation>程序拒绝无意义的输入，例如负的长度或质量，以及低于绝对零度的温度。此外，每个物质常数都必须在最小值和最大值之间，以便在输错的值得出无意义的结果之前将其发现。
选中此选项后，不再检查物质常数的最小值和最大值；其他检查保留。</translation>
    </message>
    <message>
        <source>Menu &quot;Help&quot;.
============</source>
        <translation>菜单“帮助”
==========</translation>
    </message>
    <message>
        <source>This menu gives information about the program.</source>
        <translation>此菜单提供有关程序的信息。</translation>
    </message>
    <message>
        <source>Help.
-----</source>
        <translation>帮助
----</translation>
    </message>
    <message>
        <source>Shows this help text. Choose it again, or press &quot;Close&quot;, to close the help window.</source>
        <translation>显示本帮助文本。再次选择它，或按“关闭”，即可关闭帮助窗口。</translation>
    </message>
    <message>
        <source>About.
------</source>
        <translation>关于
----</translation>
    </message>
    <message>
        <source>Shows the version of the program, its author and its date.</source>
        <translation>显示程序的版本、作者和日期。</translation>
    </message>
    <message>
        <source>Temperature and heat related material constants.
================================================</source>
        <translation>与温度和热有关的物质常数
========================</translation>
    </message>
    <message>
        <source>The material list of each calculation is filled with the constants of a material data file, read once when the program starts.</source>
        <translation>每种计算的物质列表都由物质数据文件中的常数填充，该文件在程序启动时读取一次。</translation>
    </message>
    <message>
        <source>Material constants data file.
-----------------------------</source>
        <translation>物质常数数据文件
----------------</translation>
    </message>
    <message>
        <source>The file &quot;materials.txt&quot; holds standard constants for a list of materials, one material per line in fixed columns: the name, the state (&quot;S&quot; for a solid), then these values:
coefficient of linear expansion (in 1/°C; to be multiplied by 10-6), coefficient of volume expansion (in 1/°C; to be multiplied by 10-6), specific heat in J/kg⋅°C), specific heat in kcal/kg⋅°C), melting point (in °C), latent heat of fusion (in kJ/kg), latent heat of fusion (in kcal/kg), boiling point (in °C), latent heat of vaporization (in kJ/kg), latent heat of vaporization (in kcal/kg), thermal conductivity k(in W/m°C)
A value that is not known is left empty (or written as 0). A calculation leaves a material out of its list when the value it rests on is missing (the volume expansion coefficient, the specific heat in J, the heat of fusion in kJ or the thermal conductivity); any other missing value is shown as 0. The user may change the values or add new materials at his own risk: a damaged value ends the program with an error message when it starts.</source>
        <translation>文件“materials.txt”保存一系列物质的标准常数，每行一种物质，按固定列排列：名称、状态（“S”表示固体），然后是以下数值：
线膨胀系数（单位 1/°C；需乘以 10-6），体膨胀系数（单位 1/°C；需乘以 10-6），比热容（单位 J/kg⋅°C），比热容（单位 kcal/kg⋅°C），熔点（单位 °C），熔化热（单位 kJ/kg），熔化热（单位 kcal/kg），沸点（单位 °C），汽化热（单位 kJ/kg），汽化热（单位 kcal/kg），热导率 k（单位 W/m°C）
未知的值留空（或写为 0）。如果某个计算所依据的值缺失（体膨胀系数、以 J 为单位的比热容、以 kJ 为单位的熔化热或热导率），该计算就不把这种物质列入其列表；其他缺失的值显示为 0。用户可以自行承担风险修改数值或添加新物质：损坏的值会使程序在启动时显示错误消息并结束。</translation>
    </message>
    <message>
        <source>Material constants details.
---------------------------</source>
        <translation>物质常数详情
------------</translation>
    </message>
    <message>
        <source>All constants are taken from the tables of the chapter &quot;Temperature and Heat&quot; of &quot;University Physics Volume 2&quot;, a free online university physics textbook published by OpenStax (Rice University) under the licence CC BY 4.0:
https://openstax.org/books/university-physics-volume-2/pages/preface</source>
        <translation>所有常数都取自“University Physics Volume 2”中“Temperature and Heat”一章的表格，这是 OpenStax（Rice University）以 CC BY 4.0 许可出版的免费在线大学物理教材：
https://openstax.org/books/university-physics-volume-2/pages/preface</translation>
    </message>
    <message>
        <source>Thermal expansion:
The coefficients change slightly with the temperature; they hold the same per °C and per K. The volume coefficient β of a solid is about 3α. Liquids have only β, as their length and area depend on the container. The value of air holds for most other gases, too, at atmospheric pressure.
Specific heat:
Solids and liquids at constant volume and 25 °C, unless the name gives another condition (human body 37 °C, ice averaged from -50 °C to 0 °C, water 15.0 °C). Gases at constant volume, 20.0 °C (steam 100 °C) and 1.00 atm. Values in kcal/(kg·°C) are the same in cal/(g·°C).
Latent heat coefficients:
The heats of fusion and vaporization hold at the normal melting and boiling points, at standard atmospheric pressure (1 atm). The melting point of helium is given at 2.5 MPa, as helium does not solidify at atmospheric pressure. At body temperature (37.0 °C) the heat of vaporization of water is 2430 kJ/kg (580 kcal/kg).</source>
        <translation>热膨胀：
膨胀系数随温度略有变化；它们对 °C 和 K 相同。固体的体膨胀系数 β 约为 3α。液体只有 β，因为它们的长度和面积取决于容器。空气的值在大气压下也适用于大多数其他气体。
比热容：
固体和液体为定容、25 °C 时的值，除非名称给出了其他条件（人体 37 °C，冰为 -50 °C 到 0 °C 的平均值，水 15.0 °C）。气体为定容、20.0 °C（水蒸气 100 °C）和 1.00 atm 时的值。以 kcal/(kg·°C) 为单位的值与以 cal/(g·°C) 为单位的值相同。
潜热：
熔化热和汽化热是在标准大气压（1 atm）下正常熔点和沸点时的值。氦的熔点是在 2.5 MPa 下给出的，因为氦在大气压下不会凝固。在体温（37.0 °C）下，水的汽化热为 2430 kJ/kg（580 kcal/kg）。</translation>
    </message>
    <message>
        <source>Custom material constants.
--------------------------
Choose &quot;--custom--&quot; in the material combo box (or in the object combo box of heat radiation) to type your own values: the constant fields become writable, and the values typed there are used for the calculation.</source>
        <translation>自定义物质常数
--------------
在物质下拉列表中（或热辐射的物体下拉列表中）选择“--自定义--”即可输入自己的值：常数字段变为可编辑，计算使用其中输入的值。</translation>
    </message>
    <message>
        <source>Material constants validity check.
----------------------------------
The minimum and maximum of each material constant are the smallest and the biggest values of the textbook&apos;s tables; a typed value outside of them is rejected as implausible.
To calculate with such a value, switch the check off with &quot;Disable material constants checking&quot; in the menu &quot;Settings&quot;.</source>
        <translation>物质常数有效性检查
------------------
每个物质常数的最小值和最大值是教材表格中最小和最大的值；超出这一范围的输入值会被视为不合理而拒绝。
要用这样的值计算，请在菜单“设置”中选择“禁用物质常数检查”关闭检查。</translation>
    </message>
</context>
<context>
    <name>MaterialsFile</name>
    <message>
        <source>File error</source>
        <translation>文件错误</translation>
    </message>
    <message>
        <source>The materials file &quot;%1&quot; cannot be read.</source>
        <translation>无法读取物质文件“%1”。</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限被拒绝</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>是文件夹，不是文件</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>a read error</source>
        <translation>读取错误</translation>
    </message>
    <message>
        <source>Only &quot;%1&quot; materials can be used.</source>
        <translation>只能使用“%1”物质。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Looked for in:
%1

%2</source>
        <translation>查找位置：
%1

%2</translation>
    </message>
    <message>
        <source>The materials file &quot;%1&quot; is too large to read (%2 bytes).</source>
        <translation>物质文件“%1”太大，无法读取（%2 字节）。</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>第 %1 行，第 %2 列：%3</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>Invalid or corrupted materials file!</source>
        <translation>物质文件无效或已损坏！</translation>
    </message>
</context>
<context>
    <name>MixingText</name>
    <message>
        <source>ice</source>
        <translation>冰</translation>
    </message>
    <message>
        <source>water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>steam</source>
        <translation>水蒸气</translation>
    </message>
    <message>
        <source>Body %1</source>
        <translation>物体 %1</translation>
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
        <translation>混合：Σ m · c · (t_f − t_i) + 潜热项 = 0</translation>
    </message>
    <message>
        <source>Heat lost to the surroundings is neglected; heat taken in is positive, heat given off negative.</source>
        <translation>忽略向周围环境散失的热量；吸收的热量为正，放出的热量为负。</translation>
    </message>
    <message>
        <source>%1 (%2):</source>
        <extracomment>The heading of a body&apos;s stages: &quot;Body 2 (Copper):&quot;.</extracomment>
        <translation>%1（%2）：</translation>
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
        <translation>%2：%1 熔化；%3 在 %4 时仍为%2</translation>
    </message>
    <message>
        <source>%1 of the %2 freezes; %3 stays %2 at %4</source>
        <translation>%2：%1 凝固；%3 在 %4 时仍为%2</translation>
    </message>
    <message>
        <source>%1 of the %2 boils; %3 stays %2 at %4</source>
        <translation>%2：%1 汽化；%3 在 %4 时仍为%2</translation>
    </message>
    <message>
        <source>%1 of the %2 condenses; %3 stays %2 at %4</source>
        <translation>%2：%1 液化；%3 在 %4 时仍为%2</translation>
    </message>
    <message>
        <source>The final temperature is below absolute zero.</source>
        <translation>末温度低于绝对零度。</translation>
    </message>
    <message>
        <source>No solution: the start temperature of body %1 would be below absolute zero.</source>
        <translation>无解：物体 %1 的初温度将低于绝对零度。</translation>
    </message>
    <message>
        <source>The start temperature of body %1 is below absolute zero.</source>
        <translation>物体 %1 的初温度低于绝对零度。</translation>
    </message>
    <message>
        <source>%1 has no specific heat of the %2: choose the custom entry and type it.</source>
        <extracomment>&quot;Body 2 has no specific heat of the gas: choose the custom entry and type it.&quot;</extracomment>
        <translation>%1 没有%2的比热容：请选择“--自定义--”并输入。</translation>
    </message>
    <message>
        <source>The mass of body %1 cannot be negative.</source>
        <translation>物体 %1 的质量不能为负。</translation>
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
        <translation>吸收的热量为正，放出的热量为负。</translation>
    </message>
    <message>
        <source>Δt is the hot side&apos;s temperature t₁ minus the cold side&apos;s t₂.</source>
        <translation>Δt 是热侧温度 t₁ 减去冷侧温度 t₂。</translation>
    </message>
    <message>
        <source>T₁ is the object, T₂ its environment; P is negative when the object loses heat.</source>
        <translation>T₁ 是物体，T₂ 是其环境；物体失去热量时 P 为负。</translation>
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
        <translation>未舍入：%1</translation>
    </message>
    <message>
        <source>Choose the quantity to solve for: the button before its name.</source>
        <translation>选择要求解的量：点击其名称前的按钮。</translation>
    </message>
    <message>
        <source>%1: a value is missing.</source>
        <translation>%1：缺少一个值。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: type %2 and choose %3 in the unit list</source>
        <extracomment>A number typed with its unit: &quot;&quot;50 g&quot;: type 50 and choose g in the unit list&quot;.</extracomment>
        <translation>“%1”：请输入 %2，并在单位列表中选择 %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1：“%2”不是数。</translation>
    </message>
    <message>
        <source>No solution: %1 would be below absolute zero.</source>
        <translation>无解：%1 将低于绝对零度。</translation>
    </message>
    <message>
        <source>%1 is below absolute zero.</source>
        <translation>%1 低于绝对零度。</translation>
    </message>
    <message>
        <source>No solution: %1 would be negative. Mind the signs: heat given off and a fall in temperature are negative.</source>
        <translation>无解：%1 将为负。注意符号：放出的热量和温度的降低为负。</translation>
    </message>
    <message>
        <source>%1 cannot be negative.</source>
        <translation>%1 不能为负。</translation>
    </message>
    <message>
        <source>Emissivity must be a value between 0 and 1!</source>
        <translation>发射率必须是 0 到 1 之间的值！</translation>
    </message>
    <message>
        <source>No solution: T₁ and T₂ are equal, so T₂⁴ − T₁⁴ = 0, and the formula divides by it.</source>
        <translation>无解：T₁ 与 T₂ 相等，所以 T₂⁴ − T₁⁴ = 0，而公式要除以它。</translation>
    </message>
    <message>
        <source>No solution: %1 = 0, and the formula divides by it.</source>
        <translation>无解：%1 = 0，而公式要除以它。</translation>
    </message>
    <message>
        <source>No solution: the numbers leave the range the program can compute with.</source>
        <translation>无解：数值超出了程序能够计算的范围。</translation>
    </message>
    <message>
        <source>Note: %1 %2 lies outside the materials&apos; range, %3 to %4 %5.</source>
        <extracomment>A constant outside the main window&apos;s limits: &quot;Note: Specific heat 5000 J/kg·°C lies outside the materials&apos; range, 128 to 4186 J/kg·°C.&quot;</extracomment>
        <translation>注意：%1 %2 超出物质的范围 %3 到 %4 %5。</translation>
    </message>
    <message>
        <source>Alt+P solves for another quantity</source>
        <extracomment>A key named in the result field&apos;s description, after &quot;Alt+W shows the working&quot;.</extracomment>
        <translation>Alt+P 求解另一个量</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>无单位</translation>
    </message>
    <message>
        <source>Solve for another quantity…</source>
        <translation>求解另一个量…</translation>
    </message>
    <message>
        <source>%1 = %2 (significant figures: %3)</source>
        <extracomment>The last line: the answer rounded, and the number of figures: &quot;m = 50.0 g (significant figures: 3)&quot;.</extracomment>
        <translation>%1 = %2（有效数字：%3 位）</translation>
    </message>
    <message>
        <source>Relation: %1</source>
        <extracomment>The first line of the solver&apos;s working: &quot;Relation: Q = c · m · Δt&quot;.</extracomment>
        <translation>关系式：%1</translation>
    </message>
    <message>
        <source>Rearranged: %1</source>
        <extracomment>The relation solved for the unknown: &quot;Rearranged: m = Q / (c · Δt)&quot;.</extracomment>
        <translation>变形为：%1</translation>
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
        <translation>无解：发射率 ε 将大于 1。</translation>
    </message>
    <message>
        <source>No solution: T₂⁴ − P / (σ · ε · A) is below zero, so no temperature of the object gives this power.</source>
        <translation>无解：T₂⁴ − P / (σ · ε · A) 小于零，所以物体在任何温度下都不会有这个功率。</translation>
    </message>
    <message>
        <source>No solution: T₁⁴ + P / (σ · ε · A) is below zero, so no temperature of the environment gives this power.</source>
        <translation>无解：T₁⁴ + P / (σ · ε · A) 小于零，所以环境在任何温度下都不会有这个功率。</translation>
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
        <translation>关闭</translation>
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
        <translation>一些与温度和热有关的简单计算。</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>温度 1</translation>
    </message>
    <message>
        <source>Temperature of the object</source>
        <translation>物体的温度</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>温度 2</translation>
    </message>
    <message>
        <source>Temperature of the environment</source>
        <translation>环境的温度</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>温标</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摄氏</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>华氏</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>开尔文</translation>
    </message>
    <message>
        <source>Temperatures in Celsius, Fahrenheit and Kelvin</source>
        <translation>摄氏、华氏和开尔文温度</translation>
    </message>
    <message>
        <source> Linear expansion</source>
        <translation> 线膨胀</translation>
    </message>
    <message>
        <source> Volume expansion</source>
        <translation> 体膨胀</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>物质</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>物体</translation>
    </message>
    <message>
        <source>“blackbody” radiator</source>
        <translation>“黑体”辐射体</translation>
    </message>
    <message>
        <source>perfect reflector</source>
        <translation>理想反射体</translation>
    </message>
    <message>
        <source>tungsten light bulb filaments</source>
        <translation>钨丝灯丝</translation>
    </message>
    <message>
        <source>carbon black</source>
        <translation>炭黑</translation>
    </message>
    <message>
        <source>human skin (infrared)</source>
        <translation>人体皮肤（红外）</translation>
    </message>
    <message>
        <source>--custom--</source>
        <translation>--自定义--</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>熔点</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Linear expansion</source>
        <translation>线膨胀</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Temperature scales</source>
        <translation>温标</translation>
    </message>
    <message>
        <source>Thermal expansion</source>
        <translation>热膨胀</translation>
    </message>
    <message>
        <source>Heat transfer</source>
        <translation>热传递</translation>
    </message>
    <message>
        <source>Phase changes</source>
        <translation>物态变化</translation>
    </message>
    <message>
        <source>Heat conduction</source>
        <translation>热传导</translation>
    </message>
    <message>
        <source>Heat radiation</source>
        <translation>热辐射</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Heat quantities in kcal</source>
        <translation>热量以 kcal 为单位</translation>
    </message>
    <message>
        <source>Disable material constants checking</source>
        <translation>禁用物质常数检查</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>the heading above the fields: the calculation&apos;s title</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Temperature of the &quot;hot&quot; object</source>
        <translation>“热”物体的温度</translation>
    </message>
    <message>
        <source>Temperature of the &quot;cold&quot; object</source>
        <translation>“冷”物体的温度</translation>
    </message>
    <message>
        <source> Melting</source>
        <translation> 熔化</translation>
    </message>
    <message>
        <source> Vaporization</source>
        <translation> 汽化</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>体积</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Surface area</source>
        <translation>表面积</translation>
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
        <translation>线膨胀系数 (1/°C)</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion (1/°C)</source>
        <translation>体膨胀系数 (1/°C)</translation>
    </message>
    <message>
        <source>Specific Heat (%1/kg·°C)</source>
        <translation>比热容 (%1/kg·°C)</translation>
    </message>
    <message>
        <source>Specific heat (%1/kg·°C)</source>
        <translation>比热容 (%1/kg·°C)</translation>
    </message>
    <message>
        <source>Latent heat of fusion (%1/kg)</source>
        <translation>熔化热 (%1/kg)</translation>
    </message>
    <message>
        <source>Latent heat of vaporization (%1/kg)</source>
        <translation>汽化热 (%1/kg)</translation>
    </message>
    <message>
        <source>Thermal conductivity (W/m°C)</source>
        <translation>热导率 (W/m°C)</translation>
    </message>
    <message>
        <source>Object emissivity</source>
        <translation>物体的发射率</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>沸点</translation>
    </message>
    <message>
        <source>Volume expansion</source>
        <translation>体膨胀</translation>
    </message>
    <message>
        <source>Heat of fusion</source>
        <translation>熔化热量</translation>
    </message>
    <message>
        <source>Heat of vaporization</source>
        <translation>汽化热量</translation>
    </message>
    <message>
        <source>Rate of heat transfer</source>
        <translation>热传递功率</translation>
    </message>
    <message>
        <source>Net rate of heat transfer</source>
        <translation>净热传递功率</translation>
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
        <translation>温度 1</translation>
    </message>
    <message>
        <source>temperature 2</source>
        <translation>温度 2</translation>
    </message>
    <message>
        <source>length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>体积</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>表面积</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>expansion coefficient</source>
        <translation>膨胀系数</translation>
    </message>
    <message>
        <source>specific heat</source>
        <translation>比热容</translation>
    </message>
    <message>
        <source>latent heat</source>
        <translation>潜热</translation>
    </message>
    <message>
        <source>thermal conductivity</source>
        <translation>热导率</translation>
    </message>
    <message>
        <source>emissivity</source>
        <translation>发射率</translation>
    </message>
    <message>
        <source>Temperature cannot be under absolute zero!</source>
        <translation>温度不能低于绝对零度！</translation>
    </message>
    <message>
        <source>Emissivity must be a value between 0 and 1!</source>
        <translation>发射率必须是 0 到 1 之间的值！</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion is supposed to be between %1 and %2!</source>
        <translation>线膨胀系数应在 %1 到 %2 之间！</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion is supposed to be between %1 and %2!</source>
        <translation>体膨胀系数应在 %1 到 %2 之间！</translation>
    </message>
    <message>
        <source>Specific heat is supposed to be between %1 and %2!</source>
        <translation>比热容应在 %1 到 %2 之间！</translation>
    </message>
    <message>
        <source>Latent heat of fusion is supposed to be between %1 and %2!</source>
        <translation>熔化热应在 %1 到 %2 之间！</translation>
    </message>
    <message>
        <source>Latent heat of vaporization is supposed to be between %1 and %2!</source>
        <translation>汽化热应在 %1 到 %2 之间！</translation>
    </message>
    <message>
        <source>Thermal Conductivity is supposed to be between %1 and %2!</source>
        <translation>热导率应在 %1 到 %2 之间！</translation>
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
        <translation>未知</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>固态</translation>
    </message>
    <message>
        <source>solid (ice)</source>
        <translation>固态（冰）</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>液态</translation>
    </message>
    <message>
        <source>gasiform</source>
        <translation>气态</translation>
    </message>
    <message>
        <source>gasiform (steam)</source>
        <translation>气态（水蒸气）</translation>
    </message>
    <message>
        <source>liquid or gasiform</source>
        <translation>液态或气态</translation>
    </message>
    <message>
        <source>solid or liquid</source>
        <translation>固态或液态</translation>
    </message>
    <message>
        <source>Invalid or missing value for %1!</source>
        <translation>%1 的值无效或缺失！</translation>
    </message>
    <message>
        <source>Phase of material at actual t° = %1</source>
        <translation>物质在当前温度 t° = %1 时的物态</translation>
    </message>
    <message>
        <source>Phase of %1 at actual t° = %2</source>
        <translation>%1 在当前温度 t° = %2 时的物态</translation>
    </message>
    <message>
        <source>Data error</source>
        <translation>数据错误</translation>
    </message>
    <message>
        <source>&quot;Hot&quot; object temperature must be greater than &quot;cold&quot; object temperature. Values will be exchanged!</source>
        <translation>“热”物体的温度必须高于“冷”物体的温度。两个值将被交换！</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>What a screen reader says after a calculation: the result&apos;s caption, value and unit.</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1 °C, %2 °F, %3 K</source>
        <translation>%1 °C, %2 °F, %3 K</translation>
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
        <translation>求解任意量</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>关系式</translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation>温度差</translation>
    </message>
    <message>
        <source>Linear expansion</source>
        <translation>线膨胀</translation>
    </message>
    <message>
        <source>Volume expansion</source>
        <translation>体膨胀</translation>
    </message>
    <message>
        <source>Heat transfer</source>
        <translation>热传递</translation>
    </message>
    <message>
        <source>Phase change</source>
        <translation>物态变化</translation>
    </message>
    <message>
        <source>Heat conduction</source>
        <translation>热传导</translation>
    </message>
    <message>
        <source>Heat radiation</source>
        <translation>热辐射</translation>
    </message>
    <message>
        <source>Heat over a time</source>
        <translation>一段时间内的热量</translation>
    </message>
    <message>
        <source>Temperature difference Δt</source>
        <translation>温度差 Δt</translation>
    </message>
    <message>
        <source>Two temperatures</source>
        <translation>两个温度</translation>
    </message>
    <message>
        <source>Fusion (melting or freezing)</source>
        <translation>熔化（或凝固）</translation>
    </message>
    <message>
        <source>Vaporization (boiling or condensing)</source>
        <translation>汽化（或液化）</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>物质</translation>
    </message>
    <message>
        <source>Solve for</source>
        <translation>求解</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Temperature 1 t₁</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>温度 1 t₁</translation>
    </message>
    <message>
        <source>Solve for temperature 1</source>
        <translation>求解温度 1</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>温度 1</translation>
    </message>
    <message>
        <source>Temperature 1 unit</source>
        <translation>温度 1 的单位</translation>
    </message>
    <message>
        <source>Temperature 2 t₂</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>温度 2 t₂</translation>
    </message>
    <message>
        <source>Solve for temperature 2</source>
        <translation>求解温度 2</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>温度 2</translation>
    </message>
    <message>
        <source>Temperature 2 unit</source>
        <translation>温度 2 的单位</translation>
    </message>
    <message>
        <source>Temperature difference Δt</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>温度差 Δt</translation>
    </message>
    <message>
        <source>Solve for temperature difference</source>
        <translation>求解温度差</translation>
    </message>
    <message>
        <source>Temperature difference unit</source>
        <translation>温度差的单位</translation>
    </message>
    <message>
        <source>Change in length ΔL</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>长度变化 ΔL</translation>
    </message>
    <message>
        <source>Solve for change in length</source>
        <translation>求解长度变化</translation>
    </message>
    <message>
        <source>Change in length</source>
        <translation>长度变化</translation>
    </message>
    <message>
        <source>Change in length unit</source>
        <translation>长度变化的单位</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion α</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>线膨胀系数 α</translation>
    </message>
    <message>
        <source>Solve for coefficient of linear expansion</source>
        <translation>求解线膨胀系数</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion</source>
        <translation>线膨胀系数</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion unit</source>
        <translation>线膨胀系数的单位</translation>
    </message>
    <message>
        <source>Length L</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>长度 L</translation>
    </message>
    <message>
        <source>Solve for length</source>
        <translation>求解长度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Length unit</source>
        <translation>长度的单位</translation>
    </message>
    <message>
        <source>Change in volume ΔV</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>体积变化 ΔV</translation>
    </message>
    <message>
        <source>Solve for change in volume</source>
        <translation>求解体积变化</translation>
    </message>
    <message>
        <source>Change in volume</source>
        <translation>体积变化</translation>
    </message>
    <message>
        <source>Change in volume unit</source>
        <translation>体积变化的单位</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion β</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>体膨胀系数 β</translation>
    </message>
    <message>
        <source>Solve for coefficient of volume expansion</source>
        <translation>求解体膨胀系数</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion</source>
        <translation>体膨胀系数</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion unit</source>
        <translation>体膨胀系数的单位</translation>
    </message>
    <message>
        <source>Volume V</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>体积 V</translation>
    </message>
    <message>
        <source>Solve for volume</source>
        <translation>求解体积</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>体积</translation>
    </message>
    <message>
        <source>Volume unit</source>
        <translation>体积的单位</translation>
    </message>
    <message>
        <source>Heat Q</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>热量 Q</translation>
    </message>
    <message>
        <source>Solve for heat</source>
        <translation>求解热量</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>热量</translation>
    </message>
    <message>
        <source>Heat unit</source>
        <translation>热量的单位</translation>
    </message>
    <message>
        <source>Specific heat c</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>比热容 c</translation>
    </message>
    <message>
        <source>Solve for specific heat</source>
        <translation>求解比热容</translation>
    </message>
    <message>
        <source>Specific heat</source>
        <translation>比热容</translation>
    </message>
    <message>
        <source>Specific heat unit</source>
        <translation>比热容的单位</translation>
    </message>
    <message>
        <source>Mass m</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>质量 m</translation>
    </message>
    <message>
        <source>Solve for mass</source>
        <translation>求解质量</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Mass unit</source>
        <translation>质量的单位</translation>
    </message>
    <message>
        <source>Latent heat L</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>潜热 L</translation>
    </message>
    <message>
        <source>Solve for latent heat</source>
        <translation>求解潜热</translation>
    </message>
    <message>
        <source>Latent heat</source>
        <translation>潜热</translation>
    </message>
    <message>
        <source>Latent heat unit</source>
        <translation>潜热的单位</translation>
    </message>
    <message>
        <source>Rate of heat transfer P</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>热传递功率 P</translation>
    </message>
    <message>
        <source>Solve for rate of heat transfer</source>
        <translation>求解热传递功率</translation>
    </message>
    <message>
        <source>Rate of heat transfer</source>
        <translation>热传递功率</translation>
    </message>
    <message>
        <source>Rate of heat transfer unit</source>
        <translation>热传递功率的单位</translation>
    </message>
    <message>
        <source>Solve for thermal conductivity</source>
        <translation>求解热导率</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>热导率</translation>
    </message>
    <message>
        <source>Thermal conductivity unit</source>
        <translation>热导率的单位</translation>
    </message>
    <message>
        <source>Area A</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>面积 A</translation>
    </message>
    <message>
        <source>Solve for area</source>
        <translation>求解面积</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Area unit</source>
        <translation>面积的单位</translation>
    </message>
    <message>
        <source>Thickness d</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>厚度 d</translation>
    </message>
    <message>
        <source>Solve for thickness</source>
        <translation>求解厚度</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Thickness unit</source>
        <translation>厚度的单位</translation>
    </message>
    <message>
        <source>Solve for emissivity</source>
        <translation>求解发射率</translation>
    </message>
    <message>
        <source>Emissivity</source>
        <translation>发射率</translation>
    </message>
    <message>
        <source>Emissivity unit</source>
        <translation>发射率的单位</translation>
    </message>
    <message>
        <source>Time t</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>时间 t</translation>
    </message>
    <message>
        <source>Solve for time</source>
        <translation>求解时间</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Time unit</source>
        <translation>时间的单位</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>Answer unit</source>
        <translation>答案的单位</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>计算过程</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>What a screen reader says when the answer changes: &quot;Mass: 50.0 g&quot;.</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>The answer is rounded to the fewest significant figures among the values used; trailing zeros count, after a decimal point and at the end of a whole number (50.0 has three, 1500 four).</source>
        <translation>答案按所用数值中最少的有效数字位数舍入；末尾的零也计入，包括小数点后和整数末尾的零（50.0 有三位，1500 有四位）。</translation>
    </message>
    <message>
        <source>Thermal conductivity k</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>热导率 k</translation>
    </message>
    <message>
        <source>Emissivity ε</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>发射率 ε</translation>
    </message>
    <message>
        <source>Heating through phase changes</source>
        <translation>经历物态变化的加热</translation>
    </message>
    <message>
        <source>Specific heat of the solid</source>
        <translation>固态的比热容</translation>
    </message>
    <message>
        <source>Specific heat of the liquid</source>
        <translation>液态的比热容</translation>
    </message>
    <message>
        <source>Specific heat of the gas</source>
        <translation>气态的比热容</translation>
    </message>
    <message>
        <source>%1 unit</source>
        <extracomment>The accessible name of a unit list: &quot;Specific heat of the solid unit&quot;.
----------
The accessible name of a unit list: &quot;Mass of body 2 unit&quot;.</extracomment>
        <translation>%1的单位</translation>
    </message>
    <message>
        <source>Unrounded: %1 %2</source>
        <extracomment>The answer beside its rounded value: &quot;Unrounded: 3096000 J&quot;.</extracomment>
        <translation>未舍入：%1 %2</translation>
    </message>
    <message>
        <source>Mixing</source>
        <translation>混合</translation>
    </message>
    <message>
        <source>Material of body %1</source>
        <translation>物体 %1 的物质</translation>
    </message>
    <message>
        <source>Mass of body %1</source>
        <translation>物体 %1 的质量</translation>
    </message>
    <message>
        <source>Solve for the mass of body %1</source>
        <translation>求解物体 %1 的质量</translation>
    </message>
    <message>
        <source>Specific heat of body %1</source>
        <translation>物体 %1 的比热容</translation>
    </message>
    <message>
        <source>Solve for the specific heat of body %1</source>
        <translation>求解物体 %1 的比热容</translation>
    </message>
    <message>
        <source>Start temperature of body %1</source>
        <translation>物体 %1 的初温度</translation>
    </message>
    <message>
        <source>Solve for the start temperature of body %1</source>
        <translation>求解物体 %1 的初温度</translation>
    </message>
    <message>
        <source>Final temperature t_f</source>
        <translation>末温度 t_f</translation>
    </message>
    <message>
        <source>Final temperature</source>
        <translation>末温度</translation>
    </message>
    <message>
        <source>Solve for the final temperature</source>
        <translation>求解末温度</translation>
    </message>
    <message>
        <source>Add a body</source>
        <translation>添加物体</translation>
    </message>
    <message>
        <source>Remove a body</source>
        <translation>移除物体</translation>
    </message>
    <message>
        <source>Heat lost to the surroundings is neglected.</source>
        <translation>忽略向周围环境散失的热量。</translation>
    </message>
    <message>
        <source>Start temperature t₁</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>初温度 t₁</translation>
    </message>
    <message>
        <source>Solve for the start temperature</source>
        <translation>求解初温度</translation>
    </message>
    <message>
        <source>Start temperature</source>
        <translation>初温度</translation>
    </message>
    <message>
        <source>End temperature t₂</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>末温度 t₂</translation>
    </message>
    <message>
        <source>Solve for the end temperature</source>
        <translation>求解末温度</translation>
    </message>
    <message>
        <source>End temperature</source>
        <translation>末温度</translation>
    </message>
    <message>
        <source>Phase at the start</source>
        <translation>初温度时的物态</translation>
    </message>
    <message>
        <source>Phase at the end</source>
        <translation>末温度时的物态</translation>
    </message>
</context>
<context>
    <name>TfWorking</name>
    <message>
        <source>Working</source>
        <translation>计算过程</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WorkingText</name>
    <message>
        <source>linear</source>
        <translation>线膨胀</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>体膨胀</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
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
        <translation>%1 = %2，按输入值</translation>
    </message>
    <message>
        <source>%1 = %2 + %3 K = %4 K</source>
        <translation>%1 = %2 + %3 K = %4 K</translation>
    </message>
    <message>
        <source>Hot and cold were exchanged, the hot object comes first: t₁ = %1, t₂ = %2</source>
        <translation>热和冷已交换，热物体在前：t₁ = %1，t₂ = %2</translation>
    </message>
    <message>
        <source>%1 (typed %2)</source>
        <translation>%1（输入值 %2）</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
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
        <translation>P &gt; 0：物体从环境吸收热量</translation>
    </message>
    <message>
        <source>P &lt; 0: the object loses heat to its environment</source>
        <translation>P &lt; 0：物体向环境放出热量</translation>
    </message>
    <message>
        <source>P = 0: the object neither gains nor loses heat</source>
        <translation>P = 0：物体既不吸收也不放出热量</translation>
    </message>
    <message>
        <source>%1 = %2 %3</source>
        <extracomment>A value with its symbol and unit: a given one, as in &quot;m = 1 kg&quot;, or the result, as in &quot;Q = 334.88 kJ&quot;.</extracomment>
        <translation>%1 = %2 %3</translation>
    </message>
    <message>
        <source>Nothing to show yet: the working appears here after a successful calculation in this mode.</source>
        <translation>暂无内容：在此模式下成功计算后，计算过程会显示在这里。</translation>
    </message>
    <message>
        <source>Show the working</source>
        <translation>显示计算过程</translation>
    </message>
    <message>
        <source>%1 = %2 − %3 °C = %4 °C</source>
        <translation>%1 = %2 − %3 °C = %4 °C</translation>
    </message>
    <message>
        <source>t = %1 °C: boiling point %2 °C ≤ t, so %3</source>
        <translation>t = %1 °C：沸点 %2 °C ≤ t，所以为%3</translation>
    </message>
    <message>
        <source>t = %1 °C: melting point %2 °C ≤ t &lt; boiling point %3 °C, so %4</source>
        <translation>t = %1 °C：熔点 %2 °C ≤ t &lt; 沸点 %3 °C，所以为%4</translation>
    </message>
    <message>
        <source>t = %1 °C: t &lt; melting point %2 °C, so %3</source>
        <translation>t = %1 °C：t &lt; 熔点 %2 °C，所以为%3</translation>
    </message>
    <message>
        <source>t = %1 °C: no melting point was typed, so %2</source>
        <translation>t = %1 °C：未输入熔点，所以为%2</translation>
    </message>
    <message>
        <source>t = %1 °C: no boiling point was typed, so %2</source>
        <translation>t = %1 °C：未输入沸点，所以为%2</translation>
    </message>
    <message>
        <source>t = %1 °C: melting point %2 °C ≤ t, so %3</source>
        <translation>t = %1 °C：熔点 %2 °C ≤ t，所以为%3</translation>
    </message>
    <message>
        <source>t = %1 °C: boiling point %2 °C &lt; t, so %3</source>
        <translation>t = %1 °C：沸点 %2 °C &lt; t，所以为%3</translation>
    </message>
    <message>
        <source>t = %1 °C: t ≤ boiling point %2 °C, so %3</source>
        <translation>t = %1 °C：t ≤ 沸点 %2 °C，所以为%3</translation>
    </message>
    <message>
        <source>Alt+W shows the working</source>
        <extracomment>A key named in the result field&apos;s description, after other keys: &quot;Alt+M, Alt+W shows the working&quot;.</extracomment>
        <translation>Alt+W 显示计算过程</translation>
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
        <translation>熔化或凝固</translation>
    </message>
    <message>
        <source>vaporization or condensation</source>
        <translation>汽化或液化</translation>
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
        <translation>熔化时吸收的热量与凝固时放出的热量相同</translation>
    </message>
    <message>
        <source>The same heat is absorbed in vaporization and released in condensation</source>
        <translation>汽化时吸收的热量与液化时放出的热量相同</translation>
    </message>
    <message>
        <source>t₁ is the temperature of the hot object, t₂ that of the cold object</source>
        <translation>t₁ 是热物体的温度，t₂ 是冷物体的温度</translation>
    </message>
    <message>
        <source>T₁ is the temperature of the object, T₂ that of the environment</source>
        <translation>T₁ 是物体的温度，T₂ 是环境的温度</translation>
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
        <translation>恰好在熔点时，显示的是熔化后的物态</translation>
    </message>
    <message>
        <source>At exactly the boiling point the phase shown is the one after vaporization</source>
        <translation>恰好在沸点时，显示的是汽化后的物态</translation>
    </message>
    <message>
        <source>At exactly the boiling point the phase shown is the one before vaporization</source>
        <translation>恰好在沸点时，显示的是汽化前的物态</translation>
    </message>
    <message>
        <source>%1 = %2 %3 (%4 %3 before rounding to two decimals)</source>
        <translation>%1 = %2 %3（舍入到两位小数前为 %4 %3）</translation>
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
