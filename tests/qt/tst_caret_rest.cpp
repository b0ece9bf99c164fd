// The caret stops blinking after a rest without input and blinks again at the next key or click. The
// rest is not waited for: its timer is checked as armed, and its end run at once.
#include "forms/qt/caret_rest.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>

#include <functional>

using namespace forms::qt;

namespace {

// Whether the box has the blink timer of its caret: a timer of half the flash time on the box or on
// the line control inside it.
bool blinking(QLineEdit& edit, int flashTime)
{
    QList<QObject*> objects = edit.findChildren<QObject*>();
    objects.append(&edit);
    for (QObject* object : objects)
        for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(object))
            if (timer.interval == flashTime / 2)
                return true;
    return false;
}

}  // namespace

class tst_caret_rest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QGuiApplication::styleHints()->setCursorFlashTime(1000); }

    void theCaretRestsAndWakesAtInput_data()
    {
        QTest::addColumn<std::function<void(QLineEdit&)>>("input");
        QTest::newRow("a key") << std::function<void(QLineEdit&)>([](QLineEdit& edit) { QTest::keyClick(&edit, Qt::Key_A); });
        QTest::newRow("a click") << std::function<void(QLineEdit&)>([](QLineEdit& edit) { QTest::mouseClick(&edit, Qt::LeftButton); });
    }
    void theCaretRestsAndWakesAtInput()
    {
        QFETCH(std::function<void(QLineEdit&)>, input);
        QLineEdit edit;
        edit.show();
        edit.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        edit.setFocus();
        QVERIFY(edit.hasFocus());
        QVERIFY(blinking(edit, 1000));

        CaretRest rest;
        QCOMPARE(rest.restDelay(), std::chrono::milliseconds(10000));
        QVERIFY(rest.restPending());
        rest.restNow();
        QVERIFY(rest.resting());
        QVERIFY(!rest.restPending());
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
        QVERIFY(!blinking(edit, 1000));

        input(edit);
        QVERIFY(!rest.resting());
        QVERIFY(rest.restPending());  // the next rest, ten seconds on
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 1000);
        QVERIFY(blinking(edit, 1000));
    }

    // Input before the rest puts it off; the rest ends with the program as the desktop had it.
    void inputPutsTheRestOffAndTheEndGivesTheBlinkBack()
    {
        QLineEdit edit;
        {
            CaretRest rest(std::chrono::milliseconds(50));
            QTest::keyClick(&edit, Qt::Key_B);
            QVERIFY(rest.restPending());
            QVERIFY(!rest.resting());
            rest.restNow();
            QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
        }
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 1000);
    }
};

QTEST_MAIN(tst_caret_rest)
#include "tst_caret_rest.moc"
