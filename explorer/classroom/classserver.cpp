/*
 * Serves the birthday form over HTTP and stores what phones send in m_entries. listen() opens the
 * port with a fresh code for the path; takeConnection() gives each socket its own RequestReader,
 * and a whole request goes to answer(), a failed one straight to respond(). A GET hands out a
 * token, recorded in m_phones, and a POST counts only with a token found there. Each connection
 * carries one request and is closed after its answer. Sockets are children of m_server, which is
 * how close() and the connection limit find them.
 */
#include "classserver.h"
#include "classpage.h"
#include "entryform.h"
#include "joincode.h"
#include "pagelanguage.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace classroom {

namespace {

// Unlisted codes get "Error"; clients go by the number, so the phrase is only for people to read.
const char *reasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 303:
        return "See Other";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 413:
        return "Content Too Large";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 503:
        return "Service Unavailable";
    case 505:
        return "HTTP Version Not Supported";
    }
    return "Error";
}

// The phone's token in a Cookie header: "phone=3fa9...".
std::string cookiePhone(const std::string &cookie)
{
    for (std::size_t at = 0; at < cookie.size();) {
        while (at < cookie.size() && (cookie[at] == ' ' || cookie[at] == ';'))
            ++at;
        // find() gives npos for the last pair, which min() turns into the end of the text. "a=1;
        // phone=3f" yields "a=1", then "phone=3f", and returns "3f"; the first phone pair wins.
        const std::size_t end = std::min(cookie.find(';', at), cookie.size());
        const std::string pair = cookie.substr(at, end - at);
        if (pair.rfind("phone=", 0) == 0)
            return pair.substr(6);
        at = end;
    }
    return {};
}

std::string randomToken(std::mt19937_64 &random)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    // Two 64-bit numbers of 16 hex digits each, lowest digit first, make a token of 32 characters.
    // It is never empty, which lets an empty string stand for an unknown phone elsewhere.
    for (int word = 0; word < 2; ++word) {
        std::uint64_t bits = random();
        for (int i = 0; i < 16; ++i, bits >>= 4)
            token += kHex[bits & 15];
    }
    return token;
}

} // namespace

ClassServer::ClassServer(QObject *parent) : ClassServer(Limits {}, parent) { }

ClassServer::ClassServer(const Limits &limits, QObject *parent)
    : QObject(parent), m_limits(limits), m_random(std::random_device {}()),
      m_buckets(limits.requestsAtOnce, limits.requestsASecond)
{
    // Until setDayChooser() replaces it, each date in the calendar's list is equally likely.
    m_chooseDay = [](std::mt19937_64 &random) {
        const auto &dates = simulation::calendarDates();
        return dates[std::uniform_int_distribution<std::size_t>(0, dates.size() - 1)(random)];
    };
    m_clock.start();
}

ClassServer::~ClassServer()
{
    close();
}

void ClassServer::setDayChooser(std::function<simulation::Date(std::mt19937_64 &)> choose)
{
    m_chooseDay = std::move(choose);
}

bool ClassServer::listen(const QHostAddress &address, quint16 port)
{
    close();
    m_server = new QTcpServer(this);
    m_server->setMaxPendingConnections(m_limits.mostConnections);
    if (!m_server->listen(address, port)) {
        // The message is copied before the server that holds it is deleted.
        m_error = m_server->errorString();
        delete m_server;
        m_server = nullptr;
        return false;
    }
    m_error.clear();
    // A new code and an empty list of phones make earlier addresses and tokens unknown, so a page
    // still open from before is told to reload. The entries themselves are not touched here.
    m_code = randomCode(m_random);
    m_phones.clear();
    connect(m_server, &QTcpServer::newConnection, this, &ClassServer::takeConnection);
    return true;
}

void ClassServer::close()
{
    if (!m_server)
        return;
    m_server->close();
    // Connections still waiting to be taken are children of the server as well, so they are cut
    // off too.
    for (QTcpSocket *socket : m_server->findChildren<QTcpSocket *>())
        socket->abort();
    delete m_server;
    m_server = nullptr;
}

bool ClassServer::isListening() const
{
    return m_server && m_server->isListening();
}

QUrl ClassServer::url() const
{
    if (!isListening())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(m_server->serverAddress().toString());
    url.setPort(m_server->serverPort());
    // The closing slash matches the path answer() expects, and spares the phone a redirect.
    url.setPath(QLatin1Char('/') + code() + QLatin1Char('/'));
    return url;
}

void ClassServer::takeConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // At the limit, the connection open longest that has not sent its request gives way:
        // a crowd of idle connections cannot keep a phone out.
        const QList<QTcpSocket *> open = m_server->findChildren<QTcpSocket *>();
        // The new socket is already a child of the server and counts itself: with a limit of 2,
        // the third connection makes 3 and goes over.
        if (open.size() > qsizetype(m_limits.mostConnections)) {
            QTcpSocket *oldest = nullptr;
            for (QTcpSocket *other : open) {
                if (other != socket && other->property("reading").toBool() &&
                    (!oldest ||
                     other->property("opened").toLongLong() <
                         oldest->property("opened").toLongLong()))
                    oldest = other;
            }
            // Every other connection taken has its request in and is being answered, so the new
            // one is refused instead.
            if (!oldest) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            oldest->abort();
            oldest->deleteLater();
        }
        socket->setProperty("reading", true);
        // A running number and not a time, so two connections taken in the same instant still have
        // an order.
        socket->setProperty("opened", qint64(m_opened++));
        // The lambda below holds the only lasting reference, so the reader goes when the socket
        // and its connection do.
        auto reader = std::make_shared<RequestReader>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, reader] {
            // The request has already been answered; later bytes are read and dropped, so a second
            // answer is never sent.
            if (reader->state() != RequestReader::State::Reading) {
                socket->readAll();
                return;
            }
            while (socket->bytesAvailable() > 0) {
                const QByteArray bytes = socket->read(8192);
                const auto state = reader->take(std::string_view(bytes.constData(), bytes.size()));
                // Cleared before the answer is written, so takeConnection() no longer picks this
                // socket to give way.
                if (state != RequestReader::State::Reading)
                    socket->setProperty("reading", false);
                if (state == RequestReader::State::Failed) {
                    respond(socket, reader->status(), {});
                    return;
                }
                if (state == RequestReader::State::Complete) {
                    answer(socket, reader->request());
                    return;
                }
            }
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // A request that has not come whole in time is not waited for.
        QTimer::singleShot(m_limits.requestMs, socket, [socket] { socket->abort(); });
        // Bytes that arrived before readyRead was connected may bring no further signal, so the
        // reading is started by hand.
        if (socket->bytesAvailable() > 0)
            emit socket->readyRead();
    }
}

std::string ClassServer::knownPhone(const std::string &token) const
{
    // Only tokens handed out since the last successful listen() are accepted; any other, the empty
    // one included, comes back empty.
    return m_phones.count(token) ? token : std::string();
}

void ClassServer::answer(QTcpSocket *socket, const Request &request)
{
    // Counted by the sender's address and before the path is looked at, so a request with a wrong
    // code uses up its share too.
    if (!m_buckets.take(socket->peerAddress().toString().toStdString(), m_clock.elapsed())) {
        respond(socket, 429, {}, "Retry-After: 5\r\n");
        return;
    }
    const std::string base = "/" + m_code + "/";
    const std::string &path = request.path;
    const bool bare = path.size() + 1 == base.size();
    // For a code "abc" the base is "/abc/", 5 characters, and the bare form "/abc" has 4; any
    // other length ends here. This has to come before substr(1) and back() below, which need a
    // path that is not empty.
    if (path.size() != base.size() && !bare) {
        respond(socket, 404, {});
        return;
    }
    if (!isCode(std::string_view(path).substr(1, m_code.size()), m_code) ||
        (!bare && path.back() != '/')) {
        respond(socket, 404, {});
        return;
    }
    if (bare) {
        // The cookie's path is the base with its slash, which a browser does not match with the
        // bare form, so the phone is sent on before it gets a token.
        respond(socket, 303, {}, QByteArray("Location: ") + base.c_str() + "\r\n");
        return;
    }
    PageText page;
    page.language = QString::fromStdString(pageLanguage(request.acceptLanguage));
    if (request.method == "GET" || request.method == "HEAD") {
        std::string phone = knownPhone(cookiePhone(request.cookie));
        // A phone that opens the page again with its cookie keeps its token. Only a new one counts
        // towards mostPhones, which bounds how far the set can grow.
        if (phone.empty()) {
            if (m_phones.size() >= m_limits.mostPhones) {
                page.note = PageNote::Full;
                respond(socket, 503, classPage(page));
                return;
            }
            phone = randomToken(m_random);
            m_phones.insert(phone);
            emit phonesChanged(m_phones.size());
        }
        page.phone = QString::fromStdString(phone);
        // A day sent earlier is picked in the form again.
        if (const auto date = m_entries.dateOf(phone)) {
            page.month = date->month;
            page.day = date->day;
        }
        const QByteArray cookie = QByteArray("Set-Cookie: phone=") + phone.c_str() +
            "; Path=" + base.c_str() + "; HttpOnly; SameSite=Strict\r\n";
        respond(socket, 200, request.method == "HEAD" ? QByteArray() : classPage(page), cookie);
        return;
    }
    if (request.method != "POST") {
        respond(socket, 405, {}, "Allow: GET, HEAD, POST\r\n");
        return;
    }
    const EntryForm form = readEntryForm(request.body);
    // The form's token goes first and the cookie's is the fallback, so a browser that refuses
    // cookies can still send.
    std::string phone = knownPhone(form.phone);
    if (phone.empty())
        phone = knownPhone(cookiePhone(request.cookie));
    page.phone = QString::fromStdString(phone);
    page.month = form.month;
    page.day = form.day;
    if (phone.empty()) {
        page.note = PageNote::Reload;
        respond(socket, 400, classPage(page));
        return;
    }
    if (form.fault != EntryForm::Fault::None) {
        page.note = form.fault == EntryForm::Fault::NoDate ? PageNote::NoDate : PageNote::NotADate;
        // The month and day picked stay picked, for the phone to mend.
        page.month = form.month;
        page.day = form.day;
        respond(socket, 400, classPage(page));
        return;
    }
    // No fault and no date means the phone asked for a day to be chosen; the page then names the
    // day drawn.
    const simulation::Date date = form.date ? *form.date : m_chooseDay(m_random);
    page.month = date.month;
    page.day = date.day;
    // Full and Paused return from within the switch, so entriesChanged is emitted only when a day
    // was stored, be it new or sent again.
    switch (m_entries.set(phone, date)) {
    case ClassEntries::Outcome::Added:
        page.note = PageNote::Sent;
        break;
    case ClassEntries::Outcome::Changed:
        page.note = PageNote::Changed;
        break;
    case ClassEntries::Outcome::Full:
        page.note = PageNote::Full;
        respond(socket, 503, classPage(page));
        return;
    case ClassEntries::Outcome::Paused:
        page.note = PageNote::Paused;
        respond(socket, 503, classPage(page), "Retry-After: 10\r\n");
        return;
    }
    respond(socket, 200, classPage(page));
    emit entriesChanged();
}

void ClassServer::respond(QTcpSocket *socket, int status, const QByteArray &body,
                          const QByteArray &headers)
{
    // Each line in headers has to end with its own line break, because the blank line that closes
    // the head follows directly. Content-Length counts bytes, which body.size() gives for UTF-8
    // text.
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonOf(status) +
        "\r\nContent-Length: " + QByteArray::number(body.size()) +
        "\r\nConnection: close\r\nCache-Control: no-store\r\nReferrer-Policy: no-referrer\r\n"
        "X-Content-Type-Options: nosniff\r\n";
    // The policy allows just what classPage() uses: its inline style and a form that posts back to
    // the same server. Scripts and outside resources stay blocked.
    if (!body.isEmpty())
        response += "Content-Type: text/html; charset=utf-8\r\nContent-Security-Policy: "
                    "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'\r\n";
    response += headers + "\r\n" + body;
    socket->write(response);
    // Closed once the answer is written; a phone that reads nothing is cut off by the timer.
    socket->disconnectFromHost();
}

} // namespace classroom
