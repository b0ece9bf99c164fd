// Whole games through the Qt windows, as a player meets them: real widgets clicked and typed into, the
// board's canvas read back. Time is virtual; the windows do not care which clock drives their timers.
#include "game/frmRopewell.h"
#include "screen_run.h"
#include "phrase/frmWTime.h"
#include "phrase/frmWord.h"
#include "shell/frmDiseno.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace forms;

namespace {

struct BoardScreen : BoardScreenRun {
    // What the board's canvas shows at a point in twips, in the designed 0x00BBGGRR form.
    Color pixelAt(int x, int y)
    {
        const QImage image = qt::canvasOf(board)->grab().toImage();
        const QRgb rgb = image.pixel(x / kTwipsPerPixel, y / kTwipsPerPixel);
        return Color(qBlue(rgb)) << 16 | Color(qGreen(rgb)) << 8 | Color(qRed(rgb));
    }
    Color pixelAt(const Control& control, int dx = 0, int dy = 0)  // at its centre, moved by dx, dy twips
    {
        return pixelAt(control.absoluteLeft() + control.width() / 2 + dx, control.absoluteTop() + control.height() / 2 + dy);
    }
    Color pixelAt(const Line& line, int dx = 0)
    {
        return pixelAt((line.x1() + line.x2()) / 2 + dx, (line.y1() + line.y2()) / 2);
    }

    // "JUGAR", the phrase typed into the phrase window and Enter, the layout, the theme OK.
    Step startGame(const QString& phrase)
    {
        PASS_ON(click(board.controls().cmdGame));
        auto& word = h.session.word();
        if (!word.shown())
            return Step::failed(QStringLiteral("\"JUGAR\": expected the phrase window shown; came: not shown"));
        PASS_ON(type(word.controls().txtWord, phrase));
        PASS_ON(enterPhrase());
        tickTimer(board.controls().tmrWord);
        return click(board.controls().cmdConfirm);
    }

    int uncoveredCount()
    {
        int found = 0;
        for (int i = 1; i <= 42; ++i)
            found += board.controls().lnLetter(i).visible() && board.controls().lblLetter(i).visible();
        return found;
    }

    Step guess(const QString& letter)
    {
        PASS_ON(type(board.controls().txtLetter, letter));
        tickTimer(board.controls().tmrPermit);
        return click(board.controls().cmdOk);
    }
};

}  // namespace

class tst_game_on_screen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void jugarOpensThePhraseWindowAndTheThemeOkOpensLetterEntry()
    {
        BoardScreen run;
        auto& c = run.board.controls();
        STEP(run.click(c.cmdGame));
        auto& word = run.h.session.word();
        QVERIFY(word.shown());
        QVERIFY(qt::windowOf(word)->isVisible());
        QVERIFY(!run.board.enabled());
        QCOMPARE(word.focused(), static_cast<Control*>(&word.controls().txtWord));
        auto* box = run.widget<QLineEdit>(word.controls().txtWord);
        STEP(run.type(word.controls().txtWord, QStringLiteral("hola")));
        QCOMPARE(box->text(), QString());  // lower case is dropped
        STEP(run.type(word.controls().txtWord, QStringLiteral("OSO")));
        QCOMPARE(box->text(), QStringLiteral("OSO"));
        run.tickTimer(word.controls().Timer1);
        STEP(run.enter(word.controls().txtWord));
        QVERIFY(!word.loaded());
        QVERIFY(run.board.enabled());
        QCOMPARE(run.h.m.Frase_Secreta, QStringLiteral("OSO"));

        run.tickTimer(c.tmrWord);
        int live = 0;
        for (int i = 1; i <= 42; ++i)
            live += c.lnLetter(i).visible();
        QCOMPARE(live, 3);
        // The underlines are drawn: dark at the foot of the first three cells, white at the fourth.
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(run.pixelAt(c.lnLetter(i)), kBlack);
        QCOMPARE(run.pixelAt(c.lnLetter(4)), kWhite);

        QVERIFY(!run.widget<QLineEdit>(c.txtLetter)->isEnabled());
        STEP(run.click(c.cmdConfirm));
        QVERIFY(run.widget<QLineEdit>(c.txtLetter)->isEnabled());
        QCOMPARE(run.h.m.Juego_Abierto, kTrue);
    }

    // The first click guesses; the others, before the permit takes OK away, give OK the focus. The letter
    // typed next still goes into the letter box.
    void aQuickTripleClickOnOkLeavesTheNextLetterInTheLetterBox()
    {
        BoardScreen run;
        auto& c = run.board.controls();
        STEP(run.startGame(QStringLiteral("OSO")));
        STEP(run.type(c.txtLetter, QStringLiteral("O")));
        run.tickTimer(c.tmrPermit);
        for (int k = 0; k < 3; ++k) {
            STEP(run.click(c.cmdOk));
            run.tick(10);
        }
        QCOMPARE(run.uncoveredCount(), 2);
        run.tickTimer(c.tmrPermit);
        QVERIFY(!c.cmdOk.enabled());
        QWidget* focus = qt::windowOf(run.board)->focusWidget();
        QVERIFY(focus);
        QTest::keyClicks(focus, QStringLiteral("S"));
        run.settle();
        QCOMPARE(c.txtLetter.text(), QStringLiteral("S"));
        QCOMPARE(run.widget<QLineEdit>(c.txtLetter)->text(), QStringLiteral("S"));
    }

    // Under a window manager the disabled board can still be activated or clicked, and a dialog designed
    // without a minimise box minimised: the dialog that holds the board comes back in front each time.
    void theDialogHoldingTheBoardStaysInFront_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::newRow("phrase") << 0;
        QTest::newRow("whole answer") << 1;
        QTest::newRow("design") << 2;
    }
    void theDialogHoldingTheBoardStaysInFront()
    {
        QFETCH(int, dialog);
        BoardScreen run;
        auto& c = run.board.controls();
        Form* held = nullptr;
        if (dialog == 0) {
            STEP(run.click(c.cmdGame));
            held = &run.h.session.word();
        } else if (dialog == 1) {
            STEP(run.startGame(QStringLiteral("OSO")));
            QVERIFY(run.h.app.click(c.cmdMore));
            held = &run.h.session.answer();
        } else {
            QVERIFY(run.h.app.menu(c.mnuMenuColors));
            held = &run.h.session.design();
        }
        run.settle();
        QVERIFY(!run.board.enabled() && held->shown());
        QWidget* board = qt::windowOf(run.board);
        QWidget* front = qt::windowOf(*held);
        QTRY_COMPARE(QApplication::activeWindow(), front);

        QApplication::setActiveWindow(board);
        QTRY_COMPARE(QApplication::activeWindow(), front);

        // A click on the board while another program's window is active.
        QWidget elsewhere;
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        QTest::mouseClick(qt::canvasOf(run.board), Qt::LeftButton, {}, QPoint(400, 300));
        QTRY_COMPARE(QApplication::activeWindow(), front);

        front->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!front->isMinimized());
        QVERIFY(front->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), front);

        // The board itself has a minimise box.
        board->setWindowState(Qt::WindowMinimized);
        run.settle();
        QVERIFY(board->isMinimized());
    }

    void aPhrasePlayedToSalvado()
    {
        BoardScreen run;
        auto& c = run.board.controls();
        STEP(run.startGame(QStringLiteral("OSO")));
        STEP(run.guess(QStringLiteral("o")));
        STEP(run.guess(QStringLiteral("S")));
        run.tick(500);
        QCOMPARE(c.lblGame.caption(), QStringLiteral("¡SALVADO!"));
        QCOMPARE(run.pixelAt(c.lblStrike(1)), Color(0x00C0FFC0));
        QCOMPARE(run.pixelAt(c.shpTurn, 0, 300), Color(0x0080FF80));
        QCOMPARE(run.pixelAt(c.Line1), Color(0x0000FF00));
        QCOMPARE(run.pixelAt(c.lblLetter(2), -200, -200), kWhite);  // the cells keep the design painter's colours
        QVERIFY(!run.widget<QLineEdit>(c.txtLetter)->isEnabled());
        QVERIFY(!run.widget<QAbstractButton>(c.cmdOk)->isEnabled());
    }

    void aPhrasePlayedToMuerto()
    {
        BoardScreen run;
        auto& c = run.board.controls();
        STEP(run.startGame(QStringLiteral("OSO")));
        STEP(run.guess(QStringLiteral("A")));
        run.tickTimer(c.tmrRopewell);
        // Back to front: the head hides the lower end of the rope.
        QCOMPARE(run.pixelAt(c.LnSoga1.x1(), c.prt1.top() + 90), kWhite);
        for (QChar miss : QStringLiteral("BCDEFGH"))
            STEP(run.guess(miss));
        run.tick(500);
        QCOMPARE(c.lblGame.caption(), QStringLiteral("¡MUERTO!"));
        QCOMPARE(run.pixelAt(c.lblStrike(8), 0, 300), Color(0x00C0C0FF));
        QCOMPARE(run.pixelAt(c.shpTurn, 0, 300), Color(0x008080FF));
        QCOMPARE(run.pixelAt(c.Line2, 1500), Color(0x000000FF));
        QVERIFY(c.lblRe.visible() && c.lblWords.visible());
        // The dropped head: white inside, where the designed head's top was empty above the rope's end.
        QCOMPARE(run.pixelAt(c.prt1), kWhite);
        QCOMPARE(c.prt1.top(), 1920);
        QVERIFY(!c.prt8.visible());
    }
};

QTEST_MAIN(tst_game_on_screen)
#include "tst_game_on_screen.moc"
