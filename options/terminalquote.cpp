/*
 * Makes arbitrary bytes showable by walking them one character at a time. decode measures the next
 * character, mustEscape judges its code point, and quoted copies or escapes it. terminalQuoted
 * first walks the text for the characters' starts, then has quoted write it in one piece, or in
 * two when it is too long.
 */
#include "terminalquote.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace options {

namespace {

bool mustEscape(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x061c || c == 0x200e || c == 0x200f ||
        (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

// The length of the valid UTF-8 sequence at the start of text and its code point, or 0 where the
// first byte begins none.
std::size_t decode(std::string_view text, char32_t &c)
{
    // Plain char may be signed, and a byte such as 0xc3 would then be negative and pass for ASCII
    // below.
    const auto byte = [&](std::size_t i) { return std::uint8_t(text[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        // For 0xc3 0xa9 the lead leaves 3, and the loop below makes (3 << 6) | 0x29 = 0xe9.
        length = 2, c = lead & 0x1f, smallest = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, c = lead & 0x0f, smallest = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, c = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
        c = (c << 6) | (byte(i) & 0x3f);
    }
    // Overlong forms fall below smallest: 0xe0 0x80 0x80 gives 0, under 0x800.
    if (c < smallest || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff))
        return 0;
    return length;
}

// Returns ' and text with every character that must be escaped escaped, then end.
std::string quoted(std::string_view text, std::string_view end, bool open = true)
{
    std::string result = open ? "'" : "";
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = decode(text, c);
        char escape[8];
        if (length == 0) {
            std::snprintf(escape, sizeof escape, "\\x%02x", unsigned(std::uint8_t(text[0])));
            result += escape;
            text.remove_prefix(1);
            continue;
        }
        if (!mustEscape(c)) {
            result.append(text.substr(0, length));
        } else if (c < 0x80) {
            std::snprintf(escape, sizeof escape, "\\x%02x", unsigned(c));
            result += escape;
        } else {
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(c));
            result += escape;
        }
        text.remove_prefix(length);
    }
    return result.append(end);
}

} // namespace

std::string terminalQuoted(std::string_view text)
{
    // The characters' starts, to cut a long text at characters rather than bytes.
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        starts.push_back(at);
        // An invalid byte counts as one character, as in quoted; without the 1 the loop would
        // never end.
        at += std::max<std::size_t>(1, decode(text.substr(at), c));
    }
    if (starts.size() > kMostQuoted) {
        // With tail 60 / 3 = 20, the start keeps 60 - 20 - 3 = 37 characters, and the dots take
        // the other 3.
        const std::size_t tail = kMostQuoted / 3;
        return quoted(text.substr(0, starts[kMostQuoted - tail - 3]), "...") +
            quoted(text.substr(starts[starts.size() - tail]), "'", false);
    }
    return quoted(text, "'");
}

} // namespace options
