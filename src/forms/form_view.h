#pragma once

namespace forms {

class Control;

// What renders one loaded window. The model reports every real change; the view applies it.
class FormView {
public:
    virtual ~FormView() = default;
    virtual void controlChanged(Control& control) = 0;
    virtual void formChanged() = 0;   // caption, icon, enabled, colours of the window itself
    virtual void focusChanged() = 0;
    virtual void showWindow() = 0;    // first show, and bring to the front afterwards
    // The window is unloaded: stop drawing and go away once the current event is handled.
    virtual void release() = 0;
};

}  // namespace forms
