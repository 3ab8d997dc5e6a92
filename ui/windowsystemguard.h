#pragma once

// Opening the window system is where a machine without a usable display makes a Qt program fail,
// and Qt reports it with several lines of plugin diagnostics and an abort. While a
// WindowSystemGuard lives, Qt's messages are held back instead; if Qt gives up, the program
// prints one line saying what is missing and exits with status 1.
class WindowSystemGuard
{
public:
    // Starts holding back Qt's messages; programName begins the line printed on failure.
    explicit WindowSystemGuard(const char *programName);
    // Restores the message handler that was in place before and passes the held messages to it.
    ~WindowSystemGuard();

    WindowSystemGuard(const WindowSystemGuard &) = delete;
    WindowSystemGuard &operator=(const WindowSystemGuard &) = delete;
};
