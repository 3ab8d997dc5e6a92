#pragma once

// The calculator's answer to the settings, written out as text, CSV or JSON.

#include "options.h"

#include <string>

// Returns the whole output for settings (which ask for more than the classic table), with
// separator as the decimal separator of text output. Throws calculator::Refusal(TooLarge) before
// any work where the request would take more time or memory than allowed.
std::string report(const Settings &settings, char separator);
