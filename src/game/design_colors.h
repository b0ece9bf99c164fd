#pragma once

#include "forms/types.h"

#include <array>
#include <cstdint>
#include <optional>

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

struct CellColors {
    forms::Color back;
    forms::Color text;
};

// The colours of letter cell `cell` (from 1) in `design`; none for a value that is no design, whose
// cells keep the colours they have.
constexpr std::optional<CellColors> cellColors(std::int16_t design, int cell)
{
    switch (design) {
    case kNormal:
        return CellColors{forms::kWhite, forms::kBlack};
    case kColores:
        return CellColors{coloresBack(cell), forms::kBlack};
    case kWhiteBlack:
        return CellColors{forms::kBlack, forms::kWhite};
    default:
        return std::nullopt;
    }
}

}  // namespace designs
