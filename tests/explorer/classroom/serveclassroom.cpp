// A class room served on a loopback address for the tests' own clients: prints the page's
// address, then each change of the room as a line; reads "pause", "resume", "clear" and "quit"
// on standard input. Usage: serveclassroom [ADDRESS] [REQUEST_MS] [REQUESTS_AT_ONCE] [A_SECOND]

#include "classserver.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

// Runs a class room server inside a Qt event loop so that another process can drive it through
// pipes. The arguments fill the limits before the server is built, and the address must be
// loopback and accept listening, or the program ends with status 1. After that the loop reacts to
// two sources: the server's signals, which print lines, and bytes on standard input, which change
// the entries or end the loop.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    classroom::ClassServer::Limits limits;
    // Index 0 is the program's own name, so a size above 2 means the second argument was given.
    // Limits left out keep their defaults.
    if (arguments.size() > 2)
        limits.requestMs = arguments.at(2).toInt();
    if (arguments.size() > 3)
        limits.requestsAtOnce = arguments.at(3).toDouble();
    if (arguments.size() > 4)
        limits.requestsASecond = arguments.at(4).toDouble();
    classroom::ClassServer server(limits, nullptr);
    const QHostAddress address(arguments.size() > 1 ? arguments.at(1)
                                                    : QStringLiteral("127.0.0.1"));
    // Loopback only: the tests' traffic never leaves the machine.
    if (!address.isLoopback() || !server.listen(address)) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    // Writes the entry count, then each date as month-day without padding, as in "room 1 3-14".
    const auto say = [&] {
        std::string line = "room " + std::to_string(server.entries().size());
        for (const simulation::Date &date : server.entries().dates())
            line += ' ' + std::to_string(date.month) + '-' + std::to_string(date.day);
        std::printf("%s\n", line.c_str());
        // Standard output into a pipe is held in a block buffer, so without the flush a waiting
        // reader would not see the line.
        std::fflush(stdout);
    };
    std::printf("Class room: %s\n", qPrintable(server.url().toString()));
    std::fflush(stdout);
    QObject::connect(&server, &classroom::ClassServer::entriesChanged, say);
    QObject::connect(&server, &classroom::ClassServer::phonesChanged, [](std::size_t phones) {
        std::printf("phones %zu\n", phones);
        std::fflush(stdout);
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        // The read returns 0 at end of input and a negative number on failure. Both quit, so
        // closing the pipe also ends the server. The buffer has no terminating zero, hence the
        // string built from its length.
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            application.quit();
            return;
        }
        for (const std::string &command : {std::string(buffer, std::size_t(got))}) {
            if (command.find("pause") != std::string::npos)
                server.entries().setPaused(true);
            if (command.find("resume") != std::string::npos)
                server.entries().setPaused(false);
            if (command.find("clear") != std::string::npos)
                server.entries().clear();
            if (command.find("quit") != std::string::npos)
                application.quit();
        }
        // One room line answers each chunk read, whether or not a command was found in it.
        say();
    });
    return application.exec();
}
