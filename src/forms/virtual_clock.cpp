#include "forms/virtual_clock.h"

#include <algorithm>
#include <chrono>

namespace forms {

void VirtualClock::start(Timer& timer)
{
    stop(timer);
    entries_.push_back({&timer, nextToken_++, now_ + timer.interval()});
}

void VirtualClock::stop(Timer& timer)
{
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == &timer; }),
                   entries_.end());
}

bool VirtualClock::isRunning(const Timer& timer) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == &timer; });
}

void VirtualClock::setOrder(Order order, unsigned seed)
{
    order_ = order;
    rng_.seed(seed);
}

std::vector<VirtualClock::Entry>::iterator VirtualClock::next(std::int64_t until)
{
    auto earliest = std::min_element(entries_.begin(), entries_.end(),
                                     [](const Entry& a, const Entry& b) { return a.due < b.due; });
    if (earliest == entries_.end() || earliest->due > until)
        return entries_.end();
    std::vector<std::vector<Entry>::iterator> due;
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->due == earliest->due)
            due.push_back(it);
    auto byToken = [](auto a, auto b) { return a->token < b->token; };
    switch (order_) {
    case Order::Fixed:
        return *std::min_element(due.begin(), due.end(), byToken);
    case Order::Reversed:
        return *std::max_element(due.begin(), due.end(), byToken);
    case Order::Shuffled:
        return due[std::uniform_int_distribution<std::size_t>(0, due.size() - 1)(rng_)];
    }
    return due.front();
}

void VirtualClock::advance(int ms)
{
    const std::int64_t until = now_ + ms;
    for (auto it = next(until); it != entries_.end(); it = next(until)) {
        now_ = std::max(now_, it->due);
        Timer& timer = *it->timer;
        it->due += std::max(1, timer.interval());
        timer.form().app().fireTimer(timer);  // may stop, start or destroy any timer
    }
    now_ = std::max(now_, until);
}

void SystemRandom::reseed(std::int64_t clockMs)
{
    const auto fine = std::chrono::steady_clock::now().time_since_epoch().count();
    engine_.seed(std::uint64_t(clockMs) ^ std::uint64_t(fine));
}

double SystemRandom::next()
{
    return double(engine_() >> 11) * 0x1.0p-53;  // 53 random bits: [0, 1)
}

}  // namespace forms
