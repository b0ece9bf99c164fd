#pragma once

#include "forms/form.h"
#include "game/module1.h"
#include "session.h"

// The phrase window. (Placeholder with the final constructor.)
struct frmWordControls : forms::ControlSet {
    explicit frmWordControls(forms::Form&) {}
};

class frmWord : public forms::FormWith<frmWordControls> {
public:
    frmWord(forms::Application& app, Module1& state, const Windows& others)
        : FormWith(app, QStringLiteral("frmWord")), module1(state), windows(others)
    {
    }

private:
    Module1& module1;
    const Windows& windows;
};
