/*
 * Builds the whole HTML page for a phone as one string, from the language, token, note and date in
 * a PageText. The language picks a translation catalogue for the wording and a QLocale for the
 * month names and the date. The note becomes a coloured paragraph above the form, and the month
 * and day come back as the selected options. Translated wording, month names and the token go
 * through escaped() before they reach the markup. Beyond the catalogues, which are kept once
 * loaded, no state lasts from one call to the next.
 */
#include "classpage.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <map>
#include <memory>

namespace classroom {

namespace {

// Has to equal the context in the QT_TRANSLATE_NOOP lines below, because translate() looks a text
// up by context and source together; a mismatch would leave the page in English.
constexpr const char *kContext = "explorer::ClassPage";

// The macro only marks a text for the translation tools and leaves it in English; the lookup
// happens on each call, in words().
const char *const kTitle = QT_TRANSLATE_NOOP("explorer::ClassPage", "Your birthday for the class");
const char *const kAsk =
    QT_TRANSLATE_NOOP("explorer::ClassPage", "Pick the month and the day of your birthday.");
const char *const kMonth = QT_TRANSLATE_NOOP("explorer::ClassPage", "Month");
const char *const kDay = QT_TRANSLATE_NOOP("explorer::ClassPage", "Day");
const char *const kSend = QT_TRANSLATE_NOOP("explorer::ClassPage", "Send");
const char *const kChoose = QT_TRANSLATE_NOOP("explorer::ClassPage", "Choose a day for me");
const char *const kChooseWhy = QT_TRANSLATE_NOOP(
    "explorer::ClassPage",
    "Would rather not give your birthday? A day drawn at random counts just the same.");
const char *const kPrivacy = QT_TRANSLATE_NOOP(
    "explorer::ClassPage",
    "No name is asked for and nothing is saved: your day stays in the teacher's window until "
    "the room is closed.");
//: %1 is a date: "March 3".
const char *const kSent = QT_TRANSLATE_NOOP(
    "explorer::ClassPage", "Thank you: %1 is in the room. Send again to change it.");
//: %1 is a date: "March 3".
const char *const kChanged =
    QT_TRANSLATE_NOOP("explorer::ClassPage", "Changed: your day in the room is now %1.");
const char *const kNoDate =
    QT_TRANSLATE_NOOP("explorer::ClassPage", "Pick a month and a day, then send.");
const char *const kNotADate =
    QT_TRANSLATE_NOOP("explorer::ClassPage", "That month has no such day: pick another day.");
const char *const kPaused = QT_TRANSLATE_NOOP(
    "explorer::ClassPage", "The room is paused for a moment: send again when it goes on.");
// The thousand is spelled out in the text, so it has to change together with kMostEntries.
const char *const kFull =
    QT_TRANSLATE_NOOP("explorer::ClassPage", "The room is full: it takes a thousand birthdays.");
const char *const kReload = QT_TRANSLATE_NOOP(
    "explorer::ClassPage", "This page is out of date: open the room's address again.");

// The catalogue of each language the page is read in, loaded once.
const QTranslator *catalogueOf(const QString &language)
{
    // The map owns the translators for the rest of the program, so the pointers handed out stay
    // valid.
    static std::map<QString, std::unique_ptr<QTranslator>> catalogues;
    auto &found = catalogues[language];
    // operator[] has just made a null entry for a language not met before. If its file does not
    // load, an empty translator is kept in its place, so the load is not tried again and each
    // lookup comes back empty.
    if (!found) {
        found = std::make_unique<QTranslator>();
        if (!found->load(QLatin1String("shared-birthday_") + language,
                         QStringLiteral(":/translations")))
            found.reset(new QTranslator);
    }
    return found.get();
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

QByteArray classPage(const PageText &text)
{
    const QTranslator *catalogue = catalogueOf(text.language);
    // An empty translation means the catalogue lacks the text; the English source then stands in
    // for it.
    const auto words = [&](const char *source) {
        const QString translated = catalogue->translate(kContext, source);
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    };
    const QLocale locale(text.language);
    // 2024 is a leap year, so February 29 is a valid date here. A day of 0 is raised to 1, and a
    // month out of range gives an empty string. March 3 reads "March 3" in English and "3 de
    // marzo" in Spanish, where the quotes keep the d of "de" from being read as the day.
    const QString date = text.month >= 1 && text.month <= 12
        ? locale.toString(QDate(2024, text.month, std::max(1, text.day)),
                          text.language == QLatin1String("en")       ? QStringLiteral("MMMM d")
                              : text.language == QLatin1String("de") ? QStringLiteral("d. MMMM")
                              : text.language == QLatin1String("es") ? QStringLiteral("d 'de' MMMM")
                                                                     : QStringLiteral("d MMMM"))
        : QString();
    // An empty note leaves the paragraph out; fault gives it the second colour, for the answers
    // where no day was taken.
    QString note;
    bool fault = false;
    switch (text.note) {
    case PageNote::None:
        break;
    case PageNote::Sent:
        note = words(kSent).arg(date);
        break;
    case PageNote::Changed:
        note = words(kChanged).arg(date);
        break;
    case PageNote::NoDate:
        note = words(kNoDate);
        fault = true;
        break;
    case PageNote::NotADate:
        note = words(kNotADate);
        fault = true;
        break;
    case PageNote::Paused:
        note = words(kPaused);
        fault = true;
        break;
    case PageNote::Full:
        note = words(kFull);
        fault = true;
        break;
    case PageNote::Reload:
        note = words(kReload);
        fault = true;
        break;
    }
    // With month 0 no option is marked selected, so the browser shows the blank one that comes
    // first in the list and sends an empty value.
    QString months;
    for (int month = 1; month <= 12; ++month)
        months += QStringLiteral("<option value=\"%1\"%2>%3</option>")
                      .arg(month)
                      .arg(month == text.month ? QStringLiteral(" selected") : QString())
                      .arg(escaped(locale.standaloneMonthName(month)));
    // All 31 days are offered whatever the month, since the page has no script to shorten the
    // list; a pair such as February 30 is answered with NotADate. An option without a value
    // attribute sends its text.
    QString days;
    for (int day = 1; day <= 31; ++day)
        days += QStringLiteral("<option%1>%2</option>")
                    .arg(day == text.day ? QStringLiteral(" selected") : QString())
                    .arg(day);
    // The first arg() fills %1 to %9 in a single pass and the second fills %10 to %13, so nothing
    // put in by the first may itself hold a percent sign and a digit. The form has no action and
    // so posts to the address it came from. The hidden phone field carries the token even where
    // the browser keeps no cookie, and choose is sent only when its own button is pressed.
    const QString page =
        QStringLiteral(
            "<!DOCTYPE html>\n<html lang=\"%1\"><head><meta charset=\"utf-8\">"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
            "<title>%2</title><style>"
            "body{font-family:sans-serif;font-size:1.2em;margin:1em auto;max-width:28em;"
            "padding:0 1em}select,button{font-size:1em;margin:.3em 0;padding:.4em}"
            "label{display:block;margin-top:.6em}.note{padding:.6em;border-radius:.3em;"
            "background:#e6f4e6}.fault{background:#fbe3e3}small{color:#555}"
            "</style></head><body><h1>%2</h1>%3"
            "<form method=\"post\"><input type=\"hidden\" name=\"phone\" value=\"%4\">"
            "<p>%5</p><label>%6 <select name=\"month\"><option value=\"\"></option>%7"
            "</select></label><label>%8 <select name=\"day\"><option value=\"\"></option>%9"
            "</select></label><p><button type=\"submit\">%10</button></p>"
            "<p><button type=\"submit\" name=\"choose\" value=\"1\">%11</button><br>"
            "<small>%12</small></p></form><p><small>%13</small></p></body></html>\n")
            .arg(text.language, escaped(words(kTitle)),
                 note.isEmpty()
                     ? QString()
                     : QStringLiteral("<p class=\"note%1\" role=\"status\">%2</p>")
                           .arg(fault ? QStringLiteral(" fault") : QString(), escaped(note)),
                 escaped(text.phone), escaped(words(kAsk)), escaped(words(kMonth)), months,
                 escaped(words(kDay)), days)
            .arg(escaped(words(kSend)), escaped(words(kChoose)), escaped(words(kChooseWhy)),
                 escaped(words(kPrivacy)));
    return page.toUtf8();
}

} // namespace classroom
