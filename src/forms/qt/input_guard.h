#pragma once

class QEvent;
class QObject;
class QWidget;

namespace forms {
class Form;
}

namespace forms::qt {

// What a window drops of the user's input while it takes none. A disabled window of the design looks
// the same and keeps its timers, but takes no clicks, keys, menus, shortcut keys or text: setEnabled(false)
// would grey every widget, so its widgets stay enabled and their input events are dropped here, before
// any of them handles one. A released window drops all of it. The message boxes a window owns are
// windows of their own and keep their input. The desktop's close requests are not input: the model
// answers them (FormWindow::closeEvent).
class InputGuard {
public:
    InputGuard(QWidget& window, const Form& form);

    // The window sees the events of every object under it through its event filter, which asks drops()
    // first: a child added anywhere is watched at once, with all it holds.
    void watchAdded(const QEvent* event);
    // True when the event is input the window drops. A dropped shortcut override is accepted, so that no
    // shortcut key of the window fires either.
    bool drops(const QObject* watched, QEvent* event) const;

    void formChanged();  // the form's Enabled
    // The window is released: from now on it drops everything and never asks its form (which may be gone).
    void release();

private:
    bool refusesInput(const QObject* watched) const;
    void watch(QObject* object);
    void closePopups();

    QWidget& window_;
    const Form* form_;
};

}  // namespace forms::qt
