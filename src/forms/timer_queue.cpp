/*
 * Keeps the armed timers in one vector in arming order, with at most one entry per timer, and
 * picks out those that fall due first.
 */
#include "forms/timer_queue.h"
#include "forms/controls.h"

#include <algorithm>

namespace forms {

void TimerQueue::arm(Timer& timer, std::int64_t due)
{
    // Dropping the old entry first keeps one per timer, so a re-armed timer moves to the back with
    // a fresh token.
    disarm(timer);
    entries_.push_back({&timer, nextToken_++, due});
}

void TimerQueue::disarm(Timer& timer)
{
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == &timer; }),
                   entries_.end());
}

bool TimerQueue::armed(const Timer& timer) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == &timer; });
}

std::vector<Timer*> TimerQueue::timers() const
{
    std::vector<Timer*> all;
    for (const Entry& entry : entries_)
        all.push_back(entry.timer);
    return all;
}

// Entries are kept in arming order, so the ties come out in it.
std::vector<TimerQueue::Entry*> TimerQueue::dueFirst()
{
    std::vector<Entry*> first;
    for (Entry& entry : entries_) {
        // With deadlines 30, 20, 20, the first 20 clears the 30 and the second joins it.
        if (!first.empty() && entry.due > first.front()->due)
            continue;
        if (!first.empty() && entry.due < first.front()->due)
            first.clear();
        first.push_back(&entry);
    }
    return first;
}

}  // namespace forms
