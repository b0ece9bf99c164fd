// The design painter: the letter cells in the design held in Module1, at every tick of tmrDiseno, also
// while the board waits disabled behind the design window.
#include "game/design_colors.h"
#include "game/frmRopewell.h"

using namespace forms;

void frmRopewell::tmrDiseno_Timer()
{
    const std::int16_t Diseno = module1.Diseno;
    if (Diseno == designs::kNormal) {
        for (int i = 1; i <= c->lblLetter.count(); ++i)
            c->lblLetter(i).setBackColor(kWhite);
        for (int i = 1; i <= c->lblLetter.count(); ++i)
            c->lblLetter(i).setForeColor(kBlack);
    } else if (Diseno == designs::kColores) {
        for (int colour = 0; colour < 5; ++colour)
            for (int i = colour + 1; i <= c->lblLetter.count(); i += 5)
                c->lblLetter(i).setBackColor(designs::kColoresCycle[std::size_t(colour)]);
        for (int i = 1; i <= c->lblLetter.count(); ++i)
            c->lblLetter(i).setForeColor(kBlack);
    } else if (Diseno == designs::kWhiteBlack) {
        for (int i = 1; i <= c->lblLetter.count(); ++i)
            c->lblLetter(i).setBackColor(kBlack);
        for (int i = 1; i <= c->lblLetter.count(); ++i)
            c->lblLetter(i).setForeColor(kWhite);
    }
}
