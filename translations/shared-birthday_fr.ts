<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ClassRoomDialog</name>
    <message>
        <source>The class&apos;s room</source>
        <translation>La salle de la classe</translation>
    </message>
    <message>
        <source>Open this address on a phone, or scan the code:</source>
        <translation>Ouvrez cette adresse sur un téléphone, ou scannez le code&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Network address:</source>
        <translation>Adresse &amp;réseau&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Birthdays sent:</source>
        <translation>Anniversaires &amp;envoyés&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Remove the one chosen</source>
        <translation>Re&amp;tirer celui choisi</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>&amp;Close the room</source>
        <translation>&amp;Fermer la salle</translation>
    </message>
</context>
<context>
    <name>Explanation</name>
    <message>
        <source>365 days and February 29 at a quarter of a day&apos;s weight</source>
        <translation>365 jours et le 29 février pesant un quart de jour</translation>
    </message>
    <message>
        <source>365 days and February 29 at 97/400 of a day&apos;s weight, as the calendar has it</source>
        <translation>365 jours et le 29 février pesant 97/400 de jour, comme dans le calendrier</translation>
    </message>
    <message>
        <source>the days weighed by the births registered on them in the United States</source>
        <translation>les jours pondérés par les naissances enregistrées ces jours-là aux États-Unis</translation>
    </message>
    <message>
        <source>the days weighed by the counts of %1</source>
        <translation>les jours pondérés par les effectifs de %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;With %1 people there is no one to share a birthday with: the probability is 0.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Avec %1 personnes, il n&apos;y a personne avec qui partager un anniversaire&#xa0;: la probabilité est 0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;There are more people (%1) than days (%2), so at least two must share one: the probability is 1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il y a plus de personnes (%1) que de jours (%2), donc au moins deux doivent partager un jour&#xa0;: la probabilité est 1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Count the ways the %1 people can all have different birthdays. The first may have any of the %2 days, the second must miss one of them, the third two, and so on. So the chance that no two share is a product of %1 fractions, and&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;P = 1 − %3&lt;/p&gt;</source>
        <translation>&lt;p&gt;Comptons les façons dont les %1 personnes peuvent toutes avoir des anniversaires différents. La première peut avoir n&apos;importe lequel des %2 jours, la deuxième doit en éviter un, la troisième deux, et ainsi de suite. La probabilité que deux personnes n&apos;aient jamais le même anniversaire est donc un produit de %1 fractions, et&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;P = 1 − %3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;One given person stands outside the group, and the question is whether anyone of the %1 shares that person&apos;s birthday. Each of them misses it with a chance of (%2 − %3)/%2, whatever the others do, so the probability is&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;P = 1 − ((%2 − %3)/%2)&lt;sup&gt;%1&lt;/sup&gt;&lt;/p&gt;&lt;p&gt;One birthday must be matched here, not any of the many pairs: that is why it takes far more people than two sharing among themselves.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Une personne donnée se tient hors du groupe, et la question est de savoir si l&apos;une des %1 personnes partage son anniversaire. Chacune a un autre anniversaire avec une probabilité de (%2 − %3)/%2, indépendamment des autres, donc la probabilité est&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;P = 1 − ((%2 − %3)/%2)&lt;sup&gt;%1&lt;/sup&gt;&lt;/p&gt;&lt;p&gt;Il faut ici retrouver un anniversaire précis, et non l&apos;une des nombreuses paires&#xa0;: c&apos;est pourquoi il faut bien plus de personnes que pour que deux partagent entre elles.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;One given person stands outside the group, and the question is whether at least %1 of the %2 share that person&apos;s birthday. Each has it with a chance of %3/%4, whatever the others do, so the number who have it is binomial: P is the sum over j from %1 to %2 of C(%2, j) (%3/%4)&lt;sup&gt;j&lt;/sup&gt; (1 − %3/%4)&lt;sup&gt;%2 − j&lt;/sup&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Une personne donnée se tient hors du groupe, et la question est de savoir si au moins %1 des %2 personnes partagent son anniversaire. Chacune l&apos;a avec une probabilité de %3/%4, quoi que fassent les autres, donc leur nombre suit une loi binomiale&#xa0;: P est la somme sur j de %1 à %2 de C(%2, j) (%3/%4)&lt;sup&gt;j&lt;/sup&gt; (1 − %3/%4)&lt;sup&gt;%2 − j&lt;/sup&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Everyone shares when no one has a birthday of their own: each day that holds anyone holds two or more. The calculator counts it by inclusion and exclusion over the people who are alone on their day: it adds and subtracts the chances that j named people are alone, for j from 0 to %1; that is, %1!/%2&lt;sup&gt;%1&lt;/sup&gt; times the coefficient of x&lt;sup&gt;%1&lt;/sup&gt; in (e&lt;sup&gt;x&lt;/sup&gt; − x)&lt;sup&gt;%2&lt;/sup&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tout le monde partage quand personne n&apos;est seul à avoir son anniversaire&#xa0;: chaque jour occupé l&apos;est par deux personnes ou plus. Le calculateur le compte par inclusion-exclusion sur les personnes seules ce jour-là&#xa0;: il ajoute et retranche les probabilités que j personnes désignées soient seules, pour j de 0 à %1&#xa0;; soit %1!/%2&lt;sup&gt;%1&lt;/sup&gt; fois le coefficient de x&lt;sup&gt;%1&lt;/sup&gt; dans (e&lt;sup&gt;x&lt;/sup&gt; − x)&lt;sup&gt;%2&lt;/sup&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The expected number of pairs whose birthdays are at most %1 days apart: each of the C(%2, 2) pairs is that close with a chance of (2×%1 + 1)/%3, and the mean is their product. It is a number, not a probability, and it can be more than 1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;espérance du nombre de paires dont les anniversaires sont séparés d&apos;au plus %1 jours&#xa0;: chacune des C(%2, 2) paires est aussi proche avec une probabilité de (2×%1 + 1)/%3, et l&apos;espérance est leur produit. C&apos;est un nombre, pas une probabilité, et il peut dépasser 1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The expected number of groups of %1 that share a birthday: there are C(%2, %1) groups of %1, and each shares a day with a chance of 1/%3&lt;sup&gt;%1 − 1&lt;/sup&gt;, so the mean is their product. It is a number, not a probability, and it can be more than 1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;espérance du nombre de groupes de %1 qui ont le même anniversaire&#xa0;: il y a C(%2, %1) groupes de %1, et chacun partage un jour avec une probabilité de 1/%3&lt;sup&gt;%1 − 1&lt;/sup&gt;, donc l&apos;espérance est leur produit. C&apos;est un nombre, pas une probabilité, et il peut dépasser 1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In %1 (%2), the given person&apos;s birthday falls on each day with that day&apos;s chance p, and then at least %3 of the %4 have it with the binomial chance for p; the probability is the sum of the two over the days.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dans le modèle %1 (%2), l&apos;anniversaire de la personne donnée tombe chaque jour avec la probabilité p de ce jour, puis au moins %3 des %4 l&apos;ont avec la probabilité binomiale pour p&#xa0;; la probabilité est la somme des produits des deux sur tous les jours.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In %1 (%2), everyone shares when no day holds exactly one of the %3: %3! times the coefficient of x&lt;sup&gt;%3&lt;/sup&gt; in the product over every day of (e&lt;sup&gt;px&lt;/sup&gt; − px), p being the day&apos;s chance, counted by inclusion and exclusion over the people who are alone.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dans le modèle %1 (%2), tout le monde partage quand aucun jour ne réunit exactement une des %3 personnes&#xa0;: %3! fois le coefficient de x&lt;sup&gt;%3&lt;/sup&gt; dans le produit sur tous les jours de (e&lt;sup&gt;px&lt;/sup&gt; − px), p étant la probabilité du jour, compté par inclusion-exclusion sur les personnes seules.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In %1 (%2), each of the C(%3, %4) groups of %4 shares a day with a chance of the sum of p&lt;sup&gt;%4&lt;/sup&gt; over the days, p being a day&apos;s chance; the mean is their product.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dans le modèle %1 (%2), chacun des C(%3, %4) groupes de %4 partage un jour avec une probabilité égale à la somme de p&lt;sup&gt;%4&lt;/sup&gt; sur tous les jours, p étant la probabilité d&apos;un jour&#xa0;; l&apos;espérance est leur produit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>outside the table&apos;s range</source>
        <translation>hors de la plage de la table</translation>
    </message>
    <message>
        <source>&lt;p&gt;Birthdays at most %1 days apart count as shared, across the end of the year too. Picture the %2 days as a circle: no two of the %3 birthdays are that close when at least %1 free days follow each one. The ways to seat them so are counted exactly: the chance of no match is (%2 − %3×%1 − 1)! / ((%2 − %3×%4)! × %2&lt;sup&gt;%3 − 1&lt;/sup&gt;), and the probability is 1 minus that.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Des anniversaires séparés d&apos;au plus %1 jours comptent comme partagés, y compris d&apos;une année sur l&apos;autre. Représentez-vous les %2 jours sur un cercle&#xa0;: aucun des %3 anniversaires n&apos;est aussi proche d&apos;un autre si au moins %1 jours libres suivent chacun. Les façons de les placer ainsi se comptent exactement&#xa0;: la probabilité de n&apos;avoir aucune coïncidence est (%2 − %3×%1 − 1)! / ((%2 − %3×%4)! × %2&lt;sup&gt;%3 − 1&lt;/sup&gt;), et la probabilité cherchée vaut 1 moins celle-ci.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 people make %1×%2/2 = %3 pairs. Each pair shares a birthday with a chance of only 1/%4, and with %3 pairs only %5 of them share on average: a match is unlikely.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 personnes forment %1×%2/2 = %3 paires. Chaque paire partage un anniversaire avec une probabilité de seulement 1/%4, et avec %3 paires, seulement %5 d&apos;entre elles partagent en moyenne&#xa0;: une coïncidence est peu probable.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 people make %1×%2/2 = %3 pairs, each sharing a birthday with a chance of 1/%4, so %5 of them share on average: a match is all but certain.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 personnes forment %1×%2/2 = %3 paires, chacune partageant un anniversaire avec une probabilité de 1/%4, donc %5 d&apos;entre elles partagent en moyenne&#xa0;: une coïncidence est presque certaine.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The question is whether some day holds %1 or more of the %2 people. The calculator counts the opposite, every day holding at most %3 of them: the number of ways is %2! times the coefficient of x&lt;sup&gt;%2&lt;/sup&gt; in (%5)&lt;sup&gt;%4&lt;/sup&gt;, one factor a day, and it is divided by %4&lt;sup&gt;%2&lt;/sup&gt;. The probability is 1 minus that.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La question est de savoir si un jour réunit %1 des %2 personnes ou plus. Le calculateur compte le contraire, chaque jour en réunissant au plus %3&#xa0;: le nombre de façons est %2! fois le coefficient de x&lt;sup&gt;%2&lt;/sup&gt; dans (%5)&lt;sup&gt;%4&lt;/sup&gt;, un facteur par jour, et il est divisé par %4&lt;sup&gt;%2&lt;/sup&gt;. La probabilité vaut 1 moins ce rapport.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In %1 (%2), the days are not equally likely, and a match comes sooner than with %6 equally likely days. The chance that no day holds %3 or more is %4! times the coefficient of x&lt;sup&gt;%4&lt;/sup&gt; in the product over every day of %5, p being the day&apos;s chance; the calculator multiplies these out exactly, days of equal weight together.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dans le modèle %1 (%2), les jours ne sont pas équiprobables, et une coïncidence arrive plus tôt qu&apos;avec %6 jours équiprobables. La probabilité qu&apos;aucun jour n&apos;en réunisse %3 ou plus est %4! fois le coefficient de x&lt;sup&gt;%4&lt;/sup&gt; dans le produit sur tous les jours de %5, p étant la probabilité du jour&#xa0;; le calculateur développe ce produit exactement, en regroupant les jours de même poids.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Why so few people are enough: %1 people make %1×%2/2 = %3 pairs, and any of them may be the match. Each pair shares a birthday with a chance of only 1/%4, but with %3 pairs %5 of them share on average, and so many small chances make a match likely.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pourquoi si peu de personnes suffisent&#xa0;: %1 personnes forment %1×%2/2 = %3 paires, et chacune peut être la bonne. Chaque paire a le même anniversaire avec une probabilité de seulement 1/%4, mais avec %3 paires, %5 d&apos;entre elles l&apos;ont en moyenne, et tant de petites chances rendent une coïncidence probable.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Why so few people are enough: %1 people make %1×%2/2 = %3 pairs, and any of them may be the match. Each pair shares a birthday with a chance of only 1/%4, but with %3 pairs %5 of them share on average, and so many small chances make a match possible.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pourquoi si peu de personnes suffisent&#xa0;: %1 personnes forment %1×%2/2 = %3 paires, et chacune peut être la bonne. Chaque paire a le même anniversaire avec une probabilité de seulement 1/%4, mais avec %3 paires, %5 d&apos;entre elles l&apos;ont en moyenne, et tant de petites chances rendent une coïncidence possible.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1: &lt;b&gt;%2&lt;/b&gt;</source>
        <extracomment>A year&apos;s name and its value for the group: &quot;365: &lt;b&gt;0.507297&lt;/b&gt;&quot;.</extracomment>
        <translation>%1&#xa0;: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The expected number for %1 people, exactly to the digits shown: %2.&lt;/p&gt;</source>
        <extracomment>%2 lists each year&apos;s value, as &quot;365: 0.507297, quarter: 0.506323&quot;.</extracomment>
        <translation>&lt;p&gt;L&apos;espérance pour %1 personnes, exacte aux chiffres affichés&#xa0;: %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The probability for %1 people, exactly to the digits shown: %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La probabilité pour %1 personnes, exacte aux chiffres affichés&#xa0;: %2.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>two birthdays lie at most %n day(s) apart</source>
        <translation>
            <numerusform>deux anniversaires sont séparés d&apos;au plus %n jour</numerusform>
            <numerusform>deux anniversaires sont séparés d&apos;au plus %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>some day holds %1 of them</source>
        <translation>un jour en réunit %1</translation>
    </message>
    <message>
        <source>two share a birthday</source>
        <translation>deux ont le même anniversaire</translation>
    </message>
    <message>
        <source>&lt;p&gt;People come into the room one by one, and the question is with whom it first happens that %1. The chance that it happens first with person %2 is the chance that it has happened among %2 people less the chance among %3, so the curve is the rise of the question any. The dotted line marks the median, the person by whom half the rooms have had it; the dashed line the mean, the expected number of people until it, which is the sum over n of the chances that n people have not had it. The squares are the rooms filled so far: the share of them that took each number of people.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les personnes entrent dans la salle une à une, et la question est avec qui il arrive pour la première fois que %1. La probabilité que cela arrive d&apos;abord avec la personne %2 est la probabilité que cela soit arrivé parmi %2 personnes moins celle parmi %3&#xa0;; la courbe est donc la montée de la question any. La ligne pointillée marque la médiane, la personne à laquelle la moitié des salles l&apos;ont vu arriver&#xa0;; la ligne en tirets l&apos;espérance du nombre de personnes jusque-là, la somme sur n des probabilités que cela ne soit pas arrivé parmi n personnes. Les carrés sont les salles remplies jusqu&apos;ici&#xa0;: la part d&apos;entre elles qui a pris chaque nombre de personnes.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ExplorerWindow</name>
    <message>
        <source>Shared Birthday Explorer</source>
        <translation>Explorateur d&apos;anniversaires partagés</translation>
    </message>
    <message>
        <source>L&amp;ogarithmic group-size axis</source>
        <translation>Axe des tailles lo&amp;garithmique</translation>
    </message>
    <message>
        <source>Logarithmic &amp;probability axis</source>
        <translation>Axe des &amp;probabilités logarithmique</translation>
    </message>
    <message>
        <source>For tiny probabilities: the chart&apos;s values on a logarithmic scale, and each read as &quot;1 in N&quot;</source>
        <translation>Pour les probabilités minuscules&#xa0;: les valeurs du graphique sur une échelle logarithmique, chacune lue comme «&#xa0;1 sur N&#xa0;»</translation>
    </message>
    <message>
        <source>Re&amp;set</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>E&amp;xplanation</source>
        <translation>&amp;Explication</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explication</translation>
    </message>
    <message>
        <source>&amp;Rooms</source>
        <translation>Sa&amp;lles</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Save Chart as &amp;PNG…</source>
        <translation>Enregistrer le graphique en &amp;PNG…</translation>
    </message>
    <message>
        <source>Save Chart as &amp;SVG…</source>
        <translation>Enregistrer le graphique en &amp;SVG…</translation>
    </message>
    <message>
        <source>Save Table as &amp;CSV…</source>
        <translation>Enregistrer la table en &amp;CSV…</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy C&amp;hart as Image</source>
        <translation>Copier le &amp;graphique comme image</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Larger Text</source>
        <translation>Texte plus &amp;grand</translation>
    </message>
    <message>
        <source>&amp;Smaller Text</source>
        <translation>Texte plus &amp;petit</translation>
    </message>
    <message>
        <source>&amp;Usual Text Size</source>
        <translation>Taille de texte &amp;normale</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Plein é&amp;cran</translation>
    </message>
    <message>
        <source>&amp;Present the Chart</source>
        <translation>Pré&amp;senter le graphique</translation>
    </message>
    <message>
        <source>The chart alone, in text large enough for the back of the room</source>
        <translation>Le graphique seul, en texte assez grand pour le fond de la salle</translation>
    </message>
</context>
<context>
    <name>QuestionForm</name>
    <message>
        <source>&amp;Question:</source>
        <translation>&amp;Question&#xa0;:</translation>
    </message>
    <message>
        <source>any</source>
        <translation>quelconques</translation>
    </message>
    <message>
        <source>some K share a birthday</source>
        <translation>K personnes quelconques partagent un anniversaire</translation>
    </message>
    <message>
        <source>given</source>
        <translation>personne donnée</translation>
    </message>
    <message>
        <source>at least K-1 share the birthday of one given person outside the group</source>
        <translation>au moins K-1 partagent l&apos;anniversaire d&apos;une personne donnée hors du groupe</translation>
    </message>
    <message>
        <source>everyone</source>
        <translation>tout le monde</translation>
    </message>
    <message>
        <source>no one has a birthday of their own</source>
        <translation>personne n&apos;est seul à avoir son anniversaire</translation>
    </message>
    <message>
        <source>pairs</source>
        <translation>paires</translation>
    </message>
    <message>
        <source>the expected number of pairs (groups of K) that share</source>
        <translation>l&apos;espérance du nombre de paires (groupes de K) ayant le même anniversaire</translation>
    </message>
    <message>
        <source>At &amp;least (K):</source>
        <translation>Au &amp;moins (K)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Within (W days):</source>
        <translation>Écart d&apos;au plus (&amp;W jours)&#xa0;:</translation>
    </message>
    <message>
        <source>Group sizes fro&amp;m:</source>
        <translation>Tailles de groupe &amp;de&#xa0;:</translation>
    </message>
    <message>
        <source>Group sizes &amp;to:</source>
        <translation>Tailles de groupe &amp;à&#xa0;:</translation>
    </message>
    <message>
        <source>Tar&amp;get probability:</source>
        <translation>Probabilité &amp;visée&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Digits:</source>
        <translation>Dé&amp;cimales&#xa0;:</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>365 equally likely days</source>
        <translation>365 jours équiprobables</translation>
    </message>
    <message>
        <source>365 days, February 29 at 1/4 of a day</source>
        <translation>365 jours, le 29 février pour 1/4 de jour</translation>
    </message>
    <message>
        <source>365 days, February 29 at 97/400 of a day</source>
        <translation>365 jours, le 29 février pour 97/400 de jour</translation>
    </message>
    <message>
        <source>days weighed by US births, 2000-2014</source>
        <translation>jours pondérés par les naissances aux États-Unis, 2000-2014</translation>
    </message>
    <message>
        <source>Da&amp;ys:</source>
        <translation>&amp;Jours&#xa0;:</translation>
    </message>
    <message>
        <source>Weig&amp;hts file…</source>
        <translation>Fichier de p&amp;oids…</translation>
    </message>
    <message>
        <source>&amp;No weights</source>
        <translation>&amp;Sans poids</translation>
    </message>
    <message>
        <source>No weights file</source>
        <translation>Aucun fichier de poids</translation>
    </message>
    <message>
        <source>&amp;Approximations</source>
        <translation>Appro&amp;ximations</translation>
    </message>
    <message>
        <source>N, A^L or N!, ...</source>
        <translation>N, A^L ou N!, …</translation>
    </message>
    <message>
        <source>first</source>
        <translation>premier</translation>
    </message>
    <message>
        <source>the chance that the first match comes with person n, and the mean n</source>
        <translation>la probabilité que le premier anniversaire partagé arrive avec la personne n, et le n moyen</translation>
    </message>
</context>
<context>
    <name>RoomFillPanel</name>
    <message>
        <source>Fill a room</source>
        <translation>Remplir une salle</translation>
    </message>
    <message>
        <source>Ctrl+L: add people one at a time until the first match</source>
        <translation>Ctrl+L&#xa0;: ajouter des personnes une à une jusqu&apos;à la première coïncidence</translation>
    </message>
    <message>
        <source>Next person</source>
        <translation>Personne suivante</translation>
    </message>
    <message>
        <source>Space, here: one more person</source>
        <translation>Espace, ici&#xa0;: une personne de plus</translation>
    </message>
    <message>
        <source>People a second</source>
        <translation>Personnes par seconde</translation>
    </message>
    <message>
        <source>People added a second while the room fills</source>
        <translation>Personnes ajoutées par seconde pendant que la salle se remplit</translation>
    </message>
    <message>
        <source> a second</source>
        <translation> par seconde</translation>
    </message>
</context>
<context>
    <name>RoomRunPanel</name>
    <message>
        <source>Try a room</source>
        <translation>Essayer une salle</translation>
    </message>
    <message>
        <source>Room&apos;s &amp;calendar:</source>
        <translation>&amp;Calendrier de la salle&#xa0;:</translation>
    </message>
    <message>
        <source>Room si&amp;ze:</source>
        <translation>&amp;Taille de la salle&#xa0;:</translation>
    </message>
    <message>
        <source>The people in a room: 1 to 1000000</source>
        <translation>Les personnes d&apos;une salle&#xa0;: 1 à 1000000</translation>
    </message>
    <message>
        <source>Follows the target</source>
        <translation>Suit l&apos;objectif</translation>
    </message>
    <message>
        <source>Ctrl+T: the room size is the smallest group that reaches the target probability</source>
        <translation>Ctrl+T&#xa0;: la taille de la salle est le plus petit groupe qui atteint la probabilité visée</translation>
    </message>
    <message>
        <source>Seed, to re&amp;peat a run:</source>
        <translation>Graine, pour &amp;refaire une série&#xa0;:</translation>
    </message>
    <message>
        <source>The same seed draws the same rooms on every machine: 0 to 18446744073709551615</source>
        <translation>La même graine tire les mêmes salles sur toute machine&#xa0;: 0 à 18446744073709551615</translation>
    </message>
    <message>
        <source>Pic&amp;k one room</source>
        <translation>Tirer &amp;une salle</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Run rooms for every size</source>
        <translation>Simuler des salles pour chaque taille</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R: the rooms to run for each of up to 100 group sizes of the chart, drawn on it</source>
        <translation>Ctrl+Maj+R&#xa0;: les salles à simuler pour chacune des 100 tailles de groupe du graphique au plus, tracées dessus</translation>
    </message>
    <message>
        <source>Rooms run</source>
        <translation>Salles simulées</translation>
    </message>
    <message>
        <source>Roo&amp;ms to run:</source>
        <translation>Salles à &amp;simuler&#xa0;:</translation>
    </message>
</context>
<context>
    <name>RoomView</name>
    <message>
        <source>Shared days</source>
        <translation>Jours partagés</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Shared birthday probabilities</source>
        <translation>Probabilités d&apos;anniversaires partagés</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explication</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in the web browser</source>
        <translation>Ouvre la page d&apos;accueil de l&apos;auteur dans le navigateur web</translation>
    </message>
    <message>
        <source>Probability table</source>
        <translation>Table des probabilités</translation>
    </message>
    <message>
        <source>E&amp;xplore other questions…</source>
        <translation>E&amp;xplorer d&apos;autres questions…</translation>
    </message>
    <message>
        <source>The maker&apos;s home page could not be opened in a web browser. Its address is:

%1</source>
        <translation>La page d&apos;accueil de l&apos;auteur n&apos;a pas pu être ouverte dans un navigateur web. Son adresse est&#xa0;:

%1</translation>
    </message>
    <message>
        <source>The explorer could not be started: %1 is missing or cannot be run.</source>
        <translation>L&apos;explorateur n&apos;a pas pu être lancé&#xa0;: %1 est absent ou ne peut pas être exécuté.</translation>
    </message>
    <message>
        <source>This program lists the probability that at least two people share
a common birthday in a room containing N people.</source>
        <translation>Ce programme donne la probabilité qu&apos;au moins deux personnes d&apos;une
salle de N personnes aient le même anniversaire.</translation>
    </message>
    <message>
        <source>Two columns of probabilities are listed to the right. The first
ignores leap years; the second takes February 29 birthdays into
account. That changes the figures only slightly, but it makes the
solution considerably harder to understand.</source>
        <translation>Deux colonnes de probabilités figurent à droite. La première
ignore les années bissextiles&#xa0;; la seconde tient compte des
anniversaires le 29 février. Les chiffres n&apos;en changent que peu,
mais la solution devient bien plus difficile à comprendre.</translation>
    </message>
    <message>
        <source>The case without leap years comes first.</source>
        <translation>Commençons par le cas sans années bissextiles.</translation>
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
        <translation>Dans un problème de probabilités, «&#xa0;au moins&#xa0;» invite à calculer
la probabilité qu&apos;il n&apos;y en ait aucun, puis à la soustraire de 1.
Pour 2 personnes, la probabilité qu&apos;elles n&apos;aient pas le même
anniversaire, notée P(2), vaut 364/365&#xa0;: la seconde doit éviter
l&apos;anniversaire de la première et a donc 364 jours possibles. (La
probabilité d&apos;un événement est le nombre de cas favorables divisé
par le nombre de cas possibles.)
Pour trois personnes, la probabilité qu&apos;aucun ne soit partagé est
P(3)=(364/365)*(363/365). Pour quatre, c&apos;est P(4)=P(3)*362/365,
car les trois premières ont pris 3 jours et la quatrième doit
choisir parmi les 362 restants. Et ainsi de suite.</translation>
    </message>
    <message>
        <source>The probability of shared birthdays is then 1 minus the
probability of no shared birthdays.</source>
        <translation>La probabilité d&apos;anniversaires partagés est alors 1 moins la
probabilité qu&apos;aucun anniversaire ne soit partagé.</translation>
    </message>
    <message>
        <source>Taking leap years into account makes the problem considerably
harder to solve. A page on the maker&apos;s web site works through
the details:</source>
        <translation>Tenir compte des années bissextiles rend le problème bien plus
difficile. Une page du site web de l&apos;auteur en détaille la
solution&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TextPanel</name>
    <message>
        <source>This text was not inserted: it holds %L1 characters, and the panel takes at most %L2 at a time.</source>
        <translation>Ce texte n&apos;a pas été inséré&#xa0;: il compte %L1 caractères, et le panneau en accepte au plus %L2 à la fois.</translation>
    </message>
    <message>
        <source>This text was not inserted: it would make a line run for %L1 characters with no space or other place to break it, and the panel takes at most %L2 such characters in a row.</source>
        <translation>Ce texte n&apos;a pas été inséré&#xa0;: une ligne compterait %L1 caractères sans espace ni autre endroit où la couper, et le panneau en accepte au plus %L2 d&apos;affilée.</translation>
    </message>
</context>
<context>
    <name>YourRoomPanel</name>
    <message>
        <source>Your room</source>
        <translation>Votre salle</translation>
    </message>
    <message>
        <source>Birthdays of your room</source>
        <translation>Anniversaires de votre salle</translation>
    </message>
    <message>
        <source>Lines that are not dates</source>
        <translation>Lignes qui ne sont pas des dates</translation>
    </message>
    <message>
        <source>&amp;Birthdays, one a line, as text or CSV:</source>
        <translation>Anniversaires, un par ligne, en te&amp;xte ou CSV&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Open a saved list…</source>
        <translation>&amp;Ouvrir une liste enregistrée…</translation>
    </message>
    <message>
        <source>&amp;Invite the class…</source>
        <translation>&amp;Inviter la classe…</translation>
    </message>
    <message>
        <source>The class sends its birthdays from their phones, on this network</source>
        <translation>La classe envoie ses anniversaires depuis ses téléphones, sur ce réseau</translation>
    </message>
    <message>
        <source>&amp;Save the list…</source>
        <translation>En&amp;registrer la liste…</translation>
    </message>
</context>
<context>
    <name>explorer::BirthdayChart</name>
    <message>
        <source>group size (people)</source>
        <translation>taille du groupe (personnes)</translation>
    </message>
    <message>
        <source>target %1</source>
        <translation>objectif %1</translation>
    </message>
    <message>
        <source>%1: %2 people reach %3.</source>
        <translation>%1&#xa0;: %2 personnes atteignent %3.</translation>
    </message>
    <message>
        <source>%1 reaches the target</source>
        <translation>%1 atteint l&apos;objectif</translation>
    </message>
    <message>
        <source>your room</source>
        <translation>votre salle</translation>
    </message>
    <message>
        <source>your room: @xPoint</source>
        <translation>votre salle&#xa0;: @xPoint</translation>
    </message>
    <message>
        <source>Your room of %1 people has a chance of %2.</source>
        <translation>Votre salle de %1 personnes a une probabilité de %2.</translation>
    </message>
    <message>
        <source>simulated rooms (mean, 95 %)</source>
        <translation>salles simulées (moyenne, 95 %)</translation>
    </message>
    <message>
        <source>simulated rooms (share, 95 %)</source>
        <translation>salles simulées (proportion, 95 %)</translation>
    </message>
    <message>
        <source>Rooms were run for %1 group sizes.</source>
        <translation>Des salles ont été simulées pour %1 tailles de groupe.</translation>
    </message>
    <message>
        <source>expected number that share</source>
        <translation>espérance du nombre qui partagent</translation>
    </message>
    <message>
        <source>probability</source>
        <translation>probabilité</translation>
    </message>
    <message>
        <source>Point at the chart, or press Left and Right in it, to read the exact values.</source>
        <translation>Survolez le graphique, ou utilisez les flèches gauche et droite, pour lire les valeurs exactes.</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>(1 in %1)</source>
        <translation>(1 sur %1)</translation>
    </message>
    <message>
        <source>%1 people: %2</source>
        <translation>%1 personnes&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 median: %2</source>
        <translation>%1 médiane&#xa0;: %2</translation>
    </message>
    <message>
        <source>In %1, the first match comes by person %2 in half the rooms.</source>
        <translation>Dans %1, le premier anniversaire partagé arrive au plus tard avec la personne %2 dans la moitié des salles.</translation>
    </message>
    <message>
        <source>In %1, the first match comes by person %2 with a chance of %3.</source>
        <translation>Dans %1, le premier anniversaire partagé arrive au plus tard avec la personne %2 avec une probabilité de %3.</translation>
    </message>
    <message>
        <source>%1 mean: %2</source>
        <translation>%1 moyenne&#xa0;: %2</translation>
    </message>
    <message>
        <source>In %1, the first match comes with person %2 on average.</source>
        <translation>Dans %1, le premier anniversaire partagé arrive en moyenne avec la personne %2.</translation>
    </message>
    <message>
        <source>filled rooms (%1), the share that took n people</source>
        <translation>salles remplies (%1), la part qui a pris n personnes</translation>
    </message>
    <message numerus="yes">
        <source>%n room(s) were filled to their first match.</source>
        <translation>
            <numerusform>%n salle a été remplie jusqu&apos;au premier anniversaire partagé.</numerusform>
            <numerusform>%n salles ont été remplies jusqu&apos;au premier anniversaire partagé.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 quantile %2: %3</source>
        <translation>%1 quantile %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>explorer::BirthdayChartView</name>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
</context>
<context>
    <name>explorer::CalendarView</name>
    <message>
        <source>Calendar of the room</source>
        <translation>Calendrier de la salle</translation>
    </message>
    <message>
        <source>%1: counts as shared</source>
        <translation>%1&#xa0;: compte comme partagé</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n person(s)</source>
        <translation>
            <numerusform>%1&#xa0;: %n personne</numerusform>
            <numerusform>%1&#xa0;: %n personnes</numerusform>
        </translation>
    </message>
    <message>
        <source>No day is shared.</source>
        <translation>Aucun jour n&apos;est partagé.</translation>
    </message>
</context>
<context>
    <name>explorer::ClassPage</name>
    <message>
        <source>Your birthday for the class</source>
        <translation>Ton anniversaire pour la classe</translation>
    </message>
    <message>
        <source>Pick the month and the day of your birthday.</source>
        <translation>Choisis le mois et le jour de ton anniversaire.</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Choose a day for me</source>
        <translation>Choisis un jour pour moi</translation>
    </message>
    <message>
        <source>Would rather not give your birthday? A day drawn at random counts just the same.</source>
        <translation>Tu préfères ne pas donner ton anniversaire&#xa0;? Un jour tiré au hasard compte tout autant.</translation>
    </message>
    <message>
        <source>No name is asked for and nothing is saved: your day stays in the teacher&apos;s window until the room is closed.</source>
        <translation>Aucun nom n&apos;est demandé et rien n&apos;est enregistré&#xa0;: ton jour reste dans la fenêtre de l&apos;enseignant jusqu&apos;à la fermeture de la salle.</translation>
    </message>
    <message>
        <source>Thank you: %1 is in the room. Send again to change it.</source>
        <extracomment>%1 is a date: &quot;March 3&quot;.</extracomment>
        <translation>Merci&#xa0;: le %1 est dans la salle. Envoie de nouveau pour le changer.</translation>
    </message>
    <message>
        <source>Changed: your day in the room is now %1.</source>
        <extracomment>%1 is a date: &quot;March 3&quot;.</extracomment>
        <translation>Modifié&#xa0;: ton jour dans la salle est maintenant le %1.</translation>
    </message>
    <message>
        <source>Pick a month and a day, then send.</source>
        <translation>Choisis un mois et un jour, puis envoie.</translation>
    </message>
    <message>
        <source>That month has no such day: pick another day.</source>
        <translation>Ce mois n&apos;a pas ce jour&#xa0;: choisis un autre jour.</translation>
    </message>
    <message>
        <source>The room is paused for a moment: send again when it goes on.</source>
        <translation>La salle est en pause un instant&#xa0;: envoie de nouveau quand elle reprend.</translation>
    </message>
    <message>
        <source>The room is full: it takes a thousand birthdays.</source>
        <translation>La salle est pleine&#xa0;: elle accueille mille anniversaires.</translation>
    </message>
    <message>
        <source>This page is out of date: open the room&apos;s address again.</source>
        <translation>Cette page n&apos;est plus à jour&#xa0;: ouvre de nouveau l&apos;adresse de la salle.</translation>
    </message>
</context>
<context>
    <name>explorer::ClassRoomDialog</name>
    <message>
        <source>The room cannot be opened on %1: %2</source>
        <translation>La salle ne peut pas être ouverte sur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <translation>Code QR de %1</translation>
    </message>
    <message>
        <source>Joined: %1. Birthdays sent: %2.</source>
        <translation>Connectés&#xa0;: %1. Anniversaires envoyés&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Birthday %1 is the first to share a day: %2.</source>
        <extracomment>%1 is the birthday&apos;s place in the order they came, %2 its date: &quot;March 3&quot;.</extracomment>
        <translation>L&apos;anniversaire n°&#xa0;%1 est le premier à partager un jour&#xa0;: le %2.</translation>
    </message>
    <message>
        <source>No two share a birthday yet. The next one shares a day with probability %1 = %2.</source>
        <extracomment>%1 is a fraction, &quot;23/365&quot;; %2 the same as a decimal.</extracomment>
        <translation>Personne n&apos;a encore le même anniversaire qu&apos;un autre. Le prochain tombe sur un jour déjà pris avec une probabilité de %1 = %2.</translation>
    </message>
</context>
<context>
    <name>explorer::ErrorChartView</name>
    <message>
        <source>Errors of the approximations</source>
        <translation>Erreurs des approximations</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
</context>
<context>
    <name>explorer::Explainer</name>
    <message>
        <source>being computed</source>
        <translation>en cours de calcul</translation>
    </message>
</context>
<context>
    <name>explorer::ExplorerWindow</name>
    <message>
        <source>no year is chosen: check one, enter days, or open a weights file</source>
        <translation>aucune année choisie&#xa0;: cochez-en une, saisissez des jours ou ouvrez un fichier de poids</translation>
    </message>
    <message>
        <source>the group sizes end before they start</source>
        <translation>les tailles de groupe finissent avant de commencer</translation>
    </message>
    <message>
        <source>each field holds one group size: the range runs from the first to the second</source>
        <translation>chaque champ contient une taille de groupe&#xa0;: la plage va du premier au second</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Calcul en cours</translation>
    </message>
    <message>
        <source>Widen the range</source>
        <translation>Élargir la plage</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Calcul en cours…</translation>
    </message>
    <message>
        <source>Save Chart as PNG</source>
        <translation>Enregistrer le graphique en PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Chart as SVG</source>
        <translation>Enregistrer le graphique en SVG</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dessins SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Table as CSV</source>
        <translation>Enregistrer la table en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The question saved last time had values the form does not take; these fields are back at their defaults: %1.</source>
        <translation>La question enregistrée la dernière fois avait des valeurs que le formulaire n&apos;accepte pas&#xa0;; ces champs sont revenus à leurs valeurs par défaut&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Reading the weights file…</source>
        <translation>Lecture du fichier de poids…</translation>
    </message>
    <message>
        <source>Show %1 to %2 people</source>
        <translation>Afficher de %1 à %2 personnes</translation>
    </message>
    <message>
        <source>The target is reached outside the range: widen it to show where</source>
        <translation>L&apos;objectif est atteint hors de la plage&#xa0;: élargissez-la pour voir où</translation>
    </message>
</context>
<context>
    <name>explorer::Exports</name>
    <message>
        <source>Save Chart as PNG</source>
        <translation>Enregistrer le graphique en PNG</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>Width of the picture in pixels (the chart is %1 × %2 on the screen; the height keeps its proportions):</source>
        <translation>Largeur de l&apos;image en pixels (le graphique mesure %1 × %2 à l&apos;écran&#xa0;; la hauteur garde les proportions)&#xa0;:</translation>
    </message>
    <message>
        <source>Save Chart as SVG</source>
        <translation>Enregistrer le graphique en SVG</translation>
    </message>
    <message>
        <source>Years: %1. Group sizes %2 to %3.</source>
        <translation>Années&#xa0;: %1. Tailles de groupe de %2 à %3.</translation>
    </message>
    <message>
        <source>Target probability %1.</source>
        <translation>Probabilité visée %1.</translation>
    </message>
    <message>
        <source>Save Table as CSV</source>
        <translation>Enregistrer la table en CSV</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>explorer::LogTicksItem</name>
    <message>
        <source>1 in %1</source>
        <translation>1 sur %1</translation>
    </message>
</context>
<context>
    <name>explorer::QuestionForm</name>
    <message>
        <source>K or more share a day: 2 to 1000000</source>
        <translation>K personnes ou plus partagent un jour&#xa0;: 2 à 1000000</translation>
    </message>
    <message>
        <source>Birthdays at most W days apart count as shared: 0 to 10^18</source>
        <translation>Des anniversaires séparés d&apos;au plus W jours comptent comme partagés&#xa0;: 0 à 10^18</translation>
    </message>
    <message>
        <source>The smallest group size: 0 to 10^18, as 100 or 10^6</source>
        <translation>La plus petite taille de groupe&#xa0;: 0 à 10^18, comme 100 ou 10^6</translation>
    </message>
    <message>
        <source>The largest group size: 0 to 10^18, as 100 or 10^6</source>
        <translation>La plus grande taille de groupe&#xa0;: 0 à 10^18, comme 100 ou 10^6</translation>
    </message>
    <message>
        <source>Open a Weights File</source>
        <translation>Ouvrir un fichier de poids</translation>
    </message>
    <message>
        <source>Birth counts (*.csv *.txt);;All files (*)</source>
        <translation>Nombres de naissances (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>No weights file</source>
        <translation>Aucun fichier de poids</translation>
    </message>
    <message>
        <source>The probability to reach: 0 &lt; P &lt; 1, as %1 or 1/3</source>
        <translation>La probabilité à atteindre&#xa0;: 0 &lt; P &lt; 1, comme %1 ou 1/3</translation>
    </message>
    <message>
        <source>More years of equally likely days, comma-separated: N, A^L (an alphabet to a length) or N!, 1 to 2^256</source>
        <translation>D&apos;autres années de jours équiprobables, séparées par des virgules&#xa0;: N, A^L (un alphabet à une longueur) ou N!, 1 à 2^256</translation>
    </message>
</context>
<context>
    <name>explorer::ResultModel</name>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
</context>
<context>
    <name>explorer::RoomFillPanel</name>
    <message>
        <source>person %1</source>
        <translation>la personne %1</translation>
    </message>
    <message>
        <source>persons %1 and %2</source>
        <translation>les personnes %1 et %2</translation>
    </message>
    <message>
        <source>Fill a room</source>
        <translation>Remplir une salle</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Person %1</source>
        <translation>La personne %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, born on %2, is at most %n day(s) apart from %3, born on %4.</source>
        <translation>
            <numerusform>%1, née le %2, est à au plus %n jour de %3, née le %4.</numerusform>
            <numerusform>%1, née le %2, est à au plus %n jours de %3, née le %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shares %2 with %3.</source>
        <translation>%1 partage le %2 avec %3.</translation>
    </message>
    <message>
        <source>%1 shares the given person&apos;s birthday, %2.</source>
        <translation>%1 partage l&apos;anniversaire de la personne donnée, le %2.</translation>
    </message>
    <message>
        <source>%1 shares the given person&apos;s birthday, %2, with %3.</source>
        <translation>%1 partage avec %3 l&apos;anniversaire de la personne donnée, le %2.</translation>
    </message>
    <message>
        <source>With %1, no one is alone on a birthday.</source>
        <translation>Avec %1, plus personne n&apos;est seul à un anniversaire.</translation>
    </message>
    <message>
        <source>%1 people and no match yet: the room is full.</source>
        <translation>%1 personnes et pas encore de coïncidence&#xa0;: la salle est pleine.</translation>
    </message>
    <message numerus="yes">
        <source>%n person(s), no match yet.</source>
        <translation>
            <numerusform>%n personne, pas encore de coïncidence.</numerusform>
            <numerusform>%n personnes, pas encore de coïncidence.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 room filled, taking %1 people.</source>
        <translation>1 salle remplie, avec %1 personnes.</translation>
    </message>
    <message>
        <source>%1 rooms filled, taking %2 people (on average %3).</source>
        <translation>%1 salles remplies, avec %2 personnes (en moyenne %3).</translation>
    </message>
    <message>
        <source>Filling room %1 — %2</source>
        <extracomment>%2 is a whole sentence: &quot;Person 29 shares March 3 with person 7.&quot;</extracomment>
        <translation>Remplissage de la salle %1 — %2</translation>
    </message>
    <message numerus="yes">
        <source>Filling room %1, %Ln person(s)</source>
        <translation>
            <numerusform>Remplissage de la salle %1, %Ln personne</numerusform>
            <numerusform>Remplissage de la salle %1, %Ln personnes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explorer::RoomPanel</name>
    <message>
        <source>MMMM d</source>
        <comment>A day of the year in the form QDate writes: MMMM is the month&apos;s name, d the day</comment>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>jour %1</translation>
    </message>
    <message>
        <source>rooms are drawn for the named years, weights files and days</source>
        <translation>les salles sont tirées pour les années nommées, les fichiers de poids et les jours</translation>
    </message>
    <message>
        <source>rooms are drawn for years of at most 1000000 days, not %1</source>
        <translation>les salles sont tirées pour des années d&apos;au plus 1000000 jours, pas %1</translation>
    </message>
</context>
<context>
    <name>explorer::RoomResults</name>
    <message numerus="yes">
        <source>%1 rooms: on average %2 pairs had birthdays at most %n day(s) apart.</source>
        <translation>
            <numerusform>%1 salles&#xa0;: en moyenne, %2 paires avaient des anniversaires séparés d&apos;au plus %n jour.</numerusform>
            <numerusform>%1 salles&#xa0;: en moyenne, %2 paires avaient des anniversaires séparés d&apos;au plus %n jours.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 rooms: on average %2 groups of %3 people shared a birthday.</source>
        <extracomment>%1 is a number of rooms, %2 the mean number of groups, %3 the people in a group.</extracomment>
        <translation>%1 salles&#xa0;: en moyenne, %2 groupes de %3 personnes avaient le même anniversaire.</translation>
    </message>
    <message numerus="yes">
        <source>In %2 of %1 rooms, two people had birthdays at most %n day(s) apart.</source>
        <translation>
            <numerusform>Dans %2 salles sur %1, deux personnes avaient des anniversaires séparés d&apos;au plus %n jour.</numerusform>
            <numerusform>Dans %2 salles sur %1, deux personnes avaient des anniversaires séparés d&apos;au plus %n jours.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %2 of %1 rooms, at least %3 people shared a birthday.</source>
        <extracomment>%1 rooms were run, and %2 of them had at least %3 people sharing a birthday.</extracomment>
        <translation>Dans %2 salles sur %1, au moins %3 personnes avaient le même anniversaire.</translation>
    </message>
    <message numerus="yes">
        <source>In %2 of %1 rooms, someone had a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>Dans %2 salles sur %1, quelqu&apos;un avait son anniversaire à au plus %n jour de celui de la personne donnée.</numerusform>
            <numerusform>Dans %2 salles sur %1, quelqu&apos;un avait son anniversaire à au plus %n jours de celui de la personne donnée.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %2 of %1 rooms, someone had the given person&apos;s birthday.</source>
        <translation>Dans %2 salles sur %1, quelqu&apos;un avait l&apos;anniversaire de la personne donnée.</translation>
    </message>
    <message numerus="yes">
        <source>In %2 of %1 rooms, at least %3 people had a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>Dans %2 salles sur %1, au moins %3 personnes avaient leur anniversaire à au plus %n jour de celui de la personne donnée.</numerusform>
            <numerusform>Dans %2 salles sur %1, au moins %3 personnes avaient leur anniversaire à au plus %n jours de celui de la personne donnée.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %2 of %1 rooms, at least %3 people had the given person&apos;s birthday.</source>
        <translation>Dans %2 salles sur %1, au moins %3 personnes avaient l&apos;anniversaire de la personne donnée.</translation>
    </message>
    <message>
        <source>In %2 of %1 rooms, everyone shared a birthday with someone.</source>
        <translation>Dans %2 salles sur %1, chacun avait le même anniversaire qu&apos;une autre personne.</translation>
    </message>
    <message>
        <source>Relative frequency %1 (95 % confidence interval %2 to %3).</source>
        <extracomment>%1 is the share of the rooms run that had the event; %2 to %3 is its interval.</extracomment>
        <translation>Fréquence observée %1 (intervalle de confiance à 95&#xa0;%&#xa0;: %2 à %3).</translation>
    </message>
    <message>
        <source>The run was stopped.</source>
        <translation>La simulation a été arrêtée.</translation>
    </message>
    <message numerus="yes">
        <source>%1: two of them have birthdays at most %n day(s) apart.</source>
        <translation>
            <numerusform>%1&#xa0;: deux d&apos;entre elles ont des anniversaires séparés d&apos;au plus %n jour.</numerusform>
            <numerusform>%1&#xa0;: deux d&apos;entre elles ont des anniversaires séparés d&apos;au plus %n jours.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: no two of them have birthdays at most %n day(s) apart.</source>
        <translation>
            <numerusform>%1&#xa0;: aucune n&apos;a son anniversaire à au plus %n jour de celui d&apos;une autre.</numerusform>
            <numerusform>%1&#xa0;: aucune n&apos;a son anniversaire à au plus %n jours de celui d&apos;une autre.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: at least %2 of them share a birthday.</source>
        <translation>%1&#xa0;: au moins %2 d&apos;entre elles ont le même anniversaire.</translation>
    </message>
    <message>
        <source>%1: no %2 of them share a birthday.</source>
        <translation>%1&#xa0;: il n&apos;y en a pas %2 qui aient le même anniversaire.</translation>
    </message>
    <message numerus="yes">
        <source>%1: someone has a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>%1&#xa0;: quelqu&apos;un a son anniversaire à au plus %n jour de celui de la personne donnée.</numerusform>
            <numerusform>%1&#xa0;: quelqu&apos;un a son anniversaire à au plus %n jours de celui de la personne donnée.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: no one has a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>%1&#xa0;: personne n&apos;a son anniversaire à au plus %n jour de celui de la personne donnée.</numerusform>
            <numerusform>%1&#xa0;: personne n&apos;a son anniversaire à au plus %n jours de celui de la personne donnée.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: someone has the given person&apos;s birthday.</source>
        <translation>%1&#xa0;: quelqu&apos;un a l&apos;anniversaire de la personne donnée.</translation>
    </message>
    <message>
        <source>%1: no one has the given person&apos;s birthday.</source>
        <translation>%1&#xa0;: personne n&apos;a l&apos;anniversaire de la personne donnée.</translation>
    </message>
    <message numerus="yes">
        <source>%1: at least %2 of them have a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>%1&#xa0;: au moins %2 d&apos;entre elles ont leur anniversaire à au plus %n jour de celui de la personne donnée.</numerusform>
            <numerusform>%1&#xa0;: au moins %2 d&apos;entre elles ont leur anniversaire à au plus %n jours de celui de la personne donnée.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: fewer than %2 of them have a birthday at most %n day(s) from the given person&apos;s.</source>
        <translation>
            <numerusform>%1&#xa0;: moins de %2 d&apos;entre elles ont leur anniversaire à au plus %n jour de celui de la personne donnée.</numerusform>
            <numerusform>%1&#xa0;: moins de %2 d&apos;entre elles ont leur anniversaire à au plus %n jours de celui de la personne donnée.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: at least %2 of them have the given person&apos;s birthday.</source>
        <translation>%1&#xa0;: au moins %2 d&apos;entre elles ont l&apos;anniversaire de la personne donnée.</translation>
    </message>
    <message>
        <source>%1: fewer than %2 of them have the given person&apos;s birthday.</source>
        <translation>%1&#xa0;: moins de %2 d&apos;entre elles ont l&apos;anniversaire de la personne donnée.</translation>
    </message>
    <message>
        <source>%1: everyone shares a birthday with someone.</source>
        <translation>%1&#xa0;: chacune a le même anniversaire qu&apos;une autre.</translation>
    </message>
    <message>
        <source>%1: not everyone shares a birthday with someone.</source>
        <translation>%1&#xa0;: certaines n&apos;ont le même anniversaire que personne.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 pairs have birthdays at most %n day(s) apart.</source>
        <extracomment>%2 is the number of pairs found in the room.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %2 paires ont des anniversaires séparés d&apos;au plus %n jour.</numerusform>
            <numerusform>%1&#xa0;: %2 paires ont des anniversaires séparés d&apos;au plus %n jours.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 groups of %3 share a birthday.</source>
        <extracomment>%2 is the number of groups found in the room, %3 the people in a group.</extracomment>
        <translation>%1&#xa0;: %2 groupes de %3 ont le même anniversaire.</translation>
    </message>
</context>
<context>
    <name>explorer::RoomRunPanel</name>
    <message>
        <source>Run %1 rooms</source>
        <translation>Simuler %1 salles</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>No exact value: %1</source>
        <translation>Pas de valeur exacte&#xa0;: %1</translation>
    </message>
    <message>
        <source>Exact expectation: %1</source>
        <translation>Espérance exacte&#xa0;: %1</translation>
    </message>
    <message>
        <source>Exact probability: %1</source>
        <translation>Probabilité exacte&#xa0;: %1</translation>
    </message>
    <message>
        <source>A room holds 1 to 1000000 people</source>
        <translation>Une salle compte de 1 à 1000000 personnes</translation>
    </message>
    <message>
        <source>A seed is a whole number from 0 to 18446744073709551615</source>
        <translation>Une graine est un nombre entier de 0 à 18446744073709551615</translation>
    </message>
    <message>
        <source>Running %1 rooms of %2 people…</source>
        <translation>Simulation de %1 salles de %2 personnes…</translation>
    </message>
    <message>
        <source>Rooms were run for %1 group sizes; the chart shows each with its 95 % interval.</source>
        <translation>Des salles ont été simulées pour %1 tailles de groupe&#xa0;; le graphique montre chacune avec son intervalle de confiance à 95&#xa0;%.</translation>
    </message>
    <message>
        <source>Running %1 rooms of %2 people (size %3 of %4)…</source>
        <translation>Simulation de %1 salles de %2 personnes (taille %3 sur %4)…</translation>
    </message>
    <message numerus="yes">
        <source>Room %1 of seed %2, %Ln person(s)</source>
        <translation>
            <numerusform>Salle %1 de la graine %2, %Ln personne</numerusform>
            <numerusform>Salle %1 de la graine %2, %Ln personnes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explorer::RoomView</name>
    <message>
        <source>The given person: %1</source>
        <translation>La personne donnée&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n person(s)</source>
        <translation>
            <numerusform>%1&#xa0;: %n personne</numerusform>
            <numerusform>%1&#xa0;: %n personnes</numerusform>
        </translation>
    </message>
    <message>
        <source>No day is shared</source>
        <translation>Aucun jour n&apos;est partagé</translation>
    </message>
    <message>
        <source>No one shares the given person&apos;s birthday</source>
        <translation>Personne ne partage l&apos;anniversaire de la personne donnée</translation>
    </message>
    <message numerus="yes">
        <source>%n person(s) share(s) the given person&apos;s birthday</source>
        <translation>
            <numerusform>%n personne partage l&apos;anniversaire de la personne donnée</numerusform>
            <numerusform>%n personnes partagent l&apos;anniversaire de la personne donnée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %2: %n day(s) apart</source>
        <translation>
            <numerusform>%1 et %2&#xa0;: %n jour d&apos;écart</numerusform>
            <numerusform>%1 et %2&#xa0;: %n jours d&apos;écart</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explorer::YourRoomPanel</name>
    <message>
        <source>Accepted: %1. Nothing entered is stored.</source>
        <translation>Acceptés&#xa0;: %1. Rien de ce qui est saisi n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>Open a List of Birthdays</source>
        <translation>Ouvrir une liste d&apos;anniversaires</translation>
    </message>
    <message>
        <source>Lists of birthdays (*.txt *.csv);;All files (*)</source>
        <translation>Listes d&apos;anniversaires (*.txt *.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cannot read %1 as a list of birthdays.</source>
        <translation>Impossible de lire %1 comme liste d&apos;anniversaires.</translation>
    </message>
    <message>
        <source>No exact value: %1</source>
        <translation>Pas de valeur exacte&#xa0;: %1</translation>
    </message>
    <message>
        <source>3/5 is read as 3 May, day first, as the locale writes dates.</source>
        <translation>3/5 se lit 3 mai, le jour d&apos;abord, comme la langue locale écrit les dates.</translation>
    </message>
    <message>
        <source>3/5 is read as March 5, month first, as the locale writes dates.</source>
        <translation>3/5 se lit 5 mars, le mois d&apos;abord, comme la langue locale écrit les dates.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No line holds a date.</source>
        <translation>Aucune ligne ne contient de date.</translation>
    </message>
    <message>
        <source>Your room is read on the calendar: choose a year of dates (365, quarter, gregorian, us-births or a weights file of dates).</source>
        <translation>Votre salle se lit sur le calendrier&#xa0;: choisissez une année de dates (365, quarter, gregorian, us-births ou un fichier de poids à dates).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no month from 1 to 12</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas de mois de 1 à 12</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no day %2 in %3</source>
        <extracomment>%2 is a day&apos;s number, %3 a month&apos;s name.</extracomment>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: il n&apos;y a pas de jour %2 en %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date: %2 has no February 29</source>
        <extracomment>%2 is a year.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date&#xa0;: %2 n&apos;a pas de 29 février</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has too few columns</source>
        <translation>«&#xa0;%1&#xa0;» a trop peu de colonnes</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date such as 2024-03-03 or 03-03</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date comme 2024-03-03 ou 03-03</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date such as 3/5 or 3/5/2024</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date comme 3/5 ou 3/5/2024</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date</translation>
    </message>
    <message>
        <source>2024-03-03, 03-03, 3/5, March 3, or CSV columns</source>
        <extracomment>The forms of a date the field reads. A month&apos;s name may be written as the language writes it (&quot;3. März&quot;, &quot;3 mars&quot;, &quot;3 de marzo&quot;); 3/5 is read in the locale&apos;s order.</extracomment>
        <translation>2024-03-03, 03-03, 3/5, 3 mars, ou colonnes CSV</translation>
    </message>
    <message>
        <source>The expected number in a room of %1 is %2.</source>
        <translation>L&apos;espérance dans une salle de %1 personnes est %2.</translation>
    </message>
    <message>
        <source>A room of %1 has this with probability %2.</source>
        <translation>Cela arrive dans une salle de %1 personnes avec une probabilité de %2.</translation>
    </message>
    <message>
        <source>A room of %1 has it with probability %2; yours does not.</source>
        <translation>Cela arrive dans une salle de %1 personnes avec une probabilité de %2&#xa0;; pas dans la vôtre.</translation>
    </message>
    <message numerus="yes">
        <source>%n person(s).</source>
        <translation>
            <numerusform>%n personne.</numerusform>
            <numerusform>%n personnes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) not read.</source>
        <translation>
            <numerusform>%n ligne non lue.</numerusform>
            <numerusform>%n lignes non lues.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your room, %Ln person(s)</source>
        <translation>
            <numerusform>Votre salle, %Ln personne</numerusform>
            <numerusform>Votre salle, %Ln personnes</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the room&apos;s birthdays</source>
        <translation>Enregistrer les anniversaires de la salle</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
</context>
</TS>
