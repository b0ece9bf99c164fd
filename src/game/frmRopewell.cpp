#include "game/frmRopewell.h"

#include "forms/application.h"

using namespace forms;

namespace {

Font calibri(double size, bool bold = false, bool italic = false)
{
    return {QStringLiteral("Calibri"), size, bold, italic};
}

void outline(Shape& shape, int left, int top, int width, int height, Color border = kBlack, int borderWidth = 1)
{
    shape.setGeometry(left, top, width, height);
    shape.setBorderColor(border);
    shape.setBorderWidth(borderWidth);
}

void filled(Shape& shape, int left, int top, int width, int height, Color back, int borderWidth = 1)
{
    outline(shape, left, top, width, height, kBlack, borderWidth);
    shape.setFilled(true);
    shape.setBackColor(back);
}

void line(Line& line, int x1, int y1, int x2, int y2, Color color = kBlack, int width = 1)
{
    line.setPoints(x1, y1, x2, y2);
    line.setBorderColor(color);
    line.setBorderWidth(width);
}

void label(Label& label, int left, int top, int width, int height, const QString& caption, const Font& font,
           Color fore = kBlack, Align align = Align::Left)
{
    label.setGeometry(left, top, width, height);
    label.setCaption(caption);
    label.setFont(font);
    label.setForeColor(fore);
    label.setAlignment(align);
    label.setOpaque(false);
}

void opaqueLabel(Label& label, Color back)
{
    label.setOpaque(true);
    label.setBackColor(back);
}

void graphicalButton(CommandButton& button, int left, int top, int width, int height, const QString& caption,
                     Color back, const Font& font)
{
    button.setGeometry(left, top, width, height);
    button.setCaption(caption);
    button.setStyle(ButtonStyle::Graphical);
    button.setBackColor(back);
    button.setFont(font);
}

void timer(Timer& timer, int interval, bool enabled = true)
{
    timer.setInterval(interval);
    timer.setEnabled(enabled);
}

void menuEntry(MenuEntry& entry, MenuEntry& menu, const QString& caption, Shortcut key = Shortcut::None)
{
    entry.setParentMenu(menu);
    entry.setCaption(caption);
    entry.setShortcut(key);
}

constexpr Color kBlueStroke = 0x00800000;  // the fright strokes
constexpr Color kRope = 0x0000C0C0;
constexpr Color kWood = 0x00000040;

}  // namespace

#define NAMED(member) member(form, QStringLiteral(#member))

frmRopewellControls::frmRopewellControls(Form& form)
    : NAMED(Shape9), NAMED(lblTema), NAMED(lblTheme), NAMED(shpPaso2), NAMED(Shape14), NAMED(shpTurn),
      NAMED(lblTurn), NAMED(lblPlayer), lblStrike(form, QStringLiteral("lblStrike")), NAMED(Shape1), NAMED(Shape2),
      NAMED(Shape3), NAMED(Shape4), NAMED(Shape5), NAMED(Shape6), NAMED(Shape7), NAMED(Shape8), NAMED(Shape10),
      lblLetter(form, QStringLiteral("lblLetter")), lnLetter(form, QStringLiteral("lnLetter")), NAMED(lblRe),
      NAMED(lblWords), NAMED(lblGame), NAMED(Shape12), NAMED(Line8), NAMED(cmdMore), NAMED(cmdMore2),
      NAMED(Shape13), NAMED(Shape15), NAMED(Line1), NAMED(Line2), NAMED(Shape16), NAMED(Plataforma),
      NAMED(lnPalo1), NAMED(Palo1), NAMED(Palo2), NAMED(LnSoga1), NAMED(prt2), NAMED(prt3), NAMED(prt5),
      NAMED(prt6), NAMED(prt8), NAMED(prt4), NAMED(LnSoga2), NAMED(prt1), NAMED(prt7), NAMED(Line4), NAMED(Line6),
      NAMED(Line5), NAMED(shpPaso1), NAMED(shpPaso3), NAMED(shpPaso4), NAMED(txtLetter), NAMED(cmdOk),
      NAMED(txtTheme), NAMED(cmdConfirm), NAMED(cmdGame), NAMED(cmdNewGame), NAMED(Frame2), NAMED(tmrPlay),
      NAMED(tmrStrike), NAMED(tmrAuto), NAMED(tmrSusp), tmrDiseno(form, QStringLiteral("tmrDiseno")),
      NAMED(tmrWord), NAMED(tmrTheme), NAMED(tmrPasos), NAMED(tmrRopewell), NAMED(tmrPermit), NAMED(mnuMenu),
      NAMED(mnuMenuNew), NAMED(mnuMenuBack), NAMED(mnuMenuTheme), NAMED(mnuMenuExit), NAMED(mnuOptions),
      NAMED(mnuMenuLessons), NAMED(mnuMenuTime), NAMED(mnuMenuColors), NAMED(mnuHelp), NAMED(mnuHelpAyuda),
      NAMED(mnuHelpAbout)
{
    using K = frmRopewell;

    // Letter board: three rows of 14 cells, each with its underline.
    for (int i = 1; i <= 42; ++i) {
        const int row = (i - 1) / 14;
        const int column = (i - 1) % 14;
        Label& cell = lblLetter(i);
        label(cell, 3600 + 600 * column, 2160 + 720 * row, 495, 495, QString(), calibri(21.75), kBlack, Align::Center);
        opaqueLabel(cell, kWhite);
        cell.setVisible(false);
        Line& underline = lnLetter(i);
        line(underline, 3600 + 600 * column, 2640 + 720 * row, 4080 + 600 * column, 2640 + 720 * row, kBlack, 2);
        underline.setVisible(false);
    }
    outline(Shape10, 3360, 1635, 8775, 3420);

    // Strike row.
    for (int k = 1; k <= 8; ++k) {
        const int left = 3360 + 720 * (k - 1);
        label(lblStrike(k), left, 120, 615, 735, QString(), calibri(27.75), kBlack, Align::Center);
        opaqueLabel(lblStrike(k), K::kBoxBlue);
        outline(strikeFrame(k), left, 120, 615, 735);
    }

    // Letter entry.
    txtLetter.setGeometry(130, 120, 920, 735);
    txtLetter.setBackColor(K::kBoxBlue);
    txtLetter.setBorder(false);
    txtLetter.setAlignment(Align::Center);
    txtLetter.setFont(calibri(30));
    txtLetter.setMaxLength(1);
    txtLetter.setEnabled(false);
    label(cmdMore, 1070, 240, 255, 615, QStringLiteral("!"), calibri(20.25), kBlack, Align::Center);
    opaqueLabel(cmdMore, K::kButtonBlue);
    cmdMore.setEnabled(false);
    label(cmdMore2, 1070, 120, 255, 120, QStringLiteral("+"), calibri(20.25), kBlack, Align::Center);
    opaqueLabel(cmdMore2, K::kButtonBlue);
    cmdMore2.setEnabled(false);
    line(Line8, 1050, 120, 1050, 860);
    outline(Shape12, 120, 110, 1195, 765);
    graphicalButton(cmdOk, 1420, 120, 1695, 735, QStringLiteral("OK"), K::kButtonBlue, calibri(15.75));
    cmdOk.setEnabled(false);
    outline(Shape13, 1410, 110, 1730, 765);

    // Theme row.
    label(lblTema, 3480, 1120, 1095, 375, QStringLiteral("Tema:"), calibri(18), 0x00400000);
    txtTheme.setGeometry(4440, 1170, 6855, 390);
    txtTheme.setBackColor(K::kBoxBlue);
    txtTheme.setBorder(false);
    txtTheme.setFont(calibri(15.75));
    txtTheme.setEnabled(false);
    label(lblTheme, 4560, 1170, 6735, 390, QString(), calibri(15.75));
    lblTheme.setVisible(false);
    graphicalButton(cmdConfirm, 11360, 1170, 685, 390, QStringLiteral("OK"), K::kButtonBlue, calibri(12));
    cmdConfirm.setEnabled(false);
    outline(Shape14, 11340, 1160, 715, 420);
    filled(Shape9, 3360, 1080, 8775, 570, K::kBoxBlue);

    // Answer line, shown at a death.
    label(lblRe, 3480, 1680, 1455, 375, QStringLiteral("RESPUESTA:"), calibri(14.25), 0x000000C0);
    lblRe.setVisible(false);
    label(lblWords, 4920, 1680, 7095, 375, QString(), calibri(14.25), 0x000000C0);
    lblWords.setVisible(false);

    // Game button, status caption and turn display.
    graphicalButton(cmdGame, 8940, 4500, 3015, 420, QStringLiteral("JUGAR"), kWhite, calibri(14.25));
    graphicalButton(cmdNewGame, 8940, 4500, 3015, 420, QStringLiteral("NUEVO JUEGO"), kWhite, calibri(14.25));
    cmdNewGame.setVisible(false);
    outline(Shape15, 8925, 4485, 3045, 450);
    label(lblGame, 3600, 4320, 4335, 615, QStringLiteral("NUEVO JUEGO >>>"), calibri(27.75, false, true),
          K::kCaptionBlue);
    filled(shpTurn, 9120, 120, 3015, 735, K::kButtonBlue);
    label(lblTurn, 9120, 120, 735, 255, QStringLiteral("SIGUE:"), calibri(9.75), kBlack, Align::Center);
    label(lblPlayer, 9360, 200, 2535, 615, QStringLiteral("Turno libre"), calibri(24), kBlack, Align::Center);

    // Separators and frames.
    line(Line1, 3240, 90, 3240, 5040, K::kLineBlue, 5);
    line(Line2, 90, 960, 12120, 960, K::kLineBlue, 5);
    outline(Shape16, 120, 1080, 3015, 3975);

    // Step-hint frames.
    outline(shpPaso1, 8880, 4440, 3135, 540, K::kLineBlue, 5);
    outline(shpPaso2, 3410, 1125, 8680, 480, K::kLineBlue, 5);
    outline(shpPaso3, 90, 80, 1260, 825, K::kLineBlue, 3);
    outline(shpPaso4, 1380, 80, 1785, 825, K::kLineBlue, 3);
    for (Shape* hint : {&shpPaso1, &shpPaso2, &shpPaso3, &shpPaso4})
        hint->setVisible(false);

    // Gallows.
    filled(Plataforma, 240, 4680, 2775, 255, 0x00004080, 2);
    filled(Palo1, 840, 1320, 135, 3375, kWood, 2);
    filled(Palo2, 840, 1200, 1575, 135, kWood, 2);
    line(lnPalo1, 960, 1800, 1440, 1320, kWood, 7);
    line(LnSoga1, 1920, 1200, 1920, 1920, kRope, 5);

    // Figure: hidden but for the box under its feet.
    filled(prt1, 1560, 1680, 735, 615, kWhite, 3);
    prt1.setShape(ShapeKind::Circle);
    label(prt7, 1680, 1800, 495, 375, QStringLiteral("- -"), {QStringLiteral("Comic Sans MS"), 12, true, false},
          kBlack, Align::Center);
    line(LnSoga2, 1845, 2280, 1995, 2280, kRope, 7);
    line(prt2, 1920, 2280, 1920, 3120, kBlack, 3);
    line(prt3, 1920, 2280, 1680, 3240, kBlack, 3);
    line(prt4, 1920, 2280, 2160, 3240, kBlack, 3);
    line(prt5, 1920, 3120, 1800, 4320, kBlack, 3);
    line(prt6, 1920, 3120, 2040, 4320, kBlack, 3);
    line(Line4, 2040, 1800, 2040, 1560, kBlueStroke, 2);
    line(Line5, 2100, 1620, 2100, 1860, kBlueStroke, 2);
    line(Line6, 2160, 1920, 2160, 1680, kBlueStroke, 2);
    for (Control* part : std::initializer_list<Control*>{&prt1, &prt7, &LnSoga2, &prt2, &prt3, &prt4, &prt5, &prt6,
                                                         &Line4, &Line5, &Line6})
        part->setVisible(false);
    filled(prt8, 1680, 4320, 495, 375, 0x000040C0, 2);

    // Keyboard order; hidden and disabled controls are skipped.
    cmdOk.setTabIndex(0);
    cmdConfirm.setTabIndex(1);
    txtLetter.setTabIndex(2);
    txtTheme.setTabIndex(3);
    cmdNewGame.setTabIndex(4);
    cmdGame.setTabIndex(5);

    // Timers.
    Frame2.setGeometry(6240, 5040, 3015, 615);
    Frame2.setVisible(false);
    for (Timer* t : {&tmrPlay, &tmrStrike, &tmrAuto, &tmrSusp, &tmrDiseno, &tmrWord, &tmrTheme, &tmrPasos})
        t->setContainer(Frame2);
    timer(tmrPlay, 10);
    timer(tmrStrike, 400, false);
    timer(tmrAuto, 10);
    timer(tmrSusp, 500);
    timer(tmrDiseno, 100);
    timer(tmrWord, 100);
    timer(tmrTheme, 100);
    timer(tmrPasos, 100);
    timer(tmrRopewell, 100);
    timer(tmrPermit, 100);

    // Menus.
    mnuMenu.setCaption(QStringLiteral("Menu"));
    menuEntry(mnuMenuNew, mnuMenu, QStringLiteral("Nuevo Juego"), Shortcut::F2);
    menuEntry(mnuMenuBack, mnuMenu, QStringLiteral("Reelegir Turnos"));
    menuEntry(mnuMenuTheme, mnuMenu, QStringLiteral("Borrar Tema"));
    menuEntry(mnuMenuExit, mnuMenu, QStringLiteral("Salir"));
    mnuOptions.setCaption(QStringLiteral("Opciones"));
    menuEntry(mnuMenuLessons, mnuOptions, QStringLiteral("Señalar Pasos"), Shortcut::F3);
    mnuMenuLessons.setChecked(true);
    menuEntry(mnuMenuTime, mnuOptions, QStringLiteral("Detener Animación"));
    mnuMenuTime.setChecked(true);
    menuEntry(mnuMenuColors, mnuOptions, QStringLiteral("Cambiar Diseño"));
    mnuHelp.setCaption(QStringLiteral("Ayuda"));
    menuEntry(mnuHelpAyuda, mnuHelp, QStringLiteral("Ver la Ayuda"), Shortcut::F1);
    menuEntry(mnuHelpAbout, mnuHelp, QStringLiteral("Acerca de Ropewell"));
}

#undef NAMED

Shape& frmRopewellControls::strikeFrame(int k)
{
    Shape* frames[] = {&Shape1, &Shape2, &Shape3, &Shape4, &Shape5, &Shape6, &Shape7, &Shape8};
    return *frames[k - 1];
}

frmRopewell::frmRopewell(Application& app, Module1& state, const Windows& others)
    : FormWith(app, QStringLiteral("frmRopewell")), module1(state), windows(others)
{
}

void frmRopewell::designForm()
{
    setCaption(QStringLiteral("ROPEWELL Tevanor"));
    setClientSize(12255, 5295);
    setStartUpPosition(StartUpPosition::CenterScreen);
    setBorderStyle(BorderStyle::Sizable);
    setMaxButton(false);
    setBackColor(kWhite);
    setForeColor(0x00000005);
    setIcon(assets::PictureId::ProgramIcon);
}

bool frmRopewell::isAllowedLetter(const QString& text)
{
    if (text.size() != 1)
        return false;
    const char16_t ch = text.front().unicode();
    return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z') || (ch >= u'0' && ch <= u'9') || ch == u'Ñ'
           || ch == u'ñ';
}

void frmRopewell::wireHandlers()
{
    c->cmdGame.onClick = [this] { cmdGame_Click(); };
    c->cmdConfirm.onClick = [this] { cmdConfirm_Click(); };
    c->txtTheme.onKeyPress = [this](std::int16_t& key) { txtTheme_KeyPress(key); };
    c->txtTheme.onDblClick = [this] { txtTheme_DblClick(); };
    c->tmrAuto.onTimer = [this] { tmrAuto_Timer(); };
    c->tmrWord.onTimer = [this] { tmrWord_Timer(); };
    c->tmrTheme.onTimer = [this] { tmrTheme_Timer(); };
    c->tmrPermit.onTimer = [this] { tmrPermit_Timer(); };
    c->cmdOk.onClick = [this] { cmdOk_Click(); };
    c->txtLetter.onKeyPress = [this](std::int16_t& key) { txtLetter_KeyPress(key); };
    c->tmrStrike.onTimer = [this] { tmrStrike_Timer(); };
    c->tmrPlay.onTimer = [this] { tmrPlay_Timer(); };
    c->tmrRopewell.onTimer = [this] { tmrRopewell_Timer(); };
}

void frmRopewell::Form_Load()
{
    wireHandlers();

    if (module1.Jugadores == 0 || module1.Jugadores == 1)
        c->lblTurn.setVisible(false);
    c->txtTheme.setText(module1.Tema);
    module1.Juego_Abierto = kFalse;
    module1.Frase_Secreta.clear();
    Letra_Encontrada = 0;
    Letras_Descubiertas = 0;
    module1.Largo_Frase = 0;
    Paso = 1;
    module1.Pasos_Visibles = kTrue;
    c->mnuMenuLessons.setChecked(true);
    c->mnuMenuTime.setChecked(module1.Animacion_Activa == kFalse);

    // A request raised for the last board must not reach this one: a stale automatic confirmation
    // would open a game with no phrase.
    module1.Tema_Automatico = kFalse;
    module1.Respuesta_Pendiente = kFalse;
    module1.Tema_Cambiado = kFalse;
    txtAlfa.clear();
}

// ---- Phrase layout and theme refresh ----

void frmRopewell::tmrWord_Timer()
{
    if (module1.Tema_Cambiado == kTrue)
        c->tmrTheme.setEnabled(true);
    c->lblWords.setCaption(module1.Frase_Secreta);
    for (int i = 1; i <= 42; ++i) {
        if (module1.Largo_Frase >= i) {
            Caracter_Frase = c->lblWords.caption().mid(i - 1, 1);
            c->lblLetter(i).setCaption(Caracter_Frase);
            c->lnLetter(i).setVisible(Caracter_Frase != QStringLiteral(" "));
        }
    }
}

void frmRopewell::tmrTheme_Timer()
{
    c->txtTheme.setText(module1.Tema);
    module1.Tema_Cambiado = kFalse;
    c->tmrTheme.setEnabled(false);
}

// ---- Game start and theme confirmation ----

void frmRopewell::cmdGame_Click()
{
    c->lblGame.setCaption(QStringLiteral("JUGANDO..."));
    c->cmdGame.setVisible(false);
    c->cmdNewGame.setVisible(true);
    Paso = 2;
    c->cmdConfirm.setEnabled(true);
    c->txtTheme.setEnabled(true);
    c->txtTheme.setFocus();
    setEnabled(false);
    windows.frmWord->show();
}

void frmRopewell::cmdConfirm_Click()
{
    if (Paso == 5) {
        module1.Tema = c->txtTheme.text();
        return;
    }
    module1.Juego_Abierto = kTrue;
    Paso = 3;
    if (module1.Tema_Automatico != kTrue)
        module1.Tema = c->txtTheme.text();
    c->txtLetter.setEnabled(true);
    c->cmdMore.setEnabled(true);
    c->cmdMore2.setEnabled(true);
    if (module1.Tema_Automatico == kTrue) {
        c->txtTheme.setVisible(false);
        c->lblTheme.setVisible(true);
        c->lblTheme.setCaption(module1.Tema);
        c->cmdConfirm.setEnabled(false);
    }
    c->txtLetter.setFocus();
}

void frmRopewell::txtTheme_KeyPress(std::int16_t& KeyAscii)
{
    if (KeyAscii == kKeyEnter)
        cmdConfirm_Click();
}

void frmRopewell::txtTheme_DblClick() { c->txtTheme.setText(QString()); }

void frmRopewell::tmrAuto_Timer()
{
    if (module1.Tema_Automatico == kTrue) {
        cmdConfirm_Click();
        module1.Tema_Automatico = kFalse;
        c->tmrAuto.setEnabled(false);
    }
}

// ---- Letter permit ----

void frmRopewell::tmrPermit_Timer()
{
    // 1. The letter permit: OK only while a game is open and the box holds one allowed character.
    c->cmdOk.setEnabled(module1.Juego_Abierto == kTrue && isAllowedLetter(c->txtLetter.text()));

    // 2. The verdict on a pending whole answer belongs here, after the permit.
}

// ---- Letter guess ----

void frmRopewell::cmdOk_Click()
{
    if (!isAllowedLetter(c->txtLetter.text()))
        return;
    Letra_Encontrada = 0;
    Letra_Actual = c->txtLetter.text();
    static const QString small = QStringLiteral("abcdefghijklmnñopqrstuvwxyz");
    static const QString capital = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ");
    for (int k = 0; k < small.size(); ++k) {
        if (c->txtLetter.text() == small.at(k)) {
            Letra_Actual = capital.at(k);
            break;
        }
    }

    cmdReLetra_Click();

    if (Letra_Repetida == kTrue) {
        if (!msgBox(QStringLiteral("Este caracter ya se escribió, intente otro."), MsgButtons::Ok,
                    MsgIcon::Information, QStringLiteral("MOVIMINTO REPETIDO")))
            return;  // the board was closed while the box waited
        c->txtLetter.setText(QString());
        // The game may have ended while the box waited; letter entry must not open again.
        if (module1.Juego_Abierto == kTrue)
            Paso = 3;
        Letra_Repetida = kFalse;
        return;
    }

    for (int i = 1; i <= 42; ++i) {
        if (c->lnLetter(i).visible() && c->lblLetter(i).caption() == Letra_Actual) {
            c->lblLetter(i).setVisible(true);
            Letra_Encontrada = 1;
            ++Letras_Descubiertas;
        }
    }
    c->txtLetter.setFocus();
    txtAlfa += Letra_Actual;
    c->txtLetter.setText(QString());
    cmdStrikes_Click();
    cmdWin_Click();
}

void frmRopewell::txtLetter_KeyPress(std::int16_t& KeyAscii)
{
    if (c->cmdOk.enabled() && KeyAscii == kKeyEnter)
        cmdOk_Click();
}

void frmRopewell::cmdReLetra_Click()
{
    Largo_Alfa = std::int16_t(txtAlfa.size());
    for (Posicion_Alfa = 1; Posicion_Alfa <= Largo_Alfa; ++Posicion_Alfa) {
        Letra_Probada = txtAlfa.mid(Posicion_Alfa - 1, 1);
        if (Letra_Probada == Letra_Actual)
            Letra_Repetida = kTrue;
    }
}

void frmRopewell::cmdStrikes_Click()
{
    if (Letra_Encontrada != 0)
        return;
    for (int k = 1; k <= 8; ++k) {
        if (c->lblStrike(k).caption().isEmpty()) {
            c->lblStrike(k).setCaption(Letra_Actual);
            c->Line1.setBorderColor(kStrikeRed);
            c->Line2.setBorderColor(kStrikeRed);
            if (k <= 7)
                c->tmrStrike.setEnabled(true);  // already running: it keeps its time
            return;
        }
    }
}

void frmRopewell::tmrStrike_Timer()
{
    c->Line1.setBorderColor(kLineBlue);
    c->Line2.setBorderColor(kLineBlue);
    c->tmrStrike.setEnabled(false);
}

// The end of a game keeps the lines in its own colours: a flash still pending would turn them blue.
void frmRopewell::stopStrikeFlash() { c->tmrStrike.setEnabled(false); }

// ---- Turn rotation and victory ----

void frmRopewell::cmdWin_Click()
{
    if (module1.Turno > module1.Jugadores) {
        module1.Turno = 1;
    } else {
        module1.Turno = std::int16_t(module1.Turno + 1);
        if (module1.Turno > module1.Jugadores)
            module1.Turno = 1;
    }
    if (Letras_Descubiertas == module1.Total_Letras)
        showVictory();
}

void frmRopewell::showVictory()
{
    c->lblGame.setCaption(QStringLiteral("¡SALVADO!"));
    stopStrikeFlash();
    paintMarkers(Scheme::Victory);
    c->prt7.setCaption(QStringLiteral("- -"));
    c->Line4.setVisible(false);
    c->Line5.setVisible(false);
    c->Line6.setVisible(false);
    paintInputs(Scheme::Victory);
    module1.Juego_Abierto = kFalse;
    Paso = 5;
    c->cmdOk.setEnabled(false);
    c->cmdMore.setEnabled(false);
    c->cmdMore2.setEnabled(false);
    c->txtLetter.setEnabled(false);
    c->cmdNewGame.setFocus();
}

forms::Color frmRopewell::schemeColor(Color designed, Scheme scheme)
{
    const Color r = Color(red(designed)), g = Color(green(designed)), b = Color(blue(designed));
    if (scheme == Scheme::Victory)
        return (g << 16) | (b << 8) | r;  // blue and green swapped
    return (r << 16) | (g << 8) | b;      // blue and red swapped
}

// The board's frame and markers in the colours of the end of a game.
void frmRopewell::paintMarkers(Scheme scheme)
{
    for (int k = 1; k <= 8; ++k)
        c->lblStrike(k).setBackColor(schemeColor(kBoxBlue, scheme));
    c->shpTurn.setBackColor(schemeColor(kButtonBlue, scheme));
    c->lblGame.setForeColor(schemeColor(kCaptionBlue, scheme));
    c->Line1.setBorderColor(schemeColor(kLineBlue, scheme));
    c->Line2.setBorderColor(schemeColor(kLineBlue, scheme));
    for (Shape* hint : {&c->shpPaso1, &c->shpPaso2, &c->shpPaso3, &c->shpPaso4})
        hint->setBorderColor(schemeColor(kLineBlue, scheme));
}

void frmRopewell::paintInputs(Scheme scheme)
{
    c->cmdMore.setBackColor(schemeColor(kButtonBlue, scheme));
    c->cmdMore2.setBackColor(schemeColor(kButtonBlue, scheme));
    c->cmdOk.setBackColor(schemeColor(kButtonBlue, scheme));
    c->cmdConfirm.setBackColor(schemeColor(kButtonBlue, scheme));
    c->txtLetter.setBackColor(schemeColor(kBoxBlue, scheme));
    c->txtTheme.setBackColor(schemeColor(kBoxBlue, scheme));
    c->Shape9.setBackColor(schemeColor(kBoxBlue, scheme));
}

void frmRopewell::tmrPlay_Timer()
{
    if (module1.Turno == 1 && module1.Jugadores == 1)
        c->lblPlayer.setCaption(QStringLiteral("Turno libre"));
    else if (module1.Turno == 1)
        c->lblPlayer.setCaption(QStringLiteral("Jugador 1"));
    else if (module1.Turno >= 2 && module1.Turno <= 10)
        c->lblPlayer.setCaption(QStringLiteral("Jugador ") + QString::number(module1.Turno));
}

// ---- Figure and death ----

void frmRopewell::tmrRopewell_Timer()
{
    auto filledCell = [this](int k) { return !c->lblStrike(k).caption().isEmpty(); };

    c->prt1.setVisible(filledCell(1));
    c->prt7.setVisible(filledCell(1));
    c->LnSoga2.setVisible(filledCell(1));
    c->prt2.setVisible(filledCell(2));
    c->prt3.setVisible(filledCell(3));
    c->prt4.setVisible(filledCell(4));
    c->prt5.setVisible(filledCell(5));
    c->prt6.setVisible(filledCell(6));
    if (filledCell(7) && c->lblGame.caption() != QStringLiteral("¡SALVADO!")) {
        c->prt7.setCaption(QStringLiteral("o o"));
        c->Line4.setVisible(true);
        c->Line5.setVisible(true);
        c->Line6.setVisible(true);
    }
    if (!filledCell(8))
        c->prt8.setVisible(true);
    else if (module1.Juego_Abierto == kTrue)  // a game ends once: a win in the last tick stands
        deathSequence();
}

void frmRopewell::deathSequence()
{
    c->prt8.setVisible(false);
    c->lblGame.setCaption(QStringLiteral("¡MUERTO!"));
    c->cmdOk.setEnabled(false);
    c->cmdMore.setEnabled(false);
    c->cmdMore2.setEnabled(false);
    c->txtLetter.setEnabled(false);

    c->LnSoga2.setY1(2520);
    c->LnSoga2.setY2(2520);
    c->prt1.setTop(1920);
    c->prt2.setY1(2520);
    c->prt2.setY2(3360);
    for (Line* arm : {&c->prt3, &c->prt4}) {
        arm->setY1(2520);
        arm->setY2(3480);
    }
    for (Line* leg : {&c->prt5, &c->prt6}) {
        leg->setY1(3360);
        leg->setY2(4560);
    }
    c->prt7.setTop(2160);

    c->prt7.setCaption(QStringLiteral("x x"));
    c->Line4.setVisible(false);
    c->Line5.setVisible(false);
    c->Line6.setVisible(false);
    stopStrikeFlash();
    paintMarkers(Scheme::Death);
    paintInputs(Scheme::Death);
    module1.Juego_Abierto = kFalse;
    Paso = 5;
    c->lblRe.setVisible(true);
    c->lblWords.setVisible(true);
    c->cmdNewGame.setFocus();
    c->tmrRopewell.setEnabled(false);
}
