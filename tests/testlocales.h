#pragma once

// The locales that make-test-locales.sh compiles into the build tree before the tests run.

#include <filesystem>
#include <string>

namespace testlocales {

// The folder to name in LOCPATH so that the C library finds the compiled locales.
inline std::string folder()
{
    return TEST_LOCALE_DIR;
}

// Returns whether the locale called name (such as "de_DE.UTF-8") was compiled.
inline bool available(const std::string &name)
{
    return std::filesystem::exists(std::filesystem::path(folder()) / name / "LC_NUMERIC");
}

// The message with which a test that needs an absent locale skips.
inline std::string missingMessage(const std::string &name)
{
    return "locale " + name + " was not compiled into " + folder() +
        " (it needs Debian's locales package): skipped";
}

} // namespace testlocales
