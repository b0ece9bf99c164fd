#include "forms/qt/qt_clock.h"

#include <QDateTime>

#include <algorithm>

namespace forms::qt {

namespace {
constexpr std::int64_t kGrid = 10;  // ms
}  // namespace

QtClock::QtClock()
{
    elapsed_.start();
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wakeUp_, &QTimer::timeout, [this] { wake(); });
}

QtClock::~QtClock() = default;

void QtClock::start(Timer& timer)
{
    stop(timer);
    // The first tick is put on a 10 ms grid, so that timers armed at about the same time (and every
    // interval in the game is a multiple of 10 ms) keep falling due together.
    const std::int64_t due = elapsedMs() + std::max(1, timer.interval());
    entries_.push_back({&timer, nextToken_++, (due + kGrid - 1) / kGrid * kGrid});
    rearm();
}

void QtClock::stop(Timer& timer)
{
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == &timer; }),
                   entries_.end());
    // The wake-up stays armed: waking with nothing due only arms it again.
}

bool QtClock::isRunning(const Timer& timer) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == &timer; });
}

std::int64_t QtClock::nowMs() const { return QDateTime::currentMSecsSinceEpoch(); }

// Fires the due timers one at a time, the earliest first. The wake-up is armed again before each tick,
// so that timers go on while a tick waits in a message box; a stopped or restarted timer is found
// missing (or with a new token) and does not fire.
void QtClock::wake()
{
    for (;;) {
        const std::int64_t now = elapsedMs();
        auto next = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
            return a.due < b.due || (a.due == b.due && a.token < b.token);
        });
        if (next == entries_.end() || next->due > now)
            break;
        Timer& timer = *next->timer;
        const std::int64_t interval = std::max(1, timer.interval());
        next->due += interval;
        if (next->due <= now)
            next->due = now + interval;  // late: no burst of ticks to catch up
        rearm();
        timer.form().app().fireTimer(timer);
    }
    rearm();
}

void QtClock::rearm()
{
    if (entries_.empty()) {
        wakeUp_.stop();
        return;
    }
    const auto next = std::min_element(entries_.begin(), entries_.end(),
                                       [](const Entry& a, const Entry& b) { return a.due < b.due; });
    const int wait = int(std::max<std::int64_t>(0, next->due - elapsedMs()));
    if (!wakeUp_.isActive() || wakeUp_.remainingTime() != wait)
        wakeUp_.start(wait);
}

}  // namespace forms::qt
