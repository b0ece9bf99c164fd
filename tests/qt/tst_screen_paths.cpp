// What reaches the screen of the board and its windows, as a player meets it: the keyboard's ways
// through a game, the menu bar's keyboard mode, the mark of the focus.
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

    // "VISIBLE" reached by Tab shows the dotted rectangle round its caption, and loses it with the focus.
    void aFocusedCheckBoxShowsItsFocus()
    {
        BoardScreenRun run;
        run.click(run.board.controls().cmdGame);
        auto& word = run.h.session.word();
        auto& c = word.controls();
        QApplication::setActiveWindow(qt::windowOf(word));
        run.click(c.Option2);  // "AL AZAR" lets "VISIBLE" take the focus
        c.txtWord.setFocus();
        run.settle();
        QWidget* box = qt::widgetOf(c.Check1);
        const QImage plain = box->grab().toImage();
        run.key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
        const QImage focused = box->grab().toImage();

        QRect mark;
        QList<QPoint> changed;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (focused.pixel(x, y) != plain.pixel(x, y)) {
                    changed << QPoint(x, y);
                    mark |= QRect(x, y, 1, 1);
                }
        QVERIFY(changed.size() > 20);
        for (const QPoint& p : changed)  // dots on the rectangle's outline only
            QVERIFY(p.x() == mark.left() || p.x() == mark.right() || p.y() == mark.top() || p.y() == mark.bottom());
        for (int y = 0; y < plain.height(); ++y)  // round the caption: every dark pixel inside
            for (int x = 0; x < plain.width(); ++x)
                if (qGray(plain.pixel(x, y)) < 128)
                    QVERIFY(mark.adjusted(1, 1, -1, -1).contains(x, y));

        run.key(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != box);
        QCOMPARE(box->grab().toImage(), plain);
    }
};

QTEST_MAIN(tst_screen_paths)
#include "tst_screen_paths.moc"
