#include "forms/qt/qt_clock.h"

#include <QDateTime>

#include <algorithm>
#include <cstdio>

namespace forms::qt {

namespace {

// The clock's resolution: it wakes only on this grid and fires every timer then due. Each wake-up of
// an idle process costs about 0.1 ms of CPU here, mostly in the kernel, so a 10 ms timer woken on time
// alone would take 1 % of a core. A timer shorter than this fires once per grid step; longer ones keep
// their interval on average (their deadlines do not drift), each tick at most one step late.
constexpr std::int64_t kResolutionMs = 20;

std::int64_t onGrid(std::int64_t ms) { return (ms + kResolutionMs - 1) / kResolutionMs * kResolutionMs; }

// The timer's first deadline after `bound`, on its own grid of intervals from `due`.
std::int64_t firstDeadlineAfter(std::int64_t due, const Timer& timer, std::int64_t bound)
{
    if (due > bound)
        return due;
    const std::int64_t interval = std::max(1, timer.interval());
    return due + ((bound - due) / interval + 1) * interval;
}

}  // namespace

QtClock::QtClock(std::function<std::int64_t()> elapsedMs) : elapsedMs_(std::move(elapsedMs))
{
    elapsed_.start();
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wakeUp_, &QTimer::timeout, [this] { wake(); });
}

QtClock::~QtClock() = default;

void QtClock::start(Timer& timer)
{
    queue_.arm(timer, elapsedMs() + std::max(1, timer.interval()));
    rearm();
}

void QtClock::stop(Timer& timer)
{
    queue_.disarm(timer);
    // The wake-up stays armed: waking with nothing due only arms it again.
}

bool QtClock::isRunning(const Timer& timer) const { return queue_.armed(timer); }

std::int64_t QtClock::nowMs() const { return QDateTime::currentMSecsSinceEpoch(); }

// Fires the due timers one at a time, the earliest first. The wake-up is armed again before each tick,
// so that timers go on while a tick waits in a message box; a stopped or restarted timer is found
// missing and does not fire.
void QtClock::wake()
{
    ++wakeUps_;
    if (traceWakeUps_)
        std::fprintf(stderr, "ropewell: clock wake-up %lld\n", static_cast<long long>(wakeUps_));
    for (;;) {
        const std::int64_t now = elapsedMs();
        TimerQueue::Entry* next = queue_.earliest();
        if (!next || next->due > now)
            break;
        Timer& timer = *next->timer;
        // Ticks missed by a late wake-up are dropped, not fired in a burst.
        next->due = firstDeadlineAfter(next->due, timer, now);
        rearm();
        timer.form().app().fireTimer(timer);
    }
    rearm();
}

// A dormant timer's deadline stood still while no wake-up came for it. Without skipping, each of its
// ticks due on a grid point up to now would have run (and changed nothing): its next tick is the first
// whose grid point lies after now, the same point it would have ticked at.
void QtClock::dormantWaking()
{
    const std::int64_t now = elapsedMs();
    const std::int64_t lastPoint = now - now % kResolutionMs;  // a deadline up to it has its point passed
    queue_.forEach([lastPoint](TimerQueue::Entry& entry) {
        const Timer& timer = *entry.timer;
        if (timer.form().app().dormant(timer))
            entry.due = firstDeadlineAfter(entry.due, timer, lastPoint);
    });
    rearm(Dormant::Include);  // they still read as dormant, and are awake once this call returns
}

std::optional<std::int64_t> QtClock::nextWakeUp() const
{
    if (!wakeUp_.isActive())
        return std::nullopt;
    return armedAt_;
}

// Arms the wake-up for the grid point of the earliest deadline, never for one already passed: a
// deadline that falls due inside a tick waits for the next point. Restarting a Qt timer registers it
// anew with the event loop, which costs more than the wake-up itself, so an unchanged point is kept.
void QtClock::rearm(Dormant dormant)
{
    const TimerQueue::Entry* next = queue_.earliestOf([dormant](const TimerQueue::Entry& entry) {
        return dormant == Dormant::Include || !entry.timer->form().app().dormant(*entry.timer);
    });
    if (!next) {
        wakeUp_.stop();
        return;
    }
    const std::int64_t now = elapsedMs();
    const std::int64_t at = std::max(onGrid(next->due), onGrid(now + 1));
    if (wakeUp_.isActive() && armedAt_ == at)
        return;
    armedAt_ = at;
    wakeUp_.start(int(at - now));
}

}  // namespace forms::qt
