// shared-birthday-table run as a separate process, as a user runs it from a shell.

#include "config-shared-birthday.h"
#include "rooms.h"
#include "roomyear.h"
#include "sharedbirthdaytable.h"
#include "testlocales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs the built program as a child process and checks its exit status, standard output and
// standard error. runTable is the centre: it builds the arguments and environment, starts the
// child, waits for it and returns a ProgramRun, while Output says where standard output goes, how
// SIGPIPE is set and how much address space is left. Two tables of bad input drive parameterised
// tests; the other tests compare text, or recompute the expected values with the linked table and
// simulation code. Status 0 is an answer, 1 a request or write that could not be carried out, 2
// bad arguments or weights.
struct ProgramRun
{
    // Stays -1 when the program could not be started, a value that no finished run gives.
    int exitStatus = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty string, without a failure of its own.
std::string readFile(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

// Creates an empty file of the test's own in the temporary folder and returns its name.
std::string scratchFile()
{
    const char *folder = std::getenv("TMPDIR");
    // TMPDIR counts only when it is set and not empty. mkstemp replaces the six X in place, so
    // name ends up as the real file's name.
    std::string name = std::string(folder && *folder ? folder : "/tmp") + "/clitest-XXXXXX";
    const int fd = mkstemp(name.data());
    if (fd < 0)
        ADD_FAILURE() << "cannot create " << name << ": " << std::strerror(errno);
    else
        close(fd);
    // The file stays on disk, and whoever asked for it removes it.
    return name;
}

// Where a run's standard output goes: a file (a scratch file of the test's own when empty), or
// a descriptor of the test's, such as a pipe's end; and how the run finds SIGPIPE.
struct Output
{
    // Empty together with a negative descriptor means that runTable captures the output into
    // ProgramRun::out.
    std::string path;
    // From 0 up it takes precedence over path.
    int descriptor = -1;
    bool pipeSignalIgnored = false;
    long addressSpaceKiB = 0; // the run's address space, as ulimit -v sets it; 0 for no limit
};

// Output sent to a named file is not captured: ProgramRun::out stays empty, and the file is
// neither read nor removed. That is what lets a device such as /dev/full be named here.
Output toFile(std::string path)
{
    Output output;
    output.path = std::move(path);
    return output;
}

// The descriptor stays the caller's: runTable duplicates it in the child and does not close it
// here.
Output toDescriptor(int descriptor, bool pipeSignalIgnored)
{
    Output output;
    output.descriptor = descriptor;
    output.pipeSignalIgnored = pipeSignalIgnored;
    return output;
}

// Neither path nor descriptor is set, so the output of a limited run is still captured.
Output withAddressSpace(long kib)
{
    Output output;
    output.addressSpaceKiB = kib;
    return output;
}

// Runs the program with exactly the given arguments and environment (plus the sanitizers'
// settings, when the tests have any), no standard input, and its standard output sent to
// output.
ProgramRun runTable(const std::vector<std::string> &arguments,
                    const std::vector<std::string> &environment, Output output = {})
{
    std::string stdoutPath = output.path;
    // Decided before stdoutPath is filled in, because afterwards a scratch file could not be told
    // from a file the caller named, and only the scratch file may be read back and removed.
    const bool capture = stdoutPath.empty() && output.descriptor < 0;
    if (capture)
        stdoutPath = scratchFile();
    const std::string stderrPath = scratchFile();

    std::vector<std::string> argv {SHARED_BIRTHDAY_TABLE};
    // The limit is set in a shell that then turns into the program, since a limit on the address
    // space survives exec. The extra "sh" fills $0, so the program's path is $1 and "$@" passes
    // each argument on unsplit. The && keeps the program from running without its limit if ulimit
    // fails.
    if (output.addressSpaceKiB > 0)
        argv = {"/bin/sh", "-c",
                "ulimit -v " + std::to_string(output.addressSpaceKiB) + " && exec \"$@\"", "sh",
                SHARED_BIRTHDAY_TABLE};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // posix_spawn wants arrays of pointers that end in a null. These point into the strings of
    // argv, so argv must not grow or change from here until the child is started.
    std::vector<char *> argvPointers;
    for (std::string &argument : argv)
        argvPointers.push_back(argument.data());
    argvPointers.push_back(nullptr);
    std::vector<std::string> env = environment;
    for (const char *name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        // A variable that is unset here stays unset in the child instead of becoming an empty one.
        if (const char *value = std::getenv(name))
            env.push_back(std::string(name) + "=" + value);
    }
    // Collected only once env is complete: a push_back could move the strings and leave the
    // earlier pointers dangling.
    std::vector<char *> envPointers;
    for (std::string &variable : env)
        envPointers.push_back(variable.data());
    envPointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Anything that reads standard input meets its end at once instead of waiting for a terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (output.descriptor >= 0)
        posix_spawn_file_actions_adddup2(&actions, output.descriptor, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Both streams go to files rather than to pipes read here, so the child cannot block on a full
    // pipe while this process sits in waitpid.
    posix_spawn_file_actions_addopen(&actions, 2, stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // SIGPIPE as a shell leaves it, or ignored as some parents leave it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    // The spawn attributes can reset a signal to its default but cannot make it ignored. An
    // ignored signal stays ignored across exec, so the test process takes on the wanted setting
    // for the length of the spawn and keeps the old one in previous.
    const struct sigaction previous = [&] {
        struct sigaction action
        { };
        struct sigaction old
        { };
        action.sa_handler = output.pipeSignalIgnored ? SIG_IGN : SIG_DFL;
        sigaction(SIGPIPE, &action, &old);
        return old;
    }();
    // For the default case the attribute states the reset explicitly. It must be left out when
    // SIGPIPE is to be ignored, as it would undo the setting the child has just inherited.
    if (!output.pipeSignalIgnored) {
        posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    }
    pid_t pid = 0;
    // The error comes back as the result, not in errno. posix_spawn does not search PATH, so
    // argv[0] has to be a path.
    const int spawnError = posix_spawn(&pid, argv[0].c_str(), &actions, &attributes,
                                       argvPointers.data(), envPointers.data());
    // Put back before the wait, so the test process has a changed SIGPIPE only while the child is
    // being started.
    sigaction(SIGPIPE, &previous, nullptr);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);

    ProgramRun run;
    if (spawnError != 0) {
        ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(spawnError);
        return run;
    }
    int status = 0;
    // The files are read only after the child has ended, when all it wrote is in them.
    waitpid(pid, &status, 0);
    // A run ended by a signal is given the number a shell would show: SIGPIPE is 13 on Linux, so
    // such a run yields 141.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (capture) {
        run.out = readFile(stdoutPath);
        std::remove(stdoutPath.c_str());
    }
    run.err = readFile(stderrPath);
    std::remove(stderrPath.c_str());
    return run;
}

} // namespace

TEST(SharedBirthdayTableProgram, PrintsTheWholeTable)
{
    // An empty list of arguments asks for the table of the plain program, not for the
    // calculator's.
    const ProgramRun run = runTable({}, {"LANG=C"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, birthday::tableText('.'));
    // Holds the length of the table by itself, since the text expected above comes from tableText
    // and would change along with it.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 103);
    EXPECT_EQ(run.err, "");
}

TEST(SharedBirthdayTableProgram, UsesTheDecimalSeparatorOfTheLocale)
{
    if (!testlocales::available("de_DE.UTF-8"))
        GTEST_SKIP() << testlocales::missingMessage("de_DE.UTF-8");
    // The C library looks for locales in the folder LOCPATH names, so the test can use locales
    // that are not installed system-wide.
    const std::string locpath = "LOCPATH=" + testlocales::folder();

    // LC_MESSAGES takes precedence over LANG for the language of messages, so the headings stay
    // English and only the separator turns German, which is what tableText(',') gives.
    const ProgramRun comma = runTable({}, {locpath, "LANG=de_DE.UTF-8", "LC_MESSAGES=C"});
    EXPECT_EQ(comma.exitStatus, 0);
    EXPECT_EQ(comma.out, birthday::tableText(','));
    EXPECT_NE(comma.out.find("  23      0,507297    0,506865\n"), std::string::npos);
    EXPECT_EQ(comma.err, "");

    // LC_ALL outranks each single category, so the German LC_NUMERIC must have no effect.
    const ProgramRun overridden = runTable({}, {locpath, "LC_ALL=C", "LC_NUMERIC=de_DE.UTF-8"});
    EXPECT_EQ(overridden.out, birthday::tableText('.'));
}

TEST(SharedBirthdayTableProgram, TakesAnUnknownLocaleForThePoint)
{
    const ProgramRun run = runTable({}, {"LC_ALL=xx_NOWHERE.UTF-8", "LANG=../../etc/passwd"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, birthday::tableText('.'));
    EXPECT_EQ(run.err, "");
}

TEST(SharedBirthdayTableProgram, AnswersHelpAndVersion)
{
    // With no environment given, the locale variables are unset and the program runs in the C
    // locale, so its messages are English whatever the tester's own settings.
    const ProgramRun help = runTable({"--help"}, {});
    EXPECT_EQ(help.exitStatus, 0);
    // rfind with position 0 looks for the text only at the very start, so a result of 0 means that
    // the output begins with it.
    EXPECT_EQ(help.out.rfind("Usage: shared-birthday-table", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");

    const ProgramRun version = runTable({"--version"}, {});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.out, "shared-birthday-table " SHARED_BIRTHDAY_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

struct BadArguments
{
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores, as GoogleTest demands.
    const char *name;
    std::vector<std::string> arguments;
    std::string named; // how the one line on standard error shows the offending argument
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadArguments. Without it, a failure would show the raw bytes of the struct.
void PrintTo(const BadArguments &bad, std::ostream *os)
{
    *os << bad.name;
}

class SharedBirthdayTableBadArguments : public testing::TestWithParam<BadArguments>
{ };

const BadArguments kBadArguments[] = {
    {"unknown_option", {"-x"}, "'-x'"},
    {"option_with_a_typo", {"--versoin"}, "'--versoin'"},
    {"plain_word", {"100"}, "'100'"},
    {"empty", {""}, "''"},
    {"after_a_good_one", {"--help", "--all"}, "'--all'"},
    // Whatever could drive the terminal or reorder the line is escaped; other UTF-8 is shown.
    {"terminal_escape", {"\x1b]0;owned\x07"}, "'\\x1b]0;owned\\x07'"},
    {"delete", {"a\x7f"}, "'a\\x7f'"},
    {"eight_bit_csi",
     {"\x9b"
      "31m"},
     "'\\x9b31m'"},
    {"csi_in_utf8",
     {"\xc2\x9b"
      "31m"},
     "'\\u009b31m'"},
    {"bidi_override",
     {"abc\xe2\x80\xae"
      "fdp.exe"},
     "'abc\\u202efdp.exe'"},
    {"bidi_isolate", {"\xe2\x81\xa6x\xe2\x81\xa9"}, "'\\u2066x\\u2069'"},
    {"arabic_letter_mark", {"\xd8\x9c"}, "'\\u061c'"},
    {"plain_utf8",
     {"gr\xc3\xb6\xc3\x9f"
      "e-\xe2\x82\xac"},
     "'gr\xc3\xb6\xc3\x9f"
     "e-\xe2\x82\xac'"},
    {"stray_continuation", {"\x80x"}, "'\\x80x'"},
    {"truncated_sequence", {"\xe2\x80"}, "'\\xe2\\x80'"},
    {"overlong_slash", {"\xc0\xaf"}, "'\\xc0\\xaf'"},
    {"surrogate", {"\xed\xa0\x80"}, "'\\xed\\xa0\\x80'"},
    {"beyond_unicode", {"\xf4\x90\x80\x80"}, "'\\xf4\\x90\\x80\\x80'"},
    // The calculator's options: each value is checked before any work.
    {"people_not_a_number", {"-n", "x"}, "--people: 'x'"},
    {"people_negative", {"--people=-3"}, "--people: '-3'"},
    {"people_backwards", {"--people=10..2"}, "'10..2' ends before it starts"},
    {"people_too_many_rows", {"-n", "0..100000"}, "longer than 100000 rows"},
    {"people_too_large", {"-n", "1000000000000000001"}, "'1000000000000000001'"},
    {"model_unknown", {"-m", "365,mars"}, "--model: 'mars'"},
    {"model_no_days", {"-m", "0"}, "--model: '0'"},
    {"model_too_many_days", {"-m", "2^257"}, "--model: '2^257' is more than 2^256 days"},
    {"model_empty_alphabet", {"-m", "0^5"}, "'0^5' has no days"},
    {"model_no_length", {"-m", "62^0"}, "'62^0' has no length"},
    {"model_factorial_too_large", {"-m", "1000!"}, "57! is the largest factorial"},
    {"model_double_factorial", {"-m", "5!!"}, "'5!!' is not known"},
    {"model_double_caret", {"-m", "62^^2"}, "'62^^2' is not known"},
    {"model_empty_entry", {"-m", "365,"}, "--model: ''"},
    {"model_twice", {"-m", "365,365"}, "'365' is named twice"},
    {"at_least_one", {"-k", "1"}, "--at-least: '1'"},
    {"within_not_a_number", {"--within", "1.5"}, "--within: '1.5'"},
    {"question_unknown", {"-q", "all"}, "--question: 'all'"},
    {"first_simulated", {"-q", "first", "--simulate", "9"}, "leave out --question first"},
    {"rate_zero", {"--rate", "0"}, "--rate: '0' is not a rate"},
    {"rate_in_weeks", {"--rate", "5/week"}, "--rate: '5/week'"},
    {"rate_simulated", {"--rate", "5", "--simulate", "9"}, "leave out --rate"},
    {"first_approximations", {"-q", "first", "--approximations"}, "--approximations"},
    {"first_days_for",
     {"-q", "first", "--days-for", "0.5"},
     "not for --question everyone or first"},
    {"target_one", {"-p", "1"}, "--target: '1'"},
    {"target_zero", {"--target=0.0"}, "--target: '0.0'"},
    {"target_fraction_zero_denominator", {"-p", "1/0"}, "--target: '1/0'"},
    {"target_fraction_too_long", {"-p", "1/1" + std::string(1000, '0')}, "is too long"},
    {"days_for_one", {"--days-for", "1", "-n", "3"}, "--days-for: '1'"},
    {"days_for_everyone", {"--days-for", "0.5", "-q", "everyone"}, "not for --question everyone"},
    {"days_for_a_model", {"--days-for", "0.5", "-m", "365"}, "leave out --model"},
    {"days_for_exact", {"--days-for", "0.5", "--exact"}, "--days-for gives a number of days"},
    {"days_for_simulated", {"--days-for", "0.5", "--simulate", "9"}, "leave out --days-for"},
    {"alphabet_alone", {"--alphabet", "64"}, "give --days-for too"},
    {"alphabet_of_one", {"--days-for", "0.5", "--alphabet", "1"}, "--alphabet: '1'"},
    {"target_decimals_too_long", {"-p", "0." + std::string(1001, '1')}, "is too long"},
    {"ambiguous_abbreviation",
     {"--a"},
     "ambiguous option '--a': it could be --at-least, --alphabet or "
     "--approximations"},
    {"weights_a_folder", {"--weights", "/"}, "'/' is a folder"},
    {"weights_a_device", {"--weights", "/dev/zero"}, "'/dev/zero' is a device"},
    {"digits_zero", {"--digits", "0"}, "--digits: '0'"},
    {"digits_too_many", {"--digits=1001"}, "--digits: '1001'"},
    {"format_unknown", {"-f", "xml"}, "--format: 'xml'"},
    {"option_twice", {"-n", "3", "--people", "4"}, "--people is given more than once"},
    {"value_missing", {"--people"}, "'--people' needs a value"},
    {"short_value_missing", {"-k"}, "'--at-least' needs a value"},
    {"value_for_a_switch", {"--exact=3"}, "--exact takes no value"},
    {"weights_missing", {"--weights", "/nonexistent/w.csv"}, "'/nonexistent/w.csv'"},
    // Combinations that are not computed or mean nothing.
    {"within_weighted", {"-w", "1", "-m", "quarter"}, "--within is for equally likely days"},
    {"within_three_sharing", {"-w", "1", "-k", "3", "-m", "365"}, "--within"},
    {"everyone_three_sharing", {"-q", "everyone", "-k", "3"}, "--question everyone"},
    {"pairs_target", {"-q", "pairs", "-p", "0.5"}, "--target is for probabilities"},
    {"target_and_people", {"-p", "0.5", "-n", "23"}, "leave out --people"},
    {"target_and_digits", {"-p", "0.5", "--digits", "3"}, "leave out --exact, --digits"},
    {"exact_and_digits", {"--exact", "--digits", "3"}, "leave out --digits"},
    {"approximations_for_given", {"-q", "given", "--approximations"}, "--approximations"},
    {"approximations_exact", {"--approximations", "--exact"}, "leave out --exact"},
    // Simulated rooms: their counts and seeds, and what they are not run for.
    {"simulate_no_rooms", {"--simulate", "0"}, "--simulate: '0'"},
    {"simulate_too_many_rooms", {"--simulate=1000000001"}, "--simulate: '1000000001'"},
    {"seed_too_large", {"--simulate", "9", "--seed", "18446744073709551616"}, "--seed: '1844"},
    {"seed_alone", {"--seed", "7"}, "--seed repeats a simulation"},
    {"simulate_a_target", {"--simulate", "9", "-p", "0.5"}, "leave out --target"},
    {"simulate_approximations", {"--simulate", "9", "--approximations"}, "--approximations"},
    {"simulate_many_sizes", {"--simulate", "9", "-n", "1..101"}, "at most 100 group sizes"},
    {"simulate_large_rooms", {"--simulate", "9", "-n", "1000001"}, "at most 1000000 people"},
    {"simulate_many_days", {"--simulate", "9", "-n", "3", "-m", "2^64"}, "not 2^64"},
    // A huge paste is quoted by its start and end, not whole.
    {"huge_argument",
     {"-n", "1" + std::string(100000, '0') + "2"},
     "'1" + std::string(36, '0') + "..." + std::string(19, '0') + "2' is not"},
};

// Bad arguments end with status 2 and leave standard output empty, so a script that reads the
// output never takes a message for a table.
TEST_P(SharedBirthdayTableBadArguments, AreRefusedWithOneLineAndStatusTwo)
{
    const ProgramRun run = runTable(GetParam().arguments, {});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    // Must stop the test here, because back() on an empty string below is undefined.
    ASSERT_FALSE(run.err.empty());
    // One newline, which the next check finds at the very end, means one complete line. An
    // argument's own line breaks or escapes must not add another.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
    EXPECT_NE(run.err.find(GetParam().named), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
    // Bounds the message however long the argument is. The huge one of 100002 characters is quoted
    // by its first 37, three dots and its last 20, which makes 60.
    EXPECT_LT(run.err.size(), 400U) << run.err;
}

// The generator names each test after its entry, so a failure or a filter shows for example
// beyond_unicode instead of an index.
INSTANTIATE_TEST_SUITE_P(Arguments, SharedBirthdayTableBadArguments,
                         testing::ValuesIn(kBadArguments),
                         [](const auto &info) { return std::string(info.param.name); });

// A weights file as a string, written to a scratch file for one run; name follows the same rules
// as in BadArguments.
struct BadWeights
{
    const char *name;
    std::string contents;
    std::string named; // what the line says besides the file's name
};

// Prints the name alone, which also keeps the 100001 lines of the longest entry out of a failure
// report.
void PrintTo(const BadWeights &bad, std::ostream *os)
{
    *os << bad.name;
}

class SharedBirthdayTableBadWeights : public testing::TestWithParam<BadWeights>
{ };

// Gives count lines of equal weight. The table asks for 100001, one more than the largest year
// allowed, so the refusal must name exactly the line that goes too far.
std::string manyLines(int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += "1\n";
    return lines;
}

const BadWeights kBadWeights[] = {
    {"not_a_number", "5\nabc\n", "line 2 has no whole-number count"},
    {"negative", "5\n-3\n", "line 2 has a negative count"},
    {"fraction", "5\n2.5\n", "line 2 has no whole-number count"},
    {"too_large", "5\n10000000000000000000\n", "line 2 has no whole-number count"},
    {"all_zero", "0\n0\n", "has only zero counts"},
    {"empty", "", "holds no counts"},
    {"too_many_lines", manyLines(100001), "line 100001: more than 100000 days"},
    {"not_a_date", "month,day,births\n2,30,5\n", "line 2 does not start with a date"},
    {"date_repeated", "month,day,births\n1,1,5\n1,1,6\n", "line 3 repeats a date"},
    {"field_missing", "month,day,births\n1,5\n", "line 2 is not month,day,count"},
    {"control_bytes", "\x01\x02\n", "line 1 has no whole-number count"},
};

TEST_P(SharedBirthdayTableBadWeights, AreRefusedWithOneLineNamingTheFileAndTheLine)
{
    const std::string path = scratchFile();
    // The stream is a temporary that closes at the end of the statement, so the contents are in
    // the file before the program opens it.
    std::ofstream(path, std::ios::binary) << GetParam().contents;
    // A valid group size leaves the file as the only thing to refuse.
    const ProgramRun run = runTable({"--weights", path, "-n", "23"}, {});
    // Removed before the checks, so a failed expectation leaves nothing behind. The path itself is
    // still needed for the message.
    std::remove(path.c_str());
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("'" + path + "'"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().named), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Files, SharedBirthdayTableBadWeights, testing::ValuesIn(kBadWeights),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SharedBirthdayTableProgram, RefusesANamedPipeForWeightsWithoutWaitingForAWriter)
{
    // Opening a pipe that no one writes to would wait for ever.
    const std::string path = scratchFile();
    // scratchFile has already created a plain file of this name, and mkfifo fails when the name is
    // taken.
    std::remove(path.c_str());
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
    // runTable waits without a time limit, so a program that did block on opening the pipe would
    // show as a test that hangs.
    const ProgramRun run = runTable({"--weights", path, "-n", "23"}, {});
    std::remove(path.c_str());
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("'" + path + "' is a named pipe"), std::string::npos) << run.err;
}

TEST(SharedBirthdayTableProgram, RefusesAtOnceWhatIsTooLargeToFinish)
{
    // Each request is well formed, so it must get past the checks on arguments and be turned down
    // for its size, with status 1 rather than 2.
    const std::vector<std::string> tooLarge[] = {
        {"-m", "2^64", "-n", "1000000000000", "-k", "3"},
        {"--exact", "-m", "2^64", "-n", "5000000000"},
        {"-q", "everyone", "-p", "0.5", "-m", "1000000"},
        {"-k", "1000", "-m", "100000000", "-n", "1000000"},
        // Everyone sharing in a year of hundreds of different weights of day, for 5000 people.
        {"-q", "everyone", "-m", "us-births", "-n", "5000"},
        // A fraction of 77 million digits, which takes longer to write out than to compute.
        {"-q", "pairs", "-k", "1000000", "-n", "10^18", "--exact", "-m", "2^256"},
        // And in a year of equal days, where the search is too long rather than the terms.
        {"-q", "everyone", "-p", "0.5", "-m", "10000000"},
        // A power of every weight of the year, each of 17 million bits.
        {"-q", "pairs", "-k", "1000000", "-n", "10^18", "-m", "us-births"},
        // The first day of three in 2^64 days: a term for each of 2^65 sizes.
        {"-q", "first", "-k", "3", "-m", "2^64", "-n", "1"},
        // The first match's exact mean in a million days, of some 20 million bits.
        {"-q", "first", "-m", "10^6", "-n", "1", "--exact"},
    };
    for (const auto &arguments : tooLarge) {
        const ProgramRun run = runTable(arguments, {});
        EXPECT_EQ(run.exitStatus, 1) << arguments[1];
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // A double ends near 1.8 * 10^308, so the refusals here must give an estimate that stays
        // within that range.
        EXPECT_EQ(run.err.find("more than 10^308"), std::string::npos) << run.err;
    }
}

TEST(SharedBirthdayTableProgram, RefusalsNameTheTrueReasonWithAFiniteFigure)
{
    // A year of equal days is answered, or refused for its time, never for its kinds of day.
    const ProgramRun pair =
        runTable({"-q", "everyone", "-n", "2", "-m", "10000000", "--exact"}, {});
    EXPECT_EQ(pair.exitStatus, 0) << pair.err;
    // With two people, everyone shares when the second has the first one's day, which is 1 in
    // 10000000. The line breaks on both sides pin the whole row, so a longer number cannot match.
    EXPECT_NE(pair.out.find("\n2        1/10000000\n"), std::string::npos) << pair.out;
    const ProgramRun search = runTable({"-q", "everyone", "-p", "0.5", "-m", "10000000"}, {});
    EXPECT_EQ(search.exitStatus, 1);
    EXPECT_NE(search.err.find("would take about"), std::string::npos) << search.err;

    // Two thousand different weights: more choices of single days than a double holds, and
    // a series a weight answers them; searched, refused for its time with a finite figure.
    const std::string path = scratchFile();
    {
        // The braces end the stream's life, and with it flush and close the file, before either
        // run reads it.
        std::ofstream weights(path);
        for (int count = 1; count <= 2000; ++count)
            weights << count << '\n';
    }
    const ProgramRun terms = runTable({"-q", "everyone", "-n", "23", "--weights", path}, {});
    const ProgramRun searched = runTable({"-q", "everyone", "-p", "0.5", "--weights", path}, {});
    std::remove(path.c_str());
    EXPECT_EQ(terms.exitStatus, 0) << terms.err;
    // No -m is given, so the file's column stands after those of the default years 365 and
    // quarter, which makes three values.
    EXPECT_NE(terms.out.find("\n23       0.000000   0.000000   0.000000\n"), std::string::npos)
        << terms.out;
    EXPECT_EQ(searched.exitStatus, 1);
    EXPECT_NE(searched.err.find("would take about"), std::string::npos) << searched.err;
    // An infinite double would be printed as inf, so its absence shows that the estimate stayed
    // finite.
    EXPECT_EQ(searched.err.find("inf"), std::string::npos) << searched.err;
}

TEST(SharedBirthdayTableProgram, AnswersTheCalculatorsQuestions)
{
    // The two sizes lie on either side of one half, 0.4757 and 0.5073 for 365 days, and nine
    // digits tell the two years apart in each row.
    const ProgramRun table = runTable({"-n", "22..23", "-m", "365,us-births", "--digits", "9"}, {});
    EXPECT_EQ(table.exitStatus, 0);
    EXPECT_EQ(table.out,
              "Probability that at least 2 of n people share a birthday\n"
              "\n"
              "people           365     us-births\n"
              "22       0.475695308   0.476310149\n"
              "23       0.507297234   0.507929186\n");
    EXPECT_EQ(table.err, "");

    const ProgramRun target = runTable({"--at-least=3", "--target", "0.5", "-f", "csv"}, {});
    // Without -m the target is searched for in 365 and in quarter. CSV rows end in CR LF in every
    // locale, text rows in LF alone.
    EXPECT_EQ(target.out, "model,people\r\n365,88\r\nquarter,88\r\n");

    // Diaconis and Mosteller's formula, 13 % too high, with its error beside it.
    const ProgramRun approximations =
        runTable({"-n", "23", "-k", "3", "-m", "365", "--approximations", "--digits", "5"}, {});
    // The error column is the approximation less the exact value: 0.01442 - 0.01271 = 0.00171.
    EXPECT_NE(approximations.out.find("people       365   365 ~DM   365 ~DM error\n"
                                      "23       0.01271   0.01442         0.00171\n"),
              std::string::npos)
        << approximations.out;

    const ProgramRun exact = runTable({"-n", "3", "-m", "365", "--exact"}, {});
    // Cuts out the last row: the search starts one character before the closing line break and so
    // finds the break before the row. The value is 1 - (364 * 363) / 365^2 = 1 - 132132/133225 =
    // 1093/133225.
    EXPECT_EQ(exact.out.substr(exact.out.rfind('\n', exact.out.size() - 2) + 1),
              "3        1093/133225\n");
}

TEST(SharedBirthdayTableProgram, AnswersHowManyDaysARiskNeeds)
{
    const ProgramRun text = runTable({"--days-for", "0.5", "-n", "23"}, {});
    EXPECT_EQ(text.exitStatus, 0) << text.err;
    // 23 people in 365 days are still above one half, at 0.507297, so the answer has to be a
    // little more than 365. The bits are log2(373) = 8.543032.
    EXPECT_EQ(text.out,
              "Smallest number of equally likely days for which the probability that at least\n"
              "2 of n people share a birthday is at most 0.5\n"
              "\n"
              "people   days       bits\n"
              "23        373   8.543032\n");
    const ProgramRun json =
        runTable({"--days-for", "0.000001", "-n", "10^9", "--alphabet", "64", "-f", "json"}, {});
    // The target and the alphabet come back as they were typed and as strings, so a reader sees
    // the request exactly.
    EXPECT_NE(json.out.find("\"days_for\": \"0.000001\",\n  \"alphabet\": \"64\""),
              std::string::npos)
        << json.out;
    // The numbers are quoted because many JSON readers keep numbers as doubles, which hold about
    // 17 digits, while this count of days has 24. The group typed as 10^9 is written out in full.
    EXPECT_NE(json.out.find("{\"people\": \"1000000000\", \"days\": "
                            "\"499999749499958916645875\", \"bits\": \"78.726274\", "
                            "\"length\": \"14\"}"),
              std::string::npos)
        << json.out;
    // No space holds a billion billion people at 10^-60: a limit of the request, status 1.
    const ProgramRun none =
        runTable({"--days-for", "0." + std::string(59, '0') + "1", "-n", "10^18"}, {});
    // The arguments themselves are valid, so this is not status 2.
    EXPECT_EQ(none.exitStatus, 1);
    EXPECT_NE(none.err.find("even 2^256 equally likely days leave the value for "
                            "1000000000000000000 people above the target"),
              std::string::npos)
        << none.err;
}

TEST(SharedBirthdayTableProgram, AnswersWhenTheFirstMatchComes)
{
    const ProgramRun text = runTable({"-q", "first", "-n", "23", "-m", "365,2^64"}, {});
    EXPECT_EQ(text.exitStatus, 0) << text.err;
    // The row for 23 is the chance that the first match comes exactly with person 23, not by then.
    // The mean for 2^64 days agrees with the known approximation sqrt(pi/2 * days) + 2/3:
    // 1.2533141 * 2^32 is about 5382943231.4, and 2/3 more gives the figure shown.
    EXPECT_EQ(text.out,
              "Probability that the first shared birthday comes with person n, and the mean n\n"
              "\n"
              "people         365                2^64\n"
              "23        0.031602            0.000000\n"
              "mean     24.616586   5382943232.051193\n");
    const ProgramRun median = runTable({"-q", "first", "-k", "3", "-p", "1/2", "-m", "365"}, {});
    // Everything before the first empty line is the caption, which may wrap, so the comparison
    // starts at that line. The median of the first match among three is 88, the same group that
    // --target 0.5 finds for -k 3.
    EXPECT_EQ(median.out.substr(median.out.find("\n\n")), "\n\nmodel   people\n365         88\n");
    const ProgramRun csv =
        runTable({"-q", "first", "-n", "2", "-m", "3", "--exact", "-f", "csv"}, {});
    // In three days the first match comes with person 2, 3 or 4, with chances 1/3, 4/9 and 2/9, so
    // the mean is 6/9 + 12/9 + 8/9 = 26/9.
    EXPECT_EQ(csv.out, "people,3\r\n2,1/3\r\nmean,26/9\r\n");
}

TEST(SharedBirthdayTableProgram, TellsTheTimeAtARate)
{
    // Text gives times for people to read; CSV and JSON give seconds.
    const ProgramRun target = runTable({"-p", "0.01", "-m", "16^8", "--rate", "1000"}, {});
    // 9292 people at 1000 a second take 9.292 s, which the text rounds to three figures.
    EXPECT_EQ(target.out.substr(target.out.find("\n\n")),
              "\n\nmodel   people     time\n16^8      9292   9.29 s\n");
    const ProgramRun first =
        runTable({"-q", "first", "-n", "1", "-m", "2^64", "--rate", "1000/s"}, {});
    // The mean of 5382943232.05 people at 1000 a second is 5382943 s. 62 days are 5356800 s, and
    // the 26143 s left are 7 full hours. The n/a cells stand where a row is not about one group
    // size.
    EXPECT_EQ(first.out.substr(first.out.find("\n\n")),
              "\n\npeople      time                2^64\n"
              "1           1 ms            0.000000\n"
              "mean         n/a   5382943232.051193\n"
              "mean time    n/a     62 days 7 hours\n");
    const ProgramRun csv = runTable(
        {"-q", "first", "-n", "1", "-m", "3", "--rate", "10/min", "--exact", "-f", "csv"}, {});
    // Ten a minute is one every 6 s, so the mean time is 26/9 * 6 = 52/3 s, still a fraction
    // because of --exact. Cells without a meaning are left empty in CSV, where the text has n/a,
    // so each row keeps its three fields.
    EXPECT_EQ(csv.out, "people,seconds,3\r\n1,6,0\r\nmean,,26/9\r\nmean seconds,,52/3\r\n");
    const ProgramRun json = runTable(
        {"-n", "10^12", "-m", "2^64", "--rate", "10^6", "--digits", "3", "-f", "json"}, {});
    // A rate without a unit is per second and is reported with the unit added.
    EXPECT_NE(json.out.find("\"rate\": \"10^6/s\""), std::string::npos) << json.out;
    // 10^12 people at 10^6 a second take 10^6 s, written with the three decimals of --digits. The
    // group is far larger than the square root of 2^64, so the probability rounds to 1.
    EXPECT_NE(json.out.find("{\"people\": \"1000000000000\", \"seconds\": \"1000000.000\", "
                            "\"2^64\": \"1.000\"}"),
              std::string::npos)
        << json.out;
    // A target's group beyond the 10^18 people of a table, timed all the same.
    EXPECT_EQ(runTable({"-p", "0.5", "-m", "2^256", "--rate", "1000", "-f", "csv"}, {}).out,
              "model,people,seconds\r\n2^256,400651869298001176472314306405665023048,"
              "400651869298001176472314306405665023.048000\r\n");
    // From a fraction of a second to ages, each in its own units.
    const struct
    {
        const char *people;
        const char *rate;
        // Longer times show two neighbouring units and drop the second when it is zero, as in 2
        // hours. A year counts as slightly more than 365 days: 10^9 s are 11574 days, of which 31
        // years leave 251, where years of 365 days would leave 259.
        const char *time;
    } times[] = {
        {"1", "10^9", "1 ns"},
        {"23", "10^6", "23 \u00b5s"},
        {"1", "1", "1 s"},
        {"61", "1", "1 minute 1 second"},
        {"7200", "1", "2 hours"},
        {"10^12", "10^6", "11 days 14 hours"},
        {"10^9", "1", "31 years 251 days"},
        {"10^18", "1", "3.17 \u00d7 10^10 years"},
    };
    for (const auto &t : times) {
        const ProgramRun run = runTable({"-n", t.people, "-m", "365", "--rate", t.rate}, {});
        // The spaces that part the columns end the match, so 2 hours would not pass for 2 hours 5
        // minutes.
        EXPECT_NE(run.out.find(std::string(t.time) + "   "), std::string::npos)
            << t.people << " at " << t.rate << ": " << run.out;
    }
}

TEST(SharedBirthdayTableProgram, TextTakesTheLocalesSeparatorAndCsvAPoint)
{
    if (!testlocales::available("de_DE.UTF-8"))
        GTEST_SKIP() << testlocales::missingMessage("de_DE.UTF-8");
    // Messages stay in English, so a difference from the usual text can only come from the number
    // format.
    const std::vector<std::string> german {"LOCPATH=" + testlocales::folder(), "LANG=de_DE.UTF-8",
                                           "LC_MESSAGES=C"};
    const ProgramRun text = runTable({"-n", "23", "-m", "365"}, german);
    EXPECT_NE(text.out.find("23       0,507297\n"), std::string::npos) << text.out;
    const ProgramRun csv = runTable({"-n", "23", "-m", "365", "-f", "csv"}, german);
    // The comma separates CSV's fields, so a decimal comma would split 0,507297 into two of them.
    EXPECT_EQ(csv.out, "people,365\r\n23,0.507297\r\n");
}

// The messages follow the user's language; CSV and JSON, and the words the options take, do not.
TEST(SharedBirthdayTableProgram, SpeaksTheUsersLanguage)
{
    // For one locale, the start of the help, the start of the plain table, the whole line for a
    // bad argument, and the word that heads the column of group sizes.
    struct Language
    {
        std::string locale;
        std::string usage;
        std::string heading;
        std::string fault;
        std::string people;
    };
    const Language languages[] = {
        {"de_DE.UTF-8", "Aufruf: shared-birthday-table", " Anz.   Wahrsch. gem. Geburtstag\n",
         "shared-birthday-table: --at-least: '1' ist keine ganze Zahl von 2 bis 1000000; "
         "versuchen Sie 'shared-birthday-table --help'\n",
         "Personen"},
        {"fr_FR.UTF-8", "Utilisation\u00a0: shared-birthday-table",
         " Nb     Prob. anniv. partagés\n",
         "shared-birthday-table\u00a0: --at-least\u00a0: '1' n'est pas un nombre entier de 2 à "
         "1000000\u00a0; essayez 'shared-birthday-table --help'\n",
         "personnes"},
        {"es_ES.UTF-8", "Uso: shared-birthday-table", " N.º    Prob. cumpl. compartido\n",
         "shared-birthday-table: --at-least: '1' no es un número entero de 2 a 1000000; pruebe "
         "'shared-birthday-table --help'\n",
         "personas"},
    };
    // Requests whose output is meant for programs. Between them they cover several years in CSV,
    // and approximations and a target in JSON.
    const std::vector<std::vector<std::string>> answers {
        {"-n", "20..23", "-m", "365,quarter", "-f", "csv"},
        {"-n", "23", "-k", "3", "-f", "json", "--approximations"},
        {"-q", "given", "-p", "0.5", "-f", "json"},
    };
    for (const Language &language : languages) {
        // Adds the locale to each failure in this round, which would otherwise look the same for
        // all three languages.
        SCOPED_TRACE(language.locale);
        // A missing locale leaves out its own language only; GTEST_SKIP would return from the test
        // and drop the remaining ones too.
        if (!testlocales::available(language.locale)) {
            std::cout << testlocales::missingMessage(language.locale) << '\n';
            continue;
        }
        // No LC_MESSAGES this time, so LANG decides both the language and the separator.
        const std::vector<std::string> environment {"LOCPATH=" + testlocales::folder(),
                                                    "LANG=" + language.locale};
        EXPECT_EQ(runTable({"--help"}, environment).out.rfind(language.usage, 0), 0u);
        EXPECT_EQ(runTable({}, environment).out.rfind(language.heading, 0), 0u);
        const ProgramRun fault = runTable({"-k", "1"}, environment);
        EXPECT_EQ(fault.exitStatus, 2);
        EXPECT_EQ(fault.err, language.fault);
        const ProgramRun text = runTable({"-n", "23", "-m", "365"}, environment);
        EXPECT_NE(text.out.find("\n\n" + language.people + "  "), std::string::npos) << text.out;
        // The same request in the C locale is the reference, so the two outputs must agree byte
        // for byte, with no translated word and no decimal comma.
        for (const auto &arguments : answers)
            EXPECT_EQ(runTable(arguments, environment).out, runTable(arguments, {"LANG=C"}).out)
                << arguments[arguments.size() - 1];
    }
}

TEST(SharedBirthdayTableProgram, TheTargetInACaptionTakesTheLocalesSeparator)
{
    if (!testlocales::available("de_DE.UTF-8"))
        GTEST_SKIP() << testlocales::missingMessage("de_DE.UTF-8");
    const ProgramRun run =
        runTable({"-p", "0.5", "-m", "365"},
                 {"LOCPATH=" + testlocales::folder(), "LANG=de_DE.UTF-8", "LC_MESSAGES=C"});
    // The target was typed as 0.5, so the caption has to rewrite it and not just repeat the
    // argument.
    EXPECT_NE(run.out.find("is at least 0,5\n"), std::string::npos) << run.out;
}

TEST(SharedBirthdayTableProgram, WrapsALongCaptionBetweenWordsAndCountsDaysInWords)
{
    const ProgramRun given =
        runTable({"-q", "given", "-k", "3", "-w", "2", "-n", "5", "-m", "365"}, {});
    // The person asked about is one of the three who share, so -k 3 becomes at least 2 of the
    // group. The first line has 75 characters, and the next word with its space would make 80.
    EXPECT_EQ(given.out.substr(0, given.out.find("\n\n")),
              "Probability that at least 2 of n people have a birthday at most 2 days from\n"
              "that of one given person outside the group");
    const ProgramRun pairs = runTable({"-q", "pairs", "-w", "1", "-n", "2", "-m", "7"}, {});
    // This caption has 79 characters and stays on one line, the other side of the wrap tested
    // above. One day is written in the singular.
    EXPECT_EQ(pairs.out.substr(0, pairs.out.find('\n')),
              "Expected number of pairs among n people whose birthdays are at most 1 day apart");
}

TEST(SharedBirthdayTableProgram, TakesEveryFormTheHelpShows)
{
    // Powers as the help writes its bounds, a year of 2^0 days, spaces written as an alphabet to
    // a length or a factorial, and a weights file that starts with a byte-order mark, as
    // spreadsheets write.
    EXPECT_EQ(runTable({"-n", "10^18", "-m", "2^256", "--digits", "3", "-f", "csv"}, {}).out,
              "people,2^256\r\n1000000000000000000,0.000\r\n");
    // 2^0 is a year of a single day: one person has no one to share with, and two are certain to.
    EXPECT_EQ(runTable({"-n", "1..2", "-m", "2^0", "-f", "csv"}, {}).out,
              "people,2^0\r\n1,0.000000\r\n2,1.000000\r\n");
    // Spaces as they are written, each column headed as written.
    EXPECT_EQ(runTable({"-n", "2", "-m", "0365,36^2,3!", "-f", "csv"}, {}).out,
              "people,0365,36^2,3!\r\n2,0.002740,0.000772,0.166667\r\n");
    const std::string path = scratchFile();
    // The bytes ef bb bf come before the word month and must not hide the header. The two dates
    // weigh the same, so the file has to give the same 0.500000 as the model of 2 days beside it.
    std::ofstream(path, std::ios::binary) << "\xef\xbb\xbfmonth,day,births\n1,1,5\n1,2,5\n";
    const ProgramRun bom = runTable({"--weights", path, "-n", "2", "-m", "2", "-f", "csv"}, {});
    std::remove(path.c_str());
    EXPECT_EQ(bom.out, "people,2,weights\r\n2,0.500000,0.500000\r\n") << bom.err;
    const ProgramRun missing = runTable({"--weights", "/nonexistent/w.csv"}, {});
    // The message ends in the system's own reason, in English because the run has no locale set.
    EXPECT_NE(missing.err.find("'/nonexistent/w.csv': No such file or directory"),
              std::string::npos)
        << missing.err;
}

TEST(SharedBirthdayTableProgram, SimulatesRoomsBesideTheExactValuesAndRepeatsASeed)
{
    // The rooms are the simulation library's own, drawn from the years the explorer draws its
    // rooms from: a seed gives the same share here as there, whatever the threads.
    const auto shareOf = [](const char *model, std::uint64_t people, simulation::Event event) {
        const auto year = std::get<simulation::RoomYear>(simulation::roomYearFor(
            std::get<calculator::Model>(calculator::parseModel(model)), {}));
        const std::atomic<bool> never {false};
        const auto result =
            simulation::runRooms({event, 2, 0}, year.year, people, 2000, 7, 3, never);
        char text[32];
        std::snprintf(text, sizeof text, "%.6f", result.mean());
        return std::string(text);
    };
    const ProgramRun csv = runTable(
        {"-n", "23", "-m", "365,quarter", "--simulate", "2000", "--seed", "7", "-f", "csv"}, {});
    // Stops the test at a failed run, before its output is cut into pieces.
    ASSERT_EQ(csv.exitStatus, 0) << csv.err;
    EXPECT_EQ(csv.err, ""); // a seed that was given is not named again
    const std::string header = "people,365,365 share,365 low,365 high,quarter,quarter share,"
                               "quarter low,quarter high\r\n";
    ASSERT_EQ(csv.out.rfind(header, 0), 0U) << csv.out;
    const std::string row = csv.out.substr(header.size());
    // Each year has four columns: the exact value, the share of rooms, and the low and high ends
    // around it. Only the first two are checked, up to the comma after the share.
    EXPECT_EQ(row.rfind("23,0.507297," + shareOf("365", 23, simulation::Event::Any) + ",", 0), 0U)
        << row;
    EXPECT_NE(row.find(",0.506865," + shareOf("quarter", 23, simulation::Event::Any) + ","),
              std::string::npos)
        << row;

    // The text names the seed in its title; JSON among its parameters, with pairs' mean and
    // standard error.
    const ProgramRun text =
        runTable({"-n", "23", "-m", "365", "--simulate", "2000", "--seed", "7"}, {});
    EXPECT_NE(text.out.find("2000 simulated rooms of each size (seed 7)"), std::string::npos)
        << text.out;
    const ProgramRun json = runTable(
        {"-q", "pairs", "-n", "30", "-m", "365", "--simulate", "500", "--seed", "3", "-f", "json"},
        {});
    ASSERT_EQ(json.exitStatus, 0) << json.err;
    // The seed is a string while the number of rooms is a plain number: seeds run up to 2^64 - 1,
    // more than a double can hold exactly.
    EXPECT_NE(json.out.find("\"simulate\": 500,\n  \"seed\": \"3\","), std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("\"365 mean\": \""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"365 standard error\": \""), std::string::npos) << json.out;

    // A seed the program chose is named where CSV has no title for it, and repeats the run.
    const ProgramRun chosen =
        runTable({"-n", "5", "-m", "365", "--simulate", "300", "-f", "csv"}, {});
    const std::string named = "rooms drawn with --seed ";
    const std::size_t at = chosen.err.find(named);
    ASSERT_NE(at, std::string::npos) << chosen.err;
    // The seed is what stands between the phrase and the end of its line, hence the position of
    // the line break less the start and length of the phrase.
    const std::string seed =
        chosen.err.substr(at + named.size(), chosen.err.find('\n', at) - at - named.size());
    const ProgramRun again =
        runTable({"-n", "5", "-m", "365", "--simulate", "300", "-f", "csv", "--seed", seed}, {});
    // Only standard output is compared, since the second run was given its seed and has no reason
    // to name it on standard error.
    EXPECT_EQ(again.out, chosen.out);
}

TEST(SharedBirthdayTableProgram, HoldsRoomsToTheLimits)
{
    // Rooms the estimates show to be too slow are refused before any work, naming the limit in
    // force; --time-limit moves it, 0 lifts it.
    struct Case
    {
        std::vector<std::string> arguments;
        int status;
        // Empty for the run that succeeds. An empty string is found in any text, so the check on
        // the message then holds by itself and the status decides.
        std::string says;
    };
    // The first request asks for 10^9 rooms of 10^6 people, 10^15 birthdays. Too slow is status 1,
    // a malformed limit status 2. The largest limit is 604800 s, which is seven days, so 604801 is
    // the first value past it.
    const std::vector<Case> cases {
        {{"--simulate", "1000000000", "-n", "1000000", "-m", "365"},
         1,
         "longer than the 10 s allowed"},
        {{"--simulate", "10^9", "-n", "23..30", "-m", "365,quarter"},
         1,
         "longer than the 10 s allowed"},
        {{"--simulate", "10^9", "-n", "23..30", "-m", "365", "--time-limit", "3"},
         1,
         "longer than the 3.0 s allowed"},
        {{"--simulate", "10", "-n", "23", "-m", "365", "--time-limit", "0"}, 0, ""},
        {{"--simulate", "10", "-n", "23", "--time-limit", "-1"},
         2,
         "--time-limit: '-1' is not a whole number of seconds"},
        {{"--simulate", "10", "-n", "23", "--time-limit", "604801"}, 2, "to 604800"},
    };
    for (const Case &c : cases) {
        const ProgramRun run = runTable(c.arguments, {});
        EXPECT_EQ(run.exitStatus, c.status) << c.arguments[1] << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // A room run refused for time must not have printed part of a table first.
        if (c.status == 1) {
            EXPECT_EQ(run.out, "");
        }
    }
#ifndef SHARED_BIRTHDAY_SANITIZED
    // A small address space takes no thread it has no room for, and never ends the program
    // unsaid: rooms are answered, or refused in one line with status 1.
    for (const long kib : {40000L, 60000L, 102400L, 160000L}) {
        for (const std::vector<std::string> &rooms :
             {std::vector<std::string> {"--simulate", "10", "-n", "23", "-m", "365"},
              std::vector<std::string> {"--simulate", "40", "-n", "1000000", "-m",
                                        "365,quarter"}}) {
            // A copy, because the loop's lists are constant and the common options have to be
            // added.
            std::vector<std::string> arguments = rooms;
            arguments.insert(arguments.end(), {"--seed", "3", "-f", "csv"});
            const ProgramRun run = runTable(arguments, {}, withAddressSpace(kib));
            EXPECT_TRUE(run.exitStatus == 0 || run.exitStatus == 1) << kib << run.err;
            if (run.exitStatus == 1) {
                EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << kib << run.err;
            } else {
                // A header and the row of the one group size, so an answer under a tight limit is
                // a whole one.
                EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2) << kib << run.out;
            }
        }
    }
#endif
}

TEST(SharedBirthdayTableProgram, WritesRoomsAsExactlyAsTheirCounts)
{
    // A weights file that starts with a byte-order mark weighs its first day in the rooms as the
    // calculator does: a million to one, so two people share it almost always.
    const std::string path = scratchFile();
    std::ofstream(path, std::ios::binary) << "\xef\xbb\xbf"
                                             "1000000\n1\n1\n";
    const ProgramRun bom = runTable({"-n", "2", "-m", "365", "--weights", path, "--simulate",
                                     "20000", "--seed", "1", "-f", "csv"},
                                    {});
    std::remove(path.c_str());
    ASSERT_EQ(bom.exitStatus, 0) << bom.err;
    const std::string row = bom.out.substr(bom.out.find("\r\n") + 2);
    // The exact value is (10^12 + 2) / 1000002^2, about 1 - 4/10^6, which rounds to 0.999996. It
    // marks the place of the file's own column, and the simulated share follows it.
    const std::size_t weights = row.find(",0.999996,");
    ASSERT_NE(weights, std::string::npos) << row;
    // The ten characters skipped are the exact value and its two commas; stod then stops at the
    // next comma. About 0.08 of the 20000 rooms are expected to have no match, and 0.999 leaves
    // room for 20.
    EXPECT_GE(std::stod(row.substr(weights + 10)), 0.999) << row;

    // A share is written from its count of rooms, correctly rounded to every digit asked.
    const auto year = std::get<simulation::RoomYear>(
        simulation::roomYearFor(std::get<calculator::Model>(calculator::parseModel("3")), {}));
    const std::atomic<bool> never {false};
    // Draws the same three rooms as the program does below, with the seed 5, to learn how many of
    // them have a match.
    const auto result =
        simulation::runRooms({simulation::Event::Any, 2, 0}, year.year, 2, 3, 5, 1, never);
    // Indexed by the number of rooms with a match, from 0 to 3, so the entries are 0, 1/3, 2/3 and
    // 1. The 2/3 ends in 7 because it is rounded up. A double is good for about 17 digits, so 30
    // correct ones need the whole-number count.
    const std::string shares[] = {"0." + std::string(30, '0'), "0." + std::string(30, '3'),
                                  "0." + std::string(29, '6') + "7", "1." + std::string(30, '0')};
    const ProgramRun thirds = runTable(
        {"-n", "2", "-m", "3", "--simulate", "3", "--seed", "5", "--digits", "30", "-f", "csv"},
        {});
    EXPECT_NE(thirds.out.find("," + shares[std::size_t(result.total)] + ","), std::string::npos)
        << thirds.out;

    // Pairs of groups beyond a double's range are written as powers of ten, never inf or nan.
    for (const char *k : {"80", "200", "1000"}) {
        const ProgramRun pairs = runTable({"-q", "pairs", "-k", k, "-n", "1000000", "-m", "365",
                                           "--simulate", "4", "--seed", "1", "-f", "json"},
                                          {});
        ASSERT_EQ(pairs.exitStatus, 0) << pairs.err;
        EXPECT_EQ(pairs.out.find("inf"), std::string::npos) << pairs.out;
        EXPECT_EQ(pairs.out.find("nan"), std::string::npos) << pairs.out;
        EXPECT_NE(pairs.out.find("\"365 mean\": \""), std::string::npos) << pairs.out;
        // The form with an exponent is required, so a value written as a plain row of digits would
        // not do.
        EXPECT_NE(pairs.out.find("e+"), std::string::npos) << pairs.out;
    }
}

TEST(SharedBirthdayTableProgram, ReportsAFullDiskInsteadOfSucceeding)
{
    // On Linux /dev/full accepts being opened and fails every write for lack of space, as a full
    // disk would.
    if (access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "this machine has no /dev/full";
    const ProgramRun run = runTable({}, {}, toFile("/dev/full"));
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
}

TEST(SharedBirthdayTableProgram, SaysInOneLineWhenMemoryRunsShort)
{
#ifdef SHARED_BIRTHDAY_SANITIZED
    GTEST_SKIP() << "the sanitizers reserve more address space than any limit here leaves";
#endif
    // Two searches at once once failed inside GMP, on a thread of their own, at 150 MB; with
    // less, the request is refused from its estimates or ends at the allocation that fails,
    // either way in one line with status 1.
    const std::vector<std::string> search = {"-k", "50", "-p", "0.5"};
    const ProgramRun roomy = runTable(search, {}, withAddressSpace(150000));
    EXPECT_EQ(roomy.exitStatus, 0) << roomy.err;
    // The answer itself is checked, so at this limit the searches must finish and not merely fail
    // politely.
    EXPECT_NE(roomy.out.find("quarter    11679\n"), std::string::npos) << roomy.out;
    for (const long kib : {30000L, 40000L, 60000L}) {
        const ProgramRun run = runTable(search, {}, withAddressSpace(kib));
        // Whether a search fits in these sizes may vary, so success is accepted and only a failed
        // run is held to the rules below.
        if (run.exitStatus == 0)
            continue;
        EXPECT_EQ(run.exitStatus, 1) << kib << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << kib << run.err;
        // Shows that the line is the program's own message and not one from the shell that set the
        // limit or from a C++ runtime giving up.
        EXPECT_EQ(run.err.rfind("shared-birthday-table: ", 0), 0U) << run.err;
    }
    // A value that would not fit what the process may take is refused before any work.
    const ProgramRun large =
        runTable({"--exact", "-m", "2^64", "-n", "5000000"}, {}, withAddressSpace(150000));
    EXPECT_EQ(large.exitStatus, 1);
    EXPECT_NE(large.err.find("needs more memory than"), std::string::npos) << large.err;
    // The limit of this run is 150000 KiB, about 146 MiB, so a message that spoke of 1 GiB would
    // name the wrong bound.
    EXPECT_EQ(large.err.find("1 GiB"), std::string::npos) << large.err;
    // So is one whose computing holds many times its value (a product's tree, its lowest terms
    // and its text), and a table whose text alone would not fit: from the estimates, not from an
    // allocation that fails midway.
    for (const long kib : {100000L, 200000L}) {
        for (const std::vector<std::string> &request :
             {std::vector<std::string> {"-m", "2^256", "-n", "194461", "--exact"},
              std::vector<std::string> {"-n", "0..99999", "-m", "2^256", "--digits", "1000"}}) {
            const ProgramRun run = runTable(request, {}, withAddressSpace(kib));
            EXPECT_EQ(run.exitStatus, 1) << kib << request[1];
            EXPECT_NE(run.err.find("more memory than"), std::string::npos) << kib << run.err;
            // Tells a refusal worked out in advance from the message for memory that ran out
            // during the work.
            EXPECT_EQ(run.err.find("than there is"), std::string::npos) << kib << run.err;
        }
    }
}

TEST(SharedBirthdayTableProgram, EndsAtAClosedPipeAsTheStandardToolsDo)
{
    // As `shared-birthday-table -n 1..100000 | head -1` leaves it, once head has gone: SIGPIPE
    // ends it quietly; where its parent ignores SIGPIPE, the failed write is reported.
    for (const bool ignored : {false, true}) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        // Closed before the program starts, so its first write already finds no reader. With a
        // real head, the outcome would depend on which process was faster.
        close(ends[0]);
        const ProgramRun run = runTable({"-n", "1..100000"}, {}, toDescriptor(ends[1], ignored));
        // The write end still belongs to the test after the run and is closed in each round.
        close(ends[1]);
        if (ignored) {
            EXPECT_EQ(run.exitStatus, 1);
            EXPECT_NE(run.err.find("cannot write to standard output: Broken pipe"),
                      std::string::npos)
                << run.err;
        } else {
            // The default action of SIGPIPE ends the process inside the write, so it has no chance
            // to report anything and standard error stays empty.
            EXPECT_EQ(run.exitStatus, 128 + SIGPIPE);
            EXPECT_EQ(run.err, "");
        }
    }
}
