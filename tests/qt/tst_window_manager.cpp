// What a window manager does to the windows besides what they were designed for: a maximise box drawn on
// every window, keys that reach whichever window is active.
#include "game/frmRopewell.h"
#include "screen_run.h"
#include "shell/frmAyuda.h"
#include "shell/frmMenu.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

using namespace forms;

class tst_window_manager : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // None of these has a maximise box; maximised anyway, each comes back at its own size.
    void aWindowWithoutAMaximiseBoxKeepsItsSize_data()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("board") << 0;
        QTest::newRow("player count") << 1;
        QTest::newRow("help") << 2;
    }
    void aWindowWithoutAMaximiseBoxKeepsItsSize()
    {
        QFETCH(int, window);
        ScreenRun run;
        Form* form = nullptr;
        if (window == 0) {
            run.openBoard();
            form = &run.h.session.board();
        } else if (window == 1) {
            form = &run.h.session.players();
        } else {
            form = &run.h.session.help();
        }
        form->show();
        run.settle();
        QWidget* shown = qt::windowOf(*form);
        QVERIFY(shown && shown->isVisible());
        QVERIFY(!shown->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        const QSize before = shown->size();

        shown->setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(!shown->isMaximized());
        QCOMPARE(shown->size(), before);
        QVERIFY(shown->isVisible());
    }

    // F2 is the board's: pressed while the help window is active it does nothing to the board.
    void aWindowsShortcutKeysActOnlyWhileItIsActive()
    {
        BoardScreenRun run;
        auto& help = run.h.session.help();
        QVERIFY(run.h.app.menu(run.board.controls().mnuHelpAyuda));
        run.settle();
        QPointer<QWidget> board = qt::windowOf(run.board);
        QWidget* helpWindow = qt::windowOf(help);
        QVERIFY(helpWindow && helpWindow->isVisible());
        QApplication::setActiveWindow(helpWindow);
        QTRY_COMPARE(QApplication::activeWindow(), helpWindow);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : helpWindow, Qt::Key_F2);
        run.settle();
        QCOMPARE(qt::windowOf(run.board), board.data());  // not unloaded and shown again

        // Active, the board takes it: "Nuevo Juego" loads it anew.
        QApplication::setActiveWindow(board);
        QTRY_COMPARE(QApplication::activeWindow(), board.data());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : board.data(), Qt::Key_F2);
        run.settle();
        QVERIFY(qt::windowOf(run.board) != board.data());
    }
};

QTEST_MAIN(tst_window_manager)
#include "tst_window_manager.moc"
