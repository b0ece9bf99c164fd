// The design painter: the letter cells in the design held in Module1, at every tick of tmrDiseno, also
// while the board waits disabled behind the design window.
#include "game/design_colors.h"
#include "game/frmRopewell.h"

void frmRopewell::tmrDiseno_Timer()
{
    const std::int16_t Diseno = module1.Diseno;
    for (int i = 1; i <= c->lblLetter.count(); ++i) {
        if (const auto colours = designs::cellColors(Diseno, i)) {
            c->lblLetter(i).setBackColor(colours->back);
            c->lblLetter(i).setForeColor(colours->text);
        }
    }
}
