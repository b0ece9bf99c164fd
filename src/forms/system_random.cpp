/*
 * Mixes the caller's milliseconds with the steady clock's finer count, so two reseeds within one
 * millisecond can still start different sequences.
 */
#include "forms/system_random.h"

#include <chrono>

namespace forms {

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
