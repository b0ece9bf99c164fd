// The designs of the letter cells: the board's painter, and the design window with its preview and the
// hand-back to the board.
#include "game/board_fixture.h"
#include "pictures.h"
#include "shell/frmDiseno.h"

#include <QTest>

using namespace forms;

namespace {

// Checks that the number in m.Diseno decides how the board's 42 letter cells are coloured, and
// that the design window works by setting that number. A test either writes m.Diseno directly or
// clicks an option, lets the board's tmrDiseno timer tick, and then reads the colours back from
// the cells. The board takes up a new design on that tick, not when the number changes, so checks
// of new board colours follow a tick. The design window's own preview is compared as one string
// built from its six cells.
constexpr Color kRed = 0x000000FF;
// The bytes run blue, green, red from the left: orange is red FF, green 80, blue 00. Written in
// RRGGBB order, kRed and kBlue would change places.
constexpr Color kOrange = 0x000080FF;
constexpr Color kYellow = 0x0000FFFF;
constexpr Color kGreen = 0x0000FF00;
constexpr Color kBlue = 0x00FF0000;

// Both windows come from the session of the base class, so they act on the same m.Diseno. The base
// is constructed before its members, which is what lets the reference be taken from session here.
struct DesignRun : BoardRun {
    frmDiseno& design = session.design();
    frmDisenoControls& d() { return design.controls(); }

    // "Cambiar Diseño" on the board: the design window over the disabled board.
    Step openDesign()
    {
        // A refused menu command gets its own message, so it is not mistaken for a window that
        // failed to open.
        if (!app.menu(c().mnuMenuColors))
            return Step::failed(QStringLiteral("\"Cambiar Diseño\": expected the board to take it; came: refused"));
        // Both halves must hold: the design window shown and the board disabled beneath it. Either
        // can fail alone, so the message reports the state of both.
        if (!design.shown() || board.enabled())
            return Step::failed(QStringLiteral("\"Cambiar Diseño\": expected the design window over the disabled "
                                               "board; came: the window %1, the board %2")
                                    .arg(design.shown() ? QStringLiteral("shown") : QStringLiteral("not shown"),
                                         board.enabled() ? QStringLiteral("enabled") : QStringLiteral("disabled")));
        return afterInput(QStringLiteral("\"Cambiar Diseño\""));
    }
    // Cells are numbered from 1. One cell with a wrong back or fore colour makes the result false;
    // visibility is not looked at, so covered cells count as well.
    bool cellsAre(Color back, Color fore)
    {
        for (int i = 1; i <= 42; ++i)
            if (c().lblLetter(i).backColor() != back || c().lblLetter(i).foreColor() != fore)
                return false;
        return true;
    }
    // The colours are hexadecimal without leading zeros, so a cell with a kOrange back starts with
    // "80ff/". previewOf() builds the expected text in the same form, and the two must change
    // together.
    QString preview()  // "back/fore" of each preview cell
    {
        QStringList cells;
        for (int k = 1; k <= 6; ++k)
            cells << QString::number(d().Label(k).backColor(), 16) + QLatin1Char('/')
                         + QString::number(d().Label(k).foreColor(), 16);
        return cells.join(u' ');
    }
    // Gives the number of the chosen option: 1 to 3, 0 when none is chosen, -1 when several are.
    // For the stored designs it is m.Diseno plus one, so design 2 shows as 3.
    int selected()
    {
        const OptionButton* options[] = {&d().Option1, &d().Option2, &d().Option3};
        int chosen = 0;
        // Once chosen is no longer 0, a further set option makes it -1 and it stays there: Option1
        // and Option3 together give 1, then -1.
        for (int k = 1; k <= 3; ++k)
            if (options[k - 1]->value())
                chosen = chosen == 0 ? k : -1;
        return chosen;
    }
};

// One fore colour serves the whole row, because within a design the preview cells differ in their
// back colour alone.
QString previewOf(std::initializer_list<Color> backs, Color fore)
{
    QStringList cells;
    for (Color back : backs)
        cells << QString::number(back, 16) + QLatin1Char('/') + QString::number(fore, 16);
    return cells.join(u' ');
}

}  // namespace

// Each test builds its own DesignRun, and QTest repeats a test for each row of its _data function,
// so a row starts with a fixture of its own.
class tst_design : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ---- The painter ----

    void thePainterColoursEachCellInTheDesign_data()
    {
        QTest::addColumn<int>("design");
        QTest::addColumn<int>("cell");
        QTest::addColumn<Color>("back");
        QTest::addColumn<Color>("fore");
        for (int cell : {1, 15, 42})
            QTest::addRow("Normal, cell %d", cell) << 0 << cell << kWhite << kBlack;
        // Cell n takes colour (n - 1) mod 5, counted from red as 0. Cell 6 gives 0, red again;
        // cell 15 gives 14 mod 5 = 4, blue; cell 42 gives 41 mod 5 = 1, orange.
        const std::pair<int, Color> colores[] = {{1, kRed},   {2, kOrange}, {3, kYellow}, {4, kGreen},
                                                 {5, kBlue},  {6, kRed},    {15, kBlue},  {29, kGreen},
                                                 {41, kRed},  {42, kOrange}};
        for (const auto& [cell, back] : colores)
            QTest::addRow("Colores, cell %d", cell) << 1 << cell << back << kBlack;
        for (int cell : {1, 15, 42})
            QTest::addRow("White-Black, cell %d", cell) << 2 << cell << kBlack << kWhite;
    }
    void thePainterColoursEachCellInTheDesign()
    {
        QFETCH(int, design);
        QFETCH(int, cell);
        QFETCH(Color, back);
        QFETCH(Color, fore);
        DesignRun run;
        run.m.Diseno = std::int16_t(design);
        run.open();
        // 99 ms stops one short of the timer's first tick. The cells must still be white here even
        // with another design already stored, which shows that opening the board does not paint
        // them; the next millisecond does.
        run.tick(99);
        QVERIFY(run.cellsAre(kWhite, kBlack));  // as designed until the first tick
        run.tick(1);
        QCOMPARE(run.c().lblLetter(cell).backColor(), back);
        QCOMPARE(run.c().lblLetter(cell).foreColor(), fore);
        QVERIFY(!run.c().lblLetter(cell).visible());  // hidden cells are coloured too
    }

    // The rows of the test above sample the cycle; this one covers all 42 cells, so a slip in the
    // middle shows too.
    void everyColoresCellTakesTheNextOfTheFiveColours()
    {
        DesignRun run;
        run.m.Diseno = 1;
        run.open();
        run.tickTimer(run.c().tmrDiseno);
        // Each cell's back colour by its initial: red, orange, yellow, green, blue.
        const QString backs = QStringLiteral("ROYGBROYGBROYG" "BROYGBROYGBROY" "GBROYGBROYGBRO");
        const std::pair<char, Color> colours[] = {
            {'R', kRed}, {'O', kOrange}, {'Y', kYellow}, {'G', kGreen}, {'B', kBlue}};
        QString shown;
        for (int i = 1; i <= 42; ++i) {
            // A cell with none of the five colours adds no letter, which makes the string shorter
            // than 42 and fails the comparison below.
            for (const auto& [initial, colour] : colours)
                if (run.c().lblLetter(i).backColor() == colour)
                    shown += QLatin1Char(initial);
            QCOMPARE(run.c().lblLetter(i).foreColor(), kBlack);
        }
        QCOMPARE(shown, backs);
    }

    // A design the system never stores leaves every cell as it was.
    void aValueOutsideTheDesignsLeavesTheCellsAlone_data()
    {
        // The values are the nearest neighbours of the valid range 0 to 2, and the largest a
        // 16-bit integer holds.
        QTest::addColumn<int>("value");
        QTest::newRow("3") << 3;
        QTest::newRow("-1") << -1;
        QTest::newRow("32767") << 32767;
    }
    void aValueOutsideTheDesignsLeavesTheCellsAlone()
    {
        QFETCH(int, value);
        DesignRun run;
        run.m.Diseno = 2;
        run.open();
        run.tickTimer(run.c().tmrDiseno);
        // No design gives cell 7 green: it would be white, orange or black. If any design were
        // painted during the ticks below, the green would be gone.
        run.c().lblLetter(7).setBackColor(kGreen);
        run.m.Diseno = std::int16_t(value);
        // At one tick per 100 ms this is five ticks, all with the invalid value stored.
        run.tick(500);
        QCOMPARE(run.c().lblLetter(7).backColor(), kGreen);
        QCOMPARE(run.c().lblLetter(8).backColor(), kBlack);
        QCOMPARE(run.c().lblLetter(8).foreColor(), kWhite);
        // A valid design paints again, so the invalid value has not stopped the timer.
        run.m.Diseno = 0;
        run.tickTimer(run.c().tmrDiseno);
        QVERIFY(run.cellsAre(kWhite, kBlack));
    }

    // The design carries over to the next game, and survives the end of one.
    void theDesignOutlivesTheGame()
    {
        DesignRun run;
        run.m.Diseno = 1;
        STEP(run.startGame(QStringLiteral("OSO")));
        // "OSO" has two different letters, so these two guesses uncover the whole phrase and end
        // the game.
        STEP(run.guess(QStringLiteral("O")));
        STEP(run.guess(QStringLiteral("S")));
        run.tick(500);
        QCOMPARE(run.c().lblGame.caption(), QStringLiteral("¡SALVADO!"));
        QCOMPARE(run.c().lblLetter(1).backColor(), kRed);
        QCOMPARE(run.c().lblLetter(2).backColor(), kOrange);
        QCOMPARE(run.c().lblLetter(3).backColor(), kYellow);

        run.m.Diseno = 2;
        // The new game puts the cells back to white with black letters while m.Diseno stays 2. The
        // next tick therefore paints them black with white letters, without a new pick.
        STEP(run.click(run.c().cmdNewGame));
        QVERIFY(run.cellsAre(kWhite, kBlack));
        run.tickTimer(run.c().tmrDiseno);
        QVERIFY(run.cellsAre(kBlack, kWhite));
    }

    // ---- The design window ----

    void theWindowOpensAsDesigned()
    {
        DesignRun run;
        run.open();
        STEP(run.openDesign());
        auto& w = run.design;
        auto& d = run.d();
        QCOMPARE(w.caption(), QStringLiteral("ESCOJA UN DISEÑO:"));
        QCOMPARE(w.backColor(), kWhite);
        QCOMPARE(w.borderStyle(), BorderStyle::FixedSingle);
        QVERIFY(!w.controlBox() && !w.minButton() && !w.maxButton());
        QCOMPARE(w.icon(), pictures::ProgramIcon);
        QCOMPARE(w.clientWidth(), 6255);
        QCOMPARE(w.clientHeight(), 2895);
        QCOMPARE(w.startUpPosition(), StartUpPosition::Manual);
        QCOMPARE(w.startLeft(), 7455);
        QCOMPARE(w.startTop(), 4545);

        QVERIFY(!d.Shape1.filled());
        QCOMPARE((QList<int>{d.Shape1.left(), d.Shape1.top(), d.Shape1.width(), d.Shape1.height()}),
                 (QList<int>{120, 120, 6015, 1215}));
        const QString letters = QStringLiteral("DISEÑO");
        for (int k = 1; k <= 6; ++k) {
            // Cells stand 960 apart: the sixth starts at 360 + 4800 = 5160 and ends at 5895,
            // inside the frame Shape1, whose right edge is 120 + 6015 = 6135.
            const Label& cell = d.Label(k);
            QCOMPARE(cell.caption(), letters.mid(k - 1, 1));
            QCOMPARE((QList<int>{cell.left(), cell.top(), cell.width(), cell.height()}),
                     (QList<int>{360 + 960 * (k - 1), 360, 735, 735}));
            QVERIFY(cell.opaque());
            QCOMPARE(cell.alignment(), Align::Center);
            QCOMPARE(cell.font(), (Font{QStringLiteral("Calibri"), 27.75}));
            // A cell reaches down to 360 + 735 = 1095 and the line lies at 1080, so they overlap.
            // The cells are opaque and would hide the line if it were not above them in the
            // z-order.
            const Line& underline = d.Line(k);
            QCOMPARE((QList<int>{underline.x1(), underline.y1(), underline.x2(), underline.y2()}),
                     (QList<int>{360 + 960 * (k - 1), 1080, 1080 + 960 * (k - 1), 1080}));
            QCOMPARE(underline.borderWidth(), 2);
            QVERIFY(underline.zOrder() > cell.zOrder());  // drawn over the cell's foot
        }

        // The three buttons are 1935 wide with gaps of 105, and the last ends at 4200 + 1935 =
        // 6135, flush with the frame above and "ACEPTAR" below. The entries hold references, so
        // the loop reads the window's own controls.
        const struct {
            OptionButton& option;
            QString caption;
            QList<int> geometry;
            Color back;
            Color fore;
        } options[] = {
            {d.Option1, QStringLiteral("Normal"), {120, 1440, 1935, 495}, kWhite, kWindowText},
            {d.Option2, QStringLiteral("Colores"), {2160, 1440, 1935, 495}, kGreen, kWindowText},
            {d.Option3, QStringLiteral("White-Black"), {4200, 1440, 1935, 495}, kBlack, kWhite},
        };
        for (const auto& o : options) {
            QCOMPARE(o.option.caption(), o.caption);
            QCOMPARE((QList<int>{o.option.left(), o.option.top(), o.option.width(), o.option.height()}), o.geometry);
            QCOMPARE(o.option.style(), ButtonStyle::Graphical);
            QCOMPARE(o.option.backColor(), o.back);
            QCOMPARE(o.option.foreColor(), o.fore);
            QCOMPARE(o.option.font(), (Font{QStringLiteral("Calibri"), 12}));
        }
        QCOMPARE(d.cmdOk.caption(), QStringLiteral("ACEPTAR"));
        QCOMPARE(d.cmdOk.backColor(), Color(0x00FF8080));
        QCOMPARE(d.cmdOk.font(), (Font{QStringLiteral("Calibri"), 14.25}));
        QCOMPARE((QList<int>{d.cmdOk.left(), d.cmdOk.top(), d.cmdOk.width(), d.cmdOk.height()}),
                 (QList<int>{120, 2040, 6015, 495}));
        // The tab order differs from the order on screen: "Colores" comes first and "Normal"
        // third, so the whole list is compared.
        QCOMPARE(w.tabOrder(), (std::vector<Control*>{&d.Option2, &d.Option3, &d.Option1, &d.cmdOk}));
    }

    // The load selects the stored design, which paints the preview and stores the design again.
    void theLoadSelectsTheStoredDesign_data()
    {
        QTest::addColumn<int>("design");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("preview");
        QTest::newRow("Normal") << 0 << 1 << previewOf({kWhite, kWhite, kWhite, kWhite, kWhite, kWhite}, kBlack);
        QTest::newRow("Colores: the O red like the D")
            << 1 << 2 << previewOf({kRed, kOrange, kYellow, kGreen, kBlue, kRed}, kBlack);
        QTest::newRow("White-Black") << 2 << 3 << previewOf({kBlack, kBlack, kBlack, kBlack, kBlack, kBlack}, kWhite);
        // Never stored by the system: nothing selected, the preview as designed.
        QTest::newRow("7") << 7 << 0 << previewOf({kWhite, kWhite, kWhite, kWhite, kWhite, kWhite}, kWindowText);
    }
    void theLoadSelectsTheStoredDesign()
    {
        QFETCH(int, design);
        QFETCH(int, selected);
        QFETCH(QString, preview);
        DesignRun run;
        run.m.Diseno = std::int16_t(design);
        run.open();
        STEP(run.openDesign());
        QCOMPARE(run.selected(), selected);
        // In row "7" the expected fore colour is kWindowText, the designed one, rather than the
        // kBlack that "Normal" paints: with nothing selected, the preview is not painted.
        QCOMPARE(run.preview(), preview);
        // Opening the window must not alter the number. For 0 to 2 the selected option stores the
        // same value again; for 7 no option is selected, so nothing replaces it.
        QCOMPARE(run.m.Diseno, std::int16_t(design));
    }

    // Each pick is stored at once and reaches the uncovered cells of the disabled board within 100 ms;
    // nothing else of the board moves.
    void theBoardFollowsEachPickWhileTheWindowIsOpen()
    {
        DesignRun run;
        STEP(run.startGame(QStringLiteral("LA OLA")));
        STEP(run.guess(QStringLiteral("A")));
        // The phrase fills cells 1 to 6, with the space in cell 3, which this text leaves out. The
        // two letters A are in cells 2 and 6.
        QCOMPARE(run.uncovered(), QStringLiteral("_A__A"));
        STEP(run.openDesign());
        // The board starts with design 0, so "Normal" comes last: with this order each pick
        // changes the stored design, and cell 2 has to change colour each time.
        const struct {
            OptionButton& option;
            std::int16_t design;
            Color cell2;
            Color fore;
        } picks[] = {{run.d().Option3, 2, kBlack, kWhite},
                     {run.d().Option2, 1, kOrange, kBlack},
                     {run.d().Option1, 0, kWhite, kBlack}};
        for (const auto& pick : picks) {
            STEP(run.click(pick.option));
            // Checked before the tick, as the click itself stores the design; the timer merely
            // carries it to the cells.
            QCOMPARE(run.m.Diseno, pick.design);
            run.tickTimer(run.c().tmrDiseno);
            // The cells are repainted although the board is disabled: that stops input, not its
            // timer.
            QVERIFY(!run.board.enabled());
            QVERIFY(run.design.shown());
            QCOMPARE(run.c().lblLetter(2).backColor(), pick.cell2);
            QCOMPARE(run.c().lblLetter(2).foreColor(), pick.fore);
            QCOMPARE(run.uncovered(), QStringLiteral("_A__A"));
            QCOMPARE(run.c().lblLetter(2).caption(), QStringLiteral("A"));
            QVERIFY(!run.c().lnLetter(3).visible());
        }
        // Cell 5 is the second L, still covered, and it follows the design like the uncovered
        // ones.
        QCOMPARE(run.c().lblLetter(5).backColor(), kWhite);  // "Normal", the last pick
    }

    // "ACEPTAR" hands the board back enabled and in front; the next opening selects the last pick.
    void aceptarHandsTheBoardBack()
    {
        DesignRun run;
        run.open();
        STEP(run.openDesign());
        // Three picks in mixed order, to show that the last one counts and not the first or the
        // highest-numbered before it.
        STEP(run.click(run.d().Option2));
        STEP(run.click(run.d().Option1));
        STEP(run.click(run.d().Option3));
        STEP(run.click(run.d().cmdOk));
        QVERIFY(run.board.enabled());
        QVERIFY(run.board.shown());
        // The window is unloaded, not just hidden, so its next opening has to rebuild the
        // selection from m.Diseno.
        QVERIFY(!run.design.loaded());
        QCOMPARE(run.m.Diseno, std::int16_t(2));
        run.tickTimer(run.c().tmrDiseno);
        QVERIFY(run.cellsAre(kBlack, kWhite));

        STEP(run.openDesign());  // the board takes input again
        QCOMPARE(run.selected(), 3);
    }

    // Designed with no close box, yet a window manager may draw one: a close request acts as "ACEPTAR",
    // the window's own way back, and never strands the board disabled.
    void aCloseRequestActsAsAccept()
    {
        DesignRun run;
        run.open();
        STEP(run.openDesign());
        STEP(run.click(run.d().Option2));
        // Asked while the design window is still open: the request is refused and the board stays
        // loaded, so there is a board to hand back to.
        QVERIFY(!run.app.requestClose(run.board));  // the disabled board does not go
        QVERIFY(run.board.loaded());
        QVERIFY(run.app.requestClose(run.design));
        QVERIFY(!run.design.loaded());
        QVERIFY(run.board.enabled() && run.board.shown());
        // The pick was stored when it was clicked, so closing by this route keeps it just as
        // "ACEPTAR" does.
        QCOMPARE(run.m.Diseno, std::int16_t(1));
    }
};

// The tests run under a QCoreApplication, with no display needed. A test that creates a QWidget
// cannot go in here.
QTEST_GUILESS_MAIN(tst_design)
#include "tst_design.moc"
