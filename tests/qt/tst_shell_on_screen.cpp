// The start-up, player-count, design, help and About windows through Qt, as a player meets them: the
// windows' flags and titles, widgets clicked, canvases read back. Time is virtual.
#include "forms/qt/painting.h"
#include "game/frmRopewell.h"
#include "pictures.h"
#include "screen_run.h"
#include "phrase/frmWord.h"
#include "shell/frmAcerca.h"
#include "shell/frmAyuda.h"
#include "shell/frmDiseno.h"
#include "shell/frmInicio.h"
#include "shell/frmMenu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <algorithm>

using namespace forms;

namespace {

bool isDark(QRgb rgb) { return qGray(rgb) < 128; }

// Rows of a pixel rectangle that hold dark (text) pixels.
QList<int> darkRows(const QImage& image, const QRect& area)
{
    QList<int> rows;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isDark(image.pixel(x, y))) {
                rows << y;
                break;
            }
    return rows;
}

QRect pixels(const Control& control)
{
    return QRect(control.absoluteLeft() / kTwipsPerPixel, control.absoluteTop() / kTwipsPerPixel,
                 control.width() / kTwipsPerPixel, control.height() / kTwipsPerPixel);
}

}  // namespace

class tst_shell_on_screen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theSplashAnimatesThenThePlayerCountLeadsToTheBoard()
    {
        ScreenRun run;
        run.h.session.start();
        run.settle();
        auto& splash = run.h.session.splash();
        QPointer<QWidget> splashWindow = qt::windowOf(splash);
        QVERIFY(splashWindow && splashWindow->isVisible());
        QVERIFY(splashWindow->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splashWindow->windowType(), Qt::Tool);  // no entry in the taskbar
        QCOMPARE(qt::canvasOf(splash)->size(), QSize(441, 313));

        // The frame put into imgLoad at each tick reaches the screen, at its own size.
        const QRect load = pixels(splash.controls().imgLoad);
        for (int k = 1; k <= 2; ++k) {
            run.tickTimer(splash.controls().Timer1);
            const QImage frame = run.pictures.image(pictures::splashFrame(k));
            const QImage shown = ScreenRun::canvas(splash);
            for (const QPoint at : {QPoint(80, 10), QPoint(80, 42), QPoint(20, 200)})
                QCOMPARE(shown.pixel(load.topLeft() + at), frame.pixel(at));
        }

        run.tick(2100 - 150);
        QVERIFY(!splash.loaded());
        QTRY_VERIFY(!splashWindow);  // deleted once its tick had ended
        auto& players = run.h.session.players();
        QWidget* playersWindow = qt::windowOf(players);
        QVERIFY(playersWindow && playersWindow->isVisible());
        QCOMPARE(playersWindow->windowTitle(), QStringLiteral("ROPEWELL Tevanor"));

        STEP(run.click(players.controls().Option3));
        QVERIFY(players.controls().Option3.value());
        run.tickTimer(players.controls().tmrPlayers);
        STEP(run.click(players.controls().cmdOk));
        auto& board = run.h.session.board();
        QVERIFY(board.shown());
        QVERIFY(qt::windowOf(board)->isVisible());
        QVERIFY(!players.loaded());
        QCOMPARE(run.h.m.Jugadores, std::int16_t(3));
        // "SIGUE:" is drawn on the turn panel.
        QVERIFY(!darkRows(ScreenRun::canvas(board), pixels(board.controls().lblTurn)).isEmpty());
    }

    // Wrapped lines step by the font's height: a question's second line shows whole inside its label,
    // at least as tall as the font's capitals.
    void theQuestionsFitTheirTwoLines_data()
    {
        QTest::addColumn<bool>("phraseWindow");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("roomBelow");  // the designed height leaves blank rows under the second line
        QTest::newRow("player count") << false << QStringLiteral("Label1") << true;
        QTest::newRow("phrase mode") << true << QStringLiteral("Label2") << false;
        QTest::newRow("phrase theme") << true << QStringLiteral("Label3") << false;
    }
    void theQuestionsFitTheirTwoLines()
    {
        QFETCH(bool, phraseWindow);
        QFETCH(QString, label);
        QFETCH(bool, roomBelow);
        ScreenRun run;
        Form& window = phraseWindow ? static_cast<Form&>(run.h.session.word()) : run.h.session.players();
        window.show();
        run.settle();
        const auto& controls = window.controlList();
        const auto named = std::find_if(controls.begin(), controls.end(), [&](const Control* c) { return c->name() == label; });
        QVERIFY(named != controls.end());
        const QRect area = pixels(**named);
        const QList<int> rows = darkRows(ScreenRun::canvas(window), area);
        // The lines are the runs of rows with dark pixels.
        QList<int> lineHeights;
        for (int k = 0; k < rows.size(); ++k) {
            if (k == 0 || rows[k] != rows[k - 1] + 1)
                lineHeights << 0;
            ++lineHeights.last();
        }
        QCOMPARE(lineHeights.size(), 2);
        const int capitals = int(QFontMetricsF(qt::toQFont(static_cast<const Label*>(*named)->font())).capHeight());
        QVERIFY2(lineHeights.last() >= capitals, "the second line is cut off at the label's foot");
        if (roomBelow)
            QVERIFY(rows.last() < area.bottom() - 1);
    }

    // As a player expects of push buttons, in the designed colour: the selected option pressed in (its
    // shadow at the top left), the others raised (shadow at the bottom right), and the command button
    // with the focus framed by a black line.
    void theOptionsAndTheFocusedButtonLookAsPushButtons()
    {
        ScreenRun run;
        auto& players = run.h.session.players();
        players.show();
        run.settle();
        QApplication::setActiveWindow(qt::windowOf(players));
        const auto look = [](const Control& control) { return qt::widgetOf(control)->grab().toImage(); };
        const QColor shadow(0x69, 0x69, 0x69);
        const QImage selected = look(players.controls().Option1);
        const QImage raised = look(players.controls().Option2);
        QCOMPARE(selected.pixelColor(0, 0), shadow);
        QCOMPARE(selected.pixelColor(selected.width() - 1, selected.height() - 1), QColor(Qt::white));
        QCOMPARE(raised.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(raised.pixelColor(raised.width() - 1, raised.height() - 1), shadow);
        for (const QImage& option : {selected, raised})
            QCOMPARE(option.pixelColor(8, option.height() / 2), QColor(0x80, 0x80, 0xFF));

        QWidget* ok = qt::widgetOf(players.controls().cmdOk);
        QCOMPARE(look(players.controls().cmdOk).pixelColor(0, 0), QColor(Qt::white));  // raised, no frame
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ok);
        const QImage focused = look(players.controls().cmdOk);
        QCOMPARE(focused.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(focused.pixelColor(focused.width() - 1, focused.height() / 2), QColor(Qt::black));
        QCOMPARE(focused.pixelColor(1, 1), QColor(Qt::white));  // the raised edge within the line
        QCOMPARE(focused.pixelColor(8, focused.height() / 2), QColor(0, 0, 0xFF));
    }

    // The "4+" row: the label beside the count box once "4+" is chosen.
    void theCountRowShowsTheLabelAndTheBox()
    {
        ScreenRun run;
        auto& players = run.h.session.players();
        players.show();
        run.settle();
        const QRect label = pixels(players.controls().Label2);
        QVERIFY(darkRows(ScreenRun::canvas(players), label.adjusted(6, 3, -label.width() / 2, -10)).isEmpty());
        QWidget* box = qt::widgetOf(players.controls().txtCant);
        QVERIFY(!box->isVisible());
        STEP(run.click(players.controls().Option4));
        QVERIFY(box->isVisible());
        QCOMPARE(box->geometry(), QRect(272, 200, 33, 33));
        QVERIFY(!darkRows(ScreenRun::canvas(players), label.adjusted(6, 3, -label.width() / 2, -10)).isEmpty());
    }

    // Designed without a close box; a window manager's close acts as "ACEPTAR", as "ACEPTAR" itself does.
    void theDesignWindowsCloseAndAceptarHandBack()
    {
        ScreenRun run;
        run.openBoard();
        auto& board = run.h.session.board();
        auto& design = run.h.session.design();
        for (const bool byClose : {true, false}) {
            QVERIFY(run.h.app.menu(board.controls().mnuMenuColors));
            run.settle();
            QPointer<QWidget> window = qt::windowOf(design);
            QVERIFY(window && window->isVisible());
            QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
            QCOMPARE(window->geometry().topLeft(), QPoint(7455 / 15, 4545 / 15));
            QVERIFY(!board.enabled());

            STEP(run.click(byClose ? design.controls().Option3 : design.controls().Option1));
            run.tickTimer(board.controls().tmrDiseno);
            QCOMPARE(board.controls().lblLetter(1).backColor(), byClose ? kBlack : kWhite);
            if (byClose)
                window->close();
            else
                STEP(run.click(design.controls().cmdOk));
            run.settle();
            QVERIFY(board.enabled());
            QVERIFY(!design.loaded());
            QVERIFY(!window || !window->isVisible());
        }
    }

    // The picture is drawn at its own size from the top left: cut off by the window, more of it shown
    // when the window grows; the text takes no typing.
    void theHelpWindowShowsItsPictureUnscaled()
    {
        ScreenRun run;
        auto& help = run.h.session.help();
        help.show();
        run.settle();
        QWidget* window = qt::windowOf(help);
        QCOMPARE(window->windowTitle(), QStringLiteral("Ayuda-RPWL TVR"));
        const QImage picture = run.pictures.image(pictures::HelpBackground);
        QCOMPARE(picture.size(), QSize(831, 529));
        QCOMPARE(qt::canvasOf(help)->size(), QSize(745, 441));
        const QList<QPoint> inside{QPoint(60, 150), QPoint(400, 300), QPoint(744, 440)};
        QImage shown = ScreenRun::canvas(help);
        for (const QPoint& at : inside)
            QCOMPARE(shown.pixel(at), picture.pixel(at));

        window->resize(900, 600);
        run.settle();
        shown = ScreenRun::canvas(help);
        QCOMPARE(shown.pixel(830, 528), picture.pixel(830, 528));
        QCOMPARE(shown.pixel(880, 580), qRgb(255, 255, 255));
        QCOMPARE(qt::widgetOf(help.controls().Text1)->geometry(), QRect(16, 8, 721, 65));  // nothing moves

        auto* text = qobject_cast<QPlainTextEdit*>(qt::widgetOf(help.controls().Text1));
        QVERIFY(text && text->isReadOnly());
        const QString before = text->toPlainText();
        QTest::keyClicks(text, QStringLiteral("xyz"));
        QTest::keyClick(text, Qt::Key_Backspace);
        run.settle();
        QCOMPARE(text->toPlainText(), before);
        QCOMPARE(help.controls().Text1.text(), frmAyuda::helpText());
    }

    void theAboutWindowsTitleBarStaysEmpty()
    {
        ScreenRun run;
        auto& about = run.h.session.about();
        about.show();
        run.settle();
        QWidget* window = qt::windowOf(about);
        QVERIFY(window->isVisible());
        QVERIFY(window->windowTitle().trimmed().isEmpty());
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // The icon enlarged: the pen's blue across the frame.
        const QRect icon = pixels(about.controls().Image1);
        const QImage shown = ScreenRun::canvas(about);
        int blue = 0;
        for (int y = icon.top(); y <= icon.bottom(); ++y)
            for (int x = icon.left(); x <= icon.right(); ++x)
                blue += shown.pixel(x, y) == qRgb(0, 0, 255);
        QVERIFY(blue > 200);
    }
};

QTEST_MAIN(tst_shell_on_screen)
#include "tst_shell_on_screen.moc"
