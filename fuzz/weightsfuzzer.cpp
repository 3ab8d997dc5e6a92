// The reader of weights files: any text is a model or a refusal that names a line of it, and a
// model's days all have weight.

#include "model.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto parsed = calculator::parseWeights(text, "weights");
    if (const auto *model = std::get_if<calculator::Model>(&parsed)) {
        if (model->groups.empty() || model->totalWeight() <= calculator::Integer(0))
            std::abort();
        for (const calculator::DayGroup &group : model->groups) {
            if (group.days == 0 || group.weight <= calculator::Integer(0))
                std::abort();
        }
    } else {
        const auto &error = std::get<calculator::WeightsError>(parsed);
        std::size_t lines = 1;
        for (const char c : text)
            lines += c == '\n';
        if (error.line > lines)
            std::abort();
    }
    return 0;
}
