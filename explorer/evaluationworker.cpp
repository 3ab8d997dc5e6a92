#include "evaluationworker.h"

#include <QMetaObject>

#include <exception>
#include <variant>

EvaluationWorker::EvaluationWorker(QObject *parent) : QObject(parent) { }

EvaluationWorker::~EvaluationWorker()
{
    for (Job &job : m_jobs)
        job.stop.request_stop();
    for (Job &job : m_jobs)
        job.thread.join();
}

void EvaluationWorker::evaluate(calculator::Request request, calculator::Limits limits,
                                char separator)
{
    for (Job &job : m_jobs)
        job.stop.request_stop();
    reapFinished();
    const quint64 generation = ++m_newest;
    m_busy = true;
    Job job;
    const std::stop_token stop = job.stop.get_token();
    const auto done = job.done;
    job.thread = std::thread(
        [this, generation, stop, done, separator, request = std::move(request), limits]() mutable {
            // The outcome, handed to the worker's thread, where only the newest is let through.
            using Outcome = std::variant<calculator::Table, calculator::Refusal, QString>;
            Outcome outcome = QString();
            try {
                outcome = calculator::evaluate(request, limits, stop, separator);
            } catch (const calculator::Refusal &refusal) {
                outcome = refusal;
            } catch (const std::exception &error) {
                outcome = QString::fromLocal8Bit(error.what());
            }
            request = {};
            calculator::releaseThreadMemory();
            // The destructor joins this thread before the object goes, so the call reaches it or,
            // queued behind the destructor, is dropped with it.
            QMetaObject::invokeMethod(
                this,
                [this, generation, outcome = std::move(outcome)] {
                    if (generation != m_newest)
                        return;
                    m_busy = false;
                    if (const auto *table = std::get_if<calculator::Table>(&outcome))
                        emit answered(*table);
                    else if (const auto *refusal = std::get_if<calculator::Refusal>(&outcome))
                        emit refused(*refusal);
                    else
                        emit failed(std::get<QString>(outcome));
                },
                Qt::QueuedConnection);
            *done = true;
        });
    m_jobs.push_back(std::move(job));
}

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
