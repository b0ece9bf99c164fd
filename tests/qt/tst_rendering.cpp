// The Qt rendering of the window model, on a small window made for the purpose: what the model holds
// reaches the screen, and what the user does reaches the model, which decides.
#include "assets/built_in_pictures.h"
#include "forms/application.h"
#include "forms/qt/qt_message_boxes.h"
#include "forms/qt/view_factory.h"
#include "forms/virtual_clock.h"
#include "harness.h"
#include "pictures.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace forms;

namespace {

// Colours hold red in the lowest byte and blue in the third, 0x00BBGGRR, the reverse of the usual
// hex notation. So 0x000000FF is red, and kLightBlue, 0x00FFC0C0, is expected on screen as
// QColor(0xC0, 0xC0, 0xFF).
constexpr Color kRed = 0x000000FF;
constexpr Color kGreen = 0x0000FF00;
constexpr Color kBlue = 0x00FF0000;
constexpr Color kLightBlue = 0x00FFC0C0;

// The controls laid out here are shared by the tests below, which check pixels, click points, tab
// order and tick counts against these numbers. A control that is moved or renumbered here changes
// expected values in several tests at once.
struct ProbeControls : ControlSet {
    // Each control registers with the form under its own name. The list follows the order of the
    // member declarations, which is the order C++ initialises them in whatever is written here.
    explicit ProbeControls(Form& form)
        : back(form, QStringLiteral("back")), clickable(form, QStringLiteral("clickable")),
          cover(form, QStringLiteral("cover")), outline(form, QStringLiteral("outline")),
          disc(form, QStringLiteral("disc")), bar(form, QStringLiteral("bar")), arrow(form, QStringLiteral("arrow")),
          box(form, QStringLiteral("box")), ok(form, QStringLiteral("ok")), optionA(form, QStringLiteral("optionA")),
          optionB(form, QStringLiteral("optionB")), check(form, QStringLiteral("check")),
          tick(form, QStringLiteral("tick")), menu(form, QStringLiteral("menu")), entry(form, QStringLiteral("entry")),
          mark(form, QStringLiteral("mark")), panel(form, QStringLiteral("panel")),
          inner(form, QStringLiteral("inner")), innerButton(form, QStringLiteral("innerButton"))
    {
        // Pixels are twips / 15: back covers (0, 0) to (99, 39), clickable (100, 0) to (199, 39), and
        // the transparent cover lies over the right half of clickable.
        back.setGeometry(0, 0, 1500, 600);
        back.setBackColor(kLightBlue);
        clickable.setGeometry(1500, 0, 1500, 600);
        clickable.setBackColor(kGreen);
        // From x = 150 to 249, so the point (175, 20) lies in both cover and clickable. The
        // drawing test and the click test both use that point.
        cover.setGeometry(2250, 0, 1500, 600);
        cover.setOpaque(false);
        // At (0, 60), 100 x 60 pixels. No fill is set, so the form's white must show inside the
        // blue border.
        outline.setGeometry(0, 900, 1500, 900);
        outline.setBorderColor(kBlue);
        outline.setBorderWidth(3);
        // The same 100 x 60 size as outline but not square, so the test can tell a circle from an
        // ellipse that fills the rectangle.
        disc.setGeometry(1500, 900, 1500, 900);
        disc.setShape(ShapeKind::Circle);
        disc.setFilled(true);
        disc.setBackColor(kRed);
        // From (0, 140) to (200, 140) in pixels. A width of 5 centred on y = 140 covers rows 138
        // to 142.
        bar.setPoints(0, 2100, 3000, 2100);
        bar.setBorderColor(kBlue);
        bar.setBorderWidth(5);
        // A square of 60 x 60 pixels at (200, 60). With stretch on, the picture must fill it
        // instead of keeping its own size.
        arrow.setGeometry(3000, 900, 900, 900);
        arrow.setStretch(true);
        arrow.setPicture(pictures::ArrowLeft);
        box.setGeometry(0, 2400, 3000, 450);
        // The lowest tab index on the form, so the text box has the focus when the window opens;
        // the focus and typing tests start from there.
        box.setTabIndex(1);
        ok.setGeometry(3000, 2400, 1500, 450);
        ok.setCaption(QStringLiteral("OK"));
        ok.setTabIndex(2);
        optionA.setGeometry(0, 3000, 1500, 450);
        // A graphical option is rendered as a QPushButton, which is what the tests cast its widget
        // to. Changing the style to Standard later replaces the widget with another one.
        optionA.setStyle(ButtonStyle::Graphical);
        optionA.setCaption(QStringLiteral("A"));
        optionA.setTabIndex(3);
        optionB.setGeometry(1500, 3000, 1500, 450);
        optionB.setStyle(ButtonStyle::Graphical);
        optionB.setCaption(QStringLiteral("B"));
        optionB.setTabIndex(4);
        check.setGeometry(3000, 3000, 1500, 450);
        check.setCaption(QStringLiteral("C"));
        check.setTabIndex(5);
        // In the clock's units: advancing the virtual clock by 300 must give three ticks.
        tick.setInterval(100);
        menu.setCaption(QStringLiteral("Menu"));
        entry.setParentMenu(menu);
        entry.setCaption(QStringLiteral("Entrada"));
        entry.setShortcut(Shortcut::F2);
        mark.setParentMenu(menu);
        mark.setCaption(QStringLiteral("Marca"));
        // A frame at (300, 40) pixels; its label sticks out of it and is cut at its edge.
        panel.setGeometry(4500, 600, 1500, 2400);
        // Inside a container the position counts from the container's corner: (0, 0) here is (300,
        // 40) on the canvas. The label is 200 pixels wide in a frame of 100, so it has to be
        // clipped at x = 399.
        inner.setContainer(panel);
        inner.setGeometry(0, 0, 3000, 300);
        inner.setBackColor(kRed);
        innerButton.setContainer(panel);
        // (150, 600) twips is (10, 40) pixels inside the frame, and with the frame at (300, 40)
        // the button lands at (310, 80) on the canvas.
        innerButton.setGeometry(150, 600, 900, 450);
        // Last in the tab order, so Tab from here wraps round to box.
        innerButton.setTabIndex(6);
    }
    Label back;
    Label clickable;
    Label cover;
    Shape outline;
    Shape disc;
    Line bar;
    Image arrow;
    TextBox box;
    CommandButton ok;
    OptionButton optionA;
    OptionButton optionB;
    CheckBox check;
    Timer tick;
    MenuEntry menu;
    MenuEntry entry;
    MenuEntry mark;
    Frame panel;
    Label inner;
    CommandButton innerButton;
};

// What the handlers record: a tick that counts changes something.
struct ProbeVars {
    // Reading these after an unload still works: the tests check okClicks once the form is gone,
    // and the count goes on after it is loaded again.
    int okClicks = 0, labelClicks = 0, ticks = 0, entryClicks = 0, markClicks = 0, dblClicks = 0, innerClicks = 0;
    std::vector<std::int16_t> keys;  // as the key handler saw them
    bool operator==(const ProbeVars&) const = default;
};

// The public fields are the knobs of the design. designForm reads them while the form loads, so a
// test sets them before show, or unloads the form and shows it again. onOk and flipMark are read
// at click time instead and may change while the window is open.
class Probe : public FormWith<ProbeControls, ProbeVars> {
public:
    using FormWith::FormWith;
    std::function<void()> onOk;
    bool flipMark = false;
    QString caption;
    bool closeBox = true;
    BorderStyle border = BorderStyle::FixedSingle;
    bool minButton = true;
    bool maxButton = true;
    bool inTaskbar = true;
    StartUpPosition position = StartUpPosition::CenterScreen;

protected:
    void designForm() override
    {
        // 6000 x 4500 twips is a canvas of 400 x 300 pixels, the size the tests compare with.
        setClientSize(6000, 4500);
        setBackColor(kWhite);
        setCaption(caption);
        setControlBox(closeBox);
        setBorderStyle(border);
        setMinButton(minButton);
        setMaxButton(maxButton);
        setShowInTaskbar(inTaskbar);
        // The place is passed whatever the mode is, but it counts for Manual: (1500, 3000) twips
        // is (100, 200) pixels.
        setStartUpPosition(position, 1500, 3000);
        setIcon(pictures::ProgramIcon);
    }
    // Sets the state the tests start from and connects the handlers. It runs again on a reload, so
    // a new window gets the same starting state and working handlers.
    void Form_Load() override
    {
        // The selected option is the group's single tab stop, so Tab reaches optionA first unless
        // a test selects optionB.
        c->optionA.setValue(true);
        c->mark.setChecked(true);
        c->clickable.onClick = [this] { ++labelClicks; };
        // The click is counted before onOk runs, because onOk may unload the form from inside its
        // own click.
        c->ok.onClick = [this] {
            ++okClicks;
            if (onOk)
                onOk();
        };
        c->tick.onTimer = [this] { ++ticks; };
        c->entry.onClick = [this] { ++entryClicks; };
        // With flipMark off the handler leaves the mark alone, which shows whether a click by
        // itself changes the check mark.
        c->mark.onClick = [this] {
            ++markClicks;
            if (flipMark)
                c->mark.setChecked(!c->mark.checked());
        };
        // The key arrives by reference: the handler records it first and may then change it, and 0
        // means that nothing is typed. Typing "aB" records both characters and leaves "B" in the
        // box. Control codes such as 8, 13 and 27 are not lower case and pass unchanged.
        c->box.onKeyPress = [this](std::int16_t& key) {
            keys.push_back(key);
            if (QChar(char16_t(key)).isLower())
                key = 0;  // lower case is dropped
        };
        c->box.onDblClick = [this] { ++dblClicks; };
        // Counts in the same variable as clickable, so a test that clicks both labels sees the
        // sum.
        c->inner.onClick = [this] { ++labelClicks; };
        c->innerButton.onClick = [this] { ++innerClicks; };
    }
};

// Records the regions the canvas repaints.
class PaintRecorder : public QObject {
public:
    // Watches the canvas without owning it. Qt drops the filter by itself when the recorder is
    // destroyed, so a recorder may go out of scope before the window does.
    explicit PaintRecorder(QWidget* canvas) { canvas->installEventFilter(this); }
    // The union of the painted regions since the start or the last reset. A region keeps separate
    // rectangles apart, so a gap between two repaints can still be seen.
    QRegion painted;
    int paints = 0;

protected:
    // Returns false so that the canvas still receives the event and paints itself.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

// A null receiver means the pending deleteLater of any object. Outside a running event loop
// processEvents leaves such deletions waiting, so a test that expects a window to be gone has to
// call this.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A probe window on virtual time, rendered by the Qt views. The pictures and the factory come first: they outlive them.
struct Rig {
    assets::BuiltInPictures pictures;
    qt::QtViewFactory views{pictures};
    // Time passes when a test calls advance, so timer tests neither wait nor depend on the
    // machine's speed.
    VirtualClock clock;
    ScriptedMessageBoxes boxes;
    FixedRandom random;
    // Built from the three members above it, which therefore have to be declared first. Members
    // are destroyed in reverse order, so the probe goes first and the application next, while the
    // clock, the views and the pictures still exist.
    Application app{clock, boxes, random};
    Probe probe{app, QStringLiteral("probe")};
    ProbeControls& c() { return probe.controls(); }

    // The order matters: the view factory has to be set and the design fields filled in before
    // show, which loads the form and creates its window. The design hook runs after the caption is
    // set, so it may replace that too.
    explicit Rig(const QString& caption = QStringLiteral("Sonda"), const std::function<void(Probe&)>& design = {})
    {
        app.setViewFactory(&views);
        probe.caption = caption;
        if (design)
            design(probe);
        probe.show();
        // Keyboard focus belongs to the active window; without this QApplication::focusWidget
        // would have nothing to report.
        QApplication::setActiveWindow(window());
        // Lets the first paint happen now. Otherwise a PaintRecorder installed later would count
        // it as a repaint caused by the test.
        QCoreApplication::processEvents();
    }
    QWidget* window() const { return qt::windowOf(probe); }
    QWidget* canvas() const { return qt::canvasOf(probe); }
    // Gives null when the control's widget is not a W, so the cast also checks which kind of
    // widget the factory made. Look the widget up again after a reload or a change of style, as
    // the old pointer then belongs to a replaced widget.
    template <class W>
    W* widget(const Control& control) const
    {
        return qobject_cast<W*>(qt::widgetOf(control));
    }
    // Paints the canvas afresh into an image of its own. An image taken earlier does not follow
    // later changes, so tests grab again after each step.
    QImage canvasImage() const { return canvas()->grab().toImage(); }
    // A menu text may carry its shortcut after a tab, as in "Entrada" followed by a tab and "F2".
    // The part before the tab is compared, so callers pass the plain caption. Null if no action
    // has it.
    QAction* action(const QString& caption) const
    {
        for (QAction* action : window()->findChildren<QAction*>())
            if (action->text().section(u'\t', 0, 0) == caption)
                return action;
        return nullptr;
    }
};

QColor colorAt(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

}  // namespace

// QTest runs the private slots in the order they are declared, and runs a test once per row when a
// slot of the same name with _data exists. Each test builds its own Rig, so windows, counters and
// virtual time do not carry over from one to the next.
class TestRendering : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void drawnControlsShowInTheirRectangles();
    void aModelChangeRepaintsOnlyThatControl();
    void widgetsShowTheModel();
    void windowFollowsTheFormsDesign();
    void windowFlagsFollowTheDesign_data();
    void windowFlagsFollowTheDesign();
    void aManualWindowOpensAtItsPlace();
    void formPictureIsDrawnFromTheTopLeft();
    void framesCarryTheirControls();
    void clicksReachTheirHandlers();
    void typingGoesThroughTheKeyHandler();
    void editsBesidesTypingReachTheModelUnfiltered();
    void passwordCharacterIsShown();
    void theModelOwnsOptionAndCheckValues();
    void menuCheckMarkStaysAsTheModelSays_data();
    void menuCheckMarkStaysAsTheModelSays();
    void shortcutsGoThroughTheModel();
    void focusFollowsTheModel();
    void qtNeverMovesTheFocusByItself();
    void tabAndArrowKeysGoThroughTheModel();
    void aDisabledWindowTakesNoInputButKeepsItsTimers();
    void closeRequestsGoToTheModel();
    void unloadingInsideItsOwnClickIsSafe();
    void aWindowIsNotDeletedWhileItsOwnEventRuns();
    void aNewLoadInsideAClickGetsANewWindow();
    void messageBoxesSpeakSpanish_data();
    void messageBoxesSpeakSpanish();
};

// The offscreen platform warns of every window it cannot raise or size by hints.
QtMessageHandler testLogHandler = nullptr;

void TestRendering::initTestCase()
{
    // The handler has to be a plain function, so the lambda captures nothing and finds the
    // previous handler in the global variable. Other messages are passed on to it, so they still
    // reach the test log. It stays installed for the whole run.
    testLogHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.startsWith(QStringLiteral("This plugin does not support")))
            testLogHandler(type, context, text);
    });
}

void TestRendering::drawnControlsShowInTheirRectangles()
{
    Rig rig;
    const QImage image = rig.canvasImage();
    // 6000 / 15 by 4500 / 15. The pixel checks that follow count on one image pixel per canvas
    // pixel.
    QCOMPARE(image.size(), QSize(400, 300));
    QCOMPARE(colorAt(image, 50, 20), QColor(0xC0, 0xC0, 0xFF));  // the opaque label's own colour
    QCOMPARE(colorAt(image, 120, 20), QColor(0, 0xFF, 0));
    QCOMPARE(colorAt(image, 175, 20), QColor(0, 0xFF, 0));  // under the transparent cover
    // The border lies inside the rectangle, three pixels wide; the inside is not filled.
    QCOMPARE(colorAt(image, 0, 60), QColor(0, 0, 0xFF));
    // Columns 0 to 2 are border and column 3 is the first inside, so (2, 62) and (3, 63) pin the
    // width to exactly three. A border centred on the edge of the rectangle would fail here.
    QCOMPARE(colorAt(image, 2, 62), QColor(0, 0, 0xFF));
    QCOMPARE(colorAt(image, 3, 63), QColor(Qt::white));
    // The last pixel of the rectangle: 0 + 100 - 1 and 60 + 60 - 1. It fails if the right and
    // bottom edges are drawn one pixel off.
    QCOMPARE(colorAt(image, 99, 119), QColor(0, 0, 0xFF));
    QCOMPARE(colorAt(image, 50, 90), QColor(Qt::white));
    // The circle's diameter is the smaller side (60 of 100 x 60), centred.
    QCOMPARE(colorAt(image, 150, 90), QColor(0xFF, 0, 0));
    // With a radius of 30 around (150, 90) the disc reaches from x = 120 to 180. An ellipse across
    // the full width would colour 115 and 185 as well.
    QCOMPARE(colorAt(image, 115, 90), QColor(Qt::white));
    QCOMPARE(colorAt(image, 185, 90), QColor(Qt::white));
    // A line five pixels wide along y = 140.
    QCOMPARE(colorAt(image, 50, 138), QColor(0, 0, 0xFF));
    QCOMPARE(colorAt(image, 50, 142), QColor(0, 0, 0xFF));
    QCOMPARE(colorAt(image, 50, 144), QColor(Qt::white));
    // The 16 x 16 arrow stretched to 60 x 60: black in the middle, the form's colour in its corner.
    QCOMPARE(colorAt(image, 235, 90), QColor(Qt::black));
    // Two pixels in from the corner. The stretch is 60 / 16 = 3.75 times, so this still falls in
    // the picture's first pixel, which is transparent.
    QCOMPARE(colorAt(image, 202, 62), QColor(Qt::white));
}

void TestRendering::aModelChangeRepaintsOnlyThatControl()
{
    Rig rig;
    PaintRecorder recorder(rig.canvas());
    // The colour it already has: setting an equal value must not cause a repaint.
    rig.c().back.setBackColor(kLightBlue);  // no change
    rig.c().clickable.setCaption(rig.c().clickable.caption());
    QCoreApplication::processEvents();
    QCOMPARE(recorder.paints, 0);

    rig.c().back.setBackColor(kRed);
    QCoreApplication::processEvents();
    QVERIFY(recorder.paints > 0);
    // The repainted area must lie within the old rectangle of back, 100 x 40 pixels at the origin.
    // It is checked before canvasImage is called, because a grab paints the canvas too and would
    // be recorded.
    QVERIFY(QRegion(QRect(0, 0, 100, 40)).contains(recorder.painted.boundingRect()));
    QCOMPARE(colorAt(rig.canvasImage(), 50, 20), QColor(0xFF, 0, 0));

    // A move repaints where it was and where it is, not what lies between.
    recorder.painted = QRegion();
    // 4500 / 15 = 300, so back now covers x = 300 to 399. The recorded region was cleared just
    // before, as the grab above had added the canvas to it.
    rig.c().back.setLeft(4500);
    QCoreApplication::processEvents();
    // Uniting with the top strip leaves the strip unchanged only if the repaint stayed inside its
    // 40 rows.
    QCOMPARE(recorder.painted.boundingRect().united(QRect(0, 0, 400, 40)), QRect(0, 0, 400, 40));
    // A point in clickable, between the old and the new place. The union of two rectangles leaves
    // it out, while one bounding rectangle around both would include it.
    QVERIFY(!recorder.painted.contains(QPoint(150, 20)));
    const QImage image = rig.canvasImage();
    QCOMPARE(colorAt(image, 50, 20), QColor(Qt::white));
    QCOMPARE(colorAt(image, 350, 20), QColor(0xFF, 0, 0));

    // Hiding repaints the old place with what lies beneath.
    rig.c().clickable.setVisible(false);
    QCoreApplication::processEvents();
    // With the green label hidden nothing opaque is left at (120, 20), so the form's white shows.
    QCOMPARE(colorAt(rig.canvasImage(), 120, 20), QColor(Qt::white));
}

void TestRendering::widgetsShowTheModel()
{
    Rig rig;
    auto* edit = rig.widget<QLineEdit>(rig.c().box);
    auto* ok = rig.widget<QPushButton>(rig.c().ok);
    QVERIFY(edit && ok);
    // Twips to pixels again: 2400 / 15 = 160, 3000 / 15 = 200 and 450 / 15 = 30.
    QCOMPARE(edit->geometry(), QRect(0, 160, 200, 30));
    rig.c().box.setText(QStringLiteral("ÑANDÚ"));
    QCOMPARE(edit->text(), QStringLiteral("ÑANDÚ"));
    // Text set from the model puts the caret at its end, here after five characters.
    QCOMPARE(edit->cursorPosition(), 5);
    // Start and length, counted from 0: two characters from index 1 of "ÑANDÚ" are "AN".
    rig.c().box.setSelection(1, 2);
    QCOMPARE(edit->selectedText(), QStringLiteral("AN"));
    rig.c().ok.setCaption(QStringLiteral("JUGAR"));
    QCOMPARE(ok->text(), QStringLiteral("JUGAR"));
    rig.c().ok.setVisible(false);
    QVERIFY(ok->isHidden());
    rig.c().ok.setVisible(true);
    rig.c().ok.setEnabled(false);
    QVERIFY(!ok->isEnabled());
}

void TestRendering::windowFollowsTheFormsDesign()
{
    Rig rig(QString{});
    QWidget* window = rig.window();
    // An empty caption stays empty instead of becoming the application's name.
    QVERIFY(!window->windowTitle().isEmpty());
    QVERIFY(window->windowTitle().trimmed().isEmpty());
    QVERIFY(!window->windowIcon().isNull());
    QCOMPARE(rig.canvas()->size(), QSize(400, 300));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    rig.probe.setCaption(QStringLiteral("Tema: (Ninguno)"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Tema: (Ninguno)"));

    // The control box is read while the form loads, so the change needs an unload and a new show.
    rig.probe.unload();
    rig.probe.closeBox = false;
    rig.probe.show();
    // Asks for the window again instead of using the pointer from above, because a reload creates
    // a new window.
    QVERIFY(!qt::windowOf(rig.probe)->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!qt::windowOf(rig.probe)->windowFlags().testFlag(Qt::WindowSystemMenuHint));
}

// The first three columns go into the design and the other six are what the window must show. The
// border style travels as an int, so the enum needs no registration with Qt's type system.
void TestRendering::windowFlagsFollowTheDesign_data()
{
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<bool>("inTaskbar");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<bool>("closable");
    QTest::addColumn<bool>("minimisable");
    QTest::addColumn<bool>("maximisable");
    QTest::addColumn<bool>("tool");
    QTest::addColumn<bool>("resizable");
    // The probe asks for minimise and maximise buttons in each row, so the differences come from
    // the border, the control box and the taskbar setting.
    QTest::newRow("sizable, all boxes")
        << int(BorderStyle::Sizable) << true << true << true << true << true << true << false << true;
    QTest::newRow("fixed: no maximise") << int(BorderStyle::FixedSingle) << true << true << true << true << true
                                        << false << false << false;
    // Dropping the control box takes the close, minimise and maximise buttons with it, but the
    // window keeps its frame.
    QTest::newRow("no control box: no boxes at all") << int(BorderStyle::FixedSingle) << false << true << true
                                                     << false << false << false << false << false;
    // The control box is still asked for here, yet without a border there is no title bar to put
    // it in. Staying out of the taskbar is done by making it a tool window.
    QTest::newRow("no border, not in the taskbar") << int(BorderStyle::None) << true << false << false << false
                                                   << false << false << true << false;
}

void TestRendering::windowFlagsFollowTheDesign()
{
    QFETCH(int, border);
    QFETCH(bool, closeBox);
    QFETCH(bool, inTaskbar);
    QFETCH(bool, framed);
    QFETCH(bool, closable);
    QFETCH(bool, minimisable);
    QFETCH(bool, maximisable);
    QFETCH(bool, tool);
    QFETCH(bool, resizable);
    // The hook runs before show, so designForm already finds these values.
    Rig rig(QStringLiteral("Sonda"), [&](Probe& probe) {
        probe.border = BorderStyle(border);
        probe.closeBox = closeBox;
        probe.inTaskbar = inTaskbar;
    });
    const Qt::WindowFlags flags = rig.window()->windowFlags();
    QCOMPARE(!flags.testFlag(Qt::FramelessWindowHint), framed);
    QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closable);
    QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), closable);
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minimisable);
    QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), maximisable);
    // Window types share bits with one another, so the type is compared as a whole rather than
    // tested as a flag.
    QCOMPARE(rig.window()->windowType() == Qt::Tool, tool);
    // A window that cannot be resized has equal minimum and maximum sizes.
    QCOMPARE(rig.window()->minimumSize() != rig.window()->maximumSize(), resizable);
    // The design sets the size of the client area, so the canvas stays 400 x 300 whatever frame
    // surrounds it.
    QCOMPARE(rig.canvas()->size(), QSize(400, 300));
}

void TestRendering::aManualWindowOpensAtItsPlace()
{
    // The default is CenterScreen, under which the place given in designForm would not be the one
    // used.
    Rig rig(QStringLiteral("Sonda"), [](Probe& probe) { probe.position = StartUpPosition::Manual; });
    // Measured at the canvas's own corner: (1500, 3000) / 15.
    QCOMPARE(rig.canvas()->mapToGlobal(QPoint(0, 0)), QPoint(100, 200));
}

void TestRendering::formPictureIsDrawnFromTheTopLeft()
{
    Rig rig;
    // The opaque label covers the top left corner, where the picture is drawn, and would hide it.
    rig.c().back.setVisible(false);
    rig.probe.setPicture(pictures::ArrowLeft);
    const QImage image = rig.canvasImage();
    QCOMPARE(colorAt(image, 9, 8), QColor(Qt::black));  // inside the 16 x 16 arrow
    QCOMPARE(colorAt(image, 1, 1), QColor(Qt::white));  // its transparent corner shows the form's colour
    // Beyond the 16 pixels of the picture, which shows that it is neither stretched nor repeated.
    QCOMPARE(colorAt(image, 40, 8), QColor(Qt::white));
}

void TestRendering::framesCarryTheirControls()
{
    Rig rig;
    auto* innerButton = rig.widget<QPushButton>(rig.c().innerButton);
    // The frame's offset is included: (4500 + 150) / 15 = 310 and (600 + 600) / 15 = 80.
    QCOMPARE(innerButton->geometry().topLeft(), QPoint(310, 80));
    QImage image = rig.canvasImage();
    QCOMPARE(colorAt(image, 350, 50), QColor(0xFF, 0, 0));
    QCOMPARE(colorAt(image, 399, 50), QColor(0xFF, 0, 0));  // the frame's right edge is the canvas's
    QTest::mouseClick(rig.canvas(), Qt::LeftButton, {}, QPoint(350, 50));
    QCOMPARE(rig.probe.labelClicks, 1);

    // Moved with its frame; hidden with it, though its own Visible stays true.
    rig.c().panel.setLeft(3900);
    // 3900 / 15 = 260, plus the button's own 10 pixels. Nothing was set on the button itself;
    // moving the frame has to update it.
    QCOMPARE(innerButton->geometry().topLeft(), QPoint(270, 80));
    image = rig.canvasImage();
    QCOMPARE(colorAt(image, 280, 50), QColor(0xFF, 0, 0));
    // The frame now ends at x = 359, while the label alone would reach 459.
    QCOMPARE(colorAt(image, 380, 50), QColor(Qt::white));  // cut at the frame's new edge
    // Disabled with its frame, though its own Enabled stays true: it keeps its look and takes no input.
    QTest::mouseClick(innerButton, Qt::LeftButton);
    QCOMPARE(rig.probe.innerClicks, 1);
    // Taken before the frame is disabled, so the comparison below would show any greying.
    const QImage look = innerButton->grab().toImage();
    rig.c().panel.setEnabled(false);
    // Asks for the button's own property, which the frame's state must leave alone.
    QVERIFY(rig.c().innerButton.enabled());
    QCOMPARE(innerButton->grab().toImage(), look);
    // The focus is put elsewhere first, so the check below can tell whether the refused click took
    // it.
    rig.c().box.setFocus();
    QTest::mouseClick(innerButton, Qt::LeftButton);
    // Sent straight to the button, which does not have the focus, so the refusal cannot come from
    // the focus alone.
    QTest::keyClick(innerButton, Qt::Key_Space);
    QCOMPARE(rig.probe.innerClicks, 1);
    QCOMPARE(rig.probe.focused(), &rig.c().box);
    rig.c().panel.setEnabled(true);
    QTest::mouseClick(innerButton, Qt::LeftButton);
    QCOMPARE(rig.probe.innerClicks, 2);
    rig.c().panel.setVisible(false);
    QVERIFY(innerButton->isHidden());
    QCOMPARE(colorAt(rig.canvasImage(), 280, 50), QColor(Qt::white));
    // The label was at this point until its frame was hidden; a hidden frame must also take its
    // label out of the search for a click target.
    QTest::mouseClick(rig.canvas(), Qt::LeftButton, {}, QPoint(280, 50));
    QCOMPARE(rig.probe.labelClicks, 1);
}

void TestRendering::clicksReachTheirHandlers()
{
    Rig rig;
    QTest::mouseClick(rig.widget<QPushButton>(rig.c().ok), Qt::LeftButton);
    QCOMPARE(rig.probe.okClicks, 1);

    QTest::mouseClick(rig.canvas(), Qt::LeftButton, {}, QPoint(120, 20));
    QCOMPARE(rig.probe.labelClicks, 1);
    // Through the cover, which takes no clicks, to the label beneath that does.
    QTest::mouseClick(rig.canvas(), Qt::LeftButton, {}, QPoint(175, 20));
    QCOMPARE(rig.probe.labelClicks, 2);
    // back has no click handler, and the right button on clickable does not count as a click.
    // Neither changes the count.
    QTest::mouseClick(rig.canvas(), Qt::LeftButton, {}, QPoint(50, 20));
    QTest::mouseClick(rig.canvas(), Qt::RightButton, {}, QPoint(120, 20));
    QCOMPARE(rig.probe.labelClicks, 2);
    // The label drops out of hit testing as soon as it is hidden, so the same point that counted
    // before now does nothing.
    rig.c().clickable.setVisible(false);
    QTest::mouseClick(rig.canvas(), Qt::LeftButton, {}, QPoint(120, 20));
    QCOMPARE(rig.probe.labelClicks, 2);
}

void TestRendering::typingGoesThroughTheKeyHandler()
{
    Rig rig;
    auto* edit = rig.widget<QLineEdit>(rig.c().box);
    // Both characters reach the handler. It sets the "a" to 0, so neither the model nor the widget
    // gets it.
    QTest::keyClicks(edit, QStringLiteral("aB"));
    QCOMPARE(rig.c().box.text(), QStringLiteral("B"));
    QCOMPARE(edit->text(), QStringLiteral("B"));

    // Committed by the input method, as dead keys and compose sequences arrive.
    QInputMethodEvent composed;
    // Two characters in one commit: each must pass the handler on its own, so "ñ" is dropped and
    // "Ñ" is kept.
    composed.setCommitString(QStringLiteral("ñÑ"));
    QCoreApplication::sendEvent(edit, &composed);
    QCOMPARE(edit->text(), QStringLiteral("BÑ"));

    // Backspace is offered to the handler as 8 and then deletes the "Ñ". Return and Escape arrive
    // as 13 and 27 and add no text.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(rig.c().box.text(), QStringLiteral("B"));
    QCOMPARE(edit->text(), QStringLiteral("B"));
    // Dropped characters are in the list too, because the handler records a key before it decides
    // about it.
    const std::vector<std::int16_t> expected{u'a', u'B', std::int16_t(u'ñ'), std::int16_t(u'Ñ'), 8, 13, 27};
    QCOMPARE(rig.probe.keys, expected);

    // The caret the user placed is where the next character goes.
    QTest::keyClick(edit, Qt::Key_Home);
    // With the caret at 0 the "X" goes in front of "B", and the caret ends up at 1. If the model
    // kept its old caret at the end, the result would be "BX".
    QTest::keyClicks(edit, QStringLiteral("X"));
    QCOMPARE(edit->text(), QStringLiteral("XB"));
    QCOMPARE(edit->cursorPosition(), 1);
}

void TestRendering::editsBesidesTypingReachTheModelUnfiltered()
{
    Rig rig;
    auto* edit = rig.widget<QLineEdit>(rig.c().box);
    rig.c().box.setText(QStringLiteral("ABC"));
    QTest::keyClick(edit, Qt::Key_Home);
    // Delete has no character, so the handler is not asked, yet the model has to learn both the
    // new text and the caret at 0.
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(rig.c().box.text(), QStringLiteral("BC"));
    QCOMPARE(rig.c().box.selStart(), 0);
    QVERIFY(rig.probe.keys.empty());

    // A simulated double click sends its single presses as well; the handler must still run once.
    QTest::mouseDClick(edit, Qt::LeftButton);
    QCOMPARE(rig.probe.dblClicks, 1);
}

void TestRendering::passwordCharacterIsShown()
{
    Rig rig;
    auto* edit = rig.widget<QLineEdit>(rig.c().box);
    rig.c().box.setText(QStringLiteral("SOL"));
    // Masking changes what is displayed, one bullet per character, while text still returns the
    // real content.
    rig.c().box.setPasswordChar(QChar(0x2022));
    QCOMPARE(edit->displayText(), QStringLiteral("•••"));
    QCOMPARE(edit->text(), QStringLiteral("SOL"));
    // A null character turns the masking off again.
    rig.c().box.setPasswordChar(QChar());
    QCOMPARE(edit->displayText(), QStringLiteral("SOL"));
}

void TestRendering::theModelOwnsOptionAndCheckValues()
{
    Rig rig;
    auto* optionA = rig.widget<QPushButton>(rig.c().optionA);
    auto* optionB = rig.widget<QPushButton>(rig.c().optionB);
    auto* check = rig.widget<QCheckBox>(rig.c().check);
    QVERIFY(optionA && optionB && check);
    QVERIFY(optionA->isChecked() && !optionB->isChecked());

    // Qt would uncheck a checked button that is clicked; the selected option stays selected.
    QTest::mouseClick(optionA, Qt::LeftButton);
    QVERIFY(rig.c().optionA.value());
    QVERIFY(optionA->isChecked());

    QTest::mouseClick(optionB, Qt::LeftButton);
    QVERIFY(rig.c().optionB.value() && !rig.c().optionA.value());
    QVERIFY(optionB->isChecked() && !optionA->isChecked());

    // A check box reacts to clicks on its box and caption, not on its whole width. The default
    // click point is the widget's centre, 50 pixels in, which the one-letter caption may not
    // reach.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));  // on its box
    QVERIFY(rig.c().check.value());
    QVERIFY(check->isChecked());
    // The other direction: a value set in the model has to show in the widget without a click.
    rig.c().check.setValue(false);
    QVERIFY(!check->isChecked());
}

// The four combinations of starting state and handler behaviour.
void TestRendering::menuCheckMarkStaysAsTheModelSays_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("handlerFlips");
    QTest::newRow("checked, left alone") << true << false;
    QTest::newRow("checked, unchecked by the handler") << true << true;
    QTest::newRow("unchecked, left alone") << false << false;
    QTest::newRow("unchecked, checked by the handler") << false << true;
}

void TestRendering::menuCheckMarkStaysAsTheModelSays()
{
    QFETCH(bool, checked);
    QFETCH(bool, handlerFlips);
    Rig rig;
    // Replaces the checked state that Form_Load has set.
    rig.c().mark.setChecked(checked);
    rig.probe.flipMark = handlerFlips;
    QAction* mark = rig.action(QStringLiteral("Marca"));
    QVERIFY(mark);
    QCOMPARE(mark->isChecked(), checked);
    // A checkable QAction flips its own mark when triggered, before anyone is told. The view has
    // to put it back to what the model says: for "checked, left alone" Qt turns it off and it must
    // end up on.
    mark->trigger();
    QCOMPARE(rig.probe.markClicks, 1);
    // The inequality works as an exclusive or: the mark differs from the start exactly when the
    // handler flips it. Checked and flipped gives false.
    QCOMPARE(rig.c().mark.checked(), checked != handlerFlips);
    QCOMPARE(mark->isChecked(), rig.c().mark.checked());
}

void TestRendering::shortcutsGoThroughTheModel()
{
    Rig rig;
    QAction* entry = rig.action(QStringLiteral("Entrada"));
    QVERIFY(entry);
    QCOMPARE(entry->text().section(u'\t', 1), QStringLiteral("F2"));
    // The key goes to the window, not to the menu, and has to find the entry from there.
    QTest::keyClick(rig.window(), Qt::Key_F2);
    QCOMPARE(rig.probe.entryClicks, 1);
    rig.c().entry.setEnabled(false);
    QVERIFY(!entry->isEnabled());
    // The entry is disabled now, so the count stays at 1.
    QTest::keyClick(rig.window(), Qt::Key_F2);
    QCOMPARE(rig.probe.entryClicks, 1);
}

void TestRendering::focusFollowsTheModel()
{
    Rig rig;
    auto* edit = rig.widget<QLineEdit>(rig.c().box);
    auto* ok = rig.widget<QPushButton>(rig.c().ok);
    QCOMPARE(rig.probe.focused(), &rig.c().box);
    QCOMPARE(rig.window()->focusWidget(), edit);
    // Set in the model, and Qt's focus has to follow at once, without events being processed.
    rig.c().ok.setFocus();
    QCOMPARE(rig.window()->focusWidget(), ok);

    // The user moves the focus: the model follows.
    QTest::keyClick(ok, Qt::Key_Tab);
    // ok has tab index 2 and the selected optionA has 3.
    QCOMPARE(rig.probe.focused(), &rig.c().optionA);
    // Set on the widget directly, as a click of the mouse would do, so the model has to learn of
    // it from Qt.
    edit->setFocus(Qt::MouseFocusReason);
    QCOMPARE(rig.probe.focused(), &rig.c().box);

    // The focused control is hidden: the model moves the focus on in tab order, and Qt with it.
    rig.c().box.setVisible(false);
    // box has tab index 1 and ok is the next stop that can take the focus.
    QCOMPARE(rig.probe.focused(), &rig.c().ok);
    QCOMPARE(rig.window()->focusWidget(), ok);
}

// Records the widgets that receive the focus.
class FocusRecorder : public QObject {
public:
    // Installs itself on the widgets that exist at this moment, at any depth below the window. A
    // widget created afterwards is not watched, nor is the window itself.
    explicit FocusRecorder(QWidget* window)
    {
        for (QWidget* widget : window->findChildren<QWidget*>())
            widget->installEventFilter(this);
    }
    QList<QObject*> focused;

protected:
    // Keeps the receivers in order and lets the event through, so that the focus works as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            focused << watched;
        return false;
    }
};

void TestRendering::qtNeverMovesTheFocusByItself()
{
    Rig rig;
    auto* optionA = rig.widget<QPushButton>(rig.c().optionA);
    auto* optionB = rig.widget<QPushButton>(rig.c().optionB);
    // Selecting optionB makes the model's next stop differ from Qt's next widget, which is
    // optionA. With optionA selected both would agree and the test would prove nothing.
    rig.c().optionB.setValue(true);
    rig.c().ok.setFocus();
    // Qt would give the focus to the next widget of its chain, the unselected option; the model gives
    // it to the option group's stop.
    FocusRecorder recorder(rig.window());
    // Qt moves the focus away by itself when the focused widget is disabled, so the renderer has
    // to act before that happens.
    rig.c().ok.setEnabled(false);
    QCOMPARE(rig.probe.focused(), &rig.c().optionB);
    QCOMPARE(rig.window()->focusWidget(), optionB);
    // Exactly one widget received the focus. A brief visit to optionA that was corrected
    // afterwards would appear in the list.
    QCOMPARE(recorder.focused, QList<QObject*>{optionB});
    QVERIFY(!recorder.focused.contains(optionA));

    // A control that gets another kind of widget keeps the focus in it.
    rig.c().optionB.setStyle(ButtonStyle::Standard);
    QWidget* radio = qt::widgetOf(rig.c().optionB);
    QVERIFY(radio && radio != optionB);
    QCOMPARE(rig.probe.focused(), &rig.c().optionB);
    QCOMPARE(rig.window()->focusWidget(), radio);

    // Hidden with nowhere else to go in the model: Qt keeps the focus nowhere either.
    for (Control* control : rig.probe.tabOrder())
        if (control != &rig.c().optionB)
            control->setEnabled(false);
    // The other stops were disabled just before, so hiding this one leaves the model without a
    // candidate, and its focused control becomes null.
    rig.c().optionB.setVisible(false);
    QCOMPARE(rig.probe.focused(), nullptr);
    QCOMPARE(rig.window()->focusWidget(), nullptr);
}

// Tab stops once on an option group, at the selected option; an arrow key there selects the next
// option, which runs its Click, and from a button moves as Tab does.
void TestRendering::tabAndArrowKeysGoThroughTheModel()
{
    Rig rig;
    auto* edit = rig.widget<QLineEdit>(rig.c().box);
    auto* ok = rig.widget<QPushButton>(rig.c().ok);
    auto* optionA = rig.widget<QPushButton>(rig.c().optionA);
    auto* optionB = rig.widget<QPushButton>(rig.c().optionB);
    auto* check = rig.widget<QCheckBox>(rig.c().check);
    auto* inner = rig.widget<QPushButton>(rig.c().innerButton);
    // Asks the application rather than the window, which works because the Rig has made its window
    // the active one.
    const auto focusWidget = [&] { return QApplication::focusWidget(); };
    QCOMPARE(focusWidget(), edit);
    // Tab indexes 2, 3, 5 and 6, then round to 1. optionB, index 4, is left out because optionA is
    // the selected one of the group.
    const QList<QWidget*> forward{ok, optionA, check, inner, edit};
    for (QWidget* next : forward) {
        QTest::keyClick(focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusWidget(), next);
        // Checks at each stop that the model and Qt agree on where the focus is.
        QCOMPARE(qt::widgetOf(*rig.probe.focused()), next);
    }
    // Back from box, the first stop, which wraps round to innerButton, the last.
    QTest::keyClick(focusWidget(), Qt::Key_Backtab);
    QCOMPARE(focusWidget(), inner);

    rig.c().optionA.setFocus();
    QTest::keyClick(optionA, Qt::Key_Right);
    QVERIFY(rig.c().optionB.value() && !rig.c().optionA.value());
    QVERIFY(optionB->isChecked() && !optionA->isChecked());
    QCOMPARE(focusWidget(), optionB);
    QTest::keyClick(optionB, Qt::Key_Tab);
    QCOMPARE(focusWidget(), check);
    // From a control outside the group Up goes back one stop. The group's stop is now optionB, as
    // the Right key has selected it.
    QTest::keyClick(check, Qt::Key_Up);
    QCOMPARE(focusWidget(), optionB);
    QTest::keyClick(optionB, Qt::Key_Up);
    QCOMPARE(focusWidget(), optionA);
    QVERIFY(rig.c().optionA.value());
    // Left from the first option wraps round within the group to the last one instead of leaving
    // it.
    QTest::keyClick(optionA, Qt::Key_Left);
    QCOMPARE(focusWidget(), optionB);
    QVERIFY(rig.c().optionB.value());

    // The caret keys stay the text box's own.
    rig.c().box.setText(QStringLiteral("AB"));
    rig.c().box.setFocus();
    // setText has left the caret at 2, so Left moves it to 1 and the focus stays in the box.
    QTest::keyClick(edit, Qt::Key_Left);
    QCOMPARE(focusWidget(), edit);
    QCOMPARE(edit->cursorPosition(), 1);
}

void TestRendering::aDisabledWindowTakesNoInputButKeepsItsTimers()
{
    Rig rig;
    auto* edit = rig.widget<QLineEdit>(rig.c().box);
    auto* ok = rig.widget<QPushButton>(rig.c().ok);
    // The picture from before, to compare pixel by pixel: a disabled window must not turn grey as
    // Qt would draw it.
    const QImage before = rig.window()->grab().toImage();
    rig.probe.setEnabled(false);
    QCoreApplication::processEvents();
    QCOMPARE(rig.window()->grab().toImage(), before);  // it looks the same

    // The renderer guards the widgets itself, whatever the model would refuse: a press leaves the button
    // up and the focus where the model has it.
    QTest::mousePress(ok, Qt::LeftButton);
    // Read between press and release, since a button comes up again on release anyway. The checks
    // wait until after the release, so a failure does not leave the mouse button pressed.
    const bool pressedDown = ok->isDown();
    const QWidget* focusAfterPress = rig.window()->focusWidget();
    QTest::mouseRelease(ok, Qt::LeftButton);
    QVERIFY(!pressedDown);
    QCOMPARE(focusAfterPress, edit);

    QTest::mouseClick(ok, Qt::LeftButton);
    QTest::mouseClick(rig.canvas(), Qt::LeftButton, {}, QPoint(120, 20));
    QTest::keyClicks(edit, QStringLiteral("AB"));
    QTest::keyClick(edit, Qt::Key_F2);
    QTest::keyClick(ok, Qt::Key_Space);
    QTest::mouseDClick(edit, Qt::LeftButton);
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("Ñ"));
    // Text from an input method arrives by another event than key presses and must be refused as
    // well.
    QCoreApplication::sendEvent(edit, &composed);
    QCOMPARE(rig.probe.okClicks, 0);
    QCOMPARE(rig.probe.labelClicks, 0);
    QCOMPARE(rig.probe.entryClicks, 0);
    QCOMPARE(rig.probe.dblClicks, 0);
    QVERIFY(rig.probe.keys.empty());
    QCOMPARE(edit->text(), QString());
    // Triggered directly, without mouse or keyboard. The click must be refused and the mark that
    // Qt flips has to be put back, so it is still checked.
    rig.action(QStringLiteral("Marca"))->trigger();
    QCOMPARE(rig.probe.markClicks, 0);
    QVERIFY(rig.action(QStringLiteral("Marca"))->isChecked());

    // Three intervals of 100: the window being disabled must not stop its timers.
    rig.clock.advance(300);
    QCOMPARE(rig.probe.ticks, 3);

    // Enabled again, the same input is taken.
    rig.probe.setEnabled(true);
    QTest::mouseClick(ok, Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("AB"));
    // Sent to the text box, from where it must still reach the menu entry as a shortcut.
    QTest::keyClick(edit, Qt::Key_F2);
    QCOMPARE(rig.probe.okClicks, 1);
    QCOMPARE(edit->text(), QStringLiteral("AB"));
    QCOMPARE(rig.probe.entryClicks, 1);

    // A menu still open as the window is disabled closes: the user could not close it any more.
    auto* menu = rig.window()->findChild<QMenu*>();
    // popup returns at once, unlike exec, so the test can go on with the menu open.
    menu->popup(rig.window()->mapToGlobal(QPoint(0, 20)));
    QVERIFY(menu->isVisible());
    rig.probe.setEnabled(false);
    QVERIFY(!menu->isVisible());
}

void TestRendering::closeRequestsGoToTheModel()
{
    Rig rig;
    // A QPointer turns null when its object is deleted, so the test can tell a hidden window from
    // a deleted one.
    QPointer<QWidget> window = rig.window();
    rig.probe.setEnabled(false);
    // close returns false when the close event was refused: the form stays loaded and its window
    // visible.
    QVERIFY(!window->close());
    QVERIFY(rig.probe.loaded());
    QVERIFY(window->isVisible());

    rig.probe.setEnabled(true);
    window->close();
    QVERIFY(!rig.probe.loaded());
    // Closing the one loaded form also ends the application.
    QVERIFY(rig.app.ended());
    // The window is hidden at once but deleted later, because this is still inside the handling of
    // its own close event.
    QVERIFY(window && !window->isVisible());
    flushDeletes();
    QVERIFY(!window);
}

void TestRendering::unloadingInsideItsOwnClickIsSafe()
{
    Rig rig;
    QPointer<QWidget> window = rig.window();
    // Unloads the form while the button that was clicked still has its event handlers on the
    // stack. Deleting the window here would pull the button away from under them.
    rig.probe.onOk = [&] { rig.probe.unload(); };
    QTest::mouseClick(rig.widget<QPushButton>(rig.c().ok), Qt::LeftButton);
    QCOMPARE(rig.probe.okClicks, 1);
    QVERIFY(!rig.probe.loaded());
    QVERIFY(window && window->isHidden());
    QCoreApplication::processEvents();
    flushDeletes();
    QVERIFY(!window);
}

// A message box's nested event loop runs deferred deletions: the window whose click is still on the
// stack must survive them.
void TestRendering::aWindowIsNotDeletedWhileItsOwnEventRuns()
{
    Rig rig;
    QPointer<QWidget> window = rig.window();
    // Noted inside the handler, the one moment that matters; by the end of the test the window is
    // meant to be gone.
    bool aliveInside = false;
    rig.probe.onOk = [&] {
        rig.probe.unload();
        QCoreApplication::processEvents();
        // Stands in for a message box opened after the unload, whose event loop would carry out a
        // pending deletion at this point.
        flushDeletes();
        aliveInside = !window.isNull();
    };
    // By key here, where the tests around it use the mouse, so this event path is covered too. The
    // button clicks when Space is released.
    QTest::keyClick(rig.widget<QPushButton>(rig.c().ok), Qt::Key_Space);
    QVERIFY(aliveInside);
    QCoreApplication::processEvents();
    flushDeletes();
    QVERIFY(!window);
}

void TestRendering::aNewLoadInsideAClickGetsANewWindow()
{
    Rig rig;
    QPointer<QWidget> first = rig.window();
    // The handler remains set, so the second click at the end unloads and reloads the form once
    // more.
    rig.probe.onOk = [&] {
        rig.probe.unload();
        rig.probe.show();
    };
    QTest::mouseClick(rig.widget<QPushButton>(rig.c().ok), Qt::LeftButton);
    QVERIFY(rig.probe.loaded());
    // For a moment between unload and show no form was loaded, and this must not end the
    // application.
    QVERIFY(!rig.app.ended());
    QPointer<QWidget> second = rig.window();
    QVERIFY(second && second != first);
    QVERIFY(second->isVisible());
    flushDeletes();
    QVERIFY(!first);
    // The button is looked up again, since the first window and its widgets are deleted by now.
    // That the count reaches 2 shows that the new window's button is connected.
    QTest::mouseClick(rig.widget<QPushButton>(rig.c().ok), Qt::LeftButton);
    QCOMPARE(rig.probe.okClicks, 2);
}

void TestRendering::messageBoxesSpeakSpanish_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("answer");
    QTest::newRow("OK") << int(MsgButtons::Ok) << QStringList{QStringLiteral("Aceptar")} << QStringLiteral("Aceptar")
                        << int(MsgAnswer::Ok);
    // The captions are listed in sorted order, "No" before "Sí", because the test sorts what it
    // finds.
    QTest::newRow("Yes") << int(MsgButtons::YesNo) << QStringList{QStringLiteral("No"), QStringLiteral("Sí")}
                         << QStringLiteral("Sí") << int(MsgAnswer::Yes);
    QTest::newRow("No") << int(MsgButtons::YesNo) << QStringList{QStringLiteral("No"), QStringLiteral("Sí")}
                        << QStringLiteral("No") << int(MsgAnswer::No);
}

void TestRendering::messageBoxesSpeakSpanish()
{
    QFETCH(int, buttons);
    QFETCH(QStringList, captions);
    QFETCH(QString, press);
    QFETCH(int, answer);
    Rig rig;
    // The real boxes are tested here, not the scripted ones the Rig gives to its application.
    qt::QtMessageBoxes boxes;
    QStringList seen;
    QWidget* parent = nullptr;
    QString title;
    // Runs inside the box's own event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        parent = box->parentWidget();
        title = box->windowTitle();
        // The captions are gathered in a loop of their own, before a click closes the box.
        for (QAbstractButton* button : box->buttons())
            seen << button->text();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == press)
                button->click();
    });
    // Blocks until the box is answered. The timer set above fires inside it and presses the
    // button, so it has to be started before this call.
    const MsgAnswer got = boxes.show({&rig.probe, QStringLiteral("¿Está seguro?"), MsgButtons(buttons),
                                      MsgIcon::Question, QStringLiteral("AVISO")});
    // The order of the buttons depends on the platform's style, so they are sorted before they are
    // compared.
    seen.sort();
    QCOMPARE(seen, captions);
    QCOMPARE(int(got), answer);
    // The box has to belong to the window of the form that was passed in, so that it stays in
    // front of it.
    QCOMPARE(parent, rig.window());
    QCOMPARE(title, QStringLiteral("AVISO"));
}

// Supplies main with a QApplication and runs the test class. The include after it brings in the
// generated meta-object code, needed here because a class with Q_OBJECT is defined in a source
// file and not in a header.
QTEST_MAIN(TestRendering)
#include "tst_rendering.moc"
