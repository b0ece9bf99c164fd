#pragma once

#include "harness.h"
#include "phrase/frmWTime.h"
#include "phrase/frmWord.h"
#include "screen_log.h"

inline const QString kRefusal = QStringLiteral(
    "Espere, hay mínimo un carácter no permitido, revise si hay símbolos o minúsculas y quítelos.");
inline const QString kRefusalTitle = QStringLiteral("Movimiento no permitido");

// A run with the board open and disabled as "JUGAR" leaves it, and the phrase window over it.
struct WordRun : Harness {
    forms::Form& board = *session.windows.frmRopewell;
    frmWord& word = session.word();
    frmWordControls& c() { return word.controls(); }

    void open(std::int16_t indiceTema = 1)
    {
        m.Indice_Tema = indiceTema;
        board.show();
        board.setEnabled(false);
        word.show();
    }
    bool enter() { return app.keyPress(c().txtWord, forms::kKeyEnter); }
    void expectRefusal()
    {
        boxes.expect({kRefusal, kRefusalTitle, forms::MsgButtons::Ok, forms::MsgIcon::Exclamation,
                      forms::MsgAnswer::Ok, {}});
    }
    // Still open over the disabled board, with nothing stored.
    bool waiting() const
    {
        return word.shown() && !board.enabled() && m.Frase_Secreta.isEmpty() && m.Largo_Frase == 0;
    }
};

template <class T>
T* named(const forms::Form& form, const QString& name)
{
    for (forms::Control* control : form.controlList())
        if (control->name() == name)
            return dynamic_cast<T*>(control);
    return nullptr;
}
