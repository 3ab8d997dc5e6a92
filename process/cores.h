#pragma once

// What this process may run on, for the parts of the programs that spread work over threads.

namespace process {

// Returns the number of CPUs this process may run on (as taskset or a cgroup's cpuset leaves
// it), at least 1.
unsigned usableCores();

} // namespace process
