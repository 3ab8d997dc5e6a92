#pragma once

// The calculator's answer written out as text (with a caption), CSV or JSON.

#include "options.h"

#include <string>

namespace options {

// Returns the whole output for settings, which ask for more than the classic table, and the
// table the calculator answered them with; separator is the decimal separator of the text.
std::string report(const Settings &settings, const calculator::Table &table, char separator);

// Returns the decimal separator the values are written with: the locale's in text, else '.'.
char pointFor(const Settings &settings, char separator);

// Returns the title of a table's column named name (CSV's and JSON's name), as text shows it: the
// years' names as they are, and in the user's language the first column's word and what stands
// beside a year, "Personen", "365 Fehler"; a target table's second column, of group sizes, too.
std::string columnTitle(const std::string &name, std::size_t column);

// Returns the caption of the text output for settings, the target in it written with separator:
// "Probability that at least 2 of n people share a birthday".
std::string caption(const Settings &settings, char separator);

} // namespace options
