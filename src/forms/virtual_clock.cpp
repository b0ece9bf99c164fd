/*
 * Runs timers on a time that moves when advance() is called. Each round asks next() for one entry
 * due by the limit, sets its following deadline and then fires it, so the queue is read afresh
 * after every handler.
 */
#include "forms/virtual_clock.h"

#include "forms/application.h"
#include "forms/controls.h"
#include "forms/form.h"

#include <algorithm>

namespace forms {

void VirtualClock::start(Timer& timer) { queue_.arm(timer, now_ + timer.interval()); }

void VirtualClock::stop(Timer& timer) { queue_.disarm(timer); }

bool VirtualClock::isRunning(const Timer& timer) const { return queue_.armed(timer); }

void VirtualClock::setOrder(Order order, unsigned seed)
{
    order_ = order;
    rng_.seed(seed);
}

TimerQueue::Entry* VirtualClock::next(std::int64_t until)
{
    const auto due = queue_.dueFirst();
    if (due.empty() || due.front()->due > until)
        return nullptr;
    switch (order_) {
    case Order::Fixed:
        return due.front();
    case Order::Reversed:
        return due.back();
    case Order::Shuffled:
        return due[std::uniform_int_distribution<std::size_t>(0, due.size() - 1)(rng_)];
    }
    return due.front();
}

void VirtualClock::advance(int ms)
{
    const std::int64_t until = now_ + ms;
    for (TimerQueue::Entry* entry = next(until); entry; entry = next(until)) {
        now_ = std::max(now_, entry->due);
        Timer& timer = *entry->timer;
        // Done before firing, since the handler may invalidate the entry. With an interval of 100,
        // advance(250) from 0 fires at 100 and 200 and leaves 300. The minimum of 1 keeps a zero
        // interval from looping forever.
        entry->due += std::max(1, timer.interval());
        timer.form().app().fireTimer(timer);  // may stop, start or destroy any timer
    }
    // A nested advance() may already have passed this limit; time must not run back.
    now_ = std::max(now_, until);
}

}  // namespace forms
