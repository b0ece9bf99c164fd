// The phrase window: its design, its load, the key filter, the counter, "VISIBLE", "LIBRE" and "OK".
#include "phrase_fixture.h"
#include "pictures.h"

#include <QStringList>
#include <QTest>

using namespace forms;

// Drives the phrase window through a simulated run and checks what it shows, what it accepts and
// what it hands to the board. Each test builds its own WordRun, so window, board, shared state
// `run.m` and clock start afresh and no test depends on another. Input arrives as typing, pasting,
// clicks or Enter. Time moves only when a test advances it, so most tests let Timer1 tick after
// changing the box, because the counter and "OK" are stale until then. Acceptance is read from the
// fields of `run.m` and from the window unloading, refusal from the message box and from state
// that stays as it was.
class tst_frmword : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Pins the state right after opening, before any tick. Several values hold only at this
    // moment: "OK" is enabled although the box is empty, and the option, theme and arrow controls
    // still wait for a draw. Advancing the clock anywhere before the checks would change what they
    // see.
    void theWindowOpensAsDesigned()
    {
        WordRun run;
        run.open();
        auto& w = run.word;
        auto& c = run.c();
        QVERIFY(!w.controlBox() && !w.minButton() && !w.maxButton());
        QCOMPARE(w.borderStyle(), BorderStyle::FixedSingle);
        QCOMPARE(w.backColor(), kWhite);
        QCOMPARE(w.clientWidth(), 9255);
        QCOMPARE(w.clientHeight(), 2775);
        QCOMPARE(w.startUpPosition(), StartUpPosition::CenterOwner);
        QCOMPARE(w.icon(), pictures::ProgramIcon);

        // Graphics back to front, then the widgets above them.
        QStringList order;
        for (Control* control : w.controlList())
            order << control->name();
        // The names are cut at single spaces, so each piece of the literal must keep its trailing
        // space. Without it "Shape3 " and "Shape4" would fuse into one name and the comparison
        // would fail.
        const QStringList designed = QStringLiteral("Shape1 Label1 lblLettersLimit Shape2 Line2 Label3 Label2 Shape3 "
                                                    "Shape4 lblTheme Shape5 Label4 txtWord Check1 cmdOk Option1 "
                                                    "Option2 cmdOther cmdIzq cmdDer Timer1")
                                         .split(QLatin1Char(' '));
        QCOMPARE(order, designed);

        QCOMPARE(c.txtWord.text(), QString());
        QCOMPARE(c.txtWord.maxLength(), 42);
        QVERIFY(!c.txtWord.multiLine());
        QCOMPARE(c.txtWord.passwordChar(), QChar());
        QCOMPARE(c.txtWord.backColor(), kWhite);
        // The extra parentheses matter: the preprocessor does not treat braces as grouping, so the
        // comma inside `Font{...}` would otherwise split QCOMPARE's arguments. The same holds for
        // the list and vector comparisons further down.
        QCOMPARE(c.txtWord.font(), (Font{QStringLiteral("Calibri"), 12}));
        // The cast gives both sides the type `Control*`, since QCOMPARE wants matching types and
        // `&c.txtWord` points to a derived class.
        QCOMPARE(w.focused(), static_cast<Control*>(&c.txtWord));

        QCOMPARE(c.Check1.caption(), QStringLiteral("VISIBLE"));
        // Ticked and disabled together: in "LIBRE" the text is readable and the user cannot mask
        // it. The box becomes usable with the first draw.
        QVERIFY(c.Check1.value() && !c.Check1.enabled());
        QCOMPARE(c.Check1.backColor(), kWhite);
        QCOMPARE(c.Check1.font(), (Font{QStringLiteral("Calibri"), 9.75}));

        QCOMPARE(c.cmdOk.caption(), QStringLiteral("OK"));
        QCOMPARE(c.cmdOk.style(), ButtonStyle::Graphical);
        QCOMPARE(c.cmdOk.backColor(), Color(0x00FF0000));
        QCOMPARE(c.cmdOk.font(), (Font{QStringLiteral("Calibri"), 14.25, false, true}));
        QVERIFY(c.cmdOk.enabled());  // until Timer1's first tick

        QCOMPARE(c.Option1.caption(), QStringLiteral("LIBRE"));
        QCOMPARE(c.Option2.caption(), QStringLiteral("AL AZAR"));
        QVERIFY(c.Option1.value() && !c.Option2.value());
        // The element type is spelled out because these pointers belong to different button
        // classes, from which a bare braced list could not deduce one type. The four shapes below
        // share a type and need no such help.
        for (ButtonBase* b :
             std::initializer_list<ButtonBase*>{&c.Option1, &c.Option2, &c.cmdOther, &c.cmdIzq, &c.cmdDer}) {
            QCOMPARE(b->style(), ButtonStyle::Graphical);
            QCOMPARE(b->backColor(), kWhite);
        }
        QCOMPARE(c.Option1.font(), (Font{QStringLiteral("Calibri"), 12}));
        QCOMPARE(c.Option2.font(), (Font{QStringLiteral("Calibri"), 12}));
        QCOMPARE(c.cmdOther.picture(), pictures::ReloadArrow);
        QCOMPARE(c.cmdIzq.picture(), pictures::ArrowLeft);
        QCOMPARE(c.cmdDer.picture(), pictures::ArrowRight);
        for (ButtonBase* b : std::initializer_list<ButtonBase*>{&c.cmdOther, &c.cmdIzq, &c.cmdDer}) {
            QCOMPARE(b->caption(), QString());
            // QVERIFY2 prints the control's name, since in a loop the line number alone would not
            // tell which one failed.
            QVERIFY2(!b->enabled(), qPrintable(b->name()));
        }

        QVERIFY(c.lblTheme.opaque() && !c.lblTheme.enabled());
        QCOMPARE(c.lblTheme.alignment(), Align::Center);
        QCOMPARE(c.lblTheme.backColor(), kWhite);
        QCOMPARE(c.lblTheme.font(), (Font{QStringLiteral("Calibri"), 18}));

        QVERIFY(c.Shape1.filled());
        QCOMPARE(c.Shape1.backColor(), kWindowBackground);
        QCOMPARE(c.Shape2.backColor(), Color(0x00FF8080));
        QCOMPARE(c.Shape3.backColor(), Color(0x00FFC0C0));
        QCOMPARE(c.Shape4.backColor(), Color(0x00FFC0C0));
        for (Shape* s : {&c.Shape1, &c.Shape2, &c.Shape3, &c.Shape4}) {
            QVERIFY2(s->filled(), qPrintable(s->name()));
            QCOMPARE(s->borderColor(), kWindowText);
            QCOMPARE(s->borderWidth(), 1);
        }
        QVERIFY(!c.Shape5.filled());
        QCOMPARE(c.Shape5.borderColor(), Color(0x00404040));
        // The divider runs from the left edge to x 2280 at y 2040, which is exactly the top left
        // corner of Shape4, so moving one means moving the other.
        QCOMPARE((QList<int>{c.Line2.x1(), c.Line2.y1(), c.Line2.x2(), c.Line2.y2()}),
                 (QList<int>{0, 2040, 2280, 2040}));
        QCOMPARE(c.Line2.borderColor(), kBlack);

        QCOMPARE(c.Timer1.interval(), 10);
        // The timer must already run on the simulated clock after the load; otherwise "OK" would
        // stay enabled over an empty box.
        QVERIFY(run.clock.isRunning(c.Timer1));

        // Disabled controls are skipped; once the draw enables them the designed order shows whole.
        QCOMPARE(w.tabOrder(), (std::vector<Control*>{&c.txtWord, &c.cmdOk, &c.Option1, &c.Option2}));
        // Enabled by hand instead of through a draw, so that this checks the order alone and none
        // of what a draw does to the text or theme.
        for (Control* control : std::initializer_list<Control*>{&c.Check1, &c.cmdOther, &c.cmdIzq, &c.cmdDer})
            control->setEnabled(true);
        QCOMPARE(w.tabOrder(), (std::vector<Control*>{&c.txtWord, &c.Check1, &c.cmdOk, &c.Option1, &c.Option2,
                                                       &c.cmdOther, &c.cmdIzq, &c.cmdDer}));
    }

    // Qt Test calls the `_data` slot first and then the test once for each row, so one misplaced
    // control fails under its own name without hiding the others.
    void eachControlSitsWhereDesigned_data()
    {
        addPlaceColumns();
        // The numbers are left, top, width and height, in the same units as the client size.
        // Shape4 shows how they fit: 2280 + 6975 = 9255 is the client width, and 2040 + 735 = 2775
        // is the client height.
        placeRow("txtWord", 120, 360, 9015, 405);
        placeRow("Check1", 8160, 840, 975, 375);
        placeRow("cmdOk", 7680, 2160, 1455, 495);
        placeRow("Option1", 2400, 1440, 2895, 495);
        placeRow("Option2", 5400, 1440, 2895, 495);
        placeRow("cmdOther", 8400, 1440, 735, 495);
        placeRow("cmdIzq", 2400, 2160, 375, 495);
        placeRow("cmdDer", 7200, 2160, 375, 495);
        placeRow("lblTheme", 2760, 2160, 4455, 495);
        placeRow("lblLettersLimit", 120, 840, 2055, 255);
        placeRow("Label1", 120, 0, 3735, 375);
        placeRow("Label4", 6360, 0, 2775, 255);
        placeRow("Label2", 120, 1440, 2055, 495);
        placeRow("Label3", 120, 2160, 2055, 495);
        placeRow("Shape1", 0, 0, 9255, 1335);
        // Neighbouring shapes overlap by 15 so that their borders fall on one another: Shape2 ends
        // at 2295 while Shape3 and Shape4 begin at 2280, and Shape1 ends at 1335 while Shape2
        // begins at 1320.
        placeRow("Shape2", 0, 1320, 2295, 1455);
        placeRow("Shape3", 2280, 1320, 6975, 735);
        placeRow("Shape4", 2280, 2040, 6975, 735);
        // Shares its corner and height with lblTheme and is 15 wider (4470 against 4455). It is
        // the unfilled outline around that label, so the two have to move together.
        placeRow("Shape5", 2760, 2160, 4470, 495);
    }
    void eachControlSitsWhereDesigned()
    {
        WordRun run;
        run.open();
        checkPlace(run.word);
    }

    // Covers the labels with a fixed text, plus the counter as it reads before anything is typed.
    // lblTheme is left out because it is opaque and its caption depends on the theme index.
    void theLabelsReadAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // The sizes in the rows are written as 12.0 and not 12, because a value streamed into a
        // row must have exactly the column's type; an int in a double column is rejected at run
        // time.
        QTest::addColumn<double>("size");
        QTest::addColumn<Color>("fore");
        QTest::newRow("Label1") << QStringLiteral("Label1") << QStringLiteral("ESCRIBA SU PALABRA O FRASE:") << 14.25
                                << kWindowText;
        QTest::newRow("Label4") << QStringLiteral("Label4") << QStringLiteral("(ESCRIBA CON MAYÚSCULA)") << 12.0
                                << Color(0x00000080);
        QTest::newRow("Label2") << QStringLiteral("Label2") << QStringLiteral("DESEA QUE SU FRASE O PALABRA SEA:")
                                << 11.25 << kWindowText;
        QTest::newRow("Label3") << QStringLiteral("Label3") << QStringLiteral("DESEA QUE EL TEMA SEA SOBRE:") << 11.25
                                << kWindowText;
        QTest::newRow("lblLettersLimit") << QStringLiteral("lblLettersLimit") << QStringLiteral("CARACTERES: 0/42")
                                         << 12.0 << kWindowText;
    }
    void theLabelsReadAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(double, size);
        QFETCH(Color, fore);
        WordRun run;
        run.open();
        const Label* label = named<Label>(run.word, name);
        // QVERIFY leaves the test when the lookup found nothing, so the checks below do not
        // dereference a null pointer.
        QVERIFY(label);
        QCOMPARE(label->caption(), caption);
        QCOMPARE(label->font(), (Font{QStringLiteral("Calibri"), size}));
        QCOMPARE(label->foreColor(), fore);
        QVERIFY(!label->opaque());
    }

    // An empty theme is displayed as "(Ninguno)", but that word is display only: the test also
    // checks that `Tema` itself stays empty.
    void theCaptionShowsTheKeptTheme_data()
    {
        QTest::addColumn<QString>("tema");
        QTest::addColumn<QString>("caption");
        QTest::newRow("none") << QString() << QStringLiteral("Tema: (Ninguno)");
        QTest::newRow("typed on the board") << QStringLiteral("Mis amigos") << QStringLiteral("Tema: Mis amigos");
        QTest::newRow("from the bank") << QStringLiteral("País del Mundo") << QStringLiteral("Tema: País del Mundo");
    }
    void theCaptionShowsTheKeptTheme()
    {
        QFETCH(QString, tema);
        QFETCH(QString, caption);
        WordRun run;
        // Set before opening, because the load is what builds the caption from it.
        run.m.Tema = tema;
        run.open();
        QCOMPARE(run.word.caption(), caption);
        // The load is not "LIBRE": the theme stays and the board is not told to change it.
        QCOMPARE(run.m.Tema, tema);
        QCOMPARE(run.m.Tema_Cambiado, kFalse);
    }

    // The ten themes are numbered from 1, so 0 and 11 are the nearest values outside on either
    // side. Both give an empty label and must not fail the load.
    void lblThemeNamesTheChosenTheme_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << QStringLiteral("Comida Mexicana");
        QTest::newRow("2") << 2 << QStringLiteral("Estado Mexicano");
        QTest::newRow("3") << 3 << QStringLiteral("Escuela u Objeto de S/clases");
        QTest::newRow("4") << 4 << QStringLiteral("Medio de Transporte");
        QTest::newRow("5") << 5 << QStringLiteral("Invento Importante");
        QTest::newRow("6") << 6 << QStringLiteral("Ropa o Accesorio");
        QTest::newRow("7") << 7 << QStringLiteral("Lugar o Edificio");
        QTest::newRow("8") << 8 << QStringLiteral("País del Mundo");
        QTest::newRow("9") << 9 << QStringLiteral("Animal o Insecto");
        QTest::newRow("10") << 10 << QStringLiteral("Planta o Flor");
        // Outside the chooser's range (never set, or corrupted) the label is left empty.
        QTest::newRow("0") << 0 << QString();
        QTest::newRow("11") << 11 << QString();
    }
    void lblThemeNamesTheChosenTheme()
    {
        QFETCH(int, indice);
        QFETCH(QString, name);
        WordRun run;
        // The index stays an int in the table, to match the plain literals of the rows, and is
        // narrowed only here for the 16-bit parameter.
        run.open(std::int16_t(indice));
        QCOMPARE(run.c().lblTheme.caption(), name);
    }

    // A load sets only its own fields; the others keep what the last opening left.
    void everyOpeningStartsAnewAndKeepsTheFields()
    {
        // The first opening leaves known traces: "A B" gives 3 characters, 1 space and the first
        // character "A". These are the values looked for after the second load.
        WordRun run;
        run.open();
        STEP(run.type(run.c().txtWord, QStringLiteral("A B")));
        run.tickTimer(run.c().Timer1);
        run.c().Check1.setValue(false);
        STEP(run.click(run.c().cmdOk));
        QVERIFY(!run.word.loaded());

        // Spoils the fields that a load is expected to set, with values it would not produce.
        // Without this, the checks below could pass on what the first opening left there.
        run.word.Rango_Azar = 7;
        run.word.Ocultada_Una_Vez = kTrue;
        run.m.Modo_Azar = kTrue;
        run.board.setEnabled(false);
        // Shown directly and not through `run.open()`, which is why the board was disabled by hand
        // just above.
        run.word.show();
        // Taken only now, so that it refers to the controls of this opening and not to those of
        // the window that was unloaded.
        auto& c = run.c();
        // The load sets these three: 7 becomes 40, and the two flags drop from true to false.
        QCOMPARE(run.word.Rango_Azar, std::int16_t(40));
        QCOMPARE(run.word.Ocultada_Una_Vez, kFalse);
        QCOMPARE(run.m.Modo_Azar, kFalse);
        // These four survive from the first opening. Caracteres_Escritos is still 3 while the
        // label below already reads 0/42; the two agree again at the next tick, so the field must
        // not be trusted before it.
        QCOMPARE(run.word.Largo_Texto, std::int16_t(3));
        QCOMPARE(run.word.Espacios, std::int16_t(1));
        QCOMPARE(run.word.Caracteres_Escritos, std::int16_t(3));
        QCOMPARE(run.word.Primer_Caracter, QStringLiteral("A"));
        QCOMPARE(c.txtWord.text(), QString());
        QCOMPARE(c.txtWord.passwordChar(), QChar());
        QVERIFY(c.Check1.value() && c.Option1.value() && c.cmdOk.enabled());
        QCOMPARE(c.lblLettersLimit.caption(), QStringLiteral("CARACTERES: 0/42"));
        QVERIFY(run.clock.isRunning(c.Timer1));
    }

    // The filter lets through capitals including Ñ, digits, backspace, and a space once the box
    // holds text. Lower case, accented letters, punctuation, tab and Escape are dropped.
    void theKeyFilter_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selStart");  // -1: the caret stays at the end
        QTest::addColumn<int>("selLength");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("after");
        const QString e;
        const QString ab = QStringLiteral("AB");
        QTest::newRow("empty: space") << e << -1 << 0 << int(u' ') << false << e;
        QTest::newRow("empty: A") << e << -1 << 0 << int(u'A') << true << QStringLiteral("A");
        QTest::newRow("empty: Ñ") << e << -1 << 0 << int(u'Ñ') << true << QStringLiteral("Ñ");
        QTest::newRow("empty: 7") << e << -1 << 0 << int(u'7') << true << QStringLiteral("7");
        QTest::newRow("empty: a") << e << -1 << 0 << int(u'a') << false << e;
        QTest::newRow("empty: ñ") << e << -1 << 0 << int(u'ñ') << false << e;
        QTest::newRow("empty: backspace") << e << -1 << 0 << int(kKeyBackspace) << true << e;
        QTest::newRow("text: space at the end") << ab << -1 << 0 << int(u' ') << true << QStringLiteral("AB ");
        // The space rule looks at whether the box holds text, not at the caret, so a space can end
        // up in front of the first letter. The tick then disables "OK", as the counter test shows.
        QTest::newRow("text: space before the first") << ab << 0 << 0 << int(u' ') << true << QStringLiteral(" AB");
        QTest::newRow("text: Ñ") << ab << -1 << 0 << int(u'Ñ') << true << QStringLiteral("ABÑ");
        QTest::newRow("text: 0") << ab << -1 << 0 << int(u'0') << true << QStringLiteral("AB0");
        QTest::newRow("text: a") << ab << -1 << 0 << int(u'a') << false << ab;
        QTest::newRow("text: ñ") << ab << -1 << 0 << int(u'ñ') << false << ab;
        QTest::newRow("text: É") << ab << -1 << 0 << int(u'É') << false << ab;
        QTest::newRow("text: hyphen") << ab << -1 << 0 << int(u'-') << false << ab;
        QTest::newRow("text: tab") << ab << -1 << 0 << 9 << false << ab;
        QTest::newRow("text: Escape") << ab << -1 << 0 << int(kKeyEscape) << false << ab;
        QTest::newRow("text: backspace") << ab << -1 << 0 << int(kKeyBackspace) << true << QStringLiteral("A");
        // The filter judges the text before the key acts. "AB" is not empty, so the space passes
        // even though it replaces the whole selection and leaves a lone space.
        QTest::newRow("whole text selected: space") << ab << 0 << 2 << int(u' ') << true << QStringLiteral(" ");
        QTest::newRow("whole text selected: a") << ab << 0 << 2 << int(u'a') << false << ab;
    }
    void theKeyFilter()
    {
        QFETCH(QString, before);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(int, key);
        QFETCH(bool, passes);
        QFETCH(QString, after);
        WordRun run;
        run.open();
        // The tick counts the empty box, and the text is put in afterwards without another tick.
        // The stored count is therefore still 0 when a space is judged against "AB", so the rows
        // where it passes show that the filter reads the box and not the count.
        run.tickTimer(run.c().Timer1);
        auto& box = run.c().txtWord;
        box.setText(before);
        // Moving the caret is skipped for -1, where `setText` has left it at the end; the rows
        // that append to "AB" depend on that.
        if (selStart >= 0)
            box.setSelection(selStart, selLength);
        // The result is the key itself when it passes and 0 when it is dropped. It is asked for
        // directly first, then the same key goes through the application to see the effect on the
        // box.
        QCOMPARE(run.word.Verificar_Tecla(std::int16_t(key)), std::int16_t(passes ? key : 0));
        QCOMPARE(box.text(), before);  // the filter only judges
        // True is expected for dropped keys as well, so this result does not tell whether a
        // character was entered. The text comparison below does.
        QVERIFY(run.app.keyPress(box, std::int16_t(key)));
        QCOMPARE(box.text(), after);
        QVERIFY(run.boxes.shown().empty());  // a dropped key says nothing
    }

    // Timer1 brings the counter and "OK" into line with the box one tick after each change.
    void theCounterAndOkFollowTheBoxAtEachTick()
    {
        WordRun run;
        run.open();
        auto& c = run.c();
        // With an interval of 10, nine units leave "OK" as the load set it, and the tenth brings
        // the first tick, which finds an empty box and disables it.
        run.tick(9);
        QVERIFY(c.cmdOk.enabled());
        run.tick(1);
        QVERIFY(!c.cmdOk.enabled());
        QCOMPARE(run.word.Caracteres_Escritos, std::int16_t(0));
        QCOMPARE(run.word.Primer_Caracter, QString());

        STEP(run.type(c.txtWord, QStringLiteral("OSO")));
        // Between the typing and the tick everything still describes the empty box: "OK" is
        // disabled and the label reads 0/42 although three letters are there.
        QVERIFY(!c.cmdOk.enabled());
        QCOMPARE(c.lblLettersLimit.caption(), QStringLiteral("CARACTERES: 0/42"));
        run.tick(10);
        QVERIFY(c.cmdOk.enabled());
        QCOMPARE(c.lblLettersLimit.caption(), QStringLiteral("CARACTERES: 3/42"));
        QCOMPARE(run.word.Caracteres_Escritos, std::int16_t(3));
        QCOMPARE(run.word.Primer_Caracter, QStringLiteral("O"));

        // A space typed before the first character.
        c.txtWord.setSelection(0, 0);
        STEP(run.type(c.txtWord, QStringLiteral(" ")));
        QCOMPARE(c.txtWord.text(), QStringLiteral(" OSO"));
        // The reverse gap: "OK" stays enabled for up to one tick over a text that begins with a
        // space. The state of the button alone therefore cannot vouch for the text.
        QVERIFY(c.cmdOk.enabled());
        run.tick(10);
        QVERIFY(!c.cmdOk.enabled());
        // The leading space counts towards the 42, so " OSO" is 4; what disables "OK" is the first
        // character, not the length.
        QCOMPARE(c.lblLettersLimit.caption(), QStringLiteral("CARACTERES: 4/42"));
        QCOMPARE(run.word.Primer_Caracter, QStringLiteral(" "));

        run.app.keyPress(c.txtWord, kKeyBackspace);  // the caret is after that space
        run.tick(10);
        QCOMPARE(c.txtWord.text(), QStringLiteral("OSO"));
        QVERIFY(c.cmdOk.enabled());

        // A double-click empties the box, in either mode; the counter follows at the next tick.
        STEP(run.click(c.Option2));
        QCOMPARE(c.txtWord.text(), QStringLiteral("CHALUPAS"));
        QVERIFY(run.app.dblClick(c.txtWord));
        QCOMPARE(c.txtWord.text(), QString());
        // Still the count of "OSO". The draw of "CHALUPAS" and the double-click both happened
        // since the last tick, so its 8 characters never reached the label.
        QCOMPARE(c.lblLettersLimit.caption(), QStringLiteral("CARACTERES: 3/42"));
        run.tick(10);
        QCOMPARE(c.lblLettersLimit.caption(), QStringLiteral("CARACTERES: 0/42"));
        QVERIFY(!c.cmdOk.enabled());
    }

    void theBoxTakesFortyTwoCharacters()
    {
        WordRun run;
        run.open();
        auto& c = run.c();
        // Exactly 42 characters: 14 letters, a space, 12 letters, a space, 10 digits and 4 times
        // Ñ. Taking off the 2 spaces gives the 40 letters expected below.
        const QString full = QStringLiteral("ABCDEFGHIJKLMN OPQRSTUVWXYZ 0123456789ÑÑÑÑ");
        STEP(run.type(c.txtWord, full));
        // The 43rd key is one the filter would accept, so only the length limit can be what keeps
        // it out.
        STEP(run.type(c.txtWord, QStringLiteral("Z")));
        QCOMPARE(c.txtWord.text(), full);
        run.tickTimer(c.Timer1);
        QCOMPARE(c.lblLettersLimit.caption(), QStringLiteral("CARACTERES: 42/42"));
        STEP(run.click(c.cmdOk));
        QCOMPARE(run.m.Frase_Secreta, full);
        QCOMPARE(run.m.Largo_Frase, std::int16_t(42));
        QCOMPARE(run.m.Total_Letras, std::int16_t(40));
    }

    // Length counts every character, while letters leave out the spaces only, so digits count as
    // letters. For "LA FOTOGRAFIA  Y  EL CINE" that is 25 characters less 1 + 2 + 2 + 1 spaces,
    // which gives 19. Trailing and doubled spaces are stored as typed, neither trimmed nor merged.
    void okStoresThePhraseWithItsCounts_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("letters");
        QTest::newRow("one letter") << QStringLiteral("A") << false << 1 << 1;
        QTest::newRow("AB C") << QStringLiteral("AB C") << false << 4 << 3;
        QTest::newRow("A B C") << QStringLiteral("A B C") << false << 5 << 3;
        QTest::newRow("trailing spaces") << QStringLiteral("OSO  ") << false << 5 << 3;
        QTest::newRow("a run of spaces") << QStringLiteral("A   B") << false << 5 << 2;
        QTest::newRow("doubled spaces") << QStringLiteral("LA FOTOGRAFIA  Y  EL CINE") << false << 25 << 19;
        QTest::newRow("digits and Ñ") << QStringLiteral("AÑO 2024") << false << 8 << 7;
        QTest::newRow("by Enter") << QStringLiteral("A B C") << true << 5 << 3;
        QTest::newRow("by Enter, trailing space") << QStringLiteral("BAÑO ") << true << 5 << 4;
    }
    void okStoresThePhraseWithItsCounts()
    {
        QFETCH(QString, phrase);
        QFETCH(bool, byEnter);
        QFETCH(int, length);
        QFETCH(int, letters);
        WordRun run;
        run.open();
        STEP(run.type(run.c().txtWord, phrase));
        // One tick is needed so that "OK" is enabled by a count of this phrase and not merely by
        // its state at opening.
        run.tickTimer(run.c().Timer1);
        if (byEnter)
            STEP(run.enter());
        else
            STEP(run.click(run.c().cmdOk));
        QCOMPARE(run.m.Frase_Secreta, phrase);
        QCOMPARE(run.m.Largo_Frase, std::int16_t(length));
        QCOMPARE(run.m.Total_Letras, std::int16_t(letters));
        // Needs no column of its own: the spaces are whatever separates the two counts, as in "OSO
        // " with 5 - 3 = 2.
        QCOMPARE(run.word.Espacios, std::int16_t(length - letters));
        QCOMPARE(run.word.Texto_Valido, kTrue);
        QVERIFY(!run.word.loaded());
        QVERIFY(run.board.enabled() && run.board.shown());
        QVERIFY(!run.app.ended());
        // The window's timer died with it: a tick would count the box again into these fields.
        run.word.Caracteres_Escritos = -1;
        run.word.Primer_Caracter = QStringLiteral("?");
        // Time for ten ticks. The marker values -1 and "?" could not come from counting the box,
        // so a timer that survived the window would overwrite them visibly.
        run.tick(100);
        QVERIFY(!run.word.loaded());
        QCOMPARE(run.word.Caracteres_Escritos, std::int16_t(-1));
        QCOMPARE(run.word.Primer_Caracter, QStringLiteral("?"));
    }

    // Only pasting can bring such text into the box; "OK" or Enter refuses it and nothing changes.
    void aPastedTextIsRefused_data()
    {
        // The offending character sits at the start, in the middle or at the end, because a check
        // of the first or last one alone would let some of these rows through.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("lower case") << QStringLiteral("hola") << false;
        QTest::newRow("lower case, by Enter") << QStringLiteral("hola") << true;
        QTest::newRow("one lower case at the end") << QStringLiteral("CASAs") << false;
        QTest::newRow("one lower case at the start") << QStringLiteral("CASA sOL") << false;
        QTest::newRow("ñ") << QStringLiteral("AÑO añejo") << false;
        QTest::newRow("accent") << QStringLiteral("ÁRBOL") << false;
        QTest::newRow("punctuation") << QStringLiteral("HOLA!") << false;
        QTest::newRow("tab") << QStringLiteral("A\tB") << false;
    }
    void aPastedTextIsRefused()
    {
        QFETCH(QString, text);
        QFETCH(bool, byEnter);
        WordRun run;
        run.open();
        auto& c = run.c();
        // Each value set here differs from what an accepted phrase or a reset would leave, so a
        // partial change shows. With Modo_Azar raised, for instance, an accepted phrase would also
        // raise Tema_Automatico.
        run.m.Total_Letras = 9;  // what the last game left
        run.m.Modo_Azar = kTrue;
        c.Check1.setValue(false);
        // Pasting does not go through the key filter, which is why "OK" and Enter need a check of
        // the whole text.
        STEP(run.paste(c.txtWord, text));
        run.tickTimer(run.c().Timer1);
        // The expected message has to be registered before the key or click, since the box appears
        // while that call is still running.
        run.expectRefusal();
        if (byEnter)
            STEP(run.enter());
        else
            STEP(run.click(c.cmdOk));
        STEP(run.boxes.scriptDone());
        QCOMPARE(run.boxes.shown().size(), std::size_t(1));
        // The message must belong to the phrase window, because the board is disabled behind it.
        QCOMPARE(run.boxes.shown().front().owner, static_cast<Form*>(&run.word));
        QCOMPARE(run.word.Texto_Valido, kFalse);
        QVERIFY(run.waiting());
        QCOMPARE(run.m.Total_Letras, std::int16_t(9));
        QCOMPARE(run.m.Tema_Automatico, kFalse);
        QCOMPARE(c.txtWord.text(), text);
        // Check1 was unticked before, so the mask has to be still in place: a refusal keeps both
        // the text and the way it is displayed.
        QCOMPARE(c.txtWord.passwordChar(), QChar(0x2022));
        QVERIFY(c.Option1.value() && !c.Option2.value());
        QCOMPARE(run.m.Modo_Azar, kTrue);
    }

    // Concerns the time between a change in the box and the next tick, when "OK" may still be
    // enabled for a text that no longer qualifies. Rows and check are shared helpers, and the
    // check takes the kind of run as its template argument.
    void okAndEnterTakeOnlyWhatTimer1WouldAllow_data() { addSubmitGapRows(); }
    void okAndEnterTakeOnlyWhatTimer1WouldAllow() { checkSubmitGap<WordRun>(); }

    void enterActsOnlyWhileOkIsEnabled()
    {
        WordRun run;
        run.open();
        auto& c = run.c();
        // The tick over the empty box disables "OK" first. Without it the button would still be
        // enabled from the load, and Enter would meet a different state.
        run.tickTimer(run.c().Timer1);
        STEP(run.type(c.txtWord, QStringLiteral("OSO")));
        QVERIFY(!c.cmdOk.enabled());
        STEP(run.enter());
        QVERIFY(run.waiting());
        QCOMPARE(c.txtWord.text(), QStringLiteral("OSO"));  // Enter adds nothing either
        // The same key on the same text now works; the tick, which enabled "OK", is the only
        // difference.
        run.tickTimer(run.c().Timer1);
        STEP(run.enter());
        QCOMPARE(run.m.Frase_Secreta, QStringLiteral("OSO"));
        QVERIFY(!run.word.loaded());
        QVERIFY(run.board.enabled() && run.board.shown());
    }

    void visibleMasksTheBoxAndOkStoresTheRealText()
    {
        WordRun run;
        run.open();
        auto& c = run.c();
        STEP(run.type(c.txtWord, QStringLiteral("TACOS")));
        // Setting the value from code must mask the box just as a click does, because the draw
        // relies on it.
        c.Check1.setValue(false);  // as the first draw unticks it
        QCOMPARE(c.txtWord.passwordChar(), QChar(0x2022));
        QCOMPARE(c.txtWord.text(), QStringLiteral("TACOS"));
        c.Check1.setValue(true);
        QCOMPARE(c.txtWord.passwordChar(), QChar());
        // A click needs an enabled control, and the load leaves this one disabled.
        c.Check1.setEnabled(true);  // as in "AL AZAR"
        STEP(run.click(c.Check1));
        QCOMPARE(c.txtWord.passwordChar(), QChar(0x2022));
        STEP(run.click(c.Check1));
        QCOMPARE(c.txtWord.passwordChar(), QChar());
        // The third click leaves the box masked on purpose, so that "OK" has to store the letters
        // and not the mask characters.
        STEP(run.click(c.Check1));
        run.tickTimer(run.c().Timer1);
        STEP(run.click(c.cmdOk));
        QCOMPARE(run.m.Frase_Secreta, QStringLiteral("TACOS"));
    }

    // Accepting a phrase can raise Tema_Automatico but does not lower it: with Modo_Azar false, a
    // flag that was already raised stays raised.
    void temaAutomaticoIsRaisedOnlyFromAlAzar_data()
    {
        QTest::addColumn<std::int16_t>("modoAzar");
        QTest::addColumn<std::int16_t>("before");
        QTest::addColumn<std::int16_t>("after");
        QTest::newRow("AL AZAR raises it") << kTrue << kFalse << kTrue;
        QTest::newRow("LIBRE leaves it lowered") << kFalse << kFalse << kFalse;
        QTest::newRow("LIBRE leaves it raised") << kFalse << kTrue << kTrue;
    }
    void temaAutomaticoIsRaisedOnlyFromAlAzar()
    {
        QFETCH(std::int16_t, modoAzar);
        QFETCH(std::int16_t, before);
        QFETCH(std::int16_t, after);
        WordRun run;
        run.open();
        // A drawn phrase, edited before "OK", is still a drawn one.
        STEP(run.type(run.c().txtWord, QStringLiteral("TACOS AL PASTOR")));
        run.tickTimer(run.c().Timer1);
        // Both flags are set by hand, with no draw, so that the outcome depends on them alone and
        // the text is the same in all rows.
        run.m.Modo_Azar = modoAzar;
        run.m.Tema_Automatico = before;
        STEP(run.click(run.c().cmdOk));
        QCOMPARE(run.m.Frase_Secreta, QStringLiteral("TACOS AL PASTOR"));
        QCOMPARE(run.m.Tema_Automatico, after);
    }

    void libreAfterAlAzarStartsOverWithNoTheme()
    {
        WordRun run;
        // A theme kept from before makes three stages distinguishable: "Mis amigos" at opening,
        // "Comida Mexicana" after the draw, and none after the return to "LIBRE".
        run.m.Tema = QStringLiteral("Mis amigos");
        run.open();
        auto& c = run.c();
        QCOMPARE(run.word.caption(), QStringLiteral("Tema: Mis amigos"));
        // Fixes the random value so that the draw is repeatable. It yields "TACOS" here, whereas
        // the counter test, which sets no value, gets "CHALUPAS".
        run.random.values = {0.85};
        STEP(run.click(c.Option2));
        QVERIFY(c.Option2.value() && !c.Option1.value());
        // What the draw leaves behind.
        QCOMPARE(c.txtWord.text(), QStringLiteral("TACOS"));
        QCOMPARE(c.txtWord.passwordChar(), QChar(0x2022));
        QVERIFY(c.Check1.enabled() && c.cmdOther.enabled() && c.lblTheme.enabled());
        QCOMPARE(run.m.Tema, QStringLiteral("Comida Mexicana"));
        QCOMPARE(run.m.Modo_Azar, kTrue);
        QCOMPARE(run.word.Ocultada_Una_Vez, kTrue);
        // Gives the box another colour by hand; otherwise the check for white below could pass
        // without any reset taking place.
        c.txtWord.setBackColor(0x00C0FFFF);
        run.tick(200);  // the board has taken the theme in and lowered Tema_Cambiado
        // Must be lowered before the click, or the raised flag checked afterwards could be the one
        // left by the draw instead of the one set by "LIBRE".
        QCOMPARE(run.m.Tema_Cambiado, kFalse);

        STEP(run.click(c.Option1));
        QVERIFY(c.Option1.value() && !c.Option2.value());
        QVERIFY(c.Check1.value() && !c.Check1.enabled());
        QCOMPARE(c.txtWord.passwordChar(), QChar());
        QCOMPARE(c.txtWord.text(), QString());
        QCOMPARE(c.txtWord.backColor(), kWhite);
        for (Control* control : std::initializer_list<Control*>{&c.cmdOther, &c.cmdIzq, &c.cmdDer, &c.lblTheme})
            QVERIFY2(!control->enabled(), qPrintable(control->name()));
        QCOMPARE(run.word.Ocultada_Una_Vez, kFalse);
        QCOMPARE(run.m.Modo_Azar, kFalse);
        QCOMPARE(run.m.Tema, QString());
        QCOMPARE(run.m.Tema_Cambiado, kTrue);
        QCOMPARE(run.word.caption(), QStringLiteral("Tema: (Ninguno)"));
        // The label keeps the name of the drawn theme and is merely disabled; only `Tema` and the
        // window caption are cleared. Do not read the current theme from this label.
        QCOMPARE(c.lblTheme.caption(), QStringLiteral("Comida Mexicana"));
        QVERIFY(run.word.shown() && !run.board.enabled());
    }

    // A click on "LIBRE" while it is selected is no change of mode: the entry and the theme stay.
    void libreWhileSelectedChangesNothing()
    {
        WordRun run;
        run.m.Tema = QStringLiteral("Mis amigos");
        run.open();
        // The typed text and the kept theme are the two things a real change to "LIBRE" would
        // wipe, as the test above shows, so both must be there before the click.
        STEP(run.type(run.c().txtWord, QStringLiteral("OSO")));
        STEP(run.click(run.c().Option1));
        QCOMPARE(run.c().txtWord.text(), QStringLiteral("OSO"));
        QCOMPARE(run.m.Tema, QStringLiteral("Mis amigos"));
        QCOMPARE(run.m.Tema_Cambiado, kFalse);
        QCOMPARE(run.word.caption(), QStringLiteral("Tema: Mis amigos"));
    }

    // With no close box and no cancel, a close request would strand the board disabled: it is ignored.
    void aCloseRequestFromTheDesktopIsIgnored()
    {
        WordRun run;
        run.open();
        STEP(run.type(run.c().txtWord, QStringLiteral("OSO")));
        run.tickTimer(run.c().Timer1);
        // A false result means the request was turned down. Both windows are asked, because
        // closing either one would break the pair.
        QVERIFY(!run.app.requestClose(run.word));
        QVERIFY(!run.app.requestClose(run.board));  // disabled behind the dialog
        QVERIFY(run.word.shown() && run.board.loaded() && !run.board.enabled());
        QCOMPARE(run.c().txtWord.text(), QStringLiteral("OSO"));
        // The ordinary way out must still work after the ignored requests, and it enables the
        // board again.
        STEP(run.click(run.c().cmdOk));
        QVERIFY(run.board.enabled() && run.board.shown());
    }

    // The phrase is stored before the window goes, and the board is enabled before it is brought up.
    void theHandOffStoresUnloadsThenEnablesAndShowsTheBoard_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("OK") << false;
        QTest::newRow("Enter") << true;
    }
    void theHandOffStoresUnloadsThenEnablesAndShowsTheBoard()
    {
        QFETCH(bool, byEnter);
        ScreenLog screen;  // outlives the run, whose windows release their views when they go
        WordRun run;
        // Lets the log read the shared state as events happen: the text in brackets is the phrase
        // stored at that moment. "[OSO]" on the release entry therefore shows that storing came
        // first.
        screen.state = &run.m;
        // Installed before opening, so that the windows get their views from the log and their
        // events are recorded.
        run.app.setViewFactory(&screen);
        run.open();
        STEP(run.type(run.c().txtWord, QStringLiteral("OSO")));
        run.tickTimer(run.c().Timer1);
        // Drops the entries made while opening and typing, leaving only those of the hand-off for
        // the exact comparison.
        screen.entries.clear();
        if (byEnter)
            STEP(run.enter());
        else
            STEP(run.click(run.c().cmdOk));
        // The whole list is compared, so an extra event, a missing one or a swapped pair fails.
        // Comparing only the final state would not reveal the order.
        QCOMPARE(screen.entries, (QStringList{QStringLiteral("frmWord released [OSO]"),
                                              QStringLiteral("frmRopewell enabled [OSO]"),
                                              QStringLiteral("frmRopewell shown [OSO]")}));
        QVERIFY(!run.app.ended());
    }
};

// Starts a QCoreApplication without a GUI, so the tests need no display. The include after it is
// required because a class with Q_OBJECT is defined in a .cpp, and it must stay below the class it
// refers to.
QTEST_GUILESS_MAIN(tst_frmword)
#include "tst_frmword.moc"
