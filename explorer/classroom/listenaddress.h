#pragma once

// Where the class room listens by default: on one address of the school's network, never on all
// of them, chosen from the machine's interfaces.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace classroom {

struct InterfaceAddress
{
    std::string address; // "192.168.1.20", "fd12::3"
    bool up = true;
    bool loopback = false;
};

// Returns whether address is a private one: IPv4's 10/8, 172.16/12 or 192.168/16, or an IPv6
// unique local address (fc00::/7).
bool isPrivateAddress(const std::string &address);
// Returns the first private IPv4 address of the interfaces that are up and not loopback, else
// their first private IPv6 address; nullopt where they have none.
std::optional<std::string> defaultListenAddress(const std::vector<InterfaceAddress> &interfaces);

struct ListenAt
{
    std::string address; // empty: the default's choice
    std::uint16_t port = 0; // 0: one that is free
};

// Returns where value asks the class room to listen: "" (the default), "192.168.1.20",
// ":8080", "192.168.1.20:8080", "fd12::3" or "[fd12::3]:8080"; nullopt where value is none of
// these forms or its port is not 1 to 65535.
std::optional<ListenAt> readListenAt(std::string_view value);

} // namespace classroom
