// The draw from the phrase bank ("AL AZAR"), the theme arrows, the picture button, and what the board makes
// of a drawn theme and phrase.
#include "game/frmRopewell.h"
#include "phrase/phrase_bank.h"
#include "phrase_fixture.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace forms;

namespace {

constexpr QChar kMask = QChar(0x2022);

bool chooserEnabled(frmWordControls& c)
{
    return c.Check1.enabled() && c.cmdOther.enabled() && c.cmdIzq.enabled() && c.cmdDer.enabled()
           && c.lblTheme.enabled();
}

}  // namespace

class tst_draw : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theDrawTakesThePhraseOfTheRandomNumber_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("index");
        const double belowOne = std::nextafter(1.0, 0.0);
        QTest::newRow("r = 0") << 1 << 0.0 << 0;
        QTest::newRow("r = 0.5") << 1 << 0.5 << 10;
        QTest::newRow("largest r below 1") << 1 << belowOne << 19;
        QTest::newRow("just below 1/20") << 1 << std::nextafter(0.05, 0.0) << 0;
        QTest::newRow("1/20") << 1 << 0.05 << 1;
        QTest::newRow("doubled spaces") << 5 << 0.57 << 11;
        QTest::newRow("last theme") << 10 << 0.99 << 19;
        // Outside the source's contract the index still stays within the bank.
        QTest::newRow("r = 1") << 1 << 1.0 << 19;
        QTest::newRow("r = 7") << 1 << 7.0 << 19;
        QTest::newRow("r = infinity") << 1 << std::numeric_limits<double>::infinity() << 19;
        QTest::newRow("r negative") << 1 << -0.3 << 0;
        QTest::newRow("r = NaN") << 1 << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void theDrawTakesThePhraseOfTheRandomNumber()
    {
        QFETCH(int, theme);
        QFETCH(double, r);
        QFETCH(int, index);
        WordRun run;
        run.open(std::int16_t(theme));
        auto& c = run.c();
        STEP(run.type(c.txtWord, QStringLiteral("TECLEADO")));  // a draw replaces what was typed
        run.random.values = {r};
        STEP(run.click(c.Option2));
        QCOMPARE(run.m.Indice_Azar, std::int16_t(index));
        const QString phrase = phrase_bank::phrase(theme, index);
        QVERIFY(!phrase.isEmpty());
        QCOMPARE(c.txtWord.text(), phrase);
        QCOMPARE(run.random.reseeds, 1);
        QCOMPARE(run.m.Modo_Azar, kTrue);
        QVERIFY(chooserEnabled(c));
        QCOMPARE(run.m.Tema, phrase_bank::themeName(theme));
        QCOMPARE(run.word.caption(), QStringLiteral("Tema: ") + phrase_bank::themeName(theme));
        QCOMPARE(run.m.Tema_Cambiado, kTrue);
        run.tickTimer(run.c().Timer1);
        QCOMPARE(c.lblLettersLimit.caption(),
                 QStringLiteral("CARACTERES: ") + QString::number(phrase.size()) + QStringLiteral("/42"));
        QVERIFY(c.cmdOk.enabled());
    }

    void theArrowsStepTheThemeAndDraw_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("to");
        QTest::newRow("10, right: wraps to 1") << 10 << true << 1;
        QTest::newRow("1, left: wraps to 10") << 1 << false << 10;
        QTest::newRow("4, right") << 4 << true << 5;
        QTest::newRow("8, left") << 8 << false << 7;
    }
    void theArrowsStepTheThemeAndDraw()
    {
        QFETCH(int, from);
        QFETCH(bool, right);
        QFETCH(int, to);
        WordRun run;
        run.open(std::int16_t(from));
        auto& c = run.c();
        run.random.values = {0.0, 0.5};
        STEP(run.click(c.Option2));
        QCOMPARE(c.txtWord.text(), phrase_bank::phrase(from, 0));
        STEP(run.click(right ? c.cmdDer : c.cmdIzq));
        QCOMPARE(run.m.Indice_Tema, std::int16_t(to));
        QCOMPARE(c.lblTheme.caption(), phrase_bank::themeName(to));
        QCOMPARE(run.m.Tema, phrase_bank::themeName(to));
        QCOMPARE(run.word.caption(), QStringLiteral("Tema: ") + phrase_bank::themeName(to));
        QCOMPARE(c.txtWord.text(), phrase_bank::phrase(to, 10));
        QCOMPARE(run.random.reseeds, 2);
    }

    // Ten clicks on one arrow come back to the start, each with a draw of its own; the picture button draws
    // under the theme shown and leaves the chooser where it is.
    void tenClicksComeBackAndThePictureButtonKeepsTheTheme()
    {
        WordRun run;
        run.open(3);
        auto& c = run.c();
        STEP(run.click(c.Option2));
        const int themes[] = {2, 1, 10, 9, 8, 7, 6, 5, 4, 3};
        for (int k = 1; k <= 10; ++k) {
            run.random.values = {k / 20.0};
            STEP(run.click(c.cmdIzq));
            const int theme = themes[k - 1];
            QCOMPARE(run.m.Indice_Tema, std::int16_t(theme));
            QCOMPARE(c.txtWord.text(), phrase_bank::phrase(theme, k));
        }
        QCOMPARE(run.m.Indice_Tema, std::int16_t(3));
        QCOMPARE(run.random.reseeds, 11);

        run.random.values = {0.3};
        STEP(run.click(c.cmdOther));
        QCOMPARE(run.m.Indice_Tema, std::int16_t(3));
        QCOMPARE(c.txtWord.text(), phrase_bank::phrase(3, 6));
        QCOMPARE(run.random.reseeds, 12);
    }

    // Only the first draw after the window opens, or after "LIBRE", masks the box; later draws leave
    // "VISIBLE" as the player set it.
    void theFirstDrawMasksAndLaterOnesLeaveVisibleAlone()
    {
        WordRun run;
        run.open();
        auto& c = run.c();
        STEP(run.click(c.Option2));
        QVERIFY(!c.Check1.value());
        QCOMPARE(c.txtWord.passwordChar(), kMask);
        QCOMPARE(run.word.Ocultada_Una_Vez, kTrue);

        STEP(run.click(c.Check1));  // the player reads the phrase
        QCOMPARE(c.txtWord.passwordChar(), QChar());
        STEP(run.click(c.cmdOther));
        STEP(run.click(c.cmdDer));
        QVERIFY(c.Check1.value());
        QCOMPARE(c.txtWord.passwordChar(), QChar());

        STEP(run.click(c.Check1));  // and hides it again
        STEP(run.click(c.cmdIzq));
        QCOMPARE(c.txtWord.passwordChar(), kMask);
        STEP(run.click(c.Check1));

        STEP(run.click(c.Option1));
        QCOMPARE(c.txtWord.passwordChar(), QChar());
        QVERIFY(!c.Check1.enabled());
        STEP(run.click(c.Option2));
        QVERIFY(!c.Check1.value());
        QCOMPARE(c.txtWord.passwordChar(), kMask);

        // A new opening starts over too.
        run.tickTimer(run.c().Timer1);
        STEP(run.click(c.cmdOk));
        QVERIFY(!run.word.loaded());
        run.board.setEnabled(false);
        run.word.show();
        STEP(run.click(run.c().Option2));
        QCOMPARE(run.c().txtWord.passwordChar(), kMask);
    }

    // A click on "AL AZAR" while it is already selected is no change of mode: nothing is drawn.
    void alAzarWhileSelectedDrawsNothing()
    {
        WordRun run;
        run.open();
        auto& c = run.c();
        STEP(run.click(c.Option2));
        STEP(run.click(c.Check1));
        run.app.keyPress(c.txtWord, kKeyBackspace);
        const QString edited = c.txtWord.text();
        run.tick(200);
        STEP(run.click(c.Option2));
        QCOMPARE(c.txtWord.text(), edited);
        QCOMPARE(run.random.reseeds, 1);
        QVERIFY(c.Check1.value());
        QCOMPARE(run.m.Tema_Cambiado, kFalse);
    }

    // Behind the phrase window the disabled board takes the drawn theme into its theme box before "OK".
    void theBoardShowsTheDrawnThemeWithinTwoTicks_data()
    {
        QTest::addColumn<int>("order");
        QTest::newRow("fixed") << int(VirtualClock::Order::Fixed);
        QTest::newRow("reversed") << int(VirtualClock::Order::Reversed);
    }
    void theBoardShowsTheDrawnThemeWithinTwoTicks()
    {
        QFETCH(int, order);
        WordRun run;
        run.clock.setOrder(VirtualClock::Order(order));
        run.m.Jugadores = 1;
        run.m.Tema = QStringLiteral("Mis amigos");
        run.openBoard();
        run.m.Indice_Tema = 8;  // as the arrows left it in an earlier game
        auto& board = run.session.board();
        run.tick(100);
        STEP(run.click(board.controls().cmdGame));
        QVERIFY(run.word.shown() && !board.enabled());
        QCOMPARE(board.controls().txtTheme.text(), QStringLiteral("Mis amigos"));
        run.tick(50);
        STEP(run.click(run.c().Option2));
        run.tick(200);
        QCOMPARE(board.controls().txtTheme.text(), QStringLiteral("País del Mundo"));
        QCOMPARE(run.m.Tema_Cambiado, kFalse);
        STEP(run.click(run.c().cmdDer));
        run.tick(200);
        QCOMPARE(board.controls().txtTheme.text(), QStringLiteral("Animal o Insecto"));
        QVERIFY(!board.enabled() && run.word.shown());
    }

    // "OK" stores whatever the box holds after a draw, and it still counts as drawn: the board confirms
    // and locks the theme by itself.
    void anEditedDrawnPhraseIsStillConfirmedByTheBoard()
    {
        WordRun run;
        run.m.Jugadores = 1;
        run.openBoard();
        run.m.Indice_Tema = 9;
        auto& board = run.session.board();
        STEP(run.click(board.controls().cmdGame));
        auto& c = run.c();
        run.random.values = {0.15};  // "ARAÑA"
        STEP(run.click(c.Option2));
        QCOMPARE(c.txtWord.text(), QStringLiteral("ARAÑA"));
        run.app.keyPress(c.txtWord, kKeyBackspace);
        STEP(run.type(c.txtWord, QStringLiteral("ITAS")));
        run.tickTimer(run.c().Timer1);
        STEP(run.click(c.cmdOk));
        QCOMPARE(run.m.Frase_Secreta, QStringLiteral("ARAÑITAS"));
        QCOMPARE(run.m.Tema_Automatico, kTrue);
        QVERIFY(board.enabled());

        run.tickTimer(board.controls().tmrWord);
        auto& bc = board.controls();
        QCOMPARE(run.m.Juego_Abierto, kTrue);
        QCOMPARE(run.m.Tema, QStringLiteral("Animal o Insecto"));
        QVERIFY(bc.lblTheme.visible() && !bc.txtTheme.visible());
        QCOMPARE(bc.lblTheme.caption(), QStringLiteral("Animal o Insecto"));
        QVERIFY(!bc.cmdConfirm.enabled());
        QVERIFY(bc.txtLetter.enabled() && bc.cmdMore.enabled());
        QCOMPARE(bc.lblLetter(5).caption(), QStringLiteral("I"));
        QCOMPARE(run.m.Tema_Automatico, kFalse);
    }
};

QTEST_GUILESS_MAIN(tst_draw)
#include "tst_draw.moc"
