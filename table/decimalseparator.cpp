#include "decimalseparator.h"

#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace birthday {

namespace {

bool isUsableSeparator(const char *separator)
{
    if (separator == nullptr || std::strlen(separator) != 1)
        return false;
    // Tested by value rather than with isgraph(), whose answer would depend on the global locale.
    const char c = separator[0];
    return c > ' ' && c <= '~' && !(c >= '0' && c <= '9');
}

} // namespace

char decimalSeparatorFromEnvironment() noexcept
{
    // A locale object of its own, rather than setlocale(), keeps the global locale untouched.
    const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", locale_t(nullptr));
    if (numeric == locale_t(nullptr))
        return '.';
    const char *separator = nl_langinfo_l(RADIXCHAR, numeric);
    const char result = isUsableSeparator(separator) ? separator[0] : '.';
    freelocale(numeric);
    return result;
}

} // namespace birthday
