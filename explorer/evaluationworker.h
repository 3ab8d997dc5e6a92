#pragma once

// Runs the calculator off the user-interface thread. A request is a batch of parts, answered in
// parallel on a few threads of its own; each batch supersedes the one before: the running one is
// asked to stop through its stop token and its answer never arrives, so the window only ever
// hears of the newest. Destroying the worker stops what runs and waits for it, which the
// calculator's polling keeps to milliseconds.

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

    // Starts answering every request of the batch within limits, with separator before the
    // decimals; a batch still running is asked to stop, and its answer is dropped.
    void evaluate(std::vector<calculator::Request> batch, calculator::Limits limits = {},
                  char separator = '.');
    // Starts answering one request, as a batch of one.
    void evaluate(calculator::Request request, calculator::Limits limits = {},
                  char separator = '.');
    // Stops what runs and drops its answer, as a newer batch would.
    void cancel();
    // Returns whether the newest batch is still being answered.
    bool isBusy() const { return m_busy; }

signals:
    // The newest batch's answers, in its order, delivered on the worker's own thread.
    void answered(const std::vector<calculator::Table> &tables);
    // Why a part of the newest batch was refused (the first such part); a batch stopped for a
    // newer one is not reported.
    void refused(const calculator::Refusal &refusal);
    // Another exception ended the newest batch, with its message.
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
