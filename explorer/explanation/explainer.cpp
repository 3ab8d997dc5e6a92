/*
 * Chooses one group size, gathers its value for each model and hands both to explanationOf, whose
 * rich text goes into the view. Changes of answer or row only start a timer; write() does the work
 * when it fires, reading the pointers and the row last set. Where the table has no row for the
 * size, write() calls compute(), and the worker's answer, refusal or failure lands in m_computed
 * and calls write() again. That second pass meets the same identity, so it shows what was stored
 * instead of computing anew.
 */
#include "explainer.h"

#include "explanation.h"
#include "messages.h"

#include <QTextBrowser>

#include <algorithm>

namespace explorer {

Explainer::Explainer(QTextBrowser *view, std::function<bool()> seen, QObject *parent)
    : QObject(parent), m_view(view), m_seen(std::move(seen))
{
    // The prose is rewritten once the pointer rests, not for each row it crosses, and after the
    // chart and the table have shown a change.
    m_timer.setSingleShot(true);
    m_timer.setInterval(120);
    connect(&m_timer, &QTimer::timeout, this, &Explainer::write);
    connect(&m_worker, &EvaluationWorker::answered, this, &Explainer::onComputed);
    // A refusal leaves the values empty and puts its reason in the place of each. The identity
    // stays as it is, so the same group is not asked for again until another one has been.
    connect(&m_worker, &EvaluationWorker::refused, this, [this](const calculator::Refusal &refusal) {
        m_computed.done = true;
        m_computed.why = QString::fromStdString(options::describe(refusal));
        write();
    });
    connect(&m_worker, &EvaluationWorker::failed, this, [this](const QString &message) {
        m_computed.done = true;
        m_computed.why = message;
        write();
    });
}

// Narrows a copy of the request to one size, without target or approximations, so that the
// answer's first table holds the wanted row.
void Explainer::compute(const calculator::Integer &size)
{
    calculator::Request one = *m_request;
    one.firstPeople = size;
    one.lastPeople = size;
    one.target.reset();
    one.approximations = false;
    std::string identity = calculator::identityOf(one);
    // Ends the loop: write() calls compute() and onComputed() calls write(), so without this test
    // each answer would start the next batch.
    if (identity == m_computed.identity)
        return;
    m_computed = {std::move(identity), false, {}, {}};
    m_worker.evaluate(std::move(one));
}

void Explainer::onComputed(const std::vector<calculator::Table> &tables)
{
    m_computed.done = true;
    // One slot for each model, empty until a column of exact values fills it.
    m_computed.values.assign(m_request ? m_request->models.size() : 0, std::nullopt);
    if (!tables.empty() && !tables.front().rows.empty()) {
        const calculator::Table &table = tables.front();
        // Columns are matched to models by their role, not their position; column 0 is skipped.
        for (std::size_t column = 1; column < table.roles.size(); ++column) {
            const calculator::Table::Role role = table.roles[column];
            if (role.kind == calculator::Table::Kind::Exact && role.model < m_computed.values.size())
                m_computed.values[role.model] = table.rows.front()[column];
        }
    }
    write();
}

void Explainer::setAnswer(const calculator::Request *request, const calculator::Table *values,
                          const std::vector<calculator::Integer> *sampled,
                          const calculator::Table *targets)
{
    m_request = request;
    m_values = values;
    // An empty sample becomes null, so sizeAt() and rowOf() need only test the pointer.
    m_sampled = sampled && !sampled->empty() ? sampled : nullptr;
    m_targets = targets;
    explain(m_row);
}

calculator::Integer Explainer::sizeAt(std::size_t row) const
{
    // Needs a row inside the table, which write() checks first. Unsampled, a first size of 10
    // makes row 3 the group of 13.
    return m_sampled ? (*m_sampled)[row] : m_request->firstPeople + calculator::Integer(row);
}

std::optional<std::size_t> Explainer::rowOf(const calculator::Integer &size) const
{
    const std::size_t rows = m_values->rows.size();
    if (m_sampled) {
        const auto at = std::find(m_sampled->begin(), m_sampled->end(), size);
        // A size found in the sample still counts only if the table has a row for it.
        if (at != m_sampled->end() && std::size_t(at - m_sampled->begin()) < rows)
            return std::size_t(at - m_sampled->begin());
        return std::nullopt;
    }
    if (size < m_request->firstPeople)
        return std::nullopt;
    // Not negative after the test above. With a first size of 10 and 5 rows, 12 gives row 2, while
    // 15 gives 5 and so no row.
    const calculator::Integer place = size - m_request->firstPeople;
    if (!place.fitsUnsigned() || place.toUnsigned() >= rows)
        return std::nullopt;
    return std::size_t(place.toUnsigned());
}

void Explainer::explain(qsizetype row)
{
    m_row = row;
    // A running timer is not started anew: a burst of calls ends in one write, about 120 ms after
    // the first, for the last row given.
    if (!m_timer.isActive())
        m_timer.start();
}

void Explainer::write()
{
    if (!m_seen())
        return;
    std::optional<calculator::Integer> size;
    std::optional<std::size_t> row;
    if (m_request && m_values && !m_values->rows.empty()) {
        const std::size_t rows = m_values->rows.size();
        // A new table may be shorter than the one the row was chosen in, so the row is checked
        // here and not when it is set.
        if (m_row >= 0 && std::size_t(m_row) < rows) {
            row = std::size_t(m_row);
            size = sizeAt(*row);
        } else {
            if (m_targets && !m_targets->rows.empty() && m_targets->rows.front().size() > 1) {
                // The target's group is the calculator's answer, written exactly.
                size = calculator::parseWholeNumber(m_targets->rows.front()[1].value_or(""),
                                                    calculator::Integer(calculator::kMostPeople));
            } else {
                const calculator::Integer usual(23);
                // Over 23 rows from 23 or below reach 23 when sizes are consecutive; a sample may
                // skip it, and then the size is computed.
                size = rows > 23 && m_request->firstPeople <= usual ? usual : sizeAt(0);
            }
            if (size)
                row = rowOf(*size);
        }
    }
    // With no answer shown, no group to explain: the text is cleared.
    if (!size) {
        // Cleared with the view, so that the same text coming back later counts as a change.
        m_text.clear();
        m_view->clear();
        return;
    }
    // The values of the group's row, where the table has it.
    std::vector<std::optional<std::string>> values(m_request->models.size());
    if (row) {
        for (std::size_t column = 1; column < m_values->roles.size(); ++column) {
            const calculator::Table::Role role = m_values->roles[column];
            if (role.kind == calculator::Table::Kind::Exact && role.model < values.size())
                values[role.model] = m_values->rows[*row][column];
        }
    }
    // A group the table does not hold: its values once computed, and till then that they are.
    QString missing;
    if (!row) {
        compute(*size);
        if (m_computed.done)
            values = m_computed.values;
        missing = m_computed.done ? m_computed.why : tr("being computed");
        // After a refusal, the stored values are empty; this gives each model its slot again.
        values.resize(m_request->models.size());
    }
    const QString text = explanationOf(*m_request, *size, values, missing);
    // Setting the same text again would only disturb the reader's selection and scrolling.
    if (text != m_text) {
        m_text = text;
        m_view->setHtml(text);
    }
}

} // namespace explorer
