/*
 * Lets a later start hand over to the explorer already running, through a local socket that
 * carries one word. Call raiseRunningExplorer first and listenForRaising only when it returns
 * false, since listening removes a socket whose name is taken.
 */
#include "raising.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

namespace explorer {

namespace {

// What a start asks: no more than this one word is read.
constexpr char kRaise[] = "raise\n";
// Applies to connecting and to writing separately, so a start can wait about twice this.
constexpr int kWaitMs = 1000;

} // namespace

QString raisingSocket()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
        QLatin1String("/shared-birthday-explorer");
}

bool raiseRunningExplorer(const QString &socket)
{
    QLocalSocket running;
    running.connectToServer(socket);
    if (!running.waitForConnected(kWaitMs))
        return false;
    // The terminating zero is left out: six bytes go, the same six the listener compares.
    running.write(kRaise, qint64(sizeof kRaise - 1));
    return running.waitForBytesWritten(kWaitMs);
}

std::unique_ptr<QLocalServer> listenForRaising(QWidget *window, const QString &socket)
{
    auto server = std::make_unique<QLocalServer>();
    // The socket is the user's alone.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(socket)) {
        // A socket left behind by an explorer that ended without closing it answers no one.
        QLocalServer::removeServer(socket);
        // The server returned is then not null but not listening either.
        if (!server->listen(socket))
            return server;
    }
    QLocalServer *listening = server.get();
    QObject::connect(listening, &QLocalServer::newConnection, window, [listening, window] {
        // One signal can stand for several waiting connections, so all are taken.
        while (QLocalSocket *start = listening->nextPendingConnection()) {
            QObject::connect(start, &QLocalSocket::disconnected, start, &QObject::deleteLater);
            QObject::connect(start, &QLocalSocket::readyRead, window, [start, window] {
                if (start->read(sizeof kRaise - 1) != QByteArray(kRaise))
                    return;
                // Clears only the minimized flag, so a maximized window comes back maximized.
                window->setWindowState((window->windowState() & ~Qt::WindowMinimized) |
                                       Qt::WindowActive);
                window->show();
                window->raise();
                window->activateWindow();
            });
        }
    });
    return server;
}

} // namespace explorer
