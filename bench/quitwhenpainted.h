#pragma once

// For the start-up benchmarks: quits the application at the first paint of the widgets it
// watches once ready() says what is timed is there (at the first paint, without ready), and
// writes on standard output when that paint was, "painted MS" in milliseconds since the epoch, so
// that the clock stops at the painted frame rather than once the process has ended.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>

class QuitWhenPainted : public QObject
{
public:
    explicit QuitWhenPainted(std::function<bool()> ready = {}) : m_ready(std::move(ready)) { }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && (!m_ready || m_ready()) && !m_painted) {
            m_painted = true;
            // Once the paint has been handled: the frame is drawn then.
            QTimer::singleShot(0, qApp, [] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::printf("painted %.3f\n",
                            std::chrono::duration<double, std::milli>(now).count());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    std::function<bool()> m_ready;
    bool m_painted = false;
};
