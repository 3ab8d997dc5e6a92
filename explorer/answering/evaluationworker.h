#pragma once

// Runs the calculator off the user-interface thread. A request is a batch of parts, answered in
// parallel on threads the worker keeps between batches, so that their caches stay warm; each
// batch supersedes the one before: the running one is asked to stop through its stop token and
// its answer never arrives, so the window only ever hears of the newest. Destroying the worker
// stops what runs and waits for it, which the calculator's polling keeps to milliseconds.

#include "calculator.h"

#include <QObject>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

namespace explorer {

class EvaluationWorker : public QObject
{
    Q_OBJECT

public:
    // Answers a part, as calculator::evaluate does; it throws calculator::Refusal to refuse.
    using Evaluator = std::function<calculator::Table(
        const calculator::Request &, const calculator::Limits &, std::stop_token, char)>;

    explicit EvaluationWorker(QObject *parent = nullptr);
    ~EvaluationWorker() override;

    // Answers the batches that come after with evaluator instead of the calculator, so that a
    // test can hold a part for as long as it likes; an empty one restores the calculator.
    void setEvaluator(Evaluator evaluator) { m_evaluator = std::move(evaluator); }

    // Starts answering every request of the batch within limits (by default the command line's,
    // with the memory this process may still take, read on the worker's thread as the batch
    // starts, not on the caller's), with separator before the decimals; a batch still running
    // is asked to stop, and its answer is dropped.
    void evaluate(std::vector<calculator::Request> batch,
                  std::optional<calculator::Limits> limits = std::nullopt, char separator = '.');
    // Starts answering one request, as a batch of one.
    void evaluate(calculator::Request request,
                  std::optional<calculator::Limits> limits = std::nullopt, char separator = '.');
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
    struct Batch;

    // A thread's life: takes the newest batch's parts one at a time until the worker goes.
    void work();
    // Hands a batch whose every part has been answered to the worker's own thread.
    void deliver(Batch &batch);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::shared_ptr<Batch> m_batch; // the newest; its parts not yet taken wait here
    bool m_ending = false;
    std::vector<std::thread> m_threads;
    quint64 m_newest = 0;
    bool m_busy = false;
    Evaluator m_evaluator;
};

} // namespace explorer
