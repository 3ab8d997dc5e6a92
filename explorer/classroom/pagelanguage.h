#pragma once

// The language a phone reads the page in: the first of its Accept-Language list, by weight, that
// the program speaks.

#include <string>
#include <string_view>

namespace classroom {

// Returns "de", "fr", "es" or "en": the language of acceptLanguage ("fr-CH, fr;q=0.9, en;q=0.8")
// with the greatest weight among those four (the first of equal weights), and "en" where none
// is asked for or the header is malformed.
std::string pageLanguage(std::string_view acceptLanguage);

} // namespace classroom
