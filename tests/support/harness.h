#pragma once

#include "forms/application.h"
#include "forms/message_boxes.h"
#include "forms/random_source.h"
#include "forms/virtual_clock.h"
#include "session.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

// Message boxes answered from a script. A box nobody scripted, or one that differs from the script,
// fails the running test.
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
    void expect(Expected box) { script_.push_back(std::move(box)); }
    forms::MsgAnswer show(const forms::MessageBoxRequest& request) override;
    bool scriptDone() const { return script_.empty(); }
    const std::vector<forms::MessageBoxRequest>& shown() const { return shown_; }

private:
    std::deque<Expected> script_;
    std::vector<forms::MessageBoxRequest> shown_;
};

// Random numbers given by the test; each reseed is counted.
class FixedRandom : public forms::RandomSource {
public:
    void reseed(std::int64_t) override { ++reseeds; }
    double next() override;
    std::deque<double> values;
    int reseeds = 0;
};

// A whole run on virtual time with no display.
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
    void tick(int ms)
    {
        app.noteChange();
        clock.advance(ms);
    }
    // The board opened as "CONTINUAR>>>" opens it: the turn at player 1, the first theme.
    void openBoard();
    // Types each character through the box's key handling, as the keyboard would; fails the test
    // when the box cannot take input.
    void type(forms::TextBox& box, const QString& text);
    void click(forms::Control& control);  // fails the test when the control cannot be clicked
};
