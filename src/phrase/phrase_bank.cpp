#include "phrase/phrase_bank.h"

namespace phrase_bank {

namespace {

constexpr const char16_t* kThemeNames[kThemeCount] = {
    u"Comida Mexicana",
    u"Estado Mexicano",
    u"Escuela u Objeto de S/clases",
    u"Medio de Transporte",
    u"Invento Importante",
    u"Ropa o Accesorio",
    u"Lugar o Edificio",
    u"País del Mundo",
    u"Animal o Insecto",
    u"Planta o Flor",
};

}  // namespace

QString themeName(int indiceTema)
{
    if (indiceTema < 1 || indiceTema > kThemeCount)
        return QString();
    return QString::fromUtf16(kThemeNames[indiceTema - 1]);
}

}  // namespace phrase_bank
