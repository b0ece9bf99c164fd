// The splash window: its design, its load, the animation and the hand-over to the player count; the road
// from the start of the run to the first board.
#include "game/frmRopewell.h"
#include "harness.h"
#include "pictures.h"
#include "shell/frmInicio.h"
#include "shell/frmMenu.h"
#include "screen_log.h"

#include <QTest>

using namespace forms;

namespace {

constexpr int kTick = 75;

forms::PictureKey frame(int k) { return pictures::splashFrame(k); }

// A run from its start, with every window's shows written down and every frame put into imgLoad.
struct StartRun {
    ScreenLog log;  // outlives the run's windows
    Harness h;
    frmInicio& splash = h.session.splash();
    QList<int> frames;  // 1 to 7, in the order they were shown

    StartRun()
    {
        h.app.setViewFactory(&log);
        log.onControlChanged = [this](Control& control) {
            if (&control.form() == &splash && control.name() == QStringLiteral("imgLoad"))
                for (int k = 1; k <= 7; ++k)
                    if (static_cast<Image&>(control).picture() == frame(k))
                        frames << k;
        };
        h.session.start();
        tickMs = splash.controls().Timer1.interval();  // kept: the splash and its timer go at the hand-over
    }
    int tickMs = 0;
    void ticks(int n) { h.tick(n * tickMs); }
};

}  // namespace

class tst_splash : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theRunOpensTheSplashAsDesignedAndNothingElse()
    {
        StartRun run;
        auto& w = run.splash;
        QCOMPARE(run.h.app.loadedForms(), std::vector<Form*>{&w});
        QCOMPARE(run.log.entries, QStringList{QStringLiteral("frmInicio shown []")});
        QCOMPARE(w.caption(), QStringLiteral("Inicio"));
        QCOMPARE(w.borderStyle(), BorderStyle::None);
        QVERIFY(!w.showInTaskbar());
        QCOMPARE(w.backColor(), kWhite);
        QCOMPARE(w.icon(), pictures::ProgramIcon);
        QCOMPARE(w.clientWidth(), 6615);
        QCOMPARE(w.clientHeight(), 4695);
        QCOMPARE(w.startUpPosition(), StartUpPosition::CenterScreen);

        auto& c = w.controls();
        QCOMPARE(c.Label1.caption(), QStringLiteral("ROPEWELL Tevanor"));
        QCOMPARE(c.Label1.font(), (Font{QStringLiteral("Comic Sans MS"), 24, true, false}));
        QVERIFY(!c.Label1.opaque());
        QCOMPARE((QList<int>{c.Shape1.left(), c.Shape1.top(), c.Shape1.width(), c.Shape1.height()}),
                 (QList<int>{0, 0, 6615, 4695}));
        QVERIFY(!c.Shape1.filled() && !c.Shape2.filled());
        QCOMPARE(c.Shape2.borderWidth(), 2);
        // The icon enlarged, framed by Shape2 drawn over its edge.
        QVERIFY(c.Image17.stretch());
        QCOMPARE(c.Image17.picture(), pictures::ProgramIcon);
        QCOMPARE((QList<int>{c.Image17.left(), c.Image17.top(), c.Image17.width(), c.Image17.height()}),
                 (QList<int>{240, 960, 3495, 3255}));
        QCOMPARE((QList<int>{c.Shape2.left(), c.Shape2.top(), c.Shape2.width(), c.Shape2.height()}),
                 (QList<int>{240, 960, 3495, 3255}));
        QVERIFY(c.Shape2.zOrder() > c.Image17.zOrder());
        // Empty until the first tick; a frame fills exactly its designed place.
        QVERIFY(c.imgLoad.picture().isNone());
        QVERIFY(!c.imgLoad.stretch());
        QCOMPARE((QList<int>{c.imgLoad.left(), c.imgLoad.top(), c.imgLoad.width(), c.imgLoad.height()}),
                 (QList<int>{3840, 960, 2535, 3255}));
        // The frames' holder lies below the window's edge and is never shown.
        QVERIFY(!c.Frame1.visible());
        QVERIFY(c.Frame1.top() >= w.clientHeight());
        const int lefts[] = {120, 360, 600, 840, 1080, 1320, 1560};
        for (int k = 1; k <= 7; ++k) {
            QCOMPARE(c.Image(k).picture(), frame(k));
            QVERIFY(!c.Image(k).shownToUser());
            QCOMPARE(c.Image(k).left(), lefts[k - 1]);
        }
        QCOMPARE(c.Timer1.interval(), kTick);
        QVERIFY(run.h.clock.isRunning(c.Timer1));
    }

    void theLoadStopsTheCaptionAnimation()
    {
        Harness h;
        h.m.Animacion_Activa = kTrue;
        h.session.start();
        QCOMPARE(h.m.Animacion_Activa, kFalse);
        QCOMPARE(h.session.splash().Imagen_Actual, std::int16_t(1));
        QCOMPARE(h.session.splash().Ciclos_Completos, std::int16_t(0));
    }

    void eachTickShowsTheNextFrame_data()
    {
        QTest::addColumn<int>("tick");
        QTest::addColumn<int>("shown");
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("7") << 7 << 7;
        QTest::newRow("8: again from 1") << 8 << 1;
        QTest::newRow("15") << 15 << 1;
        QTest::newRow("27") << 27 << 6;
    }
    void eachTickShowsTheNextFrame()
    {
        QFETCH(int, tick);
        QFETCH(int, shown);
        StartRun run;
        run.h.tick(tick * kTick - 1);
        QCOMPARE(run.frames.size(), tick - 1);
        run.h.tick(1);
        QCOMPARE(run.splash.controls().imgLoad.picture(), frame(shown));
        QCOMPARE(run.splash.Ciclos_Completos, std::int16_t(tick / 7));  // frame 7 counted as it is shown
        QVERIFY(run.splash.loaded());
        QCOMPARE(run.log.count(QStringLiteral("frmMenu shown []")), 0);
    }

    // Frame 7 the fourth time, the player count shown and the splash gone, all in the 28th tick.
    void theTwentyEighthTickHandsOverToThePlayerCount()
    {
        StartRun run;
        run.ticks(27);
        QVERIFY(run.splash.loaded());
        QVERIFY(!run.h.session.players().loaded());
        run.ticks(1);
        QList<int> fourPasses;
        for (int pass = 0; pass < 4; ++pass)
            fourPasses << QList<int>{1, 2, 3, 4, 5, 6, 7};
        QCOMPARE(run.frames, fourPasses);
        QCOMPARE(run.splash.Ciclos_Completos, std::int16_t(4));
        QCOMPARE(run.splash.Imagen_Actual, std::int16_t(7));
        QVERIFY(!run.splash.loaded());
        QVERIFY(run.h.session.players().shown());
        QCOMPARE(run.log.entries, (QStringList{QStringLiteral("frmInicio shown []"), QStringLiteral("frmMenu shown []"),
                                               QStringLiteral("frmInicio released []")}));
        QCOMPARE(run.h.m.Animacion_Activa, kFalse);
        QVERIFY(!run.h.app.ended());

        // No tick of the splash after its unload; the player count stays the one window.
        run.ticks(100);
        QCOMPARE(run.frames.size(), 28);
        QCOMPARE(run.splash.Imagen_Actual, std::int16_t(7));
        QCOMPARE(run.log.count(QStringLiteral("frmMenu shown []")), 1);
        QCOMPARE(run.h.app.loadedForms(), std::vector<Form*>{&run.h.session.players()});
    }

    // As a player meets it: the animation, "3", "CONTINUAR>>>", the board with "SIGUE:" and the
    // caption animation off.
    void theRoadFromTheSplashToTheFirstBoard()
    {
        StartRun run;
        run.h.tick(2100);
        auto& players = run.h.session.players();
        QVERIFY(players.shown());
        QVERIFY(players.controls().Option1.value());
        STEP(run.h.click(players.controls().Option3));
        run.h.tickTimer(players.controls().tmrPlayers);
        STEP(run.h.click(players.controls().cmdOk));

        auto& board = run.h.session.board();
        QVERIFY(board.shown());
        QVERIFY(!players.loaded());
        QCOMPARE(run.h.app.loadedForms(), std::vector<Form*>{&board});
        QCOMPARE(run.h.m.Jugadores, std::int16_t(3));
        QCOMPARE(run.h.m.Turno, std::int16_t(1));
        QCOMPARE(run.h.m.Indice_Tema, std::int16_t(1));
        QVERIFY(board.controls().lblTurn.visible());
        QVERIFY(board.controls().mnuMenuTime.checked());
        run.h.tick(1000);
        QCOMPARE(board.controls().lblGame.caption(), QStringLiteral("NUEVO JUEGO >>>"));
        QCOMPARE(board.controls().lblPlayer.caption(), QStringLiteral("Jugador 1"));
    }
};

QTEST_GUILESS_MAIN(tst_splash)
#include "tst_splash.moc"
