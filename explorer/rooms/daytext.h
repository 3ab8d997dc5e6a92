#pragma once

// The days of a room as the user's language writes them: "July 4" in English, "4. Juli" in
// German.

#include "calendar.h"
#include "roomyear.h"

#include <QLocale>
#include <QString>

#include <cstdint>

namespace explorer {

// Returns date as a sentence names it, in the form the translation gives: "July 4".
QString dateText(const simulation::Date &date);
// Returns the name of a room's day: its date, or "day 17" (from 1) in a year without dates.
QString dayText(const simulation::RoomYear &year, std::uint32_t day);
// Returns the name of month (1 to 12) as it stands alone, long or short: "September", "Sep".
QString monthText(int month, QLocale::FormatType format);

} // namespace explorer
