#include "localfigures.h"

#include <QLocale>

namespace explorer {

QString localDecimal(const std::string &decimal)
{
    QString written = QString::fromStdString(decimal);
    const QString mark = QLocale().decimalPoint();
    if (mark != QLatin1String("."))
        written.replace(QLatin1Char('.'), mark);
    return written;
}

QString figureSeparator()
{
    return QLocale().decimalPoint() == QLatin1String(",") ? QStringLiteral("; ")
                                                           : QStringLiteral(", ");
}

} // namespace explorer
