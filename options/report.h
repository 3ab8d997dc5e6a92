#pragma once

// The calculator's answer written out as text (with a caption), CSV or JSON.

#include "options.h"

#include <string>

// Returns the whole output for settings, which ask for more than the classic table, and the
// table the calculator answered them with; separator is the decimal separator of the text.
std::string report(const Settings &settings, const calculator::Table &table, char separator);

// Returns the decimal separator the values are written with: the locale's in text, else '.'.
char pointFor(const Settings &settings, char separator);

// Returns the caption of the text output for settings, the target in it written with separator:
// "Probability that at least 2 of n people share a birthday".
std::string caption(const Settings &settings, char separator);
