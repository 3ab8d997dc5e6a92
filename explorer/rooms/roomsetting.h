#pragma once

// What the rooms' panels share: the explorer's question, the year its rooms are drawn from and
// the answer the window shows, so that a room's exact value comes from the table where it has
// the room's size.

#include "calculator.h"
#include "options.h"
#include "rooms.h"
#include "roomyear.h"

#include <QString>

class QLabel;

#include <cstdint>
#include <functional>
#include <optional>

namespace explorer {

struct RoomSetting
{
    std::optional<options::Settings> settings; // the settings of the question's table
    std::size_t model = 0; // the year chosen, its place in the question's models
    std::optional<simulation::RoomYear> year; // where rooms can be drawn from it
    simulation::RoomQuestion question;
    // The table of values the window shows for the question, or nullptr.
    const calculator::Table *values = nullptr;
    // A new question's year is still to be read: it is, at the first room wanted, with
    // readYear().
    bool yearPending = false;
    std::function<void()> readYear;
    // Returns the seed its field gives, or nullopt after marking the field.
    std::function<std::optional<std::uint64_t>()> seed;
};

// Returns the exact value of setting's question for a room of people of the year chosen, with
// its text, where the table shown has it; nullopt where it must be computed.
std::optional<std::pair<std::string, double>> keptExactValue(const RoomSetting &setting,
                                                             std::uint64_t people);

// Returns the request for that exact value.
calculator::Request exactRequest(const RoomSetting &setting, std::uint64_t people);

// Returns what a run of rooms found, in whole sentences: in how many of the rooms the question's
// event happened, its relative frequency and 95 % confidence interval (for groups that share,
// their mean number), after a sentence saying so where the run was stopped.
QString runText(const simulation::RoomQuestion &question, const simulation::RunResult &result);
// Returns whether one room has the question's event, as one sentence after what, the room's
// name and size ("Room 3 of seed 7, 23 people"); measured is what the room measured.
QString roomText(const simulation::RoomQuestion &question, const QString &what, double measured);

// Writes text on a label of the panels, which shows only while it has some, so that the rooms'
// buttons and calendar stay close together.
void showNote(QLabel *label, const QString &text);

} // namespace explorer
