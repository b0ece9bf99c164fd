#pragma once

#include "forms/types.h"

#include <array>
#include <cstdint>

// The designs of the letter cells, kept in Module1::Diseno; the board's painter and the design
// window's preview colour their cells from the same values.
namespace designs {

constexpr std::int16_t kNormal = 0;
constexpr std::int16_t kColores = 1;
constexpr std::int16_t kWhiteBlack = 2;

// "Colores": cell k takes colour (k - 1) mod 5, on by cell number across the rows.
constexpr std::array<forms::Color, 5> kColoresCycle = {
    0x000000FF,  // red
    0x000080FF,  // orange
    0x0000FFFF,  // yellow
    0x0000FF00,  // green
    0x00FF0000,  // blue
};

constexpr forms::Color coloresBack(int cell) { return kColoresCycle[std::size_t((cell - 1) % 5)]; }

}  // namespace designs
