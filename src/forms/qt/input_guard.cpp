#include "forms/qt/input_guard.h"

#include "forms/application.h"
#include "forms/form.h"

#include <QChildEvent>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace forms::qt {

namespace {

bool isInputEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
        return true;
    default:
        return false;
    }
}

// The guards of the shown windows, the one last activated first: the desktop's front to back, as
// far as the run can tell.
std::vector<InputGuard*>& byActivation()
{
    static std::vector<InputGuard*> guards;
    return guards;
}

void forget(InputGuard* guard)
{
    auto& guards = byActivation();
    guards.erase(std::remove(guards.begin(), guards.end(), guard), guards.end());
}

void putInFront(InputGuard* guard)
{
    forget(guard);
    auto& guards = byActivation();
    guards.insert(guards.begin(), guard);
}

}  // namespace

// A window is shown in front: it comes first until another is activated.
InputGuard::InputGuard(QWidget& window, const Form& form, ControlLookup controlOf)
    : window_(window), form_(&form), controlOf_(std::move(controlOf))
{
    putInFront(this);
}

InputGuard::~InputGuard() { forget(this); }

void InputGuard::watchAdded(const QEvent* event)
{
    if (event->type() == QEvent::ChildAdded)
        watch(static_cast<const QChildEvent*>(event)->child());
}

void InputGuard::watch(QObject* object)
{
    object->installEventFilter(&window_);
    for (QObject* child : object->children())
        watch(child);
}

bool InputGuard::drops(const QObject* watched, QEvent* event)
{
    if (!isInputEvent(event->type()) || !refusesInput(watched))
        return false;
    if (event->type() == QEvent::ShortcutOverride)
        event->accept();  // no shortcut key of this window fires
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) && form_
        && !form_->enabled())
        bringForwardAnEnabledWindow();
    return true;
}

bool InputGuard::refusesInput(const QObject* watched) const
{
    if (!form_)
        return true;
    if (const auto* widget = qobject_cast<const QWidget*>(watched)) {
        const QWidget* top = widget->window();
        if (top != &window_ && top->windowType() != Qt::Popup)
            return false;  // a message box of its own
    }
    if (!form_->enabled())
        return true;
    const Control* control = controlOf_ ? controlOf_(watched) : nullptr;
    return control && !control->enabledForUser();
}

void InputGuard::windowEvent(const QEvent* event)
{
    if (!form_)
        return;
    if (event->type() == QEvent::WindowActivate) {
        if (form_->enabled())
            putInFront(this);
        else
            bringForwardAnEnabledWindow();
    } else if (event->type() == QEvent::WindowStateChange) {
        restoreIfWithoutItsBox(Qt::WindowMinimized, Qt::WindowMinimizeButtonHint);
        restoreIfWithoutItsBox(Qt::WindowMaximized, Qt::WindowMaximizeButtonHint);
    }
}

// Once the window manager has done with the click or the activation, the window in front of this one
// goes in front again.
void InputGuard::bringForwardAnEnabledWindow()
{
    for (InputGuard* other : byActivation()) {
        if (other == this || !other->form_ || &other->form_->app() != &form_->app() || !other->form_->enabled()
            || !other->form_->shown() || !other->window_.isVisible() || other->window_.isMinimized())
            continue;
        QWidget* target = &other->window_;
        QTimer::singleShot(0, target, [target] {
            if (!target->isVisible())
                return;
            target->raise();
            target->activateWindow();
        });
        return;
    }
}

// Minimised, the window comes back in front. Maximised, a window laid out at a fixed size would show its
// controls in one corner of the screen; its own size comes back, as the window manager kept it.
void InputGuard::restoreIfWithoutItsBox(Qt::WindowState state, Qt::WindowType box)
{
    if (!window_.windowState().testFlag(state) || window_.windowFlags().testFlag(box))
        return;
    QTimer::singleShot(0, &window_, [this, state] {
        if (!form_ || !window_.windowState().testFlag(state))
            return;
        window_.setWindowState(window_.windowState() & ~state);
        if (state == Qt::WindowMinimized) {
            window_.show();
            window_.raise();
            window_.activateWindow();
        }
    });
}

void InputGuard::formChanged()
{
    if (form_ && !form_->enabled())
        closePopups();
}

void InputGuard::release()
{
    form_ = nullptr;
    forget(this);
    closePopups();
}

// An open menu of a window that takes no input could not be closed: it would hold the mouse.
void InputGuard::closePopups()
{
    for (QWidget* widget : window_.findChildren<QWidget*>())
        if (widget->windowType() == Qt::Popup && widget->isVisible())
            widget->close();
}

}  // namespace forms::qt
