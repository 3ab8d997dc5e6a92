// shared-birthday started as a separate process where no window can be opened.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class WindowStartTest : public QObject
{
    Q_OBJECT

private slots:
    void withoutUsableDisplayExitsWithOneLine_data();
    void withoutUsableDisplayExitsWithOneLine();
};

void WindowStartTest::withoutUsableDisplayExitsWithOneLine_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no display") << QStringList {} << "DISPLAY is not set";
    QTest::newRow("empty DISPLAY") << QStringList {"DISPLAY="} << "DISPLAY is not set";
    QTest::newRow("X11 asked for, no display")
        << QStringList {"QT_QPA_PLATFORM=xcb"} << "DISPLAY is not set";
    QTest::newRow("unreachable X display")
        << QStringList {"DISPLAY=:8765"} << "cannot connect to the X display";
    QTest::newRow("unknown platform")
        << QStringList {"QT_QPA_PLATFORM=no-such-platform", "DISPLAY=:8765"}
        << "QT_QPA_PLATFORM names a window system that is not installed";
    QTest::newRow("Wayland asked for, no display")
        << QStringList {"QT_QPA_PLATFORM=wayland"} << "window system";
}

void WindowStartTest::withoutUsableDisplayExitsWithOneLine()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, reason);

    QProcessEnvironment exact;
    exact.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    for (const QString &variable : environment) {
        const qsizetype equals = variable.indexOf(u'=');
        exact.insert(variable.left(equals), variable.mid(equals + 1));
    }
    QProcess program;
    program.setProcessEnvironment(exact);
    program.setStandardInputFile(QProcess::nullDevice());
    program.start(QStringLiteral(SHARED_BIRTHDAY_WINDOW), {});
    QVERIFY2(program.waitForFinished(30000), qPrintable(program.errorString()));

    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    QCOMPARE(err.count(u'\n'), 1);
    QVERIFY2(err.endsWith(u'\n'), qPrintable(err));
    QVERIFY2(err.startsWith(QLatin1String("shared-birthday: cannot open a window: ")),
             qPrintable(err));
    QVERIFY2(err.contains(reason), qPrintable(err));
    QVERIFY2(err.contains(QLatin1String("xvfb-run")), qPrintable(err));
}

QTEST_GUILESS_MAIN(WindowStartTest)
#include "maintest.moc"
