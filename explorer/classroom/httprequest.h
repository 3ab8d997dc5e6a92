#pragma once

// A request from a phone, read as it arrives: the request line and headers, at most 4 KiB, then
// a body of at most 256 bytes. A request past either limit, or malformed, fails with the HTTP
// status to answer it with, as soon as the bytes read show it; nothing past the limits is kept.

#include <cstddef>
#include <string>
#include <string_view>

namespace classroom {

inline constexpr std::size_t kMostHeaderBytes = 4096;
inline constexpr std::size_t kMostBodyBytes = 256;

struct Request
{
    std::string method; // "GET", "POST", ... as sent
    std::string path; // the target without its query
    std::string acceptLanguage;
    std::string cookie;
    std::string contentType;
    std::string body;
};

class RequestReader
{
public:
    enum class State { Reading, Complete, Failed };

    // Reads the next bytes of the connection and returns where the request stands: still being
    // read, complete (request() holds it), or failed (status() says how to answer). Bytes after
    // a complete or failed request are ignored.
    State take(std::string_view bytes);

    State state() const { return m_state; }
    // The request read, once complete.
    const Request &request() const { return m_request; }
    // The HTTP status of the failure: 400 malformed, 413 body too large, 431 headers too large,
    // 505 a version other than HTTP/1.x; 0 while reading or once complete.
    int status() const { return m_status; }

private:
    State fail(int status);
    // Reads the request line and headers of head, the bytes before the blank line.
    State readHead(std::string_view head);

    State m_state = State::Reading;
    int m_status = 0;
    std::string m_buffer;
    bool m_headRead = false;
    std::size_t m_bodyLength = 0;
    Request m_request;
};

} // namespace classroom
