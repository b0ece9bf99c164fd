#pragma once

#include "forms/controls.h"

#include <map>

class QAction;
class QMenu;
class QMenuBar;
class QShortcut;
class QWidget;

namespace forms::qt {

class UserActions;

// A window's menu bar and shortcut keys, bound to its form's menu entries. What the user chooses or
// presses goes to the window's UserActions; captions, check marks, the entries' own Visible and Enabled
// and the keys follow the model.
class MenuBinding {
public:
    MenuBinding(const Form& form, QWidget& window, UserActions& actions);
    ~MenuBinding();
    MenuBinding(const MenuBinding&) = delete;
    MenuBinding& operator=(const MenuBinding&) = delete;

    QMenuBar* menuBar() const { return menuBar_; }  // nullptr for a form without menus
    void entryChanged(const MenuEntry& entry);      // the entry, and the window's shortcut keys
    // Shows the entry as the model holds it again: a checkable QAction has flipped its own check mark
    // before its slot runs.
    void showEntry(const MenuEntry& entry);

private:
    void addEntry(QMenu* menu, MenuEntry& entry);
    void syncShortcuts();

    const Form& form_;
    QWidget& window_;
    UserActions& actions_;
    QMenuBar* menuBar_ = nullptr;
    std::map<const MenuEntry*, QAction*> actionOf_;
    std::map<Shortcut, QShortcut*> shortcuts_;
};

}  // namespace forms::qt
