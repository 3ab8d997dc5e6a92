// The class room's server on one core: requests a second, its page opened and a day sent, each
// on a connection of its own from a loopback client, against a bare server on the same event
// loop that answers every connection with a fixed 200 (the floor of Qt's sockets).

#include "classserver.h"
#include "loopbackclient.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <benchmark/benchmark.h>

#include <atomic>
#include <string>

namespace {

// The servers, on a thread of their own with its event loop.
struct Servers
{
    QThread thread;
    classroom::ClassServer *room = nullptr;
    QTcpServer *bare = nullptr;
    std::string path;

    Servers()
    {
        std::atomic<bool> ready = false;
        QObject::connect(&thread, &QThread::started, [this, &ready] {
            classroom::ClassServer::Limits limits;
            limits.requestsAtOnce = 1e12;
            limits.requestsASecond = 1e12;
            room = new classroom::ClassServer(limits, nullptr);
            room->listen(QHostAddress::LocalHost);
            path = room->url().path().toStdString();
            bare = new QTcpServer;
            bare->listen(QHostAddress::LocalHost);
            QObject::connect(bare, &QTcpServer::newConnection, bare, [this] {
                while (QTcpSocket *socket = bare->nextPendingConnection()) {
                    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                        socket->readAll();
                        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: "
                                      "close\r\n\r\n");
                        socket->disconnectFromHost();
                    });
                    QObject::connect(socket, &QTcpSocket::disconnected, socket,
                                     &QObject::deleteLater);
                }
            });
            ready = true;
        });
        thread.start();
        while (!ready)
            QThread::msleep(1);
    }
    ~Servers()
    {
        QMetaObject::invokeMethod(room, [this] {
            delete room;
            delete bare;
            QThread::currentThread()->quit();
        });
        thread.wait();
    }
};

Servers *running = nullptr;

Servers &servers()
{
    return *running;
}

void bareServer(benchmark::State &state)
{
    const quint16 port = servers().bare->serverPort();
    for (auto _ : state)
        benchmark::DoNotOptimize(askLoopback(port, "GET / HTTP/1.1\r\n\r\n"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(bareServer)->UseRealTime();

void openThePage(benchmark::State &state)
{
    const quint16 port = servers().room->url().port();
    const std::string request =
        "GET " + servers().path + " HTTP/1.1\r\nAccept-Language: de\r\n\r\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(askLoopback(port, request));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(openThePage)->UseRealTime();

void sendADay(benchmark::State &state)
{
    const quint16 port = servers().room->url().port();
    // One phone's page, then its day sent again and again (each send changes its day).
    const std::string page = askLoopback(port, "GET " + servers().path + " HTTP/1.1\r\n\r\n");
    const std::size_t at = page.find("name=\"phone\" value=\"") + 20;
    const std::string phone = page.substr(at, page.find('"', at) - at);
    const std::string body = "phone=" + phone + "&month=3&day=3";
    const std::string request = "POST " + servers().path +
        " HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
        std::to_string(body.size()) + "\r\n\r\n" + body;
    for (auto _ : state)
        benchmark::DoNotOptimize(askLoopback(port, request));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(sendADay)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    Servers started;
    running = &started;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
