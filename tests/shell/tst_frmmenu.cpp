// The player-count window: its design, the choice rebuilt at each opening, the options, the count read
// from the box every 10 ms, "CONTINUAR>>>" and the close box.
#include "game/frmRopewell.h"
#include "harness.h"
#include "pictures.h"
#include "shell/frmMenu.h"

#include <QTest>

using namespace forms;

namespace {

// Checks how the player-count window and the number m.Jugadores follow each other. Opening the
// window builds the chosen option and the count box from the number; after that, ticks of
// tmrPlayers bring the number and the "CONTINUAR>>>" button into line with the controls. A test
// therefore acts on a control, lets the timer tick, and then reads the number or the button.
// "CONTINUAR>>>" unloads the window and shows the board, whose mnuMenuBack command leads back to a
// window rebuilt from the number alone.
struct MenuRun : Harness {
    frmMenu& menu = session.players();
    frmMenuControls& c() { return menu.controls(); }

    // The count has to be stored before show(), because the opening reads it. Written afterwards,
    // it would be replaced at the next tick by what the controls say. The default 0 stands for a
    // first opening, before any choice.
    void open(std::int16_t players = 0)
    {
        m.Jugadores = players;
        menu.show();
    }
    // The count box's text as a player leaves it (typed, pasted or deleted: the box filters nothing).
    Step setCount(const QString& text) { return paste(c().txtCant, text); }
    // The order is left, top, width, height, the same as in kWide and kNarrow.
    QList<int> option4Geometry() { return {c().Option4.left(), c().Option4.top(), c().Option4.width(), c().Option4.height()}; }
    // Gives the chosen option's position, which is not a player count: 1 is "Libre" and 4 is "4+".
    // It is 0 when none is chosen, and Option2 and Option4 together give 2, then -1.
    int selected()
    {
        const OptionButton* options[] = {&c().Option1, &c().Option2, &c().Option3, &c().Option4};
        int chosen = 0;
        for (int k = 1; k <= 4; ++k)
            if (options[k - 1]->value())
                chosen = chosen == 0 ? k : -1;  // -1: more than one
        return chosen;
    }
};

// Both shapes end at the same right edge, 360 + 4215 = 4080 + 495 = 4575. Narrowing "4+" moves its
// left side only, which frees the space over Label2.
const QList<int> kWide{360, 3000, 4215, 465};
const QList<int> kNarrow{4080, 3000, 495, 465};

}  // namespace

// QTest runs a test once for each row of its _data function, and each run builds a new MenuRun, so
// no count or typed text passes from row to row.
class tst_frmmenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theWindowOpensAsDesigned()
    {
        MenuRun run;
        // Opened with a count of 0, the window has "Libre" chosen, the box hidden and "4+" wide.
        // The positions checked below belong to that state; with a count of 4 or more, "4+" would
        // be narrow.
        run.open();
        auto& w = run.menu;
        auto& c = run.c();
        QCOMPARE(w.caption(), QStringLiteral("ROPEWELL Tevanor"));
        QCOMPARE(w.backColor(), kWhite);
        QCOMPARE(w.icon(), pictures::ProgramIcon);
        QCOMPARE(w.borderStyle(), BorderStyle::Sizable);
        QVERIFY(w.controlBox() && w.minButton() && !w.maxButton());
        QCOMPARE(w.clientWidth(), 4935);
        QCOMPARE(w.clientHeight(), 4920);
        QCOMPARE(w.startUpPosition(), StartUpPosition::CenterScreen);

        QCOMPARE(c.Label1.caption(), QStringLiteral("¿Cuántos jugadores jugarán a decir letras?"));
        QCOMPARE(c.Label1.font(), (Font{QStringLiteral("Calibri"), 18.75}));
        QCOMPARE(c.Label1.alignment(), Align::Center);
        QCOMPARE(c.Label2.caption(), QStringLiteral("Anote la cantidad de jugadores:"));
        QCOMPARE(c.Label2.font(), (Font{QStringLiteral("Calibri"), 14.25, false, true}));
        QVERIFY(!c.Label1.opaque() && !c.Label2.opaque());
        QCOMPARE((QList<int>{c.Label2.left(), c.Label2.top(), c.Label2.width(), c.Label2.height()}),
                 (QList<int>{360, 3000, 3735, 495}));

        const OptionButton* options[] = {&c.Option1, &c.Option2, &c.Option3, &c.Option4};
        const QStringList captions{QStringLiteral("Libre"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4+")};
        // The rows are 600 apart. All four options share one left and width here, and for "4+"
        // that is its wide shape.
        const int tops[] = {1200, 1800, 2400, 3000};
        for (int k = 1; k <= 4; ++k) {
            const OptionButton& option = *options[k - 1];
            QCOMPARE(option.caption(), captions.at(k - 1));
            QCOMPARE(option.style(), ButtonStyle::Graphical);
            QCOMPARE(option.backColor(), Color(0x00FF8080));
            QCOMPARE(option.font(), (Font{QStringLiteral("Calibri"), 15.75, false, true}));
            QCOMPARE(option.top(), tops[k - 1]);
            QCOMPARE(option.left(), 360);
            QCOMPARE(option.width(), 4215);
        }
        QCOMPARE(c.Option4.alignment(), Align::Right);

        // The hidden box already holds "4", so choosing "4+" gives a valid count before anything
        // is typed.
        QCOMPARE(c.txtCant.text(), QStringLiteral("4"));
        QVERIFY(!c.txtCant.visible());
        QCOMPARE(c.txtCant.alignment(), Align::Center);
        QCOMPARE(c.txtCant.backColor(), Color(0x00FFC0C0));
        QCOMPARE(c.txtCant.font(), (Font{QStringLiteral("Calibri"), 14.25, false, true}));
        // With no length limit and no key handler the box accepts any text, so whatever reads it
        // has to cope with letters, signs and very long numbers.
        QCOMPARE(c.txtCant.maxLength(), 0);
        QVERIFY(!c.txtCant.onKeyPress);
        // At the same corner as the narrowed "4+" and 495 high against its 465, the box covers
        // that option completely.
        QCOMPARE((QList<int>{c.txtCant.left(), c.txtCant.top(), c.txtCant.width(), c.txtCant.height()}),
                 (QList<int>{4080, 3000, 495, 495}));
        QVERIFY(c.txtCant.zOrder() > c.Option4.zOrder());  // the box lies over the narrowed "4+"

        QCOMPARE(c.cmdOk.caption(), QStringLiteral("CONTINUAR>>>"));
        QCOMPARE(c.cmdOk.style(), ButtonStyle::Graphical);
        QCOMPARE(c.cmdOk.backColor(), Color(0x00FF0000));
        QCOMPARE(c.cmdOk.font(), (Font{QStringLiteral("Calibri"), 12}));
        QCOMPARE((QList<int>{c.cmdOk.left(), c.cmdOk.top(), c.cmdOk.width(), c.cmdOk.height()}),
                 (QList<int>{360, 3720, 4215, 495}));

        QCOMPARE(c.tmrPlayers.interval(), 10);
        QVERIFY(run.clock.isRunning(c.tmrPlayers));
        QCOMPARE(w.tabOrder(), (std::vector<Control*>{&c.Option2, &c.Option3, &c.cmdOk, &c.Option4, &c.Option1}));
        // A hidden box is left out of the tab order above. Showing it directly, without choosing
        // "4+", reveals its place between "4+" and "Libre" and changes nothing else in the list.
        c.txtCant.setVisible(true);
        QCOMPARE(w.tabOrder(),
                 (std::vector<Control*>{&c.Option2, &c.Option3, &c.cmdOk, &c.Option4, &c.txtCant, &c.Option1}));
    }

    // The choice on screen is rebuilt from the count alone.
    void eachOpeningShowsTheCountKept_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("firstTick");  // Jugadores after it
        // 0 and 1 both open as "Libre", and the first tick then stores 1 for it. The box keeps its
        // designed "4" for counts below 4, since those do not come from it.
        QTest::newRow("0, the first opening") << 0 << 1 << false << QStringLiteral("4") << 1;
        QTest::newRow("1") << 1 << 1 << false << QStringLiteral("4") << 1;
        QTest::newRow("2") << 2 << 2 << false << QStringLiteral("4") << 2;
        QTest::newRow("3") << 3 << 3 << false << QStringLiteral("4") << 3;
        // From 4 upwards the count belongs to "4+": the option is narrow, and the box shows the
        // kept number.
        QTest::newRow("4") << 4 << 4 << true << QStringLiteral("4") << 4;
        QTest::newRow("7") << 7 << 4 << true << QStringLiteral("7") << 7;
        QTest::newRow("10") << 10 << 4 << true << QStringLiteral("10") << 10;
    }
    void eachOpeningShowsTheCountKept()
    {
        QFETCH(int, players);
        QFETCH(int, selected);
        QFETCH(bool, narrow);
        QFETCH(QString, count);
        QFETCH(int, firstTick);
        MenuRun run;
        run.open(std::int16_t(players));
        auto& c = run.c();
        QCOMPARE(run.selected(), selected);
        // The four options are one stop, the first of the window's tab order: the selected one has the focus.
        const Control* options[] = {&c.Option1, &c.Option2, &c.Option3, &c.Option4};
        // The expected control is found through selected, so a row that selects the wrong option
        // fails at the check before this one.
        QCOMPARE(run.menu.focused(), options[selected - 1]);
        QCOMPARE(run.menu.tabStops().front(), options[selected - 1]);
        QCOMPARE(run.option4Geometry(), narrow ? kNarrow : kWide);
        QCOMPARE(c.txtCant.visible(), narrow);
        QCOMPARE(c.txtCant.text(), count);
        QVERIFY(c.Label2.visible());  // shown exactly where the wide "4+" does not cover it
        // Tested on both sides of the first tick: the opening leaves the button enabled, and a
        // kept count must not disable it.
        QVERIFY(c.cmdOk.enabled());
        run.tickTimer(run.c().tmrPlayers);
        QCOMPARE(run.m.Jugadores, std::int16_t(firstTick));
        QVERIFY(c.cmdOk.enabled());
    }

    // "Libre", "2" and "3" widen "4+" and hide the box, keeping its text; "4+" shows it again.
    void theOptionsMoveOnlyTheCountOption()
    {
        MenuRun run;
        run.open();
        auto& c = run.c();
        STEP(run.click(c.Option4));
        QCOMPARE(run.selected(), 4);
        QCOMPARE(run.option4Geometry(), kNarrow);
        QVERIFY(c.txtCant.visible());
        run.tickTimer(run.c().tmrPlayers);
        QCOMPARE(run.m.Jugadores, std::int16_t(4));  // the designed "4", untouched
        QVERIFY(c.cmdOk.enabled());

        // 11 is the first whole number above the largest allowed count, 10, so the button goes off
        // while "4+" is chosen.
        STEP(run.setCount(QStringLiteral("11")));
        run.tickTimer(run.c().tmrPlayers);
        QVERIFY(!c.cmdOk.enabled());
        // Each round leaves "4+" with the invalid 11 still in the box. The button comes back on
        // because the hidden box no longer counts, and goes off again when "4+" is chosen and the
        // same text is read once more.
        for (OptionButton* other : {&c.Option1, &c.Option2, &c.Option3}) {
            STEP(run.click(*other));
            QCOMPARE(run.option4Geometry(), kWide);
            QVERIFY(!c.txtCant.visible());
            QCOMPARE(c.txtCant.text(), QStringLiteral("11"));
            run.tickTimer(run.c().tmrPlayers);
            QVERIFY2(c.cmdOk.enabled(), qPrintable(other->name()));
            STEP(run.click(c.Option4));
            QCOMPARE(run.option4Geometry(), kNarrow);
            QCOMPARE(c.txtCant.text(), QStringLiteral("11"));
            run.tickTimer(run.c().tmrPlayers);
            QVERIFY(!c.cmdOk.enabled());
        }
        // An invalid count is still stored; it is the disabled button that keeps it from reaching
        // the board.
        QCOMPARE(run.m.Jugadores, std::int16_t(11));
    }

    // The box's leading number, rounded half to even; a count no 16-bit integer holds keeps the old one.
    void theCountIsTheBoxsLeadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("enabled");
        // The last column is true when the number read from the text, after rounding, lies from 2
        // to 10. Where the text is out of the 16-bit range it is false, even though the old count
        // that stays is valid.
        const auto row = [](const char* name, const QString& text, int players, bool enabled) {
            QTest::newRow(name) << text << players << enabled;
        };
        row("4", QStringLiteral("4"), 4, true);
        row("2.6", QStringLiteral("2.6"), 3, true);
        row("2.5: half to even", QStringLiteral("2.5"), 2, true);
        row("3.5: half to even", QStringLiteral("3.5"), 4, true);
        row("1.5", QStringLiteral("1.5"), 2, true);
        // Rounding comes before the limit is tested: 10.5 becomes 10 and passes, while 10.6 in the
        // next row becomes 11 and does not.
        row("10.5", QStringLiteral("10.5"), 10, true);
        row("10.6", QStringLiteral("10.6"), 11, false);
        row("5 followed by a word", QStringLiteral("5 jugadores"), 5, true);
        row("empty", QString(), 0, false);
        row("a letter first", QStringLiteral("x7"), 0, false);
        row("-3", QStringLiteral("-3"), -3, false);
        // A typed 1 disables the button, although "Libre" stores the same 1 and leaves it enabled.
        // The limit of 2 applies to the box, not to the stored number.
        row("1", QStringLiteral("1"), 1, false);
        row("11", QStringLiteral("11"), 11, false);
        row("blanks around", QStringLiteral("  6 "), 6, true);
        // Blanks are skipped even between digits, so this reads as 10, whereas a letter or a comma
        // ends the number.
        row("blanks inside a number", QStringLiteral("1 0"), 10, true);
        row("plus sign", QStringLiteral("+8"), 8, true);
        row("a comma ends the number", QStringLiteral("3,7"), 3, true);
        // Reading stops at the "e" and gives 1; taken as an exponent, the text would be 10 and the
        // button enabled.
        row("no exponent", QStringLiteral("1e1"), 1, false);
        row("no radix prefix", QStringLiteral("&H5"), 0, false);
        row("other digits than 0 to 9", QStringLiteral("٥"), 0, false);
        row("the largest count", QStringLiteral("32767"), 32767, false);
        // Half to even gives -32768 here, which just fits. At the other end 32767.5 goes to the
        // even 32768, which does not, so that row keeps the old count.
        row("the smallest count", QStringLiteral("-32768.5"), -32768, false);
        // Beyond the range: the count of the last tick (the designed 4) stays.
        row("32768", QStringLiteral("32768"), 4, false);
        row("32767.5 rounds out", QStringLiteral("32767.5"), 4, false);
        row("-32769", QStringLiteral("-32769"), 4, false);
        // 400 nines are more than a double can hold, about 1.8e308, so this row goes beyond the
        // 16-bit limit and tests the conversion itself.
        row("far beyond any number", QString(400, QLatin1Char('9')), 4, false);
    }
    void theCountIsTheBoxsLeadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, players);
        QFETCH(bool, enabled);
        MenuRun run;
        run.open();
        STEP(run.click(run.c().Option4));
        // This tick stores the designed 4 before the text is replaced, giving the out-of-range
        // rows a known old count to keep.
        run.tickTimer(run.c().tmrPlayers);
        QCOMPARE(run.m.Jugadores, std::int16_t(4));
        STEP(run.setCount(text));
        run.tickTimer(run.c().tmrPlayers);
        QCOMPARE(int(run.m.Jugadores), players);
        QCOMPARE(run.c().cmdOk.enabled(), enabled);
        QVERIFY(run.boxes.shown().empty());  // never an error
    }

    // Past an out-of-range count the window goes on: a valid one enables "CONTINUAR>>>" again.
    void aCountBeyondTheRangeLeavesTheWindowWorking()
    {
        MenuRun run;
        // With 7 kept, the window opens on "4+" with the box showing, so the text can be set
        // without choosing the option first.
        run.open(7);
        STEP(run.setCount(QStringLiteral("99999")));
        // Five ticks at 10 ms each, all meeting the same unusable text, and the count is still 7
        // after them.
        run.tick(50);
        QCOMPARE(run.m.Jugadores, std::int16_t(7));
        // The kept 7 would be a valid count, yet the button is off: it follows the text in the
        // box, not m.Jugadores.
        QVERIFY(!run.c().cmdOk.enabled());
        // A click on the disabled button is refused, so the board cannot be opened with the old
        // count behind the player's back.
        QVERIFY(!run.app.click(run.c().cmdOk));
        STEP(run.setCount(QStringLiteral("5")));
        run.tickTimer(run.c().tmrPlayers);
        QCOMPARE(run.m.Jugadores, std::int16_t(5));
        STEP(run.click(run.c().cmdOk));
        QVERIFY(run.session.board().shown());
    }

    // "CONTINUAR>>>" starts the next game with player 1 and the first theme of the phrase window.
    void continuarOpensTheBoard()
    {
        MenuRun run;
        // Both numbers start away from 1, so the checks below can tell that "CONTINUAR>>>" has set
        // them.
        run.m.Turno = 5;
        run.m.Indice_Tema = 8;
        run.open(6);
        run.tickTimer(run.c().tmrPlayers);
        STEP(run.click(run.c().cmdOk));
        auto& board = run.session.board();
        QVERIFY(board.shown());
        QVERIFY(!run.menu.loaded());
        // The board is the one form left loaded, which means the window is gone and not merely
        // hidden behind it.
        QCOMPARE(run.app.loadedForms(), std::vector<Form*>{&board});
        QCOMPARE(run.m.Turno, std::int16_t(1));
        QCOMPARE(run.m.Indice_Tema, std::int16_t(1));
        QCOMPARE(run.m.Jugadores, std::int16_t(6));
        QVERIFY(board.controls().lblTurn.visible());
        run.tick(100);  // none of the window's ticks after its unload
        QCOMPARE(run.m.Jugadores, std::int16_t(6));
    }

    // "Reelegir Turnos" shows the choice that the last "CONTINUAR>>>" left.
    void reopeningShowsTheLastChoice_data()
    {
        QTest::addColumn<int>("option");  // chosen before "CONTINUAR>>>"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("boxShown");
        QTest::addColumn<QString>("boxText");
        QTest::newRow("Libre") << 1 << QString() << 1 << false << QStringLiteral("4");
        QTest::newRow("2") << 2 << QString() << 2 << false << QStringLiteral("4");
        QTest::newRow("4+ with 7") << 4 << QStringLiteral("7") << 4 << true << QStringLiteral("7");
        // Typing 3 under "4+" comes back as option "3" with the box at its designed "4": what is
        // kept is the number, not the option or the text it came from. In the next row 2.5 is
        // stored as 2 and so returns as "2".
        QTest::newRow("4+ with 3 typed") << 4 << QStringLiteral("3") << 3 << false << QStringLiteral("4");
        QTest::newRow("4+ with 2.5 typed") << 4 << QStringLiteral("2.5") << 2 << false << QStringLiteral("4");
        QTest::newRow("4+ with 10") << 4 << QStringLiteral("10") << 4 << true << QStringLiteral("10");
    }
    void reopeningShowsTheLastChoice()
    {
        QFETCH(int, option);
        QFETCH(QString, typed);
        QFETCH(int, selected);
        QFETCH(bool, boxShown);
        QFETCH(QString, boxText);
        MenuRun run;
        run.open();
        OptionButton* options[] = {&run.c().Option1, &run.c().Option2, &run.c().Option3, &run.c().Option4};
        STEP(run.click(*options[option - 1]));
        // An empty value means that nothing is typed; it is not an empty box, which would read as
        // 0 and disable the button.
        if (!typed.isEmpty())
            STEP(run.setCount(typed));
        // Without this tick the typed text would not yet be in m.Jugadores when "CONTINUAR>>>" is
        // clicked.
        run.tickTimer(run.c().tmrPlayers);
        STEP(run.click(run.c().cmdOk));

        auto& board = run.session.board();
        // The way back goes through the board's menu, which unloads the board and shows the window
        // again, so the checks that follow see a fresh load.
        QVERIFY(run.app.menu(board.controls().mnuMenuBack));
        QVERIFY(!board.loaded());
        QVERIFY(run.menu.shown());
        QCOMPARE(run.selected(), selected);
        QCOMPARE(run.c().txtCant.visible(), boxShown);
        QCOMPARE(run.c().txtCant.text(), boxText);
        // The narrow "4+" and the visible box go together, so one column gives the expected value
        // of both.
        QCOMPARE(run.option4Geometry(), boxShown ? kNarrow : kWide);
        QVERIFY(run.c().cmdOk.enabled());
    }

    // Closed with its close box the window just goes; with no other window left the run ends.
    void theCloseBoxUnloadsTheWindow()
    {
        MenuRun run;
        run.open(3);
        run.tickTimer(run.c().tmrPlayers);
        QVERIFY(run.app.requestClose(run.menu));
        QVERIFY(!run.menu.loaded());
        // Closing is not continuing: the board is not loaded, and the count stays as the last tick
        // left it.
        QVERIFY(!run.session.board().loaded());
        QCOMPARE(run.m.Jugadores, std::int16_t(3));
        QVERIFY(run.app.ended());
    }
};

// These tests need no display either: clicks, pasted text and timer ticks go through the harness
// rather than through real window events.
QTEST_GUILESS_MAIN(tst_frmmenu)
#include "tst_frmmenu.moc"
