/*
 * Turns checked settings into the complete output as one string. report sets up a Budget and fills
 * a Table of strings, either through targetTable, with one row a model, or through valueTable,
 * with one row a group size. One of asText, asCsv and asJson then lays the table out without
 * computing any figures. valueTable estimates the cost of all its values through checkCost before
 * it works any out. A refusal is thrown, so the caller gets the whole text or none.
 */
#include "report.h"

#include "approximation.h"
#include "rounding.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

using calculator::Approximation;
using calculator::Ball;
using calculator::Budget;
using calculator::Column;
using calculator::Integer;
using calculator::Question;
using calculator::Rational;
using calculator::Refusal;

namespace {

// A table of strings: the header, then the rows; an absent value prints as "n/a", an empty CSV
// field or null.
struct Table
{
    // Each row must have as many cells as the header, in the same order: asText indexes its widths
    // by cell, and asJson takes its keys from here.
    std::vector<std::string> header;
    std::vector<std::vector<std::optional<std::string>>> rows;
};

// Gives the clause that follows "the probability that" in both forms of caption. For a given
// person, atLeast counts that person too, so 3 reads as "at least 2 of n people have". Pairs give
// no clause, as caption words them itself before it would call this.
std::string sharing(const calculator::Request &request)
{
    const std::string k = std::to_string(request.atLeast);
    switch (request.question) {
    case Question::Any:
        if (request.within > 0)
            return "two of n people have birthdays at most " + std::to_string(request.within) +
                (request.within == 1 ? " day" : " days") + " apart";
        return "at least " + k + " of n people share a birthday";
    case Question::Given: {
        const std::string someone = request.atLeast == 2
            ? "someone among n people has"
            : "at least " + std::to_string(request.atLeast - 1) + " of n people have";
        if (request.within > 0)
            return someone + " a birthday at most " + std::to_string(request.within) +
                " days from that of one given person outside the group";
        return someone + " the birthday of one given person outside the group";
    }
    case Question::Everyone:
        return "every one of n people shares a birthday with someone else in the group";
    case Question::Pairs:
        break;
    }
    return {};
}

// An expected number is not a probability, so pairs are worded first and return before the target
// is looked at; parseArguments refuses the two together.
std::string caption(const Settings &settings)
{
    const calculator::Request &request = settings.request;
    if (request.question == Question::Pairs) {
        const std::string what =
            request.atLeast == 2 ? "pairs" : "groups of " + std::to_string(request.atLeast);
        return "Expected number of " + what + " among n people " +
            (request.within > 0
                 ? "whose birthdays are at most " + std::to_string(request.within) + " days apart"
                 : "who share a birthday");
    }
    if (settings.target)
        return "Smallest n for which the probability that " + sharing(request) + " is at least " +
            settings.targetText;
    return "Probability that " + sharing(request);
}

// These words are the ones --question accepts, so the JSON output repeats what can be typed.
std::string questionName(Question question)
{
    switch (question) {
    case Question::Any:
        return "any";
    case Question::Given:
        return "given";
    case Question::Everyone:
        return "everyone";
    case Question::Pairs:
        return "pairs";
    }
    return {};
}

// Quotes a field only where a comma, quote or line break would otherwise split it, and doubles
// each quote inside: a"b becomes "a""b".
std::string csvField(const std::string &text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string jsonString(const std::string &text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (std::uint8_t(c) < 0x20) {
            static const char hex[] = "0123456789abcdef";
            quoted += "\\u00";
            quoted += hex[std::uint8_t(c) >> 4];
            quoted += hex[std::uint8_t(c) & 15];
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string asText(const Table &table, const std::string &title)
{
    // Widths start from the header, and a missing cell counts 3 for its "n/a". Every cell must be
    // measured before a line is built, because the padding is width minus size and would wrap
    // round if a cell were wider.
    std::vector<std::size_t> widths;
    for (const std::string &name : table.header)
        widths.push_back(name.size());
    for (const auto &row : table.rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c] ? row[c]->size() : 3);
    }
    const auto line = [&](const std::vector<std::optional<std::string>> &cells) {
        std::string text;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const std::string cell = cells[c] ? *cells[c] : "n/a";
            if (c > 0)
                text += "   ";
            // The first column to the left, as in a list; the figures to the right.
            if (c == 0)
                text += cell + std::string(widths[c] - cell.size(), ' ');
            else
                text += std::string(widths[c] - cell.size(), ' ') + cell;
        }
        // Left padding can't end a line, but the padding after the first cell can when it is the
        // only one.
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        return text + '\n';
    };
    // The title in lines of at most 79 characters, broken between words.
    std::string text;
    std::size_t lineStart = 0;
    std::size_t lastBreak = std::string::npos;
    // Each space, and the end of the title, closes a word. If the line up to there is too long, it
    // is cut at the space before. With words ending at 75 and 82, the step at 82 writes characters
    // 0 to 74 and starts the next line at 76. A first word of more than 79 characters stays whole,
    // since there is no earlier space to cut at.
    for (std::size_t i = 0; i <= title.size(); ++i) {
        if (i == title.size() || title[i] == ' ') {
            if (i - lineStart > 79 && lastBreak != std::string::npos) {
                text += title.substr(lineStart, lastBreak - lineStart) + '\n';
                lineStart = lastBreak + 1;
            }
            lastBreak = i;
        }
    }
    text += title.substr(lineStart) + "\n\n";
    text += line({table.header.begin(), table.header.end()});
    for (const auto &row : table.rows)
        text += line(row);
    return text;
}

// The header goes through the same line function as the rows, so model names are quoted where
// needed. Lines end in CR LF, the usual CSV form, whatever the platform.
std::string asCsv(const Table &table)
{
    std::string text;
    const auto line = [&](const std::vector<std::optional<std::string>> &cells) {
        for (std::size_t c = 0; c < cells.size(); ++c)
            text += (c ? "," : "") + csvField(cells[c].value_or(""));
        text += "\r\n";
    };
    line({table.header.begin(), table.header.end()});
    for (const auto &row : table.rows)
        line(row);
    return text;
}

// Opens the JSON object and leaves it open, ending in a comma, so the caller must add another
// member and the closing brace. With a target, the members for people, digits and the rest are
// left out, because parseArguments refuses those options beside --target. A single group size is
// still written as a range, such as "23..23".
std::string parametersAsJson(const Settings &settings)
{
    std::string text = "{\n  \"question\": " + jsonString(questionName(settings.request.question)) +
        ",\n  \"at_least\": " + std::to_string(settings.request.atLeast) +
        ",\n  \"within\": " + std::to_string(settings.request.within) + ",\n  \"models\": [";
    for (std::size_t i = 0; i < settings.models.size(); ++i)
        text += (i ? ", " : "") + jsonString(settings.models[i].name);
    text += "],\n";
    if (settings.target)
        text += "  \"target\": " + jsonString(settings.targetText) + ",\n";
    else
        text += "  \"people\": " +
            jsonString(settings.firstPeople.toString() + ".." + settings.lastPeople.toString()) +
            ",\n  \"digits\": " + std::to_string(settings.digits) +
            ",\n  \"exact\": " + (settings.exact ? "true" : "false") +
            ",\n  \"approximations\": " + (settings.approximations ? "true" : "false") + ",\n";
    return text;
}

std::string asJson(const Table &table, const Settings &settings)
{
    std::string text = parametersAsJson(settings);
    text += settings.target ? "  \"results\": [" : "  \"rows\": [";
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // The comma goes in front of each object but the first, so none is left hanging after the
        // last. Figures are written as strings, which keeps all their digits from being rounded by
        // a reader that parses numbers as doubles.
        text += r ? ",\n    {" : "\n    {";
        const auto &row = table.rows[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            text += (c ? ", " : "") + jsonString(table.header[c]) + ": " +
                (row[c] ? jsonString(*row[c]) : "null");
        }
        text += "}";
    }
    // With no rows the bracket closes on the line that opened it, giving "[]".
    text += table.rows.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

struct ColumnSet
{
    // Points into settings.models, so the settings must outlive the set and their list of models
    // must not change meanwhile.
    const calculator::Model *model;
    std::unique_ptr<Column> column;
};

// Keeps the order of the models, on which the order of columns and of target rows depends. The
// loop variable has to be a reference, or the stored address would be that of a copy gone after
// each turn.
std::vector<ColumnSet> columnsFor(const Settings &settings)
{
    std::vector<ColumnSet> columns;
    for (const calculator::Model &model : settings.models)
        columns.push_back({&model, calculator::makeColumn(model, settings.request)});
    return columns;
}

// Needs a target to be set, as it is dereferenced without a test. No separator is passed in
// because the answers are whole numbers of people.
Table targetTable(const Settings &settings, const Budget &budget)
{
    Table table;
    table.header = {"model", "people"};
    for (const ColumnSet &set : columnsFor(settings)) {
        const Integer n = set.column->smallestGroupReaching(*settings.target, budget);
        table.rows.push_back({set.model->name, n.toString()});
    }
    return table;
}

// Refuses, before any work, rows whose values would cost more than the budget allows.
void checkCost(const std::vector<ColumnSet> &columns, const Settings &settings,
               const Budget &budget)
{
    // A value in balls takes about 25 us plus 0.1 us a bit of precision on this machine, and with
    // the approximations and their errors beside it about two and a half times that.
    const double precision = 64 + settings.digits * 10.0 / 3;
    // With 30 digits the precision is 64 + 100 = 164 bits, so a value costs 25 + 16.4 = 41.4
    // microseconds, or 103.5 with approximations. The limit of 8e6 below then allows about 193,000
    // values, or 77,000 with approximations.
    const double ballMicroseconds = (25 + 0.1 * precision) * (settings.approximations ? 2.5 : 1);
    double bits = 0;
    double microseconds = 0;
    for (const ColumnSet &set : columns) {
        // valueTable relies on this call: it asks the columns for values without preparing them
        // itself.
        set.column->prepare(settings.lastPeople, budget);
        for (Integer n = settings.firstPeople; n <= settings.lastPeople; n = n + 1) {
            const double cost = set.column->exactCost(n);
            // A ball stands in for the exact value only if fractions weren't asked for, the column
            // can enclose its value, and the exact one isn't cheap. Such a value adds to the time
            // and not to the bits, so each value is counted on one side only.
            const bool byBall =
                !settings.exact && set.column->canEnclose() && cost > budget.cheapBits;
            if (byBall) {
                microseconds += ballMicroseconds;
                continue;
            }
            bits += cost;
            // Tested for each value, so the message can name the first group size and model that
            // are too large, and the loop stops there.
            if (cost > budget.bits)
                throw Refusal(Refusal::TooLarge,
                              "the exact value for " + n.toString() + " people in " +
                                  set.model->name + " needs more memory than 1 GiB");
        }
    }
    // The sums run over all models and rows together, so many values that each pass the test above
    // can still be refused as a whole.
    if (bits > budget.bits * 4 || microseconds > 8e6)
        throw Refusal(Refusal::TooLarge,
                      "so many values would take longer than 10 s; ask for "
                      "fewer rows or digits");
}

// The cost check comes before any value is worked out. The header and the rows are then built by
// loops of the same shape, and a change to one must be made in the other, or figures land under
// the wrong names.
Table valueTable(const Settings &settings, char separator, const Budget &budget)
{
    const std::vector<ColumnSet> columns = columnsFor(settings);
    checkCost(columns, settings, budget);
    Table table;
    table.header.push_back("people");
    for (const ColumnSet &set : columns) {
        table.header.push_back(set.model->name);
        if (settings.approximations) {
            for (const Approximation a : calculator::approximationsFor(settings.request.atLeast)) {
                const std::string name = set.model->name + " ~" + calculator::approximationName(a);
                table.header.push_back(name);
                table.header.push_back(name + " error");
            }
        }
    }
    // Worked out once for each model and not again for each row. The index is the same as in
    // columns.
    std::vector<Rational> days;
    for (const ColumnSet &set : columns)
        days.push_back(calculator::effectiveDays(*set.model));
    for (Integer n = settings.firstPeople; n <= settings.lastPeople; n = n + 1) {
        std::vector<std::optional<std::string>> row {n.toString()};
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const Column &column = *columns[c].column;
            row.push_back(calculator::formattedValue(column, n, settings.digits, settings.exact,
                                                     separator, budget));
            if (!settings.approximations)
                continue;
            // The exact value once, where it is cheap; else a ball at each precision tried.
            std::optional<Rational> exact;
            // The same choice as in checkCost. Fractions needn't be considered here, since --exact
            // and --approximations are refused together. The value is kept for the whole loop over
            // approximations, so it is computed once a row and model.
            if (column.exactCost(n) <= budget.cheapBits || !column.canEnclose())
                exact = column.exact(n);
            for (const Approximation a : calculator::approximationsFor(settings.request.atLeast)) {
                const ulong k = settings.request.atLeast;
                // A trial at 64 bits shows whether this approximation has a value here. If not,
                // two empty cells keep the row in step with the header's value and error columns.
                // The lambda below dereferences the result untested, so an approximation that
                // exists at 64 bits must exist at the other precisions too.
                if (!calculator::approximate(a, days[c], k, n, 64)) {
                    row.push_back(std::nullopt);
                    row.push_back(std::nullopt);
                    continue;
                }
                const auto value = [&](slong prec) {
                    return *calculator::approximate(a, days[c], k, n, prec);
                };
                const auto error = [&](slong prec) {
                    // Starts as the approximation, and the true value is taken away from it, so a
                    // positive error means the approximation is too high: 0.51 against 0.50 gives
                    // 0.01. This line must come first, because the Ball named value on the next
                    // line hides the lambda of that name.
                    Ball difference = value(prec);
                    const Ball value = exact ? Ball::of(*exact, prec) : column.enclose(n, prec);
                    arb_sub(difference.get(), difference.get(), value.get(), prec);
                    return difference;
                };
                // The lambdas are handed over, not finished numbers, so the value and its error
                // can be worked out again at another precision.
                row.push_back(calculator::formattedValue(value, settings.digits, separator));
                row.push_back(calculator::formattedValue(error, settings.digits, separator));
            }
        }
        table.rows.push_back(std::move(row));
        // Called once a row, so a row already begun is finished before the time is looked at.
        budget.checkTime();
    }
    return table;
}

} // namespace

std::string report(const Settings &settings, char separator)
{
    Budget budget;
    // Many rows share the budget: beyond a few exact values, balls are quicker.
    const double rows = (settings.lastPeople - settings.firstPeople).toDouble() + 1;
    // The share shrinks as rows are added: 2^30 over 100,000 rows leaves about 10,737 bits for
    // each, and costlier values go to balls where the column has them. The usual limit still holds
    // when there are few rows.
    budget.cheapBits = std::min(calculator::kCheapExactBits, double(1 << 30) / rows);
    // The locale's separator is used in text output only. A decimal comma would force quotes round
    // CSV figures, and programs that read CSV or JSON expect a point.
    const char point = settings.format == Format::Text ? separator : '.';
    const Table table =
        settings.target ? targetTable(settings, budget) : valueTable(settings, point, budget);
    switch (settings.format) {
    case Format::Text:
        return asText(table, caption(settings));
    case Format::Csv:
        return asCsv(table);
    case Format::Json:
        return asJson(table, settings);
    }
    return {};
}
