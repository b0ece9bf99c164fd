/*
 * Lets the player pick one of three letter designs and previews it on six cells spelling a word.
 * Each option's click writes the design to Module1 and then paints the cells, and loading goes
 * through the same clicks to restore the earlier choice. The closing button therefore has nothing
 * to save: it only gives the board back and unloads the window.
 */
#include "shell/frmDiseno.h"

#include "forms/design.h"
#include "game/design_colors.h"
#include "pictures.h"

using namespace forms;
using namespace forms::design;

frmDisenoControls::frmDisenoControls(Form& form)
    : NAMED(Shape1), NAMED(Label), NAMED(Line), NAMED(Option1), NAMED(Option2), NAMED(Option3), NAMED(cmdOk)
{
    outline(Shape1, 120, 120, 6015, 1215);
    const QString letters = QStringLiteral("DISEÑO");
    for (int k = 1; k <= Label.count(); ++k) {
        // Cells are 735 wide at a pitch of 960: cell 1 starts at 360 and shows "D", cell 6 starts
        // at 5160 and shows "O". Cells count from 1 and the string from 0, hence k - 1 for the
        // letter.
        const int left = 360 + 960 * (k - 1);
        forms::Label& cell = Label(k);
        label(cell, left, 360, 735, 735, letters.mid(k - 1, 1), calibri(27.75), kWindowText, Align::Center);
        opaque(cell, kWhite);
        line(Line(k), left, 1080, left + 720, 1080, kWindowText, 2);
    }

    graphical(Option1, 120, 1440, 1935, 495, QStringLiteral("Normal"), kWhite, calibri(12));
    graphical(Option2, 2160, 1440, 1935, 495, QStringLiteral("Colores"), 0x0000FF00, calibri(12));
    graphical(Option3, 4200, 1440, 1935, 495, QStringLiteral("White-Black"), kBlack, calibri(12));
    Option3.setForeColor(kWhite);
    graphical(cmdOk, 120, 2040, 6015, 495, QStringLiteral("ACEPTAR"), 0x00FF8080, calibri(14.25));

    Option2.setTabIndex(0);
    Option3.setTabIndex(1);
    Option1.setTabIndex(2);
    cmdOk.setTabIndex(3);
}

frmDiseno::frmDiseno(Application& app, Module1& state, const Windows& others)
    : FormWith(app, QStringLiteral("frmDiseno")), module1(state), windows(others)
{
}

void frmDiseno::designForm()
{
    setCaption(QStringLiteral("ESCOJA UN DISEÑO:"));
    setBackColor(kWhite);
    setBorderStyle(BorderStyle::FixedSingle);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setIcon(pictures::ProgramIcon);
    setClientSize(6255, 2895);
    setStartUpPosition(StartUpPosition::Manual, 7455, 4545);
}

void frmDiseno::wireHandlers()
{
    c->Option1.onClick = [this] { Option1_Click(); };
    c->Option2.onClick = [this] { Option2_Click(); };
    c->Option3.onClick = [this] { Option3_Click(); };
    c->cmdOk.onClick = [this] { cmdOk_Click(); };
    onCloseRequest = [this] { cmdOk_Click(); };  // a close button a window manager draws anyway
}

// Selecting the stored design runs its Click: the preview is painted and the design stored again.
void frmDiseno::Form_Load()
{
    // Handlers come first, or the setValue below would select an option with no click to paint the
    // preview. A stored value matching no design selects nothing, and the cells keep their
    // designed white.
    wireHandlers();

    const std::int16_t Diseno = module1.Diseno;
    if (Diseno == designs::kNormal)
        c->Option1.setValue(true);
    else if (Diseno == designs::kColores)
        c->Option2.setValue(true);
    else if (Diseno == designs::kWhiteBlack)
        c->Option3.setValue(true);
}

// ---- The three designs ----

void frmDiseno::paintPreview(std::int16_t design)
{
    for (int k = 1; k <= c->Label.count(); ++k) {
        // A cell for which cellColors gives no colours keeps those it has.
        if (const auto colours = designs::cellColors(design, k)) {
            c->Label(k).setBackColor(colours->back);
            c->Label(k).setForeColor(colours->text);
        }
    }
}

void frmDiseno::Option1_Click()
{
    module1.Diseno = designs::kNormal;
    paintPreview(designs::kNormal);
}

void frmDiseno::Option2_Click()
{
    module1.Diseno = designs::kColores;
    paintPreview(designs::kColores);
}

void frmDiseno::Option3_Click()
{
    module1.Diseno = designs::kWhiteBlack;
    paintPreview(designs::kWhiteBlack);
}

// ---- "ACEPTAR" ----

void frmDiseno::cmdOk_Click()
{
    // The board was disabled while this window lay over it, so it is enabled before it is shown;
    // unload comes last.
    windows.frmRopewell->setEnabled(true);
    windows.frmRopewell->show();
    unload();
}
