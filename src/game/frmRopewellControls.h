#pragma once

#include "forms/form.h"
#include "game/module1.h"

// The board's colours of the blue scheme, which the end of a game recolours, and the gallows' own.
namespace board {
constexpr forms::Color kButtonBlue = 0x00FF8080;
constexpr forms::Color kBoxBlue = 0x00FFC0C0;
constexpr forms::Color kLineBlue = 0x00FF0000;
constexpr forms::Color kCaptionBlue = 0x00C00000;
constexpr forms::Color kStrikeRed = 0x000000FF;
constexpr forms::Color kThemeText = 0x00400000;
constexpr forms::Color kWood = 0x00000040;
constexpr forms::Color kRope = 0x0000C0C0;
constexpr forms::Color kPlatform = 0x00004080;
constexpr forms::Color kFootBox = 0x000040C0;

// One letter cell for each character of the longest phrase; the eighth strike is the death.
constexpr int kLetterCells = kPhraseLimit;
constexpr int kStrikeCells = 8;
}  // namespace board

// The board's controls, created afresh at every load in their designed state. Labels, shapes and lines
// are declared back to front, since that order is their stacking.
struct frmRopewellControls : forms::ControlSet {
    explicit frmRopewellControls(forms::Form& form);

    // Theme row band, and what lies on it.
    forms::Shape Shape9;
    forms::Label lblTema;
    forms::Label lblTheme;
    forms::Shape shpPaso2;
    forms::Shape Shape14;

    // Turn display.
    forms::Shape shpTurn;
    forms::Label lblTurn;
    forms::Label lblPlayer;

    // Strike row: each frame in front of its cell.
    forms::ControlArray<forms::Label, board::kStrikeCells> lblStrike;
    forms::Shape Shape1, Shape2, Shape3, Shape4, Shape5, Shape6, Shape7, Shape8;

    // Letter board.
    forms::Shape Shape10;
    forms::ControlArray<forms::Label, board::kLetterCells> lblLetter;
    forms::ControlArray<forms::Line, board::kLetterCells> lnLetter;

    // Answer line and status caption.
    forms::Label lblRe;
    forms::Label lblWords;
    forms::Label lblGame;

    // Letter entry frames and the "!" / "+" labels used as buttons.
    forms::Shape Shape12;
    forms::Line Line8;
    forms::Label cmdMore;
    forms::Label cmdMore2;
    forms::Shape Shape13;
    forms::Shape Shape15;

    // Separators and the gallows frame.
    forms::Line Line1;
    forms::Line Line2;
    forms::Shape Shape16;

    // Gallows and figure, back to front.
    forms::Shape Plataforma;
    forms::Line lnPalo1;
    forms::Shape Palo1;
    forms::Shape Palo2;
    forms::Line LnSoga1;
    forms::Line prt2;
    forms::Line prt3;
    forms::Line prt5;
    forms::Line prt6;
    forms::Shape prt8;
    forms::Line prt4;
    forms::Line LnSoga2;
    forms::Shape prt1;
    forms::Label prt7;
    forms::Line Line4;
    forms::Line Line6;
    forms::Line Line5;

    // Step-hint frames.
    forms::Shape shpPaso1;
    forms::Shape shpPaso3;
    forms::Shape shpPaso4;

    // Text boxes and buttons, above every graphic.
    forms::TextBox txtLetter;
    forms::CommandButton cmdOk;
    forms::TextBox txtTheme;
    forms::CommandButton cmdConfirm;
    forms::CommandButton cmdGame;
    forms::CommandButton cmdNewGame;

    // Timers: all but the last two sit in the hidden frame Frame2.
    forms::Frame Frame2;
    forms::Timer tmrPlay;
    forms::Timer tmrStrike;
    forms::Timer tmrAuto;
    forms::Timer tmrSusp;
    forms::Timer tmrDiseno;
    forms::Timer tmrWord;
    forms::Timer tmrTheme;
    forms::Timer tmrPasos;
    forms::Timer tmrRopewell;
    forms::Timer tmrPermit;

    // Menus.
    forms::MenuEntry mnuMenu;
    forms::MenuEntry mnuMenuNew;
    forms::MenuEntry mnuMenuBack;
    forms::MenuEntry mnuMenuTheme;
    forms::MenuEntry mnuMenuExit;
    forms::MenuEntry mnuOptions;
    forms::MenuEntry mnuMenuLessons;
    forms::MenuEntry mnuMenuTime;
    forms::MenuEntry mnuMenuColors;
    forms::MenuEntry mnuHelp;
    forms::MenuEntry mnuHelpAyuda;
    forms::MenuEntry mnuHelpAbout;

    // The frame of strike cell k, counted from 1; checked as the control arrays are, so an index
    // outside the row throws std::out_of_range.
    forms::Shape& strikeFrame(int k);
};
