<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ClassRoomDialog</name>
    <message>
        <source>The class&apos;s room</source>
        <translation>La sala de la clase</translation>
    </message>
    <message>
        <source>Open this address on a phone, or scan the code:</source>
        <translation>Abra esta dirección en un móvil, o escanee el código:</translation>
    </message>
    <message>
        <source>&amp;Network address:</source>
        <translation>Dirección de &amp;red:</translation>
    </message>
    <message>
        <source>&amp;Birthdays sent:</source>
        <translation>Cumpleaños &amp;enviados:</translation>
    </message>
    <message>
        <source>&amp;Remove the one chosen</source>
        <translation>&amp;Quitar el elegido</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>&amp;Close the room</source>
        <translation>&amp;Cerrar la sala</translation>
    </message>
</context>
<context>
    <name>Explanation</name>
    <message>
        <source>365 days and February 29 at a quarter of a day&apos;s weight</source>
        <translation>365 días y el 29 de febrero con un cuarto del peso de un día</translation>
    </message>
    <message>
        <source>365 days and February 29 at 97/400 of a day&apos;s weight, as the calendar has it</source>
        <translation>365 días y el 29 de febrero con 97/400 del peso de un día, como en el calendario</translation>
    </message>
    <message>
        <source>the days weighed by the births registered on them in the United States</source>
        <translation>los días ponderados por los nacimientos registrados en ellos en Estados Unidos</translation>
    </message>
    <message>
        <source>the days weighed by the counts of %1</source>
        <translation>los días ponderados por los recuentos de %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;With %1 people there is no one to share a birthday with: the probability is 0.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Con %1 personas no hay nadie con quien compartir cumpleaños: la probabilidad es 0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;There are more people (%1) than days (%2), so at least two must share one: the probability is 1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Hay más personas (%1) que días (%2), así que al menos dos deben compartir uno: la probabilidad es 1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Count the ways the %1 people can all have different birthdays. The first may have any of the %2 days, the second must miss one of them, the third two, and so on. So the chance that no two share is a product of %1 fractions, and&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;P = 1 − %3&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cuente las formas en que las %1 personas pueden tener todas cumpleaños distintos. La primera puede tener cualquiera de los %2 días, la segunda debe evitar uno de ellos, la tercera dos, y así sucesivamente. Así que la probabilidad de que no coincidan dos es un producto de %1 fracciones, y&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;P = 1 − %3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;One given person stands outside the group, and the question is whether anyone of the %1 shares that person&apos;s birthday. Each of them misses it with a chance of (%2 − %3)/%2, whatever the others do, so the probability is&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;P = 1 − ((%2 − %3)/%2)&lt;sup&gt;%1&lt;/sup&gt;&lt;/p&gt;&lt;p&gt;One birthday must be matched here, not any of the many pairs: that is why it takes far more people than two sharing among themselves.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una persona dada está fuera del grupo, y la pregunta es si alguna de las %1 comparte su cumpleaños. Cada una tiene otro cumpleaños con probabilidad (%2 − %3)/%2, independientemente de las demás, así que la probabilidad es&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;P = 1 − ((%2 − %3)/%2)&lt;sup&gt;%1&lt;/sup&gt;&lt;/p&gt;&lt;p&gt;Aquí hay que acertar un cumpleaños concreto, no cualquiera de las muchas parejas: por eso hacen falta muchas más personas que para que dos compartan entre sí.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;One given person stands outside the group, and the question is whether at least %1 of the %2 share that person&apos;s birthday. Each has it with a chance of %3/%4, whatever the others do, so the number who have it is binomial: P is the sum over j from %1 to %2 of C(%2, j) (%3/%4)&lt;sup&gt;j&lt;/sup&gt; (1 − %3/%4)&lt;sup&gt;%2 − j&lt;/sup&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una persona dada está fuera del grupo, y la pregunta es si al menos %1 de las %2 comparten su cumpleaños. Cada una lo tiene con probabilidad %3/%4, independientemente de las demás, así que su número sigue una distribución binomial: P es la suma sobre j de %1 a %2 de C(%2, j) (%3/%4)&lt;sup&gt;j&lt;/sup&gt; (1 − %3/%4)&lt;sup&gt;%2 − j&lt;/sup&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Everyone shares when no one has a birthday of their own: each day that holds anyone holds two or more. The calculator counts it by inclusion and exclusion over the people who are alone on their day: it adds and subtracts the chances that j named people are alone, for j from 0 to %1; that is, %1!/%2&lt;sup&gt;%1&lt;/sup&gt; times the coefficient of x&lt;sup&gt;%1&lt;/sup&gt; in (e&lt;sup&gt;x&lt;/sup&gt; − x)&lt;sup&gt;%2&lt;/sup&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Todos comparten cuando nadie tiene un cumpleaños solo suyo: cada día en que cae alguien tiene dos o más. La calculadora lo cuenta por inclusión y exclusión sobre las personas que están solas en su día: suma y resta las probabilidades de que j personas concretas estén solas, para j de 0 a %1; es decir, %1!/%2&lt;sup&gt;%1&lt;/sup&gt; por el coeficiente de x&lt;sup&gt;%1&lt;/sup&gt; en (e&lt;sup&gt;x&lt;/sup&gt; − x)&lt;sup&gt;%2&lt;/sup&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The expected number of pairs whose birthdays are at most %1 days apart: each of the C(%2, 2) pairs is that close with a chance of (2×%1 + 1)/%3, and the mean is their product. It is a number, not a probability, and it can be more than 1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La esperanza del número de parejas cuyos cumpleaños están separados como máximo %1 días: cada una de las C(%2, 2) parejas está así de cerca con una probabilidad de (2×%1 + 1)/%3, y la esperanza es su producto. Es un número, no una probabilidad, y puede superar 1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The expected number of groups of %1 that share a birthday: there are C(%2, %1) groups of %1, and each shares a day with a chance of 1/%3&lt;sup&gt;%1 − 1&lt;/sup&gt;, so the mean is their product. It is a number, not a probability, and it can be more than 1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La esperanza del número de grupos de %1 que comparten cumpleaños: hay C(%2, %1) grupos de %1, y cada uno comparte un día con una probabilidad de 1/%3&lt;sup&gt;%1 − 1&lt;/sup&gt;, así que la esperanza es su producto. Es un número, no una probabilidad, y puede superar 1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In %1 (%2), the given person&apos;s birthday falls on each day with that day&apos;s chance p, and then at least %3 of the %4 have it with the binomial chance for p; the probability is the sum of the two over the days.&lt;/p&gt;</source>
        <translation>&lt;p&gt;En el modelo %1 (%2), el cumpleaños de la persona dada cae en cada día con la probabilidad p de ese día, y luego al menos %3 de las %4 lo tienen con la probabilidad binomial para p; la probabilidad es la suma del producto de ambas sobre los días.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In %1 (%2), everyone shares when no day holds exactly one of the %3: %3! times the coefficient of x&lt;sup&gt;%3&lt;/sup&gt; in the product over every day of (e&lt;sup&gt;px&lt;/sup&gt; − px), p being the day&apos;s chance, counted by inclusion and exclusion over the people who are alone.&lt;/p&gt;</source>
        <translation>&lt;p&gt;En el modelo %1 (%2), todos comparten cuando ningún día tiene exactamente una de las %3 personas: %3! por el coeficiente de x&lt;sup&gt;%3&lt;/sup&gt; en el producto sobre todos los días de (e&lt;sup&gt;px&lt;/sup&gt; − px), siendo p la probabilidad del día, contado por inclusión y exclusión sobre las personas que están solas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In %1 (%2), each of the C(%3, %4) groups of %4 shares a day with a chance of the sum of p&lt;sup&gt;%4&lt;/sup&gt; over the days, p being a day&apos;s chance; the mean is their product.&lt;/p&gt;</source>
        <translation>&lt;p&gt;En el modelo %1 (%2), cada uno de los C(%3, %4) grupos de %4 comparte un día con una probabilidad igual a la suma de p&lt;sup&gt;%4&lt;/sup&gt; sobre los días, siendo p la probabilidad de un día; la esperanza es su producto.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>outside the table&apos;s range</source>
        <translation>fuera del rango de la tabla</translation>
    </message>
    <message>
        <source>&lt;p&gt;Birthdays at most %1 days apart count as shared, across the end of the year too. Picture the %2 days as a circle: no two of the %3 birthdays are that close when at least %1 free days follow each one. The ways to seat them so are counted exactly: the chance of no match is (%2 − %3×%1 − 1)! / ((%2 − %3×%4)! × %2&lt;sup&gt;%3 − 1&lt;/sup&gt;), and the probability is 1 minus that.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Los cumpleaños separados como máximo %1 días cuentan como compartidos, también a través del fin de año. Imagine los %2 días como un círculo: ningún par de los %3 cumpleaños está tan cerca si a cada uno le siguen al menos %1 días libres. Las formas de colocarlos así se cuentan exactamente: la probabilidad de que no coincida ninguno es (%2 − %3×%1 − 1)! / ((%2 − %3×%4)! × %2&lt;sup&gt;%3 − 1&lt;/sup&gt;), y la probabilidad buscada es 1 menos esa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 people make %1×%2/2 = %3 pairs. Each pair shares a birthday with a chance of only 1/%4, and with %3 pairs only %5 of them share on average: a match is unlikely.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 personas forman %1×%2/2 = %3 parejas. Cada pareja comparte cumpleaños con una probabilidad de solo 1/%4, y con %3 parejas solo %5 de ellas comparten en promedio: una coincidencia es improbable.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 people make %1×%2/2 = %3 pairs, each sharing a birthday with a chance of 1/%4, so %5 of them share on average: a match is all but certain.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 personas forman %1×%2/2 = %3 parejas, cada una de las cuales comparte cumpleaños con una probabilidad de 1/%4, así que en promedio %5 de ellas comparten: una coincidencia es casi segura.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The question is whether some day holds %1 or more of the %2 people. The calculator counts the opposite, every day holding at most %3 of them: the number of ways is %2! times the coefficient of x&lt;sup&gt;%2&lt;/sup&gt; in (%5)&lt;sup&gt;%4&lt;/sup&gt;, one factor a day, and it is divided by %4&lt;sup&gt;%2&lt;/sup&gt;. The probability is 1 minus that.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La pregunta es si algún día reúne %1 o más de las %2 personas. La calculadora cuenta lo contrario, que cada día reúna como máximo %3 de ellas: el número de formas es %2! por el coeficiente de x&lt;sup&gt;%2&lt;/sup&gt; en (%5)&lt;sup&gt;%4&lt;/sup&gt;, un factor por día, y se divide entre %4&lt;sup&gt;%2&lt;/sup&gt;. La probabilidad es 1 menos eso.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In %1 (%2), the days are not equally likely, and a match comes sooner than with %6 equally likely days. The chance that no day holds %3 or more is %4! times the coefficient of x&lt;sup&gt;%4&lt;/sup&gt; in the product over every day of %5, p being the day&apos;s chance; the calculator multiplies these out exactly, days of equal weight together.&lt;/p&gt;</source>
        <translation>&lt;p&gt;En el modelo %1 (%2), los días no son equiprobables, y una coincidencia llega antes que con %6 días equiprobables. La probabilidad de que ningún día reúna %3 o más es %4! por el coeficiente de x&lt;sup&gt;%4&lt;/sup&gt; en el producto sobre todos los días de %5, siendo p la probabilidad del día; la calculadora lo desarrolla exactamente, juntando los días de igual peso.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Why so few people are enough: %1 people make %1×%2/2 = %3 pairs, and any of them may be the match. Each pair shares a birthday with a chance of only 1/%4, but with %3 pairs %5 of them share on average, and so many small chances make a match likely.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Por qué bastan tan pocas personas: %1 personas forman %1×%2/2 = %3 parejas, y cualquiera de ellas puede coincidir. Cada pareja comparte cumpleaños con una probabilidad de solo 1/%4, pero con %3 parejas, en promedio %5 de ellas comparten, y tantas pequeñas posibilidades hacen probable una coincidencia.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Why so few people are enough: %1 people make %1×%2/2 = %3 pairs, and any of them may be the match. Each pair shares a birthday with a chance of only 1/%4, but with %3 pairs %5 of them share on average, and so many small chances make a match possible.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Por qué bastan tan pocas personas: %1 personas forman %1×%2/2 = %3 parejas, y cualquiera de ellas puede coincidir. Cada pareja comparte cumpleaños con una probabilidad de solo 1/%4, pero con %3 parejas, en promedio %5 de ellas comparten, y tantas pequeñas posibilidades hacen posible una coincidencia.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1: &lt;b&gt;%2&lt;/b&gt;</source>
        <extracomment>A year&apos;s name and its value for the group: &quot;365: &lt;b&gt;0.507297&lt;/b&gt;&quot;.</extracomment>
        <translation>%1: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The expected number for %1 people, exactly to the digits shown: %2.&lt;/p&gt;</source>
        <extracomment>%2 lists each year&apos;s value, as &quot;365: 0.507297, quarter: 0.506323&quot;.</extracomment>
        <translation>&lt;p&gt;La esperanza para %1 personas, exacta en las cifras mostradas: %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The probability for %1 people, exactly to the digits shown: %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La probabilidad para %1 personas, exacta en las cifras mostradas: %2.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>two birthdays lie at most %n day(s) apart</source>
        <translation>
            <numerusform>dos cumpleaños están separados como máximo %n día</numerusform>
            <numerusform>dos cumpleaños están separados como máximo %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>some day holds %1 of them</source>
        <translation>algún día reúne a %1 de ellas</translation>
    </message>
    <message>
        <source>two share a birthday</source>
        <translation>dos comparten cumpleaños</translation>
    </message>
    <message>
        <source>&lt;p&gt;People come into the room one by one, and the question is with whom it first happens that %1. The chance that it happens first with person %2 is the chance that it has happened among %2 people less the chance among %3, so the curve is the rise of the question any. The dotted line marks the median, the person by whom half the rooms have had it; the dashed line the mean, the expected number of people until it, which is the sum over n of the chances that n people have not had it. The squares are the rooms filled so far: the share of them that took each number of people.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Las personas entran en la sala de una en una, y la pregunta es con quién ocurre por primera vez que %1. La probabilidad de que ocurra primero con la persona %2 es la probabilidad de que haya ocurrido entre %2 personas menos la de entre %3; la curva es, pues, la subida de la pregunta any. La línea de puntos marca la mediana, la persona hasta la que ha ocurrido en la mitad de las salas; la de trazos, la esperanza del número de personas hasta entonces, la suma sobre n de las probabilidades de que no haya ocurrido entre n personas. Los cuadrados son las salas llenadas hasta ahora: la parte de ellas que tomó cada número de personas.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplorerWindow</name>
    <message>
        <source>Shared Birthday Explorer</source>
        <translation>Explorador de cumpleaños compartidos</translation>
    </message>
    <message>
        <source>L&amp;ogarithmic group-size axis</source>
        <translation>Eje de tamaños lo&amp;garítmico</translation>
    </message>
    <message>
        <source>Logarithmic &amp;probability axis</source>
        <translation>E&amp;je de probabilidades logarítmico</translation>
    </message>
    <message>
        <source>For tiny probabilities: the chart&apos;s values on a logarithmic scale, and each read as &quot;1 in N&quot;</source>
        <translation>Para probabilidades diminutas: los valores del gráfico en escala logarítmica, cada uno leído como «1 entre N»</translation>
    </message>
    <message>
        <source>Re&amp;set</source>
        <translation>Res&amp;tablecer</translation>
    </message>
    <message>
        <source>E&amp;xplanation</source>
        <translation>Expli&amp;cación</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>&amp;Rooms</source>
        <translation>Sa&amp;las</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Save Chart as &amp;PNG…</source>
        <translation>Guardar el gráfico como &amp;PNG…</translation>
    </message>
    <message>
        <source>Save Chart as &amp;SVG…</source>
        <translation>Guardar el gráfico como &amp;SVG…</translation>
    </message>
    <message>
        <source>Save Table as &amp;CSV…</source>
        <translation>Guardar la tabla como &amp;CSV…</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy C&amp;hart as Image</source>
        <translation>Copiar el &amp;gráfico como imagen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>&amp;Larger Text</source>
        <translation>Texto más &amp;grande</translation>
    </message>
    <message>
        <source>&amp;Smaller Text</source>
        <translation>Texto más &amp;pequeño</translation>
    </message>
    <message>
        <source>&amp;Usual Text Size</source>
        <translation>Tamaño de texto &amp;normal</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pantalla &amp;completa</translation>
    </message>
    <message>
        <source>&amp;Present the Chart</source>
        <translation>P&amp;resentar el gráfico</translation>
    </message>
    <message>
        <source>The chart alone, in text large enough for the back of the room</source>
        <translation>El gráfico solo, con texto lo bastante grande para el fondo del aula</translation>
    </message>
</context>
<context>
    <name>QuestionForm</name>
    <message>
        <source>&amp;Question:</source>
        <translation>&amp;Pregunta:</translation>
    </message>
    <message>
        <source>any</source>
        <translation>cualesquiera</translation>
    </message>
    <message>
        <source>some K share a birthday</source>
        <translation>K personas cualesquiera comparten cumpleaños</translation>
    </message>
    <message>
        <source>given</source>
        <translation>persona dada</translation>
    </message>
    <message>
        <source>at least K-1 share the birthday of one given person outside the group</source>
        <translation>al menos K-1 comparten el cumpleaños de una persona dada fuera del grupo</translation>
    </message>
    <message>
        <source>everyone</source>
        <translation>todos</translation>
    </message>
    <message>
        <source>no one has a birthday of their own</source>
        <translation>nadie tiene un cumpleaños solo suyo</translation>
    </message>
    <message>
        <source>pairs</source>
        <translation>parejas</translation>
    </message>
    <message>
        <source>the expected number of pairs (groups of K) that share</source>
        <translation>la esperanza del número de parejas (grupos de K) que comparten</translation>
    </message>
    <message>
        <source>At &amp;least (K):</source>
        <translation>Al menos (&amp;K):</translation>
    </message>
    <message>
        <source>&amp;Within (W days):</source>
        <translation>Separación máx. (&amp;W días):</translation>
    </message>
    <message>
        <source>Group sizes fro&amp;m:</source>
        <translation>Tamaños de grupo &amp;desde:</translation>
    </message>
    <message>
        <source>Group sizes &amp;to:</source>
        <translation>Tamaños de grupo &amp;hasta:</translation>
    </message>
    <message>
        <source>Tar&amp;get probability:</source>
        <translation>Probabilidad &amp;objetivo:</translation>
    </message>
    <message>
        <source>&amp;Digits:</source>
        <translation>Deci&amp;males:</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Años</translation>
    </message>
    <message>
        <source>365 equally likely days</source>
        <translation>365 días equiprobables</translation>
    </message>
    <message>
        <source>365 days, February 29 at 1/4 of a day</source>
        <translation>365 días, el 29 de febrero con 1/4 de día</translation>
    </message>
    <message>
        <source>365 days, February 29 at 97/400 of a day</source>
        <translation>365 días, el 29 de febrero con 97/400 de día</translation>
    </message>
    <message>
        <source>days weighed by US births, 2000-2014</source>
        <translation>días ponderados por los nacimientos en EE. UU., 2000-2014</translation>
    </message>
    <message>
        <source>Da&amp;ys:</source>
        <translation>Día&amp;s:</translation>
    </message>
    <message>
        <source>Weig&amp;hts file…</source>
        <translation>A&amp;rchivo de pesos…</translation>
    </message>
    <message>
        <source>&amp;No weights</source>
        <translation>Si&amp;n pesos</translation>
    </message>
    <message>
        <source>No weights file</source>
        <translation>Ningún archivo de pesos</translation>
    </message>
    <message>
        <source>&amp;Approximations</source>
        <translation>Apro&amp;ximaciones</translation>
    </message>
    <message>
        <source>N, A^L or N!, ...</source>
        <translation>N, A^L o N!, …</translation>
    </message>
    <message>
        <source>first</source>
        <translation>primero</translation>
    </message>
    <message>
        <source>the chance that the first match comes with person n, and the mean n</source>
        <translation>la probabilidad de que el primer cumpleaños compartido llegue con la persona n, y la n media</translation>
    </message>
</context>
<context>
    <name>RoomFillPanel</name>
    <message>
        <source>Fill a room</source>
        <translation>Llenar una sala</translation>
    </message>
    <message>
        <source>Ctrl+L: add people one at a time until the first match</source>
        <translation>Ctrl+L: añadir personas de una en una hasta la primera coincidencia</translation>
    </message>
    <message>
        <source>Next person</source>
        <translation>Siguiente persona</translation>
    </message>
    <message>
        <source>Space, here: one more person</source>
        <translation>Espacio, aquí: una persona más</translation>
    </message>
    <message>
        <source>People a second</source>
        <translation>Personas por segundo</translation>
    </message>
    <message>
        <source>People added a second while the room fills</source>
        <translation>Personas añadidas por segundo mientras la sala se llena</translation>
    </message>
    <message>
        <source> a second</source>
        <translation> por segundo</translation>
    </message>
</context>
<context>
    <name>RoomRunPanel</name>
    <message>
        <source>Try a room</source>
        <translation>Probar una sala</translation>
    </message>
    <message>
        <source>Room&apos;s &amp;calendar:</source>
        <translation>Calen&amp;dario de la sala:</translation>
    </message>
    <message>
        <source>Room si&amp;ze:</source>
        <translation>&amp;Tamaño de la sala:</translation>
    </message>
    <message>
        <source>The people in a room: 1 to 1000000</source>
        <translation>Las personas de una sala: 1 a 1000000</translation>
    </message>
    <message>
        <source>Follows the target</source>
        <translation>Sigue el objetivo</translation>
    </message>
    <message>
        <source>Ctrl+T: the room size is the smallest group that reaches the target probability</source>
        <translation>Ctrl+T: el tamaño de la sala es el grupo más pequeño que alcanza la probabilidad objetivo</translation>
    </message>
    <message>
        <source>Seed, to re&amp;peat a run:</source>
        <translation>Semilla, para re&amp;petir una serie:</translation>
    </message>
    <message>
        <source>The same seed draws the same rooms on every machine: 0 to 18446744073709551615</source>
        <translation>La misma semilla sortea las mismas salas en cualquier máquina: 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>Pic&amp;k one room</source>
        <translation>Sortear &amp;una sala</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Run rooms for every size</source>
        <translation>Simular salas para cada tamaño</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R: the rooms to run for each of up to 100 group sizes of the chart, drawn on it</source>
        <translation>Ctrl+Mayús+R: las salas que simular para cada uno de hasta 100 tamaños de grupo del gráfico, dibujadas en él</translation>
    </message>
    <message>
        <source>Rooms run</source>
        <translation>Salas simuladas</translation>
    </message>
    <message>
        <source>Roo&amp;ms to run:</source>
        <translation>Salas que &amp;simular:</translation>
    </message>
</context>
<context>
    <name>RoomView</name>
    <message>
        <source>Shared days</source>
        <translation>Días compartidos</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se produjo un error inesperado.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Shared birthday probabilities</source>
        <translation>Probabilidades de cumpleaños compartidos</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in the web browser</source>
        <translation>Abre la página de inicio del autor en el navegador web</translation>
    </message>
    <message>
        <source>Probability table</source>
        <translation>Tabla de probabilidades</translation>
    </message>
    <message>
        <source>E&amp;xplore other questions…</source>
        <translation>E&amp;xplorar otras preguntas…</translation>
    </message>
    <message>
        <source>The maker&apos;s home page could not be opened in a web browser. Its address is:

%1</source>
        <translation>No se pudo abrir la página de inicio del autor en un navegador web. Su dirección es:

%1</translation>
    </message>
    <message>
        <source>The explorer could not be started: %1 is missing or cannot be run.</source>
        <translation>No se pudo iniciar el explorador: %1 no existe o no se puede ejecutar.</translation>
    </message>
    <message>
        <source>This program lists the probability that at least two people share
a common birthday in a room containing N people.</source>
        <translation>Este programa da la probabilidad de que al menos dos personas de
una sala con N personas cumplan años el mismo día.</translation>
    </message>
    <message>
        <source>Two columns of probabilities are listed to the right. The first
ignores leap years; the second takes February 29 birthdays into
account. That changes the figures only slightly, but it makes the
solution considerably harder to understand.</source>
        <translation>A la derecha hay dos columnas de probabilidades. La primera
ignora los años bisiestos; la segunda tiene en cuenta los
cumpleaños el 29 de febrero. Eso cambia muy poco las cifras,
pero hace la solución bastante más difícil de entender.</translation>
    </message>
    <message>
        <source>The case without leap years comes first.</source>
        <translation>Primero, el caso sin años bisiestos.</translation>
    </message>
    <message>
        <source>In a probability problem, the phrase &quot;at least&quot; is the cue to work
out the probability of none, and to subtract that from 1.
For 2 people, the probability that they do not share a birthday,
call it P(2), is 364/365: the second person must avoid the first
one&apos;s birthday, and so has 364 days to choose from. (The probability
of an outcome is the number of cases in which it occurs, divided
by the number of possible outcomes.)
For three people, the probability of none shared is
P(3)=(364/365)*(363/365). For four people, it is P(4)=P(3)*362/365,
because the first three have used up 3 days and the fourth must
pick one of the 362 left. And so on.</source>
        <translation>En un problema de probabilidad, «al menos» indica que conviene
calcular la probabilidad del suceso contrario y restarla de 1.
Para 2 personas, la probabilidad de que no compartan cumpleaños,
llamémosla P(2), es 364/365: la segunda persona debe evitar el
cumpleaños de la primera, así que tiene 364 días para elegir. (La
probabilidad de un suceso es el número de casos favorables dividido
entre el número de casos posibles.)
Para tres personas, la probabilidad de que nadie comparta es
P(3)=(364/365)*(363/365). Para cuatro, es P(4)=P(3)*362/365,
porque las tres primeras ya ocupan 3 días y la cuarta debe
elegir uno de los 362 restantes. Y así sucesivamente.</translation>
    </message>
    <message>
        <source>The probability of shared birthdays is then 1 minus the
probability of no shared birthdays.</source>
        <translation>La probabilidad de cumpleaños compartidos es entonces 1 menos la
probabilidad de que no haya ninguno compartido.</translation>
    </message>
    <message>
        <source>Taking leap years into account makes the problem considerably
harder to solve. A page on the maker&apos;s web site works through
the details:</source>
        <translation>Tener en cuenta los años bisiestos hace el problema bastante más
difícil. Una página del sitio web del autor explica los
detalles:</translation>
    </message>
</context>
<context>
    <name>TextPanel</name>
    <message>
        <source>This text was not inserted: it holds %L1 characters, and the panel takes at most %L2 at a time.</source>
        <translation>Este texto no se insertó: tiene %L1 caracteres, y el panel admite como máximo %L2 a la vez.</translation>
    </message>
    <message>
        <source>This text was not inserted: it would make a line run for %L1 characters with no space or other place to break it, and the panel takes at most %L2 such characters in a row.</source>
        <translation>Este texto no se insertó: una línea tendría %L1 caracteres sin espacio ni otro lugar donde cortarla, y el panel admite como máximo %L2 seguidos.</translation>
    </message>
</context>
<context>
    <name>YourRoomPanel</name>
    <message>
        <source>Your room</source>
        <translation>Su sala</translation>
    </message>
    <message>
        <source>Birthdays of your room</source>
        <translation>Cumpleaños de su sala</translation>
    </message>
    <message>
        <source>Lines that are not dates</source>
        <translation>Líneas que no son fechas</translation>
    </message>
    <message>
        <source>&amp;Birthdays, one a line, as text or CSV:</source>
        <translation>Cumpleaños, uno por línea, como te&amp;xto o CSV:</translation>
    </message>
    <message>
        <source>&amp;Open a saved list…</source>
        <translation>Abrir una lista &amp;guardada…</translation>
    </message>
    <message>
        <source>&amp;Invite the class…</source>
        <translation>&amp;Invitar a la clase…</translation>
    </message>
    <message>
        <source>The class sends its birthdays from their phones, on this network</source>
        <translation>La clase envía sus cumpleaños desde sus móviles, en esta red</translation>
    </message>
    <message>
        <source>&amp;Save the list…</source>
        <translation>Guardar la li&amp;sta…</translation>
    </message>
</context>
<context>
    <name>explorer::BirthdayChart</name>
    <message>
        <source>group size (people)</source>
        <translation>tamaño del grupo (personas)</translation>
    </message>
    <message>
        <source>target %1</source>
        <translation>objetivo %1</translation>
    </message>
    <message>
        <source>%1: %2 people reach %3.</source>
        <translation>%1: %2 personas alcanzan %3.</translation>
    </message>
    <message>
        <source>%1 reaches the target</source>
        <translation>%1 alcanza el objetivo</translation>
    </message>
    <message>
        <source>your room</source>
        <translation>su sala</translation>
    </message>
    <message>
        <source>your room: @xPoint</source>
        <translation>su sala: @xPoint</translation>
    </message>
    <message>
        <source>Your room of %1 people has a chance of %2.</source>
        <translation>Su sala de %1 personas tiene una probabilidad de %2.</translation>
    </message>
    <message>
        <source>simulated rooms (mean, 95 %)</source>
        <translation>salas simuladas (media, 95 %)</translation>
    </message>
    <message>
        <source>simulated rooms (share, 95 %)</source>
        <translation>salas simuladas (proporción, 95 %)</translation>
    </message>
    <message>
        <source>Rooms were run for %1 group sizes.</source>
        <translation>Se simularon salas para %1 tamaños de grupo.</translation>
    </message>
    <message>
        <source>expected number that share</source>
        <translation>esperanza del número que comparten</translation>
    </message>
    <message>
        <source>probability</source>
        <translation>probabilidad</translation>
    </message>
    <message>
        <source>Point at the chart, or press Left and Right in it, to read the exact values.</source>
        <translation>Pase el puntero sobre el gráfico, o use las flechas izquierda y derecha, para leer los valores exactos.</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>(1 in %1)</source>
        <translation>(1 entre %1)</translation>
    </message>
    <message>
        <source>%1 people: %2</source>
        <translation>%1 personas: %2</translation>
    </message>
    <message>
        <source>%1 median: %2</source>
        <translation>%1 mediana: %2</translation>
    </message>
    <message>
        <source>In %1, the first match comes by person %2 in half the rooms.</source>
        <translation>En %1, el primer cumpleaños compartido llega como tarde con la persona %2 en la mitad de las salas.</translation>
    </message>
    <message>
        <source>In %1, the first match comes by person %2 with a chance of %3.</source>
        <translation>En %1, el primer cumpleaños compartido llega como tarde con la persona %2 con una probabilidad de %3.</translation>
    </message>
    <message>
        <source>%1 mean: %2</source>
        <translation>%1 media: %2</translation>
    </message>
    <message>
        <source>In %1, the first match comes with person %2 on average.</source>
        <translation>En %1, el primer cumpleaños compartido llega de media con la persona %2.</translation>
    </message>
    <message>
        <source>filled rooms (%1), the share that took n people</source>
        <translation>salas llenadas (%1), la parte que tomó n personas</translation>
    </message>
    <message numerus="yes">
        <source>%n room(s) were filled to their first match.</source>
        <translation>
            <numerusform>%n sala se llenó hasta el primer cumpleaños compartido.</numerusform>
            <numerusform>%n salas se llenaron hasta el primer cumpleaños compartido.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 quantile %2: %3</source>
        <translation>%1 cuantil %2: %3</translation>
    </message>
</context>
<context>
    <name>explorer::BirthdayChartView</name>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
</context>
<context>
    <name>explorer::CalendarView</name>
    <message>
        <source>Calendar of the room</source>
        <translation>Calendario de la sala</translation>
    </message>
    <message>
        <source>%1: counts as shared</source>
        <translation>%1: cuenta como compartido</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n person(s)</source>
        <translation>
            <numerusform>%1: %n persona</numerusform>
            <numerusform>%1: %n personas</numerusform>
        </translation>
    </message>
    <message>
        <source>No day is shared.</source>
        <translation>Ningún día se comparte.</translation>
    </message>
</context>
<context>
    <name>explorer::ClassPage</name>
    <message>
        <source>Your birthday for the class</source>
        <translation>Tu cumpleaños para la clase</translation>
    </message>
    <message>
        <source>Pick the month and the day of your birthday.</source>
        <translation>Elige el mes y el día de tu cumpleaños.</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Choose a day for me</source>
        <translation>Elige un día por mí</translation>
    </message>
    <message>
        <source>Would rather not give your birthday? A day drawn at random counts just the same.</source>
        <translation>¿Prefieres no dar tu cumpleaños? Un día elegido al azar cuenta igual.</translation>
    </message>
    <message>
        <source>No name is asked for and nothing is saved: your day stays in the teacher&apos;s window until the room is closed.</source>
        <translation>No se pide ningún nombre ni se guarda nada: tu día queda en la ventana del docente hasta que se cierra la sala.</translation>
    </message>
    <message>
        <source>Thank you: %1 is in the room. Send again to change it.</source>
        <extracomment>%1 is a date: &quot;March 3&quot;.</extracomment>
        <translation>Gracias: el %1 está en la sala. Envía de nuevo para cambiarlo.</translation>
    </message>
    <message>
        <source>Changed: your day in the room is now %1.</source>
        <extracomment>%1 is a date: &quot;March 3&quot;.</extracomment>
        <translation>Cambiado: tu día en la sala es ahora el %1.</translation>
    </message>
    <message>
        <source>Pick a month and a day, then send.</source>
        <translation>Elige un mes y un día y luego envía.</translation>
    </message>
    <message>
        <source>That month has no such day: pick another day.</source>
        <translation>Ese mes no tiene ese día: elige otro día.</translation>
    </message>
    <message>
        <source>The room is paused for a moment: send again when it goes on.</source>
        <translation>La sala está en pausa un momento: envía de nuevo cuando continúe.</translation>
    </message>
    <message>
        <source>The room is full: it takes a thousand birthdays.</source>
        <translation>La sala está llena: admite mil cumpleaños.</translation>
    </message>
    <message>
        <source>This page is out of date: open the room&apos;s address again.</source>
        <translation>Esta página está desactualizada: abre de nuevo la dirección de la sala.</translation>
    </message>
</context>
<context>
    <name>explorer::ClassRoomDialog</name>
    <message>
        <source>The room cannot be opened on %1: %2</source>
        <translation>La sala no se puede abrir en %1: %2</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <translation>Código QR de %1</translation>
    </message>
    <message>
        <source>Joined: %1. Birthdays sent: %2.</source>
        <translation>Conectados: %1. Cumpleaños enviados: %2.</translation>
    </message>
    <message>
        <source>Birthday %1 is the first to share a day: %2.</source>
        <extracomment>%1 is the birthday&apos;s place in the order they came, %2 its date: &quot;March 3&quot;.</extracomment>
        <translation>El cumpleaños n.º %1 es el primero que comparte día: el %2.</translation>
    </message>
    <message>
        <source>No two share a birthday yet. The next one shares a day with probability %1 = %2.</source>
        <extracomment>%1 is a fraction, &quot;23/365&quot;; %2 the same as a decimal.</extracomment>
        <translation>Aún no hay dos con el mismo cumpleaños. El siguiente cae en un día ya ocupado con probabilidad %1 = %2.</translation>
    </message>
</context>
<context>
    <name>explorer::ErrorChartView</name>
    <message>
        <source>Errors of the approximations</source>
        <translation>Errores de las aproximaciones</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
</context>
<context>
    <name>explorer::Explainer</name>
    <message>
        <source>being computed</source>
        <translation>calculándose</translation>
    </message>
</context>
<context>
    <name>explorer::ExplorerWindow</name>
    <message>
        <source>no year is chosen: check one, enter days, or open a weights file</source>
        <translation>no hay ningún año elegido: marque uno, escriba días o abra un archivo de pesos</translation>
    </message>
    <message>
        <source>the group sizes end before they start</source>
        <translation>los tamaños de grupo terminan antes de empezar</translation>
    </message>
    <message>
        <source>each field holds one group size: the range runs from the first to the second</source>
        <translation>cada campo contiene un tamaño de grupo: el rango va del primero al segundo</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Calculando</translation>
    </message>
    <message>
        <source>Widen the range</source>
        <translation>Ampliar el rango</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Calculando…</translation>
    </message>
    <message>
        <source>Save Chart as PNG</source>
        <translation>Guardar el gráfico como PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Chart as SVG</source>
        <translation>Guardar el gráfico como SVG</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dibujos SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Table as CSV</source>
        <translation>Guardar la tabla como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The question saved last time had values the form does not take; these fields are back at their defaults: %1.</source>
        <translation>La pregunta guardada la última vez tenía valores que el formulario no admite; estos campos vuelven a sus valores predeterminados: %1.</translation>
    </message>
    <message>
        <source>Reading the weights file…</source>
        <translation>Leyendo el archivo de pesos…</translation>
    </message>
    <message>
        <source>Show %1 to %2 people</source>
        <translation>Mostrar de %1 a %2 personas</translation>
    </message>
    <message>
        <source>The target is reached outside the range: widen it to show where</source>
        <translation>El objetivo se alcanza fuera del rango: amplíelo para ver dónde</translation>
    </message>
</context>
<context>
    <name>explorer::Exports</name>
    <message>
        <source>Save Chart as PNG</source>
        <translation>Guardar el gráfico como PNG</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>No se puede escribir %1.</translation>
    </message>
    <message>
        <source>Width of the picture in pixels (the chart is %1 × %2 on the screen; the height keeps its proportions):</source>
        <translation>Anchura de la imagen en píxeles (el gráfico mide %1 × %2 en pantalla; la altura mantiene las proporciones):</translation>
    </message>
    <message>
        <source>Save Chart as SVG</source>
        <translation>Guardar el gráfico como SVG</translation>
    </message>
    <message>
        <source>Years: %1. Group sizes %2 to %3.</source>
        <translation>Años: %1. Tamaños de grupo de %2 a %3.</translation>
    </message>
    <message>
        <source>Target probability %1.</source>
        <translation>Probabilidad objetivo %1.</translation>
    </message>
    <message>
        <source>Save Table as CSV</source>
        <translation>Guardar la tabla como CSV</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>No se puede escribir %1: %2.</translation>
    </message>
</context>
<context>
    <name>explorer::LogTicksItem</name>
    <message>
        <source>1 in %1</source>
        <translation>1 entre %1</translation>
    </message>
</context>
<context>
    <name>explorer::QuestionForm</name>
    <message>
        <source>K or more share a day: 2 to 1000000</source>
        <translation>K o más comparten un día: 2 a 1000000</translation>
    </message>
    <message>
        <source>Birthdays at most W days apart count as shared: 0 to 10^18</source>
        <translation>Los cumpleaños separados como máximo W días cuentan como compartidos: 0 a 10^18</translation>
    </message>
    <message>
        <source>The smallest group size: 0 to 10^18, as 100 or 10^6</source>
        <translation>El tamaño de grupo más pequeño: 0 a 10^18, como 100 o 10^6</translation>
    </message>
    <message>
        <source>The largest group size: 0 to 10^18, as 100 or 10^6</source>
        <translation>El tamaño de grupo más grande: 0 a 10^18, como 100 o 10^6</translation>
    </message>
    <message>
        <source>Open a Weights File</source>
        <translation>Abrir un archivo de pesos</translation>
    </message>
    <message>
        <source>Birth counts (*.csv *.txt);;All files (*)</source>
        <translation>Recuentos de nacimientos (*.csv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>No weights file</source>
        <translation>Ningún archivo de pesos</translation>
    </message>
    <message>
        <source>The probability to reach: 0 &lt; P &lt; 1, as %1 or 1/3</source>
        <translation>La probabilidad que se quiere alcanzar: 0 &lt; P &lt; 1, como %1 o 1/3</translation>
    </message>
    <message>
        <source>More years of equally likely days, comma-separated: N, A^L (an alphabet to a length) or N!, 1 to 2^256</source>
        <translation>Más años de días equiprobables, separados por comas: N, A^L (un alfabeto elevado a una longitud) o N!, 1 a 2^256</translation>
    </message>
</context>
<context>
    <name>explorer::ResultModel</name>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
</context>
<context>
    <name>explorer::RoomFillPanel</name>
    <message>
        <source>person %1</source>
        <translation>la persona %1</translation>
    </message>
    <message>
        <source>persons %1 and %2</source>
        <translation>las personas %1 y %2</translation>
    </message>
    <message>
        <source>Fill a room</source>
        <translation>Llenar una sala</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Person %1</source>
        <translation>La persona %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, born on %2, is at most %n day(s) apart from %3, born on %4.</source>
        <translation>
            <numerusform>%1, nacida el %2, está como máximo a %n día de %3, nacida el %4.</numerusform>
            <numerusform>%1, nacida el %2, está como máximo a %n días de %3, nacida el %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shares %2 with %3.</source>
        <translation>%1 comparte el %2 con %3.</translation>
    </message>
    <message>
        <source>%1 shares the given person&apos;s birthday, %2.</source>
        <translation>%1 comparte el cumpleaños de la persona dada, el %2.</translation>
    </message>
    <message>
        <source>%1 shares the given person&apos;s birthday, %2, with %3.</source>
        <translation>%1 comparte con %3 el cumpleaños de la persona dada, el %2.</translation>
    </message>
    <message>
        <source>With %1, no one is alone on a birthday.</source>
        <translation>Con %1, nadie está solo en un cumpleaños.</translation>
    </message>
    <message>
        <source>%1 people and no match yet: the room is full.</source>
        <translation>%1 personas y aún ninguna coincidencia: la sala está llena.</translation>
    </message>
    <message numerus="yes">
        <source>%n person(s), no match yet.</source>
        <translation>
            <numerusform>%n persona, aún ninguna coincidencia.</numerusform>
            <numerusform>%n personas, aún ninguna coincidencia.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 room filled, taking %1 people.</source>
        <translation>1 sala llenada, con %1 personas.</translation>
    </message>
    <message>
        <source>%1 rooms filled, taking %2 people (on average %3).</source>
        <translation>%1 salas llenadas, con %2 personas (en promedio %3).</translation>
    </message>
    <message>
        <source>Filling room %1 — %2</source>
        <extracomment>%2 is a whole sentence: &quot;Person 29 shares March 3 with person 7.&quot;</extracomment>
        <translation>Llenando la sala %1 — %2</translation>
    </message>
    <message numerus="yes">
        <source>Filling room %1, %Ln person(s)</source>
        <translation>
            <numerusform>Llenando la sala %1, %Ln persona</numerusform>
            <numerusform>Llenando la sala %1, %Ln personas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explorer::RoomPanel</name>
    <message>
        <source>MMMM d</source>
        <comment>A day of the year in the form QDate writes: MMMM is the month&apos;s name, d the day</comment>
        <translation>d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>día %1</translation>
    </message>
    <message>
        <source>rooms are drawn for the named years, weights files and days</source>
        <translation>las salas se sortean para los años con nombre, los archivos de pesos y los días</translation>
    </message>
    <message>
        <source>rooms are drawn for years of at most 1000000 days, not %1</source>
        <translation>las salas se sortean para años de como máximo 1000000 días, no %1</translation>
    </message>
</context>
<context>
    <name>explorer::RoomResults</name>
    <message numerus="yes">
        <source>%1 rooms: on average %2 pairs had birthdays at most %n day(s) apart.</source>
        <translation>
            <numerusform>%1 salas: en promedio, %2 parejas tenían cumpleaños separados como máximo %n día.</numerusform>
            <numerusform>%1 salas: en promedio, %2 parejas tenían cumpleaños separados como máximo %n días.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 rooms: on average %2 groups of %3 people shared a birthday.</source>
        <extracomment>%1 is a number of rooms, %2 the mean number of groups, %3 the people in a group.</extracomment>
        <translation>%1 salas: en promedio, %2 grupos de %3 personas tenían el mismo cumpleaños.</translation>
    </message>
    <message numerus="yes">
        <source>In %2 of %1 rooms, two people had birthdays at most %n day(s) apart.</source>
        <translation>
            <numerusform>En %2 de %1 salas, dos personas tenían cumpleaños separados como máximo %n día.</numerusform>
            <numerusform>En %2 de %1 salas, dos personas tenían cumpleaños separados como máximo %n días.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %2 of %1 rooms, at least %3 people shared a birthday.</source>
        <extracomment>%1 rooms were run, and %2 of them had at least %3 people sharing a birthday.</extracomment>
        <translation>En %2 de %1 salas, al menos %3 personas tenían el mismo cumpleaños.</translation>
    </message>
    <message numerus="yes">
        <source>In %2 of %1 rooms, someone had a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>En %2 de %1 salas, alguien tenía su cumpleaños a como máximo %n día del de la persona dada.</numerusform>
            <numerusform>En %2 de %1 salas, alguien tenía su cumpleaños a como máximo %n días del de la persona dada.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %2 of %1 rooms, someone had the given person&apos;s birthday.</source>
        <translation>En %2 de %1 salas, alguien tenía el cumpleaños de la persona dada.</translation>
    </message>
    <message numerus="yes">
        <source>In %2 of %1 rooms, at least %3 people had a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>En %2 de %1 salas, al menos %3 personas tenían su cumpleaños a como máximo %n día del de la persona dada.</numerusform>
            <numerusform>En %2 de %1 salas, al menos %3 personas tenían su cumpleaños a como máximo %n días del de la persona dada.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %2 of %1 rooms, at least %3 people had the given person&apos;s birthday.</source>
        <translation>En %2 de %1 salas, al menos %3 personas tenían el cumpleaños de la persona dada.</translation>
    </message>
    <message>
        <source>In %2 of %1 rooms, everyone shared a birthday with someone.</source>
        <translation>En %2 de %1 salas, todos compartían cumpleaños con alguien.</translation>
    </message>
    <message>
        <source>Relative frequency %1 (95 % confidence interval %2 to %3).</source>
        <extracomment>%1 is the share of the rooms run that had the event; %2 to %3 is its interval.</extracomment>
        <translation>Frecuencia relativa %1 (intervalo de confianza del 95 %: de %2 a %3).</translation>
    </message>
    <message>
        <source>The run was stopped.</source>
        <translation>La simulación se detuvo.</translation>
    </message>
    <message numerus="yes">
        <source>%1: two of them have birthdays at most %n day(s) apart.</source>
        <translation>
            <numerusform>%1: dos de ellas tienen cumpleaños separados como máximo %n día.</numerusform>
            <numerusform>%1: dos de ellas tienen cumpleaños separados como máximo %n días.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: no two of them have birthdays at most %n day(s) apart.</source>
        <translation>
            <numerusform>%1: ninguna tiene su cumpleaños a como máximo %n día del de otra.</numerusform>
            <numerusform>%1: ninguna tiene su cumpleaños a como máximo %n días del de otra.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: at least %2 of them share a birthday.</source>
        <translation>%1: al menos %2 de ellas tienen el mismo cumpleaños.</translation>
    </message>
    <message>
        <source>%1: no %2 of them share a birthday.</source>
        <translation>%1: no hay %2 de ellas con el mismo cumpleaños.</translation>
    </message>
    <message numerus="yes">
        <source>%1: someone has a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>%1: alguien tiene su cumpleaños a como máximo %n día del de la persona dada.</numerusform>
            <numerusform>%1: alguien tiene su cumpleaños a como máximo %n días del de la persona dada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: no one has a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>%1: nadie tiene su cumpleaños a como máximo %n día del de la persona dada.</numerusform>
            <numerusform>%1: nadie tiene su cumpleaños a como máximo %n días del de la persona dada.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: someone has the given person&apos;s birthday.</source>
        <translation>%1: alguien tiene el cumpleaños de la persona dada.</translation>
    </message>
    <message>
        <source>%1: no one has the given person&apos;s birthday.</source>
        <translation>%1: nadie tiene el cumpleaños de la persona dada.</translation>
    </message>
    <message numerus="yes">
        <source>%1: at least %2 of them have a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>%1: al menos %2 de ellas tienen su cumpleaños a como máximo %n día del de la persona dada.</numerusform>
            <numerusform>%1: al menos %2 de ellas tienen su cumpleaños a como máximo %n días del de la persona dada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: fewer than %2 of them have a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>%1: menos de %2 de ellas tienen su cumpleaños a como máximo %n día del de la persona dada.</numerusform>
            <numerusform>%1: menos de %2 de ellas tienen su cumpleaños a como máximo %n días del de la persona dada.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: at least %2 of them have the given person&apos;s birthday.</source>
        <translation>%1: al menos %2 de ellas tienen el cumpleaños de la persona dada.</translation>
    </message>
    <message>
        <source>%1: fewer than %2 of them have the given person&apos;s birthday.</source>
        <translation>%1: menos de %2 de ellas tienen el cumpleaños de la persona dada.</translation>
    </message>
    <message>
        <source>%1: everyone shares a birthday with someone.</source>
        <translation>%1: todas comparten cumpleaños con alguien.</translation>
    </message>
    <message>
        <source>%1: not everyone shares a birthday with someone.</source>
        <translation>%1: no todas comparten cumpleaños con alguien.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 pairs have birthdays at most %n day(s) apart.</source>
        <extracomment>%2 is the number of pairs found in the room.</extracomment>
        <translation>
            <numerusform>%1: %2 parejas tienen cumpleaños separados como máximo %n día.</numerusform>
            <numerusform>%1: %2 parejas tienen cumpleaños separados como máximo %n días.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 groups of %3 share a birthday.</source>
        <extracomment>%2 is the number of groups found in the room, %3 the people in a group.</extracomment>
        <translation>%1: %2 grupos de %3 tienen el mismo cumpleaños.</translation>
    </message>
</context>
<context>
    <name>explorer::RoomRunPanel</name>
    <message>
        <source>Run %1 rooms</source>
        <translation>Simular %1 salas</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>No exact value: %1</source>
        <translation>Sin valor exacto: %1</translation>
    </message>
    <message>
        <source>Exact expectation: %1</source>
        <translation>Esperanza exacta: %1</translation>
    </message>
    <message>
        <source>Exact probability: %1</source>
        <translation>Probabilidad exacta: %1</translation>
    </message>
    <message>
        <source>A room holds 1 to 1000000 people</source>
        <translation>Una sala tiene de 1 a 1000000 personas</translation>
    </message>
    <message>
        <source>A seed is a whole number from 0 to 18446744073709551615</source>
        <translation>Una semilla es un número entero de 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>Running %1 rooms of %2 people…</source>
        <translation>Simulando %1 salas de %2 personas…</translation>
    </message>
    <message>
        <source>Rooms were run for %1 group sizes; the chart shows each with its 95 % interval.</source>
        <translation>Se simularon salas para %1 tamaños de grupo; el gráfico muestra cada uno con su intervalo de confianza del 95 %.</translation>
    </message>
    <message>
        <source>Running %1 rooms of %2 people (size %3 of %4)…</source>
        <translation>Simulando %1 salas de %2 personas (tamaño %3 de %4)…</translation>
    </message>
    <message numerus="yes">
        <source>Room %1 of seed %2, %Ln person(s)</source>
        <translation>
            <numerusform>Sala %1 de la semilla %2, %Ln persona</numerusform>
            <numerusform>Sala %1 de la semilla %2, %Ln personas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explorer::RoomView</name>
    <message>
        <source>The given person: %1</source>
        <translation>La persona dada: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n person(s)</source>
        <translation>
            <numerusform>%1: %n persona</numerusform>
            <numerusform>%1: %n personas</numerusform>
        </translation>
    </message>
    <message>
        <source>No day is shared</source>
        <translation>Ningún día se comparte</translation>
    </message>
    <message>
        <source>No one shares the given person&apos;s birthday</source>
        <translation>Nadie comparte el cumpleaños de la persona dada</translation>
    </message>
    <message numerus="yes">
        <source>%n person(s) share(s) the given person&apos;s birthday</source>
        <translation>
            <numerusform>%n persona comparte el cumpleaños de la persona dada</numerusform>
            <numerusform>%n personas comparten el cumpleaños de la persona dada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %2: %n day(s) apart</source>
        <translation>
            <numerusform>%1 y %2: %n día de diferencia</numerusform>
            <numerusform>%1 y %2: %n días de diferencia</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explorer::YourRoomPanel</name>
    <message>
        <source>Accepted: %1. Nothing entered is stored.</source>
        <translation>Se aceptan: %1. Nada de lo escrito se guarda.</translation>
    </message>
    <message>
        <source>Open a List of Birthdays</source>
        <translation>Abrir una lista de cumpleaños</translation>
    </message>
    <message>
        <source>Lists of birthdays (*.txt *.csv);;All files (*)</source>
        <translation>Listas de cumpleaños (*.txt *.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cannot read %1 as a list of birthdays.</source>
        <translation>No se puede leer %1 como lista de cumpleaños.</translation>
    </message>
    <message>
        <source>No exact value: %1</source>
        <translation>Sin valor exacto: %1</translation>
    </message>
    <message>
        <source>3/5 is read as 3 May, day first, as the locale writes dates.</source>
        <translation>3/5 se lee como 3 de mayo, primero el día, como la configuración regional escribe las fechas.</translation>
    </message>
    <message>
        <source>3/5 is read as March 5, month first, as the locale writes dates.</source>
        <translation>3/5 se lee como 5 de marzo, primero el mes, como la configuración regional escribe las fechas.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>No line holds a date.</source>
        <translation>Ninguna línea contiene una fecha.</translation>
    </message>
    <message>
        <source>Your room is read on the calendar: choose a year of dates (365, quarter, gregorian, us-births or a weights file of dates).</source>
        <translation>Su sala se lee en el calendario: elija un año de fechas (365, quarter, gregorian, us-births o un archivo de pesos con fechas).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no month from 1 to 12</source>
        <translation>«%1» no tiene un mes de 1 a 12</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no day %2 in %3</source>
        <extracomment>%2 is a day&apos;s number, %3 a month&apos;s name.</extracomment>
        <translation>«%1»: %3 no tiene día %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date: %2 has no February 29</source>
        <extracomment>%2 is a year.</extracomment>
        <translation>«%1» no es una fecha: %2 no tiene 29 de febrero</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has too few columns</source>
        <translation>«%1» tiene muy pocas columnas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date such as 2024-03-03 or 03-03</source>
        <translation>«%1» no es una fecha como 2024-03-03 o 03-03</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date such as 3/5 or 3/5/2024</source>
        <translation>«%1» no es una fecha como 3/5 o 3/5/2024</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date</source>
        <translation>«%1» no es una fecha</translation>
    </message>
    <message>
        <source>2024-03-03, 03-03, 3/5, March 3, or CSV columns</source>
        <extracomment>The forms of a date the field reads. A month&apos;s name may be written as the language writes it (&quot;3. März&quot;, &quot;3 mars&quot;, &quot;3 de marzo&quot;); 3/5 is read in the locale&apos;s order.</extracomment>
        <translation>2024-03-03, 03-03, 3/5, 3 de marzo, o columnas CSV</translation>
    </message>
    <message>
        <source>The expected number in a room of %1 is %2.</source>
        <translation>La esperanza en una sala de %1 personas es %2.</translation>
    </message>
    <message>
        <source>A room of %1 has this with probability %2.</source>
        <translation>Esto ocurre en una sala de %1 personas con probabilidad %2.</translation>
    </message>
    <message>
        <source>A room of %1 has it with probability %2; yours does not.</source>
        <translation>Esto ocurre en una sala de %1 personas con probabilidad %2; en la suya, no.</translation>
    </message>
    <message numerus="yes">
        <source>%n person(s).</source>
        <translation>
            <numerusform>%n persona.</numerusform>
            <numerusform>%n personas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) not read.</source>
        <translation>
            <numerusform>%n línea no leída.</numerusform>
            <numerusform>%n líneas no leídas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your room, %Ln person(s)</source>
        <translation>
            <numerusform>Su sala, %Ln persona</numerusform>
            <numerusform>Su sala, %Ln personas</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the room&apos;s birthdays</source>
        <translation>Guardar los cumpleaños de la sala</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>No se puede escribir %1.</translation>
    </message>
</context>
</TS>
