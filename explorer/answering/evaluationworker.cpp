#include "evaluationworker.h"

#include <QMetaObject>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <variant>

namespace explorer {

namespace {

// A thread idle this long gives its caches' memory back; one that computes again soon finds
// them warm.
constexpr auto kIdleBeforeRelease = std::chrono::seconds(30);
// How much nicer than the window the calculator's threads are (as nice(1) counts), so that on a
// machine with fewer cores than busy threads the window keeps answering; the threads that a
// search starts inherit it.
constexpr int kWorkerNiceness = 5;

// What answering one part came to.
using Outcome = std::variant<calculator::Table, calculator::Refusal, QString>;

Outcome answer(const EvaluationWorker::Evaluator &evaluator, const calculator::Request &request,
               const calculator::Limits &limits, std::stop_token stop, char separator)
{
    if (stop.stop_requested())
        return calculator::Refusal(calculator::Refusal::Code::Stopped);
    try {
        if (evaluator)
            return evaluator(request, limits, stop, separator);
        return calculator::evaluate(request, limits, stop, separator);
    } catch (const calculator::Refusal &refusal) {
        return refusal;
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    }
}

} // namespace

struct EvaluationWorker::Batch
{
    quint64 generation = 0;
    std::vector<calculator::Request> parts;
    std::optional<calculator::Limits> limits; // read by the first part taken, where not given
    char separator = '.';
    EvaluationWorker::Evaluator evaluator;
    // Asked of the whole batch once a newer one supersedes it, or once one of its parts fails.
    std::stop_source stop;
    std::vector<Outcome> outcomes;
    std::size_t taken = 0; // under the worker's mutex, as is unanswered
    std::size_t unanswered = 0;
};

EvaluationWorker::EvaluationWorker(QObject *parent) : QObject(parent) { }

EvaluationWorker::~EvaluationWorker()
{
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
        if (m_batch)
            m_batch->stop.request_stop();
    }
    m_wake.notify_all();
    for (std::thread &thread : m_threads)
        thread.join();
}

void EvaluationWorker::evaluate(calculator::Request request,
                                std::optional<calculator::Limits> limits, char separator)
{
    std::vector<calculator::Request> batch;
    batch.push_back(std::move(request));
    evaluate(std::move(batch), limits, separator);
}

void EvaluationWorker::evaluate(std::vector<calculator::Request> parts,
                                std::optional<calculator::Limits> limits, char separator)
{
    auto batch = std::make_shared<Batch>();
    batch->generation = ++m_newest;
    batch->outcomes.resize(parts.size(), QString());
    batch->unanswered = parts.size();
    batch->parts = std::move(parts);
    batch->limits = limits;
    batch->separator = separator;
    batch->evaluator = m_evaluator;
    m_busy = true;
    // Up to a thread a processor; those still finishing a superseded part join in once they
    // have stopped it.
    const std::size_t threads = std::min<std::size_t>(
        batch->parts.size(), std::max(1u, std::thread::hardware_concurrency()));
    {
        const std::lock_guard lock(m_mutex);
        if (m_batch)
            m_batch->stop.request_stop();
        m_batch = batch;
        while (m_threads.size() < threads)
            m_threads.emplace_back([this] { work(); });
    }
    m_wake.notify_all();
    if (batch->parts.empty())
        deliver(*batch);
}

void EvaluationWorker::cancel()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_batch)
            m_batch->stop.request_stop();
        m_batch.reset();
    }
    ++m_newest;
    m_busy = false;
}

void EvaluationWorker::work()
{
    setpriority(PRIO_PROCESS, id_t(gettid()), kWorkerNiceness);
    std::unique_lock lock(m_mutex);
    bool holdsMemory = false;
    const auto hasWork = [this] {
        return m_ending || (m_batch && m_batch->taken < m_batch->parts.size());
    };
    for (;;) {
        if (holdsMemory) {
            if (!m_wake.wait_for(lock, kIdleBeforeRelease, hasWork)) {
                lock.unlock();
                calculator::releaseThreadMemory();
                lock.lock();
                holdsMemory = false;
                continue;
            }
        } else {
            m_wake.wait(lock, hasWork);
        }
        if (m_ending)
            break;
        const std::shared_ptr<Batch> batch = m_batch;
        const std::size_t part = batch->taken++;
        // The process's limits, read once for the batch here rather than on the window's thread.
        if (!batch->limits)
            batch->limits = calculator::limitsOfThisProcess();
        const calculator::Limits limits = *batch->limits;
        lock.unlock();
        Outcome outcome = answer(batch->evaluator, batch->parts[part], limits,
                                 batch->stop.get_token(), batch->separator);
        holdsMemory = true;
        // Once a part fails, the batch's answer is that failure: the other parts stop.
        if (!std::holds_alternative<calculator::Table>(outcome))
            batch->stop.request_stop();
        batch->outcomes[part] = std::move(outcome);
        lock.lock();
        if (--batch->unanswered == 0) {
            lock.unlock();
            deliver(*batch);
            lock.lock();
        }
    }
    lock.unlock();
    calculator::releaseThreadMemory();
}

void EvaluationWorker::deliver(Batch &batch)
{
    // The first fault in the batch's order speaks for it, but not a part that was stopped
    // because another failed.
    const auto isStopped = [](const Outcome &outcome) {
        const auto *refusal = std::get_if<calculator::Refusal>(&outcome);
        return refusal && refusal->code() == calculator::Refusal::Code::Stopped;
    };
    std::optional<Outcome> fault;
    for (Outcome &outcome : batch.outcomes) {
        if (std::holds_alternative<calculator::Table>(outcome))
            continue;
        if (!fault || (isStopped(*fault) && !isStopped(outcome)))
            fault = outcome;
    }
    std::vector<calculator::Table> tables;
    if (!fault) {
        for (Outcome &outcome : batch.outcomes)
            tables.push_back(std::move(std::get<calculator::Table>(outcome)));
    }
    batch.outcomes.clear();
    // The destructor joins the threads before the object goes, so the call reaches it or,
    // queued behind the destructor, is dropped with it.
    QMetaObject::invokeMethod(
        this,
        [this, generation = batch.generation, fault = std::move(fault),
         tables = std::move(tables)] {
            if (generation != m_newest)
                return;
            m_busy = false;
            if (!fault)
                emit answered(tables);
            else if (const auto *refusal = std::get_if<calculator::Refusal>(&*fault))
                emit refused(*refusal);
            else
                emit failed(std::get<QString>(*fault));
        },
        Qt::QueuedConnection);
}

} // namespace explorer
