#pragma once

#include "forms/application.h"
#include "forms/timer_queue.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>

namespace forms::qt {

// The production clock. One Qt timer wakes the run at the next deadline of any armed timer, so that
// timers due together (the board arms ten at its load) cost one wake-up, not one each: an idle board
// must cost next to nothing. A stopped timer never reaches the model again, even when it is stopped
// inside its own tick or inside a message box that ticks. A dormant timer (its last tick changed
// nothing) arms no wake-up: a waiting game does not wake at all.
class QtClock : public Clock {
public:
    // Time comes from a monotonic timer, or from elapsedMs when given (tests that move time by hand).
    explicit QtClock(std::function<std::int64_t()> elapsedMs = {});
    ~QtClock() override;
    QtClock(const QtClock&) = delete;
    QtClock& operator=(const QtClock&) = delete;

    void start(Timer& timer) override;
    void stop(Timer& timer) override;
    std::int64_t nowMs() const override;
    void dormantWaking() override;

    bool isRunning(const Timer& timer) const;
    // The grid point the wake-up is armed for, on the clock's own time; nothing when none is armed.
    std::optional<std::int64_t> nextWakeUp() const;
    // What the wake-up runs: every timer due by now fires, or is skipped when dormant. Tests that move
    // time by hand call it at the armed point.
    void wake();
    // Each wake-up writes a line to stderr, for the bench to count them in each state of the game.
    void setTraceWakeUps(bool on) { traceWakeUps_ = on; }

private:
    enum class Dormant { Skip, Include };
    void rearm(Dormant dormant = Dormant::Skip);
    std::int64_t elapsedMs() const { return elapsedMs_ ? elapsedMs_() : elapsed_.elapsed(); }

    TimerQueue queue_;
    std::function<std::int64_t()> elapsedMs_;
    QElapsedTimer elapsed_;
    std::int64_t wakeUps_ = 0;
    bool traceWakeUps_ = false;
    QTimer wakeUp_;
    std::int64_t armedAt_ = 0;  // the grid point the wake-up is armed for
};

}  // namespace forms::qt
