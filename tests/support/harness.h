#pragma once

#include "forms/application.h"
#include "forms/message_boxes.h"
#include "forms/random_source.h"
#include "forms/virtual_clock.h"
#include "session.h"

#include <QByteArray>
#include <QString>
#include <QTest>

#include <deque>
#include <functional>
#include <optional>
#include <source_location>
#include <vector>

// What one step of a test's driving came to: done, or what the step expected beside what came. A test checks
// it with STEP; a helper made of steps hands a failed one back with PASS_ON. Nothing is thrown: QtTest 6.4
// ends the whole program on an exception, and a box's failure would unwind through the windows' handlers.
class [[nodiscard]] Step {
public:
    Step() = default;
    static Step failed(const QString& what);
    explicit operator bool() const { return what_.isEmpty(); }
    const char* what() const { return what_.constData(); }

private:
    QByteArray what_;
};

// Fails the test at the line of the step and ends it there. A check that already failed inside the step
// (in a box's whileOpen) has been reported where it stands; the test only ends.
#define STEP(step)                                                                                                   \
    do {                                                                                                             \
        if (const Step step_ = (step); !step_) {                                                                     \
            if (!QTest::currentTestFailed())                                                                         \
                QTest::qFail(step_.what(), __FILE__, __LINE__);                                                      \
            return;                                                                                                  \
        }                                                                                                            \
    } while (false)

// In a helper that returns a Step: a failed step goes back to the test, which reports it at its own line.
#define PASS_ON(step)                                                                                                \
    do {                                                                                                             \
        if (Step step_ = (step); !step_)                                                                             \
            return step_;                                                                                            \
    } while (false)

// Message boxes answered from a script. A box nobody scripted, or one that differs from the script, is kept
// with where it was expected; the step that brought it, or scriptDone(), reports it, and the harness drives
// nothing after it.
class ScriptedMessageBoxes : public forms::MessageBoxes {
public:
    struct Expected {
        QString prompt;
        QString title;
        forms::MsgButtons buttons;
        forms::MsgIcon icon;
        forms::MsgAnswer answer;
        std::function<void()> whileOpen;  // runs while the box waits, e.g. to let time pass
    };
    ~ScriptedMessageBoxes() override;
    void expect(Expected box, std::source_location where = std::source_location::current());
    forms::MsgAnswer show(const forms::MessageBoxRequest& request) override;
    // Every scripted box came as scripted, and no other.
    Step scriptDone();
    // The first box that came otherwise than scripted; taking it marks it reported.
    std::optional<QString> takeMismatch();
    bool mismatched() const { return mismatch_.has_value(); }
    const std::vector<forms::MessageBoxRequest>& shown() const { return shown_; }

private:
    struct Scripted {
        Expected box;
        std::source_location where;
    };
    std::deque<Scripted> script_;
    std::vector<forms::MessageBoxRequest> shown_;
    std::optional<QString> mismatch_;
    bool reported_ = false;
    std::source_location mismatchWhere_;
};

// Random numbers given by the test; each reseed is counted.
class FixedRandom : public forms::RandomSource {
public:
    void reseed(std::int64_t) override { ++reseeds; }
    double next() override;
    std::deque<double> values;
    int reseeds = 0;
};

// A whole run on virtual time with no display. Once a step has failed, the harness drives nothing more: its
// steps give back that failure and time stands still.
struct Harness {
    Harness();
    ~Harness();

    forms::VirtualClock clock;
    ScriptedMessageBoxes boxes;
    FixedRandom random;
    forms::Application app{clock, boxes, random};
    Session session{app};
    Module1& m = session.module1;

    // Time passes. A test writes Module1 or a window's fields between its steps, as another window's
    // handler would: the run hears of that as of an input, so that no timer sleeps through it.
    void tick(int ms);
    // One interval of the timer: the time in which it ticks once, whatever it is designed to be.
    void tickTimer(const forms::Timer& timer, int times = 1) { tick(timer.interval() * times); }
    // The board opened as "CONTINUAR>>>" opens it: the turn at player 1, the first theme.
    void openBoard();
    // Types each character through the box's key handling, as the keyboard would.
    Step type(forms::TextBox& box, const QString& text);
    Step click(forms::Control& control);
    Step enter(forms::TextBox& box);  // Enter in the box
    Step paste(forms::TextBox& box, const QString& text);  // the box's whole text, the caret at its end
    // After input that reached the windows some other way (the screen tests'): the boxes it brought came as
    // scripted, and no check failed while one was open.
    Step afterInput(const QString& input);
    // A failure ended the driving: a box's, or a check's inside a box.
    bool stopped() const { return QTest::currentTestFailed() || boxes.mismatched(); }
    Step stoppedBefore(const QString& input);
};
