/*
 * Builds the board's controls in their designed state: places, captions, colours, visibility, tab
 * order, timers and menus. The constructor does it in one pass, taking the places shared with the
 * help picture from board::places and writing the others in twips on the spot. Controls that
 * belong to a later stage of play start hidden or disabled, and the board's handlers change them
 * afterwards. Stacking comes from the declaration order in the header, so the order of the calls
 * here does not affect which control covers which.
 */
#include "game/frmRopewellControls.h"

#include "forms/design.h"
#include "game/board_places.h"

#include <array>
#include <cstddef>

using namespace forms;
using namespace forms::design;
namespace places = board::places;

namespace {

// Blue is the high byte of a colour, so 0x80 there gives a dark blue.
constexpr Color kBlueStroke = 0x00800000;  // the fright strokes

}  // namespace

// C++ initialises members in the order the struct declares them, whatever the order of this list.
// To restack a control, move its declaration; moving its NAMED entry changes nothing.
frmRopewellControls::frmRopewellControls(Form& form)
    : NAMED(Shape9), NAMED(lblTema), NAMED(lblTheme), NAMED(shpPaso2), NAMED(Shape14), NAMED(shpTurn),
      NAMED(lblTurn), NAMED(lblPlayer), NAMED(lblStrike), NAMED(Shape1), NAMED(Shape2),
      NAMED(Shape3), NAMED(Shape4), NAMED(Shape5), NAMED(Shape6), NAMED(Shape7), NAMED(Shape8), NAMED(Shape10),
      NAMED(lblLetter), NAMED(lnLetter), NAMED(lblRe),
      NAMED(lblWords), NAMED(lblGame), NAMED(Shape12), NAMED(Line8), NAMED(cmdMore), NAMED(cmdMore2),
      NAMED(Shape13), NAMED(Shape15), NAMED(Line1), NAMED(Line2), NAMED(Shape16), NAMED(Plataforma),
      NAMED(lnPalo1), NAMED(Palo1), NAMED(Palo2), NAMED(LnSoga1), NAMED(prt2), NAMED(prt3), NAMED(prt5),
      NAMED(prt6), NAMED(prt8), NAMED(prt4), NAMED(LnSoga2), NAMED(prt1), NAMED(prt7), NAMED(Line4), NAMED(Line6),
      NAMED(Line5), NAMED(shpPaso1), NAMED(shpPaso3), NAMED(shpPaso4), NAMED(txtLetter), NAMED(cmdOk),
      NAMED(txtTheme), NAMED(cmdConfirm), NAMED(cmdGame), NAMED(cmdNewGame), NAMED(Frame2), NAMED(tmrPlay),
      NAMED(tmrStrike), NAMED(tmrAuto), NAMED(tmrSusp), NAMED(tmrDiseno),
      NAMED(tmrWord), NAMED(tmrTheme), NAMED(tmrPasos), NAMED(tmrRopewell), NAMED(tmrPermit), NAMED(mnuMenu),
      NAMED(mnuMenuNew), NAMED(mnuMenuBack), NAMED(mnuMenuTheme), NAMED(mnuMenuExit), NAMED(mnuOptions),
      NAMED(mnuMenuLessons), NAMED(mnuMenuTime), NAMED(mnuMenuColors), NAMED(mnuHelp), NAMED(mnuHelpAyuda),
      NAMED(mnuHelpAbout)
{
    // Letter board: three rows of 14 cells, each with its underline.
    for (int i = 1; i <= lblLetter.count(); ++i) {
        Label& cell = lblLetter(i);
        // Cell 15 opens the second row: row 1, column 0, at left 3600 and top 2160 + 720 = 2880.
        // Its underline runs at 2880 + 480 = 3360, from 3600 to 4080.
        label(cell, places::letterCell(i), QString(), calibri(21.75), kBlack, Align::Center);
        opaque(cell, kWhite);
        // The word timer writes the phrase's characters into these cells while they are still
        // hidden, so showing a cell is what reveals its letter.
        cell.setVisible(false);
        Line& underline = lnLetter(i);
        line(underline, places::letterUnderline(i), kBlack, 2);
        underline.setVisible(false);
    }
    outline(Shape10, places::Shape10);

    // Strike row.
    for (int k = 1; k <= lblStrike.count(); ++k) {
        label(lblStrike(k), places::strikeCell(k), QString(), calibri(27.75), kBlack, Align::Center);
        opaque(lblStrike(k), board::kBoxBlue);
        // The frame takes exactly the cell's place and stays visible because it is declared after
        // the cells. Cell 8 starts at 3360 + 720 * 7 = 8400 and ends at 9015, just short of the
        // turn display at 9120.
        outline(strikeFrame(k), places::strikeCell(k));
    }

    // Letter entry.
    textBox(txtLetter, places::txtLetter, board::kBoxBlue, calibri(30));
    txtLetter.setBorder(false);
    txtLetter.setAlignment(Align::Center);
    // Matches isAllowedLetter, which accepts exactly one character.
    txtLetter.setMaxLength(1);
    // The letter box, both labels used as buttons and OK all start disabled, so no guess can be
    // entered until a handler enables them.
    txtLetter.setEnabled(false);
    label(cmdMore, places::cmdMore, QStringLiteral("!"), calibri(20.25), kBlack, Align::Center);
    opaque(cmdMore, board::kButtonBlue);
    cmdMore.setEnabled(false);
    label(cmdMore2, places::cmdMore2, QStringLiteral("+"), calibri(20.25), kBlack, Align::Center);
    opaque(cmdMore2, board::kButtonBlue);
    cmdMore2.setEnabled(false);
    line(Line8, places::Line8);
    outline(Shape12, places::Shape12);
    graphical(cmdOk, places::cmdOk, QStringLiteral("OK"), board::kButtonBlue, calibri(15.75));
    cmdOk.setEnabled(false);
    outline(Shape13, places::Shape13);

    // Theme row.
    label(lblTema, places::lblTema, QStringLiteral("Tema:"), calibri(18), board::kThemeText);
    textBox(txtTheme, places::txtTheme, board::kBoxBlue, calibri(15.75));
    txtTheme.setBorder(false);
    txtTheme.setEnabled(false);
    // Covers the same strip as txtTheme but starts 120 twips further right; both end at 11295
    // (4560 + 6735 and 4440 + 6855). The text box is stacked above it.
    label(lblTheme, 4560, 1170, 6735, 390, QString(), calibri(15.75));
    lblTheme.setVisible(false);
    graphical(cmdConfirm, places::cmdConfirm, QStringLiteral("OK"), board::kButtonBlue, calibri(12));
    cmdConfirm.setEnabled(false);
    outline(Shape14, places::Shape14);
    // Filled last in this group, yet it stays behind the row because it is the first control
    // declared.
    filled(Shape9, places::Shape9, board::kBoxBlue);

    // Answer line, shown at a death.
    label(lblRe, 3480, 1680, 1455, 375, QStringLiteral("RESPUESTA:"), calibri(14.25), 0x000000C0);
    lblRe.setVisible(false);
    // Holds the whole phrase during play, not only at a death: tmrWord_Timer sets this caption and
    // reads the characters back from it. Only its hidden state keeps the answer off the board.
    label(lblWords, 4920, 1680, 7095, 375, QString(), calibri(14.25), 0x000000C0);
    lblWords.setVisible(false);

    // Game button, status caption and turn display.
    graphical(cmdGame, 8940, 4500, 3015, 420, QStringLiteral("JUGAR"), kWhite, calibri(14.25));
    // Occupies the same rectangle as cmdGame and is stacked above it, so it must stay hidden while
    // cmdGame is to be clicked.
    graphical(cmdNewGame, places::cmdNewGame, QStringLiteral("NUEVO JUEGO"), kWhite, calibri(14.25));
    cmdNewGame.setVisible(false);
    outline(Shape15, places::Shape15);
    label(lblGame, places::lblGame, QStringLiteral("NUEVO JUEGO >>>"), calibri(27.75, Italic),
          board::kCaptionBlue);
    filled(shpTurn, places::shpTurn, board::kButtonBlue);
    label(lblTurn, 9120, 120, 735, 255, QStringLiteral("SIGUE:"), calibri(9.75), kBlack, Align::Center);
    label(lblPlayer, places::lblPlayer, QStringLiteral("Turno libre"), calibri(24), kBlack, Align::Center);

    // Separators and frames.
    line(Line1, places::Line1, board::kLineBlue, 5);
    line(Line2, places::Line2, board::kLineBlue, 5);
    outline(Shape16, places::Shape16);

    // Step-hint frames.
    outline(shpPaso1, 8880, 4440, 3135, 540, board::kLineBlue, 5);
    outline(shpPaso2, 3410, 1125, 8680, 480, board::kLineBlue, 5);
    outline(shpPaso3, 90, 80, 1260, 825, board::kLineBlue, 3);
    outline(shpPaso4, 1380, 80, 1785, 825, board::kLineBlue, 3);
    for (Shape* hint : {&shpPaso1, &shpPaso2, &shpPaso3, &shpPaso4})
        hint->setVisible(false);

    // Gallows.
    filled(Plataforma, places::Plataforma, board::kPlatform, 2);
    filled(Palo1, places::Palo1, board::kWood, 2);
    filled(Palo2, places::Palo2, board::kWood, 2);
    line(lnPalo1, places::lnPalo1, board::kWood, 7);
    line(LnSoga1, places::LnSoga1, board::kRope, 5);

    // Figure: hidden but for the box under its feet.
    filled(prt1, places::prt1, kWhite, 3);
    prt1.setShape(ShapeKind::Circle);
    label(prt7, places::prt7, QStringLiteral("- -"), font(QStringLiteral("Comic Sans MS"), 12, Bold),
          kBlack, Align::Center);
    line(LnSoga2, places::LnSoga2, board::kRope, 7);
    line(prt2, places::prt2, kBlack, 3);
    line(prt3, places::prt3, kBlack, 3);
    line(prt4, places::prt4, kBlack, 3);
    // The legs start where the body ends, at 3120, and spread 120 twips to either side down to
    // 4320, the top of the box, so the figure stands on it. Moving prt2 or prt8 means moving these
    // too.
    line(prt5, 1920, 3120, 1800, 4320, kBlack, 3);
    line(prt6, 1920, 3120, 2040, 4320, kBlack, 3);
    line(Line4, 2040, 1800, 2040, 1560, kBlueStroke, 2);
    line(Line5, 2100, 1620, 2100, 1860, kBlueStroke, 2);
    line(Line6, 2160, 1920, 2160, 1680, kBlueStroke, 2);
    // The list type is spelled out because the pointers are of different control classes, from
    // which a plain braced list could not deduce one type.
    for (Control* part : std::initializer_list<Control*>{&prt1, &prt7, &LnSoga2, &prt2, &prt3, &prt4, &prt5, &prt6,
                                                         &Line4, &Line5, &Line6})
        part->setVisible(false);
    filled(prt8, places::prt8, board::kFootBox, 2);

    // Keyboard order; hidden and disabled controls are skipped.
    cmdOk.setTabIndex(0);
    cmdConfirm.setTabIndex(1);
    txtLetter.setTabIndex(2);
    txtTheme.setTabIndex(3);
    cmdNewGame.setTabIndex(4);
    // In the designed state the five controls ahead of this one are disabled or hidden, which
    // makes it the first stop for the keyboard.
    cmdGame.setTabIndex(5);

    // Timers.
    Frame2.setGeometry(6240, 5040, 3015, 615);
    Frame2.setVisible(false);
    for (Timer* t : {&tmrPlay, &tmrStrike, &tmrAuto, &tmrSusp, &tmrDiseno, &tmrWord, &tmrTheme, &tmrPasos})
        t->setContainer(Frame2);
    timer(tmrPlay, 10);
    timer(tmrStrike, 400, false);
    timer(tmrAuto, 10);
    timer(tmrSusp, 500);
    timer(tmrDiseno, 100);
    timer(tmrWord, 100);
    // A theme change passes through two timers, tmrWord and then this one, so the text box can lag
    // Module1 by about two intervals.
    timer(tmrTheme, 100);
    timer(tmrPasos, 100);
    timer(tmrRopewell, 100);
    timer(tmrPermit, 100);

    // Menus.
    mnuMenu.setCaption(QStringLiteral("Menu"));
    menuEntry(mnuMenuNew, mnuMenu, QStringLiteral("Nuevo Juego"), Shortcut::F2);
    menuEntry(mnuMenuBack, mnuMenu, QStringLiteral("Reelegir Turnos"));
    menuEntry(mnuMenuTheme, mnuMenu, QStringLiteral("Borrar Tema"));
    menuEntry(mnuMenuExit, mnuMenu, QStringLiteral("Salir"));
    mnuOptions.setCaption(QStringLiteral("Opciones"));
    menuEntry(mnuMenuLessons, mnuOptions, QStringLiteral("Señalar Pasos"), Shortcut::F3);
    mnuMenuLessons.setChecked(true);
    menuEntry(mnuMenuTime, mnuOptions, QStringLiteral("Detener Animación"));
    // Holds only until Form_Load, which sets the mark again from Animacion_Activa.
    mnuMenuTime.setChecked(true);
    menuEntry(mnuMenuColors, mnuOptions, QStringLiteral("Cambiar Diseño"));
    mnuHelp.setCaption(QStringLiteral("Ayuda"));
    menuEntry(mnuHelpAyuda, mnuHelp, QStringLiteral("Ver la Ayuda"), Shortcut::F1);
    menuEntry(mnuHelpAbout, mnuHelp, QStringLiteral("Acerca de Ropewell"));
}

Shape& frmRopewellControls::strikeFrame(int k)
{
    // The frames are eight separate members, not a control array, so this table maps a number to a
    // member. Its order must follow the row, and a larger kStrikeCells would need more entries,
    // since missing ones would be null.
    const std::array<Shape*, board::kStrikeCells> frames = {&Shape1, &Shape2, &Shape3, &Shape4,
                                                            &Shape5, &Shape6, &Shape7, &Shape8};
    // For k = 0 the cast turns -1 into a huge index and for k = 9 the index is 8; at() throws for
    // both.
    return *frames.at(std::size_t(k - 1));
}
