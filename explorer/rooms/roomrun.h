#pragma once

// Many rooms run off the window's thread, below its priority, on every core. A run tells its
// progress and its end on the thread the object lives on; stopping it, or destroying the object,
// ends it at once.

#include "rooms.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <thread>

namespace explorer {

class RoomRun : public QObject
{
    Q_OBJECT

public:
    explicit RoomRun(QObject *parent = nullptr);
    ~RoomRun() override;

    // Starts running rooms rooms of people people drawn from year, measuring question, from
    // seed; a run still going is stopped first, and its end is not told.
    void start(const simulation::RoomQuestion &question, const simulation::Year &year,
               std::uint64_t people, std::uint64_t rooms, std::uint64_t seed);
    // Stops the run; its end, with the rooms it ran, is told soon after.
    void stop();
    // Returns whether a run has started whose end has not been told.
    bool isRunning() const { return m_running; }

signals:
    // Of the run's rooms, done have run.
    void progressed(std::uint64_t done, std::uint64_t rooms);
    // The run has ended, whole or stopped.
    void finished(const simulation::RunResult &result);

private:
    std::thread m_thread;
    std::atomic<bool> m_stop {false};
    bool m_running = false;
    std::uint64_t m_newest = 0; // the number of the newest run
};

} // namespace explorer
