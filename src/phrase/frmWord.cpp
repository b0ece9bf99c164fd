/*
 * Lets a player set the secret phrase, either typed freely or drawn from the phrase bank by theme.
 * Both ways fill the same entry box, and OK sends its text through submitEntry to storePhrase,
 * which writes it to Module1. The arrows and the reload button all end in Option2_Click, so each
 * of them draws a new phrase. Mode and theme go into Module1 at the click, before OK confirms
 * anything.
 */
#include "phrase/frmWord.h"

#include "forms/application.h"
#include "forms/design.h"
#include "phrase/phrase_bank.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>

using namespace forms;
using namespace forms::design;

namespace {

constexpr Color kThemeBand = 0x00FFC0C0;
constexpr QChar kMask = QChar(0x2022);  // •

// The position in the bank of the theme named name; 0 for a name that is none of them.
int themePosition(const QString& name)
{
    // Positions count from 1, which leaves 0 free to mean "not found". The match is exact, so a
    // label must carry the bank's own spelling.
    for (int k = 1; k <= phrase_bank::kThemeCount; ++k)
        if (phrase_bank::themeName(k) == name)
            return k;
    return 0;
}

}  // namespace

frmWordControls::frmWordControls(Form& form)
    : NAMED(Shape1), NAMED(Label1), NAMED(lblLettersLimit), NAMED(Shape2), NAMED(Line2), NAMED(Label3),
      NAMED(Label2), NAMED(Shape3), NAMED(Shape4), NAMED(lblTheme), NAMED(Shape5), NAMED(Label4), NAMED(txtWord),
      NAMED(Check1), NAMED(cmdOk), NAMED(Option1), NAMED(Option2), NAMED(cmdOther), NAMED(cmdIzq), NAMED(cmdDer),
      NAMED(Timer1)
{
    // Entry band.
    filled(Shape1, 0, 0, 9255, 1335, kWindowBackground);
    label(Label1, 120, 0, 3735, 375, QStringLiteral("ESCRIBA SU PALABRA O FRASE:"), calibri(14.25));
    label(Label4, 6360, 0, 2775, 255, QStringLiteral("(ESCRIBA CON MAYÚSCULA)"), calibri(12), 0x00000080);
    textBox(txtWord, 120, 360, 9015, 405, kWhite, calibri(12));
    txtWord.setMaxLength(kPhraseLimit);
    txtWord.setTabIndex(1);
    label(lblLettersLimit, 120, 840, 2055, 255, PhraseEntry::counterCaption(0), calibri(12));
    Check1.setGeometry(8160, 840, 975, 375);
    Check1.setCaption(QStringLiteral("VISIBLE"));
    Check1.setBackColor(kWhite);
    Check1.setFont(calibri(9.75));
    // Ticked and disabled belongs to free mode, where the typed text stays readable. Option1_Click
    // restores the same pair of values.
    Check1.setValue(true);
    Check1.setEnabled(false);
    Check1.setTabIndex(2);

    // Question panel at the left.
    filled(Shape2, 0, 1320, 2295, 1455, 0x00FF8080);
    line(Line2, 0, 2040, 2280, 2040);
    label(Label2, 120, 1440, 2055, 495, QStringLiteral("DESEA QUE SU FRASE O PALABRA SEA:"), calibri(11.25));
    label(Label3, 120, 2160, 2055, 495, QStringLiteral("DESEA QUE EL TEMA SEA SOBRE:"), calibri(11.25));

    // Mode band.
    filled(Shape3, 2280, 1320, 6975, 735, kThemeBand);
    graphical(Option1, 2400, 1440, 2895, 495, QStringLiteral("LIBRE"), kWhite, calibri(12));
    Option1.setTabIndex(7);
    // No handler is attached while the controls are being built, so Option1_Click cannot set up
    // free mode here. The designed states of Check1, the arrows, cmdOther and lblTheme must
    // therefore agree with what it would set.
    Option1.setValue(true);
    graphical(Option2, 5400, 1440, 2895, 495, QStringLiteral("AL AZAR"), kWhite, calibri(12));
    Option2.setTabIndex(8);
    graphical(cmdOther, 8400, 1440, 735, 495, QString(), kWhite, Font());
    cmdOther.setTabIndex(9);
    cmdOther.setPicture(pictures::ReloadArrow);
    cmdOther.setEnabled(false);

    // Theme chooser band.
    filled(Shape4, 2280, 2040, 6975, 735, kThemeBand);
    // The arrows' symbol font is missing here and would show the letters "t" and "u": they show pictures.
    const Font symbols = font(QStringLiteral("Wingdings 3"), 12);
    graphical(cmdIzq, 2400, 2160, 375, 495, QString(), kWhite, symbols);
    cmdIzq.setTabIndex(11);
    cmdIzq.setPicture(pictures::ArrowLeft);
    cmdIzq.setEnabled(false);
    graphical(cmdDer, 7200, 2160, 375, 495, QString(), kWhite, symbols);
    cmdDer.setTabIndex(12);
    cmdDer.setPicture(pictures::ArrowRight);
    cmdDer.setEnabled(false);
    label(lblTheme, 2760, 2160, 4455, 495, QStringLiteral("Comida Mexicana"), calibri(18), kWindowText,
          Align::Center);
    opaque(lblTheme, kWhite);
    lblTheme.setEnabled(false);
    outline(Shape5, 2760, 2160, 4470, 495, 0x00404040);
    graphical(cmdOk, 7680, 2160, 1455, 495, QStringLiteral("OK"), 0x00FF0000, calibri(14.25, Italic));
    // OK is laid out last but takes index 6, so Tab reaches it after the entry box and the check
    // box, ahead of the mode and theme buttons.
    cmdOk.setTabIndex(6);

    timer(Timer1, 10);
}

frmWord::frmWord(Application& app, Module1& state, const Windows& others)
    : PhraseDialog(app, QStringLiteral("frmWord"), others), module1(state)
{
}

void frmWord::designForm()
{
    setBorderStyle(BorderStyle::FixedSingle);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setClientSize(9255, 2775);
    setStartUpPosition(StartUpPosition::CenterOwner);
    setBackColor(kWhite);
    setIcon(pictures::ProgramIcon);
}

void frmWord::wireHandlers()
{
    c->txtWord.onKeyPress = [this](std::int16_t& key) { txtWord_KeyPress(key); };
    c->txtWord.onDblClick = [this] { txtWord_DblClick(); };
    c->Timer1.onTimer = [this] { Timer1_Timer(); };
    c->Check1.onClick = [this] { Check1_Click(); };
    c->Option1.onClick = [this] { Option1_Click(); };
    c->cmdOk.onClick = [this] { cmdOk_Click(); };
    c->Option2.onClick = [this] { Option2_Click(); };
    c->cmdDer.onClick = [this] { cmdDer_Click(); };
    c->cmdIzq.onClick = [this] { cmdIzq_Click(); };
    c->cmdOther.onClick = [this] { cmdOther_Click(); };
}

void frmWord::Form_Load()
{
    wireHandlers();

    Rango_Azar = 40;
    Ocultada_Una_Vez = kFalse;
    // A fresh load selects "LIBRE" by design, so a random mode left over from an earlier visit
    // must be cleared to match.
    module1.Modo_Azar = kFalse;
    c->lblTheme.setCaption(phrase_bank::themeName(module1.Indice_Tema));
    setCaption(themeCaption(module1.Tema));
}

// ---- Key filter ----

void frmWord::txtWord_KeyPress(std::int16_t& KeyAscii) { pressKey(KeyAscii); }

void frmWord::txtWord_DblClick() { emptyEntry(); }

// ---- Counter and "OK" ----

void frmWord::Timer1_Timer() { followEntry(); }

// ---- "VISIBLE" and "LIBRE" ----

void frmWord::Check1_Click() { c->txtWord.setPasswordChar(c->Check1.value() ? QChar() : kMask); }

void frmWord::Option1_Click()
{
    c->Check1.setValue(true);
    c->Check1.setEnabled(false);
    // Lets the next switch to "AL AZAR" mask the box again.
    Ocultada_Una_Vez = kFalse;
    module1.Modo_Azar = kFalse;
    c->cmdOther.setEnabled(false);
    c->cmdIzq.setEnabled(false);
    c->cmdDer.setEnabled(false);
    c->lblTheme.setEnabled(false);
    c->txtWord.setBackColor(kWhite);
    // The box is readable again in this mode, so a drawn phrase left in it would be shown.
    c->txtWord.setText(QString());
    module1.Tema.clear();
    module1.Tema_Cambiado = kTrue;
    setCaption(QStringLiteral("Tema: (Ninguno)"));
}

// ---- "OK" ----

void frmWord::cmdOk_Click() { submitEntry(Espacios, [this] { storePhrase(); }); }

// The accepted phrase, its length and the count of its letters go to the game; the board takes over.
void frmWord::storePhrase()
{
    const QString Texto = c->txtWord.text();
    module1.Largo_Frase = std::int16_t(Texto.size());
    module1.Frase_Secreta = Texto;
    // cmdWin_Click declares victory when the count of uncovered letters equals this total, so
    // spaces must not be counted. "EL GATO" has 7 characters and, with Espacios at 1, gives 6.
    module1.Total_Letras = std::int16_t(module1.Largo_Frase - Espacios);
    if (module1.Modo_Azar == kTrue)
        module1.Tema_Automatico = kTrue;
    handBack();
}

// ---- The draw and the theme chooser ----

// A click on "AL AZAR" while it is selected is no change of mode and draws nothing: the option group
// runs Click only when the selection changes.
void frmWord::Option2_Click()
{
    // Only the first draw after entering this mode hides the text. If the player then ticks
    // "VISIBLE", later draws by the arrows or cmdOther respect that choice.
    if (Ocultada_Una_Vez == kFalse) {
        c->Check1.setValue(false);  // masks the entry box
        Ocultada_Una_Vez = kTrue;
    }
    module1.Modo_Azar = kTrue;
    c->Check1.setEnabled(true);
    c->cmdOther.setEnabled(true);
    c->cmdIzq.setEnabled(true);
    c->cmdDer.setEnabled(true);
    c->lblTheme.setEnabled(true);

    app().random().reseed(app().clock().nowMs());
    const double r = app().random().next();
    // r is below 1 by contract; whatever a source returns (NaN too), the index stays within the bank.
    const double scaled = Rango_Azar * r / 2;
    const double last = phrase_bank::kPhrasesPerTheme - 1;
    // With Rango_Azar at 40, scaled is 20 times r: 0.37 gives 7.4 and so index 7. The comparison
    // is false for NaN and for negative values, which both give 0, and the minimum holds large
    // values at the last phrase.
    module1.Indice_Azar = std::int16_t(scaled >= 0 ? std::min(std::floor(scaled), last) : 0);

    // The theme is looked up from the label's text, not from Indice_Tema, so the phrase belongs to
    // the theme on display. The label must be up to date before a draw.
    const int Tema_Mostrado = themePosition(c->lblTheme.caption());
    c->txtWord.setText(phrase_bank::phrase(Tema_Mostrado, module1.Indice_Azar));
    module1.Tema = c->lblTheme.caption();
    setCaption(QStringLiteral("Tema: ") + module1.Tema);
    module1.Tema_Cambiado = kTrue;
}

void frmWord::cmdDer_Click()
{
    module1.Indice_Tema = std::int16_t(module1.Indice_Tema + 1);
    // Steps past the tenth theme wrap round: 10 becomes 11 and then 1. The bound is written out
    // here and in cmdIzq_Click, so a change in the number of themes has to reach both.
    if (module1.Indice_Tema == 11)
        module1.Indice_Tema = 1;
    // Must come before the draw, which reads the label; the other way round, the phrase would come
    // from the previous theme.
    showTheme();
    Option2_Click();
}

void frmWord::cmdIzq_Click()
{
    module1.Indice_Tema = std::int16_t(module1.Indice_Tema - 1);
    // Going back from the first theme gives 0, which wraps to the tenth.
    if (module1.Indice_Tema == 0)
        module1.Indice_Tema = 10;
    showTheme();
    Option2_Click();
}

// The chooser's theme becomes the game's theme, in the label and in the caption.
void frmWord::showTheme()
{
    c->lblTheme.setCaption(phrase_bank::themeName(module1.Indice_Tema));
    module1.Tema = c->lblTheme.caption();
    setCaption(QStringLiteral("Tema: ") + module1.Tema);
}

// Calls the handler directly because "AL AZAR" is already selected when this button is enabled,
// and selecting it again would not run Click.
void frmWord::cmdOther_Click() { Option2_Click(); }
