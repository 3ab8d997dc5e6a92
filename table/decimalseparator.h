#pragma once

namespace birthday {

// Returns the decimal separator of the numeric locale that the environment selects (LC_ALL, then
// LC_NUMERIC, then LANG, resolved as the C library resolves them). Returns '.' where that locale
// is unknown or malformed, and where its separator is anything but one printable ASCII character
// other than a digit, so that the table stays plain ASCII. Reads the environment afresh on every
// call; never changes the process's locale and never throws.
char decimalSeparatorFromEnvironment() noexcept;

} // namespace birthday
