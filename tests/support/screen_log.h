#pragma once

#include "forms/application.h"
#include "game/module1.h"

#include <QStringList>

#include <memory>
#include <vector>

// A view factory that writes down, in order, what reaches the screen of each window (shown, enabled,
// disabled, released), with the phrase stored at that moment. Create it before the run: the run's
// windows release their views when they go.
class ScreenLog : public forms::ViewFactory {
public:
    ScreenLog();
    ~ScreenLog() override;

    QStringList entries;
    const Module1* state = nullptr;

    forms::FormView* createView(forms::Form& form) override;

private:
    class View;
    std::vector<std::unique_ptr<View>> views_;
};
