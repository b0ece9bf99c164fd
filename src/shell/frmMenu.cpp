/*
 * Asks how many players will say letters and keeps Module1's Jugadores in step with the choice on
 * screen. A timer does that work by polling: the option clicks only rearrange controls, while each
 * tick reads the selected option or the count box, stores the number and decides whether the
 * button may be pressed. The button itself sets the turn and theme and opens the board, so it
 * relies on the count a tick has already stored.
 */
#include "shell/frmMenu.h"

#include "forms/design.h"
#include "shell/leading_number.h"
#include "pictures.h"

#include <optional>

using namespace forms;
using namespace forms::design;

namespace {

constexpr Color kOptionBlue = 0x00FF8080;

}  // namespace

frmMenuControls::frmMenuControls(Form& form)
    : NAMED(Label1), NAMED(Label2), NAMED(Option1), NAMED(Option2), NAMED(Option3), NAMED(Option4),
      NAMED(txtCant), NAMED(cmdOk), NAMED(tmrPlayers)
{
    label(Label1, 120, 120, 4815, 855, QStringLiteral("¿Cuántos jugadores jugarán a decir letras?"), calibri(18.75),
          kWindowText, Align::Center);
    label(Label2, 360, 3000, 3735, 495, QStringLiteral("Anote la cantidad de jugadores:"), calibri(14.25, Italic));

    const Font options = calibri(15.75, Italic);
    graphical(Option1, 360, 1200, 4215, 465, QStringLiteral("Libre"), kOptionBlue, options);
    Option1.setValue(true);
    graphical(Option2, 360, 1800, 4215, 465, QStringLiteral("2"), kOptionBlue, options);
    graphical(Option3, 360, 2400, 4215, 465, QStringLiteral("3"), kOptionBlue, options);
    // At full width, 360 to 4575, this option covers Label2; txtCant sits over its right end and
    // stays hidden until "4+" is chosen.
    graphical(Option4, 360, 3000, 4215, 465, QStringLiteral("4+"), kOptionBlue, options);
    Option4.setAlignment(Align::Right);
    textBox(txtCant, 4080, 3000, 495, 495, 0x00FFC0C0, calibri(14.25, Italic));
    txtCant.setAlignment(Align::Center);
    txtCant.setText(QStringLiteral("4"));
    txtCant.setVisible(false);
    graphical(cmdOk, 360, 3720, 4215, 495, QStringLiteral("CONTINUAR>>>"), 0x00FF0000, calibri(12));

    // Keyboard order; the labels in it take no focus.
    Option2.setTabIndex(1);
    Option3.setTabIndex(2);
    cmdOk.setTabIndex(4);
    Option4.setTabIndex(5);
    txtCant.setTabIndex(6);
    Option1.setTabIndex(7);

    timer(tmrPlayers, 10);
}

frmMenu::frmMenu(Application& app, Module1& state, const Windows& others)
    : FormWith(app, QStringLiteral("frmMenu")), module1(state), windows(others)
{
}

void frmMenu::designForm()
{
    setCaption(QStringLiteral("ROPEWELL Tevanor"));
    setBackColor(kWhite);
    setIcon(pictures::ProgramIcon);
    setBorderStyle(BorderStyle::Sizable);
    setMaxButton(false);
    setClientSize(4935, 4920);
    setStartUpPosition(StartUpPosition::CenterScreen);
}

void frmMenu::wireHandlers()
{
    c->Option1.onClick = [this] { Option1_Click(); };
    c->Option2.onClick = [this] { Option2_Click(); };
    c->Option3.onClick = [this] { Option3_Click(); };
    c->Option4.onClick = [this] { Option4_Click(); };
    c->tmrPlayers.onTimer = [this] { tmrPlayers_Timer(); };
    c->cmdOk.onClick = [this] { cmdOk_Click(); };
}

// The choice on screen is rebuilt from the count alone.
void frmMenu::Form_Load()
{
    wireHandlers();

    // 0 and 1 both select "Libre"; the first tick then turns a 0 into 1.
    if (module1.Jugadores == 0 || module1.Jugadores == 1)
        c->Option1.setValue(true);
    if (module1.Jugadores == 2)
        c->Option2.setValue(true);
    if (module1.Jugadores == 3)
        c->Option3.setValue(true);
    if (module1.Jugadores >= 4) {
        c->Option4.setValue(true);
        narrowOption4();
        // The box is designed holding "4": without this line the next tick would read that and
        // replace a stored 6 with 4.
        c->txtCant.setText(QString::number(module1.Jugadores));
    }
}

// ---- The options: "4+" narrows under the count box, the others widen it again ----

void frmMenu::widenOption4()
{
    c->Option4.setWidth(4215);
    c->Option4.setLeft(360);
    c->txtCant.setVisible(false);
}

void frmMenu::narrowOption4()
{
    // 495 wide at 4080 keeps the right edge at 4575, as 360 + 4215 did, and uncovers Label2 to the
    // left.
    c->Option4.setWidth(495);
    c->Option4.setLeft(4080);
    c->txtCant.setVisible(true);
}

void frmMenu::Option1_Click() { widenOption4(); }
void frmMenu::Option2_Click() { widenOption4(); }
void frmMenu::Option3_Click() { widenOption4(); }
void frmMenu::Option4_Click() { narrowOption4(); }

// ---- The count, every 10 ms ----

void frmMenu::tmrPlayers_Timer()
{
    bool Cuenta_Permitida = true;
    if (c->Option1.value()) {
        module1.Jugadores = 1;
    } else if (c->Option2.value()) {
        module1.Jugadores = 2;
    } else if (c->Option3.value()) {
        module1.Jugadores = 3;
    } else if (c->Option4.value()) {
        // A count that no 16-bit integer holds is no count: Jugadores keeps its value.
        const std::optional<std::int16_t> Cuenta = toInteger16(leadingNumber(c->txtCant.text()));
        if (Cuenta)
            module1.Jugadores = *Cuenta;
        // The number is stored before its range is checked: 11 goes into Jugadores but disables
        // the button, and a typed 3 is accepted just as Option3 would give it. Testing Cuenta
        // first keeps an empty optional from being read.
        Cuenta_Permitida = Cuenta && *Cuenta >= 2 && *Cuenta <= 10;
    }
    c->cmdOk.setEnabled(Cuenta_Permitida);
}

// ---- "CONTINUAR>>>" ----

void frmMenu::cmdOk_Click()
{
    // Set before the board is shown, so that it opens with turn 1 and theme 1 already in place.
    module1.Turno = 1;
    module1.Indice_Tema = 1;
    windows.frmRopewell->show();
    unload();
}
