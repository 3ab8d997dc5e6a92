// shared-birthday-table: prints the table of shared-birthday probabilities on standard output.
// With no argument it prints the classic table itself, loading nothing but the C and C++
// runtime; for any argument it opens the calculator, a module of the package's own that links
// FLINT and Arb, and hands it the whole command line.

#include "catalogue.h"
#include "config-shared-birthday.h"
#include "decimalseparator.h"
#include "output.h"
#include "sharedbirthdaytable.h"

#include <cstdio>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

// Returns the calculator module: where the package installs it, relative to this program's
// folder, or in the same folder, as in the build tree.
std::string calculatorPath()
{
    const std::string folder = birthday::programFolder();
    const std::string installed = folder + "/" + SHARED_BIRTHDAY_CALCULATOR_FROM_BINDIR;
    if (access(installed.c_str(), R_OK) == 0)
        return installed;
    return folder + "/" + SHARED_BIRTHDAY_CALCULATOR_NAME;
}

// GCC names AddressSanitizer with a macro of its own, clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitized = true;
#else
constexpr bool kAddressSanitized = false;
#endif
#else
constexpr bool kAddressSanitized = false;
#endif

} // namespace

int main(int argc, char *argv[])
{
    birthday::openCatalogue();
    if (argc <= 1)
        return writeAll(birthday::tableText(birthday::decimalSeparatorFromEnvironment()));
    const std::string calculator = calculatorPath();
    // Bound at once, so that a module that does not fit fails here rather than halfway; and with
    // its own libraries searched first, as a program that links them is: otherwise each of
    // FLINT's thousands of symbols is looked for in this program's libraries before its own,
    // which took a millisecond more than the calculator as a program of its own. AddressSanitizer
    // does not allow that order.
    constexpr int kOwnLibrariesFirst = kAddressSanitized ? 0 : RTLD_DEEPBIND;
    void *module = dlopen(calculator.c_str(), RTLD_NOW | RTLD_LOCAL | kOwnLibrariesFirst);
    using Main = int (*)(int, char *[]);
    const auto calculatorMain =
        module ? reinterpret_cast<Main>(dlsym(module, "sharedBirthdayCalculatorMain")) : nullptr;
    if (!calculatorMain) {
        const char *const why = dlerror();
        const std::string message = birthday::filled(
            birthday::translated("%1: cannot open the calculator: %2"), {kProgram, why ? why : ""});
        std::fprintf(stderr, "%s\n", message.c_str());
        return 1;
    }
    return calculatorMain(argc, argv);
}
