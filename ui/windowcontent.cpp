/*
 * Builds the window's fixed texts and its proportional font. The explanation is put together from
 * paragraphs looked up in the installed translations on each call, so the translators must be in
 * place first; the credit line is filled in from configuration constants and is not translated.
 */
#include "windowcontent.h"

#include "config-shared-birthday.h"

#include <QCoreApplication>
#include <QStringList>

// The explanation panel has no scroll bar, so each line is short enough to fit its width, in
// each language: a translation breaks its own lines.
QString explanationText()
{
    // QT_TRANSLATE_NOOP only marks a literal for the extraction tools; the lookup happens here.
    // The context TForm1 must be the same in both places, or the lookup misses and the English
    // source text comes back.
    const auto translated = [](const char *paragraph) {
        return QCoreApplication::translate("TForm1", paragraph);
    };
    // Entries are joined by one newline, so an empty one makes a blank line. The six at the end
    // count too: in English the whole comes to 35 lines, and the panel's font is shrunk until its
    // lines fit.
    const QStringList lines {
        translated(
            QT_TRANSLATE_NOOP("TForm1",
                              "This program lists the probability that at least two people share\n"
                              "a common birthday in a room containing N people.")),
        QString(),
        translated(
            QT_TRANSLATE_NOOP("TForm1",
                              "Two columns of probabilities are listed to the right. The first\n"
                              "ignores leap years; the second takes February 29 birthdays into\n"
                              "account. That changes the figures only slightly, but it makes the\n"
                              "solution considerably harder to understand.")),
        QString(),
        translated(QT_TRANSLATE_NOOP("TForm1", "The case without leap years comes first.")),
        QString(),
        translated(QT_TRANSLATE_NOOP(
            "TForm1",
            "In a probability problem, the phrase \"at least\" is the cue to work\n"
            "out the probability of none, and to subtract that from 1.\n"
            "For 2 people, the probability that they do not share a birthday,\n"
            "call it P(2), is 364/365: the second person must avoid the first\n"
            "one's birthday, and so has 364 days to choose from. (The probability\n"
            "of an outcome is the number of cases in which it occurs, divided\n"
            "by the number of possible outcomes.)\n"
            "For three people, the probability of none shared is\n"
            "P(3)=(364/365)*(363/365). For four people, it is P(4)=P(3)*362/365,\n"
            "because the first three have used up 3 days and the fourth must\n"
            "pick one of the 362 left. And so on.")),
        QString(),
        translated(QT_TRANSLATE_NOOP("TForm1",
                                     "The probability of shared birthdays is then 1 minus the\n"
                                     "probability of no shared birthdays.")),
        QString(),
        translated(
            QT_TRANSLATE_NOOP("TForm1",
                              "Taking leap years into account makes the problem considerably\n"
                              "harder to solve. A page on the maker's web site works through\n"
                              "the details:")),
        QString::fromUtf8(SHARED_BIRTHDAY_LEAP_YEAR_PAGE),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
    };
    return lines.join(u'\n');
}

QString creditText()
{
    // Each arg() fills the lowest-numbered marker left, so the calls must stay in the order maker,
    // year, page.
    return QStringLiteral("%1, %2: %3")
        .arg(QString::fromUtf8(SHARED_BIRTHDAY_MAKER))
        .arg(SHARED_BIRTHDAY_CREDIT_YEAR)
        .arg(QString::fromUtf8(SHARED_BIRTHDAY_HOME_PAGE));
}

QFont proportionalFont(int pixelSize)
{
    // Sized in pixels because the loop that fits the explanation to its panel steps down from
    // pixelSize(), which is -1 for a font sized in points.
    QFont font(kProportionalFace);
    font.setPixelSize(pixelSize);
    return font;
}
