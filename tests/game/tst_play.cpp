// A game on the board: the letter permit, the guess, strikes and their flash, turns, victory, the figure and
// the death.
#include "board_fixture.h"

#include <QTest>

using namespace forms;

namespace {

const QString kMisses = QStringLiteral("ABCDEFGHIJ");  // none of them is in "OSO"

// Builds the one message expected when a tried letter comes again. The callback runs while the
// message waits for its answer, so a test can let time pass inside the guess; left empty, nothing
// happens meanwhile.
ScriptedMessageBoxes::Expected repeatBox(std::function<void()> whileOpen = {})
{
    return {QStringLiteral("Este caracter ya se escribió, intente otro."), QStringLiteral("MOVIMINTO REPETIDO"),
            MsgButtons::Ok, MsgIcon::Information, MsgAnswer::Ok, std::move(whileOpen)};
}

// Both lines must have the colour. With one red and one blue the answer is false for either
// colour, so a half-finished flash cannot pass as the start or the end of one.
bool linesAre(frmRopewellControls& c, Color color)
{
    return c.Line1.borderColor() == color && c.Line2.borderColor() == color;
}

}  // namespace

class tst_play : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // OK depends on two things, an open game and one allowed character in the box, and it changes
    // only at the permit's tick. Each text is therefore followed by a tick before OK is read. The
    // cases before and after the game use "A", which is allowed, so that only the missing game can
    // be the reason for the refusal.
    void okIsPermittedForOneAllowedCharacterWhileAGameIsOpen()
    {
        const QString allowed = QStringLiteral("ÑñABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
        QCOMPARE(allowed.size(), 64);  // the list itself: a character dropped from it would go untested
        const QStringList refused{QString(), QStringLiteral(" "), QStringLiteral("É"), QStringLiteral("-"),
                                  QStringLiteral("ü"), QStringLiteral(".")};
        BoardRun run;
        run.open();
        auto& c = run.c();
        c.txtLetter.setText(QStringLiteral("A"));
        run.tickTimer(c.tmrPermit);
        QVERIFY(!c.cmdOk.enabled());  // no game yet
        STEP(run.click(c.cmdGame));
        STEP(run.handOver(QStringLiteral("OSO")));
        STEP(run.click(c.cmdConfirm));
        for (QChar ch : allowed) {
            c.txtLetter.setText(ch);
            run.tickTimer(c.tmrPermit);
            QVERIFY2(c.cmdOk.enabled(), qPrintable(QString(ch)));
        }
        for (const QString& text : refused) {
            c.txtLetter.setText(text);
            run.tickTimer(c.tmrPermit);
            QVERIFY2(!c.cmdOk.enabled(), qPrintable(text));
        }
        run.m.Juego_Abierto = kFalse;
        // The loop above leaves "." in the box, which would keep OK disabled by itself. With "A"
        // back in place, the closed game is the only ground for refusing.
        c.txtLetter.setText(QStringLiteral("A"));
        run.tickTimer(c.tmrPermit);
        QVERIFY(!c.cmdOk.enabled());
    }

    // Enter goes the same way as a click on OK and has the same limit: with OK disabled the letter
    // stays in the box and nothing is uncovered. Once a guess is taken, the box is emptied at once
    // but OK stays enabled up to the next permit tick, so the guess itself must also refuse an
    // empty box.
    void enterGuessesOnlyWhileOkIsEnabled()
    {
        BoardRun run;
        STEP(run.startGame(QStringLiteral("OSO"), 2));
        auto& c = run.c();
        STEP(run.type(c.txtLetter, QStringLiteral("O")));
        STEP(run.enter(c.txtLetter));  // within 100 ms of typing: OK not yet enabled
        QCOMPARE(run.uncovered(), QStringLiteral("___"));
        QCOMPARE(c.txtLetter.text(), QStringLiteral("O"));
        run.tickTimer(c.tmrPermit);
        STEP(run.enter(c.txtLetter));
        QCOMPARE(run.uncovered(), QStringLiteral("O_O"));
        QCOMPARE(c.txtLetter.text(), QString());
        QCOMPARE(run.m.Turno, std::int16_t(2));
        QVERIFY(c.cmdOk.enabled());  // until the next permit tick
        // A second click, or a second Enter, on the emptied box does nothing: no turn, no strike, no letter.
        STEP(run.click(c.cmdOk));
        QCOMPARE(run.m.Turno, std::int16_t(2));
        STEP(run.enter(c.txtLetter));
        QCOMPARE(run.board.txtAlfa, QStringLiteral("O"));
        QCOMPARE(run.m.Turno, std::int16_t(2));
        QCOMPARE(run.strikes(), QStringLiteral("________"));
        QVERIFY(linesAre(c, board::kLineBlue));
        QVERIFY(!run.clock.isRunning(c.tmrStrike));
    }

    // A quick second click on OK right after a guess gives OK the focus; when the permit takes OK away
    // the player goes on typing into the letter box, not into the theme's OK next in the tab order.
    void aQuickSecondClickOnOkLeavesTheFocusInTheLetterBox()
    {
        BoardRun run;
        STEP(run.startGame(QStringLiteral("OSO")));
        auto& c = run.c();
        // The theme's OK must be enabled here, or it could not receive the focus and the last
        // check would prove nothing.
        QVERIFY(c.cmdConfirm.enabled());
        STEP(run.guess(QStringLiteral("O")));
        QCOMPARE(run.board.focused(), static_cast<Control*>(&c.txtLetter));
        STEP(run.click(c.cmdOk));
        QCOMPARE(run.board.focused(), static_cast<Control*>(&c.cmdOk));
        run.tickTimer(c.tmrPermit);
        QVERIFY(!c.cmdOk.enabled());
        QCOMPARE(run.board.focused(), static_cast<Control*>(&c.txtLetter));
    }

    // The uncovered text has one character for each live cell and none for a space. "AÑO Ñ" gives
    // the four cells "_Ñ_Ñ", and "AGENTE 007" gives nine, the last of them the 7. The recorded
    // letter is the capital form, whichever form was typed.
    void aLetterIsFoundInEveryLiveCell_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("uncovered");
        QTest::addColumn<QString>("recorded");
        QTest::newRow("capital") << QStringLiteral("BOB") << QStringLiteral("B") << QStringLiteral("B_B")
                                 << QStringLiteral("B");
        QTest::newRow("small folds to capital") << QStringLiteral("BOB") << QStringLiteral("b") << QStringLiteral("B_B")
                                                << QStringLiteral("B");
        QTest::newRow("ñ folds to Ñ") << QStringLiteral("AÑO Ñ") << QStringLiteral("ñ") << QStringLiteral("_Ñ_Ñ")
                                      << QStringLiteral("Ñ");
        QTest::newRow("digit") << QStringLiteral("AGENTE 007") << QStringLiteral("7")
                               << QStringLiteral("________7") << QStringLiteral("7");
        QTest::newRow("three cells") << QStringLiteral("ANANA") << QStringLiteral("a") << QStringLiteral("A_A_A")
                                     << QStringLiteral("A");
    }
    void aLetterIsFoundInEveryLiveCell()
    {
        QFETCH(QString, phrase);
        QFETCH(QString, letter);
        QFETCH(QString, uncovered);
        QFETCH(QString, recorded);
        BoardRun run;
        STEP(run.startGame(phrase, 3));
        STEP(run.guess(letter));
        QCOMPARE(run.uncovered(), uncovered);
        // The counter goes by cells and not by letters tried: "a" in "ANANA" uncovers "A_A_A", so
        // one guess adds 3.
        QCOMPARE(run.board.Letras_Descubiertas, std::int16_t(uncovered.count(recorded)));
        QCOMPARE(run.board.txtAlfa, recorded);
        QCOMPARE(run.strikes(), QStringLiteral("________"));
        QVERIFY(linesAre(run.c(), board::kLineBlue));
        // A hit passes the turn just as a miss does: the first of three players guessed, so the
        // second is next.
        QCOMPARE(run.m.Turno, std::int16_t(2));
        QCOMPARE(run.c().txtLetter.text(), QString());
    }

    void aLetterTriedBeforeIsRefused_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("again");
        QTest::newRow("b then B") << QStringLiteral("b") << QStringLiteral("B");
        QTest::newRow("B then b") << QStringLiteral("B") << QStringLiteral("b");
        QTest::newRow("a miss again") << QStringLiteral("Z") << QStringLiteral("z");
    }
    // A repeated letter costs nothing: cells, strikes, tried letters and turn are noted before the
    // second try and must be the same after it. The comparison is made on the folded letter, so
    // "b" and "B" are one letter, and a repeated miss is refused as well as a repeated hit.
    void aLetterTriedBeforeIsRefused()
    {
        QFETCH(QString, first);
        QFETCH(QString, again);
        BoardRun run;
        STEP(run.startGame(QStringLiteral("BOB"), 3));
        STEP(run.guess(first));
        run.tick(500);  // any flash is over
        const QString cells = run.uncovered(), strikes = run.strikes(), tried = run.board.txtAlfa;
        const auto turn = run.m.Turno;
        auto& c = run.c();
        // Ticks while the message waits still see the letter, and may move the step on.
        run.boxes.expect(repeatBox([&] {
            QCOMPARE(c.txtLetter.text(), again);
            run.tickTimer(c.tmrPermit);
            QVERIFY(c.cmdOk.enabled());
            // Stands in for a hints tick that moves the step on while the message waits. After the
            // message the guess must set the step back to 3, so a value written before or during
            // the wait must not survive.
            run.board.Paso = 4;
        }));
        STEP(run.guess(again));
        // Confirms that the announced message really came up; without it, a repeat that was
        // ignored in silence would pass the checks below.
        STEP(run.boxes.scriptDone());
        QCOMPARE(run.uncovered(), cells);
        QCOMPARE(run.strikes(), strikes);
        QCOMPARE(run.board.txtAlfa, tried);
        QCOMPARE(run.m.Turno, turn);
        QCOMPARE(c.txtLetter.text(), QString());
        QCOMPARE(run.board.Paso, std::int16_t(3));
        QCOMPARE(run.board.Letra_Repetida, kFalse);
        QVERIFY(linesAre(c, board::kLineBlue));
    }

    // The game is won by the letter that uncovers the last live cell: spaces are no letters to find.
    void aWinIsTheGuessThatUncoversTheLastCell_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("guesses");
        QTest::addColumn<int>("next");  // of three players, the first to guess
        // The expected player follows from the number of guesses, as each one passes the turn
        // among three players. Two guesses lead from 1 to 3, the four of "LAOS" go 2, 3, 1, 2, the
        // seven of "SOLYMAR" end at 2 and the three of "ALS" at 1.
        QTest::newRow("OSO: a letter twice") << QStringLiteral("OSO") << QStringLiteral("OS") << 3;
        QTest::newRow("a space") << QStringLiteral("LA OSA") << QStringLiteral("LAOS") << 2;
        QTest::newRow("doubled spaces") << QStringLiteral("SOL  Y  MAR") << QStringLiteral("SOLYMAR") << 2;
        // Six times "SALSA" with a space after each is 36 characters, and "SALSAS" brings 42. The
        // closing "S" is in the last cell, so the row also proves that the search reaches the end
        // of the board.
        QTest::newRow("42 characters, the last in cell 42")
            << QStringLiteral("SALSA SALSA SALSA SALSA SALSA SALSA SALSAS") << QStringLiteral("ALS") << 1;
    }
    void aWinIsTheGuessThatUncoversTheLastCell()
    {
        QFETCH(QString, phrase);
        QFETCH(QString, guesses);
        QFETCH(int, next);
        BoardRun run;
        STEP(run.startGame(phrase, 3));
        auto& c = run.c();
        const QString letters = QString(phrase).remove(QLatin1Char(' '));
        const QString last = guesses.right(1);
        for (QChar letter : guesses.chopped(1))
            STEP(run.guess(letter));
        // One guess before the end, just the cells of the last letter are missing. For "OSO" that
        // is 3 - 1 = 2; for the long phrase 36 letters less 15 times "S" gives 21. The game must
        // still be open at this point.
        QCOMPARE(run.board.Letras_Descubiertas, std::int16_t(letters.size() - letters.count(last)));
        QCOMPARE(c.lblGame.caption(), QStringLiteral("JUGANDO..."));
        QCOMPARE(run.m.Juego_Abierto, kTrue);
        STEP(run.guess(last));  // the turn passes first
        QCOMPARE(run.uncovered(), letters);
        QCOMPARE(run.strikes(), QStringLiteral("________"));
        QCOMPARE(c.lblGame.caption(), QStringLiteral("¡SALVADO!"));
        QCOMPARE(run.m.Turno, std::int16_t(next));
        run.tickTimer(c.tmrPlay);
        QCOMPARE(c.lblPlayer.caption(), QStringLiteral("Jugador %1").arg(next));
        QCOMPARE(run.m.Juego_Abierto, kFalse);
        QCOMPARE(run.board.Paso, std::int16_t(5));
        QVERIFY(!c.cmdOk.enabled() && !c.cmdMore.enabled() && !c.cmdMore2.enabled() && !c.txtLetter.enabled());
        // The end closes letter and answer entry but leaves the theme row usable.
        QVERIFY(c.txtTheme.enabled() && c.cmdConfirm.enabled());
        QCOMPARE(run.board.focused(), static_cast<Control*>(&c.cmdNewGame));
        QCOMPARE(c.prt7.caption(), QStringLiteral("- -"));
        QVERIFY(!run.app.keyPress(c.txtLetter, u'X'));  // the box is closed
        // The permit goes on ticking after the end, so a second of time shows that it does not
        // enable OK again.
        run.tick(1000);
        QVERIFY(!c.cmdOk.enabled());
        QCOMPARE(c.lblGame.caption(), QStringLiteral("¡SALVADO!"));
    }

    void theTurnPassesToTheNextPlayer_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("turn");
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("label");
        // A count of 0 and a count of 1 both leave the turn at 1 but differ in the label: 0 still
        // names "Jugador 1", and only 1 reads "Turno libre".
        QTest::newRow("player count never set") << 0 << 1 << 1 << QStringLiteral("Jugador 1");
        QTest::newRow("2 players, the first") << 2 << 1 << 2 << QStringLiteral("Jugador 2");
        QTest::newRow("2 players, the last") << 2 << 2 << 1 << QStringLiteral("Jugador 1");
        QTest::newRow("3 players, the last") << 3 << 3 << 1 << QStringLiteral("Jugador 1");
        QTest::newRow("3 players, the second") << 3 << 2 << 3 << QStringLiteral("Jugador 3");
        QTest::newRow("10 players") << 10 << 9 << 10 << QStringLiteral("Jugador 10");
        QTest::newRow("10 players, the last") << 10 << 10 << 1 << QStringLiteral("Jugador 1");
        QTest::newRow("free turns") << 1 << 1 << 1 << QStringLiteral("Turno libre");
        // A turn beyond the count must come back to 1 and not go on to 6, so the test for the last
        // player has to cover larger values too.
        QTest::newRow("turn above the count") << 3 << 5 << 1 << QStringLiteral("Jugador 1");
    }
    void theTurnPassesToTheNextPlayer()
    {
        QFETCH(int, players);
        QFETCH(int, turn);
        QFETCH(int, next);
        QFETCH(QString, label);
        BoardRun run;
        STEP(run.startGame(QStringLiteral("OSO"), std::int16_t(players)));
        // Set after the start, so that a row can begin at any turn, even one that play would not
        // reach.
        run.m.Turno = std::int16_t(turn);
        STEP(run.guess(QStringLiteral("A")));  // hit or miss, the turn passes
        QCOMPARE(run.m.Turno, std::int16_t(next));
        run.tickTimer(run.c().tmrPlay);
        QCOMPARE(run.c().lblPlayer.caption(), label);
    }

    void aMissGoesIntoTheFirstFreeStrikeCellAndFlashes()
    {
        BoardRun run;
        STEP(run.startGame(QStringLiteral("OSO"), 2));
        auto& c = run.c();
        for (int k = 0; k < 3; ++k) {
            STEP(run.guess(kMisses.mid(k, 1)));
            // Waits out the whole flash, so the strike checked further down starts a fresh 400 ms
            // of its own.
            run.tick(400);
        }
        c.lblStrike(2).setCaption(QString());  // a cell counts by its caption, not by a count of strikes
        STEP(run.guess(QStringLiteral("D")));
        // "A", "B" and "C" filled cells 1 to 3 and cell 2 was emptied. "D" goes into that gap and
        // not into cell 4.
        QCOMPARE(run.strikes(), QStringLiteral("ADC_____"));
        QVERIFY(linesAre(c, board::kStrikeRed));
        // The flash lasts exactly 400 ms: the lines are still red at 399 and blue at 400, when the
        // timer also stops itself.
        run.tick(399);
        QVERIFY(linesAre(c, board::kStrikeRed));
        run.tick(1);
        QVERIFY(linesAre(c, board::kLineBlue));
        QVERIFY(!run.clock.isRunning(c.tmrStrike));
    }

    // The first seven strikes flash and go back to blue; the eighth turns the lines red without
    // starting the timer, so nothing turns them back before the death.
    void theEighthMissStaysRedAndANinthWritesNothing()
    {
        BoardRun run;
        STEP(run.startGame(QStringLiteral("OSO"), 2));
        auto& c = run.c();
        for (int k = 1; k <= 7; ++k) {
            STEP(run.guess(kMisses.mid(k - 1, 1)));
            QVERIFY2(linesAre(c, board::kStrikeRed) && run.clock.isRunning(c.tmrStrike),
                     qPrintable(QString::number(k)));
            run.tick(400);
            QVERIFY2(linesAre(c, board::kLineBlue) && !run.clock.isRunning(c.tmrStrike),
                     qPrintable(QString::number(k)));
        }
        // Seven guesses by two players, beginning with the first, leave the turn at 2. It is set
        // to 1 so that the eighth guess visibly moves it to 2, and the ninth would move it again
        // if it were taken.
        run.m.Turno = 1;
        STEP(run.guess(QStringLiteral("H")));
        QCOMPARE(run.strikes(), QStringLiteral("ABCDEFGH"));
        QCOMPARE(run.m.Turno, std::int16_t(2));  // the turn passes before the death
        QVERIFY(!run.clock.isRunning(c.tmrStrike));
        QVERIFY(linesAre(c, board::kStrikeRed));

        // A ninth miss in the same moment, before the figure's tick, is not taken: nothing written, the
        // turn stays.
        STEP(run.type(c.txtLetter, QStringLiteral("I")));
        STEP(run.click(c.cmdOk));
        QCOMPARE(run.strikes(), QStringLiteral("ABCDEFGH"));
        QCOMPARE(run.m.Turno, std::int16_t(2));
        QVERIFY(!run.clock.isRunning(c.tmrStrike));
        run.tickTimer(c.tmrRopewell);
        QCOMPARE(c.lblGame.caption(), QStringLiteral("¡MUERTO!"));
    }

    // Eight strikes are left out because they bring the death, which moves the parts instead of
    // just showing them. Up to six strikes the face stays "- -"; the seventh adds no part but
    // changes the face.
    void theFigureFollowsTheStrikeCells_data()
    {
        QTest::addColumn<int>("strikes");
        QTest::addColumn<QString>("face");
        QTest::newRow("none") << 0 << QStringLiteral("- -");
        QTest::newRow("one") << 1 << QStringLiteral("- -");
        QTest::newRow("two") << 2 << QStringLiteral("- -");
        QTest::newRow("three") << 3 << QStringLiteral("- -");
        QTest::newRow("four") << 4 << QStringLiteral("- -");
        QTest::newRow("five") << 5 << QStringLiteral("- -");
        QTest::newRow("six") << 6 << QStringLiteral("- -");
        QTest::newRow("seven") << 7 << QStringLiteral("o o");
    }
    void theFigureFollowsTheStrikeCells()
    {
        QFETCH(int, strikes);
        QFETCH(QString, face);
        BoardRun run;
        STEP(run.startGame(QStringLiteral("OSO")));
        auto& c = run.c();
        // The captions are written directly, without a guess. The figure is drawn from the cells
        // alone, and any text in a cell counts as a strike.
        for (int k = 1; k <= strikes; ++k)
            c.lblStrike(k).setCaption(QStringLiteral("-"));
        run.tickTimer(c.tmrRopewell);
        // The entry at index k - 1 belongs to strike cell k. The first cell brings three parts at
        // once, the next five one each, and the seventh has no entry because it shows in the face
        // and the three strokes.
        const std::vector<std::vector<Control*>> parts{{&c.prt1, &c.prt7, &c.LnSoga2}, {&c.prt2}, {&c.prt3},
                                                       {&c.prt4}, {&c.prt5}, {&c.prt6}};
        for (int k = 1; k <= 6; ++k)
            for (Control* part : parts[std::size_t(k - 1)])
                QVERIFY2(part->visible() == (k <= strikes), qPrintable(part->name()));
        QCOMPARE(c.prt7.caption(), face);
        for (Line* stroke : {&c.Line4, &c.Line5, &c.Line6})
            QCOMPARE(stroke->visible(), strikes >= 7);
        QVERIFY(c.prt8.visible());
        // An emptied cell takes its part down again; the fright stays until the victory or the death.
        c.lblStrike(1).setCaption(QString());
        run.tickTimer(c.tmrRopewell);
        QVERIFY(!c.prt1.visible() && !c.prt7.visible() && !c.LnSoga2.visible());
        // The strokes do not follow the cells back: with seven strikes shown and one cell emptied
        // they stay visible, unlike the parts of the first cell.
        QCOMPARE(c.Line4.visible(), strikes >= 7);
    }

    // Seven strikes give the frightened face, and a victory takes it and the strokes away. The
    // parts already drawn remain, since the strike cells keep their letters.
    void aWinWithSevenStrikesCalmsTheFigure()
    {
        BoardRun run;
        STEP(run.startGame(QStringLiteral("OSO")));
        auto& c = run.c();
        for (int k = 0; k < 7; ++k)
            STEP(run.guess(kMisses.mid(k, 1)));
        run.tickTimer(c.tmrRopewell);
        QCOMPARE(c.prt7.caption(), QStringLiteral("o o"));
        STEP(run.guess(QStringLiteral("O")));
        STEP(run.guess(QStringLiteral("S")));
        // The figure catches up on its own timer, so time has to pass between the winning guess
        // and the look at the face.
        run.tick(500);
        QCOMPARE(c.lblGame.caption(), QStringLiteral("¡SALVADO!"));
        QCOMPARE(c.prt7.caption(), QStringLiteral("- -"));
        for (Line* stroke : {&c.Line4, &c.Line5, &c.Line6})
            QVERIFY(!stroke->visible());
        for (Control* part : std::initializer_list<Control*>{&c.prt1, &c.prt2, &c.prt3, &c.prt4, &c.prt5, &c.prt6})
            QVERIFY(part->visible());
        QVERIFY(c.prt8.visible());
    }

    void theEighthStrikeHangsTheFigure()
    {
        BoardRun run;
        STEP(run.startGame(QStringLiteral("LA OSA")));
        auto& c = run.c();
        for (int k = 0; k < 8; ++k)
            STEP(run.guess(kMisses.mid(k + 1, 1)));  // B to I: "A" is in the phrase
        QCOMPARE(c.lblGame.caption(), QStringLiteral("JUGANDO..."));  // the figure's tick is still to come
        run.tickTimer(c.tmrRopewell);
        QCOMPARE(c.lblGame.caption(), QStringLiteral("¡MUERTO!"));
        QVERIFY(!c.prt8.visible());
        // The pieces must still join after the fall: rope, body and arms meet at 2520, and the
        // legs begin at 3360, where the body ends. The head's top goes from 1680, its designed
        // place checked after the reload below, to 1920.
        QCOMPARE(c.LnSoga2.y1(), 2520);
        QCOMPARE(c.LnSoga2.y2(), 2520);
        QCOMPARE(c.prt1.top(), 1920);
        QCOMPARE(c.prt1.left(), 1560);
        QCOMPARE(std::make_pair(c.prt2.y1(), c.prt2.y2()), std::make_pair(2520, 3360));
        for (Line* arm : {&c.prt3, &c.prt4})
            QCOMPARE(std::make_pair(arm->y1(), arm->y2()), std::make_pair(2520, 3480));
        for (Line* leg : {&c.prt5, &c.prt6})
            QCOMPARE(std::make_pair(leg->y1(), leg->y2()), std::make_pair(3360, 4560));
        QCOMPARE(c.prt3.x2(), 1680);
        QCOMPARE(c.prt7.top(), 2160);
        QCOMPARE(c.prt7.caption(), QStringLiteral("x x"));
        for (Control* part : std::initializer_list<Control*>{&c.prt1, &c.prt2, &c.prt3, &c.prt4, &c.prt5, &c.prt6,
                                                             &c.prt7, &c.LnSoga2})
            QVERIFY2(part->visible(), qPrintable(part->name()));
        for (Line* stroke : {&c.Line4, &c.Line5, &c.Line6})
            QVERIFY(!stroke->visible());
        QVERIFY(c.lblRe.visible() && c.lblWords.visible());
        QCOMPARE(c.lblWords.caption(), QStringLiteral("LA OSA"));
        QCOMPARE(run.m.Juego_Abierto, kFalse);
        QCOMPARE(run.board.Paso, std::int16_t(5));
        QVERIFY(!c.cmdOk.enabled() && !c.cmdMore.enabled() && !c.cmdMore2.enabled() && !c.txtLetter.enabled());
        QCOMPARE(run.board.focused(), static_cast<Control*>(&c.cmdNewGame));
        // The stopped timer is what keeps the hanged figure in place. With it running, the emptied
        // first cell below would hide the head again.
        QVERIFY(!run.clock.isRunning(c.tmrRopewell));
        // The figure stays as the death left it, whatever the cells do.
        c.lblStrike(1).setCaption(QString());
        run.tick(500);
        QVERIFY(c.prt1.visible());

        // The next load brings everything back as designed, the figure timer running.
        run.board.unload();
        run.board.show();
        auto& fresh = run.c();
        QVERIFY(run.clock.isRunning(fresh.tmrRopewell));
        QVERIFY(!fresh.prt1.visible() && fresh.prt8.visible() && !fresh.lblRe.visible());
        QCOMPARE(fresh.prt1.top(), 1680);
        QCOMPARE(fresh.lblStrike(1).caption(), QString());
        QCOMPARE(fresh.lblStrike(1).backColor(), board::kBoxBlue);
        QCOMPARE(fresh.shpTurn.backColor(), board::kButtonBlue);
        QCOMPARE(fresh.lblGame.caption(), QStringLiteral("NUEVO JUEGO >>>"));
    }

    void theEndRecoloursExactlyTheScheme_data()
    {
        QTest::addColumn<bool>("victory");
        QTest::newRow("victory: blue and green swapped") << true;
        QTest::newRow("death: blue and red swapped") << false;
    }
    void theEndRecoloursExactlyTheScheme()
    {
        QFETCH(bool, victory);
        BoardRun run;
        STEP(run.startGame(QStringLiteral("OSO")));
        if (victory) {
            STEP(run.guess(QStringLiteral("O")));
            STEP(run.guess(QStringLiteral("S")));
        } else {
            for (int k = 0; k < 8; ++k)
                STEP(run.guess(kMisses.mid(k, 1)));
        }
        // Long enough for the death, which waits for the figure's tick, and for any flash to be
        // over, so the colours read below are the final ones.
        run.tick(1000);
        auto& c = run.c();
        // Red is the lowest byte of a Color and green the one above it. Changing 0x0080FF80 into
        // 0x008080FF therefore swaps a light green for a light red.
        const Color button = victory ? 0x0080FF80 : 0x008080FF;
        const Color box = victory ? 0x00C0FFC0 : 0x00C0C0FF;
        const Color lines = victory ? 0x0000FF00 : 0x000000FF;
        const Color caption = victory ? 0x0000C000 : 0x000000C0;
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(c.lblStrike(k).backColor(), box);
        QCOMPARE(c.shpTurn.backColor(), button);
        QCOMPARE(c.lblGame.foreColor(), caption);
        QCOMPARE(c.Line1.borderColor(), lines);
        QCOMPARE(c.Line2.borderColor(), lines);
        // All four hint frames are recoloured, not just the one that shows, so a frame that
        // appears later already has the right colour.
        for (Shape* hint : {&c.shpPaso1, &c.shpPaso2, &c.shpPaso3, &c.shpPaso4})
            QCOMPARE(hint->borderColor(), lines);
        QCOMPARE(c.cmdMore.backColor(), button);
        QCOMPARE(c.cmdMore2.backColor(), button);
        QCOMPARE(c.cmdOk.backColor(), button);
        QCOMPARE(c.cmdConfirm.backColor(), button);
        QCOMPARE(c.txtLetter.backColor(), box);
        QCOMPARE(c.txtTheme.backColor(), box);
        QCOMPARE(c.Shape9.backColor(), box);
        // What keeps its colour in every scheme.
        QCOMPARE(c.cmdGame.backColor(), kWhite);
        QCOMPARE(c.cmdNewGame.backColor(), kWhite);
        QCOMPARE(c.lblPlayer.foreColor(), kBlack);
        QCOMPARE(c.Plataforma.backColor(), Color(0x00004080));
        QCOMPARE(c.prt8.backColor(), Color(0x000040C0));
        QCOMPARE(c.lblLetter(1).backColor(), kWhite);
    }

    // The end of a game keeps the lines in its colours, also with a flash still pending.
    void theEndStopsAPendingFlash_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("guesses");
        QTest::addColumn<bool>("pendingAfterTheLast");  // the death waits for the figure's tick
        QTest::addColumn<QString>("caption");
        QTest::addColumn<Color>("lines");
        for (auto [order, name] : {std::pair{VirtualClock::Order::Fixed, "fixed"},
                                   std::pair{VirtualClock::Order::Reversed, "reversed"}}) {
            QTest::addRow("won 200 ms after a strike, %s", name)
                << int(order) << QStringLiteral("AOS") << false << QStringLiteral("¡SALVADO!") << Color(0x0000FF00);
            QTest::addRow("hanged within 400 ms of the seventh strike, %s", name)
                << int(order) << kMisses.left(8) << true << QStringLiteral("¡MUERTO!") << Color(0x000000FF);
        }
    }
    // The last guess is kept back so that the flash can be seen running just before it. A victory
    // stops the timer inside the guess. The eighth miss leaves it running until the death stops
    // it, and neither may let the lines turn blue afterwards.
    void theEndStopsAPendingFlash()
    {
        QFETCH(int, order);
        QFETCH(QString, guesses);
        QFETCH(bool, pendingAfterTheLast);
        QFETCH(QString, caption);
        QFETCH(Color, lines);
        BoardRun run;
        run.clock.setOrder(VirtualClock::Order(order));
        STEP(run.startGame(QStringLiteral("OSO")));
        auto& c = run.c();
        for (QChar letter : guesses.chopped(1))
            STEP(run.guess(letter));
        QVERIFY(run.clock.isRunning(c.tmrStrike));
        STEP(run.guess(guesses.right(1)));
        QCOMPARE(run.clock.isRunning(c.tmrStrike), pendingAfterTheLast);
        run.tick(1000);
        QCOMPARE(c.lblGame.caption(), caption);
        QVERIFY(linesAre(c, lines));
        QVERIFY(!run.clock.isRunning(c.tmrStrike));
    }

    // The flash is timed from the first strike of a burst. The second strike comes at 100 ms and
    // the lines must be blue at 100 + 299 + 1 = 400 ms; if the timer had been started again, they
    // would stay red until 500.
    void aSecondStrikeDoesNotRestartTheFlash()
    {
        BoardRun run;
        STEP(run.startGame(QStringLiteral("OSO")));
        STEP(run.guess(QStringLiteral("A")));
        // The letter is typed without the help of guess(), so that the test itself fixes the time
        // between the two strikes; the 100 ms also give the permit its tick to enable OK.
        STEP(run.type(run.c().txtLetter, QStringLiteral("B")));
        run.tick(100);
        STEP(run.click(run.c().cmdOk));  // 100 ms after the first strike
        run.tick(299);
        QVERIFY(linesAre(run.c(), board::kStrikeRed));
        run.tick(1);
        QVERIFY(linesAre(run.c(), board::kLineBlue));
    }
};

QTEST_GUILESS_MAIN(tst_play)
#include "tst_play.moc"
