#pragma once

// A stand-in for the calculator that holds every part it is given until the test opens the gate
// or the worker asks it to stop: the worker's threads are busy for exactly as long as the test
// wants, however fast or busy the machine is.

#include "evaluationworker.h"

#include <condition_variable>
#include <mutex>
#include <stop_token>

class Gate
{
public:
    // Returns an evaluator that waits at the gate, then answers with answer, or refuses as
    // stopped where it was stopped first.
    explorer::EvaluationWorker::Evaluator evaluator(calculator::Table answer = {})
    {
        return [this, answer](const calculator::Request &, const calculator::Limits &,
                              std::stop_token stop, char) {
            std::unique_lock lock(m_mutex);
            ++m_entered;
            m_changed.notify_all();
            if (!m_changed.wait(lock, stop, [this] { return m_open; })) {
                ++m_stopped;
                throw calculator::Refusal(calculator::Refusal::Code::Stopped);
            }
            return answer;
        };
    }

    void open()
    {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    // The parts that reached the gate, and those of them stopped there.
    int entered()
    {
        const std::lock_guard lock(m_mutex);
        return m_entered;
    }
    int stopped()
    {
        const std::lock_guard lock(m_mutex);
        return m_stopped;
    }

private:
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    bool m_open = false;
    int m_entered = 0;
    int m_stopped = 0;
};
