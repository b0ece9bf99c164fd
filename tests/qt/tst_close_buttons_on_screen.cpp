// A window manager's close button on a window designed without one: the model's answer reaches the screen.
#include "game/frmRopewell.h"
#include "phrase/frmWTime.h"
#include "screen_run.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTest>

using namespace forms;

class tst_close_buttons_on_screen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The whole-answer window goes as by "CANCELAR": the board is back, enabled, in front.
    void closingTheAnswerWindowHandsTheBoardBack()
    {
        BoardScreenRun run;
        frmWTime& answer = run.h.session.answer();
        run.board.setEnabled(false);  // as "!" leaves it
        answer.show();
        run.settle();
        QPointer<QWidget> window = qt::windowOf(answer);
        QVERIFY(window && window->isVisible());

        QCloseEvent close;
        QCoreApplication::sendEvent(window, &close);
        run.settle();
        QVERIFY(!answer.loaded());
        QVERIFY(!window || !window->isVisible());
        QVERIFY(run.board.enabled() && run.board.shown());
        QVERIFY(qt::windowOf(run.board)->isVisible());
    }
};

QTEST_MAIN(tst_close_buttons_on_screen)
#include "tst_close_buttons_on_screen.moc"
