// The whole answer on the board: "!" and "+", and the verdict that tmrPermit gives on a pending answer.
#include "board_fixture.h"
#include "phrase/frmWTime.h"

#include <QTest>

using namespace forms;

namespace {

// Plays whole rounds on a simulated board to check how a complete answer is judged. Confirming an
// answer only sets Respuesta_Pendiente, and the next tick of tmrPermit clears the flag and either
// applies a verdict or drops the answer. A right answer wins at that tick, while a wrong one
// writes the loss word first and leaves the death to tmrRopewell. The later tests put a cancel, a
// death, a victory or a new game between those steps. The order of clicks and ticks is therefore
// part of what is tested, and moving a tick can change the case.
const QString kMisses = QStringLiteral("BCDEFGHIJK");  // none of them is in "OSO" or "LA OSA"

struct VerdictRun : BoardRun {
    // True while at least one of the listed figure parts is visible. prt8 is left out on purpose
    // of the check after a win, where it must be visible while these are not. The list names
    // Control* as its type because a bare braced list would need pointers of one single type.
    bool figureShown()
    {
        for (Control* part : std::initializer_list<Control*>{&c().prt1, &c().prt2, &c().prt3, &c().prt4, &c().prt5,
                                                             &c().prt6, &c().prt7, &c().LnSoga2})
            if (part->visible())
                return true;
        return false;
    }
};

}  // namespace

// Each test builds its own VerdictRun, so no board, clock or pending answer carries over from one
// row to the next.
class tst_verdict : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theLaunchersOpenTheAnswerWindow_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::newRow("!") << false;
        QTest::newRow("+") << true;
    }
    // Goes through the opening clicks one by one, because the launchers must first be seen
    // refusing a click before the game is open. cmdMore is "!" and cmdMore2 is "+", and both must
    // lead to the same window.
    void theLaunchersOpenTheAnswerWindow()
    {
        QFETCH(bool, plus);
        VerdictRun run;
        run.open();
        auto& c = run.c();
        QVERIFY(!run.app.click(c.cmdMore) && !run.app.click(c.cmdMore2));  // disabled until a game is open
        STEP(run.click(c.cmdGame));
        STEP(run.handOver(QStringLiteral("OSO")));
        c.txtTheme.setText(QStringLiteral("Animales"));
        STEP(run.click(c.cmdConfirm));
        STEP(run.click(plus ? c.cmdMore2 : c.cmdMore));
        QVERIFY(!run.board.enabled());
        QVERIFY(run.answerWindow().shown());
        QCOMPARE(run.answerWindow().caption(), QStringLiteral("Tema: Animales"));
        // The cast gives both sides the type Control*, which QCOMPARE needs in order to compare
        // them.
        QCOMPARE(run.answerWindow().focused(), static_cast<Control*>(&run.answerWindow().controls().txtWord));
        QVERIFY(!run.app.click(c.cmdMore));  // the board takes nothing while the answer window is open
        STEP(run.click(run.answerWindow().controls().cmdCancel));
        // Cancelling must unload the window, not just hide it, and give the board back.
        QVERIFY(run.board.enabled() && !run.answerWindow().loaded());
    }

    void aRightAnswerUncoversEveryLetterAndWins_data()
    {
        QTest::addColumn<int>("misses");
        QTest::addColumn<QString>("found");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("next");  // the turn the right answer passes to, of three players
        // Play starts with player 1, and each guess, hit or miss, passes the turn, as does the
        // right answer. With no guess the answer moves 1 to 2. After "A" it is player 2's turn, so
        // the answer moves it to 3. Seven misses and one hit are eight passes, from 1 round to 3,
        // and the answer then wraps to 1.
        QTest::newRow("before any letter") << 0 << QString() << false << 2;
        QTest::newRow("after a letter, by +") << 0 << QStringLiteral("A") << true << 3;
        QTest::newRow("with seven strikes") << 7 << QStringLiteral("S") << false << 1;
    }
    void aRightAnswerUncoversEveryLetterAndWins()
    {
        QFETCH(int, misses);
        QFETCH(QString, found);
        QFETCH(bool, plus);
        QFETCH(int, next);
        VerdictRun run;
        STEP(run.startGame(QStringLiteral("LA OSA"), 3));
        auto& c = run.c();
        for (int k = 0; k < misses; ++k)
            STEP(run.guess(kMisses.mid(k, 1)));
        if (!found.isEmpty())
            STEP(run.guess(found));
        run.tick(100);
        STEP(run.confirmAnswer(QStringLiteral("LA OSA"), plus));
        // Confirming has only queued the answer, so the game must still read as running here.
        QCOMPARE(run.m.Respuesta_Pendiente, kTrue);
        QCOMPARE(c.lblGame.caption(), QStringLiteral("JUGANDO..."));  // judged at the permit's next tick

        run.tickTimer(c.tmrPermit);
        QCOMPARE(run.m.Respuesta_Pendiente, kFalse);
        // The win also wipes the strikes, which matters in the row that enters with seven of them.
        QCOMPARE(run.strikes(), QStringLiteral("________"));
        // Counts letters, not cells: "LA OSA" fills six cells, but the space in cell 3 is not
        // counted.
        QCOMPARE(run.board.Letras_Descubiertas, std::int16_t(5));
        QCOMPARE(run.uncovered(), QStringLiteral("LAOSA"));
        QVERIFY(!c.lblLetter(3).visible());  // the space
        // The phrase ends at cell 6, so uncovering everything must not reach the unused cells up
        // to 42.
        for (int i = 7; i <= 42; ++i)
            QVERIFY(!c.lblLetter(i).visible());
        QCOMPARE(run.m.Turno, std::int16_t(next));
        QCOMPARE(c.lblGame.caption(), QStringLiteral("¡SALVADO!"));
        QCOMPARE(run.m.Juego_Abierto, kFalse);
        QCOMPARE(run.board.Paso, std::int16_t(5));
        QVERIFY(!c.cmdOk.enabled() && !c.cmdMore.enabled() && !c.cmdMore2.enabled() && !c.txtLetter.enabled());
        QCOMPARE(run.board.focused(), static_cast<Control*>(&c.cmdNewGame));

        // The figure timer takes the figure down, the frightened one too.
        run.tickTimer(c.tmrRopewell);
        QVERIFY(!run.figureShown());
        QVERIFY(c.prt8.visible());
        QCOMPARE(c.prt7.caption(), QStringLiteral("- -"));
        for (Line* stroke : {&c.Line4, &c.Line5, &c.Line6})
            QVERIFY(!stroke->visible());
        QCOMPARE(c.lblStrike(1).backColor(), Color(0x00C0FFC0));
        // Lets the timers run on for a while, to show that none of them overwrites the result.
        run.tick(1000);
        QCOMPARE(c.lblGame.caption(), QStringLiteral("¡SALVADO!"));
    }

    void aWrongAnswerWritesTheLossWordAndTheFigureDies_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<int>("misses");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("plus");
        // The clock order travels through the table as an int and is cast back in the test, so the
        // column needs no enum type.
        const int fixed = int(VirtualClock::Order::Fixed);
        const int reversed = int(VirtualClock::Order::Reversed);
        const QString doubled = QStringLiteral("LA FOTOGRAFIA  Y  EL CINE");
        // The answer is compared character by character, with no trimming or joining of spaces.
        // The phrase has two spaces on both sides of "Y", so the same words with single spaces
        // lose, and so does "OSO " for "OSO". This phrase contains letters of kMisses, such as C
        // and F, so its rows must keep zero misses.
        QTest::newRow("single spaces for doubled") << fixed << doubled << 0 << QStringLiteral("LA FOTOGRAFIA Y EL CINE")
                                                   << false;
        QTest::newRow("single spaces for doubled, reversed")
            << reversed << doubled << 0 << QStringLiteral("LA FOTOGRAFIA Y EL CINE") << false;
        QTest::newRow("a trailing space") << fixed << QStringLiteral("OSO") << 0 << QStringLiteral("OSO ") << false;
        QTest::newRow("earlier misses overwritten, by +")
            << reversed << QStringLiteral("OSO") << 3 << QStringLiteral("OJO") << true;
    }
    void aWrongAnswerWritesTheLossWordAndTheFigureDies()
    {
        QFETCH(int, order);
        QFETCH(QString, phrase);
        QFETCH(int, misses);
        QFETCH(QString, answer);
        QFETCH(bool, plus);
        VerdictRun run;
        // Set before the game starts, so that the whole round runs under the chosen timer order.
        run.clock.setOrder(VirtualClock::Order(order));
        STEP(run.startGame(phrase, 3));
        auto& c = run.c();
        for (int k = 0; k < misses; ++k)
            STEP(run.guess(kMisses.mid(k, 1)));
        STEP(run.guess(QStringLiteral("O")));
        run.tick(100);
        // Taken after the guessed "O" has been counted and has passed the turn, so that any later
        // difference comes from the wrong answer alone.
        const std::int16_t turn = run.m.Turno;
        const std::int16_t found = run.board.Letras_Descubiertas;
        const QString uncovered = run.uncovered();
        STEP(run.confirmAnswer(answer, plus));

        run.tickTimer(c.tmrPermit);
        QCOMPARE(run.m.Respuesta_Pendiente, kFalse);
        // The loss word has eight characters, one for each strike cell, so it replaces whatever
        // was there: in the row with three misses, "BCD_____" becomes "-MUERTO-".
        QCOMPARE(run.strikes(), QStringLiteral("-MUERTO-"));
        // Unlike a right answer, a wrong one neither passes the turn nor uncovers a letter.
        QCOMPARE(run.m.Turno, turn);
        QCOMPARE(run.board.Letras_Descubiertas, found);
        QCOMPARE(run.uncovered(), uncovered);

        // The death comes with the figure timer's tick, this one or the next.
        run.tickTimer(c.tmrRopewell);
        QCOMPARE(c.lblGame.caption(), QStringLiteral("¡MUERTO!"));
        QCOMPARE(run.m.Juego_Abierto, kFalse);
        QVERIFY(c.lblRe.visible() && c.lblWords.visible());
        // The whole phrase is revealed in lblWords with its doubled spaces intact, while the
        // letter cells stay as they were.
        QCOMPARE(c.lblWords.caption(), phrase);
        QCOMPARE(c.prt7.caption(), QStringLiteral("x x"));
        QVERIFY(!c.prt8.visible());
        QVERIFY(!c.cmdMore.enabled() && !c.cmdMore2.enabled() && !c.txtLetter.enabled());
        QCOMPARE(run.strikes(), QStringLiteral("-MUERTO-"));
        QCOMPARE(run.m.Turno, turn);
    }

    void cancellingLeavesTheBoardAsItWas()
    {
        VerdictRun run;
        STEP(run.startGame(QStringLiteral("OSO"), 2));
        STEP(run.guess(QStringLiteral("O")));
        STEP(run.guess(QStringLiteral("B")));
        // Planted without setting Respuesta_Pendiente. If the verdict looked at the stored text
        // instead of the flag, the ticks below would win the game.
        run.m.Respuesta_Completa = QStringLiteral("OSO");  // a right answer of no game, never confirmed
        auto& c = run.c();
        STEP(run.click(c.cmdMore));
        STEP(run.type(run.answerWindow().controls().txtWord, QStringLiteral("OSO")));
        run.tickTimer(run.answerWindow().controls().Timer1);
        STEP(run.click(run.answerWindow().controls().cmdCancel));
        run.tick(500);
        // "O" is a hit and costs no strike, so "B" takes the first cell. Two guesses between two
        // players bring the turn back to 1.
        QCOMPARE(run.strikes(), QStringLiteral("B_______"));
        QCOMPARE(run.uncovered(), QStringLiteral("O_O"));
        QCOMPARE(run.m.Turno, std::int16_t(1));
        QCOMPARE(c.lblGame.caption(), QStringLiteral("JUGANDO..."));
        QCOMPARE(run.m.Juego_Abierto, kTrue);
    }

    // "!" clicked in the moment between the eighth strike and the death: the game ends while the
    // confirmation waits, and the answer, right as it is, is dropped.
    void anAnswerConfirmedAfterTheDeathIsDropped()
    {
        VerdictRun run;
        STEP(run.startGame(QStringLiteral("OSO")));
        auto& c = run.c();
        for (int k = 0; k < 7; ++k)
            STEP(run.guess(kMisses.mid(k, 1)));
        run.tick(100);
        // The eighth miss is entered step by step, so that the test can go on straight from the
        // click on "OK", before the figure timer ends the game.
        STEP(run.type(c.txtLetter, kMisses.mid(7, 1)));
        run.tickTimer(c.tmrPermit);
        STEP(run.click(c.cmdOk));  // the eighth strike; the figure's tick is still to come
        // Read after the eighth strike, so the comparison at the end shows that the dropped answer
        // did not move the turn.
        const std::int16_t turn = run.m.Turno;
        // The callback runs while the confirmation is open, and its 200 ms are enough for the
        // death. A failed QCOMPARE inside it returns only from the callback, not from the test.
        STEP(run.confirmAnswer(QStringLiteral("OSO"), false, [&] {
            run.tick(200);
            QCOMPARE(c.lblGame.caption(), QStringLiteral("¡MUERTO!"));
        }));
        // A confirmation is queued even when the game is already over. It is the permit's tick
        // that discards it, clearing the flag without touching the board.
        QCOMPARE(run.m.Respuesta_Pendiente, kTrue);
        run.tickTimer(c.tmrPermit);
        QCOMPARE(run.m.Respuesta_Pendiente, kFalse);
        // The eight missed letters are still there: a judged right answer would have cleared them
        // and uncovered "OSO".
        QCOMPARE(run.strikes(), QStringLiteral("BCDEFGHI"));
        QCOMPARE(run.uncovered(), QStringLiteral("___"));
        QCOMPARE(run.m.Turno, turn);
        QCOMPARE(c.lblGame.caption(), QStringLiteral("¡MUERTO!"));
    }

    // A second answer started between the confirmation of a right one and its verdict: the victory
    // completes behind the open window, and the second answer, wrong as it is, is dropped.
    void anAnswerConfirmedAfterTheVictoryIsDropped()
    {
        VerdictRun run;
        STEP(run.startGame(QStringLiteral("OSO"), 2));
        auto& c = run.c();
        // No tick follows, so this answer is still pending when the second window opens.
        STEP(run.confirmAnswer(QStringLiteral("OSO")));
        STEP(run.confirmAnswer(QStringLiteral("OJO"), true, [&] {
            // The board's timers keep running while it is disabled, so the first answer is judged
            // here, before the second is confirmed.
            run.tickTimer(c.tmrPermit);
            QCOMPARE(c.lblGame.caption(), QStringLiteral("¡SALVADO!"));
            // The victory moves the focus to cmdNewGame but must not enable the board, which stays
            // blocked until the answer window closes.
            QVERIFY(!run.board.enabled());
            QCOMPARE(run.board.focused(), static_cast<Control*>(&c.cmdNewGame));
            QVERIFY(!c.cmdMore.enabled() && !c.txtLetter.enabled());
        }));
        QCOMPARE(run.m.Respuesta_Pendiente, kTrue);
        run.tick(200);
        QCOMPARE(run.m.Respuesta_Pendiente, kFalse);
        // Had the second answer been judged, "OJO" would have written "-MUERTO-" over these empty
        // cells.
        QCOMPARE(run.strikes(), QStringLiteral("________"));
        QCOMPARE(c.lblGame.caption(), QStringLiteral("¡SALVADO!"));
        QCOMPARE(run.m.Turno, std::int16_t(2));  // passed once, by the right answer
    }

    // A new game right after the confirmation, opened before the permit's next tick with the same phrase:
    // the answer belonged to the last board and must not win this one.
    void anAnswerIsJudgedOnlyByTheBoardItWasGivenTo()
    {
        VerdictRun run;
        STEP(run.startGame(QStringLiteral("OSO")));
        run.tick(100);
        STEP(run.confirmAnswer(QStringLiteral("OSO")));
        QVERIFY(run.app.shortcut(run.board, Shortcut::F2));  // "Nuevo Juego"
        auto& c = run.c();
        STEP(run.click(c.cmdGame));
        auto& word = run.session.word();
        // The phrase must be the same as before: with another one, a leftover "OSO" would lose
        // rather than win, and the test would not show the case it is for.
        STEP(run.type(word.controls().txtWord, QStringLiteral("OSO")));
        run.tickTimer(word.controls().Timer1);
        STEP(run.click(word.controls().cmdOk));
        STEP(run.click(c.cmdConfirm));
        // The new game has to be open before the permit ticks, otherwise the answer would be
        // dropped merely because no game was running.
        QCOMPARE(run.m.Juego_Abierto, kTrue);
        run.tickTimer(c.tmrPermit);
        QCOMPARE(run.m.Respuesta_Pendiente, kFalse);
        QCOMPARE(run.uncovered(), QStringLiteral("___"));
        QCOMPARE(c.lblGame.caption(), QStringLiteral("JUGANDO..."));
        QCOMPARE(run.m.Juego_Abierto, kTrue);
    }
};

// Runs on a QCoreApplication without a GUI, so the forms under test must work without a display.
QTEST_GUILESS_MAIN(tst_verdict)
#include "tst_verdict.moc"
