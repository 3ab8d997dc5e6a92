/*
 * Builds the help text and the bad-argument line from translated templates. optionsHelp appends
 * one block after another, in the order they are shown, and fills in a value only in the first.
 * The limits, defaults and forbidden combinations appear here as plain words, so a change to the
 * rules they describe has to be made in these texts too.
 */
#include "usage.h"

#include "catalogue.h"

namespace options {

using birthday::filled;
using birthday::translated;

// TRANSLATORS: the options' help, a block an option. The options' names and the words they take
// stay as they are; the descriptions start in column 25 and end by column 79.
std::string optionsHelp(std::string_view defaultPeople, OptionReader::Rows rows)
{
    // Only this block has a %1 to fill. The two variants are whole texts, not a shared one with a
    // piece added, so that each can be translated as complete sentences.
    std::string help = filled(
        rows == OptionReader::Rows::Limited
            ? translated(
                  "  -n, --people N|A..B   group sizes from 0 to 10^18 (default %1), at most\n"
                  "                        100000 rows; a number may be written as a power, "
                  "10^6\n")
            : translated("  -n, --people N|A..B   group sizes from 0 to 10^18 (default %1);\n"
                         "                        a number may be written as a power, 10^6\n"),
        {defaultPeople});
    // The last three models give days unequal chances. With quarter the weights add up to 365.25,
    // so February 29 has the chance 0.25 / 365.25 = 1/1461; with gregorian it is 97/146097, for
    // the 97 leap years in 400.
    help += translated(
        "  -m, --model LIST      the columns, comma-separated (default 365,quarter):\n"
        "                          N          N equally likely days, 1 to 2^256\n"
        "                          A^L        words of L symbols from an alphabet of A,\n"
        "                                     as 62^22, 16^32 or 2^128\n"
        "                          N!         the orders of N things, as 52!\n"
        "                          quarter    365 days, February 29 at 1/4 of a day\n"
        "                          gregorian  365 days, February 29 at 97/400 of a "
        "day\n"
        "                          us-births  days weighed by US births, 2000-2014\n");
    // An option without a short form is indented by six, so that its long name lines up with the
    // others'.
    help +=
        translated("      --weights FILE    one more column, days weighed by the counts in FILE:\n"
                   "                        month,day,count lines, or one count a line\n");
    help += translated("  -k, --at-least K      K or more share a day, 2 to 1000000 (default 2)\n");
    // Across the year's end means that with W = 1, December 31 and January 1 count as shared.
    help +=
        translated("  -w, --within W        birthdays at most W days apart count as shared, "
                   "across\n"
                   "                        the year's end too (default 0); for equally likely\n"
                   "                        days, with -k 2 only except for -q given\n");
    // Adjacent literals join into one text, so only \n ends a line of the output; the breaks in
    // the source do not count towards the column limit.
    help +=
        translated("  -q, --question Q      any       some K share (the default)\n"
                   "                        given     at least K-1 share the birthday of one "
                   "given\n"
                   "                                  person outside the group\n"
                   "                        everyone  no one has a birthday of their own\n"
                   "                        pairs     the expected number of pairs (groups of "
                   "K)\n"
                   "                                  that share: a number, not a probability\n"
                   "                        first     the chance that the event of any first\n"
                   "                                  comes with person n, and the mean n\n");
    // The options that -p excludes are listed only here, not in their own blocks. As an example,
    // -p 0.5 gives 23 people for 365 equally likely days.
    help += translated("  -p, --target P        instead of a table, the smallest group of one "
                       "person or\n"
                       "                        more whose chance is at least P (0 < P < 1, as 0.5 "
                       "or\n"
                       "                        1/3), for each column; not with -n, --digits, "
                       "--exact,\n"
                       "                        --approximations or -q pairs\n");
    help += translated("      --digits D        decimals to print, 1 to 1000 (default 6)\n");
    help +=
        translated("      --exact           print exact fractions in lowest terms instead (not\n"
                   "                        with --digits)\n");
    // For 23 people and d = 365 the first formula gives 1-e^(-506/730), about 0.500, and the
    // second 1-e^(-529/730), about 0.516. For equally likely days 1/sum(p^2) is just their number.
    help += translated("      --approximations  beside each column of --question any, the usual\n"
                       "                        approximations and their error: 1-e^(-n(n-1)/2d) "
                       "and\n"
                       "                        1-e^(-n^2/2d) for K = 2, Diaconis and Mosteller's\n"
                       "                        formula (DM) for K >= 3; d is 1/sum(p^2) for "
                       "weighted\n"
                       "                        days; -q any without -w only, and not with "
                       "--exact\n");
    help += translated("  -f, --format F        text, csv or json (default text)\n");
    return help;
}

std::string badArgumentLine(std::string_view program, std::string_view fault)
{
    // %1 stands twice in the template, so the program's name is given once and shown in both
    // places.
    return filled(translated("%1: %2; try '%1 --help'"), {program, fault});
}

} // namespace options
