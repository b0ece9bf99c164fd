#pragma once

#include "forms/form.h"
#include "game/module1.h"
#include "pictures.h"
#include "windows.h"

#include <cstdint>

// The splash window's controls, created afresh at every load in their designed state, back to front.
struct frmInicioControls : forms::ControlSet {
    explicit frmInicioControls(forms::Form& form);

    forms::Shape Shape1;
    forms::Label Label1;
    forms::Image Image17;
    forms::Shape Shape2;
    forms::Image imgLoad;
    // The seven frames of the animation, in a frame below the window's edge: only their pictures are used.
    forms::Frame Frame1;
    forms::ControlArray<forms::Image, pictures::kSplashFrameCount> Image;

    forms::Timer Timer1;
};

// The window's own fields, both set by the load; a tick reads nothing else but the controls and Module1.
struct frmInicioVars {
    std::int16_t Imagen_Actual = 0;     // the frame of the next tick, 1 to 7 (8: again from 1)
    std::int16_t Ciclos_Completos = 0;  // how many times frame 7 has been shown

    bool operator==(const frmInicioVars&) const = default;
};

// The window the run opens first: the title, the icon and seven frames in turn, then the player count.
class frmInicio : public forms::FormWith<frmInicioControls, frmInicioVars> {
public:
    frmInicio(forms::Application& app, Module1& state, const Windows& others);

protected:
    void designForm() override;
    void Form_Load() override;

private:
    void Timer1_Timer();

    Module1& module1;
    const Windows& windows;
};
