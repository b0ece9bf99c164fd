#pragma once

#include <cstdint>

namespace forms {

class Timer;

// Drives the timers: production on Qt timers, tests on virtual time.
class Clock {
public:
    virtual ~Clock() = default;
    // Arms a timer: it first fires one interval from now, then every interval, until stopped.
    virtual void start(Timer& timer) = 0;
    virtual void stop(Timer& timer) = 0;
    // Milliseconds since some fixed point; seeds the random source.
    virtual std::int64_t nowMs() const = 0;
    // Something changed while some timers were dormant (their last tick changed nothing): they wake
    // now, and still read as dormant during this call. A clock that arms nothing for dormant timers
    // brings their deadlines up to now here, as if they had ticked, and arms for them again.
    virtual void dormantWaking() {}
};

}  // namespace forms
