// Game start and theme confirmation.
#include "game/frmRopewell.h"

using namespace forms;

void frmRopewell::cmdGame_Click()
{
    // The last caption of the playing family, so tmrSusp_Timer can carry on from it.
    c->lblGame.setCaption(QStringLiteral("JUGANDO..."));
    c->cmdGame.setVisible(false);
    c->cmdNewGame.setVisible(true);
    Paso = 2;
    c->cmdConfirm.setEnabled(true);
    c->txtTheme.setEnabled(true);
    c->txtTheme.setFocus();
    setEnabled(false);
    windows.frmWord->show();
}

void frmRopewell::cmdConfirm_Click()
{
    // After the end of a game, confirming only stores the theme; the game must not open again.
    if (Paso == 5) {
        module1.Tema = c->txtTheme.text();
        return;
    }
    module1.Juego_Abierto = kTrue;
    Paso = 3;
    // An automatic theme is already in Tema; the text box would overwrite it.
    if (module1.Tema_Automatico != kTrue)
        module1.Tema = c->txtTheme.text();
    c->txtLetter.setEnabled(true);
    c->cmdMore.setEnabled(true);
    c->cmdMore2.setEnabled(true);
    if (module1.Tema_Automatico == kTrue) {
        c->txtTheme.setVisible(false);
        c->lblTheme.setVisible(true);
        c->lblTheme.setCaption(module1.Tema);
        c->cmdConfirm.setEnabled(false);
    }
    c->txtLetter.setFocus();
}

void frmRopewell::txtTheme_KeyPress(std::int16_t& KeyAscii)
{
    if (KeyAscii == kKeyEnter)
        cmdConfirm_Click();
}

void frmRopewell::txtTheme_DblClick() { c->txtTheme.setText(QString()); }

void frmRopewell::tmrAuto_Timer()
{
    if (module1.Tema_Automatico == kTrue) {
        // cmdConfirm_Click reads Tema_Automatico, so the flag is lowered only afterwards. The
        // timer then has nothing left to wait for and stops.
        cmdConfirm_Click();
        module1.Tema_Automatico = kFalse;
        c->tmrAuto.setEnabled(false);
    }
}
