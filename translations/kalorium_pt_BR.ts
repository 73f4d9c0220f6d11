<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About &quot;Kalorium&quot;</source>
        <translation>Sobre o &quot;Kalorium&quot;</translation>
    </message>
    <message>
        <source>Physics:
Some simple calculations, concerning temperature and heat.

Version 1.0, August 2020, made by the Kalorium team.</source>
        <translation>Física:
Alguns cálculos simples sobre temperatura e calor.

Versão 1.0, agosto de 2020, feito pela equipe do Kalorium.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Division by zero.</source>
        <translation>Divisão por zero.</translation>
    </message>
    <message>
        <source>Floating point overflow.</source>
        <translation>Estouro de ponto flutuante.</translation>
    </message>
    <message>
        <source>Invalid floating point operation.</source>
        <translation>Operação de ponto flutuante inválida.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float.</source>
        <translation>&quot;%1&quot; não é um número de ponto flutuante válido.</translation>
    </message>
    <message>
        <source>Kalorium</source>
        <translation>Kalorium</translation>
    </message>
    <message>
        <source>Choose OK to go on working, or Abort to end Kalorium now.</source>
        <translation>Escolha OK para continuar trabalhando ou Cancelar para encerrar o Kalorium agora.</translation>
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
        <translation>gás</translation>
    </message>
    <message>
        <source>Melting</source>
        <translation>Fusão</translation>
    </message>
    <message>
        <source>Freezing</source>
        <translation>Solidificação</translation>
    </message>
    <message>
        <source>Boiling</source>
        <translation>Ebulição</translation>
    </message>
    <message>
        <source>Condensing</source>
        <translation>Condensação</translation>
    </message>
    <message>
        <source>%1 at %2: Q = %3m · %4 = %3%5 · %6 = %7</source>
        <extracomment>A phase change: &quot;Melting at 0 °C: Q = m · L_f = 1.00 kg · 334000 J/kg = 334000 J&quot;.</extracomment>
        <translation>%1 a %2: Q = %3m · %4 = %3%5 · %6 = %7</translation>
    </message>
    <message>
        <source>Heating through phase changes: Q = the sum of the stages&apos; heats</source>
        <translation>Aquecimento com mudanças de fase: Q = a soma dos calores das etapas</translation>
    </message>
    <message>
        <source>Heat taken in is positive, heat given off negative.</source>
        <translation>O calor absorvido é positivo; o cedido, negativo.</translation>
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
        <translation>A tabela dá um só calor específico; ele vale para todas as fases.</translation>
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
        <translation>Tempo total: t = %1</translation>
    </message>
    <message>
        <source>%1 = %2 %3 (significant figures: %4)</source>
        <extracomment>The last line: &quot;Q = 3100 kJ (significant figures: 2)&quot;.</extracomment>
        <translation>%1 = %2 %3 (algarismos significativos: %4)</translation>
    </message>
    <message>
        <source>No solution: the end temperature would be below absolute zero.</source>
        <translation>Sem solução: a temperatura final ficaria abaixo do zero absoluto.</translation>
    </message>
    <message>
        <source>A start or end temperature is below absolute zero.</source>
        <translation>Uma temperatura inicial ou final está abaixo do zero absoluto.</translation>
    </message>
    <message>
        <source>%1 has no specific heat of the %2: type it.</source>
        <extracomment>&quot;Copper has no specific heat of the gas: type it.&quot;</extracomment>
        <translation>%1 não tem calor específico do %2: digite-o.</translation>
    </message>
    <message>
        <source>%1 has a latent heat of fusion but no melting point.</source>
        <translation>%1 tem calor latente de fusão, mas não ponto de fusão.</translation>
    </message>
    <message>
        <source>%1 has a latent heat of vaporization but no boiling point.</source>
        <translation>%1 tem calor latente de vaporização, mas não ponto de ebulição.</translation>
    </message>
    <message>
        <source>%1 passes its melting point, but its latent heat of fusion is missing.</source>
        <translation>%1 passa pelo seu ponto de fusão, mas falta o seu calor latente de fusão.</translation>
    </message>
    <message>
        <source>%1 passes its boiling point, but its latent heat of vaporization is missing.</source>
        <translation>%1 passa pelo seu ponto de ebulição, mas falta o seu calor latente de vaporização.</translation>
    </message>
    <message>
        <source>The final temperature lies outside all the start temperatures.</source>
        <translation>A temperatura final fica fora da faixa das temperaturas iniciais.</translation>
    </message>
    <message>
        <source>No solution: the unknown is multiplied by zero.</source>
        <translation>Sem solução: a incógnita está multiplicada por zero.</translation>
    </message>
    <message>
        <source>No solution: the answer would be negative. Mind the signs: heat given off is negative.</source>
        <translation>Sem solução: o resultado seria negativo. Atenção aos sinais: o calor cedido é negativo.</translation>
    </message>
    <message>
        <source>A mass, a specific heat or a power cannot be negative.</source>
        <translation>Uma massa, um calor específico ou uma potência não podem ser negativos.</translation>
    </message>
    <message>
        <source>Mixing takes 2 to 4 bodies.</source>
        <translation>A mistura requer de 2 a 4 corpos.</translation>
    </message>
    <message>
        <source>No solution: the numbers leave the range the program can compute with.</source>
        <translation>Sem solução: os números saem da faixa com que o programa consegue calcular.</translation>
    </message>
    <message>
        <source>The %1 from %2 to %3: Q = m · c · Δt = %4 · %5 · (%6 − %7) = %8</source>
        <extracomment>A stage in one phase: &quot;The liquid from 0 °C to 100 °C: Q = m · c · Δt = 1.00 kg · 4186 J/kg·°C · (100 °C − 0 °C) = 418600 J&quot;.</extracomment>
        <translation>O %1 de %2 a %3: Q = m · c · Δt = %4 · %5 · (%6 − %7) = %8</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>********************
* &quot;Kalorium&quot; help. *
********************</source>
        <translation>************************
* Ajuda do &quot;Kalorium&quot;. *
************************</translation>
    </message>
    <message>
        <source>&quot;Kalorium&quot; is a simple physics application for some elementary calculations concerning temperature and heat.</source>
        <translation>&quot;Kalorium&quot; é um aplicativo simples de física para alguns cálculos elementares sobre temperatura e calor.</translation>
    </message>
    <message>
        <source>Menu &quot;Calculation&quot;.
===================</source>
        <translation>Menu &quot;Cálculo&quot;.
===============</translation>
    </message>
    <message>
        <source>This menu chooses the calculation. Fill in the fields that the chosen calculation shows and press the &quot;Calculation&quot; button; every value is checked first, and the first one that is missing or implausible is reported.</source>
        <translation>Este menu escolhe o cálculo. Preencha os campos que o cálculo escolhido mostra e clique no botão &quot;Cálculo&quot;; cada valor é verificado primeiro, e o primeiro que faltar ou não for plausível é informado.</translation>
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
        <translation>Converte uma ou duas temperaturas entre as escalas Celsius, Fahrenheit e Kelvin:
 - Conversão de °C para °F:  Tf = (9/5)·Tc + 32
 - Conversão de °C para K :  Tk = Tc + 273,15
Uma conversão de °F para K passa por °C: a temperatura é convertida primeiro para Celsius e depois para Kelvin.</translation>
    </message>
    <message>
        <source>All temperatures are entered in the unit chosen in the scales combo box, except the melting and boiling points of the phase changes, which are always in °C. The scales table is filled for every calculation, so the entered temperatures can always be read in all three scales.</source>
        <translation>Todas as temperaturas são digitadas na unidade escolhida na lista de escalas, exceto os pontos de fusão e de ebulição das mudanças de fase, que são sempre em °C. A tabela de escalas é preenchida em todo cálculo, então as temperaturas digitadas sempre podem ser lidas nas três escalas.</translation>
    </message>
    <message>
        <source>Temperature expansion.
----------------------</source>
        <translation>Dilatação térmica.
------------------</translation>
    </message>
    <message>
        <source>Computes the change of length or volume of a body if the temperature changes from T1 to T2:
 - Length expansion: ΔL = α·L·ΔT
 - Volume expansion: ΔV = β·V·ΔT
where α (linear) and β (volume) are the expansion coefficients, material constants taken from the material list; L is the length in metres, V the volume in litres and ΔT the change of temperature.</source>
        <translation>Calcula a variação de comprimento ou de volume de um corpo quando a temperatura muda de T1 para T2:
 - Dilatação linear: ΔL = α·L·ΔT
 - Dilatação volumétrica: ΔV = β·V·ΔT
onde α (linear) e β (volumétrico) são os coeficientes de dilatação, constantes dos materiais tiradas da lista de materiais; L é o comprimento em metros, V o volume em litros e ΔT a variação de temperatura.</translation>
    </message>
    <message>
        <source>Heat transfer.
--------------</source>
        <translation>Transferência de calor.
-----------------------</translation>
    </message>
    <message>
        <source>Computes the heat needed to warm a body (or given off when it cools) if the temperature changes from T1 to T2:
 - Q = m·c·ΔT
where m is the mass in kilograms and c the specific heat, a material constant taken from the material list.</source>
        <translation>Calcula o calor necessário para aquecer um corpo (ou o cedido quando ele esfria) quando a temperatura muda de T1 para T2:
 - Q = m·c·ΔT
onde m é a massa em quilogramas e c o calor específico, uma constante do material tirada da lista de materiais.</translation>
    </message>
    <message>
        <source>Phase changes.
--------------</source>
        <translation>Mudanças de fase.
-----------------</translation>
    </message>
    <message>
        <source>Computes the heat absorbed when a body melts or vaporizes, or released when it freezes or condenses:
 - Melting (freezing)         : Q = m·Lf
 - Vaporization (condensation): Q = m·Lv
where m is the mass and Lf and Lv are the latent heats of fusion and vaporization, material constants taken from the material list. The temperature may be left empty; when it is given, the program also tells the phase of the material at that temperature (solid, liquid or gasiform), from its melting and boiling points.</source>
        <translation>Calcula o calor absorvido quando um corpo se funde ou se vaporiza, ou liberado quando se solidifica ou se condensa:
 - Fusão (solidificação)    : Q = m·Lf
 - Vaporização (condensação): Q = m·Lv
onde m é a massa e Lf e Lv são os calores latentes de fusão e de vaporização, constantes dos materiais tiradas da lista de materiais. A temperatura pode ficar vazia; quando é dada, o programa informa também a fase do material nessa temperatura (sólida, líquida ou gasosa), a partir dos seus pontos de fusão e de ebulição.</translation>
    </message>
    <message>
        <source>Heat conduction.
----------------</source>
        <translation>Condução de calor.
------------------</translation>
    </message>
    <message>
        <source>Computes the rate of heat conducted through a slab of material from its hot side to its cold side:
 - P = [k·A·(Th - Tc)]/d
where k is the thermal conductivity, a material constant taken from the material list, A the surface area, d the thickness of the slab and Th, Tc the hot and the cold temperature.
Note: T1 is considered to be the hot temperature. If it is entered such that T1 &lt; T2, the program tells so with a message and exchanges the two temperatures before it calculates.</source>
        <translation>Calcula a taxa de calor conduzido através de uma placa de material do lado quente para o lado frio:
 - P = [k·A·(Th - Tc)]/d
onde k é a condutividade térmica, uma constante do material tirada da lista de materiais, A a área superficial, d a espessura da placa e Th, Tc as temperaturas quente e fria.
Nota: T1 é considerada a temperatura quente. Se for digitada de modo que T1 &lt; T2, o programa avisa com uma mensagem e troca as duas temperaturas antes de calcular.</translation>
    </message>
    <message>
        <source>Heat radiation.
---------------</source>
        <translation>Radiação térmica.
-----------------</translation>
    </message>
    <message>
        <source>Computes the net rate of heat transfer by radiation between an object and its surroundings: positive when the object takes in heat (the surroundings are hotter), negative when it gives heat off:
 - P = σ·A·e·(T24 - T14)
where T1 and T2 are the object resp. environment temperatures (in Kelvin), A is the surface area and σ is the Stefan-Boltzmann constant (5.67×10−8 J/s⋅m2⋅K4).
The emissivity e tells how well the surface radiates: it lies between 0 (a perfect reflector, which radiates nothing) and 1 (a black body, the ideal radiator). Choose an object from the object list, or &quot;--custom--&quot; to type the emissivity yourself.</source>
        <translation>Calcula a taxa líquida de transferência de calor por radiação entre um objeto e o ambiente: positiva quando o objeto absorve calor (o ambiente está mais quente), negativa quando o cede:
 - P = σ·A·e·(T24 - T14)
onde T1 e T2 são as temperaturas do objeto e do ambiente, respectivamente (em Kelvin), A é a área superficial e σ é a constante de Stefan-Boltzmann (5,67×10−8 J/s⋅m2⋅K4).
A emissividade e indica quão bem a superfície irradia: fica entre 0 (um refletor perfeito, que não irradia nada) e 1 (um corpo negro, o radiador ideal). Escolha um objeto na lista de objetos, ou &quot;--personalizado--&quot; para digitar você mesmo a emissividade.</translation>
    </message>
    <message>
        <source>Exit.
-----</source>
        <translation>Sair.
-----</translation>
    </message>
    <message>
        <source>Exit application.</source>
        <translation>Fecha o aplicativo.</translation>
    </message>
    <message>
        <source>Menu &quot;Settings&quot;.
================</source>
        <translation>Menu &quot;Configurações&quot;.
=====================</translation>
    </message>
    <message>
        <source>The two settings of this menu are switched on and off by choosing them; they hold until the program ends.</source>
        <translation>As duas opções deste menu são ativadas e desativadas ao escolhê-las; valem até o programa terminar.</translation>
    </message>
    <message>
        <source>Heat quantities in kcal.
------------------------</source>
        <translation>Quantidades de calor em kcal.
-----------------------------</translation>
    </message>
    <message>
        <source>Heat quantities are calculated and shown in joule (J or kJ) by default. With this option checked they are in kilocalories (kcal), and the specific and latent heats of the material list are shown in kcal/(kg·°C) and kcal/kg, too.</source>
        <translation>Por padrão, as quantidades de calor são calculadas e mostradas em joules (J ou kJ). Com esta opção marcada elas ficam em quilocalorias (kcal), e os calores específicos e latentes da lista de materiais são mostrados também em kcal/(kg·°C) e kcal/kg.</translation>
    </message>
    <message>
        <source>Disable material constants checking.
------------------------------------</source>
        <translation>Desativar a verificação de constantes.
--------------------------------------</translation>
    </message>
    <message>
        <source>The program rejects senseless input, such as negative lengths or masses and temperatures below absolute zero. Besides, every material constant must lie between a minimum and a maximum, so that a mistyped value is caught before it gives a senseless result.
With this option checked the minimum and maximum of the material constants are not checked any more; the other checks stay.</source>
        <translation>O programa rejeita entradas sem sentido, como comprimentos ou massas negativos e temperaturas abaixo do zero absoluto. Além disso, cada constante de material deve ficar entre um mínimo e um máximo, para que um valor digitado errado seja detectado antes de dar um resultado sem sentido.
Com esta opção marcada, o mínimo e o máximo das constantes dos materiais não são mais verificados; as outras verificações continuam.</translation>
    </message>
    <message>
        <source>Menu &quot;Help&quot;.
============</source>
        <translation>Menu &quot;Ajuda&quot;.
=============</translation>
    </message>
    <message>
        <source>This menu gives information about the program.</source>
        <translation>Este menu dá informações sobre o programa.</translation>
    </message>
    <message>
        <source>Help.
-----</source>
        <translation>Ajuda.
------</translation>
    </message>
    <message>
        <source>Shows this help text. Choose it again, or press &quot;Close&quot;, to close the help window.</source>
        <translation>Mostra este texto de ajuda. Escolha-o de novo, ou clique em &quot;Fechar&quot;, para fechar a janela de ajuda.</translation>
    </message>
    <message>
        <source>About.
------</source>
        <translation>Sobre.
------</translation>
    </message>
    <message>
        <source>Shows the version of the program, its author and its date.</source>
        <translation>Mostra a versão do programa, seu autor e sua data.</translation>
    </message>
    <message>
        <source>Temperature and heat related material constants.
================================================</source>
        <translation>Constantes dos materiais relativas a temperatura e calor.
=========================================================</translation>
    </message>
    <message>
        <source>The material list of each calculation is filled with the constants of a material data file, read once when the program starts.</source>
        <translation>A lista de materiais de cada cálculo é preenchida com as constantes de um arquivo de dados de materiais, lido uma vez quando o programa inicia.</translation>
    </message>
    <message>
        <source>Material constants data file.
-----------------------------</source>
        <translation>Arquivo de dados das constantes dos materiais.
----------------------------------------------</translation>
    </message>
    <message>
        <source>The file &quot;materials.txt&quot; holds standard constants for a list of materials, one material per line in fixed columns: the name, the state (&quot;S&quot; for a solid), then these values:
coefficient of linear expansion (in 1/°C; to be multiplied by 10-6), coefficient of volume expansion (in 1/°C; to be multiplied by 10-6), specific heat in J/kg⋅°C), specific heat in kcal/kg⋅°C), melting point (in °C), latent heat of fusion (in kJ/kg), latent heat of fusion (in kcal/kg), boiling point (in °C), latent heat of vaporization (in kJ/kg), latent heat of vaporization (in kcal/kg), thermal conductivity k(in W/m°C)
A value that is not known is left empty (or written as 0). A calculation leaves a material out of its list when the value it rests on is missing (the volume expansion coefficient, the specific heat in J, the heat of fusion in kJ or the thermal conductivity); any other missing value is shown as 0. The user may change the values or add new materials at his own risk: a damaged value ends the program with an error message when it starts.</source>
        <translation>O arquivo &quot;materials.txt&quot; contém constantes padrão de uma lista de materiais, um material por linha em colunas fixas: o nome, o estado (&quot;S&quot; para um sólido) e depois estes valores:
coeficiente de dilatação linear (em 1/°C; a multiplicar por 10-6), coeficiente de dilatação volumétrica (em 1/°C; a multiplicar por 10-6), calor específico em J/kg⋅°C), calor específico em kcal/kg⋅°C), ponto de fusão (em °C), calor latente de fusão (em kJ/kg), calor latente de fusão (em kcal/kg), ponto de ebulição (em °C), calor latente de vaporização (em kJ/kg), calor latente de vaporização (em kcal/kg), condutividade térmica k(em W/m°C)
Um valor desconhecido fica vazio (ou é escrito como 0). Um cálculo deixa fora da sua lista um material que não tem o valor em que ele se baseia (o coeficiente de dilatação volumétrica, o calor específico em J, o calor de fusão em kJ ou a condutividade térmica); qualquer outro valor ausente é mostrado como 0. O usuário pode mudar os valores ou acrescentar novos materiais por sua conta e risco: um valor danificado encerra o programa com uma mensagem de erro ao iniciar.</translation>
    </message>
    <message>
        <source>Material constants details.
---------------------------</source>
        <translation>Detalhes das constantes dos materiais.
--------------------------------------</translation>
    </message>
    <message>
        <source>All constants are taken from the tables of the chapter &quot;Temperature and Heat&quot; of &quot;University Physics Volume 2&quot;, a free online university physics textbook published by OpenStax (Rice University) under the licence CC BY 4.0:
https://openstax.org/books/university-physics-volume-2/pages/preface</source>
        <translation>Todas as constantes foram tiradas das tabelas do capítulo &quot;Temperature and Heat&quot; de &quot;University Physics Volume 2&quot;, um livro-texto gratuito on-line de física universitária publicado pela OpenStax (Rice University) sob a licença CC BY 4.0:
https://openstax.org/books/university-physics-volume-2/pages/preface</translation>
    </message>
    <message>
        <source>Thermal expansion:
The coefficients change slightly with the temperature; they hold the same per °C and per K. The volume coefficient β of a solid is about 3α. Liquids have only β, as their length and area depend on the container. The value of air holds for most other gases, too, at atmospheric pressure.
Specific heat:
Solids and liquids at constant volume and 25 °C, unless the name gives another condition (human body 37 °C, ice averaged from -50 °C to 0 °C, water 15.0 °C). Gases at constant volume, 20.0 °C (steam 100 °C) and 1.00 atm. Values in kcal/(kg·°C) are the same in cal/(g·°C).
Latent heat coefficients:
The heats of fusion and vaporization hold at the normal melting and boiling points, at standard atmospheric pressure (1 atm). The melting point of helium is given at 2.5 MPa, as helium does not solidify at atmospheric pressure. At body temperature (37.0 °C) the heat of vaporization of water is 2430 kJ/kg (580 kcal/kg).</source>
        <translation>Dilatação térmica:
Os coeficientes variam um pouco com a temperatura; valem o mesmo por °C e por K. O coeficiente volumétrico β de um sólido é de cerca de 3α. Os líquidos só têm β, pois seu comprimento e sua área dependem do recipiente. O valor do ar vale também para a maioria dos outros gases à pressão atmosférica.
Calor específico:
Sólidos e líquidos a volume constante e 25 °C, a menos que o nome indique outra condição (corpo humano 37 °C, gelo em média de -50 °C a 0 °C, água 15,0 °C). Gases a volume constante, 20,0 °C (vapor 100 °C) e 1,00 atm. Os valores em kcal/(kg·°C) são os mesmos em cal/(g·°C).
Calores latentes:
Os calores de fusão e de vaporização valem nos pontos de fusão e de ebulição normais, à pressão atmosférica padrão (1 atm). O ponto de fusão do hélio é dado a 2,5 MPa, pois o hélio não se solidifica à pressão atmosférica. À temperatura corporal (37,0 °C) o calor de vaporização da água é 2430 kJ/kg (580 kcal/kg).</translation>
    </message>
    <message>
        <source>Custom material constants.
--------------------------
Choose &quot;--custom--&quot; in the material combo box (or in the object combo box of heat radiation) to type your own values: the constant fields become writable, and the values typed there are used for the calculation.</source>
        <translation>Constantes de material personalizadas.
--------------------------------------
Escolha &quot;--personalizado--&quot; na lista de materiais (ou na lista de objetos da radiação térmica) para digitar seus próprios valores: os campos das constantes ficam editáveis, e os valores digitados neles são usados no cálculo.</translation>
    </message>
    <message>
        <source>Material constants validity check.
----------------------------------
The minimum and maximum of each material constant are the smallest and the biggest values of the textbook&apos;s tables; a typed value outside of them is rejected as implausible.
To calculate with such a value, switch the check off with &quot;Disable material constants checking&quot; in the menu &quot;Settings&quot;.</source>
        <translation>Verificação de validade das constantes.
---------------------------------------
O mínimo e o máximo de cada constante de material são o menor e o maior valor das tabelas do livro-texto; um valor digitado fora deles é rejeitado por não ser plausível.
Para calcular com um valor assim, desative a verificação com &quot;Desativar a verificação de constantes&quot; no menu &quot;Configurações&quot;.</translation>
    </message>
</context>
<context>
    <name>MaterialsFile</name>
    <message>
        <source>File error</source>
        <translation>Erro de arquivo</translation>
    </message>
    <message>
        <source>The materials file &quot;%1&quot; cannot be read.</source>
        <translation>Não é possível ler o arquivo de materiais &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>não encontrado</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>a read error</source>
        <translation>um erro de leitura</translation>
    </message>
    <message>
        <source>Only &quot;%1&quot; materials can be used.</source>
        <translation>Só podem ser usados &quot;%1&quot; materiais.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Looked for in:
%1

%2</source>
        <translation>Procurado em:
%1

%2</translation>
    </message>
    <message>
        <source>The materials file &quot;%1&quot; is too large to read (%2 bytes).</source>
        <translation>O arquivo de materiais &quot;%1&quot; é grande demais para ser lido (%2 bytes).</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>Invalid or corrupted materials file!</source>
        <translation>Arquivo de materiais inválido ou corrompido!</translation>
    </message>
</context>
<context>
    <name>MixingText</name>
    <message>
        <source>ice</source>
        <translation>gelo</translation>
    </message>
    <message>
        <source>water</source>
        <translation>água</translation>
    </message>
    <message>
        <source>steam</source>
        <translation>vapor</translation>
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
        <translation>Mistura: Σ m · c · (t_f − t_i) + os termos de calor latente = 0</translation>
    </message>
    <message>
        <source>Heat lost to the surroundings is neglected; heat taken in is positive, heat given off negative.</source>
        <translation>O calor perdido para o ambiente é desprezado. O calor absorvido é positivo; o cedido, negativo.</translation>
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
        <translation>%1 de %2 se funde; %3 permanece como %2 a %4</translation>
    </message>
    <message>
        <source>%1 of the %2 freezes; %3 stays %2 at %4</source>
        <translation>%1 de %2 se solidifica; %3 permanece como %2 a %4</translation>
    </message>
    <message>
        <source>%1 of the %2 boils; %3 stays %2 at %4</source>
        <translation>%1 de %2 se vaporiza; %3 permanece como %2 a %4</translation>
    </message>
    <message>
        <source>%1 of the %2 condenses; %3 stays %2 at %4</source>
        <translation>%1 de %2 se condensa; %3 permanece como %2 a %4</translation>
    </message>
    <message>
        <source>The final temperature is below absolute zero.</source>
        <translation>A temperatura final está abaixo do zero absoluto.</translation>
    </message>
    <message>
        <source>No solution: the start temperature of body %1 would be below absolute zero.</source>
        <translation>Sem solução: a temperatura inicial do corpo %1 ficaria abaixo do zero absoluto.</translation>
    </message>
    <message>
        <source>The start temperature of body %1 is below absolute zero.</source>
        <translation>A temperatura inicial do corpo %1 está abaixo do zero absoluto.</translation>
    </message>
    <message>
        <source>%1 has no specific heat of the %2: choose the custom entry and type it.</source>
        <extracomment>&quot;Body 2 has no specific heat of the gas: choose the custom entry and type it.&quot;</extracomment>
        <translation>%1 não tem calor específico do %2: escolha &quot;--personalizado--&quot; e digite-o.</translation>
    </message>
    <message>
        <source>The mass of body %1 cannot be negative.</source>
        <translation>A massa do corpo %1 não pode ser negativa.</translation>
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
        <translation>O calor absorvido é positivo; o cedido, negativo.</translation>
    </message>
    <message>
        <source>Δt is the hot side&apos;s temperature t₁ minus the cold side&apos;s t₂.</source>
        <translation>Δt é a temperatura t₁ do lado quente menos a t₂ do lado frio.</translation>
    </message>
    <message>
        <source>T₁ is the object, T₂ its environment; P is negative when the object loses heat.</source>
        <translation>T₁ é o objeto, T₂ o ambiente; P é negativa quando o objeto perde calor.</translation>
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
        <translation>Sem arredondar: %1</translation>
    </message>
    <message>
        <source>Choose the quantity to solve for: the button before its name.</source>
        <translation>Escolha a grandeza a calcular: o botão antes do nome dela.</translation>
    </message>
    <message>
        <source>%1: a value is missing.</source>
        <translation>%1: falta um valor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: type %2 and choose %3 in the unit list</source>
        <extracomment>A number typed with its unit: &quot;&quot;50 g&quot;: type 50 and choose g in the unit list&quot;.</extracomment>
        <translation>&quot;%1&quot;: digite %2 e escolha %3 na lista de unidades</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: &quot;%2&quot; não é um número.</translation>
    </message>
    <message>
        <source>No solution: %1 would be below absolute zero.</source>
        <translation>Sem solução: %1 ficaria abaixo do zero absoluto.</translation>
    </message>
    <message>
        <source>%1 is below absolute zero.</source>
        <translation>%1 está abaixo do zero absoluto.</translation>
    </message>
    <message>
        <source>No solution: %1 would be negative. Mind the signs: heat given off and a fall in temperature are negative.</source>
        <translation>Sem solução: %1 teria valor negativo. Atenção aos sinais: o calor cedido e uma queda de temperatura são negativos.</translation>
    </message>
    <message>
        <source>%1 cannot be negative.</source>
        <translation>%1 não pode ter valor negativo.</translation>
    </message>
    <message>
        <source>Emissivity must be a value between 0 and 1!</source>
        <translation>A emissividade deve ser um valor entre 0 e 1!</translation>
    </message>
    <message>
        <source>No solution: T₁ and T₂ are equal, so T₂⁴ − T₁⁴ = 0, and the formula divides by it.</source>
        <translation>Sem solução: T₁ e T₂ são iguais, então T₂⁴ − T₁⁴ = 0, e a fórmula divide por isso.</translation>
    </message>
    <message>
        <source>No solution: %1 = 0, and the formula divides by it.</source>
        <translation>Sem solução: %1 = 0, e a fórmula divide por isso.</translation>
    </message>
    <message>
        <source>No solution: the numbers leave the range the program can compute with.</source>
        <translation>Sem solução: os números saem da faixa com que o programa consegue calcular.</translation>
    </message>
    <message>
        <source>Note: %1 %2 lies outside the materials&apos; range, %3 to %4 %5.</source>
        <extracomment>A constant outside the main window&apos;s limits: &quot;Note: Specific heat 5000 J/kg·°C lies outside the materials&apos; range, 128 to 4186 J/kg·°C.&quot;</extracomment>
        <translation>Nota: %1 %2 fica fora da faixa dos materiais, de %3 a %4 %5.</translation>
    </message>
    <message>
        <source>Alt+P solves for another quantity</source>
        <extracomment>A key named in the result field&apos;s description, after &quot;Alt+W shows the working&quot;.</extracomment>
        <translation>Alt+P calcula outra grandeza</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>sem unidade</translation>
    </message>
    <message>
        <source>Solve for another quantity…</source>
        <translation>Calcular outra grandeza…</translation>
    </message>
    <message>
        <source>%1 = %2 (significant figures: %3)</source>
        <extracomment>The last line: the answer rounded, and the number of figures: &quot;m = 50.0 g (significant figures: 3)&quot;.</extracomment>
        <translation>%1 = %2 (algarismos significativos: %3)</translation>
    </message>
    <message>
        <source>Relation: %1</source>
        <extracomment>The first line of the solver&apos;s working: &quot;Relation: Q = c · m · Δt&quot;.</extracomment>
        <translation>Relação: %1</translation>
    </message>
    <message>
        <source>Rearranged: %1</source>
        <extracomment>The relation solved for the unknown: &quot;Rearranged: m = Q / (c · Δt)&quot;.</extracomment>
        <translation>Isolando: %1</translation>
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
        <translation>Sem solução: a emissividade ε seria maior que 1.</translation>
    </message>
    <message>
        <source>No solution: T₂⁴ − P / (σ · ε · A) is below zero, so no temperature of the object gives this power.</source>
        <translation>Sem solução: T₂⁴ − P / (σ · ε · A) é menor que zero, então nenhuma temperatura do objeto dá essa potência.</translation>
    </message>
    <message>
        <source>No solution: T₁⁴ + P / (σ · ε · A) is below zero, so no temperature of the environment gives this power.</source>
        <translation>Sem solução: T₁⁴ + P / (σ · ε · A) é menor que zero, então nenhuma temperatura do ambiente dá essa potência.</translation>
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
        <translation>Fechar</translation>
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
        <translation>Alguns cálculos simples sobre temperatura e calor.</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Temperatura 1</translation>
    </message>
    <message>
        <source>Temperature of the object</source>
        <translation>Temperatura do objeto</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Temperatura 2</translation>
    </message>
    <message>
        <source>Temperature of the environment</source>
        <translation>Temperatura do ambiente</translation>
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
        <translation>Temperaturas em Celsius, Fahrenheit e Kelvin</translation>
    </message>
    <message>
        <source> Linear expansion</source>
        <translation> Dilatação linear</translation>
    </message>
    <message>
        <source> Volume expansion</source>
        <translation> Dilatação volumétrica</translation>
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
        <translation>radiador “corpo negro”</translation>
    </message>
    <message>
        <source>perfect reflector</source>
        <translation>refletor perfeito</translation>
    </message>
    <message>
        <source>tungsten light bulb filaments</source>
        <translation>filamentos de lâmpada de tungstênio</translation>
    </message>
    <message>
        <source>carbon black</source>
        <translation>negro de fumo</translation>
    </message>
    <message>
        <source>human skin (infrared)</source>
        <translation>pele humana (infravermelho)</translation>
    </message>
    <message>
        <source>--custom--</source>
        <translation>--personalizado--</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Ponto de fusão</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Linear expansion</source>
        <translation>Dilatação linear</translation>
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
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Temperature scales</source>
        <translation>Escalas de temperatura</translation>
    </message>
    <message>
        <source>Thermal expansion</source>
        <translation>Dilatação térmica</translation>
    </message>
    <message>
        <source>Heat transfer</source>
        <translation>Transferência de calor</translation>
    </message>
    <message>
        <source>Phase changes</source>
        <translation>Mudanças de fase</translation>
    </message>
    <message>
        <source>Heat conduction</source>
        <translation>Condução de calor</translation>
    </message>
    <message>
        <source>Heat radiation</source>
        <translation>Radiação térmica</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Heat quantities in kcal</source>
        <translation>Quantidades de calor em kcal</translation>
    </message>
    <message>
        <source>Disable material constants checking</source>
        <translation>Desativar a verificação de constantes</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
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
        <translation>Temperatura do objeto &quot;quente&quot;</translation>
    </message>
    <message>
        <source>Temperature of the &quot;cold&quot; object</source>
        <translation>Temperatura do objeto &quot;frio&quot;</translation>
    </message>
    <message>
        <source> Melting</source>
        <translation> Fusão</translation>
    </message>
    <message>
        <source> Vaporization</source>
        <translation> Vaporização</translation>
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
        <translation>Coeficiente de dilatação linear (1/°C)</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion (1/°C)</source>
        <translation>Coeficiente de dilatação volumétrica (1/°C)</translation>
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
        <translation>Calor latente de fusão (%1/kg)</translation>
    </message>
    <message>
        <source>Latent heat of vaporization (%1/kg)</source>
        <translation>Calor latente de vaporização (%1/kg)</translation>
    </message>
    <message>
        <source>Thermal conductivity (W/m°C)</source>
        <translation>Condutividade térmica (W/m°C)</translation>
    </message>
    <message>
        <source>Object emissivity</source>
        <translation>Emissividade do objeto</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Ponto de ebulição</translation>
    </message>
    <message>
        <source>Volume expansion</source>
        <translation>Dilatação volumétrica</translation>
    </message>
    <message>
        <source>Heat of fusion</source>
        <translation>Calor de fusão</translation>
    </message>
    <message>
        <source>Heat of vaporization</source>
        <translation>Calor de vaporização</translation>
    </message>
    <message>
        <source>Rate of heat transfer</source>
        <translation>Taxa de transferência de calor</translation>
    </message>
    <message>
        <source>Net rate of heat transfer</source>
        <translation>Taxa líquida de transferência de calor</translation>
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
        <translation>comprimento</translation>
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
        <translation>área superficial</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>espessura</translation>
    </message>
    <message>
        <source>expansion coefficient</source>
        <translation>coeficiente de dilatação</translation>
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
        <translation>condutividade térmica</translation>
    </message>
    <message>
        <source>emissivity</source>
        <translation>emissividade</translation>
    </message>
    <message>
        <source>Temperature cannot be under absolute zero!</source>
        <translation>A temperatura não pode estar abaixo do zero absoluto!</translation>
    </message>
    <message>
        <source>Emissivity must be a value between 0 and 1!</source>
        <translation>A emissividade deve ser um valor entre 0 e 1!</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion is supposed to be between %1 and %2!</source>
        <translation>O coeficiente de dilatação linear deve estar entre %1 e %2!</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion is supposed to be between %1 and %2!</source>
        <translation>O coeficiente de dilatação volumétrica deve estar entre %1 e %2!</translation>
    </message>
    <message>
        <source>Specific heat is supposed to be between %1 and %2!</source>
        <translation>O calor específico deve estar entre %1 e %2!</translation>
    </message>
    <message>
        <source>Latent heat of fusion is supposed to be between %1 and %2!</source>
        <translation>O calor latente de fusão deve estar entre %1 e %2!</translation>
    </message>
    <message>
        <source>Latent heat of vaporization is supposed to be between %1 and %2!</source>
        <translation>O calor latente de vaporização deve estar entre %1 e %2!</translation>
    </message>
    <message>
        <source>Thermal Conductivity is supposed to be between %1 and %2!</source>
        <translation>A condutividade térmica deve estar entre %1 e %2!</translation>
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
        <translation>desconhecida</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>sólida</translation>
    </message>
    <message>
        <source>solid (ice)</source>
        <translation>sólida (gelo)</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>líquida</translation>
    </message>
    <message>
        <source>gasiform</source>
        <translation>gasosa</translation>
    </message>
    <message>
        <source>gasiform (steam)</source>
        <translation>gasosa (vapor)</translation>
    </message>
    <message>
        <source>liquid or gasiform</source>
        <translation>líquida ou gasosa</translation>
    </message>
    <message>
        <source>solid or liquid</source>
        <translation>sólida ou líquida</translation>
    </message>
    <message>
        <source>Invalid or missing value for %1!</source>
        <translation>Valor inválido ou ausente para %1!</translation>
    </message>
    <message>
        <source>Phase of material at actual t° = %1</source>
        <translation>Fase do material na t° atual = %1</translation>
    </message>
    <message>
        <source>Phase of %1 at actual t° = %2</source>
        <translation>Fase de %1 na t° atual = %2</translation>
    </message>
    <message>
        <source>Data error</source>
        <translation>Erro nos dados</translation>
    </message>
    <message>
        <source>&quot;Hot&quot; object temperature must be greater than &quot;cold&quot; object temperature. Values will be exchanged!</source>
        <translation>A temperatura do objeto &quot;quente&quot; deve ser maior que a do objeto &quot;frio&quot;. Os valores serão trocados!</translation>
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
        <translation>Calcular qualquer grandeza</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>Relação</translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation>Diferença de temperatura</translation>
    </message>
    <message>
        <source>Linear expansion</source>
        <translation>Dilatação linear</translation>
    </message>
    <message>
        <source>Volume expansion</source>
        <translation>Dilatação volumétrica</translation>
    </message>
    <message>
        <source>Heat transfer</source>
        <translation>Transferência de calor</translation>
    </message>
    <message>
        <source>Phase change</source>
        <translation>Mudança de fase</translation>
    </message>
    <message>
        <source>Heat conduction</source>
        <translation>Condução de calor</translation>
    </message>
    <message>
        <source>Heat radiation</source>
        <translation>Radiação térmica</translation>
    </message>
    <message>
        <source>Heat over a time</source>
        <translation>Calor durante um tempo</translation>
    </message>
    <message>
        <source>Temperature difference Δt</source>
        <translation>Diferença de temperatura Δt</translation>
    </message>
    <message>
        <source>Two temperatures</source>
        <translation>Duas temperaturas</translation>
    </message>
    <message>
        <source>Fusion (melting or freezing)</source>
        <translation>Fusão (fundir ou solidificar)</translation>
    </message>
    <message>
        <source>Vaporization (boiling or condensing)</source>
        <translation>Vaporização (ferver ou condensar)</translation>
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
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Temperature 1 t₁</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Temperatura 1 t₁</translation>
    </message>
    <message>
        <source>Solve for temperature 1</source>
        <translation>Calcular a temperatura 1</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Temperatura 1</translation>
    </message>
    <message>
        <source>Temperature 1 unit</source>
        <translation>Unidade da temperatura 1</translation>
    </message>
    <message>
        <source>Temperature 2 t₂</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Temperatura 2 t₂</translation>
    </message>
    <message>
        <source>Solve for temperature 2</source>
        <translation>Calcular a temperatura 2</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Temperatura 2</translation>
    </message>
    <message>
        <source>Temperature 2 unit</source>
        <translation>Unidade da temperatura 2</translation>
    </message>
    <message>
        <source>Temperature difference Δt</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Diferença de temperatura Δt</translation>
    </message>
    <message>
        <source>Solve for temperature difference</source>
        <translation>Calcular a diferença de temperatura</translation>
    </message>
    <message>
        <source>Temperature difference unit</source>
        <translation>Unidade da diferença de temperatura</translation>
    </message>
    <message>
        <source>Change in length ΔL</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Variação de comprimento ΔL</translation>
    </message>
    <message>
        <source>Solve for change in length</source>
        <translation>Calcular a variação de comprimento</translation>
    </message>
    <message>
        <source>Change in length</source>
        <translation>Variação de comprimento</translation>
    </message>
    <message>
        <source>Change in length unit</source>
        <translation>Unidade da variação de comprimento</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion α</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Coeficiente de dilatação linear α</translation>
    </message>
    <message>
        <source>Solve for coefficient of linear expansion</source>
        <translation>Calcular o coeficiente de dilatação linear</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion</source>
        <translation>Coeficiente de dilatação linear</translation>
    </message>
    <message>
        <source>Coefficient of linear expansion unit</source>
        <translation>Unidade do coeficiente de dilatação linear</translation>
    </message>
    <message>
        <source>Length L</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Comprimento L</translation>
    </message>
    <message>
        <source>Solve for length</source>
        <translation>Calcular o comprimento</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Length unit</source>
        <translation>Unidade do comprimento</translation>
    </message>
    <message>
        <source>Change in volume ΔV</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Variação de volume ΔV</translation>
    </message>
    <message>
        <source>Solve for change in volume</source>
        <translation>Calcular a variação de volume</translation>
    </message>
    <message>
        <source>Change in volume</source>
        <translation>Variação de volume</translation>
    </message>
    <message>
        <source>Change in volume unit</source>
        <translation>Unidade da variação de volume</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion β</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Coeficiente de dilatação volumétrica β</translation>
    </message>
    <message>
        <source>Solve for coefficient of volume expansion</source>
        <translation>Calcular o coeficiente de dilatação volumétrica</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion</source>
        <translation>Coeficiente de dilatação volumétrica</translation>
    </message>
    <message>
        <source>Coefficient of volume expansion unit</source>
        <translation>Unidade do coeficiente de dilatação volumétrica</translation>
    </message>
    <message>
        <source>Volume V</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Volume V</translation>
    </message>
    <message>
        <source>Solve for volume</source>
        <translation>Calcular o volume</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume unit</source>
        <translation>Unidade do volume</translation>
    </message>
    <message>
        <source>Heat Q</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Calor Q</translation>
    </message>
    <message>
        <source>Solve for heat</source>
        <translation>Calcular o calor</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Calor</translation>
    </message>
    <message>
        <source>Heat unit</source>
        <translation>Unidade do calor</translation>
    </message>
    <message>
        <source>Specific heat c</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Calor específico c</translation>
    </message>
    <message>
        <source>Solve for specific heat</source>
        <translation>Calcular o calor específico</translation>
    </message>
    <message>
        <source>Specific heat</source>
        <translation>Calor específico</translation>
    </message>
    <message>
        <source>Specific heat unit</source>
        <translation>Unidade do calor específico</translation>
    </message>
    <message>
        <source>Mass m</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Massa m</translation>
    </message>
    <message>
        <source>Solve for mass</source>
        <translation>Calcular a massa</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Massa</translation>
    </message>
    <message>
        <source>Mass unit</source>
        <translation>Unidade da massa</translation>
    </message>
    <message>
        <source>Latent heat L</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Calor latente L</translation>
    </message>
    <message>
        <source>Solve for latent heat</source>
        <translation>Calcular o calor latente</translation>
    </message>
    <message>
        <source>Latent heat</source>
        <translation>Calor latente</translation>
    </message>
    <message>
        <source>Latent heat unit</source>
        <translation>Unidade do calor latente</translation>
    </message>
    <message>
        <source>Rate of heat transfer P</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Taxa de transferência de calor P</translation>
    </message>
    <message>
        <source>Solve for rate of heat transfer</source>
        <translation>Calcular a taxa de transferência de calor</translation>
    </message>
    <message>
        <source>Rate of heat transfer</source>
        <translation>Taxa de transferência de calor</translation>
    </message>
    <message>
        <source>Rate of heat transfer unit</source>
        <translation>Unidade da taxa de transferência de calor</translation>
    </message>
    <message>
        <source>Solve for thermal conductivity</source>
        <translation>Calcular a condutividade térmica</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>Condutividade térmica</translation>
    </message>
    <message>
        <source>Thermal conductivity unit</source>
        <translation>Unidade da condutividade térmica</translation>
    </message>
    <message>
        <source>Area A</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Área A</translation>
    </message>
    <message>
        <source>Solve for area</source>
        <translation>Calcular a área</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Area unit</source>
        <translation>Unidade da área</translation>
    </message>
    <message>
        <source>Thickness d</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Espessura d</translation>
    </message>
    <message>
        <source>Solve for thickness</source>
        <translation>Calcular a espessura</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>Thickness unit</source>
        <translation>Unidade da espessura</translation>
    </message>
    <message>
        <source>Solve for emissivity</source>
        <translation>Calcular a emissividade</translation>
    </message>
    <message>
        <source>Emissivity</source>
        <translation>Emissividade</translation>
    </message>
    <message>
        <source>Emissivity unit</source>
        <translation>Unidade da emissividade</translation>
    </message>
    <message>
        <source>Time t</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Tempo t</translation>
    </message>
    <message>
        <source>Solve for time</source>
        <translation>Calcular o tempo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Time unit</source>
        <translation>Unidade do tempo</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Answer unit</source>
        <translation>Unidade do resultado</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Desenvolvimento</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>What a screen reader says when the answer changes: &quot;Mass: 50.0 g&quot;.</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>The answer is rounded to the fewest significant figures among the values used; trailing zeros count, after a decimal point and at the end of a whole number (50.0 has three, 1500 four).</source>
        <translation>O resultado é arredondado para o menor número de algarismos significativos dos valores usados; os zeros finais contam, depois da vírgula e no fim de um número inteiro (50,0 tem três, 1500 quatro).</translation>
    </message>
    <message>
        <source>Thermal conductivity k</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Condutividade térmica k</translation>
    </message>
    <message>
        <source>Emissivity ε</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Emissividade ε</translation>
    </message>
    <message>
        <source>Heating through phase changes</source>
        <translation>Aquecimento com mudanças de fase</translation>
    </message>
    <message>
        <source>Specific heat of the solid</source>
        <translation>Calor específico do sólido</translation>
    </message>
    <message>
        <source>Specific heat of the liquid</source>
        <translation>Calor específico do líquido</translation>
    </message>
    <message>
        <source>Specific heat of the gas</source>
        <translation>Calor específico do gás</translation>
    </message>
    <message>
        <source>%1 unit</source>
        <extracomment>The accessible name of a unit list: &quot;Specific heat of the solid unit&quot;.
----------
The accessible name of a unit list: &quot;Mass of body 2 unit&quot;.</extracomment>
        <translation>%1: unidade</translation>
    </message>
    <message>
        <source>Unrounded: %1 %2</source>
        <extracomment>The answer beside its rounded value: &quot;Unrounded: 3096000 J&quot;.</extracomment>
        <translation>Sem arredondar: %1 %2</translation>
    </message>
    <message>
        <source>Mixing</source>
        <translation>Mistura</translation>
    </message>
    <message>
        <source>Material of body %1</source>
        <translation>Material do corpo %1</translation>
    </message>
    <message>
        <source>Mass of body %1</source>
        <translation>Massa do corpo %1</translation>
    </message>
    <message>
        <source>Solve for the mass of body %1</source>
        <translation>Calcular a massa do corpo %1</translation>
    </message>
    <message>
        <source>Specific heat of body %1</source>
        <translation>Calor específico do corpo %1</translation>
    </message>
    <message>
        <source>Solve for the specific heat of body %1</source>
        <translation>Calcular o calor específico do corpo %1</translation>
    </message>
    <message>
        <source>Start temperature of body %1</source>
        <translation>Temperatura inicial do corpo %1</translation>
    </message>
    <message>
        <source>Solve for the start temperature of body %1</source>
        <translation>Calcular a temperatura inicial do corpo %1</translation>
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
        <translation>Calcular a temperatura final</translation>
    </message>
    <message>
        <source>Add a body</source>
        <translation>Adicionar um corpo</translation>
    </message>
    <message>
        <source>Remove a body</source>
        <translation>Remover um corpo</translation>
    </message>
    <message>
        <source>Heat lost to the surroundings is neglected.</source>
        <translation>O calor perdido para o ambiente é desprezado.</translation>
    </message>
    <message>
        <source>Start temperature t₁</source>
        <comment>The name of a quantity and its symbol</comment>
        <translation>Temperatura inicial t₁</translation>
    </message>
    <message>
        <source>Solve for the start temperature</source>
        <translation>Calcular a temperatura inicial</translation>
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
        <translation>Calcular a temperatura final</translation>
    </message>
    <message>
        <source>End temperature</source>
        <translation>Temperatura final</translation>
    </message>
    <message>
        <source>Phase at the start</source>
        <translation>Fase no início</translation>
    </message>
    <message>
        <source>Phase at the end</source>
        <translation>Fase no final</translation>
    </message>
</context>
<context>
    <name>TfWorking</name>
    <message>
        <source>Working</source>
        <translation>Desenvolvimento</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>volume</translation>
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
        <translation>%1 = %2, como foi digitado</translation>
    </message>
    <message>
        <source>%1 = %2 + %3 K = %4 K</source>
        <translation>%1 = %2 + %3 K = %4 K</translation>
    </message>
    <message>
        <source>Hot and cold were exchanged, the hot object comes first: t₁ = %1, t₂ = %2</source>
        <translation>Quente e frio foram trocados; o objeto quente vem primeiro: t₁ = %1, t₂ = %2</translation>
    </message>
    <message>
        <source>%1 (typed %2)</source>
        <translation>%1 (digitado %2)</translation>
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
        <translation>P &gt; 0: o objeto ganha calor do ambiente</translation>
    </message>
    <message>
        <source>P &lt; 0: the object loses heat to its environment</source>
        <translation>P &lt; 0: o objeto perde calor para o ambiente</translation>
    </message>
    <message>
        <source>P = 0: the object neither gains nor loses heat</source>
        <translation>P = 0: o objeto não ganha nem perde calor</translation>
    </message>
    <message>
        <source>%1 = %2 %3</source>
        <extracomment>A value with its symbol and unit: a given one, as in &quot;m = 1 kg&quot;, or the result, as in &quot;Q = 334.88 kJ&quot;.</extracomment>
        <translation>%1 = %2 %3</translation>
    </message>
    <message>
        <source>Nothing to show yet: the working appears here after a successful calculation in this mode.</source>
        <translation>Nada a mostrar ainda: o desenvolvimento aparece aqui após um cálculo bem-sucedido neste modo.</translation>
    </message>
    <message>
        <source>Show the working</source>
        <translation>Mostrar o desenvolvimento</translation>
    </message>
    <message>
        <source>%1 = %2 − %3 °C = %4 °C</source>
        <translation>%1 = %2 − %3 °C = %4 °C</translation>
    </message>
    <message>
        <source>t = %1 °C: boiling point %2 °C ≤ t, so %3</source>
        <translation>t = %1 °C: ponto de ebulição %2 °C ≤ t, então %3</translation>
    </message>
    <message>
        <source>t = %1 °C: melting point %2 °C ≤ t &lt; boiling point %3 °C, so %4</source>
        <translation>t = %1 °C: ponto de fusão %2 °C ≤ t &lt; ponto de ebulição %3 °C, então %4</translation>
    </message>
    <message>
        <source>t = %1 °C: t &lt; melting point %2 °C, so %3</source>
        <translation>t = %1 °C: t &lt; ponto de fusão %2 °C, então %3</translation>
    </message>
    <message>
        <source>t = %1 °C: no melting point was typed, so %2</source>
        <translation>t = %1 °C: não foi digitado ponto de fusão, então %2</translation>
    </message>
    <message>
        <source>t = %1 °C: no boiling point was typed, so %2</source>
        <translation>t = %1 °C: não foi digitado ponto de ebulição, então %2</translation>
    </message>
    <message>
        <source>t = %1 °C: melting point %2 °C ≤ t, so %3</source>
        <translation>t = %1 °C: ponto de fusão %2 °C ≤ t, então %3</translation>
    </message>
    <message>
        <source>t = %1 °C: boiling point %2 °C &lt; t, so %3</source>
        <translation>t = %1 °C: ponto de ebulição %2 °C &lt; t, então %3</translation>
    </message>
    <message>
        <source>t = %1 °C: t ≤ boiling point %2 °C, so %3</source>
        <translation>t = %1 °C: t ≤ ponto de ebulição %2 °C, então %3</translation>
    </message>
    <message>
        <source>Alt+W shows the working</source>
        <extracomment>A key named in the result field&apos;s description, after other keys: &quot;Alt+M, Alt+W shows the working&quot;.</extracomment>
        <translation>Alt+W mostra o desenvolvimento</translation>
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
        <translation>fusão ou solidificação</translation>
    </message>
    <message>
        <source>vaporization or condensation</source>
        <translation>vaporização ou condensação</translation>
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
        <translation>O mesmo calor é absorvido na fusão e liberado na solidificação</translation>
    </message>
    <message>
        <source>The same heat is absorbed in vaporization and released in condensation</source>
        <translation>O mesmo calor é absorvido na vaporização e liberado na condensação</translation>
    </message>
    <message>
        <source>t₁ is the temperature of the hot object, t₂ that of the cold object</source>
        <translation>t₁ é a temperatura do objeto quente, t₂ a do objeto frio</translation>
    </message>
    <message>
        <source>T₁ is the temperature of the object, T₂ that of the environment</source>
        <translation>T₁ é a temperatura do objeto, T₂ a do ambiente</translation>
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
        <translation>Exatamente no ponto de fusão, mostra-se a fase posterior à fusão</translation>
    </message>
    <message>
        <source>At exactly the boiling point the phase shown is the one after vaporization</source>
        <translation>Exatamente no ponto de ebulição, mostra-se a fase posterior à vaporização</translation>
    </message>
    <message>
        <source>At exactly the boiling point the phase shown is the one before vaporization</source>
        <translation>Exatamente no ponto de ebulição, mostra-se a fase anterior à vaporização</translation>
    </message>
    <message>
        <source>%1 = %2 %3 (%4 %3 before rounding to two decimals)</source>
        <translation>%1 = %2 %3 (%4 %3 antes de arredondar para duas casas decimais)</translation>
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
