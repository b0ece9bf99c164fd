// What a window manager does to the windows besides what they were designed for: a maximise box drawn on
// every window, keys that reach whichever window is active.
#include "game/frmRopewell.h"
#include "screen_run.h"
#include "shell/frmAyuda.h"
#include "shell/frmMenu.h"

#include "forms/qt/qt_message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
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

    // A message box has no minimise box, and minimised it would take the board down with it: it comes
    // straight back over its owner, and still waits for its answer.
    void aMinimisedMessageBoxComesBack()
    {
        BoardScreenRun run;
        QWidget* board = qt::windowOf(run.board);
        qt::QtMessageBoxes boxes;
        bool cameBack = false;
        QTimer::singleShot(0, [&] {  // inside the box's own event loop
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            box->setWindowState(Qt::WindowMinimized);
            ScreenRun::settle();
            ScreenRun::settle();
            cameBack = !box->isMinimized() && box->isVisible() && !board->isMinimized();
            box->buttons().front()->click();
        });
        const MsgAnswer got = boxes.show({&run.board, QStringLiteral("Este caracter ya se escribió, intente otro."),
                                          MsgButtons::Ok, MsgIcon::Information, QStringLiteral("MOVIMINTO REPETIDO")});
        QVERIFY(cameBack);
        QCOMPARE(got, MsgAnswer::Ok);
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
