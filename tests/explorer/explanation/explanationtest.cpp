// The explanation beside the chart: for each question and kind of year it writes the question's
// own numbers (the product for 23 people, the pairs, the given person's power), the corners a
// class asks about (one person, more people than days), and every year's value; and each formula
// it writes, worked out as written (in GMP's fractions), is the calculator's exact value.

#include "explanation.h"
#include "requestfor.h"

#include <QLocale>
#include <QTest>
#include <QTextDocument>

#include <gmpxx.h>

#include <functional>
#include <vector>

using calculator::Question;

// Checks the text that explanationOf writes, both as wording and as mathematics. The data
// functions supply rows to the test of the same name: one set pairs a request with phrases to
// find, the other pairs a formula's text with a function that works it out in exact fractions.
// That result is compared with the calculator's exact table, so the wording, the formula and the
// calculator must agree. The last test switches the default locale for a moment to check how
// values are printed.
class ExplanationTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds a data function by its name, the test's name with _data added, and runs the
    // test once for each row.
    void writesTheQuestionsOwnNumbers_data();
    void writesTheQuestionsOwnNumbers();
    void itsFormulasGiveTheCalculatorsValues_data();
    void itsFormulasGiveTheCalculatorsValues();
    void itsValuesTakeTheLocalesDecimalMark();
};

namespace {

using Series = std::vector<mpq_class>; // coefficients of x^0, x^1, ...

// Returns a / b in lowest terms, as GMP's arithmetic on fractions needs them.
mpq_class fraction(const mpz_class &a, const mpz_class &b)
{
    mpq_class q(a, b);
    q.canonicalize();
    return q;
}

Series times(const Series &a, const Series &b, std::size_t terms)
{
    // The product is cut to the given number of terms and has exactly that many: (1 + x) times (1
    // + x) with 2 terms gives 1 + 2x.
    Series product(terms);
    for (std::size_t i = 0; i < a.size() && i < terms; ++i)
        for (std::size_t j = 0; j < b.size() && i + j < terms; ++j)
            product[i + j] += a[i] * b[j];
    return product;
}

// Returns [x^n] of series to the power m.
mpq_class coefficientOfPower(const Series &series, unsigned long m, unsigned long n)
{
    // Squares and multiplies over the bits of m: for m = 5, binary 101, the result takes the
    // series to the powers 1 and 4 and skips 2. Dropping terms above x^n loses nothing, since
    // multiplying never brings a higher power back down.
    Series result {mpq_class(1)};
    Series base = series;
    for (; m > 0; m >>= 1) {
        if (m & 1)
            result = times(result, base, n + 1);
        base = times(base, base, n + 1);
    }
    // With m = 0 the result is still the single term 1, so a larger n has no entry and its
    // coefficient is 0.
    return n < result.size() ? result[n] : mpq_class(0);
}

mpz_class factorial(unsigned long n)
{
    mpz_class f;
    // GMP gives 0! as 1, which the constant term of the exponential series relies on.
    mpz_fac_ui(f.get_mpz_t(), n);
    return f;
}

mpz_class power(unsigned long base, unsigned long exponent)
{
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), base, exponent);
    return p;
}

mpz_class choose(unsigned long n, unsigned long k)
{
    mpz_class c;
    mpz_bin_uiui(c.get_mpz_t(), n, k);
    return c;
}

// sum_{j<k} x^j/j!, or with k = 0 every term up to x^n less the term x: e^x − x.
Series exponentialTerms(unsigned long k, unsigned long n, bool withoutX)
{
    Series series;
    // Terms above x^n cannot reach the coefficient of x^n, so n + 1 of them stand for the endless
    // series. For k = 3 the result is 1 + x + x^2/2; k is ignored when withoutX is set.
    for (unsigned long j = 0; j < (withoutX ? n + 1 : k); ++j)
        series.emplace_back(fraction(1, factorial(j)));
    // The term in x stands for a day with exactly one person, who shares with no one. Setting it
    // to 0 leaves only days that are empty or shared.
    if (withoutX && series.size() > 1)
        series[1] = 0;
    return series;
}

// One row of the formula test. The days and people go both into the calculator's request and into
// value, so the two sides work on the same case.
struct Formula
{
    int question;
    unsigned long atLeast;
    unsigned long within;
    unsigned long days;
    unsigned long people;
    QString written; // the formula as the explanation writes it, or a part of it
    std::function<mpq_class(unsigned long d, unsigned long n)> value; // worked out as written
};

} // namespace

// Lets a Formula travel through the test table. It has to stand at global scope and before the
// first column of that type.
Q_DECLARE_METATYPE(Formula)

void ExplanationTest::writesTheQuestionsOwnNumbers_data()
{
    // Each row streams its values in this order and with these exact types, which is why the
    // people are written as long, such as 23L.
    QTest::addColumn<QString>("models");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("atLeast");
    QTest::addColumn<int>("within");
    QTest::addColumn<long>("people");
    QTest::addColumn<QStringList>("says");
    const int any = int(Question::Any);
    // The last factor is 365 − 22 = 343, as the first person takes none away. This is the row
    // whose values the test fills in.
    QTest::newRow("23 people") << "365,quarter" << any << 2 << 0 << 23L
                               << QStringList {"P = 1 − 365/365 × 364/365 × … × 343/365",
                                               "23×22/2 = 253 pairs",
                                               "make a match likely",
                                               "In quarter",
                                               "product over every day of (1 + px)",
                                               "365: 0.507297, quarter: 0.506323"};
    // Three factors are few enough to be written without an ellipsis.
    QTest::newRow("three, written out")
        << "365" << any << 2 << 0 << 3L
        << QStringList {"1 − 365/365 × 364/365 × 363/365", "3×2/2 = 3 pairs", "match is unlikely"};
    // Where few are not enough, or are far more than enough, it does not say they are.
    QTest::newRow("near certain") << "365" << any << 2 << 0 << 89L
                                  << QStringList {"89×88/2 = 3916 pairs", "all but certain"};
    // 34717 people make about 603 million pairs, very few against 2^64 days.
    QTest::newRow("a hash, too few")
        << "2^64" << any << 2 << 0 << 34717L << QStringList {"a match is unlikely"};
    QTest::newRow("one person") << "365" << any << 2 << 0 << 1L
                                << QStringList {"no one to share", "is 0"};
    // 366 is the smallest group that must hold a match among 365 days.
    QTest::newRow("more people than days")
        << "365" << any << 2 << 0 << 366L << QStringList {"more people (366) than days (365)"};
    // The group is too large for 32 bits, and the last factor takes away one less than its size.
    QTest::newRow("a 64-bit hash") << "2^64" << any << 2 << 0 << 5000000000L
                                   << QStringList {"2^64/2^64 × (2^64 − 1)/2^64 × … × (2^64 − "
                                                   "4999999999)/2^64"};
    // With 14 people and a reach of 1 day, the factorials are those of 350 and 337.
    QTest::newRow("within a day") << "365" << any << 2 << 1 << 14L
                                  << QStringList {"(365 − 14×1 − 1)! / ((365 − 14×2)!",
                                                  "1 minus that"};
    QTest::newRow("three sharing") << "365,us-births" << any << 3 << 0 << 88L
                                   << QStringList {"at most 2 of them",
                                                   "(1 + x + x<sup>2</sup>/2!)<sup>365</sup>",
                                                   "In us-births",
                                                   "(1 + px + (px)<sup>2</sup>/2!)",
                                                   "sooner than with 366 equally likely days",
                                                   "1 minus that"};
    QTest::newRow("four sharing") << "365" << any << 4 << 0 << 187L
                                  << QStringList {"(1 + x + x<sup>2</sup>/2! + x<sup>3</sup>/3!)"};
    // The powers run up to one less than the number sharing. Four sharing is written in full
    // above, while six is shortened with an ellipsis.
    QTest::newRow("six sharing")
        << "365" << any << 6 << 0 << 500L
        << QStringList {"(1 + x + x<sup>2</sup>/2! + … + x<sup>5</sup>/5!)<sup>365</sup>"};
    // 253 others bring the chance of matching one given person just past a half, about 0.5005.
    QTest::newRow("given") << "365" << int(Question::Given) << 2 << 0 << 253L
                           << QStringList {"P = 1 − ((365 − 1)/365)<sup>253</sup>"};
    // The given person counts as one of the three, so only 2 of the 500 others are needed.
    QTest::newRow("given, three") << "365,gregorian" << int(Question::Given) << 3 << 0 << 500L
                                  << QStringList {"binomial", "at least 2 of the 500",
                                                  "In gregorian"};
    QTest::newRow("everyone") << "365" << int(Question::Everyone) << 2 << 0 << 3000L
                              << QStringList {"inclusion and exclusion", "(e<sup>x</sup> − x)"};
    // 28 people make 378 pairs, so the expected number is 378/365, just above 1, which no
    // probability could be.
    QTest::newRow("pairs") << "365" << int(Question::Pairs) << 2 << 0 << 28L
                           << QStringList {"C(28, 2)", "not a probability",
                                           "The expected number for 28 people"};
}

void ExplanationTest::writesTheQuestionsOwnNumbers()
{
    QFETCH(QString, models);
    QFETCH(int, question);
    QFETCH(int, atLeast);
    QFETCH(int, within);
    QFETCH(long, people);
    QFETCH(QStringList, says);
    calculator::Request request =
        requestFor(models.toLatin1().constData(), Question(question), 1, 100);
    // requestFor takes neither of these numbers, so they are set on the request it returns.
    request.atLeast = static_cast<unsigned long>(atLeast);
    request.within = static_cast<unsigned long>(within);
    std::vector<std::optional<std::string>> values(request.models.size());
    // Only the row for 23 people gets values, and it names two models. Another row with 23 people
    // would need two models as well, since values has one place for each.
    if (people == 23) {
        values[0] = "0.507297";
        values[1] = "0.506323";
    }
    const QString text = explorer::explanationOf(request, calculator::Integer(people), values);
    // It is rich text that reads as plain sentences; a formula is checked as it is marked up.
    QTextDocument document;
    document.setHtml(text);
    const QString plain = document.toPlainText();
    QVERIFY(!plain.contains(QLatin1Char('<')));
    // A phrase may match either form: those with sup tags exist only in the markup, while others
    // may be broken up by tags there and read whole only as plain text.
    for (const QString &words : says)
        QVERIFY2(text.contains(words) || plain.contains(words), qPrintable(text));
    // Every year's value is named, or said to lie outside the table.
    for (const calculator::Model &model : request.models)
        QVERIFY(plain.contains(QString::fromStdString(model.name) + QLatin1String(": ")));
    if (people != 23)
        QVERIFY(plain.contains(QLatin1String("outside the table's range")));
}

void ExplanationTest::itsFormulasGiveTheCalculatorsValues_data()
{
    QTest::addColumn<Formula>("formula");
    const int any = int(Question::Any);
    const int given = int(Question::Given);
    QTest::newRow("two share") << Formula {any, 2, 0, 365, 23, "1 − 365/365 × 364/365 × … × 343/365",
        [](unsigned long d, unsigned long n) -> mpq_class {
            // The product needs n to be no larger than d + 1, as d − i is unsigned. The stated
            // return type matters in all these functions: GMP's operators return expressions that
            // refer to their operands, and it turns them into a number before the locals are gone.
            mpq_class none = 1;
            for (unsigned long i = 0; i < n; ++i)
                none *= fraction(d - i, d);
            return 1 - none;
        }};
    QTest::newRow("within two days")
        << Formula {any, 2, 2, 365, 10,
                    "(365 − 10×2 − 1)! / ((365 − 10×3)! × 365<sup>10 − 1</sup>)",
                    [](unsigned long d, unsigned long n) -> mpq_class {
                        // For 10 people and 2 days this is 1 − 344!/(335! × 365^9). The 2 and the
                        // 3 are the row's reach and that reach plus one, so they must change
                        // together with it.
                        return 1 - fraction(factorial(d - n * 2 - 1),
                                                    factorial(d - n * 3) * power(d, n - 1));
                    }};
    // k is captured by value because the function is called long after the loop has ended.
    for (const unsigned long k : {3UL, 4UL, 5UL}) {
        QTest::addRow("%lu share", k) << Formula {
            any, k, 0, 365, 40, "coefficient of x<sup>40</sup>",
            [k](unsigned long d, unsigned long n) -> mpq_class {
                // The coefficient times n!/d^n is the chance that no day holds k people. A small
                // case: with k = 2, 2 days and 2 people, (1 + x)^2 has coefficient 1 at x^2, and 1
                // × 2!/2^2 = 1/2.
                return 1 - coefficientOfPower(exponentialTerms(k, n, false), d, n) * factorial(n) /
                    power(d, n);
            }};
    }
    QTest::newRow("given") << Formula {given, 2, 1, 365, 100,
                                       "P = 1 − ((365 − (2×1 + 1))/365)<sup>100</sup>",
                                       [](unsigned long d, unsigned long n) -> mpq_class {
                                           // A reach of 1 day covers 2×1 + 1 = 3 days, so each
                                           // person misses with chance 362/365.
                                           const mpq_class miss = fraction(d - 3, d);
                                           mpq_class all = 1;
                                           for (unsigned long i = 0; i < n; ++i)
                                               all *= miss;
                                           return 1 - all;
                                       }};
    QTest::newRow("given, three") << Formula {
        given, 3, 0, 365, 300, "sum over j from 2 to 300 of C(300, j) (1/365)",
        [](unsigned long d, unsigned long n) -> mpq_class {
            mpq_class sum = 0;
            const mpq_class q = fraction(1, d);
            // Starts at 2 because the given person is already one of the three. Each term is C(n,
            // j) q^j (1 − q)^(n − j), with the powers built by the two loops, n factors in all.
            for (unsigned long j = 2; j <= n; ++j) {
                mpq_class term = choose(n, j);
                for (unsigned long i = 0; i < j; ++i)
                    term *= q;
                for (unsigned long i = j; i < n; ++i)
                    term *= 1 - q;
                sum += term;
            }
            return sum;
        }};
    QTest::newRow("everyone") << Formula {
        int(Question::Everyone), 2, 0, 10, 25, "25!/10<sup>25</sup> times the coefficient",
        [](unsigned long d, unsigned long n) -> mpq_class {
            // All share when no day has exactly one person, hence the series without its term in
            // x.
            return coefficientOfPower(exponentialTerms(0, n, true), d, n) * factorial(n) /
                power(d, n);
        }};
    // Three people fall on one day with chance 1/d^2, so the expected number is 34220/133225.
    QTest::newRow("pairs of three") << Formula {
        int(Question::Pairs), 3, 0, 365, 60, "C(60, 3) groups of 3",
        [](unsigned long d, unsigned long n) -> mpq_class { return fraction(choose(n, 3), power(d, 2)); }};
    // The 1770 pairs each match on 3 days of 365, giving 5310/365.
    QTest::newRow("pairs within a day") << Formula {
        int(Question::Pairs), 2, 1, 365, 60, "(2×1 + 1)/365",
        [](unsigned long d, unsigned long n) -> mpq_class { return fraction(choose(n, 2) * 3, d); }};
}

void ExplanationTest::itsFormulasGiveTheCalculatorsValues()
{
    QFETCH(Formula, formula);
    const std::string days = std::to_string(formula.days);
    // The first and last group sizes are the same, so the table has a single row, read below as
    // row 0.
    calculator::Request request = requestFor(days.c_str(), Question(formula.question),
                                             long(formula.people), long(formula.people));
    request.atLeast = formula.atLeast;
    request.within = formula.within;
    request.exact = true;
    const QString text = explorer::explanationOf(request, calculator::Integer(long(formula.people)),
                                                 {std::nullopt});
    QVERIFY2(text.contains(formula.written), qPrintable(text));
    const mpq_class expected = formula.value(formula.days, formula.people);
    const calculator::Table exact = calculator::evaluate(request);
    // GMP does not reduce a fraction read from text. Once both sides are in lowest terms, equal
    // values have equal strings, and a failed comparison prints both fractions.
    mpq_class value(*exact.rows.at(0).at(1));
    value.canonicalize();
    QCOMPARE(QString::fromStdString(value.get_str()),
             QString::fromStdString(expected.get_str()));
}

void ExplanationTest::itsValuesTakeTheLocalesDecimalMark()
{
    // A default-constructed QLocale holds the default of this moment, kept here to be put back.
    const QLocale usual;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const calculator::Request request = requestFor("365,quarter", Question::Any, 1, 100);
    const QString text = explorer::explanationOf(
        request, calculator::Integer(23), {std::string("0.507297"), std::string("0.506323")});
    // Restored before the check, because a failing QVERIFY2 returns at once and would leave French
    // set for whatever runs next.
    QLocale::setDefault(usual);
    // The years' values stand apart by a semicolon, set off by a space as French sets it.
    QVERIFY2(text.contains(QStringLiteral("<b>0,507297</b>\u00a0; quarter")), qPrintable(text));
}

QTEST_MAIN(ExplanationTest)
#include "explanationtest.moc"
