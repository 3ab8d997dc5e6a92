// shared-birthday-explorer: any birthday question as a live chart beside its exact table.

#include "application.h"
#include "catalogue.h"
#include "classroomdialog.h"
#include "config-shared-birthday.h"
#include "explorerstyle.h"
#include "explorerwindow.h"
#include "listenaddress.h"
#include "options.h"
#include "question.h"
#include "raising.h"
#include "roompanel.h"
#include "terminalquote.h"
#include "usage.h"
#include "yourroompanel.h"

#include <QLabel>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace {

constexpr const char *kProgram = "shared-birthday-explorer";

const char *const kUsageStart = birthday::translatable(
    "Usage: shared-birthday-explorer [OPTION]...\n"
    "\n"
    "Opens a window that shows a birthday question as a chart, one line for each\n"
    "model of the year, beside the table of its exact values and the smallest group\n"
    "that reaches the target probability. The options are those of\n"
    "shared-birthday-table and open the window on the question they describe; with\n"
    "none, it opens on the last question asked, or on 365 days and February 29 at a\n"
    "quarter, two sharing, for 1 to 100 people. A range longer than a table is\n"
    "drawn and tabled at 1000 sizes spread evenly on a logarithmic scale.\n"
    "\n");
const char *const kClassRoomHelp = birthday::translatable(
    "      --class-room[=ADDRESS[:PORT]]\n"
    "                        open the class's room at start, on ADDRESS (by default\n"
    "                        the first private one) and PORT (a free one): the\n"
    "                        class sends birthdays from phones to the address it\n"
    "                        prints; nothing is stored\n");
const char *const kUsageEnd = birthday::translatable(
    "      --help            show this help and exit\n"
    "      --version         show the version and exit\n"
    "\n"
    "Exit status: 0 once the window is closed; 1 where no window can be opened or\n"
    "memory runs out; 2 for a bad argument or weights file.\n");

} // namespace

int main(int argc, char *argv[])
{
    // Whatever thread runs out of memory, the program says so in one line and exits 1.
    birthday::openCatalogue();
    static const std::string outOfMemory = birthday::filled(
        birthday::translated("%1: a computation needs more memory than there is"), {kProgram});
    calculator::exitOnAllocationFailure(outOfMemory.c_str());
    std::optional<explorer::Question> asked;
    // The class room's option is the explorer's own; the rest are the table program's.
    std::vector<std::string> words(argv + 1, argv + argc);
    std::optional<classroom::ListenAt> classRoom;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string &word = words[i];
        if (word == "--")
            break;
        if (word != "--class-room" && word.rfind("--class-room=", 0) != 0)
            continue;
        std::string value = word.size() > 12 ? word.substr(13) : std::string();
        std::size_t taken = 1;
        // Its value may follow as a word of its own: the explorer takes no other words.
        if (word.size() == 12 && i + 1 < words.size() && !words[i + 1].starts_with('-')) {
            value = words[i + 1];
            taken = 2;
        }
        classRoom = classroom::readListenAt(value);
        if (!classRoom) {
            const std::string line = options::badArgumentLine(
                kProgram,
                birthday::filled(birthday::translated("--class-room: %1 is not an address and "
                                                      "port, such as 192.168.1.20:8080"),
                                 {options::terminalQuoted(value)}));
            std::fprintf(stderr, "%s\n", line.c_str());
            return 2;
        }
        words.erase(words.begin() + std::ptrdiff_t(i), words.begin() + std::ptrdiff_t(i + taken));
        --i;
    }
    // The options are read before any window system is opened, so that --help, --version and a
    // bad option work without a display and no window flashes up for them.
    if (!words.empty()) {
        // A range longer than a table is drawn at sizes spread over it, as the form draws it.
        auto parsed = options::parseArguments(words, options::readWeightsFile,
                                              options::OptionReader::Rows::Any);
        if (const auto *error = std::get_if<std::string>(&parsed)) {
            std::fprintf(stderr, "%s\n", options::badArgumentLine(kProgram, *error).c_str());
            return 2;
        }
        const options::Settings &settings = std::get<options::Settings>(parsed);
        if (settings.simulatedRooms || settings.seed) {
            const std::string line =
                options::badArgumentLine(kProgram,
                                         birthday::translated("--simulate and --seed are "
                                                              "shared-birthday-table's: the "
                                                              "explorer runs its rooms below the "
                                                              "chart"));
            std::fprintf(stderr, "%s\n", line.c_str());
            return 2;
        }
        if (settings.request.daysFor || settings.request.alphabet || settings.request.rate) {
            const std::string line = options::badArgumentLine(
                kProgram,
                birthday::translated("--days-for, --alphabet and --rate are "
                                     "shared-birthday-table's: the explorer draws "
                                     "the values of a year"));
            std::fprintf(stderr, "%s\n", line.c_str());
            return 2;
        }
        if (settings.timeLimit) {
            const std::string line = options::badArgumentLine(
                kProgram,
                birthday::translated("--time-limit is shared-birthday-table's: the "
                                     "explorer works on a question until it changes"));
            std::fprintf(stderr, "%s\n", line.c_str());
            return 2;
        }
        if (settings.help) {
            // The options are the table program's; only the explorer's range starts at 1.
            const std::string usage = std::string(birthday::translated(kUsageStart)) +
                options::optionsHelp("1..100", options::OptionReader::Rows::Any) +
                birthday::translated(kClassRoomHelp) + birthday::translated(kUsageEnd);
            std::fputs(usage.c_str(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (settings.version) {
            std::printf("%s %s\n", kProgram, SHARED_BIRTHDAY_VERSION);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        asked = explorer::questionFrom(settings);
    }
    // Qt is shown the program's name only.
    int qtArgc = 1;
    const std::unique_ptr<TApplication> application = TApplication::open(qtArgc, argv, kProgram);
    QGuiApplication::setDesktopFileName(QStringLiteral(SHARED_BIRTHDAY_EXPLORER_ID));
    QApplication::setStyle(new explorer::ExplorerStyle);
    QCoreApplication::setOrganizationName(QStringLiteral("shared-birthday"));
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgram));

    // Started without a question of its own, as the main window starts it, it raises the window
    // open rather than opening a second.
    if (!asked && !classRoom && explorer::raiseRunningExplorer())
        return 0;
    explorer::ExplorerWindow window;
    if (asked)
        window.setQuestion(*asked);
    else
        window.openSavedQuestion();
    window.show();
    const auto raising = asked || classRoom ? nullptr : explorer::listenForRaising(&window);
    // The class's room opens with the rooms' panels, once the first chart is painted, and its
    // address goes to standard output, for a script or the teacher's terminal.
    if (classRoom) {
        QObject::connect(
            &window, &explorer::ExplorerWindow::roomsReady, &window,
            [&] {
                auto *yours = window.rooms()->findChild<explorer::YourRoomPanel *>();
                const QString url = yours->inviteTheClass(
                    QString::fromStdString(classRoom->address), classRoom->port);
                if (url.isEmpty()) {
                    std::fprintf(
                        stderr, "%s: --class-room: %s\n", kProgram,
                        qPrintable(yours->classRoom()
                                       ->findChild<QLabel *>(QStringLiteral("addressLabel"))
                                       ->text()));
                    return;
                }
                std::printf("Class room: %s\n", qPrintable(url));
                std::fflush(stdout);
            },
            Qt::SingleShotConnection);
    }
    return application->exec();
}
