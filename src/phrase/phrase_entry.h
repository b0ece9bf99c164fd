#pragma once

#include "forms/controls.h"
#include "game/module1.h"

#include <QString>

#include <cstdint>

// What the phrase window and the whole-answer window share about their entry box: which characters a
// phrase or an answer may hold, the key filter, the counter, when "OK" may take the entry, and the
// examination of every character that "OK" makes. A window's variables begin with it, so it holds the
// entry's fields by value and compares them all.
class PhraseEntry {
public:
    // The fields of the entry, with the window for the whole run; a load sets none of them.
    std::int16_t Caracteres_Escritos = 0;
    QString Primer_Caracter;
    std::int16_t Largo_Texto = 0;
    std::int16_t Posicion_Texto = 0;
    QString Caracter_Revisado;
    std::int16_t Texto_Valido = kFalse;

    bool operator==(const PhraseEntry&) const = default;

    // A dialog's caption: "Tema: " and the theme, or "Tema: (Ninguno)" for none.
    static QString themeCaption(const QString& tema);

    // The counter under the entry box: "CARACTERES: ", the characters typed, "/" and the limit.
    static QString counterCaption(int typed);

    // The refusal of an entry holding a character outside the allowed ones.
    static QString refusalPrompt();
    static QString refusalTitle();

protected:
    // The key filter: the key's code when it may pass into a box holding entry, else 0. Nothing may
    // begin with a space, so a space passes only once the box holds text; backspace always passes.
    static std::int16_t filterKey(const QString& entry, std::int16_t key);
    // What "OK" may take: an entry that is not empty and does not begin with a space.
    static bool canBeSubmitted(const QString& entry);

    // Timer1's tick: the counter and "OK" follow the entry.
    void followEntry(const forms::TextBox& txtWord, forms::Label& lblLettersLimit, forms::CommandButton& cmdOk);
    // "OK"'s examination of every character of entry; Texto_Valido tells the result. Returns the spaces
    // counted.
    std::int16_t examineEntry(const QString& entry);
};
