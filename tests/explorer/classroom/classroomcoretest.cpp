// What reads a phone's request and keeps the class's room: the request reader and its limits,
// the form a phone sends, the room's rules, the join code, the page's language, the address
// listened on and the limit on each address's requests.

#include "classentries.h"
#include "classmatch.h"
#include "entryform.h"
#include "httprequest.h"
#include "joincode.h"
#include "listenaddress.h"
#include "pagelanguage.h"
#include "tokenbuckets.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using classroom::RequestReader;
using State = RequestReader::State;

namespace {

// Returns the reader after it has read text, a byte at a time where bytewise is set.
RequestReader readAll(const std::string &text, bool bytewise = false)
{
    RequestReader reader;
    // Arrival in one piece and arrival byte by byte have to end in the same state. In the bytewise
    // case each view points at the loop's own character, gone by the next turn, so the reader must
    // keep for itself what it needs later.
    if (bytewise) {
        for (const char c : text)
            reader.take(std::string_view(&c, 1));
    } else {
        reader.take(text);
    }
    return reader;
}

// Content-Length is taken from body, so the request is consistent whatever body is passed, and a
// test of the body's limit fails on size alone. What is passed as more goes in just before that
// header, so it must be whole header lines, each ending in \r\n.
std::string post(const std::string &body, const std::string &more = {})
{
    return "POST /k7m2q/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
           "application/x-www-form-urlencoded\r\n" +
        more + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

} // namespace

TEST(RequestReader, ReadsARequestWhicheverWayItArrives)
{
    for (const bool bytewise : {false, true}) {
        const RequestReader get = readAll("GET /k7m2q/?x=1 HTTP/1.1\r\nHost: a\r\nAccept-Language: "
                                          "fr-CH, fr;q=0.9\r\nCookie: phone=abc\r\n\r\n",
                                          bytewise);
        ASSERT_EQ(get.state(), State::Complete);
        EXPECT_EQ(get.request().method, "GET");
        // The query is cut off: "/k7m2q/?x=1" is read as the path "/k7m2q/".
        EXPECT_EQ(get.request().path, "/k7m2q/");
        EXPECT_EQ(get.request().acceptLanguage, "fr-CH, fr;q=0.9");
        EXPECT_EQ(get.request().cookie, "phone=abc");
        const RequestReader sent = readAll(post("phone=abc&month=3&day=3"), bytewise);
        ASSERT_EQ(sent.state(), State::Complete);
        EXPECT_EQ(sent.request().body, "phone=abc&month=3&day=3");
    }
    // Bare line feeds, as a hand-typed request has them.
    EXPECT_EQ(readAll("GET / HTTP/1.0\n\n").state(), State::Complete);
    // Still reading: the head, or the body, is not all there yet.
    EXPECT_EQ(readAll("GET / HTTP/1.1\r\nHost: a\r\n").state(), State::Reading);
    // The body is 13 bytes and the header says so, but the last two are cut off. With 11 there the
    // reader must go on waiting, neither completing early nor failing.
    EXPECT_EQ(readAll(post("month=3&day=3").substr(0, post("month=3&day=3").size() - 2)).state(),
              State::Reading);
}

TEST(RequestReader, RefusesWhatPassesALimitOrIsMalformed)
{
    const std::string head = "GET / HTTP/1.1\r\nX: ";
    // Builds a head of exactly size bytes, counting the \r\n\r\n that ends it. For 4096 that is 19
    // bytes of head, 4073 of filler and 4 of ending. A size below 23 would wrap the unsigned
    // subtraction.
    const auto padded = [&](std::size_t size) {
        return head + std::string(size - head.size() - 4, 'a') + "\r\n\r\n";
    };
    // The limits are tried in pairs, the last size that passes and the first that does not, so
    // that a limit off by one shows. The head that never ends has no blank line: it must fail by
    // its length rather than be waited for. The length of many digits is more than 32 bits hold,
    // and is refused as too large, not as malformed.
    const struct
    {
        const char *what;
        // A std::string and not a plain pointer, since the binary case holds zero bytes: its
        // length of 11 is given explicitly, or the text would end at the first of them.
        std::string text;
        State state;
        // The HTTP status to refuse with; 0 where the request is complete and there is nothing to
        // refuse.
        int status;
    } cases[] = {
        {"a head of 4 KiB", padded(classroom::kMostHeaderBytes), State::Complete, 0},
        {"a head past 4 KiB", padded(classroom::kMostHeaderBytes + 1), State::Failed, 431},
        {"a head that never ends", "GET / HTTP/1.1\r\nX: " + std::string(10000, 'a'), State::Failed,
         431},
        {"a body of 256 bytes", post(std::string(256, 'a')), State::Complete, 0},
        {"a body past 256 bytes", post(std::string(257, 'a')), State::Failed, 413},
        {"a length of many digits", "POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n",
         State::Failed, 413},
        {"a length that is not a number", "POST / HTTP/1.1\r\nContent-Length: 1e3\r\n\r\n",
         State::Failed, 400},
        {"two lengths", "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab",
         State::Failed, 400},
        {"a chunked body", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", State::Failed,
         400},
        {"no version", "GET /\r\n\r\n", State::Failed, 400},
        {"a target that is no path", "GET k7m2q HTTP/1.1\r\n\r\n", State::Failed, 400},
        {"another version", "GET / HTTP/2.0\r\n\r\n", State::Failed, 505},
        {"a header with no colon", "GET / HTTP/1.1\r\nHost a\r\n\r\n", State::Failed, 400},
        {"a space before the colon", "GET / HTTP/1.1\r\nHost : a\r\n\r\n", State::Failed, 400},
        {"binary", std::string("\x16\x03\x01\x02\x00\x01\x00\r\n\r\n", 11), State::Failed, 400},
    };
    for (const auto &c : cases) {
        const RequestReader reader = readAll(c.text);
        EXPECT_EQ(reader.state(), c.state) << c.what;
        EXPECT_EQ(reader.status(), c.status) << c.what;
    }
}

TEST(EntryForm, ReadsADateOrTheWishForOne)
{
    using Fault = classroom::EntryForm::Fault;
    // A field sent twice counts with its last value: month=12 and then month=1 gives January 31.
    // One leading zero is read, as in 02, but three digits are not, as in 003. A missing field is
    // NoDate, while one that is there but makes no day of the year is NotADate.
    const struct
    {
        const char *body;
        Fault fault;
        simulation::Date date;
    } cases[] = {
        {"phone=abc&month=3&day=3", Fault::None, {3, 3}},
        {"month=02&day=29&phone=abc", Fault::None, {2, 29}},
        {"phone=abc&month=12&day=31&month=1", Fault::None, {1, 31}},
        {"phone=abc&month=2&day=30", Fault::NotADate, {}},
        {"phone=abc&month=13&day=1", Fault::NotADate, {}},
        {"phone=abc&month=march&day=3", Fault::NotADate, {}},
        {"phone=abc&month=3&day=-3", Fault::NotADate, {}},
        {"phone=abc&month=3&day=003", Fault::NotADate, {}},
        {"phone=abc&month=3", Fault::NoDate, {}},
        {"", Fault::NoDate, {}},
    };
    for (const auto &c : cases) {
        const classroom::EntryForm form = classroom::readEntryForm(c.body);
        EXPECT_EQ(form.fault, c.fault) << c.body;
        // The date column means something just for the rows without a fault; the others leave it
        // empty and are checked by their fault alone.
        if (c.fault == Fault::None) {
            ASSERT_TRUE(form.date) << c.body;
            EXPECT_EQ(*form.date, c.date) << c.body;
            EXPECT_EQ(form.phone, "abc");
        }
    }
    // What was picked stays picked, for a page sent back to mend it.
    const classroom::EntryForm wrong = classroom::readEntryForm("phone=abc&month=2&day=30");
    // February 30 is no date, yet 2 and 30 are each possible in their own field, so both are kept.
    EXPECT_EQ(wrong.month, 2);
    EXPECT_EQ(wrong.day, 30);
    // A month of 13 is none that could have been picked, so it comes back as 0.
    EXPECT_EQ(classroom::readEntryForm("month=13&day=40").month, 0);
    // A wish for a day needs no month or day beside it: their absence is no fault here. The
    // phone's %2B decodes to a plus sign, where a bare plus would become a space.
    const classroom::EntryForm chosen = classroom::readEntryForm("phone=a%2Bb&choose=1");
    EXPECT_TRUE(chosen.chooseForMe);
    EXPECT_EQ(chosen.fault, Fault::None);
    EXPECT_EQ(chosen.phone, "a+b");
    // An escape that is not two hexadecimal digits stays as it was sent: both %zz and the cut-off
    // %4 come through unchanged.
    EXPECT_EQ(classroom::formDecoded("a+b%20c%zz%4"), "a b c%zz%4");
}

TEST(ClassEntries, TakeOnePersonAPhone)
{
    using Outcome = classroom::ClassEntries::Outcome;
    classroom::ClassEntries room;
    EXPECT_EQ(room.set("a", {3, 3}), Outcome::Added);
    EXPECT_EQ(room.set("b", {3, 3}), Outcome::Added);
    // A phone that sends again changes its day, and the room keeps its size.
    EXPECT_EQ(room.set("a", {2, 29}), Outcome::Changed);
    EXPECT_EQ(room.size(), 2U);
    // A changed day keeps its place in the order: "a" came first and is still first, now with
    // February 29.
    EXPECT_EQ(room.dates().front(), (simulation::Date {2, 29}));
    room.setPaused(true);
    EXPECT_EQ(room.set("c", {1, 1}), Outcome::Paused);
    // A pause holds for phones already in as well: "a" may not change its day either.
    EXPECT_EQ(room.set("a", {1, 1}), Outcome::Paused);
    room.setPaused(false);
    // Removal goes by position. The first takes out "a" and leaves "b" alone, so position 5 is
    // past the end and must change nothing.
    room.remove(0);
    room.remove(5);
    EXPECT_EQ(room.size(), 1U);
    EXPECT_FALSE(room.dateOf("a"));
    // Full at a thousand: a new phone is turned away, one already in may still change its day.
    room.clear();
    // The phones are named "0", "1" and so on up to the limit, so below "7" is already in and
    // "new" is not.
    for (std::size_t i = 0; i < classroom::kMostEntries; ++i)
        ASSERT_EQ(room.set(std::to_string(i), {1, 1}), Outcome::Added);
    EXPECT_EQ(room.set("new", {1, 1}), Outcome::Full);
    EXPECT_EQ(room.set("7", {5, 5}), Outcome::Changed);
    EXPECT_EQ(room.size(), classroom::kMostEntries);
}

TEST(JoinCode, HasNoLookAlikesAndIsTypedInAnyCase)
{
    for (const char lookAlike : std::string("01ilo"))
        EXPECT_EQ(classroom::kCodeAlphabet.find(lookAlike), std::string_view::npos) << lookAlike;
    // A fixed seed gives the generator the same sequence in every run, so a failure can be
    // repeated.
    std::mt19937_64 random(7);
    std::set<std::string> codes;
    for (int i = 0; i < 200; ++i) {
        const std::string code = classroom::randomCode(random);
        ASSERT_EQ(code.size(), classroom::kCodeLength);
        for (const char c : code)
            ASSERT_NE(classroom::kCodeAlphabet.find(c), std::string_view::npos);
        codes.insert(code);
    }
    // Codes are drawn independently and may repeat, so the test allows up to nine repeats among
    // the 200 instead of asking for none.
    EXPECT_GT(codes.size(), 190U);
    // The first argument is what was typed, the second the room's code. Case is ignored, but a
    // code cut short or with one wrong character does not pass.
    EXPECT_TRUE(classroom::isCode("K7M2Q", "k7m2q"));
    EXPECT_FALSE(classroom::isCode("k7m2", "k7m2q"));
    EXPECT_FALSE(classroom::isCode("k7m2r", "k7m2q"));
}

TEST(PageLanguage, IsThePhonesFirstLanguageTheProgramSpeaks)
{
    // The weight decides, not the order: es at 0.9 comes before en at 0.5 although it is written
    // later. Italian is passed over for the next language spoken. A region is ignored, so de-DE is
    // de, but deu is not taken for de by its first letters. Where nothing fits, the page is in
    // English.
    const struct
    {
        const char *header;
        const char *language;
    } cases[] = {
        {"de-DE,de;q=0.9,en;q=0.8", "de"},
        {"fr-CH, fr;q=0.9, en;q=0.8", "fr"},
        {"it-IT,it;q=0.9,es;q=0.8,en;q=0.7", "es"},
        {"en;q=0.5, es;q=0.9", "es"},
        {"ES", "es"},
        {"pt-BR", "en"},
        {"", "en"},
        {"de;q=abc, fr", "fr"},
        {"deu, fr;q=0.2", "fr"},
        {";;;,,,", "en"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(classroom::pageLanguage(c.header), c.language) << c.header;
}

TEST(ListenAddress, IsTheFirstPrivateAddressAndNeverLoopback)
{
    using classroom::InterfaceAddress;
    const std::vector<InterfaceAddress> machine {
        {"127.0.0.1", true, true},     {"fe80::1", true, false},   {"203.0.113.5", true, false},
        {"fd12:3456::7", true, false}, {"10.0.0.9", false, false}, {"192.168.1.20", true, false},
        {"172.16.0.4", true, false},
    };
    EXPECT_EQ(classroom::defaultListenAddress(machine), "192.168.1.20");
    EXPECT_EQ(classroom::defaultListenAddress({machine[0], machine[1], machine[2], machine[3]}),
              "fd12:3456::7");
    // With just loopback and a public address left there is no default at all; the public one is
    // not fallen back on.
    EXPECT_EQ(classroom::defaultListenAddress({machine[0], machine[2]}), std::nullopt);
    for (const char *address : {"10.1.2.3", "172.31.255.1", "192.168.0.1", "FD00::1"})
        EXPECT_TRUE(classroom::isPrivateAddress(address)) << address;
    for (const char *address : {"172.32.0.1", "192.169.0.1", "8.8.8.8", "fe80::1", "10.0.0", "::1"})
        EXPECT_FALSE(classroom::isPrivateAddress(address)) << address;
}

TEST(TokenBuckets, LetAPhoneThroughAndHoldAFloodBack)
{
    // Five tokens at most, one more each second, three addresses kept; the times passed to take
    // are milliseconds.
    classroom::TokenBuckets buckets(5, 1, 3);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(buckets.take("10.0.0.2", 0));
    // Half a second has brought half a token, which is not enough for a request.
    EXPECT_FALSE(buckets.take("10.0.0.2", 500));
    // Another address has its own bucket; a second later, one more token.
    EXPECT_TRUE(buckets.take("10.0.0.3", 500));
    // By 1600 ms the emptied bucket has gained 1.6 tokens: one request passes, and the 0.6 left
    // refuses the next.
    EXPECT_TRUE(buckets.take("10.0.0.2", 1600));
    EXPECT_FALSE(buckets.take("10.0.0.2", 1600));
    // Past the addresses kept, the longest idle is forgotten, and starts full when it returns.
    classroom::TokenBuckets once(1, 0, 2);
    // Nothing refills here, so a second success can come just from being forgotten. At 30 "c"
    // pushes out "a", last seen at 10; at 40 "a" returns with a full bucket and pushes out "b",
    // last seen at 20. So "c" is still kept at 50, and still empty.
    EXPECT_TRUE(once.take("a", 0));
    EXPECT_FALSE(once.take("a", 10));
    EXPECT_TRUE(once.take("b", 20));
    EXPECT_TRUE(once.take("c", 30));
    EXPECT_TRUE(once.take("a", 40));
    EXPECT_FALSE(once.take("c", 50));
}

TEST(ClassMatch, NamesTheFirstSharedBirthdayAndTheNextOnesChance)
{
    using classroom::CalendarYear;
    const std::vector<simulation::Date> dates {{3, 3}, {2, 29}, {7, 1}, {3, 3}, {2, 29}};
    const auto first = classroom::firstMatch(dates);
    ASSERT_TRUE(first);
    // Birthdays count from 1: the fourth is the first to repeat an earlier one, March 3. The fifth
    // repeats February 29, but later.
    EXPECT_EQ(first->birthday, 4U);
    EXPECT_EQ(first->date, (simulation::Date {3, 3}));
    EXPECT_FALSE(classroom::firstMatch({dates.begin(), dates.begin() + 3}));
    const struct
    {
        CalendarYear year;
        std::uint64_t numerator, denominator;
    } cases[] = {
        // Three days taken; February 29 counts at nothing, a quarter, or 97/400 of a day: 9/1461
        // and 897/146097 in lowest terms.
        {CalendarYear::Days365, 2, 365},
        {CalendarYear::Quarter, 3, 487},
        {CalendarYear::Gregorian, 299, 48699},
    };
    for (const auto &c : cases) {
        // The fractions are exact, so they are compared as whole numbers. Scaling by 4 turns 2 1/4
        // days of 365 1/4 into 9 of 1461, or 3/487; scaling by 400 turns 2 97/400 of 365 97/400
        // into 897 of 146097, or 299/48699.
        const classroom::Fraction chance = classroom::nextMatchChance(dates, c.year);
        EXPECT_EQ(chance.numerator, c.numerator) << int(c.year);
        EXPECT_EQ(chance.denominator, c.denominator) << int(c.year);
    }
    EXPECT_EQ(classroom::nextMatchChance({}, CalendarYear::Quarter).numerator, 0U);
}

TEST(ListenAddress, IsReadFromTheCommandLinesWord)
{
    // Port 0 in the result means that none was given, so a written port of 0 is refused, as is
    // 65536, one past the largest. An IPv6 address needs brackets to carry a port, since its own
    // colons would be ambiguous. Host names are refused.
    const struct
    {
        const char *value;
        bool read;
        const char *address;
        int port;
    } cases[] = {
        {"", true, "", 0},
        {"192.168.1.20", true, "192.168.1.20", 0},
        {":8080", true, "", 8080},
        {"192.168.1.20:8080", true, "192.168.1.20", 8080},
        {"fd12::3", true, "fd12::3", 0},
        {"[fd12::3]:8080", true, "fd12::3", 8080},
        {"[fd12::3]", true, "fd12::3", 0},
        {"192.168.1.20:0", false, "", 0},
        {"192.168.1.20:65536", false, "", 0},
        {"192.168.1:80", false, "", 0},
        {"school.local:80", false, "", 0},
        {"[fd12::3]80", false, "", 0},
        {"[fd12::3", false, "", 0},
        {"1.2.3.4:80x", false, "", 0},
    };
    for (const auto &c : cases) {
        const auto at = classroom::readListenAt(c.value);
        // Stops here on a mismatch. The address and port are compared just for values that were
        // read.
        ASSERT_EQ(at.has_value(), c.read) << c.value;
        if (at) {
            EXPECT_EQ(at->address, c.address) << c.value;
            EXPECT_EQ(at->port, c.port) << c.value;
        }
    }
}

TEST(ClassMatch, DrawsADayAsTheYearWeighsIt)
{
    std::mt19937_64 random(2027);
    std::map<std::size_t, int> drawn;
    int leapDays = 0;
    // 146100 is 400 times 365.25: each ordinary day is expected 400 times, so a day missing from
    // the map means it cannot be drawn, not bad luck.
    for (int i = 0; i < 146100; ++i) {
        const simulation::Date date = classroom::drawDay(classroom::CalendarYear::Quarter, random);
        ++drawn[simulation::calendarIndex(date)];
        leapDays += date == simulation::Date {2, 29};
    }
    // A quarter of a day's share: 100 expected, and no day missed.
    EXPECT_EQ(drawn.size(), 366U);
    // The bounds lie about four standard deviations, of 10 each, from the expected 100. February
    // 29 drawn as often as other days would come near 400.
    EXPECT_GT(leapDays, 60);
    EXPECT_LT(leapDays, 140);
    // With an equal share February 29 would turn up five or six times in 2000 draws, so a year of
    // 365 days that let it in would very likely be caught.
    for (int i = 0; i < 2000; ++i)
        ASSERT_NE(classroom::drawDay(classroom::CalendarYear::Days365, random),
                  (simulation::Date {2, 29}));
}
