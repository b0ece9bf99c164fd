// The whole answer: its launchers "!" and "+", and the verdict on it.
#include "game/frmRopewell.h"

using namespace forms;

void frmRopewell::cmdMore_Click()
{
    setEnabled(false);
    windows.frmWTime->show();
}

void frmRopewell::cmdMore2_Click() { cmdMore_Click(); }

// Step 2 of tmrPermit. A right answer wins at once; a wrong one fills the strike cells with the loss
// word, and the figure timer's next tick turns that into the death. An answer that comes after the
// eighth strike is dropped.
void frmRopewell::judgeWholeAnswer()
{
    if (module1.Respuesta_Pendiente == kTrue && module1.Juego_Abierto == kTrue && !lastStrikeWritten()) {
        if (module1.Respuesta_Completa == module1.Frase_Secreta) {
            for (int k = 1; k <= c->lblStrike.count(); ++k)
                c->lblStrike(k).setCaption(QString());
            Letras_Descubiertas = module1.Total_Letras;
            for (int i = 1; i <= c->lblLetter.count(); ++i)
                if (c->lnLetter(i).visible())
                    c->lblLetter(i).setVisible(true);
            cmdWin_Click();
        } else {
            static const QString lossWord = QStringLiteral("-MUERTO-");
            for (int k = 1; k <= c->lblStrike.count(); ++k)
                c->lblStrike(k).setCaption(lossWord.mid(k - 1, 1));
        }
    }
    // Lowered on every tick: an answer pending while no game is open is dropped.
    module1.Respuesta_Pendiente = kFalse;
}
