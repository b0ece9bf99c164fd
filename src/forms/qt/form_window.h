#pragma once

#include "forms/application.h"
#include "forms/qt/input_guard.h"
#include "forms/qt/user_actions.h"

#include <QWidget>

#include <memory>

namespace forms::qt {

class Canvas;
class ControlWidgets;
class MenuBinding;
class PictureProvider;

// The Qt window of one load of a form, and the coordinator of its parts: the canvas draws the labels,
// shapes, lines and images; the control widgets (text boxes, buttons) lie on it; the menu binding holds
// the menu bar and shortcut keys; the input guard drops what a disabled or released window must not
// take. Every user action its parts report goes to the Application, which decides; the parts then show
// what the model holds. The window is released at the unload and deleted later, never while one of its
// own events is being handled.
class FormWindow : public QWidget, public FormView, private UserActions {
public:
    FormWindow(Form& form, const PictureProvider& pictures);
    ~FormWindow() override;

    void controlChanged(Control& control) override;
    void formChanged() override;
    void focusChanged() override;
    void showWindow() override;
    void release() override;

    bool released() const { return released_; }
    QWidget* canvas() const;
    QWidget* widgetOf(const Control& control) const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // From the canvas, the widgets and the menus: to the model.
    void clicked(Control& control) override;
    bool keyTyped(TextBox& box, QKeyEvent* event) override;
    void typed(TextBox& box, const QString& characters) override;
    void edited(TextBox& box) override;
    void doubleClicked(TextBox& box) override;
    void menuOpened(MenuEntry& menu) override;
    void menuChosen(MenuEntry& entry) override;
    void shortcutPressed(Shortcut key) override;

    class InputScope;

    Application& app() const { return form_.app(); }
    UserActions& userActions() { return *this; }
    void refresh(Control& control);
    void showModelAgain(Control& control);
    void pushSelection(TextBox& box);
    const Control* controlUnder(const QObject* object) const;
    bool userFocused(QObject* watched, Qt::FocusReason reason);
    bool keyPressed(QObject* watched, const QKeyEvent& key);
    void syncFocus();
    void takeKeysFromIdleMenuBar();
    void applyWindowProperties();
    void placeOnScreen();

    Form& form_;
    const PictureProvider& pictures_;
    InputGuard guard_;
    Canvas* canvas_ = nullptr;  // a child widget: deleted first
    std::unique_ptr<MenuBinding> menus_;
    std::unique_ptr<ControlWidgets> widgets_;
    PictureKey icon_;
    bool released_ = false;
    bool deleteQueued_ = false;
    bool shownOnce_ = false;
    bool syncingFocus_ = false;  // the model's focus is being shown: Qt's focus moves are not the user's
    int busy_ = 0;               // user actions of this window on the stack
};

}  // namespace forms::qt
