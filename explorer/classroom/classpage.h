#pragma once

// The page a phone shows: the form for a birthday, and what the room says to what was sent, in
// the phone's language (German, French, Spanish or English), as plain HTML that needs no script.

#include <QByteArray>
#include <QString>

namespace classroom {

enum class PageNote {
    None, // the form, as first opened
    Sent, // the day was taken
    Changed, // the phone's day was changed
    NoDate, // no month or day was picked
    NotADate, // the month has no such day
    Paused, // the teacher has paused the room
    Full, // the room has its thousand
    Reload, // the page is stale: open it again
};

struct PageText
{
    QString language; // "de", "fr", "es" or "en"
    QString phone; // the phone's token, sent back with the form
    PageNote note = PageNote::None;
    int month = 0; // the date sent, for Sent and Changed, or picked
    int day = 0;
};

// Returns the page's HTML, UTF-8.
QByteArray classPage(const PageText &text);

} // namespace classroom
