// The eighth strike is final: once its cell is written, by the eighth miss or by the loss word of a wrong
// answer, the board takes no letter and no answer, and the figure's next tick brings the death.
#include "board_fixture.h"

#include <QTest>

using namespace forms;

namespace {

const QString kMisses = QStringLiteral("ABCDEFGHIJ");  // none of them is in "OSO"

using LastStrikeRun = BoardRun;

enum class Road { EighthMiss, WrongAnswer };
enum class Move { LetterByOk, LetterByEnter, RightAnswer };

}  // namespace

class tst_last_strike : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The winning move comes after the eighth cell is written and before the figure's tick. The two
    // timers of 100 ms are due together, in either order: the gap is a whole tick, or none.
    void nothingIsWonAfterTheEighthStrike_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("road");
        QTest::addColumn<int>("move");
        QTest::addColumn<QString>("strikes");
        const std::pair<VirtualClock::Order, const char*> orders[] = {{VirtualClock::Order::Fixed, "fixed"},
                                                                      {VirtualClock::Order::Reversed, "reversed"},
                                                                      {VirtualClock::Order::Shuffled, "shuffled"}};
        for (auto [order, name] : orders) {
            QTest::addRow("eighth miss, the last letter by OK, %s", name)
                << int(order) << int(Road::EighthMiss) << int(Move::LetterByOk) << kMisses.left(8);
            QTest::addRow("eighth miss, the last letter by Enter, %s", name)
                << int(order) << int(Road::EighthMiss) << int(Move::LetterByEnter) << kMisses.left(8);
            QTest::addRow("eighth miss, the right answer, %s", name)
                << int(order) << int(Road::EighthMiss) << int(Move::RightAnswer) << kMisses.left(8);
            QTest::addRow("wrong answer, the last letter by OK, %s", name)
                << int(order) << int(Road::WrongAnswer) << int(Move::LetterByOk) << QStringLiteral("-MUERTO-");
        }
    }
    void nothingIsWonAfterTheEighthStrike()
    {
        QFETCH(int, order);
        QFETCH(int, road);
        QFETCH(int, move);
        QFETCH(QString, strikes);
        LastStrikeRun run;
        run.clock.setOrder(VirtualClock::Order(order));
        STEP(run.startGame(QStringLiteral("OSO"), 2));
        auto& c = run.c();
        STEP(run.guess(QStringLiteral("O")));
        if (Road(road) == Road::EighthMiss) {
            for (int k = 0; k < 8; ++k)
                STEP(run.guess(kMisses.mid(k, 1)));  // the last click comes right after both timers' tick
        } else {
            STEP(run.type(c.txtLetter, QStringLiteral("S")));
            run.tickTimer(c.tmrPermit);  // OK permitted
            STEP(run.confirmAnswer(QStringLiteral("OJO")));
            run.tickTimer(c.tmrPermit);  // the verdict writes the loss word; the figure's tick may be still to come
        }
        QCOMPARE(run.strikes(), strikes);
        const std::int16_t turn = run.m.Turno;
        const QString tried = run.board.txtAlfa;

        switch (Move(move)) {
        case Move::LetterByOk:
            if (Road(road) == Road::EighthMiss)
                STEP(run.type(c.txtLetter, QStringLiteral("S")));  // OK still enabled from the last permit tick
            run.app.click(c.cmdOk);
            break;
        case Move::LetterByEnter:
            STEP(run.type(c.txtLetter, QStringLiteral("S")));
            run.app.keyPress(c.txtLetter, kKeyEnter);
            break;
        case Move::RightAnswer:
            STEP(run.confirmAnswer(QStringLiteral("OSO")));
            break;
        }
        QVERIFY(c.lblGame.caption() != QStringLiteral("¡SALVADO!"));
        QCOMPARE(run.uncovered(), QStringLiteral("O_O"));
        QCOMPARE(run.board.txtAlfa, tried);
        QCOMPARE(run.m.Turno, turn);

        run.tickTimer(c.tmrRopewell);
        QCOMPARE(c.lblGame.caption(), QStringLiteral("¡MUERTO!"));
        QCOMPARE(run.strikes(), strikes);
        QCOMPARE(run.uncovered(), QStringLiteral("O_O"));
        QCOMPARE(run.board.Letras_Descubiertas, std::int16_t(2));
        QCOMPARE(c.prt7.caption(), QStringLiteral("x x"));
        QVERIFY(c.lblRe.visible());
        QCOMPARE(run.m.Juego_Abierto, kFalse);
        QCOMPARE(run.m.Respuesta_Pendiente, kFalse);
        QCOMPARE(run.m.Turno, turn);
        run.tick(1000);
        QCOMPARE(c.lblGame.caption(), QStringLiteral("¡MUERTO!"));
    }

    // The repeat message waits inside the guess while time goes on; the loss word of an answer confirmed
    // just before, and the death, come meanwhile and must not reopen letter entry.
    void aDeathWhileTheRepeatMessageWaitsEndsTheGame_data()
    {
        QTest::addColumn<int>("order");
        QTest::newRow("fixed") << int(VirtualClock::Order::Fixed);
        QTest::newRow("reversed") << int(VirtualClock::Order::Reversed);
    }
    void aDeathWhileTheRepeatMessageWaitsEndsTheGame()
    {
        QFETCH(int, order);
        LastStrikeRun run;
        run.clock.setOrder(VirtualClock::Order(order));
        STEP(run.startGame(QStringLiteral("OSO")));
        auto& c = run.c();
        for (int k = 0; k < 7; ++k)
            STEP(run.guess(kMisses.mid(k, 1)));
        STEP(run.type(c.txtLetter, QStringLiteral("A")));  // tried already
        run.tickTimer(c.tmrPermit);
        STEP(run.confirmAnswer(QStringLiteral("OJO")));
        run.boxes.expect({QStringLiteral("Este caracter ya se escribió, intente otro."),
                          QStringLiteral("MOVIMINTO REPETIDO"), MsgButtons::Ok, MsgIcon::Information, MsgAnswer::Ok,
                          [&] { run.tick(300); }});
        STEP(run.click(c.cmdOk));
        STEP(run.boxes.scriptDone());
        QCOMPARE(run.strikes(), QStringLiteral("-MUERTO-"));
        QCOMPARE(c.lblGame.caption(), QStringLiteral("¡MUERTO!"));
        QCOMPARE(run.board.Paso, std::int16_t(5));
        run.tick(300);
        QCOMPARE(run.board.Paso, std::int16_t(5));
        QCOMPARE(run.m.Juego_Abierto, kFalse);
    }
};

QTEST_GUILESS_MAIN(tst_last_strike)
#include "tst_last_strike.moc"
