/*
 * Draws random codes from kCodeAlphabet and compares typed ones with them.
 */
#include "joincode.h"

#include <algorithm>
#include <cctype>

namespace classroom {

std::string randomCode(std::mt19937_64 &random, std::size_t length)
{
    std::uniform_int_distribution<std::size_t> pick(0, kCodeAlphabet.size() - 1);
    std::string code;
    for (std::size_t i = 0; i < length; ++i)
        code += kCodeAlphabet[pick(random)];
    return code;
}

// Only typed is lowered, so code must itself be in lower case, as randomCode() makes it: "K7M2Q"
// matches "k7m2q".
bool isCode(std::string_view typed, std::string_view code)
{
    return typed.size() == code.size() &&
        std::equal(typed.begin(), typed.end(), code.begin(),
                   [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

} // namespace classroom
