// The production clock, on real time: the one test that waits for the wall clock, as the clock under
// test is real. Its timers wake on one 20 ms grid, keep their interval on average, drop the ticks they
// missed and never fire once stopped. The bounds are generous (10 %): a loaded machine wakes late.
#include "forms/application.h"
#include "forms/qt/qt_clock.h"
#include "harness.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

using namespace forms;

namespace {

constexpr qint64 kGridMs = 20;

enum class Stop { Disable, ZeroInterval, Unload };

struct TwoTimers : ControlSet {
    explicit TwoTimers(Form& form) : a(form, QStringLiteral("a")), b(form, QStringLiteral("b")) {}
    Timer a;
    Timer b;
};

// When each timer ticked: a tick that records changes something.
struct TickTimes {
    std::vector<qint64> aTicks, bTicks;
    bool operator==(const TickTimes&) const = default;
};

// Records when each timer ticks, in ms since just before the clock began.
class Ticking : public FormWith<TwoTimers, TickTimes> {
public:
    Ticking(Application& app, const QElapsedTimer& since) : FormWith(app, QStringLiteral("ticking")), since_(since) {}
    int aInterval = 0, bInterval = 0;
    std::function<void()> onA, onB;

protected:
    void Form_Load() override
    {
        c->a.setInterval(aInterval);
        c->b.setInterval(bInterval);
        c->a.onTimer = [this] {
            aTicks.push_back(since_.elapsed());
            if (onA)
                onA();
        };
        c->b.onTimer = [this] {
            bTicks.push_back(since_.elapsed());
            if (onB)
                onB();
        };
    }

private:
    const QElapsedTimer& since_;
};

QElapsedTimer startedNow()
{
    QElapsedTimer timer;
    timer.start();
    return timer;
}

// The stopwatch starts before the clock, so that the clock's grid points read as multiples of 20 ms on it.
struct Rig {
    QElapsedTimer since = startedNow();
    qt::QtClock clock;
    ScriptedMessageBoxes boxes;
    FixedRandom random;
    Application app{clock, boxes, random};
    Ticking form{app, since};

    // Lets the event loop run for ms of real time.
    void run(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
};

// How late each tick came after the grid point before it; the median, so that one wake-up that the
// machine delayed does not decide.
qint64 medianLateness(const std::vector<qint64>& ticks)
{
    if (ticks.empty())
        return kGridMs;
    std::vector<qint64> late;
    for (qint64 tick : ticks)
        late.push_back(tick % kGridMs);
    std::nth_element(late.begin(), late.begin() + std::ptrdiff_t(late.size() / 2), late.end());
    return late[late.size() / 2];
}

}  // namespace

Q_DECLARE_METATYPE(Stop)

class TestQtClock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void timersTickOnTheGrid_data();
    void timersTickOnTheGrid();
    void aStoppedTimerNeverFires_data();
    void aStoppedTimerNeverFires();
    void aTimerStoppedInAnothersTickDoesNotFireInThatWakeUp_data();
    void aTimerStoppedInAnothersTickDoesNotFireInThatWakeUp();
    void aLateWakeUpFiresOnceNotOncePerMissedTick();
};

// Qt warns of a wake-up armed with a negative delay (a deadline passed during a long tick), and starts
// none: every run here must pass without a single warning.
void TestQtClock::init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("."))); }

void TestQtClock::timersTickOnTheGrid_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("runMs");
    QTest::addColumn<int>("expectedTicks");
    QTest::newRow("75 ms keeps its interval") << 75 << 2100 << 28;
    QTest::newRow("30 ms keeps its interval on average") << 30 << 1200 << 40;
    QTest::newRow("10 ms ticks once a grid step") << 10 << 1000 << 50;
}

void TestQtClock::timersTickOnTheGrid()
{
    QFETCH(int, interval);
    QFETCH(int, runMs);
    QFETCH(int, expectedTicks);
    Rig rig;
    rig.form.aInterval = interval;
    rig.form.show();
    rig.run(runMs);

    const auto ticks = int(rig.form.aTicks.size());
    QVERIFY2(qAbs(ticks - expectedTicks) * 10 <= expectedTicks,
             qPrintable(QStringLiteral("%1 ticks, expected %2").arg(ticks).arg(expectedTicks)));
    QVERIFY2(medianLateness(rig.form.aTicks) < 5,
             qPrintable(QStringLiteral("ticks %1 ms after the grid").arg(medianLateness(rig.form.aTicks))));
}

void TestQtClock::aStoppedTimerNeverFires_data()
{
    QTest::addColumn<Stop>("stop");
    QTest::addColumn<int>("stopAfterMs");  // 0: before its first tick
    QTest::newRow("Enabled off before its first tick") << Stop::Disable << 0;
    QTest::newRow("Enabled off after some ticks") << Stop::Disable << 150;
    QTest::newRow("Interval 0 after some ticks") << Stop::ZeroInterval << 150;
    // The timers are destroyed with the window: a tick that still came would use a freed timer.
    QTest::newRow("its window unloaded after some ticks") << Stop::Unload << 150;
}

void TestQtClock::aStoppedTimerNeverFires()
{
    QFETCH(Stop, stop);
    QFETCH(int, stopAfterMs);
    Rig rig;
    rig.form.aInterval = 20;  // goes on, unless its window goes
    rig.form.bInterval = 20;
    rig.form.show();
    std::optional<qint64> stoppedAt;
    const auto stopB = [&] {
        stoppedAt = rig.since.elapsed();
        if (stop == Stop::Unload) {
            rig.form.unload();  // its timers go with it
            return;
        }
        Timer& b = rig.form.controls().b;
        if (stop == Stop::Disable)
            b.setEnabled(false);
        else
            b.setInterval(0);
        QVERIFY(!rig.clock.isRunning(b));  // gone from the clock, not merely refused by the model
    };
    QObject context;
    if (stopAfterMs == 0)
        stopB();
    else
        QTimer::singleShot(stopAfterMs, Qt::PreciseTimer, &context, stopB);
    rig.run(stopAfterMs + 300);

    QVERIFY(stoppedAt);
    const auto& aTicks = rig.form.aTicks;
    const auto& bTicks = rig.form.bTicks;
    QVERIFY(!aTicks.empty());
    QCOMPARE(bTicks.size() >= 3, stopAfterMs > 0);
    for (qint64 tick : bTicks)
        QVERIFY2(tick <= *stoppedAt, qPrintable(QStringLiteral("b ticked at %1 ms, stopped at %2 ms").arg(tick).arg(*stoppedAt)));
    if (stop == Stop::Unload)
        QVERIFY(aTicks.back() <= *stoppedAt);
    else
        QVERIFY(aTicks.back() > *stoppedAt + 200);  // the clock went on
}

void TestQtClock::aTimerStoppedInAnothersTickDoesNotFireInThatWakeUp_data()
{
    QTest::addColumn<bool>("startedAgain");
    QTest::newRow("stopped") << false;
    QTest::newRow("stopped and started again") << true;
}

// Both are due at the same wake-up. Whichever ticks first stops the other (and may start it again):
// the other does not tick in that wake-up, and a timer started again first ticks a whole interval on.
void TestQtClock::aTimerStoppedInAnothersTickDoesNotFireInThatWakeUp()
{
    QFETCH(bool, startedAgain);
    Rig rig;
    rig.form.aInterval = 40;
    rig.form.bInterval = 40;
    std::optional<qint64> firstTick;
    const auto stopOther = [&](Timer& other) {
        if (firstTick)
            return;
        firstTick = rig.since.elapsed();
        other.setEnabled(false);
        if (startedAgain)
            other.setEnabled(true);
    };
    rig.form.onA = [&] { stopOther(rig.form.controls().b); };
    rig.form.onB = [&] { stopOther(rig.form.controls().a); };
    rig.form.show();
    rig.run(300);

    QVERIFY(firstTick);
    const bool aFirst = !rig.form.aTicks.empty() && rig.form.aTicks.front() == *firstTick;
    const auto& other = aFirst ? rig.form.bTicks : rig.form.aTicks;
    if (!startedAgain) {
        QVERIFY2(other.empty(), qPrintable(QStringLiteral("the stopped one ticked %1 times").arg(other.size())));
        return;
    }
    QVERIFY(!other.empty());
    QVERIFY2(other.front() >= *firstTick + 35,
             qPrintable(QStringLiteral("started again at %1 ms, ticked at %2 ms").arg(*firstTick).arg(other.front())));
}

// a's first tick holds the thread for 300 ms, as a slow handler would; b (every 20 ms) then ticks once
// for the fifteen steps it missed, and goes on on its grid.
void TestQtClock::aLateWakeUpFiresOnceNotOncePerMissedTick()
{
    Rig rig;
    rig.form.aInterval = 100;
    rig.form.bInterval = 20;
    std::optional<qint64> blockEnded;
    rig.form.onA = [&] {
        if (blockEnded)
            return;
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < 300) {
            // busy, as a slow handler is
        }
        blockEnded = rig.since.elapsed();
    };
    rig.form.show();
    rig.run(600);

    QVERIFY(blockEnded);
    const auto& ticks = rig.form.bTicks;
    const auto soonAfter = std::count_if(ticks.begin(), ticks.end(), [&](qint64 tick) {
        return tick >= *blockEnded && tick < *blockEnded + 10;
    });
    QVERIFY2(soonAfter <= 2, qPrintable(QStringLiteral("b ticked %1 times just after the hold").arg(soonAfter)));
    QVERIFY(ticks.back() > *blockEnded + 100);
}

QTEST_GUILESS_MAIN(TestQtClock)
#include "tst_qt_clock.moc"
