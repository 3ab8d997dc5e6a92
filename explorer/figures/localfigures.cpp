#include "localfigures.h"

#include <QLocale>

#include <cmath>

namespace explorer {

QString localDecimal(const std::string &decimal)
{
    QString written = QString::fromStdString(decimal);
    const QString mark = QLocale().decimalPoint();
    if (mark != QLatin1String("."))
        written.replace(QLatin1Char('.'), mark);
    return written;
}

QString localCount(std::uint64_t count)
{
    // The C locale leaves its digits ungrouped, and a count of rooms beside its spin box is
    // grouped there as in English.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(qulonglong(count));
}

QString localCount(double count)
{
    if (std::isfinite(count) && count >= 0 && count < 0x1p53 && count == std::floor(count))
        return localCount(std::uint64_t(count));
    return QLocale().toString(count, 'g', 3);
}

QString localFixed(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

QString figureSeparator()
{
    const QLocale locale;
    if (locale.decimalPoint() != QLatin1String(","))
        return QStringLiteral(", ");
    // French sets a semicolon apart from the word before it too.
    return locale.language() == QLocale::French ? QStringLiteral("\u00a0; ")
                                                : QStringLiteral("; ");
}

} // namespace explorer
