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
};

}  // namespace forms
