#pragma once

#include "forms/random_source.h"

#include <cstdint>
#include <random>

namespace forms {

// The production random source: re-seeded from the clock before each use.
class SystemRandom : public RandomSource {
public:
    void reseed(std::int64_t clockMs) override;
    double next() override;

private:
    std::mt19937_64 engine_{0};
};

}  // namespace forms
