// What reaches the screen of the board and its windows, as a player meets it: the keyboard's ways
// through a game, the menu bar's keyboard mode.
#include "forms/qt/look.h"
#include "game/frmRopewell.h"
#include "phrase/frmWord.h"
#include "screen_run.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>

using namespace forms;

namespace {

// The board with a game open on a typed phrase, the focus in the letter box.
struct GameScreen : BoardScreenRun {
    frmRopewellControls& c = board.controls();

    explicit GameScreen(const QString& phrase = QStringLiteral("OSO"))
    {
        click(c.cmdGame);
        auto& word = h.session.word();
        type(word.controls().txtWord, phrase);
        tick(10);
        enter(word.controls().txtWord);
        tick(100);
        click(c.cmdConfirm);
        QApplication::setActiveWindow(qt::windowOf(board));
        settle();
    }
};

// How much of a menu bar's title is in the highlight colour, from 0 to 1.
double litShare(QMenuBar& bar, QAction* title)
{
    const QImage shown = bar.grab().toImage();
    const QRect place = bar.actionGeometry(title);
    const QColor highlight = bar.palette().color(QPalette::Highlight);
    int lit = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            lit += shown.pixelColor(x, y) == highlight;
    return double(lit) / (place.width() * place.height());
}

}  // namespace

class tst_screen_paths : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qt::applyLook(*qApp); }  // the style and font of the game

    // Alt alone gives the menu bar the keyboard: its first title shows highlighted, the arrows move along
    // the titles, a letter that is no title's goes nowhere, and Escape gives the letter box its keys back.
    void altAloneShowsTheMenuBarsFirstTitle()
    {
        GameScreen run;
        QWidget* letterBox = qt::widgetOf(run.c.txtLetter);
        QCOMPARE(QApplication::focusWidget(), letterBox);
        auto* bar = qt::windowOf(run.board)->findChild<QMenuBar*>();
        QVERIFY(bar);
        const QList<QAction*> titles = bar->actions();
        QCOMPARE(titles.size(), 3);
        QVERIFY(litShare(*bar, titles[0]) < 0.1);

        QTest::keyPress(letterBox, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(letterBox, Qt::Key_Alt);
        run.tick(500);
        QCOMPARE(QApplication::focusWidget(), bar);
        QCOMPARE(bar->activeAction(), titles[0]);
        QVERIFY(litShare(*bar, titles[0]) > 0.5);
        QVERIFY(litShare(*bar, titles[1]) < 0.1);

        run.key(Qt::Key_A);
        QCOMPARE(run.c.txtLetter.text(), QString());
        run.key(Qt::Key_Right);
        QCOMPARE(bar->activeAction(), titles[1]);
        QVERIFY(litShare(*bar, titles[1]) > 0.5);
        QVERIFY(litShare(*bar, titles[0]) < 0.1);

        run.key(Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), letterBox);
        QVERIFY(litShare(*bar, titles[1]) < 0.1);
        run.type(run.c.txtLetter, QStringLiteral("A"));
        QCOMPARE(run.c.txtLetter.text(), QStringLiteral("A"));
    }
};

QTEST_MAIN(tst_screen_paths)
#include "tst_screen_paths.moc"
