#pragma once

#include <cstdint>

namespace forms {

// A pseudo-random number in [0, 1), re-seeded from the clock on request.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed(std::int64_t clockMs) = 0;
    virtual double next() = 0;
};

}  // namespace forms
