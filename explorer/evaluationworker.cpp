/*
 * Evaluates batches of requests on background threads and reports the newest one by signal in the
 * object's own thread. Each evaluate asks earlier jobs to stop, without waiting for them, and
 * starts a thread that shares the batch out among helpers. The result comes back as a queued call
 * carrying its generation number, and is dropped if m_newest has moved on. Jobs stay in m_jobs
 * until a later call or the destructor joins them.
 */
#include "evaluationworker.h"

#include <QMetaObject>

#include <algorithm>
#include <exception>
#include <optional>
#include <variant>

namespace {

// What answering one part came to.
using Outcome = std::variant<calculator::Table, calculator::Refusal, QString>;

// Turns exceptions into values, because one that left a thread's function would end the program. A
// Refusal is caught first, so that it keeps its code instead of becoming mere text.
Outcome answer(const calculator::Request &request, const calculator::Limits &limits,
               std::stop_token stop, char separator)
{
    try {
        return calculator::evaluate(request, limits, stop, separator);
    } catch (const calculator::Refusal &refusal) {
        return refusal;
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    }
}

// Answers every part of batch, on up to one thread a processor, part i on thread i modulo the
// number of threads; once a part fails, the others are stopped.
std::vector<Outcome> answerAll(const std::vector<calculator::Request> &batch,
                               const calculator::Limits &limits, std::stop_token stop,
                               char separator)
{
    std::vector<Outcome> outcomes(batch.size(), QString());
    // hardware_concurrency may return 0, hence the 1. With 10 parts on 4 threads, thread 1 takes
    // parts 1, 5 and 9; no two threads write the same outcome, so outcomes needs no lock.
    const std::size_t threads =
        std::min<std::size_t>(batch.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::stop_source failed;
    // Passes a stop from outside on to the batch's own source, at once if it was requested
    // already. The parts thus watch one token for both a cancelled job and a failed sibling.
    std::stop_callback forward(stop, [&failed] { failed.request_stop(); });
    const auto work = [&](std::size_t from) {
        for (std::size_t i = from; i < batch.size() && !failed.stop_requested(); i += threads) {
            outcomes[i] = answer(batch[i], limits, failed.get_token(), separator);
            if (!std::holds_alternative<calculator::Table>(outcomes[i]))
                failed.request_stop();
        }
        calculator::releaseThreadMemory();
    };
    std::vector<std::jthread> helpers;
    for (std::size_t t = 1; t < threads; ++t)
        helpers.emplace_back(work, t);
    // The calling thread takes the first share, so a batch of one starts no helper.
    work(0);
    // Joins the helpers, which write to outcomes by reference, before it is returned.
    helpers.clear();
    return outcomes;
}

} // namespace

EvaluationWorker::EvaluationWorker(QObject *parent) : QObject(parent) { }

EvaluationWorker::~EvaluationWorker()
{
    // Asks all jobs to stop before joining any, so that they wind down side by side. A std::thread
    // destroyed while still joinable would end the program.
    for (Job &job : m_jobs)
        job.stop.request_stop();
    for (Job &job : m_jobs)
        job.thread.join();
}

void EvaluationWorker::evaluate(calculator::Request request, calculator::Limits limits,
                                char separator)
{
    std::vector<calculator::Request> batch;
    batch.push_back(std::move(request));
    evaluate(std::move(batch), limits, separator);
}

void EvaluationWorker::evaluate(std::vector<calculator::Request> batch, calculator::Limits limits,
                                char separator)
{
    for (Job &job : m_jobs)
        job.stop.request_stop();
    reapFinished();
    const quint64 generation = ++m_newest;
    m_busy = true;
    Job job;
    const std::stop_token stop = job.stop.get_token();
    // The thread gets its own copies of the token and of done, since job is moved into m_jobs
    // below; reapFinished reads the same flag through the job.
    const auto done = job.done;
    job.thread = std::thread(
        [this, generation, stop, done, separator, batch = std::move(batch), limits]() mutable {
            std::vector<Outcome> outcomes = answerAll(batch, limits, stop, separator);
            batch = {};
            // The first fault in the batch's order speaks for it, but not a part that was stopped
            // because another failed.
            const auto isStopped = [](const Outcome &outcome) {
                const auto *refusal = std::get_if<calculator::Refusal>(&outcome);
                return refusal && refusal->code() == calculator::Refusal::Code::Stopped;
            };
            std::optional<Outcome> fault;
            for (Outcome &outcome : outcomes) {
                if (std::holds_alternative<calculator::Table>(outcome))
                    continue;
                if (!fault || (isStopped(*fault) && !isStopped(outcome)))
                    fault = outcome;
            }
            std::vector<calculator::Table> tables;
            if (!fault) {
                for (Outcome &outcome : outcomes)
                    tables.push_back(std::move(std::get<calculator::Table>(outcome)));
            }
            calculator::releaseThreadMemory();
            // The destructor joins this thread before the object goes, so the call reaches it or,
            // queued behind the destructor, is dropped with it.
            QMetaObject::invokeMethod(
                this,
                [this, generation, fault = std::move(fault), tables = std::move(tables)] {
                    // Runs in the object's thread. If evaluate is called twice, the first job
                    // carries 1 and finds m_newest at 2, so its answer is dropped and m_busy stays
                    // true for the second.
                    if (generation != m_newest)
                        return;
                    // Cleared before the signals, so that a slot which calls evaluate again leaves
                    // m_busy true.
                    m_busy = false;
                    if (!fault)
                        emit answered(tables);
                    else if (const auto *refusal = std::get_if<calculator::Refusal>(&*fault))
                        emit refused(*refusal);
                    else
                        emit failed(std::get<QString>(*fault));
                },
                Qt::QueuedConnection);
            *done = true;
        });
    m_jobs.push_back(std::move(job));
}

// Raising m_newest also drops an answer that is already queued, so a cancelled job emits no
// signal.
void EvaluationWorker::cancel()
{
    for (Job &job : m_jobs)
        job.stop.request_stop();
    reapFinished();
    ++m_newest;
    m_busy = false;
}

// Joins only threads that have set their flag as their last step, so the caller hardly waits; the
// others stay for a later call.
void EvaluationWorker::reapFinished()
{
    for (auto job = m_jobs.begin(); job != m_jobs.end();) {
        if (*job->done) {
            job->thread.join();
            job = m_jobs.erase(job);
        } else {
            ++job;
        }
    }
}
