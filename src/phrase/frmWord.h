#pragma once

#include "forms/form.h"
#include "game/module1.h"
#include "phrase/phrase_dialog.h"
#include "windows.h"

#include <QString>

#include <cstdint>

// The phrase window's controls, created afresh at every load in their designed state. Labels, shapes and
// the line are declared back to front, since that order is their stacking; the widgets lie above them.
struct frmWordControls : forms::ControlSet {
    explicit frmWordControls(forms::Form& form);

    forms::Shape Shape1;
    forms::Label Label1;
    forms::Label lblLettersLimit;
    forms::Shape Shape2;
    forms::Line Line2;
    forms::Label Label3;
    forms::Label Label2;
    forms::Shape Shape3;
    forms::Shape Shape4;
    forms::Label lblTheme;
    forms::Shape Shape5;
    forms::Label Label4;

    forms::TextBox txtWord;
    forms::CheckBox Check1;
    forms::CommandButton cmdOk;
    forms::OptionButton Option1;
    forms::OptionButton Option2;
    forms::CommandButton cmdOther;
    forms::CommandButton cmdIzq;
    forms::CommandButton cmdDer;

    forms::Timer Timer1;
};

// The window's own fields besides those of its entry; they outlive the controls, and a load sets only
// Rango_Azar and Ocultada_Una_Vez. A tick reads nothing else but the controls and Module1.
struct frmWordVars : PhraseEntry {
    std::int16_t Espacios = 0;
    std::int16_t Rango_Azar = 0;
    std::int16_t Ocultada_Una_Vez = kFalse;

    bool operator==(const frmWordVars&) const = default;
};

// The dialog in which the secret word or phrase is typed ("LIBRE") or drawn from the bank ("AL AZAR").
// Its only exit is "OK" with a valid phrase, which stores it in Module1 and hands back to the board.
class frmWord : public PhraseDialog<frmWordControls, frmWordVars> {
public:
    frmWord(forms::Application& app, Module1& state, const Windows& others);

protected:
    void designForm() override;
    void Form_Load() override;

private:
    void wireHandlers();

    void txtWord_KeyPress(std::int16_t& KeyAscii);
    void txtWord_DblClick();
    void Timer1_Timer();
    void Check1_Click();
    void Option1_Click();
    void cmdOk_Click() override;
    void storePhrase();

    // The phrase bank's draw and the theme chooser.
    void Option2_Click();
    void cmdDer_Click();
    void cmdIzq_Click();
    void cmdOther_Click();
    void showTheme();

    Module1& module1;
};
