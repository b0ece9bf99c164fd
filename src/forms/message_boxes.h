#pragma once

#include "forms/types.h"

#include <QString>

namespace forms {

class Form;

struct MessageBoxRequest {
    Form* owner = nullptr;
    QString prompt;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    QString title;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Waits for the answer. Timers may fire meanwhile (they do in Qt); nothing relies on it.
    virtual MsgAnswer show(const MessageBoxRequest& request) = 0;
};

}  // namespace forms
