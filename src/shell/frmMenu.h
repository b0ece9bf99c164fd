#pragma once

#include "forms/form.h"
#include "game/module1.h"
#include "windows.h"

// The player-count window's controls, created afresh at every load in their designed state: the labels
// beneath, then the widgets, the count box above the "4+" option it covers.
struct frmMenuControls : forms::ControlSet {
    explicit frmMenuControls(forms::Form& form);

    forms::Label Label1;
    forms::Label Label2;

    forms::OptionButton Option1;
    forms::OptionButton Option2;
    forms::OptionButton Option3;
    forms::OptionButton Option4;
    forms::TextBox txtCant;
    forms::CommandButton cmdOk;

    forms::Timer tmrPlayers;
};

// How many players take turns: "Libre", "2", "3" or "4+" with a typed count. The count lives only in
// Module1, which the window keeps equal to the choice on screen; "CONTINUAR>>>" opens the board.
class frmMenu : public forms::FormWith<frmMenuControls, forms::NoVars> {
public:
    frmMenu(forms::Application& app, Module1& state, const Windows& others);

protected:
    void designForm() override;
    void Form_Load() override;

private:
    void wireHandlers();
    void widenOption4();
    void narrowOption4();

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void tmrPlayers_Timer();
    void cmdOk_Click();

    Module1& module1;
    const Windows& windows;
};
