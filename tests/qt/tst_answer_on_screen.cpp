// The draw and the whole answer through the Qt windows: the masked entry box, "!" clicked on the board's
// canvas, and the confirmation box answered from the keyboard.
#include "forms/qt/qt_message_boxes.h"
#include "game/frmRopewell.h"
#include "screen_run.h"
#include "phrase/frmWTime.h"
#include "phrase/frmWord.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace forms;

namespace {

// Plays the draw and the whole answer on real Qt widgets, from "JUGAR" to the board's verdict.
// BoardScreen adds two steps that build on each other: startDrawnGame leaves a game open on
// "CHALUPAS", and answer then submits a text through "!" and a scripted Yes. The verdict is left
// to the tests, which tick the board's timers themselves. The keyboard test stands apart, showing
// a real QMessageBox instead of a scripted one.
struct BoardScreen : BoardScreenRun {
    Step startDrawnGame()
    {
        PASS_ON(click(board.controls().cmdGame));
        auto& word = h.session.word();
        PASS_ON(click(word.controls().Option2));  // r = 0: "CHALUPAS"
        // Ticks the phrase window's timer before its Enter and fails if that window is still
        // loaded afterwards.
        PASS_ON(enterPhrase());
        tickTimer(board.controls().tmrAuto);
        // Read after one tick of tmrAuto. A game still closed is reported here, not later as a
        // puzzling failure at "!".
        if (h.m.Juego_Abierto != kTrue)
            return Step::failed(QStringLiteral("the drawn game: expected it open; came: closed"));
        return {};
    }
    // The default argument is evaluated at the call, so the expectation carries the line of the
    // test that called, not one in this helper.
    Step answer(const QString& text, std::source_location where = std::source_location::current())
    {
        PASS_ON(clickOnCanvas(board.controls().cmdMore));
        auto& window = h.session.answer();
        // The model may count as shown while nothing is on the screen, so both are checked; the Qt
        // window is looked up once the model says it is shown.
        if (!window.shown() || !qt::windowOf(window)->isVisible())
            return Step::failed(QStringLiteral("\"!\": expected the answer window on the screen; came: none"));
        PASS_ON(type(window.controls().txtWord, text));
        // Enter is taken on the state Timer1 last set, so the typed text needs this tick first.
        tickTimer(window.controls().Timer1);
        // Queued before Enter, because the box is raised and answered while that key is being
        // handled.
        h.boxes.expect({frmWTime::confirmationPrompt(), QStringLiteral("AVISO"), MsgButtons::YesNo, MsgIcon::Question,
                        MsgAnswer::Yes, {}},
                       where);
        PASS_ON(enter(window.controls().txtWord));
        PASS_ON(h.boxes.scriptDone());
        if (window.loaded())
            return Step::failed(QStringLiteral("the answer window: expected it gone after Yes; came: still loaded"));
        return {};
    }
};

}  // namespace

class tst_answer_on_screen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theFirstDrawMasksTheBoxAndVisibleShowsIt()
    {
        BoardScreen run;
        STEP(run.click(run.board.controls().cmdGame));
        auto& c = run.h.session.word().controls();
        auto* box = run.widget<QLineEdit>(c.txtWord);
        auto* visible = run.widget<QAbstractButton>(c.Check1);
        QVERIFY(!visible->isEnabled());
        STEP(run.click(c.Option2));
        QCOMPARE(box->text(), QStringLiteral("CHALUPAS"));
        // text() holds the real phrase and displayText() what is painted: eight bullets for the
        // eight letters of "CHALUPAS".
        QCOMPARE(box->displayText(), QString(8, QChar(0x2022)));
        QVERIFY(visible->isEnabled());
        QVERIFY(!visible->isChecked());
        STEP(run.click(c.Check1));
        QCOMPARE(box->displayText(), QStringLiteral("CHALUPAS"));
        QVERIFY(visible->isChecked());
        // Another random value draws another phrase, so the next check can tell a fresh draw from
        // the old text.
        run.h.random.values = {0.5};
        STEP(run.click(c.cmdOther));  // a later draw leaves "VISIBLE" as the player set it
        QCOMPARE(box->displayText(), QStringLiteral("CORUNDAS"));
        STEP(run.click(c.Check1));
        QCOMPARE(box->displayText(), QString(8, QChar(0x2022)));
        STEP(run.click(c.Option1));
        QCOMPARE(box->displayText(), QString());
        // Leaving the draw empties the box and disables "VISIBLE" but keeps its check mark.
        QVERIFY(!visible->isEnabled() && visible->isChecked());
    }

    void aRightAnswerFromTheCanvasWins()
    {
        BoardScreen run;
        STEP(run.startDrawnGame());
        STEP(run.answer(QStringLiteral("CHALUPAS")));
        QVERIFY(run.board.enabled());
        // The board is already enabled again, but the verdict waits for this tick.
        run.tickTimer(run.board.controls().tmrPermit);
        QCOMPARE(run.board.controls().lblGame.caption(), QStringLiteral("¡SALVADO!"));
    }

    void aWrongAnswerFromTheCanvasDies()
    {
        BoardScreen run;
        STEP(run.startDrawnGame());
        STEP(run.answer(QStringLiteral("TACOS")));
        run.tickTimer(run.board.controls().tmrPermit);  // the verdict
        run.tickTimer(run.board.controls().tmrRopewell);  // the death
        QCOMPARE(run.board.controls().lblGame.caption(), QStringLiteral("¡MUERTO!"));
        QCOMPARE(run.board.controls().lblStrike(2).caption(), QStringLiteral("M"));
    }

    // "Sí" is the box's default button: Enter answers Yes; Escape and the window's close answer No.
    void theConfirmationBoxAnswersFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("close");
        QTest::addColumn<int>("answer");
        QTest::newRow("Enter") << int(Qt::Key_Return) << false << int(MsgAnswer::Yes);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false << int(MsgAnswer::Yes);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false << int(MsgAnswer::No);
        // The key of 0 is a filler: with close set, no key is sent.
        QTest::newRow("closed") << 0 << true << int(MsgAnswer::No);
    }
    void theConfirmationBoxAnswersFromTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(bool, close);
        QFETCH(int, answer);
        qt::QtMessageBoxes boxes;
        QString focused;
        // Queued before show(), which blocks until the box is answered; the lambda runs inside the
        // box's own event loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            // The focused button's text is copied while the box is up, before the key or the close
            // dismisses it.
            if (QWidget* focus = box->focusWidget())
                focused = focus->property("text").toString();
            if (close)
                box->close();
            else
                QTest::keyClick(box, Qt::Key(key));
        });
        const MsgAnswer got = boxes.show({nullptr, frmWTime::confirmationPrompt(), MsgButtons::YesNo,
                                          MsgIcon::Question, QStringLiteral("AVISO")});
        QCOMPARE(int(got), answer);
        // Holds in every row: "Sí" has the focus even when the answer is going to be No.
        QCOMPARE(focused, QStringLiteral("Sí"));
    }
};

// Creates a full QApplication, which the widgets and the message box need.
QTEST_MAIN(tst_answer_on_screen)
#include "tst_answer_on_screen.moc"
