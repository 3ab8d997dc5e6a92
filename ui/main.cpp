// shared-birthday: the window that explains the shared-birthday problem and shows its table.

#include "application.h"
#include "catalogue.h"
#include "config-shared-birthday.h"
#include "form1.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr const char *kProgram = "shared-birthday";

const char *const kUsage = birthday::translatable(
    "Usage: shared-birthday [OPTION]\n"
    "\n"
    "Shows the probability that at least two of n people share a birthday, for n = 2\n"
    "to 100, with a 365-day year and with February 29 at a quarter of a day, and\n"
    "explains how the figures come about.\n"
    "\n"
    "  -h, --help       show this help and exit\n"
    "  -v, --version    show the version and exit\n");

// Says what is wrong with the command line, as the table program says it, and ends the process.
[[noreturn]] void refuse(const char *pattern, const std::string &word)
{
    const std::string fault = birthday::filled(birthday::translated(pattern), {"'" + word + "'"});
    const std::string line =
        birthday::filled(birthday::translated("%1: %2; try '%1 --help'"), {kProgram, fault});
    std::fprintf(stderr, "%s\n", line.c_str());
    std::exit(1);
}

// Reads the options before any window system is opened, so that --help and --version work
// without a display, as desktop programs' do; they, and anything else on the command line, end
// the process here. The window itself takes no options.
void readOptions(int argc, char *argv[])
{
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--")
            continue;
        if (word == "-h" || word == "--help")
            help = true;
        else if (word == "-v" || word == "--version")
            version = true;
        else if (word.size() > 1 && word[0] == '-')
            refuse("unrecognised option %1", word);
        else
            refuse("unrecognised argument %1", word);
    }
    if (help)
        std::fputs(birthday::translated(kUsage), stdout);
    else if (version)
        std::printf("%s %s\n", kProgram, SHARED_BIRTHDAY_VERSION);
    std::exit(std::fflush(stdout) == 0 ? 0 : 1);
}

} // namespace

int main(int argc, char *argv[])
{
    // The table's heading comes from the messages' catalogue.
    birthday::openCatalogue();
    if (argc > 1)
        readOptions(argc, argv);
    // Qt is shown the program's name only.
    int qtArgc = 1;
    const std::unique_ptr<TApplication> application =
        TApplication::open(qtArgc, argv, "shared-birthday");

    TForm1 Form1;
    Form1.show();
    // Without a window manager, X11 never activates a new window by itself, and the table is
    // filled on the first activation.
    Form1.activateWindow();
    return application->exec();
}
