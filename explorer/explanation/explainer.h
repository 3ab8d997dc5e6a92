#pragma once

// Keeps the explanation beside the chart in step with what the window shows: the group under the
// chart's cursor (or, with none, the first year's target group, or the row nearest 23 people),
// written once the pointer rests rather than for each row it crosses, and only while it is seen.
// A group the table does not hold, as the target's in a sampled range, has its exact values
// computed off the window's thread as it is explained.

#include "calculator.h"
#include "evaluationworker.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

class QTextBrowser;

namespace explorer {

class Explainer : public QObject
{
    Q_OBJECT

public:
    // Writes into view, while seen() says the explanation is seen.
    Explainer(QTextBrowser *view, std::function<bool()> seen, QObject *parent = nullptr);

    // Explains the answer to request: a table of values whose rows are the group sizes from
    // request's first on, or the sizes sampled where there are some, and the target's table. All
    // must stay as they are until the next call; values null explains nothing.
    void setAnswer(const calculator::Request *request, const calculator::Table *values,
                   const std::vector<calculator::Integer> *sampled,
                   const calculator::Table *targets);
    // Explains the group at row of the table of values, or -1 for none, soon.
    void explain(qsizetype row);
    // Explains again the row explained last, as the explanation comes into view.
    void refresh() { explain(m_row); }

private:
    void write();
    calculator::Integer sizeAt(std::size_t row) const;
    // Returns the row of the group size, where the table has one.
    std::optional<std::size_t> rowOf(const calculator::Integer &size) const;

    // Computes the values of a group the table does not hold, unless they are those computed
    // last: a request for that group alone, named by its identity.
    void compute(const calculator::Integer &size);
    void onComputed(const std::vector<calculator::Table> &tables);

    // The values of the group computed last, or why they were not.
    struct Computed
    {
        std::string identity;
        bool done = false;
        std::vector<std::optional<std::string>> values;
        QString why;
    };

    QTextBrowser *m_view;
    std::function<bool()> m_seen;
    const calculator::Request *m_request = nullptr;
    const calculator::Table *m_values = nullptr;
    const std::vector<calculator::Integer> *m_sampled = nullptr;
    const calculator::Table *m_targets = nullptr;
    qsizetype m_row = -1;
    QString m_text; // the explanation as it was last set
    QTimer m_timer;
    EvaluationWorker m_worker;
    Computed m_computed;
};

} // namespace explorer
