/*
 * Words dates, room days and months through the default QLocale, the date pattern and the undated
 * day's name being translated in RoomPanel's context.
 */
#include "daytext.h"

#include <QCoreApplication>
#include <QDate>

namespace explorer {

QString dateText(const simulation::Date &date)
{
    // A leap year, so that February 29 is a date too.
    return QLocale().toString(
        QDate(2000, date.month, date.day),
        QCoreApplication::translate("explorer::RoomPanel", "MMMM d",
                                    "A day of the year in the form QDate writes: MMMM is the "
                                    "month's name, d the day"));
}

QString dayText(const simulation::RoomYear &year, std::uint32_t day)
{
    if (day < year.dates.size())
        return dateText(year.dates[day]);
    // Widened before adding one, so that the largest 32-bit day does not wrap round to 0.
    return QCoreApplication::translate("explorer::RoomPanel", "day %1").arg(std::uint64_t(day) + 1);
}

QString monthText(int month, QLocale::FormatType format)
{
    return QLocale().standaloneMonthName(month, format);
}

} // namespace explorer
