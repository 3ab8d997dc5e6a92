/*
 * Draws random rooms for each model and group size of a finished table and sets the results beside
 * that model's exact column. simulationFault has to be asked first: addSimulatedColumns takes the
 * room year straight out of the variant, and std::get throws where the model has none. Both build
 * the year from the same weights text, so they agree on which models can be drawn. New rows grow
 * model by model while the old table is still being read, and replace it only at the end.
 */
#include "simulated.h"

#include "catalogue.h"
#include "rooms.h"
#include "roomyear.h"

#include <algorithm>
#include <cstdio>
#include <thread>
#include <variant>
#include <vector>

namespace {

// Returns value with decimals digits after separator.
std::string fixed(double value, int decimals, char separator)
{
    // The largest double has 309 digits before the point, so 400 beyond the decimals holds them
    // with the sign, the point and the closing zero, and snprintf never cuts the text short.
    std::vector<char> text(std::size_t(decimals) + 400);
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    std::string written(text.data());
    std::replace(written.begin(), written.end(), '.', separator);
    return written;
}

// Returns a mean count, which may be of any size: with decimals digits after the point, or
// beyond 10^15 as a power of ten with as many digits after the first.
std::string count(double value, int decimals, char separator)
{
    // With 3 decimals, 2500 is written 2500.000 and 2.5e15 as 2.500e+15. Infinity fails this test
    // and takes the second form too.
    if (value < 1e15)
        return fixed(value, decimals, separator);
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", std::clamp(decimals, 1, 16), value);
    std::string written(text);
    std::replace(written.begin(), written.end(), '.', separator);
    return written;
}

const std::string &weightsOf(const Settings &settings, const calculator::Model &model)
{
    // Static because a reference is returned: a local string would be gone before the caller read
    // it.
    static const std::string none;
    return model.name == "weights" && settings.weightsText ? *settings.weightsText : none;
}

} // namespace

std::optional<std::string> simulationFault(const Settings &settings)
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

Simulated addSimulatedColumns(const Settings &settings, std::uint64_t seed,
                              calculator::Table &table, char separator,
                              const std::atomic<bool> &stop,
                              const std::function<void(double)> &progress)
{
    const calculator::Request &request = settings.request;
    const bool pairs = request.question == calculator::Question::Pairs;
    const simulation::RoomQuestion question {simulation::eventOf(request.question), request.atLeast,
                                             request.within};
    const std::uint64_t rooms = *settings.simulatedRooms;
    // hardware_concurrency() may return 0 where the number of cores is unknown.
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    const int digits = request.exact ? 6 : request.digits;
    const std::size_t models = request.models.size();
    const double allRooms = double(rooms) * double(models) * double(table.rows.size());
    Simulated simulated {seed, false, 0};
    std::vector<std::string> header {table.header.front()};
    // The cells each model adds after its exact one. It has to equal the number of names put in
    // the header below, since the rows left empty are padded by it; otherwise later models' cells
    // would slip under the wrong names.
    const std::size_t extra = pairs ? 2 : 3;
    std::vector<std::vector<std::optional<std::string>>> rows(table.rows.size());
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        rows[r].push_back(table.rows[r].front());
    // Rooms of the runs already finished, over all models and rows. With 2 models, 3 rows and 1000
    // rooms, 500 rooms into the second run give (1000 + 500) / 6000 = 0.25.
    double runBefore = 0;
    for (std::size_t m = 0; m < models; ++m) {
        const calculator::Model &model = request.models[m];
        header.push_back(table.header[m + 1]);
        for (const char *name : pairs ? std::vector<const char *> {"mean", "standard error"}
                                      : std::vector<const char *> {"share", "low", "high"})
            header.push_back(model.name + " " + name);
        const auto year = std::get<simulation::RoomYear>(
            simulation::roomYearFor(model, weightsOf(settings, model)));
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            rows[r].push_back(table.rows[r][m + 1]);
            // Once stopped, the remaining rows of this model and of those after it keep their
            // exact values and get empty simulated cells.
            if (simulated.stopped) {
                rows[r].insert(rows[r].end(), extra, std::nullopt);
                continue;
            }
            const std::uint64_t people = std::stoull(*table.rows[r].front());
            const simulation::RunResult result = simulation::runRooms(
                question, year.year, people, rooms, seed, threads, stop,
                [&](std::uint64_t done) { progress((runBefore + double(done)) / allRooms); });
            runBefore += double(rooms);
            if (result.stopped) {
                simulated.stopped = true;
                simulated.lastRooms = result.rooms;
            }
            // A run stopped before its first room has nothing to divide by. One stopped later
            // still shows its figures, taken over the rooms it did run.
            if (result.rooms == 0) {
                rows[r].insert(rows[r].end(), extra, std::nullopt);
                continue;
            }
            if (pairs) {
                rows[r].push_back(count(result.mean(), digits, separator));
                rows[r].push_back(count(result.standardError(), digits, separator));
            } else {
                const auto interval =
                    simulation::wilsonInterval(std::uint64_t(result.total), result.rooms);
                rows[r].push_back(fixed(result.mean(), digits, separator));
                rows[r].push_back(fixed(interval.low, digits, separator));
                rows[r].push_back(fixed(interval.high, digits, separator));
            }
        }
    }
    table.header = std::move(header);
    table.rows = std::move(rows);
    // The figures were laid out by the old columns and would no longer line up with the cells.
    table.figures.clear();
    return simulated;
}
