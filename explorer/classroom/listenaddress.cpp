/*
 * Reads an address and port from text, and picks a private address from a list of interfaces. It
 * works on text alone, with no socket opened and no name looked up. ipv4Parts() serves all three
 * public functions: its result both checks an IPv4 address and tells it from an IPv6 one.
 */
#include "listenaddress.h"

#include <array>
#include <cctype>
#include <charconv>

namespace classroom {

namespace {

// Returns the four parts of a dotted IPv4 address, or nullopt.
std::optional<std::array<int, 4>> ipv4Parts(const std::string &address)
{
    std::array<int, 4> parts {};
    const char *at = address.data();
    const char *const end = address.data() + address.size();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto [next, error] = std::from_chars(at, end, parts[i]);
        // from_chars accepts a leading minus, hence the test below 0; it stops at the first
        // character outside the number, so the dot is checked apart.
        if (error != std::errc() || next == at || parts[i] < 0 || parts[i] > 255)
            return std::nullopt;
        at = next;
        if (i + 1 < parts.size()) {
            if (at == end || *at != '.')
                return std::nullopt;
            ++at;
        }
    }
    if (at != end)
        return std::nullopt;
    return parts;
}

bool isPrivateIpv6(const std::string &address)
{
    if (address.find(':') == std::string::npos || address.size() < 2)
        return false;
    const char a = char(std::tolower(static_cast<unsigned char>(address[0])));
    const char b = char(std::tolower(static_cast<unsigned char>(address[1])));
    // fc00::/7: the first byte is fc or fd, written in full as its first group.
    const std::size_t colon = address.find(':');
    // "fd12::3" has its first colon at index 4 and passes. "fd::1" does not, as its first group
    // stands for 00fd.
    return colon == 4 && a == 'f' && (b == 'c' || b == 'd');
}

// Returns whether text is written as an IPv6 address: hexadecimal groups and colons (and a
// dotted IPv4 tail), at least two colons.
bool looksLikeIpv6(std::string_view text)
{
    std::size_t colons = 0;
    for (const char c : text) {
        if (c == ':')
            ++colons;
        else if (!std::isxdigit(static_cast<unsigned char>(c)) && c != '.')
            return false;
    }
    // A single colon may just as well divide an IPv4 address from its port, so two are needed.
    return colons >= 2 && text.size() <= 45;
}

std::optional<std::uint16_t> portOf(std::string_view text)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The range is checked on the wider type, before narrowing: 65537 would otherwise become port
    // 1. 0 is refused because ListenAt keeps it for a free port.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1 ||
        value > 65535)
        return std::nullopt;
    return std::uint16_t(value);
}

} // namespace

std::optional<ListenAt> readListenAt(std::string_view value)
{
    ListenAt at;
    std::string_view address = value;
    if (!value.empty() && value.front() == '[') {
        const std::size_t close = value.find(']');
        if (close == value.npos)
            return std::nullopt;
        address = value.substr(1, close - 1);
        const std::string_view rest = value.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':')
                return std::nullopt;
            const auto port = portOf(rest.substr(1));
            if (!port)
                return std::nullopt;
            at.port = *port;
        }
        if (!looksLikeIpv6(address))
            return std::nullopt;
    } else if (!looksLikeIpv6(value)) {
        // A bare IPv6 address skips this branch and keeps the whole of value, with port 0: its
        // last colon cannot be told from one before a port, so a port needs the brackets.
        const std::size_t colon = value.rfind(':');
        if (colon != value.npos) {
            const auto port = portOf(value.substr(colon + 1));
            if (!port)
                return std::nullopt;
            at.port = *port;
            address = value.substr(0, colon);
        }
        // ":8080" leaves the address empty, which stands for the default; "8080" has no colon and
        // fails as an address.
        if (!address.empty() && !ipv4Parts(std::string(address)))
            return std::nullopt;
    }
    at.address = address;
    return at;
}

bool isPrivateAddress(const std::string &address)
{
    if (const auto parts = ipv4Parts(address)) {
        const auto &p = *parts;
        return p[0] == 10 || (p[0] == 172 && p[1] >= 16 && p[1] <= 31) ||
            (p[0] == 192 && p[1] == 168);
    }
    return isPrivateIpv6(address);
}

std::optional<std::string> defaultListenAddress(const std::vector<InterfaceAddress> &interfaces)
{
    // Two passes, IPv4 first, so that an IPv6 address listed earlier does not win over a later
    // IPv4 one. Within a pass the list's order decides.
    for (const bool ipv4 : {true, false}) {
        for (const InterfaceAddress &interface : interfaces) {
            if (!interface.up || interface.loopback || !isPrivateAddress(interface.address))
                continue;
            if (ipv4Parts(interface.address).has_value() == ipv4)
                return interface.address;
        }
    }
    return std::nullopt;
}

} // namespace classroom
