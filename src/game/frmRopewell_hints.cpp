// The step hints: a frame around the control to use next.
#include "game/frmRopewell.h"

using namespace forms;

void frmRopewell::tmrPasos_Timer()
{
    // 1. Frames, from the step as it stood at the start of the tick; the end of a game frames
    // "NUEVO JUEGO" as the start frames "JUGAR".
    Shape* const frames[] = {&c->shpPaso1, &c->shpPaso2, &c->shpPaso3, &c->shpPaso4};
    Shape* const frameOfStep[] = {&c->shpPaso1, &c->shpPaso2, &c->shpPaso3, &c->shpPaso4, &c->shpPaso1};
    Shape* current = nullptr;
    if (module1.Pasos_Visibles == kTrue && Paso >= 1 && Paso <= 5)
        current = frameOfStep[Paso - 1];
    for (Shape* frame : frames)
        frame->setVisible(frame == current);

    // 2. Step: while letters may be guessed, OK's permit tells typing from pressing OK.
    if (module1.Juego_Abierto == kTrue)
        Paso = c->cmdOk.enabled() ? 4 : 3;
}

// The model holds the check mark: it is read before anything flips it.
void frmRopewell::mnuMenuLessons_Click()
{
    if (!c->mnuMenuLessons.checked()) {
        c->mnuMenuLessons.setChecked(true);
        module1.Pasos_Visibles = kTrue;
    } else {
        c->mnuMenuLessons.setChecked(false);
        module1.Pasos_Visibles = kFalse;
    }
}
