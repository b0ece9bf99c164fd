#pragma once

#include "forms/form.h"
#include "game/module1.h"
#include "phrase/phrase_dialog.h"
#include "windows.h"

// The whole-answer window's controls, created afresh at every load in their designed state: the shape
// behind the labels, then the widgets above them.
struct frmWTimeControls : forms::ControlSet {
    explicit frmWTimeControls(forms::Form& form);

    forms::Shape Shape1;
    forms::Label Label1;
    forms::Label Label4;
    forms::Label lblLettersLimit;

    forms::TextBox txtWord;
    forms::CommandButton cmdOk;
    forms::CommandButton cmdCancel;

    forms::Timer Timer1;
};

// The dialog in which a player proposes the whole answer at once. "OK" asks for confirmation, since a
// wrong answer loses the game, and on Yes leaves the answer pending for the board's verdict;
// "CANCELAR" goes back to the board with nothing stored.
// The window's own fields are those of its entry.
class frmWTime : public PhraseDialog<frmWTimeControls> {
public:
    frmWTime(forms::Application& app, Module1& state, const Windows& others);

    static QString confirmationPrompt();

protected:
    void designForm() override;
    void Form_Load() override;

private:
    void wireHandlers();

    void txtWord_KeyPress(std::int16_t& KeyAscii);
    void txtWord_DblClick();
    void Timer1_Timer();
    void cmdOk_Click() override;
    void confirmAnswer();
    void cmdCancel_Click();

    Module1& module1;
};
