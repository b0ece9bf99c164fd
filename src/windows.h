#pragma once

namespace forms {
class Form;
}

// The windows as the others know them: they only show, enable and unload one another, and meet
// otherwise in Module1 alone.
struct Windows {
    forms::Form* frmRopewell = nullptr;
    forms::Form* frmWord = nullptr;
    forms::Form* frmInicio = nullptr;
    forms::Form* frmMenu = nullptr;
    forms::Form* frmDiseno = nullptr;
    forms::Form* frmAyuda = nullptr;
    forms::Form* frmAcerca = nullptr;
    forms::Form* frmWTime = nullptr;
};
