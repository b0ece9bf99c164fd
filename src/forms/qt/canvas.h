#pragma once

#include "forms/controls.h"

#include <QRect>
#include <QWidget>

#include <vector>

namespace forms::qt {

class PictureProvider;
class UserActions;

// The client area of a window. It draws its form's back colour and picture and, over them, the labels,
// shapes, lines and images in their stacking order, and it finds the label or image under a click. The
// widgets of the other controls lie on it, above everything it draws.
class Canvas : public QWidget {
public:
    Canvas(const Form& form, UserActions& actions, const PictureProvider& pictures, QWidget* parent);

    static bool draws(const Control& control);  // labels, shapes, lines and images
    QSize sizeHint() const override { return clientSize_; }

    void controlChanged(const Control& control);
    void formChanged();  // the form's back colour or picture
    // The window is released: its controls are gone, and nothing is drawn or clicked any more.
    void release();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Drawn {
        Control* control = nullptr;
        QRect painted;  // the pixels covered at the last change
    };

    Control* clickTargetAt(const QPoint& point) const;

    const Form* form_;
    UserActions& actions_;
    const PictureProvider& pictures_;
    QSize clientSize_;
    std::vector<Drawn> drawn_;  // by zOrder; the controls drawn elsewhere leave their place empty
    Color backColor_ = kButtonFace;  // what is shown of the form's own properties
    PictureKey picture_;
    Control* pressed_ = nullptr;
};

}  // namespace forms::qt
