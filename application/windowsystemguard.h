#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Opening the window system is where a machine without a usable display makes a Qt program fail,
// and Qt reports it with several lines of plugin diagnostics and an abort. While a
// WindowSystemGuard lives, Qt's messages are held back instead; if Qt gives up, the program
// prints one line saying why and exits with status 1. Lines that other libraries write to
// standard error themselves come before it.
class WindowSystemGuard
{
public:
    // Starts holding back Qt's messages; programName begins the line printed on failure, and
    // command, the program as it was started (its argv[0]), is what the advice there runs.
    WindowSystemGuard(const char *programName, const char *command);
    // Restores the message handler that was in place before and passes the held messages to it.
    ~WindowSystemGuard();

    WindowSystemGuard(const WindowSystemGuard &) = delete;
    WindowSystemGuard &operator=(const WindowSystemGuard &) = delete;
};

namespace windowsystem {

// Reads an environment variable: nothing where it is not set.
using Environment = std::function<std::optional<std::string>(const char *name)>;

// Returns the window-system plugins that Qt tries, in its order, for this environment:
// QT_QPA_PLATFORM's list where it is set; otherwise Wayland first, then X11, in a Wayland
// session or where WAYLAND_DISPLAY is set; otherwise X11 alone.
std::vector<std::string> platformsTried(const Environment &environment);

// Returns why none of the platforms tried could open a window, as the end of a sentence, with
// advice where the cause is a missing display: to run command under xvfb-run, quoted for a shell
// where it needs to be. installed holds the lower-case keys of the window-system plugins present.
std::string whyNoWindow(const Environment &environment, const std::set<std::string> &installed,
                        const char *command);

} // namespace windowsystem
