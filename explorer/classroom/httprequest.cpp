/*
 * Reads one HTTP request in whatever pieces the connection delivers it. take() gathers bytes in
 * m_buffer until headEnd() finds the blank line; readHead() then fills m_request and m_bodyLength,
 * and later bytes go straight to the body until it has that length. Complete and Failed are final:
 * take() changes nothing after either. Refusals go through fail(), which sets state and status
 * together.
 */
#include "httprequest.h"

#include <algorithm>
#include <cctype>

namespace classroom {

namespace {

bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                   std::tolower(static_cast<unsigned char>(y));
           });
}

// '\r' is cut from the end only, so that lines ending in CRLF and in a bare LF read alike.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// A method or header name: RFC 9110's token characters.
bool isToken(std::string_view text)
{
    static constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || kMarks.find(c) != kMarks.npos;
    });
}

// Returns the end of the head (the index after its blank line) in buffer, or npos.
std::size_t headEnd(std::string_view buffer)
{
    // Whichever blank line comes first ends the head, so a body that holds the other kind does not
    // move that end.
    const std::size_t crlf = buffer.find("\r\n\r\n");
    const std::size_t lf = buffer.find("\n\n");
    if (crlf == buffer.npos && lf == buffer.npos)
        return buffer.npos;
    if (lf == buffer.npos || (crlf != buffer.npos && crlf < lf))
        return crlf + 4;
    return lf + 2;
}

} // namespace

RequestReader::State RequestReader::fail(int status)
{
    m_state = State::Failed;
    m_status = status;
    // readHead()'s views point into this buffer, so its code must return at once after a failure.
    m_buffer.clear();
    return m_state;
}

RequestReader::State RequestReader::take(std::string_view bytes)
{
    if (m_state != State::Reading)
        return m_state;
    if (!m_headRead) {
        // Only so much is kept: a head that has not ended within the limit is refused.
        const std::size_t room = kMostHeaderBytes + 1 - m_buffer.size();
        // One byte over the limit is enough to tell a head that is too long from one of exactly
        // 4096. A reader still in Reading holds at most 4096 bytes here, so room is at least 1.
        m_buffer.append(bytes.substr(0, room));
        const std::size_t end = headEnd(m_buffer);
        if (end == std::string::npos)
            return m_buffer.size() > kMostHeaderBytes ? fail(431) : m_state;
        if (end > kMostHeaderBytes)
            return fail(431);
        if (readHead(std::string_view(m_buffer).substr(0, end)) == State::Failed)
            return m_state;
        m_headRead = true;
        std::string rest = m_buffer.substr(end);
        // Bytes that did not fit in room are body too. With 4000 buffered, room is 97, and of 200
        // new bytes the last 103 are added here.
        if (bytes.size() > room)
            rest.append(bytes.substr(room));
        m_buffer.clear();
        m_request.body.append(rest.substr(0, m_bodyLength));
    } else {
        m_request.body.append(bytes.substr(0, m_bodyLength - m_request.body.size()));
    }
    // Without a Content-Length the length stays 0, so a GET is complete as soon as its head is
    // read.
    if (m_request.body.size() == m_bodyLength)
        m_state = State::Complete;
    return m_state;
}

RequestReader::State RequestReader::readHead(std::string_view head)
{
    // The request line: METHOD SP TARGET SP HTTP/1.x.
    const std::size_t lineEnd = head.find('\n');
    const std::string_view line = trimmed(head.substr(0, lineEnd));
    const std::size_t first = line.find(' ');
    const std::size_t second = first == line.npos ? line.npos : line.find(' ', first + 1);
    // Exactly two spaces must divide the line; one too few or too many is malformed.
    if (second == line.npos || line.find(' ', second + 1) != line.npos)
        return fail(400);
    const std::string_view method = line.substr(0, first);
    const std::string_view target = line.substr(first + 1, second - first - 1);
    const std::string_view version = line.substr(second + 1);
    if (!isToken(method) || target.empty() || target.front() != '/')
        return fail(400);
    // "HTTP/2.0" is answered with 505, "FTP/1.1" with 400.
    if (version.size() != 8 || version.substr(0, 7) != "HTTP/1.")
        return fail(version.substr(0, 5) == "HTTP/" ? 505 : 400);
    m_request.method = method;
    m_request.path = target.substr(0, target.find('?'));
    bool lengthGiven = false;
    for (std::string_view rest = head.substr(lineEnd + 1); !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view header = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (trimmed(header).empty())
            break;
        const std::size_t colon = header.find(':');
        // A space before the colon, or a folded line that begins with one, fails as a name here.
        if (colon == header.npos || !isToken(header.substr(0, colon)))
            return fail(400);
        const std::string_view name = header.substr(0, colon);
        const std::string_view value = trimmed(header.substr(colon + 1));
        if (sameName(name, "Content-Length")) {
            // Six digits at most keep std::stoul from overflowing; a longer value gets 413 without
            // being converted.
            if (value.empty() || value.size() > 6 ||
                !std::all_of(value.begin(), value.end(),
                             [](char c) { return c >= '0' && c <= '9'; }))
                return fail(value.size() > 6 ? 413 : 400);
            const std::size_t length = std::stoul(std::string(value));
            // A repeated length passes only where it agrees with the first, since two different
            // ones would leave the body's end in doubt.
            if (lengthGiven && length != m_bodyLength)
                return fail(400);
            if (length > kMostBodyBytes)
                return fail(413);
            m_bodyLength = length;
            lengthGiven = true;
        } else if (sameName(name, "Transfer-Encoding")) {
            // A body is sent whole, with its length: a chunked one is not read.
            return fail(400);
        } else if (sameName(name, "Accept-Language")) {
            m_request.acceptLanguage = value;
        } else if (sameName(name, "Cookie")) {
            m_request.cookie = value;
        } else if (sameName(name, "Content-Type")) {
            m_request.contentType = value;
        }
    }
    return m_state;
}

} // namespace classroom
