#pragma once

#include "forms/clock.h"
#include "forms/timer_queue.h"

#include <cstdint>
#include <random>
#include <vector>

namespace forms {

// Virtual time for tests and tools: nothing fires until advance() is called. Timers due at the same
// instant fire in the chosen order, since no window may rely on one.
class VirtualClock : public Clock {
public:
    enum class Order { Fixed, Reversed, Shuffled };

    void start(Timer& timer) override;
    void stop(Timer& timer) override;
    std::int64_t nowMs() const override { return now_; }

    // Moves time on by ms, firing every timer that falls due, one at a time. May be called again from
    // inside a handler (a message box that waits while time passes).
    void advance(int ms);
    void setOrder(Order order, unsigned seed = 0);
    bool isRunning(const Timer& timer) const;
    std::vector<Timer*> runningTimers() const { return queue_.timers(); }
    const std::vector<TimerQueue::Entry>& deadlines() const { return queue_.entries(); }  // in arming order

private:
    TimerQueue::Entry* next(std::int64_t until);

    TimerQueue queue_;
    std::int64_t now_ = 0;
    Order order_ = Order::Fixed;
    std::mt19937 rng_{0};
};

}  // namespace forms
