<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ClassRoomDialog</name>
    <message>
        <source>The class&apos;s room</source>
        <translation>Der Raum der Klasse</translation>
    </message>
    <message>
        <source>Open this address on a phone, or scan the code:</source>
        <translation>Öffnen Sie diese Adresse auf einem Handy, oder scannen Sie den Code:</translation>
    </message>
    <message>
        <source>&amp;Network address:</source>
        <translation>&amp;Netzwerkadresse:</translation>
    </message>
    <message>
        <source>&amp;Birthdays sent:</source>
        <translation>&amp;Gesendete Geburtstage:</translation>
    </message>
    <message>
        <source>&amp;Remove the one chosen</source>
        <translation>Gewählten &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Close the room</source>
        <translation>Raum &amp;schließen</translation>
    </message>
</context>
<context>
    <name>Explanation</name>
    <message>
        <source>365 days and February 29 at a quarter of a day&apos;s weight</source>
        <translation>365 Tage und der 29. Februar mit einem Viertel des Gewichts eines Tages</translation>
    </message>
    <message>
        <source>365 days and February 29 at 97/400 of a day&apos;s weight, as the calendar has it</source>
        <translation>365 Tage und der 29. Februar mit 97/400 des Gewichts eines Tages, wie im Kalender</translation>
    </message>
    <message>
        <source>the days weighed by the births registered on them in the United States</source>
        <translation>die Tage gewichtet mit den an ihnen in den USA registrierten Geburten</translation>
    </message>
    <message>
        <source>the days weighed by the counts of %1</source>
        <translation>die Tage gewichtet mit den Zahlen aus %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;With %1 people there is no one to share a birthday with: the probability is 0.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bei %1 Personen gibt es niemanden, mit dem man den Geburtstag teilen könnte: Die Wahrscheinlichkeit ist 0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;There are more people (%1) than days (%2), so at least two must share one: the probability is 1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Es gibt mehr Personen (%1) als Tage (%2), also müssen mindestens zwei einen Tag teilen: Die Wahrscheinlichkeit ist 1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Count the ways the %1 people can all have different birthdays. The first may have any of the %2 days, the second must miss one of them, the third two, and so on. So the chance that no two share is a product of %1 fractions, and&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;P = 1 − %3&lt;/p&gt;</source>
        <translation>&lt;p&gt;Zählen Sie, auf wie viele Arten die %1 Personen alle verschiedene Geburtstage haben können. Die erste kann jeden der %2 Tage haben, die zweite muss einen davon meiden, die dritte zwei und so weiter. Die Wahrscheinlichkeit, dass keine zwei denselben Geburtstag haben, ist also ein Produkt aus %1 Brüchen, und&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;P = 1 − %3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;One given person stands outside the group, and the question is whether anyone of the %1 shares that person&apos;s birthday. Each of them misses it with a chance of (%2 − %3)/%2, whatever the others do, so the probability is&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;P = 1 − ((%2 − %3)/%2)&lt;sup&gt;%1&lt;/sup&gt;&lt;/p&gt;&lt;p&gt;One birthday must be matched here, not any of the many pairs: that is why it takes far more people than two sharing among themselves.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eine bestimmte Person steht außerhalb der Gruppe, und die Frage ist, ob jemand von den %1 ihren Geburtstag hat. Jede von ihnen verfehlt ihn mit der Wahrscheinlichkeit (%2 − %3)/%2, unabhängig von den anderen, also ist die Wahrscheinlichkeit&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;P = 1 − ((%2 − %3)/%2)&lt;sup&gt;%1&lt;/sup&gt;&lt;/p&gt;&lt;p&gt;Hier muss ein bestimmter Geburtstag getroffen werden, nicht irgendeines der vielen Paare: Deshalb braucht es weit mehr Personen, als wenn zwei untereinander einen Geburtstag teilen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;One given person stands outside the group, and the question is whether at least %1 of the %2 share that person&apos;s birthday. Each has it with a chance of %3/%4, whatever the others do, so the number who have it is binomial: P is the sum over j from %1 to %2 of C(%2, j) (%3/%4)&lt;sup&gt;j&lt;/sup&gt; (1 − %3/%4)&lt;sup&gt;%2 − j&lt;/sup&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eine bestimmte Person steht außerhalb der Gruppe, und die Frage ist, ob mindestens %1 der %2 ihren Geburtstag haben. Jede hat ihn mit der Wahrscheinlichkeit %3/%4, unabhängig von den anderen, also ist ihre Anzahl binomialverteilt: P ist die Summe über j von %1 bis %2 von C(%2, j) (%3/%4)&lt;sup&gt;j&lt;/sup&gt; (1 − %3/%4)&lt;sup&gt;%2 − j&lt;/sup&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Everyone shares when no one has a birthday of their own: each day that holds anyone holds two or more. The calculator counts it by inclusion and exclusion over the people who are alone on their day: it adds and subtracts the chances that j named people are alone, for j from 0 to %1; that is, %1!/%2&lt;sup&gt;%1&lt;/sup&gt; times the coefficient of x&lt;sup&gt;%1&lt;/sup&gt; in (e&lt;sup&gt;x&lt;/sup&gt; − x)&lt;sup&gt;%2&lt;/sup&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Alle teilen, wenn niemand einen Geburtstag für sich allein hat: Jeder Tag, auf den jemand fällt, hat zwei oder mehr. Der Rechner zählt das mit der Siebformel (Inklusion und Exklusion) über die Personen, die an ihrem Tag allein sind: Er addiert und subtrahiert die Wahrscheinlichkeiten, dass j bestimmte Personen allein sind, für j von 0 bis %1; das ist %1!/%2&lt;sup&gt;%1&lt;/sup&gt; mal der Koeffizient von x&lt;sup&gt;%1&lt;/sup&gt; in (e&lt;sup&gt;x&lt;/sup&gt; − x)&lt;sup&gt;%2&lt;/sup&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The expected number of pairs whose birthdays are at most %1 days apart: each of the C(%2, 2) pairs is that close with a chance of (2×%1 + 1)/%3, and the mean is their product. It is a number, not a probability, and it can be more than 1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die erwartete Anzahl der Paare, deren Geburtstage höchstens %1 Tage auseinanderliegen: Jedes der C(%2, 2) Paare liegt mit der Wahrscheinlichkeit (2×%1 + 1)/%3 so nah, und der Erwartungswert ist ihr Produkt. Er ist eine Anzahl, keine Wahrscheinlichkeit, und er kann größer als 1 werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The expected number of groups of %1 that share a birthday: there are C(%2, %1) groups of %1, and each shares a day with a chance of 1/%3&lt;sup&gt;%1 − 1&lt;/sup&gt;, so the mean is their product. It is a number, not a probability, and it can be more than 1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die erwartete Anzahl der Gruppen zu %1, die einen Geburtstag teilen: Es gibt C(%2, %1) Gruppen zu %1, und jede teilt mit der Wahrscheinlichkeit 1/%3&lt;sup&gt;%1 − 1&lt;/sup&gt; einen Tag, also ist der Erwartungswert ihr Produkt. Er ist eine Anzahl, keine Wahrscheinlichkeit, und er kann größer als 1 werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In %1 (%2), the given person&apos;s birthday falls on each day with that day&apos;s chance p, and then at least %3 of the %4 have it with the binomial chance for p; the probability is the sum of the two over the days.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Im Modell %1 (%2) fällt der Geburtstag der bestimmten Person mit der Wahrscheinlichkeit p des Tages auf jeden Tag, und dann haben ihn mindestens %3 der %4 mit der binomialen Wahrscheinlichkeit für p; die Wahrscheinlichkeit ist die Summe der Produkte beider über alle Tage.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In %1 (%2), everyone shares when no day holds exactly one of the %3: %3! times the coefficient of x&lt;sup&gt;%3&lt;/sup&gt; in the product over every day of (e&lt;sup&gt;px&lt;/sup&gt; − px), p being the day&apos;s chance, counted by inclusion and exclusion over the people who are alone.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Im Modell %1 (%2) teilen alle, wenn auf keinen Tag genau eine der %3 Personen fällt: %3! mal der Koeffizient von x&lt;sup&gt;%3&lt;/sup&gt; im Produkt über alle Tage von (e&lt;sup&gt;px&lt;/sup&gt; − px), wobei p die Wahrscheinlichkeit des Tages ist, gezählt mit der Siebformel (Inklusion und Exklusion) über die Personen, die allein sind.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In %1 (%2), each of the C(%3, %4) groups of %4 shares a day with a chance of the sum of p&lt;sup&gt;%4&lt;/sup&gt; over the days, p being a day&apos;s chance; the mean is their product.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Im Modell %1 (%2) teilt jede der C(%3, %4) Gruppen zu %4 einen Tag mit der Wahrscheinlichkeit der Summe von p&lt;sup&gt;%4&lt;/sup&gt; über alle Tage, wobei p die Wahrscheinlichkeit eines Tages ist; der Erwartungswert ist ihr Produkt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>outside the table&apos;s range</source>
        <translation>außerhalb des Tabellenbereichs</translation>
    </message>
    <message>
        <source>&lt;p&gt;Birthdays at most %1 days apart count as shared, across the end of the year too. Picture the %2 days as a circle: no two of the %3 birthdays are that close when at least %1 free days follow each one. The ways to seat them so are counted exactly: the chance of no match is (%2 − %3×%1 − 1)! / ((%2 − %3×%4)! × %2&lt;sup&gt;%3 − 1&lt;/sup&gt;), and the probability is 1 minus that.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Geburtstage, die höchstens %1 Tage auseinanderliegen, zählen als gemeinsam, auch über den Jahreswechsel hinweg. Stellen Sie sich die %2 Tage als Kreis vor: Keine zwei der %3 Geburtstage liegen so nah beieinander, wenn auf jeden mindestens %1 freie Tage folgen. Die Möglichkeiten, sie so zu setzen, werden exakt gezählt: Die Wahrscheinlichkeit, dass nichts zusammentrifft, ist (%2 − %3×%1 − 1)! / ((%2 − %3×%4)! × %2&lt;sup&gt;%3 − 1&lt;/sup&gt;), und die gesuchte Wahrscheinlichkeit ist 1 minus dieser Wert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 people make %1×%2/2 = %3 pairs. Each pair shares a birthday with a chance of only 1/%4, and with %3 pairs only %5 of them share on average: a match is unlikely.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 Personen bilden %1×%2/2 = %3 Paare. Jedes Paar hat nur mit der Wahrscheinlichkeit 1/%4 denselben Geburtstag, und bei %3 Paaren sind es im Mittel nur %5: Ein Treffer ist unwahrscheinlich.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 people make %1×%2/2 = %3 pairs, each sharing a birthday with a chance of 1/%4, so %5 of them share on average: a match is all but certain.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 Personen bilden %1×%2/2 = %3 Paare, von denen jedes mit der Wahrscheinlichkeit 1/%4 denselben Geburtstag hat, also sind es im Mittel %5: Ein Treffer ist so gut wie sicher.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The question is whether some day holds %1 or more of the %2 people. The calculator counts the opposite, every day holding at most %3 of them: the number of ways is %2! times the coefficient of x&lt;sup&gt;%2&lt;/sup&gt; in (%5)&lt;sup&gt;%4&lt;/sup&gt;, one factor a day, and it is divided by %4&lt;sup&gt;%2&lt;/sup&gt;. The probability is 1 minus that.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Frage ist, ob auf irgendeinen Tag %1 oder mehr der %2 Personen fallen. Der Rechner zählt das Gegenteil, dass auf jeden Tag höchstens %3 von ihnen fallen: Die Zahl der Möglichkeiten ist %2! mal der Koeffizient von x&lt;sup&gt;%2&lt;/sup&gt; in (%5)&lt;sup&gt;%4&lt;/sup&gt;, ein Faktor je Tag, und sie wird durch %4&lt;sup&gt;%2&lt;/sup&gt; geteilt. Die Wahrscheinlichkeit ist 1 minus dieser Wert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In %1 (%2), the days are not equally likely, and a match comes sooner than with %6 equally likely days. The chance that no day holds %3 or more is %4! times the coefficient of x&lt;sup&gt;%4&lt;/sup&gt; in the product over every day of %5, p being the day&apos;s chance; the calculator multiplies these out exactly, days of equal weight together.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Im Modell %1 (%2) sind die Tage nicht gleich wahrscheinlich, und ein Treffer kommt früher als bei %6 gleich wahrscheinlichen Tagen. Die Wahrscheinlichkeit, dass auf keinen Tag %3 oder mehr fallen, ist %4! mal der Koeffizient von x&lt;sup&gt;%4&lt;/sup&gt; im Produkt über alle Tage von %5, wobei p die Wahrscheinlichkeit des Tages ist; der Rechner multipliziert das exakt aus, Tage gleichen Gewichts zusammen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Why so few people are enough: %1 people make %1×%2/2 = %3 pairs, and any of them may be the match. Each pair shares a birthday with a chance of only 1/%4, but with %3 pairs %5 of them share on average, and so many small chances make a match likely.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Warum so wenige Personen genügen: %1 Personen bilden %1×%2/2 = %3 Paare, und jedes davon kann das gesuchte sein. Jedes Paar hat nur mit der Wahrscheinlichkeit 1/%4 denselben Geburtstag, aber bei %3 Paaren sind es im Mittel %5, und so viele kleine Wahrscheinlichkeiten machen einen Treffer wahrscheinlich.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Why so few people are enough: %1 people make %1×%2/2 = %3 pairs, and any of them may be the match. Each pair shares a birthday with a chance of only 1/%4, but with %3 pairs %5 of them share on average, and so many small chances make a match possible.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Warum so wenige Personen genügen: %1 Personen bilden %1×%2/2 = %3 Paare, und jedes davon kann das gesuchte sein. Jedes Paar hat nur mit der Wahrscheinlichkeit 1/%4 denselben Geburtstag, aber bei %3 Paaren sind es im Mittel %5, und so viele kleine Wahrscheinlichkeiten machen einen Treffer möglich.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1: &lt;b&gt;%2&lt;/b&gt;</source>
        <extracomment>A year&apos;s name and its value for the group: &quot;365: &lt;b&gt;0.507297&lt;/b&gt;&quot;.</extracomment>
        <translation>%1: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The expected number for %1 people, exactly to the digits shown: %2.&lt;/p&gt;</source>
        <extracomment>%2 lists each year&apos;s value, as &quot;365: 0.507297, quarter: 0.506323&quot;.</extracomment>
        <translation>&lt;p&gt;Der Erwartungswert für %1 Personen, exakt auf die gezeigten Stellen: %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The probability for %1 people, exactly to the digits shown: %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Wahrscheinlichkeit für %1 Personen, exakt auf die gezeigten Stellen: %2.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>two birthdays lie at most %n day(s) apart</source>
        <translation>
            <numerusform>zwei Geburtstage höchstens %n Tag auseinanderliegen</numerusform>
            <numerusform>zwei Geburtstage höchstens %n Tage auseinanderliegen</numerusform>
        </translation>
    </message>
    <message>
        <source>some day holds %1 of them</source>
        <translation>ein Tag %1 von ihnen hält</translation>
    </message>
    <message>
        <source>two share a birthday</source>
        <translation>zwei einen Geburtstag teilen</translation>
    </message>
    <message>
        <source>&lt;p&gt;People come into the room one by one, and the question is with whom it first happens that %1. The chance that it happens first with person %2 is the chance that it has happened among %2 people less the chance among %3, so the curve is the rise of the question any. The dotted line marks the median, the person by whom half the rooms have had it; the dashed line the mean, the expected number of people until it, which is the sum over n of the chances that n people have not had it. The squares are the rooms filled so far: the share of them that took each number of people.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Personen kommen einzeln in den Raum, und die Frage ist, mit wem es zuerst geschieht, dass %1. Die Wahrscheinlichkeit, dass es zuerst mit Person %2 geschieht, ist die Wahrscheinlichkeit, dass es unter %2 Personen geschehen ist, weniger der unter %3; die Kurve ist also der Anstieg der Frage any. Die gepunktete Linie markiert den Median, die Person, bis zu der es in der Hälfte der Räume geschehen ist; die gestrichelte Linie den Erwartungswert der Personen bis dahin, die Summe über n der Wahrscheinlichkeiten, dass es unter n Personen nicht geschehen ist. Die Quadrate sind die bisher gefüllten Räume: der Anteil von ihnen, der jede Zahl von Personen brauchte.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplorerWindow</name>
    <message>
        <source>Shared Birthday Explorer</source>
        <translation>Geburtstags-Explorer</translation>
    </message>
    <message>
        <source>L&amp;ogarithmic group-size axis</source>
        <translation>L&amp;ogarithmische Achse der Gruppengröße</translation>
    </message>
    <message>
        <source>Logarithmic &amp;probability axis</source>
        <translation>Logarithmische &amp;Wahrscheinlichkeitsachse</translation>
    </message>
    <message>
        <source>For tiny probabilities: the chart&apos;s values on a logarithmic scale, and each read as &quot;1 in N&quot;</source>
        <translation>Für winzige Wahrscheinlichkeiten: die Werte des Diagramms auf logarithmischer Skala, jeder gelesen als „1 von N“</translation>
    </message>
    <message>
        <source>Re&amp;set</source>
        <translation>Zurü&amp;cksetzen</translation>
    </message>
    <message>
        <source>E&amp;xplanation</source>
        <translation>&amp;Erklärung</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>&amp;Rooms</source>
        <translation>R&amp;äume</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Bea&amp;rbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Save Chart as &amp;PNG…</source>
        <translation>Diagramm als &amp;PNG speichern…</translation>
    </message>
    <message>
        <source>Save Chart as &amp;SVG…</source>
        <translation>Diagramm als &amp;SVG speichern…</translation>
    </message>
    <message>
        <source>Save Table as &amp;CSV…</source>
        <translation>Tabelle als &amp;CSV speichern…</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy C&amp;hart as Image</source>
        <translation>&amp;Diagramm als Bild kopieren</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Larger Text</source>
        <translation>&amp;Größerer Text</translation>
    </message>
    <message>
        <source>&amp;Smaller Text</source>
        <translation>&amp;Kleinerer Text</translation>
    </message>
    <message>
        <source>&amp;Usual Text Size</source>
        <translation>&amp;Normale Textgröße</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Present the Chart</source>
        <translation>Diagramm &amp;präsentieren</translation>
    </message>
    <message>
        <source>The chart alone, in text large enough for the back of the room</source>
        <translation>Das Diagramm allein, in Schrift, die auch die hinterste Reihe lesen kann</translation>
    </message>
</context>
<context>
    <name>QuestionForm</name>
    <message>
        <source>&amp;Question:</source>
        <translation>&amp;Frage:</translation>
    </message>
    <message>
        <source>any</source>
        <translation>beliebige</translation>
    </message>
    <message>
        <source>some K share a birthday</source>
        <translation>beliebige K Personen haben denselben Geburtstag</translation>
    </message>
    <message>
        <source>given</source>
        <translation>bestimmte Person</translation>
    </message>
    <message>
        <source>at least K-1 share the birthday of one given person outside the group</source>
        <translation>mindestens K-1 haben den Geburtstag einer bestimmten Person außerhalb der Gruppe</translation>
    </message>
    <message>
        <source>everyone</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>no one has a birthday of their own</source>
        <translation>niemand hat einen Geburtstag für sich allein</translation>
    </message>
    <message>
        <source>pairs</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>the expected number of pairs (groups of K) that share</source>
        <translation>die erwartete Anzahl der Paare (Gruppen zu K) mit gemeinsamem Geburtstag</translation>
    </message>
    <message>
        <source>At &amp;least (K):</source>
        <translation>&amp;Mindestens (K):</translation>
    </message>
    <message>
        <source>&amp;Within (W days):</source>
        <translation>Inner&amp;halb (W Tage):</translation>
    </message>
    <message>
        <source>Group sizes fro&amp;m:</source>
        <translation>Gruppengrößen &amp;von:</translation>
    </message>
    <message>
        <source>Group sizes &amp;to:</source>
        <translation>Gruppengrößen bi&amp;s:</translation>
    </message>
    <message>
        <source>Tar&amp;get probability:</source>
        <translation>&amp;Zielwahrscheinlichkeit:</translation>
    </message>
    <message>
        <source>&amp;Digits:</source>
        <translation>Ste&amp;llen:</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>365 equally likely days</source>
        <translation>365 gleich wahrscheinliche Tage</translation>
    </message>
    <message>
        <source>365 days, February 29 at 1/4 of a day</source>
        <translation>365 Tage, der 29. Februar mit 1/4 Tag</translation>
    </message>
    <message>
        <source>365 days, February 29 at 97/400 of a day</source>
        <translation>365 Tage, der 29. Februar mit 97/400 Tag</translation>
    </message>
    <message>
        <source>days weighed by US births, 2000-2014</source>
        <translation>Tage gewichtet mit den Geburten in den USA, 2000–2014</translation>
    </message>
    <message>
        <source>Da&amp;ys:</source>
        <translation>&amp;Tage:</translation>
    </message>
    <message>
        <source>Weig&amp;hts file…</source>
        <translation>&amp;Gewichtsdatei…</translation>
    </message>
    <message>
        <source>&amp;No weights</source>
        <translation>&amp;Keine Gewichte</translation>
    </message>
    <message>
        <source>No weights file</source>
        <translation>Keine Gewichtsdatei</translation>
    </message>
    <message>
        <source>&amp;Approximations</source>
        <translation>&amp;Näherungen</translation>
    </message>
    <message>
        <source>N, A^L or N!, ...</source>
        <translation>N, A^L oder N!, …</translation>
    </message>
    <message>
        <source>first</source>
        <translation>erster</translation>
    </message>
    <message>
        <source>the chance that the first match comes with person n, and the mean n</source>
        <translation>die Wahrscheinlichkeit, dass der erste gemeinsame Geburtstag mit Person n kommt, und das mittlere n</translation>
    </message>
</context>
<context>
    <name>RoomFillPanel</name>
    <message>
        <source>Fill a room</source>
        <translation>Einen Raum füllen</translation>
    </message>
    <message>
        <source>Ctrl+L: add people one at a time until the first match</source>
        <translation>Strg+L: Personen einzeln hinzufügen bis zum ersten Treffer</translation>
    </message>
    <message>
        <source>Next person</source>
        <translation>Nächste Person</translation>
    </message>
    <message>
        <source>Space, here: one more person</source>
        <translation>Leertaste, hier: eine Person mehr</translation>
    </message>
    <message>
        <source>People a second</source>
        <translation>Personen pro Sekunde</translation>
    </message>
    <message>
        <source>People added a second while the room fills</source>
        <translation>Personen, die pro Sekunde hinzukommen, während sich der Raum füllt</translation>
    </message>
    <message>
        <source> a second</source>
        <translation> pro Sekunde</translation>
    </message>
</context>
<context>
    <name>RoomRunPanel</name>
    <message>
        <source>Try a room</source>
        <translation>Einen Raum ausprobieren</translation>
    </message>
    <message>
        <source>Room&apos;s &amp;calendar:</source>
        <translation>&amp;Kalender des Raums:</translation>
    </message>
    <message>
        <source>Room si&amp;ze:</source>
        <translation>Raum&amp;größe:</translation>
    </message>
    <message>
        <source>The people in a room: 1 to 1000000</source>
        <translation>Die Personen in einem Raum: 1 bis 1000000</translation>
    </message>
    <message>
        <source>Follows the target</source>
        <translation>Folgt dem Ziel</translation>
    </message>
    <message>
        <source>Ctrl+T: the room size is the smallest group that reaches the target probability</source>
        <translation>Strg+T: Die Raumgröße ist die kleinste Gruppe, die die Zielwahrscheinlichkeit erreicht</translation>
    </message>
    <message>
        <source>Seed, to re&amp;peat a run:</source>
        <translation>Startwert, um einen Lauf zu &amp;wiederholen:</translation>
    </message>
    <message>
        <source>The same seed draws the same rooms on every machine: 0 to 18446744073709551615</source>
        <translation>Derselbe Startwert zieht auf jedem Rechner dieselben Räume: 0 bis 18446744073709551615</translation>
    </message>
    <message>
        <source>Pic&amp;k one room</source>
        <translation>Einen Raum zie&amp;hen</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Strg+R</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Run rooms for every size</source>
        <translation>Räume für jede Größe simulieren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R: the rooms to run for each of up to 100 group sizes of the chart, drawn on it</source>
        <translation>Strg+Umschalt+R: die Räume für jede von bis zu 100 Gruppengrößen des Diagramms simulieren und darin zeichnen</translation>
    </message>
    <message>
        <source>Rooms run</source>
        <translation>Simulierte Räume</translation>
    </message>
    <message>
        <source>Roo&amp;ms to run:</source>
        <translation>&amp;Zu simulierende Räume:</translation>
    </message>
</context>
<context>
    <name>RoomView</name>
    <message>
        <source>Shared days</source>
        <translation>Gemeinsame Tage</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Shared birthday probabilities</source>
        <translation>Wahrscheinlichkeiten gemeinsamer Geburtstage</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in the web browser</source>
        <translation>Öffnet die Homepage des Autors im Webbrowser</translation>
    </message>
    <message>
        <source>Probability table</source>
        <translation>Tabelle der Wahrscheinlichkeiten</translation>
    </message>
    <message>
        <source>E&amp;xplore other questions…</source>
        <translation>Andere Fragen e&amp;rkunden…</translation>
    </message>
    <message>
        <source>The maker&apos;s home page could not be opened in a web browser. Its address is:

%1</source>
        <translation>Die Homepage des Autors konnte nicht in einem Webbrowser geöffnet werden. Ihre Adresse ist:

%1</translation>
    </message>
    <message>
        <source>The explorer could not be started: %1 is missing or cannot be run.</source>
        <translation>Der Explorer konnte nicht gestartet werden: %1 fehlt oder lässt sich nicht ausführen.</translation>
    </message>
    <message>
        <source>This program lists the probability that at least two people share
a common birthday in a room containing N people.</source>
        <translation>Dieses Programm zeigt die Wahrscheinlichkeit, dass mindestens zwei
von N Personen in einem Raum am selben Tag Geburtstag haben.</translation>
    </message>
    <message>
        <source>Two columns of probabilities are listed to the right. The first
ignores leap years; the second takes February 29 birthdays into
account. That changes the figures only slightly, but it makes the
solution considerably harder to understand.</source>
        <translation>Rechts stehen zwei Spalten mit Wahrscheinlichkeiten. Die erste
lässt Schaltjahre außer Acht; die zweite berücksichtigt auch den
29. Februar als Geburtstag. Das ändert die Zahlen nur wenig, macht
die Lösung aber deutlich schwerer verständlich.</translation>
    </message>
    <message>
        <source>The case without leap years comes first.</source>
        <translation>Zuerst der Fall ohne Schaltjahre.</translation>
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
        <translation>Bei Wahrscheinlichkeitsaufgaben ist „mindestens“ der Hinweis, die
Gegenwahrscheinlichkeit zu berechnen und sie von 1 abzuziehen.
Für 2 Personen ist die Wahrscheinlichkeit, dass sie nicht am selben
Tag Geburtstag haben, P(2) = 364/365: Die zweite Person muss den
Geburtstag der ersten meiden und hat also 364 Tage zur Auswahl.
(Die Wahrscheinlichkeit eines Ereignisses ist die Zahl der günstigen
geteilt durch die Zahl der möglichen Fälle.)
Für drei Personen ist die Wahrscheinlichkeit, dass kein Geburtstag
doppelt vorkommt, P(3)=(364/365)*(363/365). Für vier ist sie
P(4)=P(3)*362/365, denn die ersten drei haben 3 Tage belegt, und die
vierte muss einen der 362 übrigen wählen. Und so weiter.</translation>
    </message>
    <message>
        <source>The probability of shared birthdays is then 1 minus the
probability of no shared birthdays.</source>
        <translation>Die Wahrscheinlichkeit gemeinsamer Geburtstage ist dann 1 minus
die Wahrscheinlichkeit, dass kein Geburtstag doppelt vorkommt.</translation>
    </message>
    <message>
        <source>Taking leap years into account makes the problem considerably
harder to solve. A page on the maker&apos;s web site works through
the details:</source>
        <translation>Mit Schaltjahren wird die Aufgabe erheblich schwieriger. Eine
Seite auf der Website des Autors rechnet die Einzelheiten
durch:</translation>
    </message>
</context>
<context>
    <name>TextPanel</name>
    <message>
        <source>This text was not inserted: it holds %L1 characters, and the panel takes at most %L2 at a time.</source>
        <translation>Dieser Text wurde nicht eingefügt: Er enthält %L1 Zeichen, und das Feld nimmt höchstens %L2 auf einmal auf.</translation>
    </message>
    <message>
        <source>This text was not inserted: it would make a line run for %L1 characters with no space or other place to break it, and the panel takes at most %L2 such characters in a row.</source>
        <translation>Dieser Text wurde nicht eingefügt: Eine Zeile liefe damit über %L1 Zeichen ohne Leerzeichen oder andere Stelle zum Umbrechen, und das Feld nimmt höchstens %L2 solche Zeichen am Stück auf.</translation>
    </message>
</context>
<context>
    <name>YourRoomPanel</name>
    <message>
        <source>Your room</source>
        <translation>Ihr Raum</translation>
    </message>
    <message>
        <source>Birthdays of your room</source>
        <translation>Geburtstage Ihres Raums</translation>
    </message>
    <message>
        <source>Lines that are not dates</source>
        <translation>Zeilen, die kein Datum sind</translation>
    </message>
    <message>
        <source>&amp;Birthdays, one a line, as text or CSV:</source>
        <translation>Geburtstage, einer pro Zeile, als Te&amp;xt oder CSV:</translation>
    </message>
    <message>
        <source>&amp;Open a saved list…</source>
        <translation>Gespeicherte &amp;Liste öffnen…</translation>
    </message>
    <message>
        <source>&amp;Invite the class…</source>
        <translation>&amp;Klasse einladen…</translation>
    </message>
    <message>
        <source>The class sends its birthdays from their phones, on this network</source>
        <translation>Die Klasse sendet ihre Geburtstage von ihren Handys, in diesem Netzwerk</translation>
    </message>
    <message>
        <source>&amp;Save the list…</source>
        <translation>Liste &amp;speichern…</translation>
    </message>
</context>
<context>
    <name>explorer::BirthdayChart</name>
    <message>
        <source>group size (people)</source>
        <translation>Gruppengröße (Personen)</translation>
    </message>
    <message>
        <source>target %1</source>
        <translation>Ziel %1</translation>
    </message>
    <message>
        <source>%1: %2 people reach %3.</source>
        <translation>%1: %2 Personen erreichen %3.</translation>
    </message>
    <message>
        <source>%1 reaches the target</source>
        <translation>%1 erreicht das Ziel</translation>
    </message>
    <message>
        <source>your room</source>
        <translation>Ihr Raum</translation>
    </message>
    <message>
        <source>your room: @xPoint</source>
        <translation>Ihr Raum: @xPoint</translation>
    </message>
    <message>
        <source>Your room of %1 people has a chance of %2.</source>
        <translation>Ihr Raum mit %1 Personen hat eine Wahrscheinlichkeit von %2.</translation>
    </message>
    <message>
        <source>simulated rooms (mean, 95 %)</source>
        <translation>simulierte Räume (Mittelwert, 95 %)</translation>
    </message>
    <message>
        <source>simulated rooms (share, 95 %)</source>
        <translation>simulierte Räume (Anteil, 95 %)</translation>
    </message>
    <message>
        <source>Rooms were run for %1 group sizes.</source>
        <translation>Räume wurden für %1 Gruppengrößen simuliert.</translation>
    </message>
    <message>
        <source>expected number that share</source>
        <translation>erwartete Anzahl mit gemeinsamem Geburtstag</translation>
    </message>
    <message>
        <source>probability</source>
        <translation>Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Point at the chart, or press Left and Right in it, to read the exact values.</source>
        <translation>Zeigen Sie auf das Diagramm oder drücken Sie darin Links und Rechts, um die exakten Werte abzulesen.</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>(1 in %1)</source>
        <translation>(1 von %1)</translation>
    </message>
    <message>
        <source>%1 people: %2</source>
        <translation>%1 Personen: %2</translation>
    </message>
    <message>
        <source>%1 median: %2</source>
        <translation>%1 Median: %2</translation>
    </message>
    <message>
        <source>In %1, the first match comes by person %2 in half the rooms.</source>
        <translation>In %1 kommt der erste gemeinsame Geburtstag in der Hälfte der Räume bis Person %2.</translation>
    </message>
    <message>
        <source>In %1, the first match comes by person %2 with a chance of %3.</source>
        <translation>In %1 kommt der erste gemeinsame Geburtstag mit einer Wahrscheinlichkeit von %3 bis Person %2.</translation>
    </message>
    <message>
        <source>%1 mean: %2</source>
        <translation>%1 Mittel: %2</translation>
    </message>
    <message>
        <source>In %1, the first match comes with person %2 on average.</source>
        <translation>In %1 kommt der erste gemeinsame Geburtstag im Mittel mit Person %2.</translation>
    </message>
    <message>
        <source>filled rooms (%1), the share that took n people</source>
        <translation>gefüllte Räume (%1), der Anteil, der n Personen brauchte</translation>
    </message>
    <message numerus="yes">
        <source>%n room(s) were filled to their first match.</source>
        <translation>
            <numerusform>%n Raum wurde bis zum ersten gemeinsamen Geburtstag gefüllt.</numerusform>
            <numerusform>%n Räume wurden bis zum ersten gemeinsamen Geburtstag gefüllt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 quantile %2: %3</source>
        <translation>%1 Quantil %2: %3</translation>
    </message>
</context>
<context>
    <name>explorer::BirthdayChartView</name>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
</context>
<context>
    <name>explorer::CalendarView</name>
    <message>
        <source>Calendar of the room</source>
        <translation>Kalender des Raums</translation>
    </message>
    <message>
        <source>%1: counts as shared</source>
        <translation>%1: zählt als gemeinsam</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n person(s)</source>
        <translation>
            <numerusform>%1: %n Person</numerusform>
            <numerusform>%1: %n Personen</numerusform>
        </translation>
    </message>
    <message>
        <source>No day is shared.</source>
        <translation>Kein Tag wird geteilt.</translation>
    </message>
</context>
<context>
    <name>explorer::ClassPage</name>
    <message>
        <source>Your birthday for the class</source>
        <translation>Dein Geburtstag für die Klasse</translation>
    </message>
    <message>
        <source>Pick the month and the day of your birthday.</source>
        <translation>Wähle den Monat und den Tag deines Geburtstags.</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Choose a day for me</source>
        <translation>Wähle einen Tag für mich</translation>
    </message>
    <message>
        <source>Would rather not give your birthday? A day drawn at random counts just the same.</source>
        <translation>Du möchtest deinen Geburtstag lieber nicht angeben? Ein zufällig gezogener Tag zählt genauso.</translation>
    </message>
    <message>
        <source>No name is asked for and nothing is saved: your day stays in the teacher&apos;s window until the room is closed.</source>
        <translation>Es wird kein Name erfragt und nichts gespeichert: Dein Tag bleibt nur im Fenster der Lehrkraft, bis der Raum geschlossen wird.</translation>
    </message>
    <message>
        <source>Thank you: %1 is in the room. Send again to change it.</source>
        <extracomment>%1 is a date: &quot;March 3&quot;.</extracomment>
        <translation>Danke: Der %1 ist im Raum. Sende erneut, um ihn zu ändern.</translation>
    </message>
    <message>
        <source>Changed: your day in the room is now %1.</source>
        <extracomment>%1 is a date: &quot;March 3&quot;.</extracomment>
        <translation>Geändert: Dein Tag im Raum ist jetzt der %1.</translation>
    </message>
    <message>
        <source>Pick a month and a day, then send.</source>
        <translation>Wähle einen Monat und einen Tag und sende dann.</translation>
    </message>
    <message>
        <source>That month has no such day: pick another day.</source>
        <translation>Diesen Tag hat der Monat nicht: Wähle einen anderen Tag.</translation>
    </message>
    <message>
        <source>The room is paused for a moment: send again when it goes on.</source>
        <translation>Der Raum ist kurz angehalten: Sende erneut, wenn es weitergeht.</translation>
    </message>
    <message>
        <source>The room is full: it takes a thousand birthdays.</source>
        <translation>Der Raum ist voll: Er fasst tausend Geburtstage.</translation>
    </message>
    <message>
        <source>This page is out of date: open the room&apos;s address again.</source>
        <translation>Diese Seite ist veraltet: Öffne die Adresse des Raums noch einmal.</translation>
    </message>
</context>
<context>
    <name>explorer::ClassRoomDialog</name>
    <message>
        <source>The room cannot be opened on %1: %2</source>
        <translation>Der Raum lässt sich auf %1 nicht öffnen: %2</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <translation>QR-Code von %1</translation>
    </message>
    <message>
        <source>Joined: %1. Birthdays sent: %2.</source>
        <translation>Beigetreten: %1. Gesendete Geburtstage: %2.</translation>
    </message>
    <message>
        <source>Birthday %1 is the first to share a day: %2.</source>
        <extracomment>%1 is the birthday&apos;s place in the order they came, %2 its date: &quot;March 3&quot;.</extracomment>
        <translation>Geburtstag Nr. %1 ist der erste, der einen Tag teilt: %2.</translation>
    </message>
    <message>
        <source>No two share a birthday yet. The next one shares a day with probability %1 = %2.</source>
        <extracomment>%1 is a fraction, &quot;23/365&quot;; %2 the same as a decimal.</extracomment>
        <translation>Noch haben keine zwei denselben Geburtstag. Der nächste trifft einen schon vorhandenen Tag mit der Wahrscheinlichkeit %1 = %2.</translation>
    </message>
</context>
<context>
    <name>explorer::ErrorChartView</name>
    <message>
        <source>Errors of the approximations</source>
        <translation>Fehler der Näherungen</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>explorer::Explainer</name>
    <message>
        <source>being computed</source>
        <translation>wird berechnet</translation>
    </message>
</context>
<context>
    <name>explorer::ExplorerWindow</name>
    <message>
        <source>no year is chosen: check one, enter days, or open a weights file</source>
        <translation>kein Jahr gewählt: Kreuzen Sie eines an, geben Sie Tage ein oder öffnen Sie eine Gewichtsdatei</translation>
    </message>
    <message>
        <source>the group sizes end before they start</source>
        <translation>die Gruppengrößen enden, bevor sie beginnen</translation>
    </message>
    <message>
        <source>each field holds one group size: the range runs from the first to the second</source>
        <translation>jedes Feld enthält eine Gruppengröße: der Bereich reicht vom ersten bis zum zweiten</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Widen the range</source>
        <translation>Bereich erweitern</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Wird berechnet…</translation>
    </message>
    <message>
        <source>Save Chart as PNG</source>
        <translation>Diagramm als PNG speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Save Chart as SVG</source>
        <translation>Diagramm als SVG speichern</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>Save Table as CSV</source>
        <translation>Tabelle als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The question saved last time had values the form does not take; these fields are back at their defaults: %1.</source>
        <translation>Die zuletzt gespeicherte Frage hatte Werte, die das Formular nicht annimmt; diese Felder stehen wieder auf ihren Vorgaben: %1.</translation>
    </message>
    <message>
        <source>Reading the weights file…</source>
        <translation>Gewichtsdatei wird gelesen…</translation>
    </message>
    <message>
        <source>Show %1 to %2 people</source>
        <translation>%1 bis %2 Personen zeigen</translation>
    </message>
    <message>
        <source>The target is reached outside the range: widen it to show where</source>
        <translation>Das Ziel wird außerhalb des Bereichs erreicht: Erweitern Sie ihn, um zu sehen, wo</translation>
    </message>
</context>
<context>
    <name>explorer::Exports</name>
    <message>
        <source>Save Chart as PNG</source>
        <translation>Diagramm als PNG speichern</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Width of the picture in pixels (the chart is %1 × %2 on the screen; the height keeps its proportions):</source>
        <translation>Breite des Bildes in Pixeln (das Diagramm ist auf dem Bildschirm %1 × %2; die Höhe behält die Proportionen):</translation>
    </message>
    <message>
        <source>Save Chart as SVG</source>
        <translation>Diagramm als SVG speichern</translation>
    </message>
    <message>
        <source>Years: %1. Group sizes %2 to %3.</source>
        <translation>Jahre: %1. Gruppengrößen %2 bis %3.</translation>
    </message>
    <message>
        <source>Target probability %1.</source>
        <translation>Zielwahrscheinlichkeit %1.</translation>
    </message>
    <message>
        <source>Save Table as CSV</source>
        <translation>Tabelle als CSV speichern</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>explorer::LogTicksItem</name>
    <message>
        <source>1 in %1</source>
        <translation>1 zu %1</translation>
    </message>
</context>
<context>
    <name>explorer::QuestionForm</name>
    <message>
        <source>K or more share a day: 2 to 1000000</source>
        <translation>K oder mehr teilen einen Tag: 2 bis 1000000</translation>
    </message>
    <message>
        <source>Birthdays at most W days apart count as shared: 0 to 10^18</source>
        <translation>Geburtstage höchstens W Tage auseinander zählen als gemeinsam: 0 bis 10^18</translation>
    </message>
    <message>
        <source>The smallest group size: 0 to 10^18, as 100 or 10^6</source>
        <translation>Die kleinste Gruppengröße: 0 bis 10^18, etwa 100 oder 10^6</translation>
    </message>
    <message>
        <source>The largest group size: 0 to 10^18, as 100 or 10^6</source>
        <translation>Die größte Gruppengröße: 0 bis 10^18, etwa 100 oder 10^6</translation>
    </message>
    <message>
        <source>Open a Weights File</source>
        <translation>Gewichtsdatei öffnen</translation>
    </message>
    <message>
        <source>Birth counts (*.csv *.txt);;All files (*)</source>
        <translation>Geburtenzahlen (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>No weights file</source>
        <translation>Keine Gewichtsdatei</translation>
    </message>
    <message>
        <source>The probability to reach: 0 &lt; P &lt; 1, as %1 or 1/3</source>
        <translation>Die zu erreichende Wahrscheinlichkeit: 0 &lt; P &lt; 1, etwa %1 oder 1/3</translation>
    </message>
    <message>
        <source>More years of equally likely days, comma-separated: N, A^L (an alphabet to a length) or N!, 1 to 2^256</source>
        <translation>Weitere Jahre gleich wahrscheinlicher Tage, durch Kommas getrennt: N, A^L (ein Alphabet hoch einer Länge) oder N!, 1 bis 2^256</translation>
    </message>
</context>
<context>
    <name>explorer::ResultModel</name>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>explorer::RoomFillPanel</name>
    <message>
        <source>person %1</source>
        <translation>Person %1</translation>
    </message>
    <message>
        <source>persons %1 and %2</source>
        <translation>Personen %1 und %2</translation>
    </message>
    <message>
        <source>Fill a room</source>
        <translation>Einen Raum füllen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Person %1</source>
        <translation>Person %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, born on %2, is at most %n day(s) apart from %3, born on %4.</source>
        <translation>
            <numerusform>%1, geboren am %2, liegt höchstens %n Tag entfernt von %3, geboren am %4.</numerusform>
            <numerusform>%1, geboren am %2, liegt höchstens %n Tage entfernt von %3, geboren am %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shares %2 with %3.</source>
        <translation>%1 teilt den %2 mit %3.</translation>
    </message>
    <message>
        <source>%1 shares the given person&apos;s birthday, %2.</source>
        <translation>%1 hat den Geburtstag der bestimmten Person, den %2.</translation>
    </message>
    <message>
        <source>%1 shares the given person&apos;s birthday, %2, with %3.</source>
        <translation>%1 hat wie %3 den Geburtstag der bestimmten Person, den %2.</translation>
    </message>
    <message>
        <source>With %1, no one is alone on a birthday.</source>
        <translation>Mit %1 ist niemand mehr allein an einem Geburtstag.</translation>
    </message>
    <message>
        <source>%1 people and no match yet: the room is full.</source>
        <translation>%1 Personen und noch kein Treffer: Der Raum ist voll.</translation>
    </message>
    <message numerus="yes">
        <source>%n person(s), no match yet.</source>
        <translation>
            <numerusform>%n Person, noch kein Treffer.</numerusform>
            <numerusform>%n Personen, noch kein Treffer.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 room filled, taking %1 people.</source>
        <translation>1 Raum gefüllt, mit %1 Personen.</translation>
    </message>
    <message>
        <source>%1 rooms filled, taking %2 people (on average %3).</source>
        <translation>%1 Räume gefüllt, mit %2 Personen (im Mittel %3).</translation>
    </message>
    <message>
        <source>Filling room %1 — %2</source>
        <extracomment>%2 is a whole sentence: &quot;Person 29 shares March 3 with person 7.&quot;</extracomment>
        <translation>Raum %1 wird gefüllt — %2</translation>
    </message>
    <message numerus="yes">
        <source>Filling room %1, %Ln person(s)</source>
        <translation>
            <numerusform>Raum %1 wird gefüllt, %Ln Person</numerusform>
            <numerusform>Raum %1 wird gefüllt, %Ln Personen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explorer::RoomPanel</name>
    <message>
        <source>MMMM d</source>
        <comment>A day of the year in the form QDate writes: MMMM is the month&apos;s name, d the day</comment>
        <translation>d. MMMM</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>rooms are drawn for the named years, weights files and days</source>
        <translation>Räume werden für die benannten Jahre, Gewichtsdateien und Tage gezogen</translation>
    </message>
    <message>
        <source>rooms are drawn for years of at most 1000000 days, not %1</source>
        <translation>Räume werden für Jahre mit höchstens 1000000 Tagen gezogen, nicht %1</translation>
    </message>
</context>
<context>
    <name>explorer::RoomResults</name>
    <message numerus="yes">
        <source>%1 rooms: on average %2 pairs had birthdays at most %n day(s) apart.</source>
        <translation>
            <numerusform>%1 Räume: Im Mittel hatten %2 Paare Geburtstage höchstens %n Tag auseinander.</numerusform>
            <numerusform>%1 Räume: Im Mittel hatten %2 Paare Geburtstage höchstens %n Tage auseinander.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 rooms: on average %2 groups of %3 people shared a birthday.</source>
        <extracomment>%1 is a number of rooms, %2 the mean number of groups, %3 the people in a group.</extracomment>
        <translation>%1 Räume: Im Mittel hatten %2 Gruppen zu %3 Personen denselben Geburtstag.</translation>
    </message>
    <message numerus="yes">
        <source>In %2 of %1 rooms, two people had birthdays at most %n day(s) apart.</source>
        <translation>
            <numerusform>In %2 von %1 Räumen hatten zwei Personen Geburtstage höchstens %n Tag auseinander.</numerusform>
            <numerusform>In %2 von %1 Räumen hatten zwei Personen Geburtstage höchstens %n Tage auseinander.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %2 of %1 rooms, at least %3 people shared a birthday.</source>
        <extracomment>%1 rooms were run, and %2 of them had at least %3 people sharing a birthday.</extracomment>
        <translation>In %2 von %1 Räumen hatten mindestens %3 Personen denselben Geburtstag.</translation>
    </message>
    <message numerus="yes">
        <source>In %2 of %1 rooms, someone had a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>In %2 von %1 Räumen hatte jemand höchstens %n Tag vom Geburtstag der bestimmten Person entfernt Geburtstag.</numerusform>
            <numerusform>In %2 von %1 Räumen hatte jemand höchstens %n Tage vom Geburtstag der bestimmten Person entfernt Geburtstag.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %2 of %1 rooms, someone had the given person&apos;s birthday.</source>
        <translation>In %2 von %1 Räumen hatte jemand am Geburtstag der bestimmten Person Geburtstag.</translation>
    </message>
    <message numerus="yes">
        <source>In %2 of %1 rooms, at least %3 people had a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>In %2 von %1 Räumen hatten mindestens %3 Personen höchstens %n Tag vom Geburtstag der bestimmten Person entfernt Geburtstag.</numerusform>
            <numerusform>In %2 von %1 Räumen hatten mindestens %3 Personen höchstens %n Tage vom Geburtstag der bestimmten Person entfernt Geburtstag.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %2 of %1 rooms, at least %3 people had the given person&apos;s birthday.</source>
        <translation>In %2 von %1 Räumen hatten mindestens %3 Personen am Geburtstag der bestimmten Person Geburtstag.</translation>
    </message>
    <message>
        <source>In %2 of %1 rooms, everyone shared a birthday with someone.</source>
        <translation>In %2 von %1 Räumen hatte jede Person mit jemandem denselben Geburtstag.</translation>
    </message>
    <message>
        <source>Relative frequency %1 (95 % confidence interval %2 to %3).</source>
        <extracomment>%1 is the share of the rooms run that had the event; %2 to %3 is its interval.</extracomment>
        <translation>Relative Häufigkeit %1 (95-%-Konfidenzintervall %2 bis %3).</translation>
    </message>
    <message>
        <source>The run was stopped.</source>
        <translation>Die Simulation wurde abgebrochen.</translation>
    </message>
    <message numerus="yes">
        <source>%1: two of them have birthdays at most %n day(s) apart.</source>
        <translation>
            <numerusform>%1: Zwei von ihnen haben Geburtstage höchstens %n Tag auseinander.</numerusform>
            <numerusform>%1: Zwei von ihnen haben Geburtstage höchstens %n Tage auseinander.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: no two of them have birthdays at most %n day(s) apart.</source>
        <translation>
            <numerusform>%1: Keine zwei von ihnen haben Geburtstage höchstens %n Tag auseinander.</numerusform>
            <numerusform>%1: Keine zwei von ihnen haben Geburtstage höchstens %n Tage auseinander.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: at least %2 of them share a birthday.</source>
        <translation>%1: Mindestens %2 von ihnen haben denselben Geburtstag.</translation>
    </message>
    <message>
        <source>%1: no %2 of them share a birthday.</source>
        <translation>%1: Keine %2 von ihnen haben denselben Geburtstag.</translation>
    </message>
    <message numerus="yes">
        <source>%1: someone has a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>%1: Jemand hat höchstens %n Tag vom Geburtstag der bestimmten Person entfernt Geburtstag.</numerusform>
            <numerusform>%1: Jemand hat höchstens %n Tage vom Geburtstag der bestimmten Person entfernt Geburtstag.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: no one has a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>%1: Niemand hat höchstens %n Tag vom Geburtstag der bestimmten Person entfernt Geburtstag.</numerusform>
            <numerusform>%1: Niemand hat höchstens %n Tage vom Geburtstag der bestimmten Person entfernt Geburtstag.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: someone has the given person&apos;s birthday.</source>
        <translation>%1: Jemand hat am Geburtstag der bestimmten Person Geburtstag.</translation>
    </message>
    <message>
        <source>%1: no one has the given person&apos;s birthday.</source>
        <translation>%1: Niemand hat am Geburtstag der bestimmten Person Geburtstag.</translation>
    </message>
    <message numerus="yes">
        <source>%1: at least %2 of them have a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>%1: Mindestens %2 von ihnen haben höchstens %n Tag vom Geburtstag der bestimmten Person entfernt Geburtstag.</numerusform>
            <numerusform>%1: Mindestens %2 von ihnen haben höchstens %n Tage vom Geburtstag der bestimmten Person entfernt Geburtstag.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: fewer than %2 of them have a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>%1: Weniger als %2 von ihnen haben höchstens %n Tag vom Geburtstag der bestimmten Person entfernt Geburtstag.</numerusform>
            <numerusform>%1: Weniger als %2 von ihnen haben höchstens %n Tage vom Geburtstag der bestimmten Person entfernt Geburtstag.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: at least %2 of them have the given person&apos;s birthday.</source>
        <translation>%1: Mindestens %2 von ihnen haben am Geburtstag der bestimmten Person Geburtstag.</translation>
    </message>
    <message>
        <source>%1: fewer than %2 of them have the given person&apos;s birthday.</source>
        <translation>%1: Weniger als %2 von ihnen haben am Geburtstag der bestimmten Person Geburtstag.</translation>
    </message>
    <message>
        <source>%1: everyone shares a birthday with someone.</source>
        <translation>%1: Jede Person hat mit jemandem denselben Geburtstag.</translation>
    </message>
    <message>
        <source>%1: not everyone shares a birthday with someone.</source>
        <translation>%1: Nicht jede Person hat mit jemandem denselben Geburtstag.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 pairs have birthdays at most %n day(s) apart.</source>
        <extracomment>%2 is the number of pairs found in the room.</extracomment>
        <translation>
            <numerusform>%1: %2 Paare haben Geburtstage höchstens %n Tag auseinander.</numerusform>
            <numerusform>%1: %2 Paare haben Geburtstage höchstens %n Tage auseinander.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 groups of %3 share a birthday.</source>
        <extracomment>%2 is the number of groups found in the room, %3 the people in a group.</extracomment>
        <translation>%1: %2 Gruppen zu %3 haben denselben Geburtstag.</translation>
    </message>
</context>
<context>
    <name>explorer::RoomRunPanel</name>
    <message>
        <source>Run %1 rooms</source>
        <translation>%1 Räume simulieren</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>No exact value: %1</source>
        <translation>Kein exakter Wert: %1</translation>
    </message>
    <message>
        <source>Exact expectation: %1</source>
        <translation>Exakter Erwartungswert: %1</translation>
    </message>
    <message>
        <source>Exact probability: %1</source>
        <translation>Exakte Wahrscheinlichkeit: %1</translation>
    </message>
    <message>
        <source>A room holds 1 to 1000000 people</source>
        <translation>Ein Raum fasst 1 bis 1000000 Personen</translation>
    </message>
    <message>
        <source>A seed is a whole number from 0 to 18446744073709551615</source>
        <translation>Ein Startwert ist eine ganze Zahl von 0 bis 18446744073709551615</translation>
    </message>
    <message>
        <source>Running %1 rooms of %2 people…</source>
        <translation>%1 Räume mit %2 Personen werden simuliert…</translation>
    </message>
    <message>
        <source>Rooms were run for %1 group sizes; the chart shows each with its 95 % interval.</source>
        <translation>Räume wurden für %1 Gruppengrößen simuliert; das Diagramm zeigt jede mit ihrem 95-%-Konfidenzintervall.</translation>
    </message>
    <message>
        <source>Running %1 rooms of %2 people (size %3 of %4)…</source>
        <translation>%1 Räume mit %2 Personen werden simuliert (Größe %3 von %4)…</translation>
    </message>
    <message numerus="yes">
        <source>Room %1 of seed %2, %Ln person(s)</source>
        <translation>
            <numerusform>Raum %1 des Startwerts %2, %Ln Person</numerusform>
            <numerusform>Raum %1 des Startwerts %2, %Ln Personen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explorer::RoomView</name>
    <message>
        <source>The given person: %1</source>
        <translation>Die bestimmte Person: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n person(s)</source>
        <translation>
            <numerusform>%1: %n Person</numerusform>
            <numerusform>%1: %n Personen</numerusform>
        </translation>
    </message>
    <message>
        <source>No day is shared</source>
        <translation>Kein Tag wird geteilt</translation>
    </message>
    <message>
        <source>No one shares the given person&apos;s birthday</source>
        <translation>Niemand hat den Geburtstag der bestimmten Person</translation>
    </message>
    <message numerus="yes">
        <source>%n person(s) share(s) the given person&apos;s birthday</source>
        <translation>
            <numerusform>%n Person hat den Geburtstag der bestimmten Person</numerusform>
            <numerusform>%n Personen haben den Geburtstag der bestimmten Person</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %2: %n day(s) apart</source>
        <translation>
            <numerusform>%1 und %2: %n Tag auseinander</numerusform>
            <numerusform>%1 und %2: %n Tage auseinander</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explorer::YourRoomPanel</name>
    <message>
        <source>Accepted: %1. Nothing entered is stored.</source>
        <translation>Erlaubt sind: %1. Eingaben werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Open a List of Birthdays</source>
        <translation>Geburtstagsliste öffnen</translation>
    </message>
    <message>
        <source>Lists of birthdays (*.txt *.csv);;All files (*)</source>
        <translation>Geburtstagslisten (*.txt *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot read %1 as a list of birthdays.</source>
        <translation>%1 lässt sich nicht als Geburtstagsliste lesen.</translation>
    </message>
    <message>
        <source>No exact value: %1</source>
        <translation>Kein exakter Wert: %1</translation>
    </message>
    <message>
        <source>3/5 is read as 3 May, day first, as the locale writes dates.</source>
        <translation>3/5 wird als 3. Mai gelesen, Tag zuerst, wie das Gebietsschema Daten schreibt.</translation>
    </message>
    <message>
        <source>3/5 is read as March 5, month first, as the locale writes dates.</source>
        <translation>3/5 wird als 5. März gelesen, Monat zuerst, wie das Gebietsschema Daten schreibt.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>No line holds a date.</source>
        <translation>Keine Zeile enthält ein Datum.</translation>
    </message>
    <message>
        <source>Your room is read on the calendar: choose a year of dates (365, quarter, gregorian, us-births or a weights file of dates).</source>
        <translation>Ihr Raum wird auf dem Kalender gelesen: Wählen Sie ein Jahr mit Daten (365, quarter, gregorian, us-births oder eine Gewichtsdatei mit Daten).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no month from 1 to 12</source>
        <translation>„%1“ hat keinen Monat von 1 bis 12</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no day %2 in %3</source>
        <extracomment>%2 is a day&apos;s number, %3 a month&apos;s name.</extracomment>
        <translation>„%1“: Der %3 hat keinen %2. Tag</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date: %2 has no February 29</source>
        <extracomment>%2 is a year.</extracomment>
        <translation>„%1“ ist kein Datum: %2 hat keinen 29. Februar</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has too few columns</source>
        <translation>„%1“ hat zu wenige Spalten</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date such as 2024-03-03 or 03-03</source>
        <translation>„%1“ ist kein Datum wie 2024-03-03 oder 03-03</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date such as 3/5 or 3/5/2024</source>
        <translation>„%1“ ist kein Datum wie 3/5 oder 3/5/2024</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date</source>
        <translation>„%1“ ist kein Datum</translation>
    </message>
    <message>
        <source>2024-03-03, 03-03, 3/5, March 3, or CSV columns</source>
        <extracomment>The forms of a date the field reads. A month&apos;s name may be written as the language writes it (&quot;3. März&quot;, &quot;3 mars&quot;, &quot;3 de marzo&quot;); 3/5 is read in the locale&apos;s order.</extracomment>
        <translation>2024-03-03, 03-03, 3/5, 3. März oder CSV-Spalten</translation>
    </message>
    <message>
        <source>The expected number in a room of %1 is %2.</source>
        <translation>Der Erwartungswert in einem Raum mit %1 Personen ist %2.</translation>
    </message>
    <message>
        <source>A room of %1 has this with probability %2.</source>
        <translation>Ein Raum mit %1 Personen hat das mit der Wahrscheinlichkeit %2.</translation>
    </message>
    <message>
        <source>A room of %1 has it with probability %2; yours does not.</source>
        <translation>Ein Raum mit %1 Personen hat es mit der Wahrscheinlichkeit %2; Ihrer nicht.</translation>
    </message>
    <message numerus="yes">
        <source>%n person(s).</source>
        <translation>
            <numerusform>%n Person.</numerusform>
            <numerusform>%n Personen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) not read.</source>
        <translation>
            <numerusform>%n Zeile nicht gelesen.</numerusform>
            <numerusform>%n Zeilen nicht gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your room, %Ln person(s)</source>
        <translation>
            <numerusform>Ihr Raum, %Ln Person</numerusform>
            <numerusform>Ihr Raum, %Ln Personen</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the room&apos;s birthdays</source>
        <translation>Geburtstage des Raums speichern</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>%1 lässt sich nicht schreiben.</translation>
    </message>
</context>
</TS>
