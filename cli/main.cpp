// shared-birthday-table: prints the table of shared-birthday probabilities on standard output.

#include "config-shared-birthday.h"
#include "decimalseparator.h"
#include "sharedbirthdaytable.h"
#include "terminalquote.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr char kProgram[] = "shared-birthday-table";

constexpr std::string_view kUsage =
    "Usage: shared-birthday-table [--help | --version]\n"
    "\n"
    "Prints the probability that at least two of n people share a birthday, for n = 2 to 100:\n"
    "once for a 365-day year, once for a 365.25-day year in which February 29 counts as a\n"
    "quarter of a day. The decimal separator follows the locale (LC_ALL, LC_NUMERIC, LANG).\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

// Writes text to standard output and reports whether all of it got there.
bool writeOut(std::string_view text)
{
    // The flush below runs even after a short write, because fwrite may only fill a buffer and a
    // full disk can show up first in fflush.
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return std::fflush(stdout) == 0 && written;
}

// The value returned here becomes the program's exit status: 0 for text fully written, 1 for a
// failed write.
int finish(std::string_view text)
{
    if (writeOut(text))
        return 0;
    // Copied at once, since later library calls may change errno.
    const int error = errno;
    std::fprintf(stderr, "%s: cannot write to standard output: %s\n", kProgram,
                 std::strerror(error));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    bool help = false;
    bool version = false;
    // The whole command line is read before anything prints, so "--help --bogus" ends with status
    // 2 and no help text.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else {
            std::fprintf(stderr, "%s: unrecognised argument %s; try '%s --help'\n", kProgram,
                         terminalQuoted(argument).c_str(), kProgram);
            return 2;
        }
    }
    // Help wins where both flags are given, in either order.
    if (help)
        return finish(kUsage);
    if (version)
        return finish(std::string(kProgram) + " " + SHARED_BIRTHDAY_VERSION + "\n");
    // The table text is complete before the first byte is written, so finish has one write to
    // judge.
    return finish(birthday::tableText(birthday::decimalSeparatorFromEnvironment()));
}
