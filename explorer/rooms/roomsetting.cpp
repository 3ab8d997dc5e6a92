#include "roomsetting.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>

#include <string>

namespace explorer {

std::optional<std::pair<std::string, double>> keptExactValue(const RoomSetting &setting,
                                                             std::uint64_t people)
{
    const calculator::Table *values = setting.values;
    if (!values || values->rows.empty() || values->roles.size() != values->header.size())
        return std::nullopt;
    std::size_t column = 0;
    for (std::size_t c = 1; c < values->roles.size(); ++c) {
        if (values->roles[c].kind == calculator::Table::Kind::Exact &&
            values->roles[c].model == setting.model) {
            column = c;
            break;
        }
    }
    if (column == 0)
        return std::nullopt;
    // The rows run by group size: the first one's size tells where people's row is, if there.
    const std::string size = std::to_string(people);
    const double first = values->figures.front().front();
    const double place = double(people) - first;
    if (place >= 0 && place < double(values->rows.size())) {
        const std::size_t row = std::size_t(place);
        if (values->rows[row].front() == size && values->rows[row][column])
            return std::pair(*values->rows[row][column], values->figures[row][column]);
    }
    return std::nullopt;
}

calculator::Request exactRequest(const RoomSetting &setting, std::uint64_t people)
{
    calculator::Request request = setting.settings->request;
    request.models = {request.models[setting.model]};
    request.firstPeople = calculator::Integer(people);
    request.lastPeople = calculator::Integer(people);
    request.target.reset();
    request.approximations = false;
    request.exact = false;
    return request;
}

QString eventText(const simulation::RoomQuestion &question)
{
    const auto k = question.atLeast;
    const auto w = question.within;
    const QString apart = w
        ? QCoreApplication::translate("explorer::RoomPanel",
                                      " (birthdays at most %n day(s) apart counting)", nullptr,
                                      int(w))
        : QString();
    switch (question.event) {
    case simulation::Event::Any:
        return QCoreApplication::translate("explorer::RoomPanel", "at least %1 share a birthday%2")
            .arg(k)
            .arg(apart);
    case simulation::Event::Given:
        return QCoreApplication::translate("explorer::RoomPanel",
                                           "at least %1 share the given person's birthday%2")
            .arg(k - 1)
            .arg(apart);
    case simulation::Event::Everyone:
        return QCoreApplication::translate("explorer::RoomPanel",
                                           "everyone shares a birthday with someone");
    case simulation::Event::Pairs:
        break;
    }
    return QCoreApplication::translate("explorer::RoomPanel", "groups of %1 that share").arg(k);
}

QString grouped(std::uint64_t count)
{
    QLocale grouping = QLocale::c();
    grouping.setNumberOptions(QLocale::DefaultNumberOptions);
    return grouping.toString(qulonglong(count));
}

void showNote(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

} // namespace explorer
