// shared-birthday started as a separate process where no window can be opened, and the reasons
// it gives for each environment.

#include "config-shared-birthday.h"
#include "windowsystemguard.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

#include <map>
#include <set>
#include <string>

using StringMap = std::map<std::string, std::string>;
using StringSet = std::set<std::string>;
// The aliases are needed because a comma inside the template's arguments would split the macro's
// argument; the declarations let test tables hold these types.
Q_DECLARE_METATYPE(StringMap)
Q_DECLARE_METATYPE(StringSet)

class WindowStartTest : public QObject
{
    Q_OBJECT

private slots:
    // A slot whose name ends in _data fills the table for the slot of the same name, which then
    // runs once for each row.
    void withoutUsableDisplayExitsWithOneLine_data();
    void withoutUsableDisplayExitsWithOneLine();
    void reasonNamesTheCause_data();
    void reasonNamesTheCause();
    void optionsWorkWithoutADisplay_data();
    void optionsWorkWithoutADisplay();
    void adviceRunsTheProgramAsStarted();
};

void WindowStartTest::withoutUsableDisplayExitsWithOneLine_data()
{
    // Each entry is NAME=value, and together with LANG they make up the program's whole
    // environment. The reason is a part of the last line, not all of it.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no display") << QStringList {} << "DISPLAY is not set";
    // A variable that is set but empty must give the same reason as one that is not set.
    QTest::newRow("empty DISPLAY") << QStringList {"DISPLAY="} << "DISPLAY is not set";
    QTest::newRow("X11 asked for, no display")
        << QStringList {"QT_QPA_PLATFORM=xcb"} << "DISPLAY is not set";
    QTest::newRow("unreachable X display")
        << QStringList {"DISPLAY=:8765"} << "cannot connect to the X display";
    // DISPLAY is set here too, yet the reason must be the platform's name.
    QTest::newRow("unknown platform")
        << QStringList {"QT_QPA_PLATFORM=no-such-platform", "DISPLAY=:8765"}
        << "QT_QPA_PLATFORM names a window system that is not installed";
    // libwayland says on its own line that XDG_RUNTIME_DIR is missing; the program's comes last.
    QTest::newRow("Wayland asked for, no display")
        << QStringList {"QT_QPA_PLATFORM=wayland"} << "Wayland";
    // The reason holds whether or not Qt's Wayland plugin is installed, since the message goes on
    // to X in both cases.
    QTest::newRow("Wayland session, no display")
        << QStringList {"XDG_SESSION_TYPE=wayland"} << "DISPLAY is not set";
}

void WindowStartTest::withoutUsableDisplayExitsWithOneLine()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, reason);

    // Starting from an empty environment keeps out the display of the desktop that runs the tests.
    // LANG=C keeps the messages in English, as the table expects them.
    QProcessEnvironment exact;
    exact.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    for (const QString &variable : environment) {
        // The split is at the first equals sign: "DISPLAY=:8765" has it at 7, which gives
        // "DISPLAY" and ":8765". Every row must contain one.
        const qsizetype equals = variable.indexOf(u'=');
        exact.insert(variable.left(equals), variable.mid(equals + 1));
    }
    QProcess program;
    program.setProcessEnvironment(exact);
    program.setStandardInputFile(QProcess::nullDevice());
    program.start(QStringLiteral(SHARED_BIRTHDAY_WINDOW), {});
    // This fails if the program cannot start, and also if it is still running after 30 seconds, as
    // it would be with a window open.
    QVERIFY2(program.waitForFinished(30000), qPrintable(program.errorString()));

    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    // The final newline must be there, because the next step cuts off one character unseen.
    // "a\nb\n" then splits into two lines, the last being "b", with no empty line after it.
    QVERIFY2(err.endsWith(u'\n'), qPrintable(err));
    const QStringList lines = err.chopped(1).split(u'\n');
    const QString prefix = QStringLiteral("shared-birthday: ");
    QVERIFY2(lines.last().startsWith(prefix + QLatin1String("cannot open a window: ")),
             qPrintable(err));
    // Libraries may print lines of their own before the last one, but only one line may carry the
    // program's name.
    QCOMPARE(lines.filter(QRegularExpression(u'^' + prefix)).size(), 1);
    QVERIFY2(lines.last().contains(reason), qPrintable(err));
}

void WindowStartTest::optionsWorkWithoutADisplay_data()
{
    // The out and err columns hold a part of what each stream must contain; an empty one means
    // that the stream must stay empty.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("help") << QStringList {"--help"} << 0 << "Usage: "
                          << "";
    QTest::newRow("short help") << QStringList {"-h"} << 0 << "--version"
                                << "";
    // The literals join into one, so the version must be followed directly by the end of the line.
    QTest::newRow("version") << QStringList {"--version"} << 0
                             << "shared-birthday " SHARED_BIRTHDAY_VERSION "\n"
                             << "";
    // Arguments that are refused give status 1 and are quoted in the complaint, with nothing on
    // standard output.
    QTest::newRow("unknown option") << QStringList {"--bogus"} << 1 << ""
                                    << "'--bogus'";
    QTest::newRow("an argument") << QStringList {"extra"} << 1 << ""
                                 << "'extra'";
}

// As desktop programs do, --help and --version print and exit before any window system is
// opened; anything else the command line holds is refused there too.
void WindowStartTest::optionsWorkWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // A UTF-8 locale: in the plain C one, Qt 6.8 warns about the character set.
    QProcessEnvironment bare;
    // No display variable is set, so these runs would fail if they needed a window system.
    bare.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    QProcess program;
    program.setProcessEnvironment(bare);
    program.start(QStringLiteral(SHARED_BIRTHDAY_WINDOW), arguments);
    QVERIFY2(program.waitForFinished(30000), qPrintable(program.errorString()));
    QCOMPARE(program.exitCode(), status);
    const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString complaint = QString::fromLocal8Bit(program.readAllStandardError());
    // An empty expectation needs its own case, because every string contains the empty one.
    QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.contains(out), qPrintable(printed));
    QVERIFY2(err.isEmpty() ? complaint.isEmpty() : complaint.contains(err), qPrintable(complaint));
    // This is the phrase that the program prints when it has tried to open a window and failed, so
    // its absence shows that the arguments were dealt with first.
    QVERIFY(!complaint.contains(QLatin1String("cannot open a window")));
}

// The advice names the program as it was started, so that it works where it is given: here the
// build tree's program, by its full path.
void WindowStartTest::adviceRunsTheProgramAsStarted()
{
    QProcessEnvironment bare;
    bare.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    QProcess program;
    program.setProcessEnvironment(bare);
    program.start(QStringLiteral(SHARED_BIRTHDAY_WINDOW), {});
    QVERIFY2(program.waitForFinished(30000), qPrintable(program.errorString()));
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(err.endsWith(QStringLiteral("xvfb-run -a " SHARED_BIRTHDAY_WINDOW "\n")),
             qPrintable(err));
    // A path with a space must come out quoted, so that the advice can be pasted into a shell. The
    // function is called directly here, with a look-up that finds no variable, and the section
    // after the last ": " is the command alone.
    QCOMPARE(QString::fromStdString(windowsystem::whyNoWindow(
                                        [](const char *) { return std::optional<std::string>(); },
                                        {"xcb"}, "my dir/prog"))
                 .section(QStringLiteral(": "), -1),
             QStringLiteral("xvfb-run -a 'my dir/prog'"));
}

void WindowStartTest::reasonNamesTheCause_data()
{
    // Here the reason is the whole message, compared exactly, and installed holds the names of the
    // window-system plugins taken to be present.
    QTest::addColumn<StringMap>("environment");
    QTest::addColumn<StringSet>("installed");
    QTest::addColumn<QString>("reason");

    const StringSet all {"xcb", "wayland", "wayland-egl", "eglfs", "offscreen"};
    // The advice ends the message when a display is missing or unreachable. The rows for no plugin
    // at all, an unknown platform and another system that fails expect none.
    const QString advice =
        QStringLiteral("; to run without a display, use xvfb-run (Debian: xvfb): xvfb-run -a prog");
    const QString noX = QStringLiteral("there is no X display (DISPLAY is not set)");
    const QString noWayland =
        QStringLiteral("there is no Wayland display (WAYLAND_DISPLAY is not set)");

    // With nothing set, only X is mentioned, although the Wayland plugins are present.
    QTest::newRow("nothing set") << StringMap {} << all << noX + advice;
    QTest::newRow("X display unreachable")
        << StringMap {{"DISPLAY", ":1"}} << all
        << "cannot connect to the X display that DISPLAY names" + advice;
    // A Wayland session has two causes to report, in the order tried: Wayland first, then X.
    QTest::newRow("Wayland session without the Wayland plugin")
        << StringMap {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", "/run/user/1"}}
        << StringSet {"xcb", "offscreen"}
        << "Qt's Wayland window-system plugin is not installed (Debian: qt6-wayland); " + noX +
            advice;
    // The environment is the same as in the row above; with the plugin present, the missing
    // display becomes the Wayland cause.
    QTest::newRow("Wayland session, no display of either kind")
        << StringMap {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", "/run/user/1"}} << all
        << noWayland + "; " + noX + advice;
    QTest::newRow("WAYLAND_DISPLAY alone makes Qt try Wayland first")
        << StringMap {{"WAYLAND_DISPLAY", "wayland-9"}, {"XDG_RUNTIME_DIR", "/run/user/1"}} << all
        << "cannot connect to the Wayland display that WAYLAND_DISPLAY names; " + noX + advice;
    // A full path needs no runtime folder, so the missing XDG_RUNTIME_DIR is not blamed. As the
    // platform is named outright, X is not mentioned.
    QTest::newRow("Wayland display by its full path, no runtime folder")
        << StringMap {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "/run/user/1/wayland-0"}}
        << all << "cannot connect to the Wayland display that WAYLAND_DISPLAY names" + advice;
    // When both variables are missing, the runtime folder is the one reported.
    QTest::newRow("Wayland asked for, no runtime folder")
        << StringMap {{"QT_QPA_PLATFORM", "wayland"}} << all
        << "no Wayland display can be found (XDG_RUNTIME_DIR is not set)" + advice;
    QTest::newRow("no plugin at all")
        << StringMap {} << StringSet {}
        << "Qt's X11 window-system plugin is not installed (Debian: qt6-qpa-plugins)";
    QTest::newRow("unknown platform")
        << StringMap {{"QT_QPA_PLATFORM", "no-such-platform"}} << all
        << "QT_QPA_PLATFORM names a window system that is not installed";
    // The list is split at the semicolon, the options after the colon are dropped and case is
    // ignored, so "XCB:foo=1" counts as xcb and its cause comes first.
    QTest::newRow("a list, in its order, with options and capitals")
        << StringMap {{"QT_QPA_PLATFORM", "XCB:foo=1;wayland"}, {"XDG_RUNTIME_DIR", "/run/user/1"}}
        << all << noX + "; " + noWayland + advice;
    // Both plugins fail for the same cause, which must be given only once.
    QTest::newRow("two Wayland plugins failing alike")
        << StringMap {{"QT_QPA_PLATFORM", "wayland-egl;wayland"},
                      {"XDG_RUNTIME_DIR", "/run/user/1"}}
        << all << noWayland + advice;
    QTest::newRow("another window system that fails")
        << StringMap {{"QT_QPA_PLATFORM", "eglfs"}} << all
        << "the window system that QT_QPA_PLATFORM names could not start";
}

void WindowStartTest::reasonNamesTheCause()
{
    QFETCH(StringMap, environment);
    QFETCH(StringSet, installed);
    QFETCH(QString, reason);

    // The table's row stands in for the process environment, so the machine's own settings cannot
    // affect the result. An unset variable gives nullopt, distinct from one set to an empty
    // string.
    const windowsystem::Environment lookUp = [&](const char *name) -> std::optional<std::string> {
        const auto found = environment.find(name);
        if (found == environment.end())
            return std::nullopt;
        return found->second;
    };
    QCOMPARE(QString::fromStdString(windowsystem::whyNoWindow(lookUp, installed, "prog")), reason);
}

// Without a GUI application object, the test itself can run where there is no display.
QTEST_GUILESS_MAIN(WindowStartTest)
#include "maintest.moc"
