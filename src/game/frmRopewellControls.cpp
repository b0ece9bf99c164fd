#include "game/frmRopewellControls.h"

#include "forms/design.h"

using namespace forms;
using namespace forms::design;

namespace {

constexpr Color kBlueStroke = 0x00800000;  // the fright strokes

}  // namespace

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
    for (int i = 1; i <= 42; ++i) {
        const board::Place place = board::letterCell(i);
        Label& cell = lblLetter(i);
        label(cell, place.left, place.top, place.width, place.height, QString(), calibri(21.75), kBlack, Align::Center);
        opaque(cell, kWhite);
        cell.setVisible(false);
        Line& underline = lnLetter(i);
        const board::Segment foot = board::letterUnderline(i);
        line(underline, foot.x1, foot.y1, foot.x2, foot.y2, kBlack, 2);
        underline.setVisible(false);
    }
    outline(Shape10, 3360, 1635, 8775, 3420);

    // Strike row.
    for (int k = 1; k <= 8; ++k) {
        const board::Place place = board::strikeCell(k);
        label(lblStrike(k), place.left, place.top, place.width, place.height, QString(), calibri(27.75), kBlack,
              Align::Center);
        opaque(lblStrike(k), board::kBoxBlue);
        outline(strikeFrame(k), place.left, place.top, place.width, place.height);
    }

    // Letter entry.
    textBox(txtLetter, 130, 120, 920, 735, board::kBoxBlue, calibri(30));
    txtLetter.setBorder(false);
    txtLetter.setAlignment(Align::Center);
    txtLetter.setMaxLength(1);
    txtLetter.setEnabled(false);
    label(cmdMore, 1070, 240, 255, 615, QStringLiteral("!"), calibri(20.25), kBlack, Align::Center);
    opaque(cmdMore, board::kButtonBlue);
    cmdMore.setEnabled(false);
    label(cmdMore2, 1070, 120, 255, 120, QStringLiteral("+"), calibri(20.25), kBlack, Align::Center);
    opaque(cmdMore2, board::kButtonBlue);
    cmdMore2.setEnabled(false);
    line(Line8, 1050, 120, 1050, 860);
    outline(Shape12, 120, 110, 1195, 765);
    graphical(cmdOk, 1420, 120, 1695, 735, QStringLiteral("OK"), board::kButtonBlue, calibri(15.75));
    cmdOk.setEnabled(false);
    outline(Shape13, 1410, 110, 1730, 765);

    // Theme row.
    label(lblTema, 3480, 1120, 1095, 375, QStringLiteral("Tema:"), calibri(18), board::kThemeText);
    textBox(txtTheme, 4440, 1170, 6855, 390, board::kBoxBlue, calibri(15.75));
    txtTheme.setBorder(false);
    txtTheme.setEnabled(false);
    label(lblTheme, 4560, 1170, 6735, 390, QString(), calibri(15.75));
    lblTheme.setVisible(false);
    graphical(cmdConfirm, 11360, 1170, 685, 390, QStringLiteral("OK"), board::kButtonBlue, calibri(12));
    cmdConfirm.setEnabled(false);
    outline(Shape14, 11340, 1160, 715, 420);
    filled(Shape9, 3360, 1080, 8775, 570, board::kBoxBlue);

    // Answer line, shown at a death.
    label(lblRe, 3480, 1680, 1455, 375, QStringLiteral("RESPUESTA:"), calibri(14.25), 0x000000C0);
    lblRe.setVisible(false);
    label(lblWords, 4920, 1680, 7095, 375, QString(), calibri(14.25), 0x000000C0);
    lblWords.setVisible(false);

    // Game button, status caption and turn display.
    graphical(cmdGame, 8940, 4500, 3015, 420, QStringLiteral("JUGAR"), kWhite, calibri(14.25));
    graphical(cmdNewGame, 8940, 4500, 3015, 420, QStringLiteral("NUEVO JUEGO"), kWhite, calibri(14.25));
    cmdNewGame.setVisible(false);
    outline(Shape15, 8925, 4485, 3045, 450);
    label(lblGame, 3600, 4320, 4335, 615, QStringLiteral("NUEVO JUEGO >>>"), calibri(27.75, Italic),
          board::kCaptionBlue);
    filled(shpTurn, 9120, 120, 3015, 735, board::kButtonBlue);
    label(lblTurn, 9120, 120, 735, 255, QStringLiteral("SIGUE:"), calibri(9.75), kBlack, Align::Center);
    label(lblPlayer, 9360, 200, 2535, 615, QStringLiteral("Turno libre"), calibri(24), kBlack, Align::Center);

    // Separators and frames.
    line(Line1, 3240, 90, 3240, 5040, board::kLineBlue, 5);
    line(Line2, 90, 960, 12120, 960, board::kLineBlue, 5);
    outline(Shape16, 120, 1080, 3015, 3975);

    // Step-hint frames.
    outline(shpPaso1, 8880, 4440, 3135, 540, board::kLineBlue, 5);
    outline(shpPaso2, 3410, 1125, 8680, 480, board::kLineBlue, 5);
    outline(shpPaso3, 90, 80, 1260, 825, board::kLineBlue, 3);
    outline(shpPaso4, 1380, 80, 1785, 825, board::kLineBlue, 3);
    for (Shape* hint : {&shpPaso1, &shpPaso2, &shpPaso3, &shpPaso4})
        hint->setVisible(false);

    // Gallows.
    filled(Plataforma, 240, 4680, 2775, 255, board::kPlatform, 2);
    filled(Palo1, 840, 1320, 135, 3375, board::kWood, 2);
    filled(Palo2, 840, 1200, 1575, 135, board::kWood, 2);
    line(lnPalo1, 960, 1800, 1440, 1320, board::kWood, 7);
    line(LnSoga1, 1920, 1200, 1920, 1920, board::kRope, 5);

    // Figure: hidden but for the box under its feet.
    filled(prt1, 1560, 1680, 735, 615, kWhite, 3);
    prt1.setShape(ShapeKind::Circle);
    label(prt7, 1680, 1800, 495, 375, QStringLiteral("- -"), font(QStringLiteral("Comic Sans MS"), 12, Bold),
          kBlack, Align::Center);
    line(LnSoga2, 1845, 2280, 1995, 2280, board::kRope, 7);
    line(prt2, 1920, 2280, 1920, 3120, kBlack, 3);
    line(prt3, 1920, 2280, 1680, 3240, kBlack, 3);
    line(prt4, 1920, 2280, 2160, 3240, kBlack, 3);
    line(prt5, 1920, 3120, 1800, 4320, kBlack, 3);
    line(prt6, 1920, 3120, 2040, 4320, kBlack, 3);
    line(Line4, 2040, 1800, 2040, 1560, kBlueStroke, 2);
    line(Line5, 2100, 1620, 2100, 1860, kBlueStroke, 2);
    line(Line6, 2160, 1920, 2160, 1680, kBlueStroke, 2);
    for (Control* part : std::initializer_list<Control*>{&prt1, &prt7, &LnSoga2, &prt2, &prt3, &prt4, &prt5, &prt6,
                                                         &Line4, &Line5, &Line6})
        part->setVisible(false);
    filled(prt8, 1680, 4320, 495, 375, board::kFootBox, 2);

    // Keyboard order; hidden and disabled controls are skipped.
    cmdOk.setTabIndex(0);
    cmdConfirm.setTabIndex(1);
    txtLetter.setTabIndex(2);
    txtTheme.setTabIndex(3);
    cmdNewGame.setTabIndex(4);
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
    mnuMenuTime.setChecked(true);
    menuEntry(mnuMenuColors, mnuOptions, QStringLiteral("Cambiar Diseño"));
    mnuHelp.setCaption(QStringLiteral("Ayuda"));
    menuEntry(mnuHelpAyuda, mnuHelp, QStringLiteral("Ver la Ayuda"), Shortcut::F1);
    menuEntry(mnuHelpAbout, mnuHelp, QStringLiteral("Acerca de Ropewell"));
}

Shape& frmRopewellControls::strikeFrame(int k)
{
    Shape* frames[] = {&Shape1, &Shape2, &Shape3, &Shape4, &Shape5, &Shape6, &Shape7, &Shape8};
    return *frames[k - 1];
}
