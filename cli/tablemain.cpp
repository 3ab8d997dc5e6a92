// shared-birthday-table: prints the table of shared-birthday probabilities on standard output.
// With no argument it prints the classic table itself, loading nothing but the C and C++
// runtime; any argument goes, with the whole command line, to the calculator, a program of the
// package's own (shared-birthday-calculator), which links FLINT and Arb.

#include "config-shared-birthday.h"
#include "decimalseparator.h"
#include "output.h"
#include "sharedbirthdaytable.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// Returns the folder this program's file is in, as the kernel sees it (links resolved).
std::string ownFolder()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    const std::string self(path, std::size_t(length));
    return self.substr(0, self.rfind('/'));
}

// Returns the calculator beside this program: where the package installs it, relative to this
// program's folder, or in the same folder, as in the build tree.
std::string calculatorPath()
{
    const std::string folder = ownFolder();
    const std::string installed = folder + "/" + SHARED_BIRTHDAY_CALCULATOR_FROM_BINDIR;
    if (access(installed.c_str(), X_OK) == 0)
        return installed;
    return folder + "/shared-birthday-calculator";
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc <= 1)
        return writeAll(birthday::tableText(birthday::decimalSeparatorFromEnvironment()));
    const std::string calculator = calculatorPath();
    execv(calculator.c_str(), argv);
    const int error = errno;
    std::fprintf(stderr, "%s: cannot start the calculator %s: %s\n", kProgram, calculator.c_str(),
                 std::strerror(error));
    return 1;
}
