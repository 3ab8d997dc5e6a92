/*
 * Runs simulated rooms for each model and group size and sets the results beside the exact values.
 * simulationFault finds a year that rooms cannot be drawn for, simulationThreads then refuses the
 * rooms or settles one thread count for all runs, and addSimulatedColumns rebuilds the table with
 * that count. The last two take the year with std::get, which throws where simulationFault would
 * have returned a line, so that check has to come first. They also need settings.simulatedRooms to
 * be set.
 */
#include "simulated.h"

#include "catalogue.h"
#include "counttext.h"
#include "messages.h"
#include "rooms.h"
#include "roomyear.h"
#include "threads.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>
#include <variant>
#include <vector>

namespace {

// Returns successes / trials with decimals digits after separator, correctly rounded (a tie to
// the even digit), as every exact figure is written: the digits of a whole-number division.
std::string share(std::uint64_t successes, std::uint64_t trials, int decimals, char separator)
{
    // The whole part is a single character, so successes may not exceed trials, and trials may not
    // be 0. For 2 of 3 with two decimals the digits become 0, 6, 6, with a rest of 2.
    std::string digits(1, char('0' + successes / trials));
    std::uint64_t rest = successes % trials;
    for (int i = 0; i < decimals; ++i) {
        rest *= 10;
        digits += char('0' + rest / trials);
        rest %= trials;
    }
    // The rest decides the rounding: twice 2 exceeds 3, so 0.66 becomes 0.67. A tie goes up only
    // from an odd digit: 1 of 8 stays 0.12, while 3 of 8 becomes 0.38.
    const bool up = 2 * rest > trials || (2 * rest == trials && (digits.back() - '0') % 2 == 1);
    for (std::size_t i = digits.size(); up && i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            break;
        }
        // A 9 turns to 0 and the carry moves left: 999 of 1000 with two decimals has the digits
        // 099, which become 100, written 1.00.
        digits[i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
    }
    return digits.substr(0, digits.size() - std::size_t(decimals)) + separator +
        digits.substr(digits.size() - std::size_t(decimals));
}

const std::string &weightsOf(const options::Settings &settings, const calculator::Model &model)
{
    // Static, because the function returns a reference that has to outlive the call.
    static const std::string none;
    return model.name == "weights" && settings.weightsText ? *settings.weightsText : none;
}

} // namespace

std::optional<std::string> simulationFault(const options::Settings &settings)
{
    for (const calculator::Model &model : settings.request.models) {
        const auto year = simulation::roomYearFor(model, weightsOf(settings, model));
        if (const auto *none = std::get_if<simulation::NoRooms>(&year)) {
            if (*none == simulation::NoRooms::Weighted)
                return birthday::translated(
                    "--simulate: rooms are drawn for the named years, weights files and days");
            return birthday::filled(
                birthday::translated("--simulate: rooms are drawn for years of at most %1 days, "
                                     "not %2"),
                {std::to_string(simulation::kMostRoomDays), model.name});
        }
    }
    return std::nullopt;
}

std::variant<unsigned, std::string> simulationThreads(const options::Settings &settings,
                                                      double seconds, double bytes)
{
    const calculator::Request &request = settings.request;
    const simulation::RoomQuestion question {simulation::eventOf(request.question), request.atLeast,
                                             request.within};
    const std::uint64_t rooms = *settings.simulatedRooms;
    unsigned threads = simulation::usableCores();
    double needed = 0;
    for (const calculator::Model &model : request.models) {
        const auto year = std::get<simulation::RoomYear>(
            simulation::roomYearFor(model, weightsOf(settings, model)));
        for (calculator::Integer people = request.firstPeople; people <= request.lastPeople;
             people = people + calculator::Integer(1)) {
            const simulation::RunCost cost =
                simulation::estimateRun(question, year.year, people.toUnsigned(), rooms, 1);
            if (cost.threadBytes > bytes)
                return options::roomsTooLargeText(bytes);
            // The run that needs the most memory sets the limit, as one count serves all runs:
            // 1000 MB at 300 MB a thread leaves at most 3 threads.
            threads =
                std::min<unsigned>(threads, unsigned(std::max(1.0, bytes / cost.threadBytes)));
            needed += cost.seconds;
        }
    }
    // The thread count is final only after the loop, so the seconds are summed for one thread and
    // divided here: 120 seconds on 8 threads count as 15.
    needed /= threads;
    if (needed > seconds)
        return options::roomsTooSlowText(needed, seconds);
    return threads;
}

Simulated addSimulatedColumns(const options::Settings &settings, std::uint64_t seed,
                              unsigned threads, calculator::Table &table, char separator,
                              const std::atomic<bool> &stop,
                              const std::function<void(double)> &progress)
{
    const calculator::Request &request = settings.request;
    const bool pairs = request.question == calculator::Question::Pairs;
    const simulation::RoomQuestion question {simulation::eventOf(request.question), request.atLeast,
                                             request.within};
    const std::uint64_t rooms = *settings.simulatedRooms;
    const int digits = request.exact ? 6 : request.digits;
    const std::size_t models = request.models.size();
    const double allRooms = double(rooms) * double(models) * double(table.rows.size());
    Simulated simulated {seed, false, 0};
    std::vector<std::string> header {table.header.front()};
    std::vector<calculator::Table::Role> roles {{calculator::Table::Kind::People, 0}};
    // The cells a model adds, used to pad rows without results. It has to match the number of
    // names listed below, or later cells would slip under the wrong header.
    const std::size_t extra = pairs ? 2 : 3;
    std::vector<std::vector<std::optional<std::string>>> rows(table.rows.size());
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        rows[r].push_back(table.rows[r].front());
    double runBefore = 0;
    for (std::size_t m = 0; m < models; ++m) {
        const calculator::Model &model = request.models[m];
        header.push_back(table.header[m + 1]);
        roles.push_back({calculator::Table::Kind::Exact, m});
        for (const char *name : pairs ? std::vector<const char *> {"mean", "standard error"}
                                      : std::vector<const char *> {"share", "low", "high"}) {
            header.push_back(model.name + " " + name);
            roles.push_back({calculator::Table::Kind::Simulated, m});
        }
        const auto year = std::get<simulation::RoomYear>(
            simulation::roomYearFor(model, weightsOf(settings, model)));
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            rows[r].push_back(table.rows[r][m + 1]);
            // After a stop the loops still go on, so that the remaining rows keep their exact
            // values and stay as wide as the header.
            if (simulated.stopped) {
                rows[r].insert(rows[r].end(), extra, std::nullopt);
                continue;
            }
            // Read back from the table's text, so the first cell must hold plain digits;
            // std::stoull throws on a word.
            const std::uint64_t people = std::stoull(*table.rows[r].front());
            // Progress counts whole runs before this one: with 2 models and 5 rows, the third run
            // at its half reports 2.5 of 10 runs, or 0.25.
            const simulation::RunResult result = simulation::runRooms(
                question, year.year, people, rooms, seed, threads, stop,
                [&](std::uint64_t done) { progress((runBefore + double(done)) / allRooms); });
            runBefore += double(rooms);
            if (result.stopped) {
                simulated.stopped = true;
                simulated.lastRooms = result.rooms;
            }
            // A stopped run that finished some rooms still gets figures, worked out over those
            // rooms; with none there is nothing to divide by.
            if (result.rooms == 0) {
                rows[r].insert(rows[r].end(), extra, std::nullopt);
                continue;
            }
            if (pairs) {
                rows[r].push_back(
                    simulation::countText(result.scaledMean(), result.shift, digits, separator));
                rows[r].push_back(simulation::countText(result.scaledStandardError(), result.shift,
                                                        digits, separator));
            } else {
                const auto interval = simulation::intervalOf(result, question.event);
                rows[r].push_back(
                    share(std::uint64_t(result.total), result.rooms, digits, separator));
                rows[r].push_back(simulation::fixedText(interval.low, digits, separator));
                rows[r].push_back(simulation::fixedText(interval.high, digits, separator));
            }
        }
    }
    table.header = std::move(header);
    table.roles = std::move(roles);
    table.rows = std::move(rows);
    // The figures matched the old columns by position, so they cannot stay beside the new ones.
    table.figures.clear();
    return simulated;
}
