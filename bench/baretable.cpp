// The floor for the classic table: a C++ program that writes the same bytes and does nothing
// else, timed beside shared-birthday-table by startup.sh. The bytes are the table program's own
// output, taken at build time; like any C++ program, it has the C++ runtime loaded.

#include <iostream>
#include <string_view>

extern const char kText[];

int main()
{
    std::cout << std::string_view(kText) << std::flush;
    return std::cout ? 0 : 1;
}
