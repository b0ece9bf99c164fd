#pragma once

#include "forms/form.h"
#include "game/module1.h"
#include "phrase/phrase_entry.h"
#include "windows.h"

#include <QString>

#include <cstdint>
#include <type_traits>

// What the phrase window and the whole-answer window do alike with the controls they share by name:
// the entry box txtWord, its counter lblLettersLimit, "OK" cmdOk and the counter's Timer1. Both are
// opened over the disabled board and hand it back when they close. A window's handlers are one-line
// calls into these.
// Vars, the window's own fields, are those of the entry or begin with them.
template <class Controls, class Vars = PhraseEntry>
class PhraseDialog : public forms::FormWith<Controls, Vars> {
    static_assert(std::is_base_of_v<PhraseEntry, Vars>);

public:
    // The key filter: the code when the key may pass into txtWord as it stands, else 0.
    std::int16_t Verificar_Tecla(std::int16_t Tecla_Presionada)
    {
        return PhraseEntry::filterKey(this->c->txtWord.text(), Tecla_Presionada);
    }

protected:
    PhraseDialog(forms::Application& app, const QString& name, const Windows& others)
        : forms::FormWith<Controls, Vars>(app, name), windows(others)
    {
    }

    // The window's "OK", which Enter runs too.
    virtual void cmdOk_Click() = 0;

    // txtWord's KeyPress: Enter while "OK" is enabled is "OK"; every other key goes through the filter.
    void pressKey(std::int16_t& KeyAscii)
    {
        if (KeyAscii == forms::kKeyEnter && this->c->cmdOk.enabled())
            cmdOk_Click();  // may unload the window: nothing below may touch the controls
        else
            KeyAscii = Verificar_Tecla(KeyAscii);
    }

    // txtWord's DblClick.
    void emptyEntry() { this->c->txtWord.setText(QString()); }

    // Timer1's tick.
    void followEntry() { PhraseEntry::followEntry(this->c->txtWord, this->c->lblLettersLimit, this->c->cmdOk); }

    // "OK": the entry is examined and its spaces counted into spaces; take runs when every character is
    // allowed, else the refusal is shown and the window stays as it was. "OK" stays enabled until
    // Timer1's first tick and lags every edit by one: it takes only an entry that Timer1 would let
    // through, or an empty entry or a leading space would slip in.
    template <class Take>
    void submitEntry(std::int16_t& spaces, Take take)
    {
        const QString Texto = this->c->txtWord.text();
        if (!PhraseEntry::canBeSubmitted(Texto))
            return;

        spaces = this->examineEntry(Texto);

        if (this->Texto_Valido == kTrue) {
            take();
            return;
        }
        // Answered or closed with the window, the box leaves nothing to do.
        static_cast<void>(
            this->msgBox(PhraseEntry::refusalPrompt(), forms::MsgButtons::Ok, forms::MsgIcon::Exclamation,
                         PhraseEntry::refusalTitle()));
    }
    // The same for a window that keeps no count of spaces.
    template <class Take>
    void submitEntry(Take take)
    {
        std::int16_t spaces = 0;
        submitEntry(spaces, take);
    }

    // Back to the board, in this order: the window unloads (its controls are freed once this event
    // ends, so nothing may touch them after), then the board is enabled and shown.
    void handBack()
    {
        this->unload();
        windows.frmRopewell->setEnabled(true);
        windows.frmRopewell->show();
    }

    const Windows& windows;
};
