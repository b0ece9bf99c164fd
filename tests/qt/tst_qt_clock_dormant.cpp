// The production clock with dormant timers, on time moved by hand: it arms no wake-up for a timer whose
// tick changed nothing, and after a change the timer ticks at the grid point where it would have ticked
// without skipping, never at the next one after the change.
#include "forms/application.h"
#include "forms/qt/qt_clock.h"
#include "harness.h"

#include <QTest>

#include <vector>

using namespace forms;

namespace {

struct PollControls : ControlSet {
    explicit PollControls(Form& form)
        : shown(form, QStringLiteral("shown")), set(form, QStringLiteral("set")), poll(form, QStringLiteral("poll")),
          counter(form, QStringLiteral("counter"))
    {
        counter.setEnabled(false);
    }
    Label shown;
    CommandButton set;
    Timer poll;
    Timer counter;
};

struct PollVars {
    int source = 0;
    int count = 0;
    bool operator==(const PollVars&) const = default;
};

class Poll : public FormWith<PollControls, PollVars> {
public:
    using FormWith::FormWith;
    int interval = 0;
    int counterInterval = 0;
    const std::int64_t* now = nullptr;
    std::vector<std::int64_t> shownAt;  // when the caption took a new value; the ticks do not read it

protected:
    void Form_Load() override
    {
        c->poll.setInterval(interval);
        c->counter.setInterval(counterInterval);
        c->counter.setEnabled(counterInterval > 0);
        c->poll.onTimer = [this] {
            const QString text = QString::number(source);
            if (c->shown.caption() != text)
                shownAt.push_back(*now);
            c->shown.setCaption(text);
        };
        c->counter.onTimer = [this] { ++count; };
        c->set.onClick = [this] { ++source; };
    }
};

struct Rig {
    explicit Rig(bool skip)
    {
        app.setSkipIdleTicks(skip);
        form.now = &now;
    }
    std::int64_t now = 0;
    qt::QtClock clock{[this] { return now; }};
    ScriptedMessageBoxes boxes;
    FixedRandom random;
    Application app{clock, boxes, random};
    Poll form{app, QStringLiteral("poll")};

    // Runs every wake-up armed up to `until`, at its time.
    int runUntil(std::int64_t until)
    {
        int wakeUps = 0;
        for (auto at = clock.nextWakeUp(); at && *at <= until; at = clock.nextWakeUp()) {
            now = *at;
            clock.wake();
            ++wakeUps;
        }
        now = until;
        return wakeUps;
    }
};

}  // namespace

class TestQtClockDormant : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The poll shows its state at its first tick, changes nothing at the second and sleeps; a click
    // comes `changeAt` ms in.
    void aChangeIsSeenOnTheTimersOwnGrid_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("counterInterval");  // 0: none
        QTest::addColumn<int>("changeAt");
        QTest::addColumn<qint64>("seenAt");
        QTest::newRow("500 ms, a change 1.3 intervals after it slept") << 500 << 0 << 1650 << qint64(2000);
        QTest::newRow("500 ms, a change just before a tick") << 500 << 0 << 1999 << qint64(2000);
        QTest::newRow("500 ms, a change many intervals later") << 500 << 0 << 4321 << qint64(4500);
        // 30 ms off the 20 ms grid: due at 90 (woken at 100), 120, 150 (woken at 160), ...
        QTest::newRow("30 ms off the grid") << 30 << 0 << 1005 << qint64(1020);
        QTest::newRow("10 ms, once a grid step") << 10 << 0 << 1005 << qint64(1020);
        // A 70 ms counter wakes the clock, and the sleeping poll's deadline moves on in its wake-ups.
        QTest::newRow("500 ms beside a counter") << 500 << 70 << 1650 << qint64(2000);
    }
    void aChangeIsSeenOnTheTimersOwnGrid()
    {
        QFETCH(int, interval);
        QFETCH(int, counterInterval);
        QFETCH(int, changeAt);
        QFETCH(qint64, seenAt);
        std::vector<std::int64_t> seen[2];
        for (const bool skip : {false, true}) {
            Rig rig(skip);
            rig.form.interval = interval;
            rig.form.counterInterval = counterInterval;
            rig.form.show();
            rig.runUntil(3 * std::max(interval, 20));
            if (skip && counterInterval == 0)
                QVERIFY(!rig.clock.nextWakeUp());  // asleep: nothing armed
            rig.runUntil(changeAt);
            QVERIFY(rig.app.click(rig.form.controls().set));
            rig.runUntil(changeAt + 2 * interval);
            seen[skip] = rig.form.shownAt;
        }
        QCOMPARE(seen[true], seen[false]);
        QCOMPARE(seen[true].size(), std::size_t(2));
        QCOMPARE(seen[true].back(), seenAt);
    }

    // From the tick that slept to the change, no wake-up at all.
    void aSleepingTimerWakesNothing()
    {
        Rig rig(true);
        rig.form.interval = 10;
        rig.form.show();
        QCOMPARE(rig.runUntil(100), 2);  // the tick that shows, the tick that changes nothing
        QCOMPARE(rig.runUntil(60000), 0);
        QVERIFY(rig.app.click(rig.form.controls().set));
        QCOMPARE(rig.runUntil(60100), 2);
    }
};

QTEST_GUILESS_MAIN(TestQtClockDormant)
#include "tst_qt_clock_dormant.moc"
