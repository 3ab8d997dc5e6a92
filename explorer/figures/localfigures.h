#pragma once

// The explorer's figures as the locale writes them: the calculator writes its decimals with a
// point, which a German, French or Spanish reader takes a comma for, as the table shows them.

#include <QString>

#include <string>

namespace explorer {

// Returns a decimal the calculator wrote ("0.507297") with the locale's decimal mark.
QString localDecimal(const std::string &decimal);
// Returns the separator between figures in a line: a comma, or a semicolon where the locale's
// decimal mark is a comma.
QString figureSeparator();

} // namespace explorer
