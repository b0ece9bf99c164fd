// The figure, and the two ends of a game: the victory and the death, each in its colour scheme.
#include "game/frmRopewell.h"

using namespace forms;

// ---- Victory ----

void frmRopewell::showVictory()
{
    // The caption doubles as a signal. tmrRopewell_Timer keeps ticking after a win and compares
    // against this exact text before it draws the seventh-strike face, so the two literals must
    // stay equal.
    c->lblGame.setCaption(QStringLiteral("¡SALVADO!"));
    stopStrikeFlash();
    paintMarkers(Scheme::Victory);
    c->prt7.setCaption(QStringLiteral("- -"));
    c->Line4.setVisible(false);
    c->Line5.setVisible(false);
    c->Line6.setVisible(false);
    paintInputs(Scheme::Victory);
    // tmrPermit_Timer works out OK's state again from this flag, so disabling the button alone
    // would not settle it. With the flag down, tmrPasos_Timer also leaves Paso at 5, which frames
    // shpPaso1.
    module1.Juego_Abierto = kFalse;
    Paso = 5;
    c->cmdOk.setEnabled(false);
    c->cmdMore.setEnabled(false);
    c->cmdMore2.setEnabled(false);
    c->txtLetter.setEnabled(false);
    c->cmdNewGame.setFocus();
}

// Recolours by moving whole channels, with blue in the high byte, green in the middle and red in
// the low one. For example, 0x00FF8080 becomes 0x0080FF80 for Victory and 0x008080FF for Death; a
// grey stays as it is.
forms::Color frmRopewell::schemeColor(Color designed, Scheme scheme)
{
    const Color r = Color(red(designed)), g = Color(green(designed)), b = Color(blue(designed));
    if (scheme == Scheme::Victory)
        return (g << 16) | (b << 8) | r;  // blue and green swapped
    return (r << 16) | (g << 8) | b;      // blue and red swapped
}

// The board's frame and markers in the colours of the end of a game.
void frmRopewell::paintMarkers(Scheme scheme)
{
    for (int k = 1; k <= c->lblStrike.count(); ++k)
        c->lblStrike(k).setBackColor(schemeColor(board::kBoxBlue, scheme));
    c->shpTurn.setBackColor(schemeColor(board::kButtonBlue, scheme));
    c->lblGame.setForeColor(schemeColor(board::kCaptionBlue, scheme));
    c->Line1.setBorderColor(schemeColor(board::kLineBlue, scheme));
    c->Line2.setBorderColor(schemeColor(board::kLineBlue, scheme));
    for (Shape* hint : {&c->shpPaso1, &c->shpPaso2, &c->shpPaso3, &c->shpPaso4})
        hint->setBorderColor(schemeColor(board::kLineBlue, scheme));
}

void frmRopewell::paintInputs(Scheme scheme)
{
    c->cmdMore.setBackColor(schemeColor(board::kButtonBlue, scheme));
    c->cmdMore2.setBackColor(schemeColor(board::kButtonBlue, scheme));
    c->cmdOk.setBackColor(schemeColor(board::kButtonBlue, scheme));
    c->cmdConfirm.setBackColor(schemeColor(board::kButtonBlue, scheme));
    c->txtLetter.setBackColor(schemeColor(board::kBoxBlue, scheme));
    c->txtTheme.setBackColor(schemeColor(board::kBoxBlue, scheme));
    c->Shape9.setBackColor(schemeColor(board::kBoxBlue, scheme));
}

// ---- Figure and death ----

void frmRopewell::tmrRopewell_Timer()
{
    // The strike cells are the figure's only input: any text counts, whether a wrong letter or a
    // character of the loss word. Cells emptied by a right whole answer hide their parts again at
    // the next tick.
    auto filledCell = [this](int k) { return !c->lblStrike(k).caption().isEmpty(); };

    c->prt1.setVisible(filledCell(1));
    c->prt7.setVisible(filledCell(1));
    c->LnSoga2.setVisible(filledCell(1));
    c->prt2.setVisible(filledCell(2));
    c->prt3.setVisible(filledCell(3));
    c->prt4.setVisible(filledCell(4));
    c->prt5.setVisible(filledCell(5));
    c->prt6.setVisible(filledCell(6));
    if (filledCell(7) && c->lblGame.caption() != QStringLiteral("¡SALVADO!")) {
        c->prt7.setCaption(QStringLiteral("o o"));
        c->Line4.setVisible(true);
        c->Line5.setVisible(true);
        c->Line6.setVisible(true);
    }
    if (!filledCell(c->lblStrike.count()))
        c->prt8.setVisible(true);
    else if (module1.Juego_Abierto == kTrue)  // a game ends once: a win in the last tick stands
        deathSequence();
}

void frmRopewell::deathSequence()
{
    c->prt8.setVisible(false);
    c->lblGame.setCaption(QStringLiteral("¡MUERTO!"));
    c->cmdOk.setEnabled(false);
    c->cmdMore.setEnabled(false);
    c->cmdMore2.setEnabled(false);
    c->txtLetter.setEnabled(false);

    // Only heights change, so the figure drops straight down. The parts must still meet: body and
    // arms start at 2520, and the legs start at 3360, where the body ends.
    c->LnSoga2.setY1(2520);
    c->LnSoga2.setY2(2520);
    c->prt1.setTop(1920);
    c->prt2.setY1(2520);
    c->prt2.setY2(3360);
    for (Line* arm : {&c->prt3, &c->prt4}) {
        arm->setY1(2520);
        arm->setY2(3480);
    }
    for (Line* leg : {&c->prt5, &c->prt6}) {
        leg->setY1(3360);
        leg->setY2(4560);
    }
    c->prt7.setTop(2160);

    // The same tick has just written "o o" and shown these three lines for the seventh cell, so
    // both are undone here.
    c->prt7.setCaption(QStringLiteral("x x"));
    c->Line4.setVisible(false);
    c->Line5.setVisible(false);
    c->Line6.setVisible(false);
    stopStrikeFlash();
    paintMarkers(Scheme::Death);
    paintInputs(Scheme::Death);
    module1.Juego_Abierto = kFalse;
    Paso = 5;
    c->lblRe.setVisible(true);
    c->lblWords.setVisible(true);
    c->cmdNewGame.setFocus();
    // The cells stay filled, so another tick would put "o o" back over "x x".
    c->tmrRopewell.setEnabled(false);
}
