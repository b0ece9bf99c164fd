// The step hints: which frame shows at each step of a game, in which colour, and "Señalar Pasos".
#include "board_fixture.h"

#include <QTest>

using namespace forms;

namespace {

// The one frame that shows, as its number, or 0 when none does; -1 when several do.
int shownFrame(frmRopewellControls& c)
{
    int shown = 0;
    const Shape* frames[] = {&c.shpPaso1, &c.shpPaso2, &c.shpPaso3, &c.shpPaso4};
    // A second visible frame turns the number into -1. As -1 is not 0, a third or fourth frame
    // leaves it there: frames 2 and 3 together give 0, 2, -1, -1.
    for (int k = 1; k <= 4; ++k)
        if (frames[k - 1]->visible())
            shown = shown == 0 ? k : -1;
    return shown;
}

// Until the frame follows the box: the permit's tick, the hints' tick that takes the step in, and the one
// that frames it.
void frameFollows(BoardRun& run)
{
    run.tickTimer(run.c().tmrPermit);
    run.tickTimer(run.c().tmrPasos, 2);
}

}  // namespace

class tst_hints : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Plays "OSO" from the opened board to the victory and reads the frame after each action. The
    // way is 1, 2, 3, then 4 while a typed letter waits for OK, back to 3, and 1 again at the end.
    // A hints tick comes before each reading, because the frame moves on that timer and not in the
    // click itself.
    void theFrameFollowsTheStepsOfAGame()
    {
        BoardRun run;
        run.open();
        auto& c = run.c();
        QCOMPARE(shownFrame(c), 0);  // hidden as designed until the first tick
        run.tickTimer(c.tmrPasos);
        QCOMPARE(shownFrame(c), 1);

        STEP(run.click(c.cmdGame));
        run.tickTimer(c.tmrPasos);
        QCOMPARE(shownFrame(c), 2);  // also while the phrase window is open
        STEP(run.handOver(QStringLiteral("OSO")));
        run.tickTimer(c.tmrPasos);
        STEP(run.click(c.cmdConfirm));
        run.tickTimer(c.tmrPasos);
        QCOMPARE(shownFrame(c), 3);

        STEP(run.type(c.txtLetter, QStringLiteral("O")));
        frameFollows(run);
        QCOMPARE(run.board.Paso, std::int16_t(4));
        QCOMPARE(shownFrame(c), 4);
        // "O" uncovers two of the three cells, so the game goes on and the hint returns to the
        // letter box; "S" is then the winning letter.
        STEP(run.click(c.cmdOk));
        frameFollows(run);
        QCOMPARE(shownFrame(c), 3);

        STEP(run.guess(QStringLiteral("S")));  // the last letter: "¡SALVADO!"
        frameFollows(run);
        QCOMPARE(run.board.Paso, std::int16_t(5));
        // Step 5 has no frame of its own: it borrows frame 1, the one of the start. Only the
        // border colour tells a finished game from a new one, hence the colour check that follows.
        QCOMPARE(shownFrame(c), 1);
        QCOMPARE(c.shpPaso1.borderColor(), Color(0x0000FF00));
    }

    void aRepeatedLetterFramesTheLetterBoxAgain()
    {
        BoardRun run;
        STEP(run.startGame(QStringLiteral("OSO"), 2));
        auto& c = run.c();
        STEP(run.guess(QStringLiteral("A")));
        STEP(run.type(c.txtLetter, QStringLiteral("A")));
        frameFollows(run);
        QCOMPARE(shownFrame(c), 4);
        // The message comes up during the click on OK, so it has to be announced before that
        // click.
        run.boxes.expect({QStringLiteral("Este caracter ya se escribió, intente otro."),
                          QStringLiteral("MOVIMINTO REPETIDO"), MsgButtons::Ok, MsgIcon::Information,
                          MsgAnswer::Ok, {}});
        STEP(run.click(c.cmdOk));
        frameFollows(run);
        QCOMPARE(shownFrame(c), 3);
    }

    void theDeathFramesNewGameInRed()
    {
        BoardRun run;
        STEP(run.startGame(QStringLiteral("OSO")));
        for (QChar miss : QStringLiteral("ABCDEFGH"))
            STEP(run.guess(miss));
        // No tick of the figure's timer is asked for here. The ticks made for the frame move the
        // clock far enough for the death to come, which the caption check confirms before the
        // frame is read.
        frameFollows(run);
        QCOMPARE(run.c().lblGame.caption(), QStringLiteral("¡MUERTO!"));
        QCOMPARE(shownFrame(run.c()), 1);
        QCOMPARE(run.c().shpPaso1.borderColor(), Color(0x000000FF));
        QCOMPARE(run.board.Paso, std::int16_t(5));
    }

    // Switches the hints off by F3 and on again by the menu entry. Each time the entry's check
    // mark and Pasos_Visibles must change together, while the step goes on being followed
    // underneath.
    void theMenuEntrySwitchesTheHintsFromItsOwnMark()
    {
        BoardRun run;
        STEP(run.startGame(QStringLiteral("OSO")));
        auto& c = run.c();
        run.tickTimer(c.tmrPasos);
        QCOMPARE(shownFrame(c), 3);

        QVERIFY(run.app.shortcut(run.board, Shortcut::F3));
        QVERIFY(!c.mnuMenuLessons.checked());
        QCOMPARE(run.m.Pasos_Visibles, kFalse);
        STEP(run.type(c.txtLetter, QStringLiteral("O")));
        run.tickTimer(c.tmrPasos);
        QCOMPARE(shownFrame(c), 0);
        run.tick(200);
        QCOMPARE(run.board.Paso, std::int16_t(4));  // kept current while hidden

        QVERIFY(run.app.menu(c.mnuMenuLessons));
        QVERIFY(c.mnuMenuLessons.checked());
        QCOMPARE(run.m.Pasos_Visibles, kTrue);
        // One hints tick is enough to show frame 4, since the step had already reached 4 while the
        // frames were hidden.
        run.tickTimer(c.tmrPasos);
        QCOMPARE(shownFrame(c), 4);
    }

    // Switching the hints off lasts only as long as the loaded board: after the reload both the
    // mark and Pasos_Visibles are on again, though they live in different places.
    void everyLoadTurnsTheHintsOnAgain()
    {
        BoardRun run;
        run.open();
        QVERIFY(run.app.menu(run.c().mnuMenuLessons));
        QCOMPARE(run.m.Pasos_Visibles, kFalse);
        run.reload();
        QVERIFY(run.c().mnuMenuLessons.checked());
        QCOMPARE(run.m.Pasos_Visibles, kTrue);
        run.tickTimer(run.c().tmrPasos);
        QCOMPARE(shownFrame(run.c()), 1);
    }

    void theMenuDoesNothingWhileTheBoardIsDisabled()
    {
        BoardRun run;
        run.open();
        STEP(run.click(run.c().cmdGame));  // the phrase window holds the board
        QVERIFY(!run.app.shortcut(run.board, Shortcut::F3));
        QVERIFY(!run.app.menu(run.c().mnuMenuLessons));
        QVERIFY(run.c().mnuMenuLessons.checked());
        QCOMPARE(run.m.Pasos_Visibles, kTrue);
    }
};

// This main creates a QCoreApplication and no GUI application, so the tests need no display.
QTEST_GUILESS_MAIN(tst_hints)
#include "tst_hints.moc"
