// A birthday sent from a phone until the class's room shows it: the time from the POST leaving a
// loopback client to the calendar's next paint with the new day (Google Benchmark, manual time,
// on the offscreen platform), the room read at once or after the typing pause of "Your room".

#include "calendarview.h"
#include "classroomdialog.h"
#include "explorerwindow.h"
#include "loopbackclient.h"
#include "roompanel.h"
#include "yourroompanel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QUrl>

#include <chrono>
#include <future>
#include <string>

namespace {

explorer::ExplorerWindow *shown = nullptr;

// Counts the calendar's paints.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Sends request to 127.0.0.1:port from the loopback address 127.0.3.source, as its own phone.
std::string ask(quint16 port, const std::string &request, int source)
{
    return askLoopback(port, request, (127u << 24) | (3u << 8) | unsigned(source));
}

void sendToTheCalendar(benchmark::State &state)
{
    explorer::RoomPanel *rooms = shown->rooms();
    auto *yours = rooms->findChild<explorer::YourRoomPanel *>();
    const QUrl url(yours->inviteTheClass(QStringLiteral("127.0.0.1")));
    const auto port = quint16(url.port());
    const std::string path = url.path().toStdString();
    auto *calendar = rooms->findChild<explorer::CalendarView *>();
    PaintCounter paints;
    calendar->installEventFilter(&paints);
    if (!calendar->isVisible()) {
        state.SkipWithError("the calendar is not shown");
        return;
    }
    int phone = 0;
    for (auto _ : state) {
        // Each iteration a new phone of its own address: its page first, then its day timed.
        ++phone;
        state.PauseTiming();
        auto page =
            std::async(std::launch::async, ask, port, "GET " + path + " HTTP/1.1\r\n\r\n", phone);
        while (page.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents();
        const std::string opened = page.get();
        const std::size_t at = opened.find("name=\"phone\" value=\"") + 20;
        const simulation::Date date {(phone - 1) / 28 + 1, (phone - 1) % 28 + 1};
        const std::string body = "phone=" + opened.substr(at, opened.find('"', at) - at) +
            "&month=" + std::to_string(date.month) + "&day=" + std::to_string(date.day);
        const std::string request = "POST " + path +
            " HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        const std::size_t index = simulation::calendarIndex(date);
        const int before = paints.paints;
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        auto sent = std::async(std::launch::async, ask, port, request, phone);
        while (paints.paints == before || calendar->counts().size() <= index ||
               calendar->counts()[index] == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(double(clock.nsecsElapsed()) * 1e-9);
        sent.wait();
    }
    yours->classRoom()->close();
}
BENCHMARK(sendToTheCalendar)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    explorer::ExplorerWindow explorer;
    explorer.resize(1100, 700);
    explorer.setQuestion(explorer::Question {});
    explorer.show();
    shown = &explorer;
    while (!explorer.rooms())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The rooms in view, the user's room among them, as the teacher shows them.
    explorer.findChild<QTabWidget *>(QStringLiteral("lowerTabs"))->setCurrentIndex(1);
    QCoreApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
