#pragma once

#include <cstdint>
#include <vector>

namespace forms {

class Timer;

// The armed timers of a clock with their deadlines, which the virtual and the production clock share.
class TimerQueue {
public:
    struct Entry {
        Timer* timer;
        std::uint64_t token;  // arming order
        std::int64_t due;     // ms on the clock's own time
    };

    void arm(Timer& timer, std::int64_t due);  // replaces an earlier arming of the timer
    void disarm(Timer& timer);
    bool armed(const Timer& timer) const;
    bool empty() const { return entries_.empty(); }
    std::vector<Timer*> timers() const;
    const std::vector<Entry>& entries() const { return entries_; }  // in arming order
    // The entries that share the earliest deadline, in arming order; empty when nothing is armed.
    std::vector<Entry*> dueFirst();
    // The earliest of the entries that pass `take` (the first armed among ties), or null. The production
    // clock asks this at every wake-up, so it allocates nothing.
    template <class Take> Entry* earliestOf(Take take)
    {
        Entry* first = nullptr;
        for (Entry& entry : entries_)
            if ((!first || entry.due < first->due) && take(entry))
                first = &entry;
        return first;
    }
    // The first of the entries that share the earliest deadline, or null.
    Entry* earliest()
    {
        return earliestOf([](const Entry&) { return true; });
    }
    template <class Visit> void forEach(Visit visit)
    {
        for (Entry& entry : entries_)
            visit(entry);
    }

private:
    std::vector<Entry> entries_;
    std::uint64_t nextToken_ = 1;
};

}  // namespace forms
