// The window model's own rules, on a small window made for the purpose.
#include "forms/application.h"
#include "forms/virtual_clock.h"
#include "harness.h"

#include <QTest>

#include <optional>

using namespace forms;

namespace {

struct ProbeControls : ControlSet {
    explicit ProbeControls(Form& form)
        : caption(form, QStringLiteral("caption")), box(form, QStringLiteral("box")), ok(form, QStringLiteral("ok")),
          other(form, QStringLiteral("other")), optionA(form, QStringLiteral("optionA")),
          optionB(form, QStringLiteral("optionB")), check(form, QStringLiteral("check")),
          fast(form, QStringLiteral("fast")), slow(form, QStringLiteral("slow")), menu(form, QStringLiteral("menu")),
          entry(form, QStringLiteral("entry")), image(form, QStringLiteral("image"))
    {
        box.setMaxLength(3);
        box.setTabIndex(1);
        ok.setTabIndex(2);
        other.setTabIndex(3);
        optionA.setTabIndex(4);
        optionB.setTabIndex(5);
        check.setTabIndex(6);
        fast.setInterval(10);
        slow.setInterval(100);
        entry.setParentMenu(menu);
        entry.setShortcut(Shortcut::F2);
    }
    ~ProbeControls() override
    {
        if (freed)
            ++*freed;
    }
    int* freed = nullptr;
    Label caption;
    TextBox box;
    CommandButton ok;
    CommandButton other;
    OptionButton optionA;
    OptionButton optionB;
    CheckBox check;
    Timer fast;
    Timer slow;
    MenuEntry menu;
    MenuEntry entry;
    Image image;
};

// What the handlers count: a tick that counts changes something.
struct ProbeVars {
    int loads = 0, fastTicks = 0, slowTicks = 0, okClicks = 0, menuClicks = 0, optionAClicks = 0, checkClicks = 0;
    bool operator==(const ProbeVars&) const = default;
};

class Probe : public FormWith<ProbeControls, ProbeVars> {
public:
    using FormWith::FormWith;
    ~Probe() override
    {
        if (c)
            c->freed = nullptr;  // the set is destroyed after this object's fields
    }
    int setsFreed = 0;  // control sets destroyed so far
    std::function<void()> onOk, onFast;
    bool closeBox = true;

protected:
    void designForm() override { setControlBox(closeBox); }
    void Form_Load() override
    {
        ++loads;
        c->freed = &setsFreed;
        c->fast.onTimer = [this] {
            ++fastTicks;
            if (onFast)
                onFast();
        };
        c->slow.onTimer = [this] { ++slowTicks; };
        c->ok.onClick = [this] {
            ++okClicks;
            if (onOk)
                onOk();
        };
        c->entry.onClick = [this] { ++menuClicks; };
        c->optionA.onClick = [this] { ++optionAClicks; };
        c->check.onClick = [this] { ++checkClicks; };
        c->box.onKeyPress = [](std::int16_t& key) {
            if (key >= u'a' && key <= u'z')
                key = 0;  // lower case is dropped
        };
    }
};

// Counts what reaches the screen.
class RecordingView : public FormView {
public:
    int controlChanges = 0, formChanges = 0, shows = 0;
    bool released = false;
    void controlChanged(Control&) override { ++controlChanges; }
    void formChanged() override { ++formChanges; }
    void focusChanged() override {}
    void showWindow() override { ++shows; }
    void release() override { released = true; }
};

class RecordingFactory : public ViewFactory {
public:
    std::vector<std::unique_ptr<RecordingView>> views;
    FormView* createView(Form&) override
    {
        views.push_back(std::make_unique<RecordingView>());
        return views.back().get();
    }
};

struct Run {
    VirtualClock clock;
    ScriptedMessageBoxes boxes;
    FixedRandom random;
    Application app{clock, boxes, random};
    Probe probe{app, QStringLiteral("probe")};
    Probe second{app, QStringLiteral("second")};
};

// A run whose probe window is shown on a view that counts what reaches it.
struct ViewedRun {
    RecordingFactory factory;  // outlives the windows, as the views must
    Run run;
    ViewedRun()
    {
        run.app.setViewFactory(&factory);
        run.probe.show();
    }
    RecordingView& view() { return *factory.views.front(); }
};

}  // namespace

class tst_model : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void timersFireWhileTheWindowIsDisabled()
    {
        Run run;
        run.probe.show();
        run.probe.setEnabled(false);
        run.clock.advance(100);
        QCOMPARE(run.probe.fastTicks, 10);
        QCOMPARE(run.probe.slowTicks, 1);
    }

    void timersOfAnUnloadedWindowNeverFire_data()
    {
        QTest::addColumn<int>("order");
        QTest::newRow("fixed") << int(VirtualClock::Order::Fixed);
        QTest::newRow("reversed") << int(VirtualClock::Order::Reversed);
        QTest::newRow("shuffled") << int(VirtualClock::Order::Shuffled);
    }
    void timersOfAnUnloadedWindowNeverFire()
    {
        QFETCH(int, order);
        Run run;
        run.clock.setOrder(VirtualClock::Order(order), 7);
        run.second.show();  // keeps the run alive
        run.probe.show();
        // At 100 ms both timers are due; the fast one unloads the window, so the slow one must not fire.
        bool armedAfterUnload = true;
        run.probe.onFast = [&] {
            if (run.probe.fastTicks != 10)
                return;
            Timer& fast = run.probe.controls().fast;
            Timer& slow = run.probe.controls().slow;
            run.probe.unload();
            // Still alive until the tick ends, and already out of the clock.
            armedAfterUnload = run.clock.isRunning(fast) || run.clock.isRunning(slow);
        };
        run.clock.advance(1000);
        QVERIFY(!run.probe.loaded());
        QVERIFY(!armedAfterUnload);
        QCOMPARE(run.probe.fastTicks, 10);
        QVERIFY(run.probe.slowTicks <= 1);
        const int slow = run.probe.slowTicks;
        run.clock.advance(1000);
        QCOMPARE(run.probe.slowTicks, slow);
    }

    void enablingARunningTimerKeepsItsTime()
    {
        Run run;
        run.probe.show();
        run.clock.advance(60);
        run.probe.controls().slow.setEnabled(true);
        run.clock.advance(40);
        QCOMPARE(run.probe.slowTicks, 1);
        run.probe.controls().slow.setInterval(50);  // a new interval starts anew
        run.clock.advance(49);
        QCOMPARE(run.probe.slowTicks, 1);
        run.clock.advance(1);
        QCOMPARE(run.probe.slowTicks, 2);
    }

    void aDisabledWindowRefusesAllInput()
    {
        Run run;
        run.probe.show();
        auto& c = run.probe.controls();
        run.probe.setEnabled(false);
        QVERIFY(!run.app.click(c.ok));
        QVERIFY(!run.app.keyPress(c.box, u'A'));
        QVERIFY(!run.app.menu(c.entry));
        QVERIFY(!run.app.shortcut(run.probe, Shortcut::F2));
        QVERIFY(!run.app.requestClose(run.probe));
        QVERIFY(!run.app.dblClick(c.box));
        QVERIFY(run.probe.loaded());
        QCOMPARE(run.probe.okClicks + run.probe.menuClicks, 0);
        QCOMPARE(c.box.text(), QString());

        run.probe.setEnabled(true);
        QVERIFY(run.app.click(c.ok));
        QVERIFY(run.app.shortcut(run.probe, Shortcut::F2));
        QCOMPARE(run.probe.okClicks, 1);
        QCOMPARE(run.probe.menuClicks, 1);
    }

    void hiddenOrDisabledControlsTakeNoInput()
    {
        Run run;
        run.probe.show();
        auto& c = run.probe.controls();
        c.ok.setEnabled(false);
        QVERIFY(!run.app.click(c.ok));
        c.ok.setEnabled(true);
        c.ok.setVisible(false);
        QVERIFY(!run.app.click(c.ok));
        c.entry.setEnabled(false);
        QVERIFY(!run.app.shortcut(run.probe, Shortcut::F2));
        QCOMPARE(run.probe.okClicks + run.probe.menuClicks, 0);
    }

    void aWindowWithoutCloseBoxIgnoresTheDesktop()
    {
        Run run;
        run.probe.closeBox = false;
        run.probe.show();
        QVERIFY(!run.app.requestClose(run.probe));
        QVERIFY(run.probe.loaded());
        run.second.show();
        QVERIFY(run.app.requestClose(run.second));
        QVERIFY(!run.second.loaded());
    }

    void aSetterThatChangesNothingReachesNoView()
    {
        ViewedRun viewed;
        auto& run = viewed.run;
        auto& view = viewed.view();
        auto& c = run.probe.controls();
        c.caption.setCaption(QStringLiteral("x"));
        c.caption.setForeColor(0x000000FF);
        QCOMPARE(view.controlChanges, 2);
        for (int i = 0; i < 5; ++i) {
            c.caption.setCaption(QStringLiteral("x"));
            c.caption.setForeColor(0x000000FF);
            c.caption.setVisible(true);
            c.ok.setEnabled(true);
            run.probe.setCaption(run.probe.caption());
            run.probe.setEnabled(true);
        }
        QCOMPARE(view.controlChanges, 2);
        QCOMPARE(view.formChanges, 0);
        run.probe.show();
        QCOMPARE(view.shows, 2);  // showing a shown window brings it forward
    }

    // One change reaches the view for each new picture, whether or not the image takes another size.
    void anImageTakesItsPicturesSize()
    {
        ViewedRun viewed;
        auto& view = viewed.view();
        auto& image = viewed.run.probe.controls().image;
        image.setGeometry(150, 300, 45, 45);
        const int before = view.controlChanges;
        image.setPicture(PictureKey{1, 30, 20});
        QCOMPARE(view.controlChanges, before + 1);
        const QList<int> place{image.left(), image.top(), image.width(), image.height()};
        QCOMPARE(place, (QList<int>{150, 300, 450, 300}));
        image.setPicture(PictureKey{2, 30, 20});
        QCOMPARE(view.controlChanges, before + 2);
        image.setPicture(PictureKey{});
        QCOMPARE(view.controlChanges, before + 3);
        QCOMPARE(image.width(), 450);  // no picture keeps the place
        image.setStretch(true);
        image.setPicture(PictureKey{3, 16, 16});
        QCOMPARE(view.controlChanges, before + 5);
        QCOMPARE(image.width(), 450);  // a stretched picture fills the image
    }

    void unloadingInsideItsOwnHandlerIsSafe()
    {
        RecordingFactory factory;  // outlives the windows, as the views must
        Run run;
        run.app.setViewFactory(&factory);
        run.second.show();
        run.probe.show();
        int freedInHandler = -1;
        run.probe.onOk = [&] {
            run.probe.unload();
            freedInHandler = run.probe.setsFreed;
            run.second.setCaption(QStringLiteral("after"));  // the handler goes on after its window is gone
        };
        QVERIFY(run.app.click(run.probe.controls().ok));
        QCOMPARE(freedInHandler, 0);  // the controls outlive the handler that unloaded them ...
        QCOMPARE(run.probe.setsFreed, 1);  // ... and are freed when it ends
        QVERIFY(!run.probe.loaded());
        QVERIFY(factory.views.back()->released);
        QCOMPARE(run.second.caption(), QStringLiteral("after"));
        // Loaded again, the window starts from its design with the same window object.
        run.probe.show();
        QCOMPARE(run.probe.loads, 2);
        QCOMPARE(run.probe.controls().box.text(), QString());
    }

    void aMessageBoxHandsBackNoStaleControls_data()
    {
        QTest::addColumn<bool>("unload");
        QTest::addColumn<bool>("reload");
        QTest::newRow("window stays") << false << false;
        QTest::newRow("unloaded while it waits") << true << false;
        QTest::newRow("unloaded and loaded again while it waits") << true << true;
    }
    void aMessageBoxHandsBackNoStaleControls()
    {
        QFETCH(bool, unload);
        QFETCH(bool, reload);
        Run run;
        run.second.show();  // keeps the run alive
        run.probe.show();
        // A tick while the box waits closes the window, and perhaps opens it anew.
        run.probe.onFast = [&] {
            if (!unload)
                return;
            run.probe.unload();
            if (reload)
                run.probe.show();
        };
        run.boxes.expect({QStringLiteral("¿Seguro?"), QStringLiteral("probe"), MsgButtons::YesNo, MsgIcon::Question,
                          MsgAnswer::Yes, [&] { run.clock.advance(10); }});
        std::optional<MsgAnswer> answer;
        bool touchedAfterBox = false;
        int freedWhenAnswered = -1;
        run.probe.onOk = [&] {
            TextBox& box = run.probe.controls().box;
            answer = run.probe.msgBox(QStringLiteral("¿Seguro?"), MsgButtons::YesNo, MsgIcon::Question,
                                      QStringLiteral("probe"));
            freedWhenAnswered = run.probe.setsFreed;
            if (!answer)
                return;
            touchedAfterBox = true;
            box.setText(QStringLiteral("SI"));
        };
        QVERIFY(run.app.click(run.probe.controls().ok));
        STEP(run.boxes.scriptDone());
        // Unloaded by a tick inside the click, the controls live until the click has ended.
        QCOMPARE(freedWhenAnswered, 0);
        QCOMPARE(run.probe.setsFreed, unload ? 1 : 0);
        QCOMPARE(answer.has_value(), !unload);
        QCOMPARE(touchedAfterBox, !unload);
        if (answer)
            QCOMPARE(*answer, MsgAnswer::Yes);
        QCOMPARE(run.probe.loaded(), !unload || reload);
        QCOMPARE(run.probe.loads, reload ? 2 : 1);
        if (run.probe.loaded())
            QCOMPARE(run.probe.controls().box.text(), unload ? QString() : QStringLiteral("SI"));
    }

    void keyPressInsideAHandlerThatUnloadsTheWindow()
    {
        Run run;
        run.second.show();
        run.probe.show();
        run.probe.controls().box.onKeyPress = [&](std::int16_t&) { run.probe.unload(); };
        QVERIFY(run.app.keyPress(run.probe.controls().box, u'A'));
        QVERIFY(!run.probe.loaded());
    }

    void theRunEndsWhenTheLastWindowIsGone()
    {
        Run run;
        int ends = 0;
        run.app.onEnded = [&] { ++ends; };
        run.probe.show();
        // Unloaded and shown again within one handler: the run goes on.
        run.probe.onOk = [&] {
            run.probe.unload();
            run.probe.show();
        };
        QVERIFY(run.app.click(run.probe.controls().ok));
        QVERIFY(!run.app.ended());
        QVERIFY(run.app.requestClose(run.probe));
        QVERIFY(run.app.ended());
        QCOMPARE(ends, 1);
    }

    void endStopsEveryWindowAndHandler()
    {
        Run run;
        run.probe.show();
        run.second.show();
        run.probe.onOk = [&] { run.app.end(); };
        QVERIFY(run.app.click(run.probe.controls().ok));
        QVERIFY(run.app.ended());
        QVERIFY(!run.probe.loaded());
        QVERIFY(!run.second.loaded());
        run.clock.advance(1000);
        QCOMPARE(run.second.fastTicks, 0);
    }

    void typingEditsAsTheBoxWould()
    {
        Run run;
        run.probe.show();
        auto& box = run.probe.controls().box;
        for (char16_t ch : u"AbCDE")  // b dropped by the handler, E beyond the maximum length
            if (ch)
                run.app.keyPress(box, std::int16_t(ch));
        QCOMPARE(box.text(), QStringLiteral("ACD"));
        run.app.keyPress(box, kKeyBackspace);
        QCOMPARE(box.text(), QStringLiteral("AC"));
        run.app.keyPress(box, kKeyEnter);
        QCOMPARE(box.text(), QStringLiteral("AC"));
        box.setText(QStringLiteral("XYZ"));
        box.setSelection(0, 3);
        run.app.keyPress(box, u' ');  // a full box takes a key that replaces its selection
        QCOMPARE(box.text(), QStringLiteral(" "));
        QVERIFY(run.app.editText(box, QStringLiteral("pas"), 3));  // not filtered
        QCOMPARE(box.text(), QStringLiteral("pas"));
        QVERIFY(run.app.editText(box, QStringLiteral("pasted"), 6));  // but cut at the maximum length
        QCOMPARE(box.text(), QStringLiteral("pas"));
        QCOMPARE(box.selStart(), 3);
    }

    // Whatever arrives, typed or pasted, a character beyond 16 bits is taken or refused whole; the
    // length is counted in 16-bit units, as the box counts it.
    void aBoxNeverSplitsACharacter_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        const QString face = QStringLiteral("\U0001F600");
        QTest::newRow("fits") << QStringLiteral("A") + face << QStringLiteral("A") + face;
        QTest::newRow("cut before the character it would split") << QStringLiteral("AB") + face << QStringLiteral("AB");
        QTest::newRow("cut after a whole one") << QStringLiteral("A") + face + QStringLiteral("B")
                                               << QStringLiteral("A") + face;
        QTest::newRow("full before it") << QStringLiteral("ABC") + face << QStringLiteral("ABC");
    }
    void aBoxNeverSplitsACharacter()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        Run run;
        run.probe.show();
        auto& box = run.probe.controls().box;  // at most 3 units
        QVERIFY(run.app.editText(box, pasted, int(pasted.size())));
        QCOMPARE(box.text(), kept);
        QCOMPARE(box.selStart(), int(kept.size()));

        // Typed: both halves or neither, and Backspace takes both.
        box.setText(QStringLiteral("AB"));
        const QString face = QStringLiteral("\U0001F600");
        for (QChar half : face)
            run.app.keyPress(box, std::int16_t(half.unicode()));
        QCOMPARE(box.text(), QStringLiteral("AB"));
        box.setText(QStringLiteral("A"));
        for (QChar half : face)
            run.app.keyPress(box, std::int16_t(half.unicode()));
        QCOMPARE(box.text(), QStringLiteral("A") + face);
        run.app.keyPress(box, kKeyBackspace);
        QCOMPARE(box.text(), QStringLiteral("A"));
        run.app.keyPress(box, std::int16_t(face.at(1).unicode()));  // a second half alone
        QCOMPARE(box.text(), QStringLiteral("A"));
    }

    void optionsAndCheckBoxesRunClickWhenSetFromCode()
    {
        Run run;
        run.probe.show();
        auto& c = run.probe.controls();
        c.optionB.setValue(true);
        c.optionA.setValue(true);
        QVERIFY(c.optionA.value());
        QVERIFY(!c.optionB.value());
        QCOMPARE(run.probe.optionAClicks, 1);
        QVERIFY(run.app.click(c.optionA));  // already selected: nothing changes
        QCOMPARE(run.probe.optionAClicks, 1);
        c.check.setValue(true);
        QVERIFY(run.app.click(c.check));
        QVERIFY(!c.check.value());
        QCOMPARE(run.probe.checkClicks, 2);
    }

    // An option group is one stop of the tab order, at the place of its first option and held by the
    // selected one; the arrow keys move within the group and select, which runs the option's Click.
    void anOptionGroupIsOneTabStop()
    {
        Run run;
        run.probe.show();
        auto& c = run.probe.controls();
        const auto stops = [&] { return run.probe.tabStops(); };
        using Stops = std::vector<Control*>;
        QCOMPARE(stops(), (Stops{&c.box, &c.ok, &c.other, &c.optionA, &c.check}));  // none selected: the first
        c.optionB.setValue(true);
        QCOMPARE(stops(), (Stops{&c.box, &c.ok, &c.other, &c.optionB, &c.check}));
        QCOMPARE(run.probe.tabOrder().size(), std::size_t(6));  // both options can still take the focus

        c.other.setFocus();
        QVERIFY(run.app.tabKey(run.probe, true));
        QCOMPARE(run.probe.focused(), static_cast<Control*>(&c.optionB));
        QVERIFY(run.app.tabKey(run.probe, true));
        QCOMPARE(run.probe.focused(), static_cast<Control*>(&c.check));
        QVERIFY(run.app.tabKey(run.probe, true));
        QCOMPARE(run.probe.focused(), static_cast<Control*>(&c.box));  // round to the first
        QVERIFY(run.app.tabKey(run.probe, false));
        QVERIFY(run.app.tabKey(run.probe, false));
        QCOMPARE(run.probe.focused(), static_cast<Control*>(&c.optionB));

        // Its place is the first option's: the selected one need not come first.
        c.optionA.setTabIndex(7);
        QCOMPARE(stops(), (Stops{&c.box, &c.ok, &c.other, &c.optionB, &c.check}));
        c.optionB.setTabIndex(8);
        QCOMPARE(stops(), (Stops{&c.box, &c.ok, &c.other, &c.check, &c.optionB}));

        // The focused control hidden: the focus goes to the group's stop, never to an unselected option.
        c.check.setFocus();
        c.check.setVisible(false);
        QCOMPARE(run.probe.focused(), static_cast<Control*>(&c.optionB));

        run.probe.setEnabled(false);
        QVERIFY(!run.app.tabKey(run.probe, true));
        QVERIFY(!run.app.arrowKey(c.optionB, true));
    }

    void theArrowKeysSelectWithinAGroup()
    {
        Run run;
        run.probe.show();
        auto& c = run.probe.controls();
        c.optionB.setValue(true);
        c.optionB.setFocus();
        QVERIFY(run.app.arrowKey(c.optionB, true));  // from the last option round to the first
        QCOMPARE(run.probe.focused(), static_cast<Control*>(&c.optionA));
        QVERIFY(c.optionA.value() && !c.optionB.value());
        QCOMPARE(run.probe.optionAClicks, 1);
        QVERIFY(run.app.arrowKey(c.optionA, false));
        QCOMPARE(run.probe.focused(), static_cast<Control*>(&c.optionB));
        QVERIFY(c.optionB.value());

        // A disabled option is passed over: alone in its group, the option stays as it is.
        c.optionA.setEnabled(false);
        QVERIFY(run.app.arrowKey(c.optionB, true));
        QVERIFY(c.optionB.value());
        QCOMPARE(run.probe.optionAClicks, 1);

        // From any other button the arrows move as Tab does; a text box keeps them.
        c.ok.setFocus();
        QVERIFY(run.app.arrowKey(c.ok, true));
        QCOMPARE(run.probe.focused(), static_cast<Control*>(&c.other));
        QVERIFY(run.app.arrowKey(c.other, false));
        QCOMPARE(run.probe.focused(), static_cast<Control*>(&c.ok));
        QVERIFY(!run.app.arrowKey(c.box, true));
    }

    void focusFollowsTabOrderAndMovesOnFromAHiddenControl()
    {
        Run run;
        run.probe.show();
        auto& c = run.probe.controls();
        QCOMPARE(run.probe.focused(), static_cast<Control*>(&c.box));  // first in tab order after the load
        c.ok.setFocus();
        c.ok.setVisible(false);
        QCOMPARE(run.probe.focused(), static_cast<Control*>(&c.other));
        c.box.setEnabled(false);
        c.box.setFocus();  // cannot take the focus: ignored
        QCOMPARE(run.probe.focused(), static_cast<Control*>(&c.other));
    }
};

QTEST_GUILESS_MAIN(tst_model)
#include "tst_model.moc"
