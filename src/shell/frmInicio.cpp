/*
 * Plays a short animation and then opens the player-count window. The seven pictures are kept in
 * image controls inside a hidden frame, and each timer tick copies the next one into imgLoad. The
 * two counters are reset by every load, so a window opened again plays from the beginning.
 */
#include "shell/frmInicio.h"

#include "forms/design.h"
#include "pictures.h"

using namespace forms;
using namespace forms::design;

frmInicioControls::frmInicioControls(Form& form)
    : NAMED(Shape1), NAMED(Label1), NAMED(Image17), NAMED(Shape2), NAMED(imgLoad), NAMED(Frame1), NAMED(Image),
      NAMED(Timer1)
{
    outline(Shape1, 0, 0, 6615, 4695);
    label(Label1, 240, 120, 6495, 735, QStringLiteral("ROPEWELL Tevanor"), font(QStringLiteral("Comic Sans MS"), 24, Bold));
    Image17.setGeometry(240, 960, 3495, 3255);
    Image17.setStretch(true);
    Image17.setPicture(pictures::ProgramIcon);
    outline(Shape2, 240, 960, 3495, 3255, kWindowText, 2);
    // The box matches a frame's 169 by 217 pixels at 15 units to the pixel.
    imgLoad.setGeometry(3840, 960, 2535, 3255);

    Frame1.setGeometry(120, 4800, 1935, 495);
    Frame1.setVisible(false);
    for (int k = 1; k <= Image.count(); ++k) {
        forms::Image& frame = Image(k);
        frame.setContainer(Frame1);
        frame.setGeometry(120 + 240 * (k - 1), 120, 255, 255);
        frame.setStretch(true);
        frame.setPicture(pictures::splashFrame(k));
    }

    timer(Timer1, 75);
}

frmInicio::frmInicio(Application& app, Module1& state, const Windows& others)
    : FormWith(app, QStringLiteral("frmInicio")), module1(state), windows(others)
{
}

void frmInicio::designForm()
{
    setCaption(QStringLiteral("Inicio"));
    setBackColor(kWhite);
    setBorderStyle(BorderStyle::None);
    setShowInTaskbar(false);
    setIcon(pictures::ProgramIcon);
    setClientSize(6615, 4695);
    setStartUpPosition(StartUpPosition::CenterScreen);
}

void frmInicio::Form_Load()
{
    c->Timer1.onTimer = [this] { Timer1_Timer(); };

    module1.Animacion_Activa = kFalse;
    Imagen_Actual = 1;
    Ciclos_Completos = 0;
}

void frmInicio::Timer1_Timer()
{
    // After frame 7 the field holds 8, one past the last picture, and must wrap to 1 before it is
    // used as an index below.
    if (Imagen_Actual == c->Image.count() + 1)
        Imagen_Actual = 1;
    c->imgLoad.setPicture(c->Image(Imagen_Actual).picture());
    if (Imagen_Actual == c->Image.count())
        ++Ciclos_Completos;
    // Four rounds of seven frames make 28 ticks, about 2.1 seconds at 75 ms. The 28th shows frame
    // 7 and moves on in the same tick.
    if (Ciclos_Completos == 4) {
        windows.frmMenu->show();
        // The timer stops with the unload and the controls go once this tick ends: nothing after it.
        unload();
        return;
    }
    ++Imagen_Actual;
}
