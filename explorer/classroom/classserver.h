#pragma once

// The class room's server: the page and its one form, on one address of the classroom's network,
// run on the window's event loop without ever waiting on a phone. Each connection carries one
// request and is closed after its answer, or after 5 s if the request has not come whole; at most
// 64 are open at once (at the limit the oldest still waiting for its request is closed), and each
// address has a bucket of requests.

#include "classentries.h"
#include "httprequest.h"
#include "tokenbuckets.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>

class QTcpServer;
class QTcpSocket;

namespace classroom {

class ClassServer : public QObject
{
    Q_OBJECT

public:
    struct Limits
    {
        int requestMs = 5000; // a connection's request must have come whole within this
        int mostConnections = 64;
        double requestsAtOnce = 20; // each address's bucket
        double requestsASecond = 2;
        std::size_t mostPhones = 4 * kMostEntries; // the pages handed out
    };

    explicit ClassServer(QObject *parent = nullptr);
    ClassServer(const Limits &limits, QObject *parent);
    ~ClassServer() override;

    // Listens on address at port (0: one that is free), with a new join code; returns false,
    // with errorString() saying why, where it cannot.
    bool listen(const QHostAddress &address, quint16 port = 0);
    // Stops listening and closes every connection at once; the entries stay until cleared.
    void close();
    bool isListening() const;
    QString errorString() const { return m_error; }

    // The page's address: "http://192.168.1.20:8080/k7m2q/".
    QUrl url() const;
    QString code() const { return QString::fromStdString(m_code); }
    // The phones that have opened the page.
    std::size_t phones() const { return m_phones.size(); }
    ClassEntries &entries() { return m_entries; }
    const ClassEntries &entries() const { return m_entries; }
    // Draws the day of a phone that asks for one to be chosen; by default uniform over the 366
    // dates of the calendar (the window sets the question's year).
    void setDayChooser(std::function<simulation::Date(std::mt19937_64 &)> choose);

signals:
    // A phone's day has been taken or changed.
    void entriesChanged();
    // Another phone has opened the page.
    void phonesChanged(std::size_t phones);

private:
    void takeConnection();
    void readFrom(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request);
    // Writes a whole response and closes the connection once it is sent.
    void respond(QTcpSocket *socket, int status, const QByteArray &body,
                 const QByteArray &headers = {});
    // Returns the phone token of the cookie, where it names one handed out.
    std::string knownPhone(const std::string &token) const;

    Limits m_limits;
    QTcpServer *m_server = nullptr;
    QString m_error;
    std::string m_code;
    std::mt19937_64 m_random;
    std::function<simulation::Date(std::mt19937_64 &)> m_chooseDay;
    ClassEntries m_entries;
    std::set<std::string> m_phones;
    TokenBuckets m_buckets;
    QElapsedTimer m_clock;
    std::uint64_t m_opened = 0; // connections taken, to tell the oldest
};

} // namespace classroom
