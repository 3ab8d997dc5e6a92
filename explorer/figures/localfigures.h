#pragma once

// The explorer's figures as the locale writes them: the calculator writes its decimals with a
// point, which a German, French or Spanish reader takes a comma for, as the table shows them.

#include <QString>

#include <cstdint>
#include <string>

namespace explorer {

// Returns a decimal the calculator wrote ("0.507297") with the locale's decimal mark.
QString localDecimal(const std::string &decimal);
// Returns count with the locale's digit grouping: "10,000", "10.000" or "10 000".
QString localCount(std::uint64_t count);
// Returns a count a double holds: whole with the locale's grouping while it is exact, else in
// three significant digits with the locale's marks ("1,23E+20").
QString localCount(double count);
// Returns value with decimals digits after the locale's decimal mark.
QString localFixed(double value, int decimals);
// Returns the separator between figures in a line: a comma, or a semicolon where the locale's
// decimal mark is a comma (with a space before it in French).
QString figureSeparator();

} // namespace explorer
