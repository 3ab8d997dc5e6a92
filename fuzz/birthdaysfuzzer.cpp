// The reader of a room's birthdays, as typed, pasted or opened: every date it gives is one of the
// calendar's, and the lines it refuses are lines of the text, in order.

#include "birthdays.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    // Dates of slashes are read month first or day first, by the first byte.
    const auto slashes =
        size > 0 && data[0] % 2 ? explorer::SlashOrder::DayFirst : explorer::SlashOrder::MonthFirst;
    const explorer::EnteredRoom room = explorer::readBirthdays(text, slashes);
    for (const simulation::Date &date : room.birthdays) {
        if (date.month < 1 || date.month > 12 || date.day < 1 ||
            date.day > simulation::monthLength(date.month))
            std::abort();
    }
    std::size_t lines = 1;
    for (const char c : text)
        lines += c == '\n' || c == '\r';
    std::size_t previous = 0;
    for (const explorer::BadLine &bad : room.bad) {
        if (bad.line <= previous || bad.line > lines || bad.text.empty())
            std::abort();
        previous = bad.line;
    }
    return 0;
}
