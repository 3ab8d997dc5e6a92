/*
 * Finds the message catalogue relative to the running executable, looks messages up in it and
 * fills their numbered placeholders. Opening comes before the lookups, since it binds the text
 * domain they name. Filling uses no shared state.
 */
#include "catalogue.h"

#include <climits>
#include <clocale>
#include <libintl.h>
#include <unistd.h>

namespace birthday {

std::string programFolder()
{
    char path[PATH_MAX];
    // readlink writes no terminating null, so the string below is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    const std::string self(path, std::size_t(length));
    return self.substr(0, self.rfind('/'));
}

void openCatalogue()
{
    std::setlocale(LC_MESSAGES, "");
    openCatalogue(programFolder() + "/" + SHARED_BIRTHDAY_LOCALE_FROM_BINDIR);
}

void openCatalogue(const std::string &folder)
{
    bindtextdomain(kTextDomain, folder.c_str());
    // UTF-8 whatever the character type's locale, which stays C: the windows read UTF-8.
    bind_textdomain_codeset(kTextDomain, "UTF-8");
}

const char *translated(const char *message)
{
    return dgettext(kTextDomain, message);
}

const char *translatedPlural(const char *singular, const char *plural, unsigned long long count)
{
    // gettext takes an unsigned long, which holds every count the program has on its machines.
    return dngettext(kTextDomain, singular, plural, static_cast<unsigned long>(count));
}

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    const std::string_view *const values = arguments.begin();
    std::string text;
    text.reserve(pattern.size() + 16 * arguments.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Past the end a null stands in, so a lone '%' at the end is copied as it is.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next == '%') {
            text += '%';
            ++i;
        } else if (pattern[i] == '%' && next >= '1' && next <= '9' &&
                   std::size_t(next - '1') < arguments.size()) {
            // Inserted text is not scanned again, so a '%' inside an argument stays literal. With
            // arguments "x" and "42", "%1: %2 %%" gives "x: 42 %", while "%3" would be copied
            // unchanged.
            text += values[std::size_t(next - '1')];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace birthday
