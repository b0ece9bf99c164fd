#pragma once

#include "forms/form.h"
#include "game/module1.h"
#include "session.h"

// The game board. (Being written: this is a placeholder with the final constructor.)
struct frmRopewellControls : forms::ControlSet {
    explicit frmRopewellControls(forms::Form&) {}
};

class frmRopewell : public forms::FormWith<frmRopewellControls> {
public:
    frmRopewell(forms::Application& app, Module1& state, const Windows& others)
        : FormWith(app, QStringLiteral("frmRopewell")), module1(state), windows(others)
    {
    }

private:
    Module1& module1;
    const Windows& windows;
};
