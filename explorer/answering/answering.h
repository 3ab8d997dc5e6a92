#pragma once

// Answers the explorer's newest question in parts (answers.h) that are kept, so that a change
// computes only what it touches. Parts that are kept, or quick, are answered before ask()
// returns; the rest on worker threads, the values and the targets apart: the values are told as
// soon as they are in, with the targets that are in by then, and the targets that follow are told
// with the values again. Only the newest question's answer is told, never one it superseded.
// Once an answer has been shown, the parts of the changes made most often can be computed ahead.

#include "answers.h"
#include "evaluationworker.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

namespace explorer {

// The answer to a question, or as much of it as is in.
struct Answer
{
    Requests requests; // what was asked
    calculator::Table values; // the table of values
    calculator::Table targets; // each model's target group that is in, a row a model
    calculator::Table means; // for the first match, each model's mean number of people
};

class Answering : public QObject
{
    Q_OBJECT

public:
    explicit Answering(QObject *parent = nullptr);

    // Answers requests, superseding whatever is being answered or computed ahead.
    void ask(const Requests &requests);
    // Stops computing ahead, and lets values that wait for their targets wait on: a change is
    // coming.
    void holdBack();
    // Stops answering what was asked, which is then never told: the question is no longer one.
    void cancel();
    // Returns whether the newest question is still being answered.
    bool isBusy() const;
    // Returns how many parts the newest question had computed; the rest were kept from before.
    std::size_t partsComputed() const { return m_partsComputed; }

    // Sets what to compute ahead: the questions a user most often asks next.
    void setAhead(std::function<std::vector<Requests>()> ahead) { m_ahead = std::move(ahead); }
    // Computes ahead once nothing else has come for a moment, as far as it is quick.
    void computeAheadSoon() { m_aheadTimer.start(); }
    // Returns whether it is about to compute, or computing, ahead.
    bool isComputingAhead() const { return m_aheadTimer.isActive() || m_aheadWorker.isBusy(); }

    // Drops every answer kept, so that the next question computes all it shows.
    void forget() { m_cache = {}; }
    // Answers with evaluator instead of the calculator from the next question on, every part on
    // the workers' threads, so that a test can hold a part as long as it likes.
    void setEvaluator(const EvaluationWorker::Evaluator &evaluator);

signals:
    // The newest question's values, with its targets that are in.
    void answered(const explorer::Answer &answer);
    // A part of the newest question was refused: one of its values, or one of its targets.
    void refused(const calculator::Refusal &refusal, bool target);
    // Another fault ended a part of the newest question, with its message.
    void failed(const QString &message, bool target);

private:
    // Returns the parts whose answers are not kept.
    std::vector<Part> notKept(const std::vector<Part> &parts) const;
    // Keeps the answers to parts, in their order, and empties parts.
    void keep(std::vector<Part> &parts, const std::vector<calculator::Table> &tables);
    // Keeps, for each target of the newest plan not yet answered, the answer its model's values
    // prove.
    void proveTargets();
    bool valuesAreIn() const;
    void onValues(const std::vector<calculator::Table> &tables);
    void onTargets(const std::vector<calculator::Table> &tables);
    // A target was refused: values that wait for the targets are told without them.
    void onTargetFault();
    // Tells the newest question's answer, from the kept parts.
    void tell();
    void computeAhead();
    // Returns whether the parts are estimated quick enough to answer on this thread.
    bool quickEnough(const std::vector<Part> &values, const std::vector<Part> &targets) const;

    AnswerCache m_cache;
    EvaluationWorker m_values;
    EvaluationWorker m_targets;
    EvaluationWorker m_aheadWorker;
    QTimer m_aheadTimer;
    QTimer m_targetWait; // values that came first wait this long for their targets
    std::function<std::vector<Requests>()> m_ahead;
    std::vector<Part> m_aheadParts;
    EvaluationWorker::Evaluator m_evaluator;
    // The newest question, its plan, and the parts of it being computed.
    std::optional<Requests> m_requests;
    Plan m_plan;
    std::vector<Part> m_missingValues;
    std::vector<Part> m_missingTargets;
    bool m_targetsWaitForValues = false; // the targets start once the values are in
    std::size_t m_partsComputed = 0;
};

} // namespace explorer
