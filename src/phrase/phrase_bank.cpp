/*
 * Keeps the theme names and their phrases in two parallel constant tables and hands them out by
 * number. The phrase window uses themeName both to label its chooser and to turn a label back into
 * a theme number, then asks phrase for the text it puts in the entry box. Both functions check
 * their numbers before reading a table, and neither keeps state, so calls may come in any order.
 */
#include "phrase/phrase_bank.h"

namespace phrase_bank {

namespace {

// A name's place here is its theme number less one, and the row of kPhrases at the same place must
// hold its phrases, so both tables have to be reordered together. Names must stay distinct too,
// because the phrase window finds a theme's number by comparing names and takes the first match.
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

// Written to the letter: theme 5's photography phrase keeps its doubled spaces around the "Y".
constexpr const char16_t* kPhrases[kThemeCount][kPhrasesPerTheme] = {
    {   // Comida Mexicana
        u"CHALUPAS", u"CHILES EN NOGADA", u"HUEVOS MOTULEÑOS", u"COCHINITA PIBIL", u"CALDO DE CAMARON",
        u"CHILPACHOLE", u"SOPA DE HONGOS", u"SOPA DE FLOR DE CALABAZA", u"CALDO TLALPEÑO",
        u"CHONGOS ZAMORANOS", u"CORUNDAS", u"CEVICHE", u"POZOLE VERDE", u"BARBACOA", u"TORTAS AHOGADAS",
        u"BIRRIA", u"MENUDO", u"TACOS", u"POZOLE", u"QUESADILLAS",
    },
    {   // Estado Mexicano
        u"DISTRITO FEDERAL", u"BAJA CALIFORNIA", u"CAMPECHE", u"CHIHUAHUA", u"COLIMA", u"GUANAJUATO",
        u"GUERRERO", u"JALISCO", u"MORELOS", u"NAYARIT", u"OAXACA", u"PUEBLA", u"QUERETARO", u"SINALOA",
        u"SONORA", u"TABASCO", u"TAMAULIPAS", u"YUCATAN", u"QUINTANA ROO", u"ZACATECAS",
    },
    {   // Escuela u Objeto de S/clases
        u"AULA", u"MAESTRO", u"BUTACA", u"PINTARRON", u"ALUMNO", u"MARCADOR", u"LIBRO", u"UTILES", u"MOCHILA",
        u"BORRADOR", u"ASIGNATURA", u"DIRECTOR", u"SUBDIRECTOR", u"PATIO", u"ADMINISTRACION", u"DIRECCION",
        u"BAÑO", u"AUDITORIO", u"CANCHA", u"CESTO DE BASURA",
    },
    {   // Medio de Transporte
        u"AVION", u"AVIONETA", u"COHETE", u"HELICOPTERO", u"PLANEADOR", u"TREN", u"METRO", u"MONORRAIL",
        u"TRANVIA", u"FUNICULAR", u"AUTOBUS", u"AUTOMOVIL", u"BICICLETA", u"CAMION", u"ESCALERA ELECTRICA",
        u"MOTOCICLETA", u"SILLA DE RUEDAS", u"TROLEBUS", u"BARCO", u"SUBMARINO",
    },
    {   // Invento Importante
        u"LA RUEDA", u"LA REGLA Y LA BALANZA", u"LA PLUMA Y LA TINTA", u"LA LAMPARA Y LA BOMBILLA",
        u"EL RELOJ Y LA BRUJULA", u"LA PALANCA Y LA POLEA", u"LA IMPRENTA Y EL TEXTIL",
        u"EL LENTE Y EL TELESCOPIO", u"LA CALCULADORA Y EL ABANICO", u"LA MAQUINA DE VAPOR",
        u"LA BATERIA Y EL CIRCUITO", u"LA FOTOGRAFIA  Y  EL CINE", u"LOS APARATOS MEDICOS",
        u"EL TELEFONO Y LA RADIO", u"LA GRABACION Y LA TELEVISION", u"EL MOTOR DE COMBUSTION INTERNA",
        u"EL CHIP DE SILICIO", u"EL BARCO Y EL AVION", u"EL PLASTICO Y EL PAPEL",
        u"LA COMPUTADORA Y EL INTERNET",
    },
    {   // Ropa o Accesorio
        u"CAMISA", u"PLAYERA", u"BLUSA", u"PANTALON", u"PANS", u"FALDA", u"VESTIDO", u"SHORT", u"SUETER",
        u"ABRIGO", u"CALCETINES", u"CINTURON", u"BRASIER", u"ZAPATOS", u"SANDALIAS", u"GORRA", u"BOXER",
        u"BUFANDA", u"GUANTES", u"SACO Y CHALECO",
    },
    {   // Lugar o Edificio
        u"ESCUELA", u"HOSPITAL", u"ESTACION DE POLICIA", u"FARMACIA", u"MERCADO", u"ESTACION DE BOMBEROS",
        u"BANCO", u"PARQUE", u"ZOOLOGICO", u"GASOLINERA", u"IGLESIA", u"PANADERIA", u"CARNICERIA", u"CINE",
        u"RESTAURANTE", u"CEMENTERIO", u"CARCEL", u"OFICINA POSTAL", u"CATEDRAL", u"BAR",
    },
    {   // País del Mundo
        u"ESTADOS UNIDOS", u"MEXICO", u"COLOMBIA", u"ARGENTINA", u"BRASIL", u"DINAMARCA", u"FRANCIA",
        u"ITALIA", u"INGLATERRA", u"AUSTRIA", u"RUSIA", u"JAPON", u"CHINA", u"INDIA", u"ISRAEL", u"EGIPTO",
        u"MARRUECOS", u"NIGERIA", u"AUSTRALIA", u"NUEVA ZELANDA",
    },
    {   // Animal o Insecto
        u"GALLINA", u"VACA", u"PUERCO", u"ARAÑA", u"PERRO", u"GATO", u"RATON", u"LAGARTO", u"LIBELULA",
        u"SERPIENTE", u"MONO", u"ESCARABAJO", u"LEON", u"TIGRE", u"JIRAFA", u"LOMBRIZ", u"ELEFANTE",
        u"HORMIGA", u"OSO", u"CIERVO",
    },
    {   // Planta o Flor
        u"ALAMO", u"ROBLE", u"CEDRO", u"ENCINO", u"FRESNO", u"PINO", u"ABETO", u"PALMERA", u"ROSA", u"TULIPAN",
        u"GIRASOL", u"NARANJO", u"CEREZO", u"ALGA", u"CACTUS", u"CIPRES", u"CLAVEL", u"HELECHO", u"HIEDRA",
        u"SAUCE",
    },
};

}  // namespace

QString themeName(int indiceTema)
{
    // Numbers start at 1, so this check has to come before the subtraction below: 0 would
    // otherwise read index -1.
    if (indiceTema < 1 || indiceTema > kThemeCount)
        return QString();
    return QString::fromUtf16(kThemeNames[indiceTema - 1]);
}

// A drawn phrase goes through the same examination on "OK" as a typed one, so table entries must
// keep to unaccented capitals, Ñ, digits and spaces, must not begin with a space, and should fit
// the entry box's 42 characters.
QString phrase(int indiceTema, int indiceAzar)
{
    // Theme 0 can arrive here, since the phrase window's lookup gives it for a caption that
    // matches no theme. The two ranges differ: theme 10 is valid, while phrase index 20 is already
    // past the end.
    if (indiceTema < 1 || indiceTema > kThemeCount || indiceAzar < 0 || indiceAzar >= kPhrasesPerTheme)
        return QString();
    // Only the theme number is shifted: theme 2 with index 3 reads kPhrases[1][3], "CHIHUAHUA".
    return QString::fromUtf16(kPhrases[indiceTema - 1][indiceAzar]);
}

}  // namespace phrase_bank
