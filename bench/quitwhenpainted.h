#pragma once

// For the start-up benchmarks: quits the application at the first paint of the widgets it
// watches once ready() says what is timed is there (at the first paint, without ready).

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

class QuitWhenPainted : public QObject
{
public:
    explicit QuitWhenPainted(std::function<bool()> ready = {}) : m_ready(std::move(ready)) { }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && (!m_ready || m_ready()))
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }

private:
    std::function<bool()> m_ready;
};
