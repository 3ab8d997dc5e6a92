/*
 * Numbers are printed by snprintf and the point then replaced by the caller's separator.
 * countText() undoes the scaling first and leaves counts below 10^15 to fixedText().
 */
#include "counttext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace simulation {

std::string fixedText(double value, int decimals, char separator)
{
    std::vector<char> text(std::size_t(decimals) + 400);
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    std::string written(text.data());
    std::replace(written.begin(), written.end(), '.', separator);
    return written;
}

std::string countText(double scaled, int shift, int decimals, char separator)
{
    const double value = std::ldexp(scaled, shift);
    if (value < 1e15)
        return fixedText(value, decimals, separator);
    const int shown = std::clamp(decimals, 1, 16);
    char text[64];
    if (std::isfinite(value)) {
        std::snprintf(text, sizeof text, "%.*e", shown, value);
    } else {
        // The sum is the count's base-10 logarithm: scaled 1 and shift 2000 give 602.06, whose
        // floor 602 is the power and whose fraction makes the mantissa 10^0.06, written 1.1e+602
        // with one decimal.
        const double exponent = std::log10(scaled) + shift * std::log10(2.0);
        double whole = std::floor(exponent);
        std::snprintf(text, sizeof text, "%.*f", shown, std::pow(10.0, exponent - whole));
        // With one decimal 9.97 prints as 10.0, so the power goes up by one and the mantissa
        // prints as 1.0.
        if (text[0] == '1' && text[1] == '0') // rounded up to 10
            std::snprintf(text, sizeof text, "%.*f", shown, std::pow(10.0, exponent - ++whole));
        const std::string mantissa = text;
        std::snprintf(text, sizeof text, "%se+%.0f", mantissa.c_str(), whole);
    }
    std::string written(text);
    std::replace(written.begin(), written.end(), '.', separator);
    return written;
}

} // namespace simulation
