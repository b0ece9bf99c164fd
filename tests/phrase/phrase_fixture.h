#pragma once

#include "harness.h"
#include "phrase/frmWTime.h"
#include "phrase/frmWord.h"

#include <QStringList>

#include <memory>
#include <vector>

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

// Writes down, in order, what reaches the screen of each window, with one text field of the game state
// at that moment.
class ScreenLog : public forms::ViewFactory {
public:
    QStringList entries;
    const Module1* state = nullptr;
    QString Module1::*field = &Module1::Frase_Secreta;

    forms::FormView* createView(forms::Form& form) override
    {
        views_.push_back(std::make_unique<View>(*this, form));
        return views_.back().get();
    }

private:
    struct View : forms::FormView {
        View(ScreenLog& log, forms::Form& form) : log_(log), form_(form) {}
        void controlChanged(forms::Control&) override {}
        void formChanged() override { note(form_.enabled() ? QStringLiteral("enabled") : QStringLiteral("disabled")); }
        void focusChanged() override {}
        void showWindow() override { note(QStringLiteral("shown")); }
        void release() override { note(QStringLiteral("released")); }
        void note(const QString& what)
        {
            log_.entries << form_.name() + QLatin1Char(' ') + what + QStringLiteral(" [")
                                + (log_.state ? log_.state->*log_.field : QString()) + QLatin1Char(']');
        }
        ScreenLog& log_;
        forms::Form& form_;
    };
    std::vector<std::unique_ptr<View>> views_;
};
