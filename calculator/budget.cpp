#include "budget.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace calculator {

Refusal::Refusal(Code code, std::string model, std::string people, double needed, double allowed)
    : std::runtime_error("the calculator refuses the request (code " + std::to_string(int(code)) +
                         ")"),
      m_code(code), m_model(std::move(model)), m_people(std::move(people)), m_needed(needed),
      m_allowed(allowed)
{ }

Budget::Budget(const Limits &limits, std::stop_token stop)
    : m_limits(limits), m_stop(std::move(stop)),
      m_deadline(std::chrono::steady_clock::now() + limits.time)
{ }

void Budget::poll() const
{
    if (m_stop.stop_requested())
        throw Refusal(Refusal::Code::Stopped);
    if (std::chrono::steady_clock::now() > m_deadline)
        throw Refusal(Refusal::Code::OutOfTime, {}, {}, 0,
                      std::chrono::duration<double>(m_limits.time).count());
}

namespace {

// Returns the numbers of a /proc file's first line, or nothing where it cannot be read.
std::vector<double> numbersIn(const std::string &path)
{
    std::ifstream file(path);
    std::vector<double> numbers;
    double value = 0;
    while (file >> value)
        numbers.push_back(value);
    return numbers;
}

// Returns a cgroup file's figure: bytes, or nullopt for "max", a figure beyond any machine's
// memory (cgroup v1 writes no limit so) or a file that is not there.
std::optional<double> cgroupFigure(const std::filesystem::path &path)
{
    std::ifstream file(path);
    std::string text;
    if (!(file >> text) || text == "max")
        return std::nullopt;
    char *end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (!end || *end != '\0' || value >= 0x1p62)
        return std::nullopt;
    return value;
}

// Returns the bytes of files cached in a cgroup's memory.stat, which the kernel gives back before
// it refuses memory: the fields named.
double cachedBytes(const std::filesystem::path &path, std::initializer_list<std::string_view> names)
{
    std::ifstream file(path);
    std::string name;
    double value = 0;
    double cached = 0;
    while (file >> name >> value) {
        if (std::find(names.begin(), names.end(), name) != names.end())
            cached += value;
    }
    return cached;
}

// Returns what the memory cgroups of this process, its own and those above it, leave of their
// limits, beside what they hold other than cached files: in the unified hierarchy (memory.max)
// or in the memory controller's own (memory.limit_in_bytes).
std::optional<double> cgroupRoom()
{
    std::ifstream membership("/proc/self/cgroup");
    std::string line;
    std::optional<double> room;
    while (std::getline(membership, line)) {
        const std::size_t first = line.find(':');
        const std::size_t second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos)
            continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const bool unified = controllers.empty();
        if (!unified && controllers != "memory")
            continue;
        const std::filesystem::path root = unified ? "/sys/fs/cgroup" : "/sys/fs/cgroup/memory";
        const std::string most = unified ? "memory.max" : "memory.limit_in_bytes";
        const std::string used = unified ? "memory.current" : "memory.usage_in_bytes";
        std::filesystem::path group =
            root / std::filesystem::path(line.substr(second + 1)).relative_path();
        while (true) {
            if (const auto bound = cgroupFigure(group / most)) {
                const double cached = unified
                    ? cachedBytes(group / "memory.stat", {"file"})
                    : cachedBytes(group / "memory.stat",
                                  {"total_inactive_file", "total_active_file"});
                const double held = std::max(0.0, cgroupFigure(group / used).value_or(0) - cached);
                room = std::min(room.value_or(*bound), *bound - held);
            }
            if (group == root || !group.has_relative_path() || group.parent_path() == group)
                break;
            group = group.parent_path();
        }
    }
    return room;
}

} // namespace

std::optional<double> memoryRoom()
{
    std::optional<double> room = cgroupRoom();
    // statm counts pages: the whole address space first, the data and stack sixth.
    const std::vector<double> pages = numbersIn("/proc/self/statm");
    const double pageBytes = double(sysconf(_SC_PAGESIZE));
    const auto limit = [&](int resource, std::size_t field) {
        rlimit bound {};
        if (getrlimit(resource, &bound) != 0 || bound.rlim_cur == RLIM_INFINITY)
            return;
        const double held = pages.size() > field ? pages[field] * pageBytes : 0;
        const double left = std::max(0.0, double(bound.rlim_cur) - held);
        room = std::min(room.value_or(left), left);
    };
    limit(RLIMIT_AS, 0);
    limit(RLIMIT_DATA, 5);
    return room;
}

Limits limitsOfThisProcess()
{
    Limits limits;
    if (const auto room = memoryRoom())
        limits.bits = std::min(limits.bits, std::max(0.0, *room) * 8 / 4);
    return limits;
}

double ballStepSeconds(long prec)
{
    return 20e-9 + 0.1e-9 * double(prec);
}

} // namespace calculator
