/*
 * Makes form windows and remembers them by guarded pointers, so that teardown can delete the
 * released ones still alive; the free functions find a window again through its form's view.
 */
#include "forms/qt/view_factory.h"

#include "forms/qt/form_window.h"

#include <algorithm>

namespace forms::qt {

QtViewFactory::~QtViewFactory()
{
    // The cast is sound because only createView fills the list, with FormWindows; a window already
    // deleted reads as null and is skipped.
    for (const QPointer<QWidget>& window : windows_)
        if (auto* formWindow = static_cast<FormWindow*>(window.data()); formWindow && formWindow->released())
            delete formWindow;
}

FormView* QtViewFactory::createView(Form& form)
{
    // Drops entries of deleted windows, so the list does not grow with each form shown again.
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(), [](const QPointer<QWidget>& w) { return w.isNull(); }),
                   windows_.end());
    auto* window = new FormWindow(form, pictures_);
    windows_.emplace_back(window);
    return window;
}

QWidget* windowOf(const Form& form) { return dynamic_cast<FormWindow*>(form.view()); }

QWidget* canvasOf(const Form& form)
{
    // The cast gives null both for a form without a view and for another kind of view.
    const auto* window = dynamic_cast<FormWindow*>(form.view());
    return window ? window->canvas() : nullptr;
}

QWidget* widgetOf(const Control& control)
{
    const auto* window = dynamic_cast<FormWindow*>(control.form().view());
    return window ? window->widgetOf(control) : nullptr;
}

}  // namespace forms::qt
