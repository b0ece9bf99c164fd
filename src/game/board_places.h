#pragma once

#include "forms/design.h"

// Where the board's controls lie, in twips, for those that the help picture sketches too: the board's
// controls and the sketch both take their places from here. The places of the other controls are
// written where the controls are built.
namespace board::places {

using forms::design::Place;
using forms::design::Segment;

// Letter entry.
inline constexpr Place txtLetter{130, 120, 920, 735};
inline constexpr Place cmdMore{1070, 240, 255, 615};   // "!"
inline constexpr Place cmdMore2{1070, 120, 255, 120};  // "+"
inline constexpr Segment Line8{1050, 120, 1050, 860};
inline constexpr Place Shape12{120, 110, 1195, 765};
inline constexpr Place cmdOk{1420, 120, 1695, 735};
inline constexpr Place Shape13{1410, 110, 1730, 765};

// The strike row, cell k from 1.
constexpr Place strikeCell(int k) { return {3360 + 720 * (k - 1), 120, 615, 735}; }

// Turn display.
inline constexpr Place shpTurn{9120, 120, 3015, 735};
inline constexpr Place lblPlayer{9360, 200, 2535, 615};

// Theme row.
inline constexpr Place Shape9{3360, 1080, 8775, 570};
inline constexpr Place lblTema{3480, 1120, 1095, 375};
inline constexpr Place txtTheme{4440, 1170, 6855, 390};
inline constexpr Place cmdConfirm{11360, 1170, 685, 390};
inline constexpr Place Shape14{11340, 1160, 715, 420};

// The letter board: rows of cells, cell i from 1, each underlined near its foot.
inline constexpr Place Shape10{3360, 1635, 8775, 3420};
inline constexpr int kLettersPerRow = 14;
constexpr Place letterCell(int i)
{
    const int row = (i - 1) / kLettersPerRow;
    const int column = (i - 1) % kLettersPerRow;
    return {3600 + 600 * column, 2160 + 720 * row, 495, 495};
}
constexpr Segment letterUnderline(int i)
{
    const Place cell = letterCell(i);
    return {cell.left, cell.top + 480, cell.left + 480, cell.top + 480};
}

// Status caption and the game buttons.
inline constexpr Place lblGame{3600, 4320, 4335, 615};
inline constexpr Place cmdNewGame{8940, 4500, 3015, 420};
inline constexpr Place Shape15{8925, 4485, 3045, 450};

// Separators and the gallows' frame.
inline constexpr Segment Line1{3240, 90, 3240, 5040};
inline constexpr Segment Line2{90, 960, 12120, 960};
inline constexpr Place Shape16{120, 1080, 3015, 3975};

// Gallows and figure.
inline constexpr Place Plataforma{240, 4680, 2775, 255};
inline constexpr Place Palo1{840, 1320, 135, 3375};
inline constexpr Place Palo2{840, 1200, 1575, 135};
inline constexpr Segment lnPalo1{960, 1800, 1440, 1320};
inline constexpr Segment LnSoga1{1920, 1200, 1920, 1920};
inline constexpr Place prt1{1560, 1680, 735, 615};  // head
inline constexpr Place prt7{1680, 1800, 495, 375};  // its face
inline constexpr Segment LnSoga2{1845, 2280, 1995, 2280};
inline constexpr Segment prt2{1920, 2280, 1920, 3120};  // body
inline constexpr Segment prt3{1920, 2280, 1680, 3240};  // arms
inline constexpr Segment prt4{1920, 2280, 2160, 3240};
inline constexpr Place prt8{1680, 4320, 495, 375};  // the box under the feet

}  // namespace board::places
