// "NUEVO JUEGO", "Nuevo Juego" and the board's menu commands.
#include "board_fixture.h"
#include "phrase/frmWTime.h"
#include "shell/frmDiseno.h"
#include "shell/frmMenu.h"

#include <QTest>

using namespace forms;

class tst_menus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The same theme name is not expected in both rows: a typed "Frutas" survives the new game,
    // while the theme that came with a drawn phrase leaves the stored theme and the box empty.
    void aNewGameDropsOnlyADrawnTheme_data()
    {
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<QString>("themeAfter");
        QTest::newRow("typed theme kept") << false << QStringLiteral("Frutas");
        QTest::newRow("drawn theme dropped") << true << QString();
    }
    void aNewGameDropsOnlyADrawnTheme()
    {
        QFETCH(bool, drawn);
        QFETCH(QString, themeAfter);
        BoardRun run;
        run.open(3);
        // The turn and the theme are put into the shared state first, and the reload then makes
        // the board start from them. Turn 2 of 3 is neither the first nor the last, so a turn that
        // was reset would be noticed later.
        run.m.Turno = 2;
        run.m.Tema = QStringLiteral("Frutas");
        run.reload();
        STEP(run.click(run.c().cmdGame));
        STEP(drawn ? run.handOverDrawn(0.0) : run.handOver(QStringLiteral("OSO")));  // "CHALUPAS" drawn
        run.tickTimer(run.c().tmrWord);
        if (!drawn)  // a drawn phrase's theme is confirmed by the board itself
            STEP(run.click(run.c().cmdConfirm));
        // "Z" occurs neither in "OSO" nor in "CHALUPAS", so both rows get the same strike and the
        // same move of the turn from 2 to 3.
        STEP(run.guess(QStringLiteral("Z")));  // a miss: the turn moves to player 3
        QCOMPARE(run.m.Turno, std::int16_t(3));

        STEP(run.click(run.c().cmdNewGame));
        // The controls are asked for only after the click, so the checks read the board that the
        // new game shows.
        auto& c = run.c();
        QVERIFY(run.board.shown());
        QCOMPARE(run.m.Tema, themeAfter);
        QCOMPARE(c.txtTheme.text(), themeAfter);
        QCOMPARE(run.m.Turno, std::int16_t(3));  // the new game goes on with the same player
        QCOMPARE(run.m.Jugadores, std::int16_t(3));
        QCOMPARE(run.board.Paso, std::int16_t(1));
        QCOMPARE(run.strikes(), QStringLiteral("________"));
        QVERIFY(c.cmdGame.visible() && !c.cmdNewGame.visible());
        QCOMPARE(c.lblGame.caption(), QStringLiteral("NUEVO JUEGO >>>"));
        QVERIFY(run.board.txtAlfa.isEmpty());

        // A second new game, by its key, leaves a dropped theme dropped.
        QVERIFY(run.app.shortcut(run.board, Shortcut::F2));
        QCOMPARE(run.m.Tema, themeAfter);
        QCOMPARE(run.c().txtTheme.text(), themeAfter);
    }

    void noTickOfTheOldBoardRunsAfterANewGame()
    {
        BoardRun run;
        STEP(run.startGame(QStringLiteral("OSO")));
        for (QChar miss : QStringLiteral("ABCDEFG"))
            STEP(run.guess(miss));
        // The eighth strike is written; the death would come at the next figure tick.
        STEP(run.guess(QStringLiteral("H")));
        // The menu is used with no tick after the eighth strike, so the death is still pending.
        // The 1000 ms that follow hold several figure ticks; one left over from the old game would
        // put "¡MUERTO!" in the caption or hide prt8.
        QVERIFY(run.app.menu(run.c().mnuMenuNew));
        run.tick(1000);
        QCOMPARE(run.c().lblGame.caption(), QStringLiteral("NUEVO JUEGO >>>"));
        QCOMPARE(run.c().lblStrike(8).caption(), QString());
        QVERIFY(run.c().prt8.visible());
    }

    void borrarTemaEmptiesTheStoredThemeAndTheBoxOnly()
    {
        BoardRun run;
        run.open();
        auto& c = run.c();
        STEP(run.click(c.cmdGame));
        STEP(run.handOverDrawn(0.85));  // "TACOS", of "Comida Mexicana"
        run.tickTimer(c.tmrTheme);  // the theme copied and confirmed by itself: the row is locked
        // Which of the two controls shows tells the state of the theme row: the label when it is
        // confirmed, the text box while it can be edited. Clearing the theme does not unlock the
        // row, so the label keeps the old name.
        QVERIFY(c.lblTheme.visible() && !c.txtTheme.visible());

        QVERIFY(run.app.menu(c.mnuMenuTheme));
        QCOMPARE(run.m.Tema, QString());
        QCOMPARE(c.txtTheme.text(), QString());
        QCOMPARE(c.lblTheme.caption(), QStringLiteral("Comida Mexicana"));
    }

    void salirEndsTheRunAtOnce()
    {
        BoardRun run;
        STEP(run.startGame(QStringLiteral("OSO")));
        bool ended = false;
        run.app.onEnded = [&] { ended = true; };
        QVERIFY(run.app.menu(run.c().mnuMenuExit));
        QVERIFY(ended);
        QVERIFY(run.app.ended());
        QVERIFY(run.app.loadedForms().empty());
        run.tick(1000);  // nothing left to tick
    }

    // A refused command returns false, and the state is checked as well: the theme is set
    // beforehand so that clearing it would show, and the count of two loaded forms, the board and
    // the phrase window, would grow if help or the about window opened.
    void theMenusDoNotRespondWhileADialogHoldsTheBoard()
    {
        BoardRun run;
        run.open();
        auto& c = run.c();
        run.m.Tema = QStringLiteral("Frutas");
        STEP(run.click(c.cmdGame));
        for (MenuEntry* entry : {&c.mnuMenuNew, &c.mnuMenuBack, &c.mnuMenuTheme, &c.mnuMenuExit, &c.mnuMenuColors,
                                 &c.mnuHelpAyuda, &c.mnuHelpAbout})
            QVERIFY2(!run.app.menu(*entry), qPrintable(entry->name()));
        for (Shortcut key : {Shortcut::F1, Shortcut::F2, Shortcut::F3})
            QVERIFY(!run.app.shortcut(run.board, key));
        QVERIFY(!run.app.ended());
        QCOMPARE(run.m.Tema, QStringLiteral("Frutas"));
        QCOMPARE(run.app.loadedForms().size(), std::size_t(2));
    }
    // Unlike "NUEVO JUEGO", which goes on with the same player, this way back starts again at
    // player 1. The miss first moves the turn to 2, so that the return to 1 can be seen; player
    // count and theme are kept.
    void reelegirTurnosGoesBackToThePlayerCount()
    {
        BoardRun run;
        STEP(run.startGame(QStringLiteral("OSO"), 3));
        run.m.Tema = QStringLiteral("Frutas");
        STEP(run.guess(QStringLiteral("A")));
        QCOMPARE(run.m.Turno, std::int16_t(2));

        QVERIFY(run.app.menu(run.c().mnuMenuBack));
        frmMenu& players = run.session.players();
        QVERIFY(players.shown());
        QVERIFY(!run.board.loaded());
        QCOMPARE(run.app.loadedForms().size(), std::size_t(1));
        QVERIFY(players.controls().Option3.value());  // the count it left with

        run.tickTimer(players.controls().tmrPlayers);
        STEP(run.click(players.controls().cmdOk));
        QVERIFY(!players.loaded());
        QVERIFY(run.board.shown());
        QCOMPARE(run.m.Turno, std::int16_t(1));
        QCOMPARE(run.m.Jugadores, std::int16_t(3));
        QCOMPARE(run.c().txtTheme.text(), QStringLiteral("Frutas"));
        QCOMPARE(run.board.Paso, std::int16_t(1));
    }

    // After the theme is cleared the locked label on the board still reads "Comida Mexicana". The
    // answer window must therefore take its caption from the stored theme, which is empty and
    // reads as "(Ninguno)".
    void borrarTemaReachesTheAnswerWindowsCaption()
    {
        BoardRun run;
        run.open();
        STEP(run.click(run.c().cmdGame));
        STEP(run.handOverDrawn(0.85));  // "TACOS", of "Comida Mexicana"
        run.tickTimer(run.c().tmrTheme);
        QVERIFY(run.app.menu(run.c().mnuMenuTheme));
        STEP(run.click(run.c().cmdMore));
        QCOMPARE(run.session.answer().caption(), QStringLiteral("Tema: (Ninguno)"));
    }

    void cambiarDisenoHoldsTheBoardUntilAceptar()
    {
        BoardRun run;
        run.open();
        frmDiseno& design = run.session.design();
        QVERIFY(run.app.menu(run.c().mnuMenuColors));
        QVERIFY(design.shown());
        QVERIFY(!run.board.enabled());
        STEP(run.click(design.controls().Option2));
        // The choice reaches Diseno through the board's own timer while the design window is still
        // open, not through "Aceptar". Option2 stands for the value 1.
        run.tickTimer(run.c().tmrDiseno);
        QCOMPARE(run.m.Diseno, std::int16_t(1));
        STEP(run.click(design.controls().cmdOk));
        QVERIFY(!design.loaded());
        QVERIFY(run.board.enabled() && run.board.shown());
    }

    void helpAndAboutOpenOnceBesideTheEnabledBoard()
    {
        BoardRun run;
        run.open();
        for (int k = 0; k < 2; ++k) {
            QVERIFY(run.app.shortcut(run.board, Shortcut::F1));
            QVERIFY(run.app.menu(run.c().mnuHelpAbout));
        }
        QVERIFY(run.session.windows.frmAyuda->shown() && run.session.windows.frmAcerca->shown());
        QVERIFY(run.board.enabled());
        // Board, help and about make three. The second round of the loop must reuse the two
        // windows, or the count would be higher.
        QCOMPARE(run.app.loadedForms().size(), std::size_t(3));

        // Closing the board leaves the run going while help is open; "Salir" there would end it all.
        QVERIFY(run.app.requestClose(run.board));
        QVERIFY(!run.board.loaded());
        QVERIFY(!run.app.ended());
    }

    // "Salir" ends the run whatever is open, whereas closing the board alone keeps it going while
    // another window is loaded.
    void salirWithTheHelpWindowOpenClosesItToo()
    {
        BoardRun run;
        run.open();
        QVERIFY(run.app.shortcut(run.board, Shortcut::F1));
        QVERIFY(run.app.menu(run.c().mnuMenuExit));
        QVERIFY(run.app.ended());
        QVERIFY(!run.session.windows.frmAyuda->loaded());
        QVERIFY(run.app.loadedForms().empty());
    }
};

QTEST_GUILESS_MAIN(tst_menus)
#include "tst_menus.moc"
