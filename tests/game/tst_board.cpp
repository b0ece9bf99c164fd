// The board as designed, its load, the phrase layout, the theme refresh, "JUGAR" and the theme confirmation.
#include "board_fixture.h"
#include "screen_log.h"

#include <QTest>

using namespace forms;

// Drives the game board through a whole headless run on a virtual clock and checks what its
// controls, the shared state `m` and the step counter `Paso` show afterwards. Each test function
// builds a fresh `BoardRun`, so nothing carries over between tests or data rows. The order inside
// a test matters: state meant for the load is written before `open()`, and a click takes its full
// effect only once the matching timer has ticked. Over a game `Paso` reads 1 after a load, 2 after
// "JUGAR", 3 once the theme is confirmed and 5 after the end.
class tst_board : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Checks the state straight after `open()`, before a single timer has ticked, so these values
    // come from the design and the load alone.
    void theBoardOpensAsDesigned()
    {
        BoardRun run;
        run.open();
        auto& c = run.c();
        QCOMPARE(run.board.caption(), QStringLiteral("ROPEWELL Tevanor"));
        QCOMPARE(run.board.clientWidth(), 12255);
        QCOMPARE(run.board.clientHeight(), 5295);
        QCOMPARE(c.shpTurn.backColor(), Color(0x00FF8080));
        QCOMPARE(c.Line1.borderColor(), Color(0x00FF0000));
        QCOMPARE(c.Line2.borderColor(), Color(0x00FF0000));
        QCOMPARE(c.Plataforma.backColor(), Color(0x00004080));
        QVERIFY(c.prt8.visible());
        QCOMPARE(c.prt8.backColor(), Color(0x000040C0));
        // Apart from `prt8`, these drawing parts start hidden. The part's name is passed as the
        // failure message, because the loop line alone would not tell which one was visible.
        for (Control* part : std::initializer_list<Control*>{&c.prt1, &c.prt2, &c.prt3, &c.prt4, &c.prt5, &c.prt6,
                                                             &c.prt7, &c.LnSoga2, &c.Line4, &c.Line5, &c.Line6})
            QVERIFY2(!part->visible(), qPrintable(part->name()));
        for (int i = 1; i <= 42; ++i)
            QVERIFY(!c.lblLetter(i).visible() && !c.lnLetter(i).visible());
        // Cell 15 starts the second row. With cell 28 at 11400 the thirteen steps between them
        // give 600 per column, and the rows lie 720 apart: 2160, 2880, 3600.
        QCOMPARE(c.lblLetter(15).left(), 3600);
        QCOMPARE(c.lblLetter(15).top(), 2880);
        QCOMPARE(c.lnLetter(29).y1(), 4080);
        // The last cell of each row: its left and top, its underline's right end and height.
        const struct {
            int cell, left, top, lineRight, lineY;
        } rowEnds[] = {{14, 11400, 2160, 11880, 2640}, {28, 11400, 2880, 11880, 3360}, {42, 11400, 3600, 11880, 4080}};
        // Each underline ends 480 right of its cell's left edge and lies 480 below its top: for
        // cell 14, 11400 + 480 = 11880 and 2160 + 480 = 2640.
        for (const auto& end : rowEnds) {
            QCOMPARE(c.lblLetter(end.cell).left(), end.left);
            QCOMPARE(c.lblLetter(end.cell).top(), end.top);
            QCOMPARE(c.lnLetter(end.cell).x2(), end.lineRight);
            QCOMPARE(c.lnLetter(end.cell).y1(), end.lineY);
        }
        QCOMPARE(c.lblStrike(8).left(), 8400);
        QCOMPARE(c.lblGame.caption(), QStringLiteral("NUEVO JUEGO >>>"));
        QVERIFY(c.cmdGame.visible() && !c.cmdNewGame.visible());
        for (Control* control : std::initializer_list<Control*>{&c.txtLetter, &c.cmdOk, &c.cmdMore, &c.cmdMore2,
                                                                &c.txtTheme, &c.cmdConfirm})
            QVERIFY2(!control->enabled(), qPrintable(control->name()));
        // Right after a load "JUGAR" is the only control that can have the focus.
        QCOMPARE(run.board.tabOrder(), std::vector<Control*>{&c.cmdGame});
        // The cast gives both sides of the comparison the same pointer type, `Control*`, which
        // `focused()` is compared as here and in the tests below.
        QCOMPARE(run.board.focused(), static_cast<Control*>(&c.cmdGame));
        // The strike timer is the one timer at rest after a load; the nine in the next loop
        // already run, so any `tick()` in a test can fire them.
        QVERIFY(!run.clock.isRunning(c.tmrStrike));
        for (Timer* t : {&c.tmrPlay, &c.tmrAuto, &c.tmrSusp, &c.tmrDiseno, &c.tmrWord, &c.tmrTheme, &c.tmrPasos,
                         &c.tmrRopewell, &c.tmrPermit})
            QVERIFY2(run.clock.isRunning(*t), qPrintable(t->name()));
        // The intervals, which the other tests tick by.
        QStringList intervals;
        for (const Timer* t : {&c.tmrPlay, &c.tmrStrike, &c.tmrAuto, &c.tmrSusp, &c.tmrDiseno, &c.tmrWord, &c.tmrTheme,
                               &c.tmrPasos, &c.tmrRopewell, &c.tmrPermit})
            intervals << t->name() + QLatin1Char(' ') + QString::number(t->interval());
        // The expected list is compared by position, so its entries must stay in the order of the
        // timers in the loop above.
        QCOMPARE(intervals, QStringLiteral("tmrPlay 10,tmrStrike 400,tmrAuto 10,tmrSusp 500,tmrDiseno 100,tmrWord 100,"
                                           "tmrTheme 100,tmrPasos 100,tmrRopewell 100,tmrPermit 100")
                                .split(QLatin1Char(',')));
        QCOMPARE(c.mnuMenuNew.shortcut(), Shortcut::F2);
        QCOMPARE(c.mnuMenuLessons.shortcut(), Shortcut::F3);
        QCOMPARE(c.mnuHelpAyuda.shortcut(), Shortcut::F1);
        QCOMPARE(c.mnuMenuColors.caption(), QStringLiteral("Cambiar Diseño"));
        QCOMPARE(run.board.menuBar().size(), std::size_t(3));
    }

    // The boundary lies between 1 and 2: both 0, a count nobody has set, and 1, free turns, hide
    // the label.
    void sigueShowsOnlyForTwoOrMorePlayers_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("shown");
        QTest::newRow("never set") << 0 << false;
        QTest::newRow("free turns") << 1 << false;
        QTest::newRow("two") << 2 << true;
        QTest::newRow("ten") << 10 << true;
    }
    void sigueShowsOnlyForTwoOrMorePlayers()
    {
        QFETCH(int, players);
        QFETCH(bool, shown);
        BoardRun run;
        run.open(std::int16_t(players));
        QCOMPARE(run.c().lblTurn.visible(), shown);
    }

    // Fills the state with leftovers of a game, loads the board twice and checks which values the
    // load clears and which it leaves alone.
    void theLoadResetsTheGameAndKeepsTheRest()
    {
        BoardRun run;
        auto& m = run.m;
        m.Tema = QStringLiteral("Mi tema");
        m.Juego_Abierto = kTrue;
        m.Frase_Secreta = QStringLiteral("OSO");
        m.Largo_Frase = 3;
        m.Total_Letras = 3;
        m.Pasos_Visibles = kFalse;
        m.Animacion_Activa = kTrue;
        m.Diseno = 2;
        // These three fields belong to the form itself, not to `m`, and are set before the form is
        // first loaded, so the load has to overwrite them as well.
        run.board.Paso = 5;
        run.board.Letras_Descubiertas = 3;
        run.board.Letra_Encontrada = 1;
        run.open(3);
        // The turn is set after the first load, so the check further down shows that the second
        // load keeps it.
        m.Turno = 2;
        run.board.unload();
        run.board.show();
        // The controls are fetched after the reload, so no reference taken before `unload()` is
        // used for the checks.
        auto& c = run.c();
        QCOMPARE(c.txtTheme.text(), QStringLiteral("Mi tema"));
        QCOMPARE(m.Juego_Abierto, kFalse);
        QCOMPARE(m.Frase_Secreta, QString());
        QCOMPARE(m.Largo_Frase, std::int16_t(0));
        QCOMPARE(m.Pasos_Visibles, kTrue);
        QCOMPARE(run.board.Paso, std::int16_t(1));
        QCOMPARE(run.board.Letras_Descubiertas, std::int16_t(0));
        QCOMPARE(run.board.Letra_Encontrada, std::int16_t(0));
        QVERIFY(c.mnuMenuLessons.checked());
        QVERIFY(!c.mnuMenuTime.checked());  // the animation runs: no check mark
        // Carried over.
        QCOMPARE(m.Total_Letras, std::int16_t(3));
        QCOMPARE(m.Turno, std::int16_t(2));
        QCOMPARE(m.Diseno, std::int16_t(2));
        QCOMPARE(m.Tema, QStringLiteral("Mi tema"));
    }

    // A request raised for the last board must not open a game on this one.
    void aStaleRequestDoesNotReachTheNextBoard()
    {
        BoardRun run;
        run.m.Tema_Automatico = kTrue;
        run.m.Respuesta_Pendiente = kTrue;
        run.m.Tema_Cambiado = kTrue;
        run.open();
        // 300 ms is thirty intervals of `tmrAuto` and three of the 100 ms timers, enough for a
        // request that survived the load to be acted on.
        run.tick(300);
        QCOMPARE(run.m.Juego_Abierto, kFalse);
        QVERIFY(!run.c().txtLetter.enabled());
        QCOMPARE(run.m.Tema_Automatico, kFalse);
        QCOMPARE(run.m.Respuesta_Pendiente, kFalse);
        QCOMPARE(run.board.Paso, std::int16_t(1));
    }

    // Cells are numbered from 1, and a space keeps its cell but loses its underline. In "LA
    // FOTOGRAFIA  Y  EL CINE" the 25 characters hold 6 spaces, at 3, 14, 15, 17, 18 and 21, which
    // leaves 19 live cells. The 42-character row has its spaces at 15, the first cell of row two,
    // and 28, its last, so 40 remain.
    void theLayoutFollowsThePhrase_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QList<int>>("hiddenUnderlines");  // within the phrase
        QTest::addColumn<int>("live");
        QTest::newRow("no phrase") << QString() << QList<int>{} << 0;
        QTest::newRow("Ñ is one cell") << QStringLiteral("ARAÑA") << QList<int>{} << 5;
        QTest::newRow("doubled spaces") << QStringLiteral("LA FOTOGRAFIA  Y  EL CINE") << QList<int>{3, 14, 15, 17, 18, 21}
                                        << 19;
        QTest::newRow("15 runs into row two") << QStringLiteral("ABCDEFGHIJKLMNO") << QList<int>{} << 15;
        QTest::newRow("42 fills the board") << QStringLiteral("ABCDEFGHIJKLMN OPQRSTUVWXYZ 0123456789ABCD")
                                            << QList<int>{15, 28} << 40;
    }
    void theLayoutFollowsThePhrase()
    {
        QFETCH(QString, phrase);
        QFETCH(QList<int>, hiddenUnderlines);
        QFETCH(int, live);
        BoardRun run;
        run.open();
        // The phrase and its length go straight into `m`, past "JUGAR" and the phrase window, so
        // that one tick of `tmrWord` is all that lays it out. Both must be set, as the length is a
        // field of its own.
        run.m.Frase_Secreta = phrase;
        run.m.Largo_Frase = std::int16_t(phrase.size());
        run.tickTimer(run.c().tmrWord);
        auto& c = run.c();
        QCOMPARE(c.lblWords.caption(), phrase);
        int liveCells = 0;
        for (int i = 1; i <= 42; ++i) {
            // Cells past the end of the phrase must be empty and without an underline. With
            // "ARAÑA", cell 4 takes `mid(3, 1)`, the "Ñ", and cell 6 is already outside.
            const bool inPhrase = i <= phrase.size();
            QCOMPARE(c.lblLetter(i).caption(), inPhrase ? phrase.mid(i - 1, 1) : QString());
            QCOMPARE(c.lnLetter(i).visible(), inPhrase && !hiddenUnderlines.contains(i));
            // The layout writes the letters into their labels but leaves them hidden; showing one
            // is the job of a correct guess.
            QVERIFY(!c.lblLetter(i).visible());
            liveCells += c.lnLetter(i).visible();
        }
        QCOMPARE(liveCells, live);
    }

    // "S" uncovers cell 2 of "OSO". The 500 ms that follow span five intervals of the layout
    // timer, and none of that time may hide the letter again.
    void anUncoveredCellStaysShown()
    {
        BoardRun run;
        STEP(run.startGame(QStringLiteral("OSO")));
        STEP(run.guess(QStringLiteral("S")));
        run.tick(500);
        QVERIFY(run.c().lblLetter(2).visible());
        QCOMPARE(run.c().lblLetter(2).caption(), QStringLiteral("S"));
    }

    // Every theme is tried under both clock orders, so the outcome may not depend on which one the
    // clock uses. The cleared rows make sure that an empty theme also replaces the old text.
    void theThemeBoxFollowsARequest_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("theme");
        QTest::newRow("fixed, a theme") << int(VirtualClock::Order::Fixed) << QStringLiteral("País del Mundo");
        QTest::newRow("reversed, a theme") << int(VirtualClock::Order::Reversed) << QStringLiteral("País del Mundo");
        QTest::newRow("fixed, cleared") << int(VirtualClock::Order::Fixed) << QString();
        QTest::newRow("reversed, cleared") << int(VirtualClock::Order::Reversed) << QString();
    }
    void theThemeBoxFollowsARequest()
    {
        QFETCH(int, order);
        QFETCH(QString, theme);
        BoardRun run;
        run.clock.setOrder(VirtualClock::Order(order));
        run.m.Tema = QStringLiteral("Antes");
        run.open();
        run.tickTimer(run.c().tmrTheme);  // the refresh ticks once after every load
        auto& c = run.c();
        // The refresh has to be at rest here; otherwise the text could change below through a
        // timer left running since the load rather than through the request.
        QVERIFY(!run.clock.isRunning(c.tmrTheme));
        STEP(run.click(c.cmdGame));  // the board is disabled behind the phrase window from here on
        run.m.Tema = theme;
        // Raising a request means setting the text and this flag, with no call into the board. The
        // running timers have to pick it up within the 200 ms below, two intervals of `tmrTheme`.
        run.m.Tema_Cambiado = kTrue;
        run.tick(200);
        QCOMPARE(c.txtTheme.text(), theme);
        QCOMPARE(run.m.Tema_Cambiado, kFalse);
        QVERIFY(!run.clock.isRunning(c.tmrTheme));
        // Refreshing the box must not enable the board while the phrase window is still open.
        QVERIFY(!run.board.enabled());
    }

    void jugarHandsOverToThePhraseWindow()
    {
        ScreenLog screen;  // outlives the run, whose windows release their views when they go
        BoardRun run;
        // The factory is set before the board opens; the entries made by opening it are then
        // cleared, so that the log compared below holds just what the click caused.
        run.app.setViewFactory(&screen);
        run.open();
        auto& c = run.c();
        screen.entries.clear();
        STEP(run.click(c.cmdGame));
        // The board is disabled before the phrase window comes up, so nothing of the board answers meanwhile.
        QCOMPARE(screen.entries,
                 (QStringList{QStringLiteral("frmRopewell disabled []"), QStringLiteral("frmWord shown []")}));
        QCOMPARE(c.lblGame.caption(), QStringLiteral("JUGANDO..."));
        QVERIFY(!c.cmdGame.visible());
        QVERIFY(c.cmdNewGame.visible());
        QCOMPARE(run.board.Paso, std::int16_t(2));
        QVERIFY(c.cmdConfirm.enabled() && c.txtTheme.enabled());
        QCOMPARE(run.board.focused(), static_cast<Control*>(&c.txtTheme));
        QVERIFY(!run.board.enabled());
        QVERIFY(run.session.word().shown());
        QVERIFY(!run.app.click(c.cmdConfirm));  // nothing of the board answers until the phrase is stored
    }

    // Clicking OK and pressing Enter must lead to the same state. The third row confirms an empty
    // theme, which is accepted and replaces "Viejo".
    void thePlayersConfirmTheTheme_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("theme");
        QTest::newRow("OK") << QStringLiteral("click") << QStringLiteral("Animales");
        QTest::newRow("Enter") << QStringLiteral("enter") << QStringLiteral("Animales");
        QTest::newRow("emptied by a double-click") << QStringLiteral("dblclick") << QString();
    }
    void thePlayersConfirmTheTheme()
    {
        QFETCH(QString, how);
        QFETCH(QString, theme);
        BoardRun run;
        run.m.Tema = QStringLiteral("Viejo");
        run.open();
        auto& c = run.c();
        STEP(run.click(c.cmdGame));
        STEP(run.handOver(QStringLiteral("OSO")));
        // The automatic confirmation gets its chance here and must leave a typed phrase alone.
        run.tickTimer(c.tmrAuto);
        QCOMPARE(run.m.Juego_Abierto, kFalse);  // a typed phrase waits for the players
        if (how == QStringLiteral("dblclick")) {
            QVERIFY(run.app.dblClick(c.txtTheme));
            QCOMPARE(run.m.Tema, QStringLiteral("Viejo"));  // kept until the confirmation
        } else {
            c.txtTheme.setText(theme);
        }
        if (how == QStringLiteral("enter"))
            STEP(run.enter(c.txtTheme));
        else
            STEP(run.click(c.cmdConfirm));
        QCOMPARE(run.m.Tema, theme);
        QCOMPARE(run.m.Juego_Abierto, kTrue);
        QCOMPARE(run.board.Paso, std::int16_t(3));
        QVERIFY(c.txtLetter.enabled() && c.cmdMore.enabled() && c.cmdMore2.enabled());
        // OK stays disabled although the game is open, since no letter has been typed and
        // `tmrPermit` has not ticked for one.
        QVERIFY(!c.cmdOk.enabled());
        QVERIFY(c.txtTheme.visible() && c.cmdConfirm.enabled() && !c.lblTheme.visible());
        QCOMPARE(run.board.focused(), static_cast<Control*>(&c.txtLetter));
    }

    void aDrawnPhraseConfirmsAndLocksItsTheme()
    {
        BoardRun run;
        run.open();
        run.m.Indice_Tema = 9;
        auto& c = run.c();
        STEP(run.click(c.cmdGame));
        c.txtTheme.setText(QStringLiteral("Otro"));  // what the box showed before the draw
        STEP(run.handOverDrawn(0.15));  // "ARAÑA", an animal
        // Nobody clicks `cmdConfirm` in this test: this one tick opens the game and stores the
        // drawn phrase's theme over the "Otro" in the box.
        run.tickTimer(c.tmrAuto);
        QCOMPARE(run.m.Juego_Abierto, kTrue);
        QCOMPARE(run.m.Tema, QStringLiteral("Animal o Insecto"));
        QVERIFY(c.lblTheme.visible());
        QCOMPARE(c.lblTheme.caption(), QStringLiteral("Animal o Insecto"));
        QVERIFY(!c.txtTheme.visible());
        QVERIFY(!c.cmdConfirm.enabled());
        QVERIFY(c.txtLetter.enabled() && c.cmdMore.enabled() && c.cmdMore2.enabled());
        QCOMPARE(run.board.focused(), static_cast<Control*>(&c.txtLetter));
        // The request is cleared and its timer stopped, so the confirmation does not run a second
        // time in this game.
        QCOMPARE(run.m.Tema_Automatico, kFalse);
        QVERIFY(!run.clock.isRunning(c.tmrAuto));
        QVERIFY(!run.app.keyPress(c.txtTheme, kKeyEnter));  // the hidden box takes no Enter
        // The next load brings the editable theme box back and the automatic confirmation running.
        run.board.unload();
        run.board.show();
        QVERIFY(run.c().txtTheme.visible() && !run.c().lblTheme.visible());
        QVERIFY(run.clock.isRunning(run.c().tmrAuto));
    }

    // "O" uncovers cells 1 and 3 of "OSO" and "S" the last one, so two guesses save the game. The
    // theme can still be changed then, but confirming it must not reopen the game, which would set
    // `Paso` back to 3 and enable the letter box.
    void afterTheEndAConfirmationOnlyStoresTheTheme()
    {
        BoardRun run;
        STEP(run.startGame(QStringLiteral("OSO")));
        STEP(run.guess(QStringLiteral("O")));
        STEP(run.guess(QStringLiteral("S")));
        auto& c = run.c();
        QCOMPARE(c.lblGame.caption(), QStringLiteral("¡SALVADO!"));
        c.txtTheme.setText(QStringLiteral("Nuevo tema"));
        STEP(run.enter(c.txtTheme));
        QCOMPARE(run.m.Tema, QStringLiteral("Nuevo tema"));
        QCOMPARE(run.m.Juego_Abierto, kFalse);
        QCOMPARE(run.board.Paso, std::int16_t(5));
        QVERIFY(!c.txtLetter.enabled() && !c.cmdMore.enabled() && !c.cmdMore2.enabled());
        QCOMPARE(run.board.focused(), static_cast<Control*>(&c.txtTheme));  // where the Enter was typed
        // The permit's tick is what enables OK during a game; after the end it must leave the
        // button disabled.
        run.tickTimer(c.tmrPermit);
        QVERIFY(!c.cmdOk.enabled());
        run.board.unload();
        run.board.show();
        // The text typed after the end survives the reload because the confirmation put it in
        // `m.Tema`, from which the load fills the box.
        QCOMPARE(run.c().txtTheme.text(), QStringLiteral("Nuevo tema"));
    }
};

// The guiless main creates no GUI application, so the test runs without a display; visibility,
// focus and enabling are read from the form objects.
QTEST_GUILESS_MAIN(tst_board)
#include "tst_board.moc"
