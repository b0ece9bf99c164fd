#pragma once

#include "forms/application.h"
#include "game/module1.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// A view factory that writes down, in order, what reaches the screen of each window (shown, enabled,
// disabled, released), with one text of the game state at that moment: the phrase, unless field says
// otherwise. Create it before the run: the run's windows release their views when they go.
class ScreenLog : public forms::ViewFactory {
public:
    ScreenLog();
    ~ScreenLog() override;

    QStringList entries;
    const Module1* state = nullptr;
    QString Module1::*field = &Module1::Frase_Secreta;
    // Sees every change of a control that reaches a view, e.g. to follow a picture as it is replaced.
    std::function<void(forms::Control&)> onControlChanged;
    int count(const QString& entry) const { return int(entries.count(entry)); }

    forms::FormView* createView(forms::Form& form) override;

private:
    class View;
    std::vector<std::unique_ptr<View>> views_;
};
