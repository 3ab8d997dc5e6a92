/*
 * Turns the body of a phone's form into an EntryForm. readEntryForm() cuts the body at '&' and
 * '=', decodes each piece with formDecoded(), and holds month and day as text until the whole body
 * is read, so that the checks run once, on the last values given.
 */
#include "entryform.h"

#include <charconv>

namespace classroom {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Returns the whole number text holds, digits only, up to 99; nullopt for anything else.
std::optional<int> smallNumber(std::string_view text)
{
    // Two characters at most keep the value far inside an int; "07" reads as 7.
    if (text.empty() || text.size() > 2)
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::string formDecoded(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            // "%2F" gives 2 * 16 + 15 = 47, a '/'. The loop's own ++i passes the '%', and i += 2
            // its two digits.
            decoded += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

EntryForm readEntryForm(std::string_view body)
{
    EntryForm form;
    std::string month, day;
    bool monthGiven = false, dayGiven = false;
    for (std::string_view rest = body; !rest.empty();) {
        const std::size_t end = std::min(rest.find('&'), rest.size());
        const std::string_view field = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const std::size_t equals = field.find('=');
        // The split comes before the decoding, so an escaped "%26" or "%3D" inside a value does
        // not cut it.
        const std::string name = formDecoded(field.substr(0, equals));
        const std::string value =
            equals == field.npos ? std::string() : formDecoded(field.substr(equals + 1));
        if (name == "phone") {
            form.phone = value;
        } else if (name == "month") {
            month = value;
            // "month=3&month=" ends with no month given, as the blank one came last.
            monthGiven = !value.empty();
        } else if (name == "day") {
            day = value;
            dayGiven = !value.empty();
        } else if (name == "choose") {
            form.chooseForMe = !value.empty();
        }
    }
    const auto m = smallNumber(month);
    const auto d = smallNumber(day);
    form.month = m && *m >= 1 && *m <= 12 ? *m : 0;
    form.day = d && *d >= 1 && *d <= 31 ? *d : 0;
    // The wish for a chosen day wins over a date sent with it: date stays empty and fault stays
    // None.
    if (form.chooseForMe)
        return form;
    if (!monthGiven || !dayGiven) {
        form.fault = EntryForm::Fault::NoDate;
        return form;
    }
    // Month 2 and day 30 each pass their own range and fail here together. A month of 0 ends the
    // test before monthLength() is called.
    if (!form.month || !form.day || form.day > simulation::monthLength(form.month)) {
        form.fault = EntryForm::Fault::NotADate;
        return form;
    }
    form.date = simulation::Date {*m, *d};
    return form;
}

} // namespace classroom
