#pragma once

#include <QPushButton>

namespace forms::qt {

// A graphical button shows its own colour, flat, within the classic raised edge (the style's buttons
// would tint and shade the colour). With the focus a command button has the classic black line round
// it and the dotted rectangle within, and pressed it shows a flat shadow; option buttons and check
// boxes of the graphical style are such buttons too, checkable, pressed in while selected.
class GraphicalButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace forms::qt
