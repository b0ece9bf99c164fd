/*
 * Lays out a fixed About window: a framed, enlarged icon above three centred lines of text. The
 * control set's constructor places the contents and designForm sets the window around them;
 * nothing here reacts to events or keeps state.
 */
#include "shell/frmAcerca.h"

#include "forms/design.h"
#include "pictures.h"

using namespace forms;
using namespace forms::design;

frmAcercaControls::frmAcercaControls(Form& form)
    : NAMED(Shape1), NAMED(Image1), NAMED(Label1), NAMED(Label2), NAMED(Label3)
{
    outline(Shape1, 2040, 360, 1215, 1215);
    Image1.setGeometry(2040, 360, 1215, 1200);
    Image1.setStretch(true);
    Image1.setPicture(pictures::ProgramIcon);
    label(Label1, 0, 1800, 5295, 375, QStringLiteral("Ropewell Tevanor"), calibri(12), kBlack, Align::Center);
    label(Label2, 0, 2160, 5295, 255, QStringLiteral("Versión 1.9"), calibri(9.75), kBlack, Align::Center);
    // Runs from 120 left of the window to its right edge at 5295, so this line is centred 60 units
    // left of the two above.
    label(Label3, -120, 2520, 5415, 255, QStringLiteral("Hecho por el equipo de Ropewell"), calibri(9.75), kBlack,
          Align::Center);
}

frmAcerca::frmAcerca(Application& app) : FormWith(app, QStringLiteral("frmAcerca")) {}

// The title bar stays empty; the background is the desktop's own.
void frmAcerca::designForm()
{
    setCaption(QString());
    setBorderStyle(BorderStyle::FixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setIcon(pictures::ProgramIcon);
    setClientSize(5295, 3135);
    setStartUpPosition(StartUpPosition::CenterOwner);
}
