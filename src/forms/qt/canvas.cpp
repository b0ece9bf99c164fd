/*
 * Paints a form's background and graphical controls on one widget and turns a press and release
 * into a click. Each control has a slot at its zOrder holding the rectangle it last covered:
 * controlChanged renews it and asks Qt for the repaint, while painting and hit testing read it. A
 * control is therefore neither drawn nor clickable until controlChanged has run for it once. After
 * release there is no form and no slot left, so later events do nothing.
 */
#include "forms/qt/canvas.h"

#include "forms/form.h"
#include "forms/qt/painting.h"
#include "forms/qt/picture_provider.h"
#include "forms/qt/user_actions.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include <utility>

namespace forms::qt {

Canvas::Canvas(const Form& form, UserActions& actions, const PictureProvider& pictures, QWidget* parent)
    : QWidget(parent), form_(&form), actions_(actions), pictures_(pictures),
      clientSize_(toPixels(form.clientWidth()), toPixels(form.clientHeight()))
{
    setObjectName(QStringLiteral("canvas"));
    // Qt no longer erases the background first, so paintEvent has to fill the whole exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    drawn_.resize(form.controlList().size());
    for (Control* control : form.controlList())
        if (draws(*control))
            drawn_.at(std::size_t(control->zOrder())).control = control;
}

bool Canvas::draws(const Control& control)
{
    switch (control.kind()) {
    case Kind::Label:
    case Kind::Shape:
    case Kind::Line:
    case Kind::Image:
        return true;
    default:
        return false;
    }
}

// Only the rectangle the control covered and the one it covers now are repainted.
void Canvas::controlChanged(const Control& control)
{
    const auto index = std::size_t(control.zOrder());
    // The pointer check turns away a control that has no slot here, even if its zOrder is in
    // range; after release the empty vector turns away all of them.
    if (index >= drawn_.size() || drawn_[index].control != &control)
        return;
    Drawn& drawn = drawn_[index];
    const QRect now = paintedRect(control);
    if (!drawn.painted.isEmpty())
        update(drawn.painted);
    // A control that stays in place needs one update; one that moves from x 10 to x 50 needs both,
    // or its old pixels would remain.
    if (!now.isEmpty() && now != drawn.painted)
        update(now);
    drawn.painted = now;
}

void Canvas::formChanged()
{
    if (!form_ || (backColor_ == form_->backColor() && picture_ == form_->picture()))
        return;
    backColor_ = form_->backColor();
    picture_ = form_->picture();
    update();
}

void Canvas::release()
{
    form_ = nullptr;
    drawn_.clear();
    pressed_ = nullptr;
}

// Many small changes at once (a painter recolouring every letter cell) arrive as one region: only the
// controls that touch it are drawn.
void Canvas::paintEvent(QPaintEvent* event)
{
    if (!form_)
        return;
    QPainter painter(this);
    const QRegion& area = event->region();
    painter.fillRect(area.boundingRect(), toQColor(form_->backColor()));
    if (!form_->picture().isNone())
        painter.drawImage(QPoint(0, 0), pictures_.image(form_->picture()));
    for (const Drawn& drawn : drawn_) {
        if (drawn.painted.isEmpty() || !area.intersects(drawn.painted))
            continue;
        painter.save();
        painter.setClipRect(drawn.painted);
        paintControl(painter, *drawn.control, pictures_);
        painter.restore();
    }
}

Control* Canvas::clickTargetAt(const QPoint& point) const
{
    // Searched from the top of the stack down. Shapes, lines and labels without a handler are
    // passed over, so a click on one reaches a clickable image beneath it.
    for (auto it = drawn_.rbegin(); it != drawn_.rend(); ++it) {
        const Control* control = it->control;
        if (!control)
            continue;
        const bool clickable = (control->kind() == Kind::Label && static_cast<const Label*>(control)->onClick)
                               || (control->kind() == Kind::Image && static_cast<const Image*>(control)->onClick);
        if (clickable && it->painted.contains(point))
            return it->control;
    }
    return nullptr;
}

// A click is a press and a release over the same label or image.
void Canvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = clickTargetAt(event->position().toPoint());
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Cleared before the call, since the handler may unload the window; nothing here is touched
    // after it.
    Control* target = std::exchange(pressed_, nullptr);
    if (target && target == clickTargetAt(event->position().toPoint()))
        actions_.clicked(*target);
}

}  // namespace forms::qt
