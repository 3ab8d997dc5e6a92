/*
 * Builds the rich text that tells how a group's value comes about, followed by the values
 * themselves. explanationOf() makes one Explanation for the request and size, then walks the
 * models: the first equally likely year goes to ofEqualDays(), the first weighted one to
 * ofWeightedDays(), and the question First gets the single text of ofFirst(). The methods fill
 * translated sentences with the request's numbers and pick the wording by question, K and W.
 * Probabilities are not calculated here: they arrive as text in values, and only the count of
 * pairs and its mean are worked out on the spot.
 */
#include "explanation.h"
#include "localfigures.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace explorer {

namespace {

// Holds the request, the group size and their written forms for the length of one explanationOf()
// call, so each method needs at most the model.
class Explanation
{
    // Gives this plain class a tr() under the context "Explanation"; explanationOf() borrows it,
    // so all the texts share that context.
    Q_DECLARE_TR_FUNCTIONS(Explanation)

public:
    Explanation(const calculator::Request &request, const calculator::Integer &people)
        : m_request(request), m_people(people), n(QString::fromStdString(people.toString())),
          K(QString::number(request.atLeast)), W(QString::number(request.within))
    { }

    QString ofEqualDays(const calculator::Model &model) const;
    QString ofWeightedDays(const calculator::Model &model) const;
    // The first match, in any year: the same words for every year.
    QString ofFirst() const;

private:
    QString anyOfEqualDays(const calculator::Model &model) const;
    QString givenOfEqualDays(const calculator::Model &model) const;
    // The model's days, as a number where it is short enough to read, else as the column's name.
    static QString daysOf(const calculator::Model &model);
    // Returns the model's days less i: "364", or "(2^64 − 22)".
    static QString daysLess(const calculator::Model &model, const calculator::Integer &i);
    static QString weightedYear(const calculator::Model &model);

    // References to the caller's objects, not copies: an Explanation must not outlive the request
    // and size it was made from.
    const calculator::Request &m_request;
    const calculator::Integer &m_people;
    // The group size, atLeast and within as text, made once since nearly every sentence needs some
    // of them.
    const QString n;
    const QString K;
    const QString W;
};

// Numbers this long or shorter are written out; longer ones by the column's name.
constexpr int kLongestWritten = 15;

const calculator::Integer kOne(1);

// Returns the series of terms x^j/j! for j from 0 to most, in rich text: "1 + x + x²/2!", or
// with the terms between the third and the last left out, "1 + x + x²/2! + … + x⁹/9!". Where x
// is more than one letter, its powers are bracketed: "(px)²/2!".
QString seriesUpTo(unsigned long most, const QString &x)
{
    // "px" must become "(px)" before it is raised, or the power would seem to belong to x alone.
    const QString base = x.size() > 1 ? QStringLiteral("(%1)").arg(x) : x;
    const auto term = [&](unsigned long j) {
        if (j == 0)
            return QStringLiteral("1");
        if (j == 1)
            return x;
        return QStringLiteral("%1<sup>%2</sup>/%2!").arg(base, QString::number(j));
    };
    QStringList terms;
    // Writes the terms 0 to 2 at most; the last one is added below. With most 1 the result is "1 +
    // x", with 3 all four terms, and with 5 "1 + x + x²/2! + … + x⁵/5!".
    for (unsigned long j = 0; j <= most && j <= 2; ++j)
        terms << term(j);
    // At 3 nothing lies between the third term and the last, so the dots start at 4.
    if (most > 3)
        terms << QStringLiteral("…");
    if (most >= 3)
        terms << term(most);
    return terms.join(QStringLiteral(" + "));
}

QString Explanation::daysOf(const calculator::Model &model)
{
    const std::string days = model.days.toString();
    // 365 is written out; 2^64 has 20 digits, more than the 15 allowed, so the model's name stands
    // for it.
    return QString::fromStdString(days.size() <= kLongestWritten ? days : model.name);
}

QString Explanation::daysLess(const calculator::Model &model, const calculator::Integer &i)
{
    // The first factor of the product takes nothing away, and "(2^64 − 0)" would read oddly.
    if (i == calculator::Integer(0))
        return daysOf(model);
    const std::string days = model.days.toString();
    // The length of the days decides, not that of the difference, so all factors of one product
    // are written in the same style. The long form is bracketed because callers put "/d" after it.
    if (days.size() <= kLongestWritten)
        return QString::fromStdString((model.days - i).toString());
    return QStringLiteral("(%1 − %2)")
        .arg(QString::fromStdString(model.name), QString::fromStdString(i.toString()));
}

// Words the year by the model's name. A quarter day's weight gives February 29 a chance of
// 0.25/365.25, or 1 in 1461; at 97/400 it is 97 in 146097. A name not listed here is put into the
// sentence itself.
QString Explanation::weightedYear(const calculator::Model &model)
{
    if (model.name == "quarter")
        return tr("365 days and February 29 at a quarter of a day's weight");
    if (model.name == "gregorian")
        return tr("365 days and February 29 at 97/400 of a day's weight, as the calendar has it");
    if (model.name == "us-births")
        return tr("the days weighed by the births registered on them in the United States");
    return tr("the days weighed by the counts of %1").arg(QString::fromStdString(model.name));
}

// Used for K = 2 only. The cases go from special to general, each returning: a window of days, a
// group too small to match, a group too large not to, and last the product, which relies on the
// earlier tests for 2 ≤ n ≤ d.
QString Explanation::anyOfEqualDays(const calculator::Model &model) const
{
    const QString d = daysOf(model);
    // The fourth argument is W + 1, the days each person takes up. For 23 people, 365 days and W =
    // 1, the text stands for 341!/(319! × 365^22), as 365 − 23 − 1 = 341 and 365 − 46 = 319.
    if (m_request.within > 0) {
        // Seated around the circle of the year with at least W free days after each birthday.
        return tr("<p>Birthdays at most %1 days apart count as shared, across the end of the "
                  "year too. Picture the %2 days as a circle: no two of the %3 birthdays are "
                  "that close when at least %1 free days follow each one. The ways to seat them "
                  "so are counted exactly: the chance of no match is (%2 − %3×%1 − 1)! / "
                  "((%2 − %3×%4)! × %2<sup>%3 − 1</sup>), and the probability is 1 minus "
                  "that.</p>")
            .arg(W, d, n, QString::number(m_request.within + 1));
    }
    // Takes out 0 and 1 people, so that n − 1 below is at least 1 and there is a pair to speak of.
    if (m_people <= kOne)
        return tr("<p>With %1 people there is no one to share a birthday with: the probability "
                  "is 0.</p>")
            .arg(n);
    // Strictly fewer days than people: 366 people in 365 days must share, while 365 people can
    // still all differ. Past this test the last factor is at least 1/d, so no factor reaches zero.
    if (model.days < m_people)
        return tr("<p>There are more people (%1) than days (%2), so at least two must share "
                  "one: the probability is 1.</p>")
            .arg(n, d);
    // 1 − d/d × (d−1)/d × … × (d−n+1)/d: the first factors, then the last.
    QStringList factors;
    const calculator::Integer last = m_people - kOne;
    // Up to four people get every factor; dots in a product of four would save just one. For 23
    // people in 365 days the list is 365/365, 364/365, dots, 343/365.
    const bool whole = m_people <= calculator::Integer(4);
    // The size is converted only when it is at most 4, so a huge group is never squeezed into an
    // unsigned long.
    for (unsigned long i = 0; i < (whole ? m_people.toUnsigned() : 2); ++i)
        factors << daysLess(model, calculator::Integer(i)) + QLatin1Char('/') + d;
    if (!whole)
        factors << QStringLiteral("…") << daysLess(model, last) + QLatin1Char('/') + d;
    QString text =
        tr("<p>Count the ways the %1 people can all have different birthdays. The first may have "
           "any of the %2 days, the second must miss one of them, the third two, and so on. So "
           "the chance that no two share is a product of %1 fractions, and</p>"
           "<p align=\"center\">P = 1 − %3</p>")
            .arg(n, d, factors.join(QStringLiteral(" × ")));
    // n(n−1)/2 pairs, each sharing with chance 1/d: why few are enough, where that holds.
    if (m_people <= calculator::Integer(4000000000UL)) {
        const unsigned long people = m_people.toUnsigned();
        // The bound above keeps people × (people − 1) near 1.6 × 10^19, under 2^64 where unsigned
        // long has 64 bits; larger groups go without this paragraph. For 23 people it is 23 × 22 /
        // 2 = 253.
        const unsigned long pairs = people * (people - 1) / 2;
        // The mean number of sharing pairs, 253/365 or about 0.693 for 23 people. It picks the
        // wording below, being a good guide to how likely a match is, and is shown to three
        // significant digits.
        const double expected = double(pairs) / model.days.toDouble();
        const QString each = QString::fromStdString(last.toString());
        const QString mean = localDecimal(QString::number(expected, 'g', 3).toStdString());
        // The two ends are tested first, and the last branch takes what is left, from 0.1 to below
        // 0.5. In a year of 365 days, 2 to 9 people read as unlikely, 10 to 19 as possible, 20 to
        // 47 as likely and 48 or more as all but certain.
        if (expected < 0.1)
            text += tr("<p>%1 people make %1×%2/2 = %3 pairs. Each pair shares a birthday with a "
                       "chance of only 1/%4, and with %3 pairs only %5 of them share on "
                       "average: a match is unlikely.</p>")
                        .arg(n, each, QString::number(pairs), d, mean);
        else if (expected > 3)
            text += tr("<p>%1 people make %1×%2/2 = %3 pairs, each sharing a birthday with a "
                       "chance of 1/%4, so %5 of them share on average: a match is all but "
                       "certain.</p>")
                        .arg(n, each, QString::number(pairs), d, mean);
        else if (expected >= 0.5)
            text += tr("<p>Why so few people are enough: %1 people make %1×%2/2 = %3 pairs, and "
                       "any of them may be the match. Each pair shares a birthday with a chance "
                       "of only 1/%4, but with %3 pairs %5 of them share on average, and so many "
                       "small chances make a match likely.</p>")
                        .arg(n, each, QString::number(pairs), d, mean);
        else
            text += tr("<p>Why so few people are enough: %1 people make %1×%2/2 = %3 pairs, and "
                       "any of them may be the match. Each pair shares a birthday with a chance "
                       "of only 1/%4, but with %3 pairs %5 of them share on average, and so many "
                       "small chances make a match possible.</p>")
                        .arg(n, each, QString::number(pairs), d, mean);
    }
    return text;
}

// The given person is not one of the n but does count towards K, so the group has to supply K − 1
// matches. The days near the birthday are left as a sum: W = 1 gives (2×1 + 1), the day itself and
// one on either side.
QString Explanation::givenOfEqualDays(const calculator::Model &model) const
{
    const QString d = daysOf(model);
    // The days around the given birthday that count as its own.
    const QString near =
        m_request.within == 0 ? QStringLiteral("1") : QStringLiteral("(2×%1 + 1)").arg(W);
    // With one match needed, the chance that all n miss is a plain power. In 365 days with W = 0,
    // P first passes one half at 253 people, against 23 for the question of any two.
    if (m_request.atLeast == 2)
        return tr("<p>One given person stands outside the group, and the question is whether "
                  "anyone of the %1 shares that person's birthday. Each of them misses it with a "
                  "chance of (%2 − %3)/%2, whatever the others do, so the probability is</p>"
                  "<p align=\"center\">P = 1 − ((%2 − %3)/%2)<sup>%1</sup></p>"
                  "<p>One birthday must be matched here, not any of the many pairs: that is why "
                  "it takes far more people than two sharing among themselves.</p>")
            .arg(n, d, near);
    // With more matches needed the power no longer does, and the binomial sum starts at K − 1: for
    // K = 3, at least 2 of the n.
    return tr("<p>One given person stands outside the group, and the question is whether at "
              "least %1 of the %2 share that person's birthday. Each has it with a chance of "
              "%3/%4, whatever the others do, so the number who have it is binomial: P is the "
              "sum over j from %1 to %2 of C(%2, j) (%3/%4)<sup>j</sup> (1 − "
              "%3/%4)<sup>%2 − j</sup>.</p>")
        .arg(QString::number(m_request.atLeast - 1), n, near, d);
}

QString Explanation::ofFirst() const
{
    // A window of days is tested before K, so it decides the wording whenever it is set. The count
    // is passed as an int because tr() chooses the plural form of "day(s)" by it.
    const QString event = m_request.within > 0
        ? tr("two birthdays lie at most %n day(s) apart", nullptr, int(m_request.within))
        : m_request.atLeast > 2 ? tr("some day holds %1 of them").arg(K)
                                : tr("two share a birthday");
    return tr("<p>People come into the room one by one, and the question is with whom it first "
              "happens that %1. The chance that it happens first with person %2 is the chance "
              "that it has happened among %2 people less the chance among %3, so the curve is the "
              "rise of the question any. The dotted line marks the median, the person by whom "
              "half the rooms have had it; the dashed line the mean, the expected number of "
              "people until it, which is the sum over n of the chances that n people have not "
              "had it. The squares are the rooms filled so far: the share of them that took each "
              "number of people.</p>")
        .arg(event, n, QString::fromStdString((m_people - kOne).toString()));
}

// Picks the text by question. First only satisfies the switch, since explanationOf() deals with it
// before coming here, so the empty return is not reached for it.
QString Explanation::ofEqualDays(const calculator::Model &model) const
{
    const QString d = daysOf(model);
    switch (m_request.question) {
    case calculator::Question::Any:
        if (m_request.atLeast == 2)
            return anyOfEqualDays(model);
        // The series stops at K − 1 because that is the most a day may hold. A small case: 3
        // people, 2 days and K = 3 give 3! times the coefficient 1, over 2³, which is 6/8; the
        // probability 1/4 is that of all three on one day.
        return tr("<p>The question is whether some day holds %1 or more of the %2 people. The "
                  "calculator counts the opposite, every day holding at most %3 of them: the "
                  "number of ways is %2! times the coefficient of x<sup>%2</sup> in "
                  "(%5)<sup>%4</sup>, one factor a day, and it is divided by %4<sup>%2</sup>. "
                  "The probability is 1 minus that.</p>")
            .arg(K, n, QString::number(m_request.atLeast - 1), d,
                 seriesUpTo(m_request.atLeast - 1, QStringLiteral("x")));
    case calculator::Question::Given:
        return givenOfEqualDays(model);
    case calculator::Question::Everyone:
        // Taking x from the series of e^x removes the case of exactly one person on a day. For 2
        // people in 365 days the coefficient of x² is 365/2, and 2!/365² times that is 1/365, the
        // chance that the two share.
        return tr("<p>Everyone shares when no one has a birthday of their own: each day that "
                  "holds anyone holds two or more. The calculator counts it by inclusion and "
                  "exclusion over the people who are alone on their day: it adds and subtracts "
                  "the chances that j named people are alone, for j from 0 to %1; that is, %1!/"
                  "%2<sup>%1</sup> times the coefficient of x<sup>%1</sup> in (e<sup>x</sup> − "
                  "x)<sup>%2</sup>.</p>")
            .arg(n, d);
    case calculator::Question::Pairs:
        // For 23 people, W = 1 and 365 days the product is 253 × 3/365, about 2.08, which shows
        // why the text warns that the number can pass 1.
        if (m_request.within > 0)
            return tr("<p>The expected number of pairs whose birthdays are at most %1 days "
                      "apart: each of the C(%2, 2) pairs is that close with a chance of (2×%1 + "
                      "1)/%3, and the mean is their product. It is a number, not a probability, "
                      "and it can be more than 1.</p>")
                .arg(W, n, d);
        // The first of the K people sets the day and the other K − 1 must hit it, hence the power.
        // With 23 people, K = 3 and 365 days the mean is 1771/133225, about 0.0133.
        return tr("<p>The expected number of groups of %1 that share a birthday: there are C(%2, "
                  "%1) groups of %1, and each shares a day with a chance of 1/%3<sup>%1 − "
                  "1</sup>, so the mean is their product. It is a number, not a probability, and "
                  "it can be more than 1.</p>")
            .arg(K, n, d);
    case calculator::Question::First:
        break; // told by ofFirst, for every year alike
    }
    return {};
}

// The counterpart of ofEqualDays() for days of unequal chance. The formulas have p inside each
// day's factor, so they need no division by a power of the number of days.
QString Explanation::ofWeightedDays(const calculator::Model &model) const
{
    const QString year = weightedYear(model);
    switch (m_request.question) {
    case calculator::Question::Any: {
        // Days of unequal chances bring a match sooner than as many days of equal ones, for any
        // K: the chance of no match is greatest when the chances are equal.
        const QString factor =
            QStringLiteral("(%1)").arg(seriesUpTo(m_request.atLeast - 1, QStringLiteral("px")));
        // For K = 2 each day's factor is (1 + px). Two days with chances 3/4 and 1/4 and two
        // people give 2! × 3/16 = 0.375 for no match, less than the 0.5 of two equal days.
        return tr("<p>In %1 (%2), the days are not equally likely, and a match comes sooner "
                  "than with %6 equally likely days. The chance that no day holds %3 or more is "
                  "%4! times the coefficient of x<sup>%4</sup> in the product over every day of "
                  "%5, p being the day's chance; the calculator multiplies these out exactly, "
                  "days of equal weight together.</p>")
            .arg(QString::fromStdString(model.name), year, K, n, factor,
                 QString::fromStdString(model.dayCount().toString()));
    }
    // The given birthday has to be summed over, since the others match a common day more easily
    // than a rare one. As above, the given person is one of the K, so K − 1 are needed from the
    // group.
    case calculator::Question::Given:
        return tr("<p>In %1 (%2), the given person's birthday falls on each day with that day's "
                  "chance p, and then at least %3 of the %4 have it with the binomial chance for "
                  "p; the probability is the sum of the two over the days.</p>")
            .arg(QString::fromStdString(model.name), year, QString::number(m_request.atLeast - 1),
                 n);
    case calculator::Question::Everyone:
        return tr("<p>In %1 (%2), everyone shares when no day holds exactly one of the %3: %3! "
                  "times the coefficient of x<sup>%3</sup> in the product over every day of "
                  "(e<sup>px</sup> − px), p being the day's chance, counted by inclusion and "
                  "exclusion over the people who are alone.</p>")
            .arg(QString::fromStdString(model.name), year, n);
    // With every p equal to 1/d the sum is d × (1/d)^K, or 1/d^(K − 1), the chance the text for
    // equal days gives.
    case calculator::Question::Pairs:
        return tr("<p>In %1 (%2), each of the C(%3, %4) groups of %4 shares a day with a chance "
                  "of the sum of p<sup>%4</sup> over the days, p being a day's chance; the mean "
                  "is their product.</p>")
            .arg(QString::fromStdString(model.name), year, n, K);
    case calculator::Question::First:
        break; // told by ofFirst, for every year alike
    }
    return {};
}

} // namespace

// Joins the explanations and the closing line of values. The values are matched to the models by
// index, so their order must be that of request.models.
QString explanationOf(const calculator::Request &request, const calculator::Integer &people,
                      const std::vector<std::optional<std::string>> &values, const QString &missing)
{
    const Explanation words(request, people);
    QString text;
    // The first year of equally likely days, and the first weighted one, each told once.
    bool equalTold = false;
    bool weightedTold = false;
    for (const calculator::Model &model : request.models) {
        // A reference, so that setting it below marks this kind of year as told. With two weighted
        // years in the request, the first to come supplies the text and the second appears only
        // among the values.
        bool &told = model.equallyLikely() ? equalTold : weightedTold;
        if (told)
            continue;
        told = true;
        if (request.question == calculator::Question::First) {
            // Replaces the text and leaves the loop: one telling serves all the years asked for.
            text = words.ofFirst();
            break;
        }
        text += model.equallyLikely() ? words.ofEqualDays(model) : words.ofWeightedDays(model);
    }
    // Each model has an entry here, even where its year was not explained above. The entries are
    // joined by figureSeparator(), which gives a semicolon where the decimal mark is a comma, so
    // "0,507297; quarter" cannot be misread.
    QStringList lines;
    for (std::size_t i = 0; i < request.models.size(); ++i) {
        // A list shorter than the models reads as values not there. Such a value shows the
        // caller's reason if there is one, else that it is out of range; all of it is escaped, so
        // that a "<" in a message shows as itself.
        const QString value = i < values.size() && values[i]
            ? localDecimal(*values[i]).toHtmlEscaped()
            : !missing.isEmpty() ? missing.toHtmlEscaped()
                                 : Explanation::tr("outside the table's range");
        //: A year's name and its value for the group: "365: <b>0.507297</b>".
        lines << Explanation::tr("%1: <b>%2</b>")
                     .arg(QString::fromStdString(request.models[i].name).toHtmlEscaped(), value);
    }
    // Written in full, however long, unlike the days. The sentence it goes into speaks of an
    // expected number for Pairs, as that value can be above 1.
    const QString size = QString::fromStdString(people.toString());
    //: %2 lists each year's value, as "365: 0.507297, quarter: 0.506323".
    text += (request.question == calculator::Question::Pairs
                 ? Explanation::tr("<p>The expected number for %1 people, exactly to the digits "
                                   "shown: %2.</p>")
                 : Explanation::tr("<p>The probability for %1 people, exactly to the digits "
                                   "shown: %2.</p>"))
                .arg(size, lines.join(figureSeparator()));
    return text;
}

} // namespace explorer
