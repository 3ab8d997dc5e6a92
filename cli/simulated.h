#pragma once

// Simulated rooms beside the calculator's exact values, for --simulate: for each group size and
// year, the share of rooms in which the event happened and its 95 % interval (Wilson's), or for
// pairs the mean count and its standard error.

#include "options.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

// How a simulation went.
struct Simulated
{
    std::uint64_t seed = 0;
    bool stopped = false;
    std::uint64_t lastRooms = 0; // rooms the last row run ran, where stopped
};

// Returns, for settings that ask --simulate, the line that says why a year's rooms cannot be
// drawn, or nullopt where all can.
std::optional<std::string> simulationFault(const options::Settings &settings);

// Returns the threads to run the rooms of settings on: as many as the CPUs the process may use,
// and as fit into bytes of memory; or the line that refuses the rooms, before any work, where
// even one thread would not fit or they are estimated to take longer than seconds.
std::variant<unsigned, std::string> simulationThreads(const options::Settings &settings,
                                                      double seconds, double bytes);

// Adds to table, after each model's column, the simulated columns ("365 share", "365 low",
// "365 high", or "365 mean" and "365 standard error"), running the rooms of each row on every
// core (threads of them), with separator before the decimals; stop ends the run, the rows not run
// left empty.
// progress is called now and then with the share of all rooms run so far.
Simulated addSimulatedColumns(const options::Settings &settings, std::uint64_t seed,
                              unsigned threads, calculator::Table &table, char separator,
                              const std::atomic<bool> &stop,
                              const std::function<void(double)> &progress);
