#pragma once

#include <qnamespace.h>

#include <functional>

class QEvent;
class QObject;
class QWidget;

namespace forms {
class Control;
class Form;
}

namespace forms::qt {

// What a window drops of the user's input while it takes none. A disabled window looks
// the same and keeps its timers, but takes no clicks, keys, menus, shortcut keys or text: setEnabled(false)
// would grey every widget, so its widgets stay enabled and their input events are dropped here, before
// any of them handles one. So are those of a control inside a disabled frame, which keeps its look too.
// A released window drops all of it. The message boxes a window owns are windows of their own and keep
// their input. The desktop's close requests are not input: the model answers them (FormWindow::closeEvent).
//
// A window manager can still activate a disabled window, or minimise or maximise one made without
// that box: the first brings the run's frontmost enabled window forward again, as a desktop that cannot
// activate a disabled window would show it; the others restore the window at once. Either way the
// player is never left facing a window that answers nothing, or a layout lost in a corner.
class InputGuard {
public:
    // controlOf: the control whose widget holds the object, if any.
    using ControlLookup = std::function<const Control*(const QObject*)>;
    InputGuard(QWidget& window, const Form& form, ControlLookup controlOf);
    ~InputGuard();
    InputGuard(const InputGuard&) = delete;
    InputGuard& operator=(const InputGuard&) = delete;

    // The window sees the events of every object under it through its event filter, which asks drops()
    // first: a child added anywhere is watched at once, with all it holds.
    void watchAdded(const QEvent* event);
    // True when the event is input the window drops. A dropped shortcut override is accepted, so that no
    // shortcut key of the window fires either. A click dropped by a disabled window, like its activation,
    // brings the frontmost enabled window forward.
    bool drops(const QObject* watched, QEvent* event);
    // The window's own events: its activation, its minimising and its maximising.
    void windowEvent(const QEvent* event);

    void formChanged();  // the form's Enabled
    // The window is released: from now on it drops everything and never asks its form (which may be gone).
    void release();

private:
    bool refusesInput(const QObject* watched) const;
    void watch(QObject* object);
    void closePopups();
    void bringForwardAnEnabledWindow();
    // The window in `state` although made without its `box`: the state is undone.
    void restoreIfWithoutItsBox(Qt::WindowState state, Qt::WindowType box);

    QWidget& window_;
    const Form* form_;
    ControlLookup controlOf_;
};

}  // namespace forms::qt
