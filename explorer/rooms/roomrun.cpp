#include "roomrun.h"

#include "threads.h"

#include <QMetaObject>

#include <exception>

#include <sys/resource.h>
#include <unistd.h>

namespace explorer {

namespace {

// How much nicer than the window the rooms' threads are (as nice(1) counts, up to 19).
constexpr int kRoomsNiceness = 10;

} // namespace

RoomRun::RoomRun(QObject *parent) : QObject(parent) { }

RoomRun::~RoomRun()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void RoomRun::start(const simulation::RoomQuestion &question, const simulation::Year &year,
                    std::uint64_t people, std::uint64_t rooms, std::uint64_t seed)
{
    stop();
    m_stop = false;
    m_running = true;
    const std::uint64_t run = ++m_newest;
    m_thread = std::thread([this, question, year, people, rooms, seed, run] {
        // The rooms run below the window's priority, their helper threads too, which inherit
        // it: on a machine with fewer cores than threads, the window keeps answering.
        setpriority(PRIO_PROCESS, id_t(gettid()), kRoomsNiceness);
        const auto progress = [this, rooms, run](std::uint64_t done) {
            QMetaObject::invokeMethod(
                this,
                [this, done, rooms, run] {
                    if (run == m_newest)
                        emit progressed(done, rooms);
                },
                Qt::QueuedConnection);
        };
        simulation::RunResult result;
        try {
            result = simulation::runRooms(question, year, people, rooms, seed,
                                          simulation::usableCores(), m_stop, progress);
        } catch (const std::exception &) {
            // Memory ran out on one of the run's threads: the run ends as a stopped one does.
            result.stopped = true;
        }
        // The destructor joins this thread before the object goes, so the call reaches it or,
        // queued behind the destructor, is dropped with it.
        QMetaObject::invokeMethod(
            this,
            [this, result, run] {
                if (run != m_newest)
                    return;
                m_running = false;
                emit finished(result);
            },
            Qt::QueuedConnection);
    });
}

void RoomRun::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    // The run's end is still queued; it ends the run.
}

} // namespace explorer
