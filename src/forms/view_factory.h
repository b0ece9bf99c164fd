#pragma once

namespace forms {

class Form;
class FormView;

// Makes the view of a window when it is first shown.
class ViewFactory {
public:
    virtual ~ViewFactory() = default;
    virtual FormView* createView(Form& form) = 0;  // released with FormView::release()
};

}  // namespace forms
