// The command line's option parser, then check() and estimate() on what it accepts: no input may
// crash them or make them throw anything but a Refusal. The input is the arguments, one a line,
// then after a NUL byte the text of any weights file they name.

#include "calculator.h"
#include "options.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string_view lines = input.substr(0, nul);
    const auto weights = std::make_shared<const std::string>(
        nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1));
    std::vector<std::string> arguments;
    for (std::size_t start = 0; start <= lines.size() && arguments.size() < 39;) {
        const std::size_t end = std::min(lines.find('\n', start), lines.size());
        arguments.emplace_back(lines.substr(start, end - start));
        start = end + 1;
    }
    const options::WeightsReader read = [&](const std::string &, std::string &) { return weights; };
    const auto parsed = options::parseArguments(arguments, read);
    const auto *settings = std::get_if<options::Settings>(&parsed);
    if (!settings || settings->classic || settings->help || settings->version)
        return 0;
    try {
        calculator::check(settings->request);
        calculator::estimate(settings->request);
    } catch (const calculator::Refusal &) { }
    return 0;
}
