/*
 * Runs the dialog for a whole answer, from typing to the hand-over to the board. Key presses,
 * double clicks and timer ticks go to the entry logic of the base class, and OK passes
 * confirmAnswer to submitEntry as the step that follows. A Yes stores the text in the shared
 * Module1 and raises a flag; the board's permit timer later compares it with the secret phrase.
 * Cancelling writes nothing there.
 */
#include "phrase/frmWTime.h"

#include "forms/design.h"
#include "pictures.h"

using namespace forms;
using namespace forms::design;

frmWTimeControls::frmWTimeControls(Form& form)
    : NAMED(Shape1), NAMED(Label1), NAMED(Label4), NAMED(lblLettersLimit), NAMED(txtWord), NAMED(cmdOk),
      NAMED(cmdCancel), NAMED(Timer1)
{
    filled(Shape1, 0, 0, 9255, 1455, kWindowBackground);
    label(Label1, 120, 0, 4695, 375, QStringLiteral("ESCRIBA LA RESPUESTA QUE SE PIENSA:"), calibri(14.25));
    label(Label4, 6360, 0, 2775, 255, QStringLiteral("(ESCRIBA CON MAYÚSCULA)"), calibri(12), 0x00000080);
    label(lblLettersLimit, 120, 720, 2055, 255, PhraseEntry::counterCaption(0), calibri(12));

    textBox(txtWord, 120, 360, 9015, 405, kWhite, calibri(12));
    // The same limit as for the secret phrase, so any phrase that can be set can also be answered
    // in full.
    txtWord.setMaxLength(kPhraseLimit);
    txtWord.setTabIndex(1);
    graphical(cmdOk, 6600, 840, 2415, 375, QStringLiteral("OK"), 0x00FF0000, calibri(14.25, Italic));
    cmdOk.setTabIndex(3);
    graphical(cmdCancel, 4080, 840, 2415, 375, QStringLiteral("CANCELAR"), 0x00FF8080, calibri(12, Italic));
    cmdCancel.setTabIndex(4);

    timer(Timer1, 10);
}

// The state is held by reference, so it must outlive the window; what is written here is what the
// board's timers poll.
frmWTime::frmWTime(Application& app, Module1& state, const Windows& others)
    : PhraseDialog(app, QStringLiteral("frmWTime"), others), module1(state)
{
}

QString frmWTime::confirmationPrompt() { return QStringLiteral("¿Está seguro?, Perderá si se equivoca."); }

void frmWTime::designForm()
{
    setBorderStyle(BorderStyle::FixedSingle);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(9255, 1455);
    setStartUpPosition(StartUpPosition::CenterOwner);
    setBackColor(kWhite);
    setIcon(pictures::ProgramIcon);
}

void frmWTime::wireHandlers()
{
    c->txtWord.onKeyPress = [this](std::int16_t& key) { txtWord_KeyPress(key); };
    c->txtWord.onDblClick = [this] { txtWord_DblClick(); };
    c->Timer1.onTimer = [this] { Timer1_Timer(); };
    c->cmdOk.onClick = [this] { cmdOk_Click(); };
    c->cmdCancel.onClick = [this] { cmdCancel_Click(); };
    onCloseRequest = [this] { cmdCancel_Click(); };  // a close button a window manager draws anyway
}

void frmWTime::Form_Load()
{
    // Each load creates new controls with no handlers, so the wiring has to be repeated every
    // time.
    wireHandlers();

    setCaption(themeCaption(module1.Tema));
}

// ---- Key filter and counter ----

void frmWTime::txtWord_KeyPress(std::int16_t& KeyAscii) { pressKey(KeyAscii); }

void frmWTime::txtWord_DblClick() { emptyEntry(); }

void frmWTime::Timer1_Timer() { followEntry(); }

// ---- "OK" and "CANCELAR" ----

void frmWTime::cmdOk_Click() { submitEntry([this] { confirmAnswer(); }); }

// A wrong answer loses the game: only Yes hands it to the board, for the verdict at its next tick.
void frmWTime::confirmAnswer()
{
    // An empty result is not a No: the window went away while the question was open, so its
    // controls must not be read after it.
    const auto answer = msgBox(confirmationPrompt(), MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("AVISO"));
    if (!answer)
        return;  // the window was closed while the box waited
    if (*answer != MsgAnswer::Yes)
        return;
    // The board compares this with Frase_Secreta by QString equality, so case and spaces count.
    // The text is stored before the flag is raised because the flag announces it as ready.
    module1.Respuesta_Completa = c->txtWord.text();
    module1.Respuesta_Pendiente = kTrue;
    handBack();
}

void frmWTime::cmdCancel_Click() { handBack(); }
