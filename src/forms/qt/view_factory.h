#pragma once

#include "forms/application.h"
#include "forms/qt/picture_provider.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace forms::qt {

// Creates one top-level Qt window for each shown form, drawing the pictures that `pictures` gives.
// Create it before the Application and the forms, so that it outlives them: its destructor deletes the
// released windows that the event loop did not get to.
class QtViewFactory : public ViewFactory {
public:
    explicit QtViewFactory(const PictureProvider& pictures) : pictures_(pictures) {}
    ~QtViewFactory() override;
    QtViewFactory(const QtViewFactory&) = delete;
    QtViewFactory& operator=(const QtViewFactory&) = delete;

    FormView* createView(Form& form) override;

private:
    const PictureProvider& pictures_;
    std::vector<QPointer<QWidget>> windows_;
};

// The top-level window of a form that has a Qt view, else nullptr. Its object name is the form's name.
QWidget* windowOf(const Form& form);
// The client area under the window's menu bar, where labels, shapes, lines and images are drawn and
// the other controls' widgets lie; nullptr without a Qt view.
QWidget* canvasOf(const Form& form);
// The widget of a text box, button, option button or check box; nullptr for the kinds the canvas draws.
// Its object name is the control's name.
QWidget* widgetOf(const Control& control);

}  // namespace forms::qt
