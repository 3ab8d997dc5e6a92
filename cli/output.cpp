/*
 * Sends a whole text to standard output, flushing even after a short write, and turns failure into
 * a message and status 1.
 */
#include "output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

int writeAll(std::string_view text)
{
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (std::fflush(stdout) == 0 && written)
        return 0;
    const int error = errno;
    std::fprintf(stderr, "%s: cannot write to standard output: %s\n", kProgram,
                 std::strerror(error));
    return 1;
}
