#pragma once

// The benchmarks' phone: one request on a connection of its own to a server on 127.0.0.1.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>

// Sends request to 127.0.0.1:port, from the loopback address from where one is given (so that
// each phone has an address of its own), and returns all that is answered.
inline std::string askLoopback(std::uint16_t port, const std::string &request,
                               std::optional<in_addr_t> from = std::nullopt)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (from) {
        sockaddr_in source {};
        source.sin_family = AF_INET;
        source.sin_addr.s_addr = htonl(*from);
        bind(fd, reinterpret_cast<sockaddr *>(&source), sizeof source);
    }
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
        (void)!write(fd, request.data(), request.size());
        char buffer[16384];
        for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
            answer.append(buffer, std::size_t(n));
    }
    close(fd);
    return answer;
}
