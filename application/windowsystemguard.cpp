/*
 * Queues Qt's messages while a guard lives, and turns a fatal one into a single line saying why no
 * window could open. The constructor installs holdMessage; the destructor puts the previous
 * handler back and replays the queue through it. On a fatal message, holdMessage collects the keys
 * of the installed plugins and hands them to whyNoWindow, which finds a cause for each platform
 * that platformsTried lists. The handler's state is global, so two guards must not overlap.
 */
#include "windowsystemguard.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace windowsystem {

namespace {

std::vector<std::string> split(const std::string &list, char separator)
{
    // Empty parts are dropped: "a;;b" gives "a" and "b". Without a further separator, find returns
    // npos, which min cuts to the list's size, so the next start lies past the end and the loop
    // stops.
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (start <= list.size()) {
        const std::string::size_type end = std::min(list.find(separator, start), list.size());
        if (end > start)
            parts.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string lowerCase(std::string text)
{
    // tolower is undefined for most negative values, which a plain char can hold, hence the
    // unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool isSetAndNotEmpty(const std::optional<std::string> &value)
{
    return value && !value->empty();
}

// The cause, for one platform, in terms of what the user controls: the variables that name the
// display, and the package that brings the plugin. needsDisplay tells whether a virtual display
// would help.
std::string whyNot(const std::string &platform, const Environment &environment,
                   const std::set<std::string> &installed, bool &needsDisplay)
{
    // Matches "wayland" itself and names such as "wayland-egl"; rfind from position 0 tests only
    // the start.
    const bool wayland = platform == "wayland" || platform.rfind("wayland-", 0) == 0;
    if (!installed.count(platform)) {
        if (platform == "xcb")
            return "Qt's X11 window-system plugin is not installed (Debian: qt6-qpa-plugins)";
        if (wayland)
            return "Qt's Wayland window-system plugin is not installed (Debian: qt6-wayland)";
        return "QT_QPA_PLATFORM names a window system that is not installed";
    }
    if (platform == "xcb") {
        // Set only once the plugin is known to be present, as a display would not help without it.
        // It is never reset, so one such platform is enough for the advice.
        needsDisplay = true;
        return isSetAndNotEmpty(environment("DISPLAY"))
            ? "cannot connect to the X display that DISPLAY names"
            : "there is no X display (DISPLAY is not set)";
    }
    if (wayland) {
        needsDisplay = true;
        const std::optional<std::string> display = environment("WAYLAND_DISPLAY");
        // A display name that starts with a slash is the socket's full path; any other is looked
        // up in XDG_RUNTIME_DIR, which is then required.
        const bool absolute = display && display->rfind('/', 0) == 0;
        if (!absolute && !isSetAndNotEmpty(environment("XDG_RUNTIME_DIR")))
            return "no Wayland display can be found (XDG_RUNTIME_DIR is not set)";
        return isSetAndNotEmpty(display)
            ? "cannot connect to the Wayland display that WAYLAND_DISPLAY names"
            : "there is no Wayland display (WAYLAND_DISPLAY is not set)";
    }
    return "the window system that QT_QPA_PLATFORM names could not start";
}

} // namespace

std::vector<std::string> platformsTried(const Environment &environment)
{
    std::vector<std::string> platforms;
    // "Wayland-EGL;xcb:opt=1" gives "wayland-egl" and "xcb", in lower case to match the installed
    // keys.
    if (const std::optional<std::string> asked = environment("QT_QPA_PLATFORM");
        isSetAndNotEmpty(asked)) {
        // Each entry may carry options after a colon.
        for (const std::string &entry : split(*asked, ';'))
            platforms.push_back(lowerCase(entry.substr(0, entry.find(':'))));
        return platforms;
    }
    // Here WAYLAND_DISPLAY counts even when set to an empty value.
    if (environment("WAYLAND_DISPLAY") || environment("XDG_SESSION_TYPE") == "wayland")
        platforms.push_back("wayland");
    platforms.push_back("xcb");
    return platforms;
}

namespace {

// Returns text as a shell reads it back: as it is where it holds only safe characters, else in
// single quotes.
std::string shellQuoted(const std::string &text)
{
    // An empty text is not plain: it must become '' or the shell would see no argument at all.
    const bool plain = !text.empty() &&
        text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                               "/._-+=:,@%") == std::string::npos;
    if (plain)
        return text;
    // A single quote cannot stand inside single quotes, so each one closes them, adds an escaped
    // quote and opens them again: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace

std::string whyNoWindow(const Environment &environment, const std::set<std::string> &installed,
                        const char *command)
{
    // With both plugins installed, WAYLAND_DISPLAY=wayland-0 and neither XDG_RUNTIME_DIR nor
    // DISPLAY set, this joins the missing runtime folder and the missing X display with "; ", then
    // adds the xvfb-run advice once.
    std::string reasons;
    bool needsDisplay = false;
    for (const std::string &platform : platformsTried(environment)) {
        const std::string reason = whyNot(platform, environment, installed, needsDisplay);
        // Two Wayland plugins that fail alike are one cause.
        if (reasons.find(reason) == std::string::npos)
            reasons += (reasons.empty() ? "" : "; ") + reason;
    }
    if (needsDisplay) {
        reasons += std::string("; to run without a display, use xvfb-run (Debian: xvfb): ") +
            "xvfb-run -a " + shellQuoted(command);
    }
    return reasons;
}

} // namespace windowsystem

namespace {

struct HeldMessage
{
    QtMsgType type;
    // A copy, since the context's pointer need not outlive the handler's call.
    QByteArray category;
    QString text;
};

// A message handler is a plain function, so the guard's state lives here. Qt's own threads may
// log too, hence the mutex.
const char *g_programName = "";
// Borrowed like g_programName, not copied: both strings must outlive the guard.
const char *g_command = "";
QtMessageHandler g_previousHandler = nullptr;
std::mutex g_heldMessagesMutex;
std::vector<HeldMessage> g_heldMessages;

std::optional<std::string> environmentVariable(const char *name)
{
    // Checked first because qgetenv's result would turn into an empty string for an unset variable
    // too.
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name).toStdString();
}

// The folders where Qt looks for its window-system plugins, as it does.
QStringList platformPluginFolders()
{
    QStringList folders;
    if (const QString folder = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
        !folder.isEmpty())
        folders.append(folder);
    // Each entry is a parent folder, so "/a" is searched as "/a/platforms", while the variable
    // above names the plugin folder itself.
    const QStringList libraryPaths =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString &path : libraryPaths)
        folders.append(path + QStringLiteral("/platforms"));
    folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    // applicationDirPath needs an application object, which may not exist yet.
    if (QCoreApplication::instance())
        folders.append(QCoreApplication::applicationDirPath() + QStringLiteral("/platforms"));
    return folders;
}

// The keys of the window-system plugins present, read from the plugins' metadata without loading
// them.
std::set<std::string> installedPlatforms()
{
    std::set<std::string> keys;
    for (const QString &folder : platformPluginFolders()) {
        const QDir dir(folder);
        for (const QString &file : dir.entryList(QDir::Files)) {
            const QPluginLoader plugin(dir.filePath(file));
            // A file that is not a Qt plugin has empty metadata, so the chain ends in an empty
            // array and adds no key.
            const QJsonArray pluginKeys = plugin.metaData()
                                              .value(QLatin1String("MetaData"))
                                              .toObject()
                                              .value(QLatin1String("Keys"))
                                              .toArray();
            for (const QJsonValue &key : pluginKeys)
                keys.insert(key.toString().toLower().toStdString());
        }
    }
    return keys;
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const std::lock_guard lock(g_heldMessagesMutex);
    // Qt aborts once a handler returns from a fatal message, so the explanation must be printed
    // and the process ended here.
    if (type == QtFatalMsg) {
        const std::string why =
            windowsystem::whyNoWindow(environmentVariable, installedPlatforms(), g_command);
        std::fprintf(stderr, "%s: cannot open a window: %s\n", g_programName, why.c_str());
        // Skips destructors and exit handlers, so the half-built application is not torn down and
        // the held messages are dropped.
        std::_Exit(1);
    }
    g_heldMessages.push_back({type, QByteArray(context.category), text});
}

} // namespace

WindowSystemGuard::WindowSystemGuard(const char *programName, const char *command)
{
    // Both names are set before the handler is installed, as it may be called at once.
    g_programName = programName;
    g_command = command;
    g_previousHandler = qInstallMessageHandler(holdMessage);
}

WindowSystemGuard::~WindowSystemGuard()
{
    // Must come before the replay: holdMessage would otherwise receive the messages again and try
    // to lock the mutex already held here.
    qInstallMessageHandler(g_previousHandler);
    const std::lock_guard lock(g_heldMessagesMutex);
    for (const HeldMessage &message : g_heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    // Emptied so that a later guard does not replay these messages.
    g_heldMessages.clear();
}
