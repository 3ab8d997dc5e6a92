#include "windowcontent.h"

#include "config-shared-birthday.h"

#include <QStringList>

// The explanation panel has no scroll bar, so each line is short enough to fit its width.
QString explanationText()
{
    const QStringList lines {
        QStringLiteral("This program lists the probability that at least two people share"),
        QStringLiteral("a common birthday in a room containing N people."),
        QString(),
        QStringLiteral("Two columns of probabilities are listed to the right. The first"),
        QStringLiteral("ignores leap years; the second takes February 29 birthdays into"),
        QStringLiteral("account. That changes the figures only slightly, but it makes the"),
        QStringLiteral("solution considerably harder to understand."),
        QString(),
        QStringLiteral("The case without leap years comes first."),
        QString(),
        QStringLiteral("In a probability problem, the phrase \"at least\" is the cue to work"),
        QStringLiteral("out the probability of none, and to subtract that from 1."),
        QStringLiteral("For 2 people, the probability that they do not share a birthday,"),
        QStringLiteral("call it P(2), is 364/365: the second person must avoid the first"),
        QStringLiteral("one's birthday, and so has 364 days to choose from. (The probability"),
        QStringLiteral("of an outcome is the number of cases in which it occurs, divided"),
        QStringLiteral("by the number of possible outcomes.)"),
        QStringLiteral("For three people, the probability of none shared is"),
        QStringLiteral("P(3)=(364/365)*(363/365). For four people, it is P(4)=P(3)*362/365,"),
        QStringLiteral("because the first three have used up 3 days and the fourth must"),
        QStringLiteral("pick one of the 362 left. And so on."),
        QString(),
        QStringLiteral("The probability of shared birthdays is then 1 minus the"),
        QStringLiteral("probability of no shared birthdays."),
        QString(),
        QStringLiteral("Taking leap years into account makes the problem considerably"),
        QStringLiteral("harder to solve. A page on the maker's web site works through"),
        QStringLiteral("the details:"),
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
    return QStringLiteral("%1, %2: %3")
        .arg(QString::fromUtf8(SHARED_BIRTHDAY_MAKER))
        .arg(SHARED_BIRTHDAY_CREDIT_YEAR)
        .arg(QString::fromUtf8(SHARED_BIRTHDAY_HOME_PAGE));
}

QFont proportionalFont(int pixelSize)
{
    QFont font(kProportionalFace);
    font.setPixelSize(pixelSize);
    return font;
}
