#include "forms/qt/input_guard.h"

#include "forms/form.h"

#include <QChildEvent>
#include <QEvent>
#include <QWidget>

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

}  // namespace

InputGuard::InputGuard(QWidget& window, const Form& form) : window_(window), form_(&form) {}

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

bool InputGuard::drops(const QObject* watched, QEvent* event) const
{
    if (!isInputEvent(event->type()) || !refusesInput(watched))
        return false;
    if (event->type() == QEvent::ShortcutOverride)
        event->accept();  // no shortcut key of this window fires
    return true;
}

bool InputGuard::refusesInput(const QObject* watched) const
{
    if (!form_)
        return true;
    if (form_->enabled())
        return false;
    if (const auto* widget = qobject_cast<const QWidget*>(watched)) {
        const QWidget* top = widget->window();
        if (top != &window_ && top->windowType() != Qt::Popup)
            return false;  // a message box of its own
    }
    return true;
}

void InputGuard::formChanged()
{
    if (form_ && !form_->enabled())
        closePopups();
}

void InputGuard::release()
{
    form_ = nullptr;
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
