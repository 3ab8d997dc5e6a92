#include "cores.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace process {

unsigned usableCores()
{
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (sched_getaffinity(0, sizeof cpus, &cpus) == 0)
        return unsigned(std::max(1, CPU_COUNT(&cpus)));
    // Where the kernel will not say, the machine's count: the process is rarely held to fewer.
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace process
