#pragma once

#include <QPushButton>

namespace forms::qt {

// A graphical button shows its own colour, flat, within the classic raised edge, pressed in while it is
// down or selected (the style's buttons would tint and shade the colour). Option buttons and check boxes
// of the graphical style are such buttons too, checkable.
class GraphicalButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace forms::qt
