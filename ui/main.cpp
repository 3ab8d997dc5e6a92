// shared-birthday: the window that explains the shared-birthday problem and shows its table.

#include "application.h"
#include "catalogue.h"
#include "config-shared-birthday.h"
#include "form1.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Reads the options before any window system is opened, so that --help and --version work
// without a display, as desktop programs' do; they, and an option the program does not know, end
// the process here. The window itself takes no options.
void readOptions(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("shared-birthday"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SHARED_BIRTHDAY_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Shows the probability that at least two of n people share a birthday, for n = 2 to\n"
        "100, with a 365-day year and with February 29 at a quarter of a day, and explains\n"
        "how the figures come about."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(application);
    // Like an unknown option, which process() refuses with status 1.
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr,
                     "shared-birthday: unexpected argument '%s'; try 'shared-birthday --help'\n",
                     qPrintable(parser.positionalArguments().constFirst()));
        std::exit(1);
    }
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
