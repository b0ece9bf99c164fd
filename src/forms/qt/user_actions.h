#pragma once

#include "forms/controls.h"

class QKeyEvent;
class QString;

namespace forms::qt {

// What the parts of a window (its canvas, widgets and menus) report of the user's actions. The window
// passes each one to the model, which decides, and then shows the model's state again.
class UserActions {
public:
    virtual ~UserActions() = default;

    virtual void clicked(Control& control) = 0;
    virtual bool keyTyped(TextBox& box, QKeyEvent* event) = 0;  // false: the key is the widget's own
    virtual void typed(TextBox& box, const QString& characters) = 0;
    virtual void edited(TextBox& box) = 0;  // by the widget itself: pasted, cut, undone
    virtual void doubleClicked(TextBox& box) = 0;
    virtual void menuOpened(MenuEntry& menu) = 0;
    virtual void menuChosen(MenuEntry& entry) = 0;
    virtual void shortcutPressed(Shortcut key) = 0;
};

}  // namespace forms::qt
