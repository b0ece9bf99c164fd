// The help and About windows: their design, one window each however often they are asked for, the
// read-only help text, and their lives beside the board.
#include "game/board_fixture.h"
#include "pictures.h"
#include "shell/frmAcerca.h"
#include "shell/frmAyuda.h"
#include "screen_log.h"

#include <QStringList>
#include <QTest>

using namespace forms;

namespace {

struct HelpRun {
    ScreenLog log;  // outlives the run's windows
    BoardRun run;
    frmAyuda& help = run.session.help();
    frmAcerca& about = run.session.about();

    HelpRun()
    {
        run.app.setViewFactory(&log);
        run.open();
    }
};

QList<int> geometry(const Control& c) { return {c.left(), c.top(), c.width(), c.height()}; }

}  // namespace

class tst_help_about : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theHelpWindowOpensAsDesigned()
    {
        HelpRun h;
        QVERIFY(h.run.app.menu(h.run.c().mnuHelpAyuda));
        auto& w = h.help;
        auto& c = w.controls();
        QCOMPARE(w.caption(), QStringLiteral("Ayuda-RPWL TVR"));
        QCOMPARE(w.backColor(), kWhite);
        QCOMPARE(w.picture(), pictures::HelpBackground);
        QCOMPARE(w.icon(), pictures::HelpIcon);
        QCOMPARE(w.borderStyle(), BorderStyle::Sizable);
        QVERIFY(w.controlBox() && w.minButton() && !w.maxButton());
        QCOMPARE(w.clientWidth(), 11175);
        QCOMPARE(w.clientHeight(), 6615);
        QCOMPARE(w.startUpPosition(), StartUpPosition::CenterOwner);
        // The picture is larger than the window: it is cut off, never scaled.
        const auto picture = pictures::HelpBackground;
        QCOMPARE(picture.width, 831);
        QCOMPARE(picture.height, 529);
        QVERIFY(picture.width * kTwipsPerPixel > w.clientWidth() && picture.height * kTwipsPerPixel > w.clientHeight());

        QCOMPARE(geometry(c.Shape1), (QList<int>{105, 105, 10960, 1005}));
        QVERIFY(!c.Shape1.filled());
        QCOMPARE(c.Shape1.borderColor(), kWindowText);
        QCOMPARE(geometry(c.Text1), (QList<int>{240, 120, 10815, 975}));
        QVERIFY(c.Text1.multiLine() && c.Text1.verticalScrollBar() && c.Text1.locked() && !c.Text1.border());
        QCOMPARE(c.Text1.font(), (Font{QStringLiteral("Calibri"), 12}));
        QCOMPARE(c.Text1.selStart(), 0);  // read from its top
    }

    // Five points, in order, each line ended by CR LF.
    void theHelpTextSaysWhatEachPartDoes()
    {
        HelpRun h;
        h.help.show();
        const QString text = h.help.controls().Text1.text();
        QCOMPARE(text, frmAyuda::helpText());
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        QCOMPARE(text.count(QStringLiteral("\r\n")), text.count(QLatin1Char('\n')));
        QCOMPARE(text.count(QLatin1Char('\r')), text.count(QLatin1Char('\n')));
        const QStringList inOrder{QStringLiteral("\"Ahorcado\""), QStringLiteral("\"Señalar Pasos\""),
                                  QStringLiteral("verde, azul o rojo"), QStringLiteral("\"!\""), QStringLiteral("\"Ok\""),
                                  QStringLiteral("\"Opciones\""), QStringLiteral("doble clic")};
        qsizetype from = 0;
        for (const QString& part : inOrder) {
            const qsizetype at = text.indexOf(part, from);
            QVERIFY2(at >= 0, qPrintable(part));
            from = at + part.size();
        }
    }

    // Typed keys, pasted text and deletions all leave the text as it is; it can still be focused and
    // its text selected.
    void theHelpTextIsReadOnly()
    {
        HelpRun h;
        h.help.show();
        auto& box = h.help.controls().Text1;
        const QString text = box.text();
        QVERIFY(h.run.app.focus(box));
        box.setSelection(0, 5);
        for (std::int16_t key : {std::int16_t(u'A'), std::int16_t(u' '), kKeyBackspace, kKeyEnter})
            h.run.app.keyPress(box, key);
        QVERIFY(!h.run.app.editText(box, QString(), 0));
        QCOMPARE(box.text(), text);
        QCOMPARE(box.selLength(), 5);
    }

    void theAboutWindowOpensAsDesigned()
    {
        HelpRun h;
        QVERIFY(h.run.app.menu(h.run.c().mnuHelpAbout));
        auto& w = h.about;
        auto& c = w.controls();
        QCOMPARE(w.caption(), QString());
        QCOMPARE(w.backColor(), kButtonFace);  // the desktop's own
        QCOMPARE(w.icon(), pictures::ProgramIcon);
        QCOMPARE(w.borderStyle(), BorderStyle::FixedSingle);
        QVERIFY(w.controlBox() && !w.minButton() && !w.maxButton());
        QCOMPARE(w.clientWidth(), 5295);
        QCOMPARE(w.clientHeight(), 3135);
        QCOMPARE(w.startUpPosition(), StartUpPosition::CenterOwner);

        QCOMPARE(geometry(c.Shape1), (QList<int>{2040, 360, 1215, 1215}));
        QVERIFY(!c.Shape1.filled());
        QCOMPARE(geometry(c.Image1), (QList<int>{2040, 360, 1215, 1200}));
        QVERIFY(c.Image1.stretch());
        QCOMPARE(c.Image1.picture(), pictures::ProgramIcon);

        const struct {
            const Label& label;
            QList<int> geometry;
            double size;
        } lines[] = {{c.Label1, {0, 1800, 5295, 375}, 12}, {c.Label2, {0, 2160, 5295, 255}, 9.75},
                     {c.Label3, {-120, 2520, 5415, 255}, 9.75}};
        for (const auto& line : lines) {
            QCOMPARE(geometry(line.label), line.geometry);
            QCOMPARE(line.label.font(), (Font{QStringLiteral("Calibri"), line.size}));
            QCOMPARE(line.label.foreColor(), kBlack);
            QCOMPARE(line.label.alignment(), Align::Center);
            QVERIFY(!line.label.opaque());
        }
        QCOMPARE(c.Label1.caption(), QStringLiteral("Ropewell Tevanor"));
        QCOMPARE(c.Label2.caption(), QStringLiteral("Versión 1.9"));
        QCOMPARE(c.Label3.caption(), QStringLiteral("Hecho por el equipo de Ropewell"));
    }

    // Asked for again, the open window comes to the front: never a second one. The board stays usable.
    void eachWindowIsShownOnceBesideTheBoard()
    {
        HelpRun h;
        auto& board = h.run.c();
        for (int i = 0; i < 2; ++i) {
            QVERIFY(h.run.app.menu(board.mnuHelpAyuda));
            QVERIFY(h.run.app.menu(board.mnuHelpAbout));
        }
        QVERIFY(h.run.app.shortcut(h.run.board, Shortcut::F1));
        QCOMPARE(h.help.generation(), 1);
        QCOMPARE(h.about.generation(), 1);
        QCOMPARE(h.log.count(QStringLiteral("frmAyuda shown []")), 3);
        QCOMPARE(h.log.count(QStringLiteral("frmAcerca shown []")), 2);
        QCOMPARE(h.run.app.loadedForms().size(), std::size_t(3));
        QVERIFY(h.run.board.enabled());
        STEP(h.run.click(board.cmdGame));  // the board goes on as if neither were open
        QVERIFY(h.run.session.word().shown());
        QVERIFY(h.help.enabled() && h.about.enabled());
    }

    // Each is closed with its close box and opens again from its design; the run goes on while one of
    // them is open, even with the board gone.
    void closingUnloadsAndTheNextOpeningStartsAnew()
    {
        HelpRun h;
        h.help.show();
        h.about.show();
        auto& box = h.help.controls().Text1;
        box.setSelection(int(box.text().size()), 0);  // scrolled to its end
        QVERIFY(h.run.app.requestClose(h.help));
        QVERIFY(!h.help.loaded());
        h.help.show();
        QCOMPARE(h.help.generation(), 2);
        QCOMPARE(h.help.controls().Text1.selStart(), 0);

        QVERIFY(h.run.app.requestClose(h.run.board));
        QVERIFY(!h.run.app.ended());
        QVERIFY(h.run.app.requestClose(h.help));
        QVERIFY(!h.run.app.ended());
        QVERIFY(h.run.app.requestClose(h.about));
        QVERIFY(h.run.app.ended());
    }
};

QTEST_GUILESS_MAIN(tst_help_about)
#include "tst_help_about.moc"
