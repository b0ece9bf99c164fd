// "NUEVO JUEGO" and the commands of the board's menus. Each shows the window it opens before the
// board unloads or disables itself.
#include "game/frmRopewell.h"

#include "forms/application.h"

using namespace forms;

void frmRopewell::mnuMenuNew_Click()
{
    if (module1.Modo_Azar == kTrue)
        module1.Tema.clear();
    // Safe inside the board's own handler: the old controls go once this event ends, and none of
    // the old board's timers fires after the unload.
    unload();
    show();
}

void frmRopewell::cmdNewGame_Click() { mnuMenuNew_Click(); }

void frmRopewell::mnuMenuBack_Click()
{
    windows.frmMenu->show();
    unload();
}

void frmRopewell::mnuMenuTheme_Click()
{
    module1.Tema.clear();
    c->txtTheme.setText(QString());
}

void frmRopewell::mnuMenuExit_Click() { app().end(); }

void frmRopewell::mnuMenuColors_Click()
{
    windows.frmDiseno->show();
    setEnabled(false);
}

void frmRopewell::mnuHelpAyuda_Click() { windows.frmAyuda->show(); }

void frmRopewell::mnuHelpAbout_Click() { windows.frmAcerca->show(); }
