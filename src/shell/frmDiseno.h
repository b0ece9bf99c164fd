#pragma once

#include "forms/form.h"
#include "game/module1.h"
#include "windows.h"

#include <cstdint>

// The design window's controls, created afresh at every load in their designed state: the frame, the
// six preview cells with their underlines in front, then the widgets.
struct frmDisenoControls : forms::ControlSet {
    explicit frmDisenoControls(forms::Form& form);

    forms::Shape Shape1;
    forms::ControlArray<forms::Label, 6> Label;
    forms::ControlArray<forms::Line, 6> Line;

    forms::OptionButton Option1;
    forms::OptionButton Option2;
    forms::OptionButton Option3;
    forms::CommandButton cmdOk;
};

// The choice of the letter cells' design. Each pick is stored in Module1 at once and painted on the
// preview; the board, disabled behind this window, follows through its own painter. "ACEPTAR" is the
// only way out: the window has no close box, and a close button that a window manager draws anyway
// acts as "ACEPTAR".
class frmDiseno : public forms::FormWith<frmDisenoControls, forms::NoVars> {
public:
    frmDiseno(forms::Application& app, Module1& state, const Windows& others);

protected:
    void designForm() override;
    void Form_Load() override;

private:
    void wireHandlers();
    void paintPreview(std::int16_t design);

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void cmdOk_Click();

    Module1& module1;
    const Windows& windows;
};
