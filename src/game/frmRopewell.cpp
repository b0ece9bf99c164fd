/*
 * Sets up the board window and keeps its phrase and theme display in step with Module1. Form_Load
 * connects the control events to member handlers and resets the state of a game; from then on two
 * timers copy the phrase and the theme into the controls. They cooperate through a flag rather
 * than by calling each other: tmrWord_Timer sees Tema_Cambiado and enables tmrTheme, whose tick
 * copies the theme, clears the flag and switches itself off.
 */
#include "game/frmRopewell.h"

#include "pictures.h"

using namespace forms;

frmRopewell::frmRopewell(Application& app, Module1& state, const Windows& others)
    : FormWith(app, QStringLiteral("frmRopewell")), module1(state), windows(others)
{
}

void frmRopewell::designForm()
{
    setCaption(QStringLiteral("ROPEWELL Tevanor"));
    setClientSize(12255, 5295);
    setStartUpPosition(StartUpPosition::CenterScreen);
    setBorderStyle(BorderStyle::Sizable);
    setMaxButton(false);
    setBackColor(kWhite);
    setIcon(pictures::ProgramIcon);
}

bool frmRopewell::isAllowedLetter(const QString& text)
{
    // Rejects empty text before front() is called, and also a character outside the basic plane,
    // which takes two UTF-16 units.
    if (text.size() != 1)
        return false;
    const char16_t ch = text.front().unicode();
    // Explicit ranges keep out other accented letters, such as Á, which a Unicode letter test
    // would accept.
    return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z') || (ch >= u'0' && ch <= u'9') || ch == u'Ñ'
           || ch == u'ñ';
}

void frmRopewell::wireHandlers()
{
    // The controls are new at every load, so the handlers have to be attached again each time.
    c->cmdGame.onClick = [this] { cmdGame_Click(); };
    c->cmdConfirm.onClick = [this] { cmdConfirm_Click(); };
    c->txtTheme.onKeyPress = [this](std::int16_t& key) { txtTheme_KeyPress(key); };
    c->txtTheme.onDblClick = [this] { txtTheme_DblClick(); };
    c->tmrAuto.onTimer = [this] { tmrAuto_Timer(); };
    c->tmrWord.onTimer = [this] { tmrWord_Timer(); };
    c->tmrTheme.onTimer = [this] { tmrTheme_Timer(); };
    c->tmrPermit.onTimer = [this] { tmrPermit_Timer(); };
    c->cmdOk.onClick = [this] { cmdOk_Click(); };
    c->txtLetter.onKeyPress = [this](std::int16_t& key) { txtLetter_KeyPress(key); };
    c->tmrStrike.onTimer = [this] { tmrStrike_Timer(); };
    c->tmrPlay.onTimer = [this] { tmrPlay_Timer(); };
    c->tmrRopewell.onTimer = [this] { tmrRopewell_Timer(); };
    c->mnuMenuNew.onClick = [this] { mnuMenuNew_Click(); };
    c->cmdNewGame.onClick = [this] { cmdNewGame_Click(); };
    c->mnuMenuBack.onClick = [this] { mnuMenuBack_Click(); };
    c->mnuMenuTheme.onClick = [this] { mnuMenuTheme_Click(); };
    c->mnuMenuExit.onClick = [this] { mnuMenuExit_Click(); };
    c->mnuMenuColors.onClick = [this] { mnuMenuColors_Click(); };
    c->mnuHelpAyuda.onClick = [this] { mnuHelpAyuda_Click(); };
    c->mnuHelpAbout.onClick = [this] { mnuHelpAbout_Click(); };
    c->tmrPasos.onTimer = [this] { tmrPasos_Timer(); };
    c->mnuMenuLessons.onClick = [this] { mnuMenuLessons_Click(); };
    c->tmrSusp.onTimer = [this] { tmrSusp_Timer(); };
    c->mnuMenuTime.onClick = [this] { mnuMenuTime_Click(); };
    c->cmdMore.onClick = [this] { cmdMore_Click(); };
    c->cmdMore2.onClick = [this] { cmdMore2_Click(); };
    c->tmrDiseno.onTimer = [this] { tmrDiseno_Timer(); };
}

void frmRopewell::Form_Load()
{
    wireHandlers();

    if (module1.Jugadores == 0 || module1.Jugadores == 1)
        c->lblTurn.setVisible(false);
    c->txtTheme.setText(module1.Tema);
    module1.Juego_Abierto = kFalse;
    // Largo_Frase goes to 0 along with the phrase, since tmrWord_Timer trusts that length to
    // decide which cells to fill.
    module1.Frase_Secreta.clear();
    Letra_Encontrada = 0;
    Letras_Descubiertas = 0;
    module1.Largo_Frase = 0;
    Paso = 1;
    module1.Pasos_Visibles = kTrue;
    c->mnuMenuLessons.setChecked(true);
    // The menu entry stops the animation, so its check mark is the inverse of Animacion_Activa.
    c->mnuMenuTime.setChecked(module1.Animacion_Activa == kFalse);

    // A request raised for the last board must not reach this one: a stale automatic confirmation
    // would open a game with no phrase.
    module1.Tema_Automatico = kFalse;
    module1.Respuesta_Pendiente = kFalse;
    module1.Tema_Cambiado = kFalse;
    txtAlfa.clear();
}

// ---- Phrase layout and theme refresh ----

void frmRopewell::tmrWord_Timer()
{
    if (module1.Tema_Cambiado == kTrue)
        c->tmrTheme.setEnabled(true);
    c->lblWords.setCaption(module1.Frase_Secreta);
    for (int i = 1; i <= c->lblLetter.count(); ++i) {
        // Cells past the phrase are left untouched. For "EL SOL", length 6, cells 1 to 6 are
        // written, the underline of cell 3 is hidden for the space, and cells 7 to 42 stay as they
        // were.
        if (module1.Largo_Frase >= i) {
            // Cells count from 1 but mid() counts from 0, hence i - 1.
            Caracter_Frase = c->lblWords.caption().mid(i - 1, 1);
            c->lblLetter(i).setCaption(Caracter_Frase);
            c->lnLetter(i).setVisible(Caracter_Frase != QStringLiteral(" "));
        }
    }
}

void frmRopewell::tmrTheme_Timer()
{
    c->txtTheme.setText(module1.Tema);
    module1.Tema_Cambiado = kFalse;
    c->tmrTheme.setEnabled(false);
}
