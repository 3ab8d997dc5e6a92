/*
 * Keeps one date for each phone in a plain vector, in arrival order, and finds a phone by walking
 * through it, which kMostEntries keeps short. The pause flag stops set() alone; removing, clearing
 * and reading go on as before.
 */
#include "classentries.h"

#include <algorithm>

namespace classroom {

ClassEntries::Outcome ClassEntries::set(const std::string &phone, simulation::Date date)
{
    if (m_paused)
        return Outcome::Paused;
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry &entry) { return entry.phone == phone; });
    // Looked up before the size is checked, so a phone already in a full room can still change its
    // day, and keeps its place in the order.
    if (found != m_entries.end()) {
        found->date = date;
        return Outcome::Changed;
    }
    if (m_entries.size() >= kMostEntries)
        return Outcome::Full;
    m_entries.push_back({phone, date});
    return Outcome::Added;
}

void ClassEntries::remove(std::size_t index)
{
    // Later entries move down by one, so an index held from before no longer fits.
    if (index < m_entries.size())
        m_entries.erase(m_entries.begin() + std::ptrdiff_t(index));
}

void ClassEntries::clear()
{
    m_entries.clear();
}

std::vector<simulation::Date> ClassEntries::dates() const
{
    std::vector<simulation::Date> dates;
    dates.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        dates.push_back(entry.date);
    return dates;
}

std::optional<simulation::Date> ClassEntries::dateOf(const std::string &phone) const
{
    for (const Entry &entry : m_entries) {
        if (entry.phone == phone)
            return entry.date;
    }
    return std::nullopt;
}

} // namespace classroom
