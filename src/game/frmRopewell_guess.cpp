// The letter permit, the letter guess with its strikes, and the turn.
#include "game/frmRopewell.h"

using namespace forms;

void frmRopewell::tmrPermit_Timer()
{
    // 1. The letter permit: OK only while a game is open and the box holds one allowed character.
    const bool okHadFocus = c->cmdOk.hasFocus();
    c->cmdOk.setEnabled(module1.Juego_Abierto == kTrue && isAllowedLetter(c->txtLetter.text()));
    // A second click on OK right after a guess took the focus from the letter box: the player goes on
    // typing there, not into the next control of the tab order.
    if (okHadFocus && !c->cmdOk.enabled() && module1.Juego_Abierto == kTrue)
        c->txtLetter.setFocus();

    // 2. The verdict on a pending whole answer.
    judgeWholeAnswer();
}

void frmRopewell::cmdOk_Click()
{
    if (!isAllowedLetter(c->txtLetter.text()) || lastStrikeWritten())
        return;
    Letra_Encontrada = 0;
    Letra_Actual = c->txtLetter.text();
    static const QString small = QStringLiteral("abcdefghijklmnñopqrstuvwxyz");
    static const QString capital = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ");
    for (int k = 0; k < small.size(); ++k) {
        if (c->txtLetter.text() == small.at(k)) {
            Letra_Actual = capital.at(k);
            break;
        }
    }

    cmdReLetra_Click();

    if (Letra_Repetida == kTrue) {
        if (!msgBox(QStringLiteral("Este caracter ya se escribió, intente otro."), MsgButtons::Ok,
                    MsgIcon::Information, QStringLiteral("MOVIMINTO REPETIDO")))
            return;  // the board was closed while the box waited
        c->txtLetter.setText(QString());
        // The game may have ended while the box waited; letter entry must not open again.
        if (module1.Juego_Abierto == kTrue)
            Paso = 3;
        Letra_Repetida = kFalse;
        return;
    }

    for (int i = 1; i <= c->lblLetter.count(); ++i) {
        if (c->lnLetter(i).visible() && c->lblLetter(i).caption() == Letra_Actual) {
            c->lblLetter(i).setVisible(true);
            Letra_Encontrada = 1;
            ++Letras_Descubiertas;
        }
    }
    c->txtLetter.setFocus();
    txtAlfa += Letra_Actual;
    c->txtLetter.setText(QString());
    cmdStrikes_Click();
    cmdWin_Click();
}

void frmRopewell::txtLetter_KeyPress(std::int16_t& KeyAscii)
{
    if (c->cmdOk.enabled() && KeyAscii == kKeyEnter)
        cmdOk_Click();
}

void frmRopewell::cmdReLetra_Click()
{
    Largo_Alfa = std::int16_t(txtAlfa.size());
    for (Posicion_Alfa = 1; Posicion_Alfa <= Largo_Alfa; ++Posicion_Alfa) {
        Letra_Probada = txtAlfa.mid(Posicion_Alfa - 1, 1);
        if (Letra_Probada == Letra_Actual)
            Letra_Repetida = kTrue;
    }
}

void frmRopewell::cmdStrikes_Click()
{
    if (Letra_Encontrada != 0)
        return;
    for (int k = 1; k <= c->lblStrike.count(); ++k) {
        if (c->lblStrike(k).caption().isEmpty()) {
            c->lblStrike(k).setCaption(Letra_Actual);
            c->Line1.setBorderColor(board::kStrikeRed);
            c->Line2.setBorderColor(board::kStrikeRed);
            if (k < c->lblStrike.count())
                c->tmrStrike.setEnabled(true);  // already running: it keeps its time
            return;
        }
    }
}

// The eighth strike is final: from the moment its cell is written until the figure's tick brings the
// death, no letter and no answer may still win.
bool frmRopewell::lastStrikeWritten() const { return !c->lblStrike(c->lblStrike.count()).caption().isEmpty(); }

void frmRopewell::tmrStrike_Timer()
{
    c->Line1.setBorderColor(board::kLineBlue);
    c->Line2.setBorderColor(board::kLineBlue);
    c->tmrStrike.setEnabled(false);
}

// The end of a game keeps the lines in its own colours: a flash still pending would turn them blue.
void frmRopewell::stopStrikeFlash() { c->tmrStrike.setEnabled(false); }

// ---- Turn rotation ----

void frmRopewell::cmdWin_Click()
{
    if (module1.Turno > module1.Jugadores) {
        module1.Turno = 1;
    } else {
        module1.Turno = std::int16_t(module1.Turno + 1);
        if (module1.Turno > module1.Jugadores)
            module1.Turno = 1;
    }
    if (Letras_Descubiertas == module1.Total_Letras)
        showVictory();
}

void frmRopewell::tmrPlay_Timer()
{
    if (module1.Turno == 1 && module1.Jugadores == 1)
        c->lblPlayer.setCaption(QStringLiteral("Turno libre"));
    else if (module1.Turno == 1)
        c->lblPlayer.setCaption(QStringLiteral("Jugador 1"));
    else if (module1.Turno >= 2 && module1.Turno <= 10)
        c->lblPlayer.setCaption(QStringLiteral("Jugador ") + QString::number(module1.Turno));
}
