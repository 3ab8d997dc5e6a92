#include "answering.h"

#include <algorithm>

namespace explorer {

namespace {

// Parts estimated to take less than this in all, with kSecondsAPart each for making the answer,
// are answered on the window's thread; a thread costs more than they do, and the window then
// opens with its chart drawn. The estimates are rough, so this stays well below the 50 ms that a
// window may stop answering for.
constexpr double kMostSecondsAtOnce = 0.008;
constexpr double kSecondsAPart = 0.0005;
// Estimating a year of many weights costs milliseconds itself; its parts go to the workers.
constexpr std::size_t kMostGroupsAtOnce = 16;
// Computing ahead starts this long after an answer has been told, if nothing else came.
constexpr int kAheadAfterMs = 30;
// What is computed ahead is estimated at no more than this.
constexpr double kMostSecondsAhead = 1.0;
// Values that come while their targets are still computed wait this long for them, so that a
// change is drawn once rather than twice: drawing costs several milliseconds.
constexpr int kTargetWaitMs = 8;

} // namespace

Answering::Answering(QObject *parent) : QObject(parent)
{
    m_aheadTimer.setSingleShot(true);
    m_aheadTimer.setInterval(kAheadAfterMs);
    connect(&m_aheadTimer, &QTimer::timeout, this, &Answering::computeAhead);
    m_targetWait.setSingleShot(true);
    m_targetWait.setInterval(kTargetWaitMs);
    connect(&m_targetWait, &QTimer::timeout, this, [this] {
        if (valuesAreIn())
            tell();
    });
    connect(&m_values, &EvaluationWorker::answered, this, &Answering::onValues);
    connect(&m_targets, &EvaluationWorker::answered, this, &Answering::onTargets);
    connect(&m_aheadWorker, &EvaluationWorker::answered, this,
            [this](const std::vector<calculator::Table> &tables) { keep(m_aheadParts, tables); });
    // A part computed ahead that is refused is simply not kept.
    connect(&m_aheadWorker, &EvaluationWorker::refused, this, [this] { m_aheadParts.clear(); });
    connect(&m_aheadWorker, &EvaluationWorker::failed, this, [this] { m_aheadParts.clear(); });
    connect(&m_values, &EvaluationWorker::refused, this,
            [this](const calculator::Refusal &refusal) { emit refused(refusal, false); });
    connect(&m_values, &EvaluationWorker::failed, this,
            [this](const QString &message) { emit failed(message, false); });
    connect(&m_targets, &EvaluationWorker::refused, this,
            [this](const calculator::Refusal &refusal) {
                emit refused(refusal, true);
                onTargetFault();
            });
    connect(&m_targets, &EvaluationWorker::failed, this, [this](const QString &message) {
        emit failed(message, true);
        onTargetFault();
    });
}

void Answering::setEvaluator(const EvaluationWorker::Evaluator &evaluator)
{
    m_evaluator = evaluator;
    for (EvaluationWorker *worker : {&m_values, &m_targets, &m_aheadWorker})
        worker->setEvaluator(evaluator);
}

bool Answering::isBusy() const
{
    return m_values.isBusy() || m_targets.isBusy() || m_targetWait.isActive();
}

void Answering::holdBack()
{
    m_aheadTimer.stop();
    m_aheadWorker.cancel();
    m_targetWait.stop();
}

bool Answering::quickEnough(const std::vector<Part> &values, const std::vector<Part> &targets) const
{
    if (m_evaluator)
        return false;
    double seconds = 0;
    try {
        for (const auto *parts : {&values, &targets}) {
            for (const Part &part : *parts) {
                if (part.request.models.front().groups.size() > kMostGroupsAtOnce)
                    return false;
                seconds += calculator::estimate(part.request).seconds + kSecondsAPart;
            }
        }
    } catch (const calculator::Refusal &) {
        return false; // the worker reports it
    }
    return seconds < kMostSecondsAtOnce;
}

void Answering::cancel()
{
    holdBack();
    m_values.cancel();
    m_targets.cancel();
}

void Answering::ask(const Requests &requests)
{
    holdBack();
    m_plan = planFor(requests);
    m_requests = requests;
    m_cache.keepFor(m_plan);
    proveTargets();
    std::vector<Part> missingValues = notKept(m_plan.values);
    std::vector<Part> missingTargets = notKept(m_plan.targets);
    m_partsComputed = missingValues.size() + missingTargets.size();
    if (m_partsComputed == 0) {
        m_values.cancel(); // what still runs is superseded
        m_targets.cancel();
        tell();
        return;
    }
    if (quickEnough(missingValues, missingTargets)) {
        try {
            for (const Part &part : missingValues)
                m_cache.store(part, calculator::evaluate(part.request));
            proveTargets();
            for (const Part &part : missingTargets) {
                if (!m_cache.find(part))
                    m_cache.store(part, calculator::evaluate(part.request));
            }
            m_values.cancel();
            m_targets.cancel();
            tell();
            return;
        } catch (const calculator::Refusal &) {
            // Told by the worker, which answers it again.
        }
    }
    m_missingValues = missingValues;
    m_missingTargets = missingTargets;
    // Where the values being computed may prove the targets, as they mostly do when the range
    // holds them, the targets wait for them rather than share the processors with them; those
    // the values do not prove are searched for after.
    m_targetsWaitForValues = !missingValues.empty() && valuesMayProveTargets(m_plan, requests);
    if (missingTargets.empty() || m_targetsWaitForValues)
        m_targets.cancel();
    else
        m_targets.evaluate(requestsOf(missingTargets));
    if (missingValues.empty()) {
        m_values.cancel();
        tell();
    } else {
        m_values.evaluate(requestsOf(missingValues));
    }
}

std::vector<Part> Answering::notKept(const std::vector<Part> &parts) const
{
    std::vector<Part> missing;
    for (const Part &part : parts) {
        if (!m_cache.find(part))
            missing.push_back(part);
    }
    return missing;
}

void Answering::keep(std::vector<Part> &parts, const std::vector<calculator::Table> &tables)
{
    for (std::size_t i = 0; i < tables.size() && i < parts.size(); ++i)
        m_cache.store(parts[i], tables[i]);
    parts.clear();
}

void Answering::onValues(const std::vector<calculator::Table> &tables)
{
    keep(m_missingValues, tables);
    if (!m_requests)
        return;
    // The values may prove the targets that waited for them; the rest are searched for now.
    proveTargets();
    if (m_targetsWaitForValues) {
        m_targetsWaitForValues = false;
        m_missingTargets = notKept(m_missingTargets);
        if (!m_missingTargets.empty())
            m_targets.evaluate(requestsOf(m_missingTargets));
        tell();
        return;
    }
    if (m_targets.isBusy())
        m_targetWait.start();
    else
        tell();
}

void Answering::onTargets(const std::vector<calculator::Table> &tables)
{
    keep(m_missingTargets, tables);
    // Where the values are still being computed, their answer shows the targets too; where they
    // were refused, there is nothing to show the targets with.
    if (m_requests && !m_values.isBusy() && valuesAreIn()) {
        m_targetWait.stop();
        tell();
    }
}

void Answering::onTargetFault()
{
    if (m_targetWait.isActive()) {
        m_targetWait.stop();
        if (valuesAreIn())
            tell();
    }
}

void Answering::proveTargets()
{
    if (!m_requests || !valuesMayProveTargets(m_plan, *m_requests))
        return;
    for (std::size_t model = 0; model < m_plan.targets.size(); ++model) {
        if (m_cache.find(m_plan.targets[model]))
            continue;
        if (const calculator::Table *values = m_cache.find(m_plan.values[model])) {
            if (auto target = targetFromValues(m_plan.targets[model].request, *values))
                m_cache.store(m_plan.targets[model], std::move(*target));
        }
    }
}

bool Answering::valuesAreIn() const
{
    return m_requests &&
        std::all_of(m_plan.values.begin(), m_plan.values.end(),
                    [this](const Part &part) { return m_cache.find(part); });
}

void Answering::tell()
{
    std::vector<const calculator::Table *> values;
    for (const Part &part : m_plan.values) {
        values.push_back(m_cache.find(part));
        // Pushed out since by what was computed ahead: asked again, it is computed again.
        if (!values.back()) {
            const Requests requests = *m_requests;
            ask(requests);
            return;
        }
    }
    // The targets that are in; the rest follow.
    std::vector<const calculator::Table *> targets;
    for (const Part &part : m_plan.targets) {
        if (const calculator::Table *target = m_cache.find(part))
            targets.push_back(target);
    }
    emit answered(
        {*m_requests, joinValues(m_plan, values), joinTargets(targets), joinMeans(m_plan, values)});
}

void Answering::computeAhead()
{
    if (!m_ahead)
        return;
    std::vector<Part> parts;
    double seconds = 0;
    for (const Requests &candidate : m_ahead()) {
        const Plan plan = planFor(candidate);
        for (const auto *list : {&plan.values, &plan.targets}) {
            for (const Part &part : *list) {
                if (m_cache.find(part))
                    continue;
                try {
                    seconds += calculator::estimate(part.request).seconds;
                } catch (const calculator::Refusal &) {
                    continue;
                }
                parts.push_back(part);
            }
        }
    }
    // Only what is quick ahead: a long computation nobody asked for would only heat the machine.
    if (parts.empty() || seconds > kMostSecondsAhead)
        return;
    m_aheadParts = std::move(parts);
    m_aheadWorker.evaluate(requestsOf(m_aheadParts));
}

} // namespace explorer
