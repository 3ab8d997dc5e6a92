// Which decimal separator the environment's locale settings select.

#include "decimalseparator.h"
#include "testlocales.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

using namespace birthday;

namespace {

// Sets or unsets one environment variable for the lifetime of the object.
class ScopedVariable
{
public:
    // A null value unsets the variable, while "" sets it to an empty string; the case
    // empty_values_count_as_unset depends on that difference.
    ScopedVariable(const char *name, const char *value) : m_name(name)
    {
        // The old value is copied because the setenv or unsetenv below may invalidate the pointer
        // getenv returned. m_old stays without a value if the variable was unset, so the
        // destructor unsets it again instead of leaving it empty.
        if (const char *old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    // A copy would restore the variable a second time, perhaps after something else had set it.
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals passed
    // here do.
    const char *m_name;
    std::optional<std::string> m_old;
};

struct LocaleCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    const char *lcAll;
    const char *lcNumeric;
    const char *lang;
    char expected;
};

constexpr const char *kComma = "de_DE.UTF-8"; // a comma locale
constexpr const char *kArabicSep = "ps_AF.UTF-8"; // its separator is U+066B, two bytes in UTF-8

// LC_ALL goes before LC_NUMERIC, and that before LANG. An unknown name still counts as set: with
// LC_NUMERIC "xx_NOWHERE" and a comma locale in LANG, '.' is expected, not ','.
const LocaleCase kCases[] = {
    {"nothing_set", nullptr, nullptr, nullptr, '.'},
    {"c_locale", "C", nullptr, nullptr, '.'},
    {"comma_from_lc_all", kComma, nullptr, nullptr, ','},
    {"comma_from_lc_numeric", nullptr, kComma, nullptr, ','},
    {"comma_from_lang", nullptr, nullptr, kComma, ','},
    {"lc_all_overrides_lc_numeric", "C", kComma, nullptr, '.'},
    {"lc_numeric_overrides_lang", nullptr, "C", kComma, '.'},
    {"empty_values_count_as_unset", "", "", kComma, ','},
    {"unknown_name", "xx_NOWHERE.UTF-8", nullptr, nullptr, '.'},
    {"unknown_name_for_numbers_only", nullptr, "xx_NOWHERE", kComma, '.'},
    {"malformed_name", "../../../../etc/passwd", nullptr, nullptr, '.'},
    {"name_with_odd_bytes", "de_DE.\xff\xfe\n", nullptr, nullptr, '.'},
    {"separator_that_is_not_ascii", kArabicSep, nullptr, nullptr, '.'},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LocaleCase.
void PrintTo(const LocaleCase &c, std::ostream *os)
{
    *os << c.name;
}

class DecimalSeparator : public testing::TestWithParam<LocaleCase>
{ };

} // namespace

TEST_P(DecimalSeparator, FollowsTheLocaleSettings)
{
    const LocaleCase c = GetParam();
    // A row is skipped if it names a missing locale in any variable, even an overridden one, as
    // lc_all_overrides_lc_numeric does.
    for (const char *value : {c.lcAll, c.lcNumeric, c.lang}) {
        for (const char *compiled : {kComma, kArabicSep}) {
            if (value && std::string(value) == compiled && !testlocales::available(compiled))
                GTEST_SKIP() << testlocales::missingMessage(compiled);
        }
    }

    // A null locale only queries. The result is copied, since later setlocale calls may overwrite
    // it.
    const std::string globalBefore = std::setlocale(LC_ALL, nullptr);
    {
        // The block's end restores all four variables, in reverse order, before the last check.
        const ScopedVariable locpath("LOCPATH", testlocales::folder().c_str());
        const ScopedVariable lcAll("LC_ALL", c.lcAll);
        const ScopedVariable lcNumeric("LC_NUMERIC", c.lcNumeric);
        const ScopedVariable lang("LANG", c.lang);
        EXPECT_EQ(decimalSeparatorFromEnvironment(), c.expected);
    }
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), globalBefore) << "the process's locale changed";
}

INSTANTIATE_TEST_SUITE_P(Settings, DecimalSeparator, testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });
