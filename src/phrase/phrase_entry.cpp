/*
 * Decides what may be typed into an entry box and what "OK" may take from it. Two character lists
 * underlie both the key filter and the final examination: digits and capitals, with Ñ, for an
 * opening character, and the same plus a space for the rest. The counter's tick and the
 * examination leave their working values in the object's fields, while the other rules are static
 * and depend on their arguments alone.
 */
#include "phrase/phrase_entry.h"

namespace {

// What may begin a phrase or an answer; once the box holds text, a space too.
QString firstCharacters() { return QStringLiteral("1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZ"); }
QString allCharacters() { return firstCharacters() + QLatin1Char(' '); }

}  // namespace

QString PhraseEntry::themeCaption(const QString& tema)
{
    return tema.isEmpty() ? QStringLiteral("Tema: (Ninguno)") : QStringLiteral("Tema: ") + tema;
}

QString PhraseEntry::counterCaption(int typed)
{
    return QStringLiteral("CARACTERES: ") + QString::number(typed) + QLatin1Char('/') + QString::number(kPhraseLimit);
}

QString PhraseEntry::refusalPrompt()
{
    return QStringLiteral(
        "Espere, hay mínimo un carácter no permitido, revise si hay símbolos o minúsculas y quítelos.");
}

QString PhraseEntry::refusalTitle() { return QStringLiteral("Movimiento no permitido"); }

// The search is case-sensitive: into an empty box 'A' passes, while 'a' and a space both give 0.
std::int16_t PhraseEntry::filterKey(const QString& entry, std::int16_t key)
{
    QString Texto_Permitido = entry.isEmpty() ? firstCharacters() : allCharacters();
    Texto_Permitido += QChar(char16_t(forms::kKeyBackspace));
    const QChar Tecla{char16_t(std::uint16_t(key))};
    if (Texto_Permitido.contains(Tecla))
        return key;
    return 0;
}

bool PhraseEntry::canBeSubmitted(const QString& entry)
{
    return !entry.isEmpty() && !entry.startsWith(QLatin1Char(' '));
}

void PhraseEntry::followEntry(const forms::TextBox& txtWord, forms::Label& lblLettersLimit,
                              forms::CommandButton& cmdOk)
{
    Caracteres_Escritos = std::int16_t(txtWord.text().size());
    lblLettersLimit.setCaption(counterCaption(Caracteres_Escritos));
    Primer_Caracter = txtWord.text().left(1);
    cmdOk.setEnabled(canBeSubmitted(txtWord.text()));
}

// Positions count from 1, so "SOL 7" gives Largo_Texto 5, returns 1 and leaves Posicion_Texto at
// 6. A forbidden character does not end the loop, so later spaces still count. An empty entry
// comes out valid, which is why submitEntry asks canBeSubmitted first.
std::int16_t PhraseEntry::examineEntry(const QString& entry)
{
    std::int16_t spaces = 0;
    Largo_Texto = std::int16_t(entry.size());
    Texto_Valido = kTrue;
    const QString Permitidos = allCharacters();
    for (Posicion_Texto = 1; Posicion_Texto <= Largo_Texto; ++Posicion_Texto) {
        Caracter_Revisado = entry.mid(Posicion_Texto - 1, 1);
        if (Caracter_Revisado == QStringLiteral(" "))
            ++spaces;
        if (!Permitidos.contains(Caracter_Revisado))
            Texto_Valido = kFalse;
    }
    return spaces;
}
