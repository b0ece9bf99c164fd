// The status caption's animation and "Detener Animación".
#include "board_fixture.h"

#include <QTest>

using namespace forms;

// Moves the virtual clock in steps of 500 ms and checks how the status caption changes, with the
// animation on and off. The setting lives in `m.Animacion_Activa`, which the menu entry switches
// and a reload keeps. The entry's check mark means the reverse: checked is a still caption.
class tst_caption : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachTickMovesTheCaptionOneStep_data()
    {
        QTest::addColumn<bool>("animated");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QStringList newGame{QStringLiteral("NUEVO JUEGO"), QStringLiteral("NUEVO JUEGO >"),
                                  QStringLiteral("NUEVO JUEGO >>"), QStringLiteral("NUEVO JUEGO >>>")};
        const QStringList playing{QStringLiteral("JUGANDO"), QStringLiteral("JUGANDO."), QStringLiteral("JUGANDO.."),
                                  QStringLiteral("JUGANDO...")};
        // With the animation on, a caption moves to the next of its family and the last wraps to
        // the first: for k = 3, (3 + 1) % 4 = 0. With it off, each one goes straight to the full
        // form at index 3.
        for (const QStringList& family : {newGame, playing}) {
            for (int k = 0; k < 4; ++k) {
                QTest::addRow("on: %s", qPrintable(family[k])) << true << family[k] << family[(k + 1) % 4];
                QTest::addRow("off: %s", qPrintable(family[k])) << false << family[k] << family[3];
            }
        }
        // Captions outside the two families stay as they are. The last two differ from a family
        // member just in case or in a missing space, so the match has to be exact.
        for (const QString& other : {QStringLiteral("¡SALVADO!"), QStringLiteral("¡MUERTO!"),
                                     QStringLiteral("jugando"), QStringLiteral("NUEVO JUEGO>")}) {
            QTest::addRow("on: %s", qPrintable(other)) << true << other << other;
            QTest::addRow("off: %s", qPrintable(other)) << false << other << other;
        }
    }
    void eachTickMovesTheCaptionOneStep()
    {
        QFETCH(bool, animated);
        QFETCH(QString, before);
        QFETCH(QString, after);
        BoardRun run;
        run.m.Animacion_Activa = animated ? kTrue : kFalse;
        run.open();
        run.c().lblGame.setCaption(before);
        // 500 ms is exactly one step; a longer tick would move an animated caption further than
        // the row expects.
        run.tick(500);
        QCOMPARE(run.c().lblGame.caption(), after);
    }

    void theMenuEntrySwitchesTheAnimationFromItsOwnMark()
    {
        BoardRun run;
        run.open();
        auto& c = run.c();
        QVERIFY(c.mnuMenuTime.checked());  // the run starts with the animation off
        run.tick(1000);
        QCOMPARE(c.lblGame.caption(), QStringLiteral("NUEVO JUEGO >>>"));

        QVERIFY(run.app.menu(c.mnuMenuTime));
        QVERIFY(!c.mnuMenuTime.checked());
        QCOMPARE(run.m.Animacion_Activa, kTrue);
        QStringList seen;
        // Four steps make one full round, from the designed ">>>" through the bare text and back.
        for (int k = 0; k < 4; ++k) {
            run.tick(500);
            seen << c.lblGame.caption();
        }
        QCOMPARE(seen, (QStringList{QStringLiteral("NUEVO JUEGO"), QStringLiteral("NUEVO JUEGO >"),
                                    QStringLiteral("NUEVO JUEGO >>"), QStringLiteral("NUEVO JUEGO >>>")}));

        // Carried over to the next board, which animates from its first tick.
        run.reload();
        QVERIFY(!run.c().mnuMenuTime.checked());
        run.tick(500);
        QCOMPARE(run.c().lblGame.caption(), QStringLiteral("NUEVO JUEGO"));

        QVERIFY(run.app.menu(run.c().mnuMenuTime));
        QVERIFY(run.c().mnuMenuTime.checked());
        QCOMPARE(run.m.Animacion_Activa, kFalse);
        // The caption stands at the bare text when the animation is switched off, so this step has
        // to complete it rather than freeze it.
        run.tick(500);
        QCOMPARE(run.c().lblGame.caption(), QStringLiteral("NUEVO JUEGO >>>"));
    }

    // The board is disabled while the phrase window is open, but its timers go on: one step takes
    // the full "JUGANDO..." round to "JUGANDO".
    void playingAnimatesBehindThePhraseWindow()
    {
        BoardRun run;
        run.m.Animacion_Activa = kTrue;
        run.open();
        STEP(run.click(run.c().cmdGame));
        QCOMPARE(run.c().lblGame.caption(), QStringLiteral("JUGANDO..."));
        run.tick(500);
        QCOMPARE(run.c().lblGame.caption(), QStringLiteral("JUGANDO"));
    }
};

QTEST_GUILESS_MAIN(tst_caption)
#include "tst_caption.moc"
