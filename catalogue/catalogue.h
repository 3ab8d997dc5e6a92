#pragma once

// The package's catalogue of translated messages, GNU gettext's: the table program's, the
// options' and the calculator's messages, and the table's heading. Without a catalogue for the
// user's language every message stays English.

#include <initializer_list>
#include <string>
#include <string_view>

namespace birthday {

inline constexpr const char *kTextDomain = "shared-birthday";

// Returns the folder this program's file is in, as the kernel sees it (links resolved); empty
// where it cannot be read.
std::string programFolder();

// Sets the messages' language from the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) and
// opens the catalogue where the package installs it, relative to this program's folder, as in
// the build tree. Numbers keep the C library's own form: only the messages follow the locale.
void openCatalogue();
// Opens the catalogue in folder, which holds LANGUAGE/LC_MESSAGES/shared-birthday.mo.
void openCatalogue(const std::string &folder);

// Marks message for translation where it is written, to be translated where it is used.
constexpr const char *translatable(const char *message)
{
    return message;
}
// Returns message in the user's language, in UTF-8; message itself where it has no translation.
const char *translated(const char *message);
// Returns the singular or the plural for count, in the user's language.
const char *translatedPlural(const char *singular, const char *plural, unsigned long long count);

// Returns pattern with %1 to %9 replaced by the arguments in order, so that a translation may
// put them in its own order; "%%" stands for '%'.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace birthday
