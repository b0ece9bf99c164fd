#pragma once

#include "forms/application.h"

namespace forms::qt {

// Message boxes on QMessageBox, over their owner's window, with Spanish buttons whatever translation
// is loaded. Timers go on ticking while a box waits (its nested event loop).
class QtMessageBoxes : public MessageBoxes {
public:
    MsgAnswer show(const MessageBoxRequest& request) override;
};

}  // namespace forms::qt
