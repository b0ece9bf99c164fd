#pragma once

#include "forms/application.h"
#include "forms/timer_queue.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>

namespace forms::qt {

// The production clock. One Qt timer wakes the run at the next deadline of any armed timer, so that
// timers due together (the board arms ten at its load) cost one wake-up, not one each: an idle board
// must cost next to nothing. A stopped timer never reaches the model again, even when it is stopped
// inside its own tick or inside a message box that ticks.
class QtClock : public Clock {
public:
    QtClock();
    ~QtClock() override;
    QtClock(const QtClock&) = delete;
    QtClock& operator=(const QtClock&) = delete;

    void start(Timer& timer) override;
    void stop(Timer& timer) override;
    std::int64_t nowMs() const override;

    bool isRunning(const Timer& timer) const;

private:
    void wake();
    void rearm();
    std::int64_t elapsedMs() const { return elapsed_.elapsed(); }

    TimerQueue queue_;
    QElapsedTimer elapsed_;
    QTimer wakeUp_;
    std::int64_t armedAt_ = 0;  // the grid point the wake-up is armed for
};

}  // namespace forms::qt
