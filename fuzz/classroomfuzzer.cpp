// What a phone sends the class room, in whatever pieces it arrives: the reader keeps within its
// limits, a request it completes has a path and a body no longer than allowed, and the form and
// language read from it are ones the room can take.

#include "entryform.h"
#include "httprequest.h"
#include "pagelanguage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    // The bytes arrive in two pieces, split where the first byte says.
    const std::size_t split = size > 0 ? data[0] % (size + 1) : 0;
    classroom::RequestReader reader;
    reader.take(bytes.substr(0, split));
    const auto state = reader.take(bytes.substr(split));
    if (state == classroom::RequestReader::State::Failed) {
        const int status = reader.status();
        if (status != 400 && status != 413 && status != 431 && status != 505)
            std::abort();
        return 0;
    }
    if (state != classroom::RequestReader::State::Complete)
        return 0;
    const classroom::Request &request = reader.request();
    if (request.path.empty() || request.path.front() != '/' ||
        request.body.size() > classroom::kMostBodyBytes)
        std::abort();
    const classroom::EntryForm form = classroom::readEntryForm(request.body);
    if (form.date &&
        (form.date->month < 1 || form.date->month > 12 || form.date->day < 1 ||
         form.date->day > simulation::monthLength(form.date->month)))
        std::abort();
    const std::string language = classroom::pageLanguage(request.acceptLanguage);
    if (language != "de" && language != "fr" && language != "es" && language != "en")
        std::abort();
    return 0;
}
