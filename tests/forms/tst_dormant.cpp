// Ticks that changed nothing are skipped until something changes, and nobody can tell: every change
// is seen at the same tick as without skipping.
#include "forms/application.h"
#include "forms/virtual_clock.h"
#include "harness.h"

#include <QTest>

#include <functional>
#include <vector>

using namespace forms;

namespace {

struct PollControls : ControlSet {
    explicit PollControls(Form& form)
        : shown(form, QStringLiteral("shown")), box(form, QStringLiteral("box")), set(form, QStringLiteral("set")),
          other(form, QStringLiteral("other")), poll(form, QStringLiteral("poll")),
          counter(form, QStringLiteral("counter")), writer(form, QStringLiteral("writer"))
    {
        box.setTabIndex(1);
        set.setTabIndex(2);
        other.setTabIndex(3);
        poll.setInterval(100);
        counter.setInterval(50);
        counter.setEnabled(false);
        writer.setInterval(350);
        writer.setEnabled(false);
    }
    Label shown;
    TextBox box;
    CommandButton set;
    CommandButton other;
    Timer poll;     // shows `source` and the outside state in `shown`
    Timer counter;  // counts: changes something at every tick
    Timer writer;   // writes `source`, or the outside state, once
};

struct PollVars {
    int source = 0;
    int count = 0;
    bool operator==(const PollVars&) const = default;
};

// What the test observes lives outside the variables on purpose: the ticks must not read it.
class Poll : public FormWith<PollControls, PollVars> {
public:
    using FormWith::FormWith;
    int* outside = nullptr;
    bool writesOutside = false;  // what the writer writes, fixed before the load
    int pollCalls = 0;
    std::vector<std::int64_t> shownChangedAt;
    std::function<void()> onSet;

protected:
    void Form_Load() override
    {
        c->poll.onTimer = [this] {
            ++pollCalls;
            const QString text = QStringLiteral("%1/%2").arg(source).arg(*outside);
            if (c->shown.caption() != text)
                shownChangedAt.push_back(app().clock().nowMs());
            c->shown.setCaption(text);
        };
        c->counter.onTimer = [this] { ++count; };
        c->writer.onTimer = [this] {
            if (writesOutside)
                *outside = 7;
            else
                source = 7;
        };
        c->set.onClick = [this] {
            if (onSet)
                onSet();
        };
    }
};

struct Run {
    explicit Run(bool skip)
    {
        app.setSkipIdleTicks(skip);
        app.watch(outsideWatch);
        form.outside = &outside;
        second.outside = &outside;
    }
    ~Run() { app.unwatch(outsideWatch); }
    int outside = 0;  // stands for Module1
    WatchedValue<int> outsideWatch{outside};
    VirtualClock clock;
    ScriptedMessageBoxes boxes;
    FixedRandom random;
    Application app{clock, boxes, random};
    Poll form{app, QStringLiteral("poll")};
    Poll second{app, QStringLiteral("second")};
};

enum class Change { Property, VariableByClick, OutsideByClick, Focus, Load, MessageBox, AnotherTimer, OutsideByTimer,
                    SameValue };

}  // namespace

Q_DECLARE_METATYPE(Change)

class tst_dormant : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The poll shows its state at 100 ms and sleeps from its tick at 200 ms; a change at 430 ms is shown
    // at 500 ms, its own next grid point, as without skipping.
    void aChangeIsSeenAtTheSameTickAsWithoutSkipping_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("shows");  // the change reaches the caption
        QTest::addColumn<int>("callsWhenSkipping");
        // Woken at 500 ms, the poll sleeps again after its first tick that shows nothing new.
        QTest::newRow("a property") << Change::Property << false << 3;
        QTest::newRow("a variable, in a click") << Change::VariableByClick << true << 4;
        QTest::newRow("watched state outside, in a click") << Change::OutsideByClick << true << 4;
        QTest::newRow("the focus") << Change::Focus << false << 3;
        QTest::newRow("a message box") << Change::MessageBox << false << 3;
        // The other window's poll shows its state at 530 ms, which wakes this one for 600 ms.
        QTest::newRow("another window's load") << Change::Load << false << 4;
        // The writer ticks at 350 ms: the poll wakes and shows it at 400 ms.
        QTest::newRow("another timer's tick") << Change::AnotherTimer << true << 4;
        QTest::newRow("another timer's tick, on watched state outside") << Change::OutsideByTimer << true << 4;
        // A setter that changes nothing moves nothing: the poll sleeps on.
        QTest::newRow("a setter that changes nothing") << Change::SameValue << false << 2;
    }
    void aChangeIsSeenAtTheSameTickAsWithoutSkipping()
    {
        QFETCH(Change, change);
        QFETCH(bool, shows);
        QFETCH(int, callsWhenSkipping);
        std::vector<std::int64_t> seen[2];
        for (const bool skip : {false, true}) {
            Run run(skip);
            Poll& form = run.form;
            form.show();
            form.onSet = [&] {
                if (change == Change::VariableByClick)
                    form.source = 3;
                if (change == Change::OutsideByClick)
                    run.outside = 3;
                if (change == Change::MessageBox)
                    run.boxes.expect({QStringLiteral("?"), QString(), MsgButtons::Ok, MsgIcon::None, MsgAnswer::Ok, {}});
                if (change == Change::MessageBox)
                    (void)form.msgBox(QStringLiteral("?"), MsgButtons::Ok, MsgIcon::None, QString());
            };
            form.writesOutside = change == Change::OutsideByTimer;
            if (change == Change::AnotherTimer || change == Change::OutsideByTimer)
                form.controls().writer.setEnabled(true);
            run.clock.advance(300);
            const std::uint64_t revision = run.app.revision();
            run.clock.advance(130);
            const bool timerWrites = change == Change::AnotherTimer || change == Change::OutsideByTimer;
            if (!timerWrites)
                QCOMPARE(run.app.revision(), revision);  // nothing changed while it slept
            switch (change) {
            case Change::Property: form.controls().other.setCaption(QStringLiteral("x")); break;
            case Change::VariableByClick:
            case Change::OutsideByClick:
            case Change::MessageBox: QVERIFY(run.app.click(form.controls().set)); break;
            case Change::Focus: QVERIFY(run.app.focus(form.controls().other)); break;
            case Change::Load: run.second.show(); break;
            case Change::AnotherTimer:
            case Change::OutsideByTimer: break;
            case Change::SameValue: form.controls().shown.setCaption(form.controls().shown.caption()); break;
            }
            if (change == Change::SameValue)
                QCOMPARE(run.app.revision(), revision);
            run.clock.advance(270);
            QVERIFY(run.boxes.scriptDone());
            QCOMPARE(form.pollCalls, skip ? callsWhenSkipping : 7);
            seen[skip] = form.shownChangedAt;
        }
        QCOMPARE(seen[true], seen[false]);
        const bool timerWrites = change == Change::AnotherTimer || change == Change::OutsideByTimer;
        const std::vector<std::int64_t> expected = timerWrites ? std::vector<std::int64_t>{100, 400}
                                                   : shows ? std::vector<std::int64_t>{100, 500}
                                                           : std::vector<std::int64_t>{100};
        QCOMPARE(seen[true], expected);
    }

    // A counter changes its variables at every tick, so it never sleeps, and it keeps the poll awake.
    void aCounterNeverSleeps()
    {
        Run run(true);
        run.form.show();
        run.form.controls().counter.setEnabled(true);
        run.clock.advance(1000);
        QCOMPARE(run.form.count, 20);
        QCOMPARE(run.form.pollCalls, 10);
    }

    // A timer stopped and started again while it slept starts afresh and ticks.
    void aTimerArmedAgainWakes()
    {
        Run run(true);
        run.form.show();
        run.clock.advance(250);
        QCOMPARE(run.form.pollCalls, 2);
        run.form.controls().poll.setInterval(200);
        run.clock.advance(200);
        QCOMPARE(run.form.pollCalls, 3);
    }
};

QTEST_GUILESS_MAIN(tst_dormant)
#include "tst_dormant.moc"
