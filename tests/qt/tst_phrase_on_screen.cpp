// The phrase window through Qt, as the person who sets a game meets it: "VISIBLE" on its white, the
// keyboard order with one stop for the mode options, a paste at the length limit.
#include "game/frmRopewell.h"
#include "screen_run.h"
#include "phrase/frmWord.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using namespace forms;

namespace {

// The phrase window opened by the board's "JUGAR".
struct PhraseScreen : ScreenRun {
    frmRopewell& board = h.session.board();
    frmWord& word = h.session.word();
    frmWordControls& c() { return word.controls(); }

    Step open()
    {
        openBoard();
        PASS_ON(click(board.controls().cmdGame));
        QApplication::setActiveWindow(qt::windowOf(word));
        settle();
        return {};
    }

    // The widget with the focus, which must be the model's.
    QWidget* focus()
    {
        QWidget* shown = QApplication::focusWidget();
        const Control* focused = word.focused();
        if (!focused || shown != qt::widgetOf(*focused))
            return nullptr;
        return shown;
    }
};

}  // namespace

class tst_phrase_on_screen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The style would fill the box with its own button grey; all of it shows the designed white,
    // disabled (as it opens) or enabled (once "AL AZAR" is chosen).
    void theVisibleBoxStandsOnItsDesignedWhite()
    {
        PhraseScreen run;
        STEP(run.open());
        auto* box = run.widget<QAbstractButton>(run.c().Check1);
        QCOMPARE(box->size(), QSize(65, 25));
        for (const bool enabled : {false, true}) {
            if (enabled)
                STEP(run.click(run.c().Option2));
            QCOMPARE(box->isEnabled(), enabled);
            const QImage shown = box->grab().toImage();
            // Above and below its box and text.
            for (const int y : {0, 1, shown.height() - 2, shown.height() - 1})
                for (int x = 0; x < shown.width(); ++x)
                    QCOMPARE(shown.pixelColor(x, y), QColor(Qt::white));
        }
    }

    // From the entry box Tab reaches "OK", then the selected mode alone; an arrow key chooses the other
    // mode and runs its Click.
    void theModesAreOneStopAndTheArrowsChoose()
    {
        PhraseScreen run;
        STEP(run.open());
        auto& c = run.c();
        QTest::keyClicks(run.widget<QLineEdit>(c.txtWord), QStringLiteral("SOL"));
        run.tickTimer(c.Timer1);
        QVERIFY(c.cmdOk.enabled());
        QCOMPARE(run.focus(), qt::widgetOf(c.txtWord));
        STEP(run.key(Qt::Key_Tab));
        QCOMPARE(run.focus(), qt::widgetOf(c.cmdOk));
        STEP(run.key(Qt::Key_Tab));
        QCOMPARE(run.focus(), qt::widgetOf(c.Option1));
        STEP(run.key(Qt::Key_Tab));  // "AL AZAR" is no stop of its own; the picture and arrow buttons are disabled
        QCOMPARE(run.focus(), qt::widgetOf(c.txtWord));
        STEP(run.key(Qt::Key_Backtab));
        QCOMPARE(run.focus(), qt::widgetOf(c.Option1));

        STEP(run.key(Qt::Key_Right));
        QVERIFY(c.Option2.value() && !c.Option1.value());
        QCOMPARE(run.focus(), qt::widgetOf(c.Option2));
        QCOMPARE(c.txtWord.text(), QStringLiteral("CHALUPAS"));  // the draw of its Click, r = 0
        QVERIFY(c.cmdOther.enabled());
        QVERIFY(run.widget<QAbstractButton>(c.Option2)->isChecked());
        STEP(run.key(Qt::Key_Tab));
        QCOMPARE(run.focus(), qt::widgetOf(c.cmdOther));
        STEP(run.key(Qt::Key_Backtab));
        STEP(run.key(Qt::Key_Backtab));
        QCOMPARE(run.focus(), qt::widgetOf(c.cmdOk));

        STEP(run.key(Qt::Key_Tab));
        QCOMPARE(run.focus(), qt::widgetOf(c.Option2));
        STEP(run.key(Qt::Key_Left));  // "LIBRE" again: its Click empties the box
        QVERIFY(c.Option1.value());
        QCOMPARE(run.focus(), qt::widgetOf(c.Option1));
        QCOMPARE(c.txtWord.text(), QString());
    }

    // A paste cut at the 42nd unit would split the face in two halves: the box keeps the 41 letters.
    void aPasteAtTheLimitKeepsWholeCharacters()
    {
        PhraseScreen run;
        STEP(run.open());
        auto& c = run.c();
        auto* box = run.widget<QLineEdit>(c.txtWord);
        const QString letters(41, QLatin1Char('A'));
        QGuiApplication::clipboard()->setText(letters + QStringLiteral("\U0001F600"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        run.settle();
        QCOMPARE(c.txtWord.text(), letters);
        QCOMPARE(box->text(), letters);
        run.tickTimer(c.Timer1);
        QCOMPARE(c.lblLettersLimit.caption(), QStringLiteral("CARACTERES: 41/42"));
    }
};

QTEST_MAIN(tst_phrase_on_screen)
#include "tst_phrase_on_screen.moc"
