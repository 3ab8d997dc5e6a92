#pragma once

// What a phone sends: its form, application/x-www-form-urlencoded, with the phone's token and
// either a month and a day or the wish that a day be chosen for it.

#include "calendar.h"

#include <optional>
#include <string>
#include <string_view>

namespace classroom {

struct EntryForm
{
    enum class Fault {
        None,
        NoDate, // neither a month and a day nor "choose a day for me"
        NotADate, // a month or a day out of range, or not a number: "2-30", "13-1", "march"
    };

    std::string phone; // the token the page gave the phone
    std::optional<simulation::Date> date; // the day given, where one is and it is a date
    // The month (1 to 12) and day (1 to 31) picked, each 0 where it is not one of its list's, so
    // that a page sent back keeps them picked even where they make no date.
    int month = 0;
    int day = 0;
    bool chooseForMe = false;
    Fault fault = Fault::None;
};

// Returns the form that body holds. A field given twice takes its last value; fields the form
// does not have are ignored. February 29 is a date.
EntryForm readEntryForm(std::string_view body);

// Returns text with its percent escapes and '+' decoded; a malformed escape stays as it is.
std::string formDecoded(std::string_view text);

} // namespace classroom
