// What reaches the screen of the board and its windows, as a player meets it: the keyboard's ways through
// a game (Tab, Enter, a selection typed over, the menu bar's keyboard mode), the boxes' colours, alignment
// and fonts, greyed captions and the mark of the focus. The look is the game's own.
#include "forms/qt/look.h"
#include "game/frmRopewell.h"
#include "phrase/frmWord.h"
#include "screen_run.h"
#include "shell/frmMenu.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

using namespace forms;

namespace {

// The board with a game open on a typed phrase, the focus in the letter box.
struct GameScreen : BoardScreenRun {
    frmRopewellControls& c = board.controls();

    // "JUGAR", the phrase typed and handed over by Enter, the layout tick and the theme's OK.
    Step open(const QString& phrase = QStringLiteral("OSO"))
    {
        PASS_ON(click(c.cmdGame));
        PASS_ON(type(h.session.word().controls().txtWord, phrase));
        PASS_ON(enterPhrase());
        tickTimer(c.tmrWord);
        PASS_ON(click(c.cmdConfirm));
        QApplication::setActiveWindow(qt::windowOf(board));
        settle();
        return {};
    }

    Step guess(const QString& letter)
    {
        PASS_ON(type(c.txtLetter, letter));
        tickTimer(c.tmrPermit);
        return click(c.cmdOk);
    }
};

// The phrase window as "JUGAR" opens it.
struct PhraseScreen : BoardScreenRun {
    frmWord& word = h.session.word();
    frmWordControls& c() { return word.controls(); }

    Step open()
    {
        PASS_ON(click(board.controls().cmdGame));
        QApplication::setActiveWindow(qt::windowOf(word));
        settle();
        return {};
    }
};

QRect pixels(const Control& control)
{
    return QRect(control.absoluteLeft() / kTwipsPerPixel, control.absoluteTop() / kTwipsPerPixel,
                 control.width() / kTwipsPerPixel, control.height() / kTwipsPerPixel);
}

QImage shown(const Control& control) { return qt::widgetOf(control)->grab().toImage(); }

// The darkest grey within a rectangle of an image: black for a caption drawn black.
int darkest(const QImage& image, const QRect& area)
{
    int least = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            least = std::min(least, qGray(image.pixel(x, y)));
    return least;
}

// Where the ink of a text lies across an image: the middle of its dark columns.
double inkCentre(const QImage& image)
{
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return last < 0 ? -1 : (first + last) / 2.0;
}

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
    void initTestCase() { qt::applyLook(); }  // the style and font of the game

    // Alt alone gives the menu bar the keyboard: its first title shows highlighted, the arrows move along
    // the titles, a letter that is no title's goes nowhere, and Escape gives the letter box its keys back.
    void altAloneShowsTheMenuBarsFirstTitle()
    {
        GameScreen run;
        STEP(run.open());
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

        STEP(run.key(Qt::Key_A));
        QCOMPARE(run.c.txtLetter.text(), QString());
        STEP(run.key(Qt::Key_Right));
        QCOMPARE(bar->activeAction(), titles[1]);
        QVERIFY(litShare(*bar, titles[1]) > 0.5);
        QVERIFY(litShare(*bar, titles[0]) < 0.1);

        STEP(run.key(Qt::Key_Escape));
        QCOMPARE(QApplication::focusWidget(), letterBox);
        QVERIFY(litShare(*bar, titles[1]) < 0.1);
        STEP(run.type(run.c.txtLetter, QStringLiteral("A")));
        QCOMPARE(run.c.txtLetter.text(), QStringLiteral("A"));
    }

    // The board loses the desktop's activation while its menu bar has the keyboard (another window clicked,
    // a maximise undone) and gets it back: the menu bar's mode has ended, so the keys reach the letter box
    // again; they never go to a menu bar that shows no title lit.
    void aMenuBarLeftInKeyboardModeGivesTheKeysBackOnReturn()
    {
        GameScreen run;
        STEP(run.open());
        QWidget* window = qt::windowOf(run.board);
        QWidget* letterBox = qt::widgetOf(run.c.txtLetter);
        auto* bar = window->findChild<QMenuBar*>();
        QVERIFY(bar);
        QTest::keyPress(letterBox, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(letterBox, Qt::Key_Alt);
        run.settle();
        QCOMPARE(QApplication::focusWidget(), bar);

        QApplication::setActiveWindow(nullptr);
        run.settle();
        QApplication::setActiveWindow(window);
        run.tick(500);
        QCOMPARE(QApplication::activeWindow(), window);
        QCOMPARE(QApplication::focusWidget(), letterBox);
        STEP(run.key(Qt::Key_A));
        QCOMPARE(run.c.txtLetter.text(), QStringLiteral("a"));
    }

    // During a game Tab goes round the theme OK, the letter box, the theme box and "NUEVO JUEGO", as their
    // tab indexes say; Shift+Tab goes back.
    void theBoardsTabOrderDuringAGame()
    {
        GameScreen run;
        STEP(run.open());
        auto& c = run.c;
        const QList<Control*> forward{&c.txtTheme, &c.cmdNewGame, &c.cmdConfirm, &c.txtLetter};
        QCOMPARE(QApplication::focusWidget(), qt::widgetOf(c.txtLetter));
        for (Control* next : forward) {
            STEP(run.key(Qt::Key_Tab));
            QCOMPARE(run.board.focused(), next);
            QCOMPARE(QApplication::focusWidget(), qt::widgetOf(*next));
        }
        for (int k = forward.size() - 2; k >= -1; --k) {
            Control* previous = forward.at((k + forward.size()) % forward.size());
            STEP(run.key(Qt::Key_Backtab));
            QCOMPARE(run.board.focused(), previous);
            QCOMPARE(QApplication::focusWidget(), qt::widgetOf(*previous));
        }
    }

    // A selection made in the widget, by the keyboard, is the one the next key replaces or removes.
    void aKeyReplacesTheSelectionMadeInTheWidget_data()
    {
        QTest::addColumn<char>("key");
        QTest::addColumn<QString>("after");
        QTest::newRow("a letter") << 'X' << QStringLiteral("HXA");
        QTest::newRow("Backspace") << '\b' << QStringLiteral("HA");
    }
    void aKeyReplacesTheSelectionMadeInTheWidget()
    {
        QFETCH(char, key);
        QFETCH(QString, after);
        PhraseScreen run;
        STEP(run.open());
        auto* box = run.widget<QLineEdit>(run.c().txtWord);
        STEP(run.type(run.c().txtWord, QStringLiteral("HOLA")));
        STEP(run.key(Qt::Key_Home));
        STEP(run.key(Qt::Key_Right));
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(box->selectedText(), QStringLiteral("OL"));
        QTest::keyClick(box, key);
        QCOMPARE(run.c().txtWord.text(), after);
        QCOMPARE(box->text(), after);
        QCOMPARE(box->cursorPosition(), after.size() - 1);
    }

    // The letter and theme boxes show the board's light blue in play, green after a victory and red after
    // a death, disabled or not.
    void textBoxesShowTheirBackColour_data()
    {
        QTest::addColumn<QString>("misses");
        QTest::addColumn<QString>("hits");
        QTest::addColumn<QColor>("back");
        QTest::newRow("in play") << QString() << QString() << QColor(0xC0, 0xC0, 0xFF);
        QTest::newRow("after a victory") << QString() << QStringLiteral("OS") << QColor(0xC0, 0xFF, 0xC0);
        QTest::newRow("after a death") << QStringLiteral("ABCDEFGH") << QString() << QColor(0xFF, 0xC0, 0xC0);
    }
    void textBoxesShowTheirBackColour()
    {
        QFETCH(QString, misses);
        QFETCH(QString, hits);
        QFETCH(QColor, back);
        GameScreen run;
        STEP(run.open());
        for (QChar letter : misses + hits)
            STEP(run.guess(letter));
        run.tick(500);
        QCOMPARE(run.c.txtLetter.enabled(), misses.isEmpty() && hits.isEmpty());
        for (const Control* box : {static_cast<Control*>(&run.c.txtLetter), static_cast<Control*>(&run.c.txtTheme)}) {
            const QImage image = shown(*box);
            QCOMPARE(image.pixelColor(2, 2), back);
            QCOMPARE(image.pixelColor(image.width() - 3, image.height() - 3), back);
        }
    }

    // The letter box and the player-count box are designed centred: their text stands in the middle.
    void oneLineBoxesShowTheirAlignment()
    {
        GameScreen run;
        STEP(run.open());
        STEP(run.type(run.c.txtLetter, QStringLiteral("W")));
        QImage letter = shown(run.c.txtLetter);
        QVERIFY(qAbs(inkCentre(letter) - letter.width() / 2.0) <= 3);

        auto& players = run.h.session.players();
        players.show();
        run.settle();
        STEP(run.click(players.controls().Option4));
        QCOMPARE(players.controls().txtCant.text(), QStringLiteral("4"));
        const QImage count = shown(players.controls().txtCant);
        QVERIFY(qAbs(inkCentre(count) - count.width() / 2.0) <= 3);
    }

    // The windows give fonts in points; they are drawn at 96 dots an inch whatever the desktop says.
    void fontsAreSizedFromPointsToPixels()
    {
        PhraseScreen run;
        STEP(run.open());
        QCOMPARE(qt::widgetOf(run.c().txtWord)->font().pixelSize(), 16);  // Calibri 12
        QCOMPARE(qt::widgetOf(run.c().Check1)->font().pixelSize(), 13);  // 9.75
        QCOMPARE(qt::widgetOf(run.c().cmdOk)->font().pixelSize(), 19);   // 14.25
    }

    // The theme is greyed in "LIBRE" mode and black in "AL AZAR"; the board's OK is greyed until a letter
    // is typed in a game.
    void disabledCaptionsAreGreyed()
    {
        PhraseScreen run;
        STEP(run.open());
        const QRect theme = pixels(run.c().lblTheme).adjusted(2, 1, -2, -1);  // clear of the arrow buttons
        QVERIFY(!run.c().lblTheme.enabled());
        QCOMPARE(darkest(ScreenRun::canvas(run.word), theme), qGray(0x6D, 0x6D, 0x6D));
        STEP(run.click(run.c().Option2));
        QVERIFY(run.c().lblTheme.enabled());
        QVERIFY(darkest(ScreenRun::canvas(run.word), theme) < 40);

        GameScreen game;
        STEP(game.open());
        auto& ok = game.c.cmdOk;
        const QRect inside = qt::widgetOf(ok)->rect().adjusted(4, 4, -4, -4);
        QVERIFY(!ok.enabled());
        QCOMPARE(darkest(shown(ok), inside), qGray(0x6D, 0x6D, 0x6D));
        STEP(game.type(game.c.txtLetter, QStringLiteral("A")));
        game.tickTimer(game.c.tmrPermit);
        QVERIFY(ok.enabled());
        QVERIFY(darkest(shown(ok), inside) < 40);
    }

    // Enter presses the focused command button: "JUGAR" right after the load, "CONTINUAR>>>".
    void enterPressesTheFocusedButton()
    {
        BoardScreenRun run;
        QCOMPARE(QApplication::focusWidget(), qt::widgetOf(run.board.controls().cmdGame));
        STEP(run.key(Qt::Key_Return));
        QVERIFY(run.h.session.word().shown());

        ScreenRun count;
        auto& players = count.h.session.players();
        players.show();
        count.settle();
        QApplication::setActiveWindow(qt::windowOf(players));
        players.controls().cmdOk.setFocus();
        count.settle();
        QCOMPARE(QApplication::focusWidget(), qt::widgetOf(players.controls().cmdOk));
        STEP(count.key(Qt::Key_Enter));
        QVERIFY(!players.loaded());
        QVERIFY(count.h.session.board().shown());
    }

    // "VISIBLE" reached by Tab shows the dotted rectangle round its caption, and loses it with the focus.
    void aFocusedCheckBoxShowsItsFocus()
    {
        BoardScreenRun run;
        STEP(run.click(run.board.controls().cmdGame));
        auto& word = run.h.session.word();
        auto& c = word.controls();
        QApplication::setActiveWindow(qt::windowOf(word));
        STEP(run.click(c.Option2));  // "AL AZAR" lets "VISIBLE" take the focus
        c.txtWord.setFocus();
        run.settle();
        QWidget* box = qt::widgetOf(c.Check1);
        const QImage plain = box->grab().toImage();
        STEP(run.key(Qt::Key_Tab));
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

        STEP(run.key(Qt::Key_Tab));
        QVERIFY(QApplication::focusWidget() != box);
        QCOMPARE(box->grab().toImage(), plain);
    }
};

QTEST_MAIN(tst_screen_paths)
#include "tst_screen_paths.moc"
