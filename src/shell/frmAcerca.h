#pragma once

#include "forms/form.h"

// The About window's controls, back to front: the frame behind the enlarged icon, then the three lines.
struct frmAcercaControls : forms::ControlSet {
    explicit frmAcercaControls(forms::Form& form);

    forms::Shape Shape1;
    forms::Image Image1;
    forms::Label Label1;
    forms::Label Label2;
    forms::Label Label3;
};

// The program's icon, title, version and credit line under an empty title bar; no handlers of its own.
class frmAcerca : public forms::FormWith<frmAcercaControls, forms::NoVars> {
public:
    explicit frmAcerca(forms::Application& app);

protected:
    void designForm() override;
};
