#pragma once

// Runs the calculator off the user-interface thread. Each request supersedes the one before: the
// running one is asked to stop through its stop token and its answer never arrives, so the
// window only ever hears of the newest. Destroying the worker stops what runs and waits for it,
// which the calculator's polling keeps to milliseconds.

#include "calculator.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

class EvaluationWorker : public QObject
{
    Q_OBJECT

public:
    explicit EvaluationWorker(QObject *parent = nullptr);
    ~EvaluationWorker() override;

    // Starts answering request within limits on a thread of its own, with separator before the
    // decimals; a request still running is asked to stop, and its answer is dropped.
    void evaluate(calculator::Request request, calculator::Limits limits = {},
                  char separator = '.');
    // Returns whether the newest request is still being answered.
    bool isBusy() const { return m_busy; }

signals:
    // The newest request's answer, delivered on the worker's own thread.
    void answered(const calculator::Table &table);
    // Why the newest request was refused; a request stopped for a newer one is not reported.
    void refused(const calculator::Refusal &refusal);
    // Another exception ended the newest request, with its message.
    void failed(const QString &message);

private:
    struct Job
    {
        std::stop_source stop;
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done = std::make_shared<std::atomic<bool>>(false);
    };

    // Joins the threads that have ended.
    void reapFinished();

    std::vector<Job> m_jobs;
    quint64 m_newest = 0;
    bool m_busy = false;
};
