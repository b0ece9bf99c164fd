#include "phrase/frmWTime.h"

#include "forms/design.h"

using namespace forms;
using namespace forms::design;

frmWTimeControls::frmWTimeControls(Form& form)
    : NAMED(Shape1), NAMED(Label1), NAMED(Label4), NAMED(lblLettersLimit), NAMED(txtWord), NAMED(cmdOk),
      NAMED(cmdCancel), NAMED(Timer1)
{
    filled(Shape1, 0, 0, 9255, 1455, kWindowBackground);
    label(Label1, 120, 0, 4695, 375, QStringLiteral("ESCRIBA LA RESPUESTA QUE SE PIENSA:"), calibri(14.25));
    label(Label4, 6360, 0, 2775, 255, QStringLiteral("(ESCRIBA CON MAYÚSCULA)"), calibri(12), 0x00000080);
    label(lblLettersLimit, 120, 720, 2055, 255, QStringLiteral("CARACTERES: 0/42"), calibri(12));

    textBox(txtWord, 120, 360, 9015, 405, kWhite, calibri(12));
    txtWord.setMaxLength(42);
    txtWord.setTabIndex(1);
    graphical(cmdOk, 6600, 840, 2415, 375, QStringLiteral("OK"), 0x00FF0000, calibri(14.25, Italic));
    cmdOk.setTabIndex(3);
    graphical(cmdCancel, 4080, 840, 2415, 375, QStringLiteral("CANCELAR"), 0x00FF8080, calibri(12, Italic));
    cmdCancel.setTabIndex(4);

    timer(Timer1, 10);
}

frmWTime::frmWTime(Application& app, Module1& state, const Windows& others)
    : FormWith(app, QStringLiteral("frmWTime")), module1(state), windows(others)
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
    setIcon(assets::PictureId::ProgramIcon);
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
    wireHandlers();

    setCaption(themeCaption(module1.Tema));
}

// ---- Key filter and counter ----

void frmWTime::txtWord_KeyPress(std::int16_t& KeyAscii)
{
    if (KeyAscii == kKeyEnter && c->cmdOk.enabled())
        cmdOk_Click();  // may unload the window: nothing below may touch the controls
    else
        KeyAscii = Verificar_Tecla(KeyAscii);
}

std::int16_t frmWTime::Verificar_Tecla(std::int16_t Tecla_Presionada)
{
    return filterKey(c->txtWord.text(), Tecla_Presionada);
}

void frmWTime::txtWord_DblClick() { c->txtWord.setText(QString()); }

void frmWTime::Timer1_Timer() { followEntry(c->txtWord, c->lblLettersLimit, c->cmdOk); }

// ---- "OK" and "CANCELAR" ----

void frmWTime::cmdOk_Click()
{
    // As in the phrase window: "OK" lags the entry by one tick of Timer1 and is enabled before its first,
    // so it takes only what Timer1 would let through.
    if (!canBeSubmitted(c->txtWord.text()))
        return;

    examineEntry(c->txtWord.text());

    if (Texto_Valido == kTrue) {
        const auto answer = msgBox(confirmationPrompt(), MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("AVISO"));
        if (!answer)
            return;  // the window was closed while the box waited
        if (*answer != MsgAnswer::Yes)
            return;
        module1.Respuesta_Completa = c->txtWord.text();
        module1.Respuesta_Pendiente = kTrue;
        // The controls are freed once this event ends; from here on nothing may touch them.
        unload();
        windows.frmRopewell->setEnabled(true);
        windows.frmRopewell->show();
    } else {
        if (!msgBox(refusalPrompt(), MsgButtons::Ok, MsgIcon::Exclamation, refusalTitle()))
            return;  // the window was closed while the box waited
    }
}

void frmWTime::cmdCancel_Click()
{
    unload();
    windows.frmRopewell->setEnabled(true);
    windows.frmRopewell->show();
}
