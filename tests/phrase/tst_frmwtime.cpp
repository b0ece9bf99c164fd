// The whole-answer window: its design, its load, the shared key filter and counter, "OK" with its refusal and
// its confirmation, "CANCELAR", and the hand-off to the board.
#include "phrase_fixture.h"
#include "pictures.h"

#include <QTest>

using namespace forms;

// Opens the answer window on a fresh AnswerRun in each test and drives it by typed keys, clicks,
// pastes and ticks of a virtual clock. Timer1 stands between typing and submitting: its tick
// brings the counter up to date and decides whether "OK" is enabled, so the tests tick it before
// they submit. A message box is expected before the input that raises it, and its scripted answer
// decides whether the window stays or goes. Respuesta_Completa starts out as "VIEJA", which shows
// whether an answer was stored.
class tst_frmwtime : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Everything down to the last two lines is read before the first tick, because that tick
    // changes the state of "OK". Keep checks of the designed state above it.
    void theWindowOpensAsDesigned()
    {
        AnswerRun run;
        run.open();
        auto& w = run.answer;
        auto& c = run.c();
        QVERIFY(!w.controlBox() && !w.minButton() && !w.maxButton());
        QCOMPARE(w.borderStyle(), BorderStyle::FixedSingle);
        QCOMPARE(w.backColor(), kWhite);
        QCOMPARE(w.clientWidth(), 9255);
        QCOMPARE(w.clientHeight(), 1455);
        QCOMPARE(w.startUpPosition(), StartUpPosition::CenterOwner);
        QCOMPARE(w.icon(), pictures::ProgramIcon);

        // The names are joined in the order controlList gives them and compared as one list, so a
        // missing, an extra and a moved control all fail here.
        QStringList order;
        for (Control* control : w.controlList())
            order << control->name();
        QCOMPARE(order, QStringLiteral("Shape1 Label1 Label4 lblLettersLimit txtWord cmdOk cmdCancel Timer1")
                            .split(QLatin1Char(' ')));

        QCOMPARE(c.txtWord.text(), QString());
        // The limit also stands in the "0/42" of lblLettersLimit and in the 42-character text of
        // the entry test; the three have to change together.
        QCOMPARE(c.txtWord.maxLength(), 42);
        QVERIFY(!c.txtWord.multiLine());
        QCOMPARE(c.txtWord.passwordChar(), QChar());
        QCOMPARE(c.txtWord.backColor(), kWhite);
        QCOMPARE(c.txtWord.font(), (Font{QStringLiteral("Calibri"), 12}));
        // The box has the focus from the start, so a player can type without a click; it also
        // comes first in the tab order below.
        QCOMPARE(w.focused(), static_cast<Control*>(&c.txtWord));

        QCOMPARE(c.cmdOk.caption(), QStringLiteral("OK"));
        QCOMPARE(c.cmdOk.backColor(), Color(0x00FF0000));
        QCOMPARE(c.cmdOk.font(), (Font{QStringLiteral("Calibri"), 14.25, false, true}));
        QCOMPARE(c.cmdCancel.caption(), QStringLiteral("CANCELAR"));
        QCOMPARE(c.cmdCancel.backColor(), Color(0x00FF8080));
        QCOMPARE(c.cmdCancel.font(), (Font{QStringLiteral("Calibri"), 12, false, true}));
        for (ButtonBase* b : std::initializer_list<ButtonBase*>{&c.cmdOk, &c.cmdCancel})
            QCOMPARE(b->style(), ButtonStyle::Graphical);
        QVERIFY(c.cmdOk.enabled() && c.cmdCancel.enabled());  // OK until Timer1's first tick

        QVERIFY(c.Shape1.filled());
        QCOMPARE(c.Shape1.backColor(), kWindowBackground);
        QCOMPARE(c.Shape1.borderColor(), kWindowText);
        QCOMPARE(c.Shape1.borderWidth(), 1);
        QCOMPARE(c.Label1.caption(), QStringLiteral("ESCRIBA LA RESPUESTA QUE SE PIENSA:"));
        QCOMPARE(c.Label1.font(), (Font{QStringLiteral("Calibri"), 14.25}));
        QCOMPARE(c.Label4.caption(), QStringLiteral("(ESCRIBA CON MAYÚSCULA)"));
        QCOMPARE(c.Label4.foreColor(), Color(0x00000080));
        QCOMPARE(c.Label4.font(), (Font{QStringLiteral("Calibri"), 12}));
        QCOMPARE(c.lblLettersLimit.caption(), QStringLiteral("CARACTERES: 0/42"));
        QCOMPARE(c.lblLettersLimit.font(), (Font{QStringLiteral("Calibri"), 12}));
        // The labels lie over Shape1, which is filled and covers the whole client area, so they
        // must let it show through.
        for (const Label* label : {&c.Label1, &c.Label4, &c.lblLettersLimit})
            QVERIFY2(!label->opaque(), qPrintable(label->name()));

        QCOMPARE(w.tabOrder(), (std::vector<Control*>{&c.txtWord, &c.cmdOk, &c.cmdCancel}));
        QCOMPARE(c.Timer1.interval(), 10);
        QVERIFY(run.clock.isRunning(c.Timer1));
        // The box is still empty at this tick, which disables "OK" and leaves "CANCELAR" as the
        // way out.
        run.tickTimer(run.c().Timer1);
        QVERIFY(!c.cmdOk.enabled() && c.cmdCancel.enabled());
    }

    // Columns run left, top, width, height, in the units of clientWidth. The right edges make a
    // quick check: txtWord ends at 120 + 9015 = 9135, which is 120 short of the window's 9255, the
    // same margin as on its left.
    void eachControlSitsWhereDesigned_data()
    {
        addPlaceColumns();
        placeRow("txtWord", 120, 360, 9015, 405);
        placeRow("cmdOk", 6600, 840, 2415, 375);
        placeRow("cmdCancel", 4080, 840, 2415, 375);
        placeRow("lblLettersLimit", 120, 720, 2055, 255);
        placeRow("Label1", 120, 0, 4695, 375);
        placeRow("Label4", 6360, 0, 2775, 255);
        // Width and height repeat the client size checked in the opening test, so resizing the
        // window means changing both places.
        placeRow("Shape1", 0, 0, 9255, 1455);
    }
    void eachControlSitsWhereDesigned()
    {
        AnswerRun run;
        run.open();
        // The form is the sole argument; the control and its expected place come from the current
        // data row.
        checkPlace(run.answer);
    }

    void theCaptionShowsTheThemeOfTheGame_data()
    {
        QTest::addColumn<QString>("tema");
        QTest::addColumn<QString>("caption");
        QTest::newRow("none") << QString() << QStringLiteral("Tema: (Ninguno)");
        QTest::newRow("confirmed on the board") << QStringLiteral("Mis amigos") << QStringLiteral("Tema: Mis amigos");
        QTest::newRow("drawn") << QStringLiteral("País del Mundo") << QStringLiteral("Tema: País del Mundo");
    }
    void theCaptionShowsTheThemeOfTheGame()
    {
        QFETCH(QString, tema);
        QFETCH(QString, caption);
        AnswerRun run;
        // Set before the window opens, since the caption is checked right after opening, without a
        // tick.
        run.m.Tema = tema;
        run.open();
        QCOMPARE(run.answer.caption(), caption);
        // "(Ninguno)" is for display: an empty theme must still be empty after the window has
        // shown it.
        QCOMPARE(run.m.Tema, tema);
    }

    // The phrase window's key filter and counter, on this window's box.
    void theEntryFollowsThePhraseWindowsRules()
    {
        AnswerRun run;
        run.open();
        auto& c = run.c();
        run.tickTimer(run.c().Timer1);
        // Each key is judged alone. The space is dropped because the box is still empty, then "a",
        // "Á", "ñ" and "-" as outside the set, which leaves "OSO".
        STEP(run.type(c.txtWord, QStringLiteral(" aÁñ-OSO")));
        QCOMPARE(c.txtWord.text(), QStringLiteral("OSO"));
        STEP(run.enter());  // "OK" waits for the next tick: Enter is dropped
        QVERIFY(run.boxes.shown().empty());
        // Answered No so that the window stays open for the rest of the test.
        run.expectConfirmation(MsgAnswer::No);
        run.tickTimer(run.c().Timer1);
        QCOMPARE(c.lblLettersLimit.caption(), QStringLiteral("CARACTERES: 3/42"));
        QCOMPARE(run.answer.Caracteres_Escritos, std::int16_t(3));
        QCOMPARE(run.answer.Primer_Caracter, QStringLiteral("O"));
        STEP(run.enter());
        STEP(run.boxes.scriptDone());
        QCOMPARE(c.txtWord.text(), QStringLiteral("OSO"));  // Enter adds nothing

        // An empty selection at position 0 puts the caret in front of "OSO" without marking text
        // that the next key would replace.
        c.txtWord.setSelection(0, 0);
        STEP(run.type(c.txtWord, QStringLiteral(" ")));  // the box holds text: a space passes, even in front
        run.tickTimer(run.c().Timer1);
        // The text now starts with a space. The key filter let it in, but the tick disables "OK"
        // for it.
        QVERIFY(!c.cmdOk.enabled());
        // A double click empties the box; the counter is compared after the next tick, when it is
        // back at 0.
        QVERIFY(run.app.dblClick(c.txtWord));
        QCOMPARE(c.txtWord.text(), QString());
        run.tickTimer(run.c().Timer1);
        QCOMPARE(c.lblLettersLimit.caption(), QStringLiteral("CARACTERES: 0/42"));

        // Holds every kind of character the filter takes: 27 letters with Ñ, a space, 10 digits, a
        // space and "ABC" make 27 + 1 + 10 + 1 + 3 = 42. The "D" typed after it is a permitted
        // letter, so its loss is due to the length alone.
        const QString full = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ 0123456789 ABC");
        QCOMPARE(full.size(), 42);
        STEP(run.type(c.txtWord, full + QStringLiteral("D")));
        QCOMPARE(c.txtWord.text(), full);
        // The filter returns 0 for a key it drops and the key itself for one it passes. Backspace
        // has to pass even now, with the box full, or the player could not correct the text.
        QCOMPARE(run.answer.Verificar_Tecla(std::int16_t(u'a')), std::int16_t(0));
        QCOMPARE(run.answer.Verificar_Tecla(kKeyBackspace), kKeyBackspace);
    }

    // The bad character stands first, in the middle and last, so a check that looks at one end of
    // the text or stops early fails some row.
    void anAnswerWithACharacterOutsideTheSetIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("lower case first") << QStringLiteral("oSO") << false;
        QTest::newRow("lower case first, by Enter") << QStringLiteral("oSO") << true;
        QTest::newRow("in the middle") << QStringLiteral("LA-RUEDA") << false;
        QTest::newRow("at the end") << QStringLiteral("LA RUEDA.") << false;
        QTest::newRow("an accent") << QStringLiteral("AVIÓN") << false;
    }
    void anAnswerWithACharacterOutsideTheSetIsRefused()
    {
        QFETCH(QString, text);
        QFETCH(bool, byEnter);
        AnswerRun run;
        run.open();
        auto& c = run.c();
        // A paste gets past the key filter; typed, "oSO" would arrive as "SO" and there would be
        // nothing to refuse.
        STEP(run.paste(c.txtWord, text));  // pasted
        // "OK" still takes the text after this tick: the characters are judged at the submit, not
        // by Timer1.
        run.tickTimer(run.c().Timer1);
        run.expectRefusal();
        if (byEnter)
            STEP(run.enter());
        else
            STEP(run.click(c.cmdOk));
        STEP(run.boxes.scriptDone());
        QCOMPARE(run.boxes.shown().size(), std::size_t(1));  // no confirmation asked
        QCOMPARE(run.boxes.shown().front().owner, static_cast<Form*>(&run.answer));
        QCOMPARE(run.answer.Texto_Valido, kFalse);
        // The length is that of the whole text even when the first character is already wrong: 3
        // for "oSO", 9 for "LA RUEDA.".
        QCOMPARE(run.answer.Largo_Texto, std::int16_t(text.size()));
        QVERIFY(run.waiting());
        QCOMPARE(c.txtWord.text(), text);
    }

    void noLeavesTheAnswerInTheBoxAndOkAsksAgain()
    {
        AnswerRun run;
        run.open();
        auto& c = run.c();
        STEP(run.type(c.txtWord, QStringLiteral("LA RUEDA")));
        run.tickTimer(run.c().Timer1);
        run.expectConfirmation(MsgAnswer::No);
        STEP(run.click(c.cmdOk));
        QVERIFY(run.waiting());
        QCOMPARE(c.txtWord.text(), QStringLiteral("LA RUEDA"));
        QCOMPARE(run.boxes.shown().back().owner, static_cast<Form*>(&run.answer));
        // Each box needs its own expectation. The unchanged text is submitted again, this time by
        // Enter, and must be asked about again: a No is not remembered.
        run.expectConfirmation(MsgAnswer::No);
        STEP(run.enter());
        STEP(run.boxes.scriptDone());
        QVERIFY(run.waiting());
        run.tick(200);  // the board's verdict finds nothing pending
        QVERIFY(run.waiting());
    }

    void cancelarStoresNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("an answer typed") << QStringLiteral("LA RUEDA");
    }
    void cancelarStoresNothing()
    {
        QFETCH(QString, typed);
        // Declared before the run, so it is destroyed after it and the app's view factory outlives
        // the windows that use it.
        ScreenLog screen;
        AnswerRun run;
        screen.state = &run.m;
        // The log writes the value of this field in brackets after each event, which ties the
        // order of events to the moment of storing.
        screen.field = &Module1::Respuesta_Completa;
        run.app.setViewFactory(&screen);
        run.open();
        STEP(run.type(run.c().txtWord, typed));
        run.tickTimer(run.c().Timer1);
        // Drops what opening and typing logged, so that the list below holds the way out alone.
        screen.entries.clear();
        STEP(run.click(run.c().cmdCancel));
        QVERIFY(run.cancelled());
        QVERIFY(run.boxes.shown().empty());
        // "VIEJA" in all three entries shows the old answer untouched at each step, also when "LA
        // RUEDA" had been typed.
        QCOMPARE(screen.entries, (QStringList{QStringLiteral("frmWTime released [VIEJA]"),
                                              QStringLiteral("frmRopewell enabled [VIEJA]"),
                                              QStringLiteral("frmRopewell shown [VIEJA]")}));
        run.tick(100);  // the window's timer died with it
        QVERIFY(!run.answer.loaded());
    }

    // Stored exactly as typed, nothing trimmed; the answer is stored and pending before the window goes,
    // and the board is enabled before it is brought up.
    void yesStoresTheAnswerAndHandsOverToTheBoard_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("one word") << QStringLiteral("OSO") << false;
        QTest::newRow("a trailing space") << QStringLiteral("OSO ") << false;
        QTest::newRow("doubled spaces") << QStringLiteral("LA FOTOGRAFIA  Y  EL CINE") << false;
        QTest::newRow("digits and Ñ, by Enter") << QStringLiteral("AÑO 2024") << true;
        QTest::newRow("a trailing space, by Enter") << QStringLiteral("BAÑO ") << true;
    }
    void yesStoresTheAnswerAndHandsOverToTheBoard()
    {
        QFETCH(QString, text);
        QFETCH(bool, byEnter);
        ScreenLog screen;
        AnswerRun run;
        screen.state = &run.m;
        screen.field = &Module1::Respuesta_Completa;
        run.app.setViewFactory(&screen);
        run.open();
        STEP(run.type(run.c().txtWord, text));
        run.tickTimer(run.c().Timer1);
        // Time passes while the box waits: nothing is stored before Yes.
        run.expectConfirmation(MsgAnswer::Yes, [&] {
            // At an interval of 10 this spans 25 ticks of Timer1 with the box still up.
            run.tick(250);
            QVERIFY(run.waiting());
        });
        screen.entries.clear();
        if (byEnter)
            STEP(run.enter());
        else
            STEP(run.click(run.c().cmdOk));
        STEP(run.boxes.scriptDone());
        QCOMPARE(run.m.Respuesta_Completa, text);
        // Read with no tick since the submit, so the board's timed verdict has not come yet.
        QCOMPARE(run.m.Respuesta_Pendiente, kTrue);
        QCOMPARE(run.answer.Texto_Valido, kTrue);
        QVERIFY(!run.answer.loaded());
        QVERIFY(run.board.enabled() && run.board.shown());
        // The new text must already be in the entry for the release: for "OSO " that is "frmWTime
        // released [OSO ]". Storing after the release would log "[VIEJA]" there. The brackets also
        // make a trailing space count.
        const QString stored = QStringLiteral(" [") + text + QLatin1Char(']');
        QCOMPARE(screen.entries, (QStringList{QStringLiteral("frmWTime released") + stored,
                                              QStringLiteral("frmRopewell enabled") + stored,
                                              QStringLiteral("frmRopewell shown") + stored}));
        QVERIFY(!run.app.ended());
    }

    void okAndEnterTakeOnlyWhatTimer1WouldAllow_data() { addSubmitGapRows(); }
    // The check is a template over the run type; this instance applies it to the answer window.
    void okAndEnterTakeOnlyWhatTimer1WouldAllow() { checkSubmitGap<AnswerRun>(); }

    // Designed with no close box, yet a window manager may draw one: a close request acts as "CANCELAR",
    // the window's own way back, and never strands the board disabled.
    void aCloseRequestFromTheDesktopActsAsCancel()
    {
        AnswerRun run;
        run.open();
        STEP(run.type(run.c().txtWord, QStringLiteral("OSO")));
        QVERIFY(!run.app.requestClose(run.board));  // disabled behind the dialog
        run.answer.setEnabled(false);
        QVERIFY(!run.app.requestClose(run.answer));  // a disabled window takes none
        run.answer.setEnabled(true);
        QVERIFY(run.waiting());
        QVERIFY(run.app.requestClose(run.answer));
        // The same test of the outcome as after a click on "CANCELAR", so both ways out are held
        // to one result.
        QVERIFY(run.cancelled());
    }

    // The run ends while the confirmation waits ("Salir" cannot be reached then, but the desktop may end it):
    // the answer, confirmed or not, goes nowhere.
    void aYesAfterTheWindowWentStoresNothing()
    {
        AnswerRun run;
        run.open();
        STEP(run.type(run.c().txtWord, QStringLiteral("OSO")));
        run.tickTimer(run.c().Timer1);
        // The callback ends the run while the box is up, and the box then still answers Yes, so
        // the click's handler resumes with its window gone.
        run.expectConfirmation(MsgAnswer::Yes, [&] { run.app.end(); });
        STEP(run.click(run.c().cmdOk));
        QVERIFY(run.app.ended());
        QCOMPARE(run.m.Respuesta_Completa, QStringLiteral("VIEJA"));
        QCOMPARE(run.m.Respuesta_Pendiente, kFalse);
    }
};

// Runs without a GUI application: the windows are exercised as models, with no widgets behind
// them.
QTEST_GUILESS_MAIN(tst_frmwtime)
#include "tst_frmwtime.moc"
