#pragma once

// The threads a run of rooms works on: as many as the process may use, and no fewer than can be
// made.

#include "cores.h"

#include <atomic>
#include <functional>

namespace simulation {

using process::usableCores;

// Runs work(0) on the calling thread and work(1) to work(threads - 1) on threads of their own,
// as many of them as can be made; returns once all have ended. The first exception that work
// throws on any thread is thrown here, once every thread has ended; failed is set to tell the
// others.
void onThreads(unsigned threads, std::atomic<bool> &failed,
               const std::function<void(unsigned)> &work);

} // namespace simulation
