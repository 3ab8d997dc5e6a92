/*
 * Loads and stores one Question as a group of keys in a QSettings, with kTextFields and kSwitches
 * driving both directions, so that an entry added to either table is read and written alike.
 * Reading starts from a default Question and overwrites its members; writing compares each value
 * with the stored one first. The named years and their order are string lists, handled apart from
 * the tables.
 */
#include "savedquestion.h"

#include <QSettings>
#include <QStringList>

namespace explorer {

namespace {

const QString kGroup = QStringLiteral("question");

// The keys: the fields written as texts (kTextFields), the switches, and the named years as a
// list.
constexpr struct
{
    const char *key;
    bool Question::*field;
} kSwitches[] = {
    {"approximations", &Question::approximations},
    {"exact", &Question::exact},
};
constexpr const char *kModelsKey = "models";
constexpr const char *kOrderKey = "order";

QStringList listOf(const std::vector<std::string> &names)
{
    QStringList list;
    for (const std::string &name : names)
        list << QString::fromStdString(name);
    return list;
}

} // namespace

Question readSavedQuestion(QSettings &settings)
{
    Question question;
    settings.beginGroup(kGroup);
    // A question is kept whole or not at all; its first key tells which.
    if (settings.contains(QLatin1String(kTextFields[0].savedKey))) {
        // Each member still holds its default here and serves as the fallback: with no "digits"
        // key, digits stays "6".
        for (const TextField &text : kTextFields) {
            const QString fallback = QString::fromStdString(question.*text.member);
            question.*text.member =
                settings.value(QLatin1String(text.savedKey), fallback).toString().toStdString();
        }
        for (const auto &[key, field] : kSwitches)
            question.*field = settings.value(QLatin1String(key), question.*field).toBool();
        const QVariant models =
            settings.value(QLatin1String(kModelsKey), listOf(question.namedModels));
        // Cleared only after the fallback above was built from it. Without the clearing, a saved
        // "gregorian" would be appended to the default "365" and "quarter".
        question.namedModels.clear();
        for (const QString &name : models.toStringList())
            question.namedModels.push_back(name.toStdString());
        for (const QString &name : settings.value(QLatin1String(kOrderKey)).toStringList())
            question.order.push_back(name.toStdString());
    }
    settings.endGroup();
    return question;
}

void writeSavedQuestion(QSettings &settings, const Question &question)
{
    settings.beginGroup(kGroup);
    // Both sides go through read before they are compared, since a settings file may hand back a
    // bool as the text "true". The contains() test is needed as well: a missing switch reads as
    // false, so a false value would otherwise never be written.
    const auto keep = [&](const char *key, const QVariant &value, auto read) {
        const QString name = QLatin1String(key);
        if (!settings.contains(name) || read(settings.value(name)) != read(value))
            settings.setValue(name, value);
    };
    for (const TextField &text : kTextFields) {
        keep(text.savedKey, QString::fromStdString(question.*text.member),
             [](const QVariant &v) { return v.toString(); });
    }
    for (const auto &[key, field] : kSwitches)
        keep(key, question.*field, [](const QVariant &v) { return v.toBool(); });
    keep(kModelsKey, listOf(question.namedModels),
         [](const QVariant &v) { return v.toStringList(); });
    keep(kOrderKey, listOf(question.order), [](const QVariant &v) { return v.toStringList(); });
    settings.endGroup();
}

} // namespace explorer
