// One explorer window a user: a later start finds the window open and raises it, a start with no
// explorer running finds none, a socket left behind by a crash does not stop the next explorer,
// and anything but the one word is ignored.

#include "raising.h"

#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class RaisingTest : public QObject
{
    Q_OBJECT

private slots:
    void aLaterStartRaisesTheWindowOpen();
};

void RaisingTest::aLaterStartRaisesTheWindowOpen()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString socket = folder.filePath(QStringLiteral("explorer"));
    QVERIFY(!explorer::raiseRunningExplorer(socket));
    // A file where the socket should be, as a crash leaves it.
    {
        QFile left(socket);
        QVERIFY(left.open(QIODevice::WriteOnly));
    }
    QWidget window;
    const auto server = explorer::listenForRaising(&window, socket);
    QVERIFY(server->isListening());
    // Another word is not an ask.
    {
        QLocalSocket stranger;
        stranger.connectToServer(socket);
        QVERIFY(stranger.waitForConnected(10000));
        stranger.write("show me everything\n");
        QVERIFY(stranger.waitForBytesWritten(10000));
        QTest::qWait(0);
        for (int i = 0; i < 20 && !window.isVisible(); ++i)
            QCoreApplication::processEvents();
        QVERIFY(!window.isVisible());
    }
    QVERIFY(explorer::raiseRunningExplorer(socket));
    QTRY_VERIFY(window.isVisible());
}

QTEST_MAIN(RaisingTest)
#include "raisingtest.moc"
