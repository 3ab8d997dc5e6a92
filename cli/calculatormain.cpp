// The calculator behind shared-birthday-table's options, a module of the package's own:
// shared-birthday-table opens it and hands it the whole command line whenever there is one, so
// that the classic table alone loads none of its libraries. It speaks as shared-birthday-table.

#include "catalogue.h"
#include "config-shared-birthday.h"
#include "decimalseparator.h"
#include "messages.h"
#include "options.h"
#include "output.h"
#include "report.h"
#include "sharedbirthdaytable.h"
#include "simulated.h"
#include "usage.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <optional>
#include <random>

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <variant>

namespace {

const char *const kUsageStart = birthday::translatable(
    "Usage: shared-birthday-table [OPTION]...\n"
    "\n"
    "With no options, prints the probability that at least two of n people share\n"
    "a birthday, for n = 2 to 100: once for a 365-day year, once for a 365.25-day\n"
    "year in which February 29 counts as a quarter of a day. The options ask other\n"
    "birthday questions. Every digit printed is the exact value correctly rounded\n"
    "(a tie to the even digit). Text takes the decimal separator of the locale\n"
    "(LC_ALL, LC_NUMERIC, LANG); CSV and JSON always use '.', and numbers given to\n"
    "the options are written with '.' in every locale.\n"
    "\n");
const char *const kDaysForHelp = birthday::translatable(
    "      --days-for P      instead of a table, for each group size the smallest\n"
    "                        number of equally likely days for which the value is\n"
    "                        at most P (0 < P < 1), and its bits; every question\n"
    "                        but everyone, not with -m or --weights\n"
    "      --alphabet A      with --days-for, the shortest length L of words from\n"
    "                        A symbols (2 to 2^256) for which A^L days are enough\n");
const char *const kRateHelp = birthday::translatable(
    "      --rate R          people (as identifiers made) a second, or with /min, /h\n"
    "                        or /d a minute, an hour or a day: beside the group\n"
    "                        sizes the time they take to come, and with -q first\n"
    "                        the mean's; text in hours, days and so on, CSV and\n"
    "                        JSON in seconds\n");
const char *const kTimeLimitHelp = birthday::translatable(
    "      --time-limit S    the seconds a request may take, its rooms included,\n"
    "                        0 for no limit (default 10); what the estimates show\n"
    "                        would take longer is refused at once\n");
const char *const kUsageEnd = birthday::translatable(
    "      --simulate ROOMS  beside each column, ROOMS simulated rooms (1 to 10^9)\n"
    "                        of each group size, run on every core: the share of\n"
    "                        rooms with the event and its 95 % interval (Wilson),\n"
    "                        or for -q pairs the mean and its standard error; up\n"
    "                        to 100 group sizes of up to 1000000 people, for years\n"
    "                        of up to 1000000 days; Ctrl+C stops the rooms and\n"
    "                        prints what was run\n"
    "      --seed S          the seed the rooms are drawn with, 0 to 2^64 - 1, so\n"
    "                        that a run repeats (default: a new one, printed)\n"
    "      --help            show this help and exit\n"
    "      --version         show the version and exit\n"
    "\n"
    "Examples:\n"
    "  shared-birthday-table -n 23 -m 365,us-births   two of 23 share a birthday\n"
    "  shared-birthday-table -k 3 -p 0.5              the group in which 3 share\n"
    "  shared-birthday-table -q given -p 0.5 -m 365   someone has my birthday\n"
    "  shared-birthday-table -q everyone -p 0.5       no one is alone\n"
    "  shared-birthday-table -w 1 -n 10..20 -m 365    birthdays a day apart\n"
    "  shared-birthday-table -q pairs -n 23 -m 365    pairs that share, on average\n"
    "  shared-birthday-table -m 2^64 -n 5000000000 --digits 30\n"
    "                                                 a 64-bit hash collision\n"
    "  shared-birthday-table -n 23 -m 365 --simulate 100000\n"
    "                                                 rooms beside the exact value\n"
    "  shared-birthday-table --days-for 0.000001 -n 10^9 --alphabet 64\n"
    "                                                 the length of a billion IDs\n"
    "  shared-birthday-table -q first -n 1 -m 2^64 --rate 1000\n"
    "                                                 first 64-bit hash collision\n"
    "\n"
    "Exit status: 0 on success; 1 where a request is too large to finish in about\n"
    "10 s or 1 GiB, or the output cannot be written; 2 for a bad argument or\n"
    "weights file; 130 where Ctrl+C stopped simulated rooms.\n");

// What --time-limit 0 sets: no deadline that a run could meet.
constexpr std::chrono::milliseconds kNoTimeLimit = std::chrono::hours(24 * 365 * 100);

// Set by Ctrl+C while rooms run.
std::atomic<bool> interrupted {false};

extern "C" void interrupt(int)
{
    interrupted = true;
}

// Runs the simulated rooms beside table, the exact values, on threads threads, and writes both;
// Ctrl+C, or the deadline of the limits where there is one, stops the rooms and writes what was
// run. A terminal is told how far the rooms are, once they take more than a second.
int simulate(options::Settings settings, unsigned threads, calculator::Table &table, char point,
             char separator, const calculator::Limits &limits,
             std::optional<std::chrono::steady_clock::time_point> deadline)
{
    const bool seeded = settings.seed.has_value();
    if (!seeded)
        settings.seed = (std::uint64_t(std::random_device()()) << 32) ^ std::random_device()();
    const bool terminal = isatty(STDERR_FILENO);
    const auto started = std::chrono::steady_clock::now();
    bool told = false;
    int shown = -1;
    bool outOfTime = false;
    const auto progress = [&](double share) {
        // Called every few milliseconds while the rooms run: the clock is read here too.
        if (deadline && std::chrono::steady_clock::now() > *deadline) {
            outOfTime = true;
            interrupted = true;
        }
        const int percent = int(100 * share);
        if (!terminal || percent == shown ||
            std::chrono::steady_clock::now() - started < std::chrono::seconds(1))
            return;
        const std::string line =
            birthday::filled(birthday::translated("%1: %2 %% of the rooms run"),
                             {kProgram, std::to_string(percent)});
        std::fprintf(stderr, "\r%s", line.c_str());
        shown = percent;
        told = true;
    };
    struct sigaction stop
    { };
    struct sigaction before
    { };
    stop.sa_handler = interrupt;
    sigemptyset(&stop.sa_mask);
    // A shell starts a background job with SIGINT ignored, and Ctrl+C is not meant for it.
    const bool listen = sigaction(SIGINT, nullptr, &before) == 0 && before.sa_handler != SIG_IGN;
    if (listen)
        sigaction(SIGINT, &stop, nullptr);
    const Simulated run =
        addSimulatedColumns(settings, *settings.seed, threads, table, point, interrupted, progress);
    if (listen)
        sigaction(SIGINT, &before, nullptr);
    if (told)
        std::fprintf(stderr, "\r\033[K");
    // CSV has no caption to name the seed in: it goes beside, where nobody chose it.
    if (settings.format == options::Format::Csv && !seeded)
        std::fprintf(stderr, "%s\n",
                     birthday::filled(birthday::translated("%1: rooms drawn with --seed %2"),
                                      {kProgram, std::to_string(*settings.seed)})
                         .c_str());
    const int written = writeAll(report(settings, table, separator));
    if (!run.stopped)
        return written;
    if (outOfTime) {
        std::fprintf(stderr, "%s: %s\n", kProgram,
                     options::roomsOutOfTimeText(std::chrono::duration<double>(limits.time).count(),
                                                 run.lastRooms, *settings.simulatedRooms)
                         .c_str());
        return 1;
    }
    std::fprintf(stderr, "%s\n",
                 birthday::filled(birthday::translated("%1: stopped; the last row run ran %2 of %3 "
                                                       "rooms, the rows after it none"),
                                  {kProgram, std::to_string(run.lastRooms),
                                   std::to_string(*settings.simulatedRooms)})
                     .c_str());
    return 130;
}

} // namespace

// The module's one entry: the program's main function for a command line with options.
extern "C" __attribute__((visibility("default"))) int sharedBirthdayCalculatorMain(int argc,
                                                                                   char *argv[])
{
    // Whatever thread runs out of memory, the program says so in one line and exits 1.
    static const std::string outOfMemory = birthday::filled(
        birthday::translated("%1: the request needs more memory than there is"), {kProgram});
    calculator::exitOnAllocationFailure(outOfMemory.c_str());
    // Where the address space is limited, the threads share one malloc arena: glibc reserves
    // 64 MiB of it for each arena of a thread's own, which a small limit cannot spare.
    if (rlimit space {}; getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY)
        mallopt(M_ARENA_MAX, 1);
    auto parsed = options::parseArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto *error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "%s\n", options::badArgumentLine(kProgram, *error).c_str());
        return 2;
    }
    const options::Settings &settings = std::get<options::Settings>(parsed);
    if (settings.help)
        return writeAll(std::string(birthday::translated(kUsageStart)) +
                        options::optionsHelp("2..100") + birthday::translated(kDaysForHelp) +
                        birthday::translated(kRateHelp) + birthday::translated(kTimeLimitHelp) +
                        birthday::translated(kUsageEnd));
    if (settings.version)
        return writeAll(std::string(kProgram) + " " + SHARED_BIRTHDAY_VERSION + "\n");
    const char separator = birthday::decimalSeparatorFromEnvironment();
    if (settings.classic)
        return writeAll(birthday::tableText(separator));
    // One clock for the whole request, exact values and rooms together.
    const auto started = std::chrono::steady_clock::now();
    calculator::Limits limits = calculator::limitsOfThisProcess();
    std::optional<std::chrono::steady_clock::time_point> deadline;
    if (settings.timeLimit && *settings.timeLimit == 0)
        limits.time = kNoTimeLimit;
    else if (settings.timeLimit)
        limits.time = std::chrono::seconds(*settings.timeLimit);
    if (limits.time != kNoTimeLimit)
        deadline = started + limits.time;
    unsigned threads = 1;
    if (settings.simulatedRooms) {
        if (const auto fault = simulationFault(settings)) {
            std::fprintf(stderr, "%s\n", options::badArgumentLine(kProgram, *fault).c_str());
            return 2;
        }
        // Refused before any work where the estimates tell, in the memory the exact values
        // may take: the rooms run once those are done.
        const auto fitted = simulationThreads(
            settings, std::chrono::duration<double>(limits.time).count(), limits.bits * 4 / 8);
        if (const auto *refused = std::get_if<std::string>(&fitted)) {
            std::fprintf(stderr, "%s: %s\n", kProgram, refused->c_str());
            return 1;
        }
        threads = std::get<unsigned>(fitted);
    }
    try {
        calculator::Table table = calculator::evaluate(settings.request, limits, {},
                                                       options::pointFor(settings, separator));
        if (settings.simulatedRooms)
            return simulate(settings, threads, table, options::pointFor(settings, separator),
                            separator, limits, deadline);
        return writeAll(options::report(settings, table, separator));
    } catch (const calculator::Refusal &refusal) {
        const std::string line = refusal.isCapacity()
            ? std::string(kProgram) + ": " + options::describe(refusal)
            : options::badArgumentLine(kProgram, options::describe(refusal));
        std::fprintf(stderr, "%s\n", line.c_str());
        return refusal.isCapacity() ? 1 : 2;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", kProgram, error.what());
        return 1;
    }
}
