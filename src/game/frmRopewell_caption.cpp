// The status caption: "NUEVO JUEGO" with a growing arrow, "JUGANDO" with growing dots.
#include "game/frmRopewell.h"

#include <QStringList>

using namespace forms;

namespace {

// Each family in the order of its cycle; the last caption is the resting one.
const QStringList& newGameCaptions()
{
    static const QStringList captions{QStringLiteral("NUEVO JUEGO"), QStringLiteral("NUEVO JUEGO >"),
                                      QStringLiteral("NUEVO JUEGO >>"), QStringLiteral("NUEVO JUEGO >>>")};
    return captions;
}

const QStringList& playingCaptions()
{
    static const QStringList captions{QStringLiteral("JUGANDO"), QStringLiteral("JUGANDO."), QStringLiteral("JUGANDO.."),
                                      QStringLiteral("JUGANDO...")};
    return captions;
}

}  // namespace

void frmRopewell::tmrSusp_Timer()
{
    const QString& caption = c->lblGame.caption();
    for (const QStringList* family : {&newGameCaptions(), &playingCaptions()}) {
        const qsizetype step = family->indexOf(caption);
        if (step < 0)
            continue;
        if (module1.Animacion_Activa == kTrue)
            c->lblGame.setCaption(family->at((step + 1) % family->size()));
        else
            c->lblGame.setCaption(family->back());
        return;
    }
    // Any other caption ("¡SALVADO!", "¡MUERTO!") is left as written.
}

// The check mark shows that the animation is stopped.
void frmRopewell::mnuMenuTime_Click()
{
    if (!c->mnuMenuTime.checked()) {
        c->mnuMenuTime.setChecked(true);
        module1.Animacion_Activa = kFalse;
    } else {
        c->mnuMenuTime.setChecked(false);
        module1.Animacion_Activa = kTrue;
    }
}
