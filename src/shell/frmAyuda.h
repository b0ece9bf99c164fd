#pragma once

#include "forms/form.h"

// The help window's controls: the frame, then the text box it frames, over the window's picture.
struct frmAyudaControls : forms::ControlSet {
    explicit frmAyudaControls(forms::Form& form);

    forms::Shape Shape1;
    forms::TextBox Text1;
};

// A fixed help text in a read-only box above a picture of the board; it has no handlers of its own.
class frmAyuda : public forms::FormWith<frmAyudaControls, forms::NoVars> {
public:
    explicit frmAyuda(forms::Application& app);

    static QString helpText();

protected:
    void designForm() override;
};
