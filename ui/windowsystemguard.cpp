#include "windowsystemguard.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Owns copies, because the context Qt passes to a handler need not outlive the call.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

// A message handler is a plain function, so the guard's state lives here. Qt's own threads may
// log too, hence the mutex.
const char *g_programName = "";
QtMessageHandler g_previousHandler = nullptr;
std::mutex g_heldMessagesMutex;
std::vector<HeldMessage> g_heldMessages;

bool heldMessageMentions(const char *words)
{
    for (const HeldMessage &message : g_heldMessages) {
        if (message.text.contains(QLatin1String(words)))
            return true;
    }
    return false;
}

// Says what is missing in terms of what the user controls: the environment variables that pick
// the window system and the display, and the package that brings the window system to Qt.
std::string missingWindowSystem()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool pluginMissing = heldMessageMentions("Could not find the Qt platform plugin");
    if (pluginMissing && platform.isEmpty())
        return "Qt's X11 window-system plugin is not installed (Debian: qt6-qpa-plugins)";
    std::string reason;
    if (pluginMissing) {
        reason = "QT_QPA_PLATFORM names a window system that is not installed";
    } else if (platform.isEmpty() || platform.startsWith("xcb")) {
        reason = qEnvironmentVariableIsEmpty("DISPLAY")
            ? "there is no display (DISPLAY is not set)"
            : "cannot connect to the X display that DISPLAY names";
    } else if (platform.startsWith("wayland")) {
        reason = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
            ? "there is no Wayland display (WAYLAND_DISPLAY is not set)"
            : "cannot connect to the Wayland display that WAYLAND_DISPLAY names";
    } else {
        reason = "the window system that QT_QPA_PLATFORM names could not start";
    }
    return reason + "; to run without a display, use xvfb-run (xvfb-run -a " + g_programName + ")";
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const std::lock_guard lock(g_heldMessagesMutex);
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: cannot open a window: %s\n", g_programName,
                     missingWindowSystem().c_str());
        std::_Exit(1);
    }
    g_heldMessages.push_back({type, QByteArray(context.category), text});
}

} // namespace

WindowSystemGuard::WindowSystemGuard(const char *programName)
{
    g_programName = programName;
    g_previousHandler = qInstallMessageHandler(holdMessage);
}

WindowSystemGuard::~WindowSystemGuard()
{
    // The former handler must be back before the replay: holdMessage would otherwise receive each
    // message again and wait for the mutex locked below.
    qInstallMessageHandler(g_previousHandler);
    const std::lock_guard lock(g_heldMessagesMutex);
    for (const HeldMessage &message : g_heldMessages) {
        // File, line and function were not held, so the replayed context carries only the
        // category.
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    g_heldMessages.clear();
}
