#pragma once

// The class's own room as the phones fill it: one birthday a phone, in the order they arrive. A
// phone that sends again changes its day and adds no one; the teacher can pause the room, take
// an entry out and clear it. Nothing but the phone's token and its date is kept, and only here.

#include "calendar.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace classroom {

inline constexpr std::size_t kMostEntries = 1000;

class ClassEntries
{
public:
    enum class Outcome {
        Added, // the phone's first day: one person more
        Changed, // the phone's day, changed
        Full, // a new phone, where the room has kMostEntries
        Paused, // the teacher has paused the room
    };

    // Sets the day of the phone with the token phone (not empty).
    Outcome set(const std::string &phone, simulation::Date date);
    // Takes out the entry at index (in arrival order); one past the end is ignored. The phone
    // may send again, and counts as a new arrival.
    void remove(std::size_t index);
    // Takes out every entry.
    void clear();
    void setPaused(bool paused) { m_paused = paused; }
    bool paused() const { return m_paused; }

    // The days in arrival order.
    std::vector<simulation::Date> dates() const;
    std::size_t size() const { return m_entries.size(); }
    // Returns the day of phone, where it has one.
    std::optional<simulation::Date> dateOf(const std::string &phone) const;

private:
    struct Entry
    {
        std::string phone;
        simulation::Date date;
    };
    std::vector<Entry> m_entries;
    bool m_paused = false;
};

} // namespace classroom
