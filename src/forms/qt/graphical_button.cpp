#include "forms/qt/graphical_button.h"

#include "forms/qt/painting.h"

#include <qdrawutil.h>
#include <QPainter>

namespace forms::qt {

namespace {

const QColor kEdgeShadow(0xA0, 0xA0, 0xA0);

}  // namespace

void GraphicalButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QBrush fill = palette().brush(QPalette::Active, QPalette::Button);
    // A command button with the focus is the one Enter presses: a black line goes round it, and pressed
    // it shows a flat shadow within that line. A selected option or ticked box is pressed in.
    const bool command = !isCheckable();
    const bool framed = command && (hasFocus() || isDown());
    const bool pushed = command && isDown();
    const bool sunken = !command && (isDown() || isChecked());
    QRect edgeRect = rect();
    if (framed) {
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        edgeRect.adjust(1, 1, -1, -1);
    }
    if (pushed) {
        p.setPen(kEdgeShadow);
        p.setBrush(fill);
        p.drawRect(edgeRect.adjusted(0, 0, -1, -1));
    } else {
        QPalette edge = palette();
        edge.setColor(QPalette::Light, Qt::white);
        edge.setColor(QPalette::Button, QColor(0xE3, 0xE3, 0xE3));
        edge.setColor(QPalette::Dark, kEdgeShadow);
        edge.setColor(QPalette::Shadow, QColor(0x69, 0x69, 0x69));
        qDrawWinButton(&p, edgeRect, edge, sunken, &fill);
    }

    QRect content = edgeRect.adjusted(3, 3, -3, -3);
    if (pushed || sunken)
        content.translate(1, 1);
    if (!icon().isNull()) {
        QRect place(QPoint(0, 0), iconSize());
        place.moveCenter(content.center());
        if (!text().isEmpty()) {
            place.moveTop(content.top());  // the picture above the caption
            content.setTop(place.bottom() + 1);
        }
        p.drawPixmap(place, icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled));
    }
    if (!text().isEmpty()) {
        const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
        p.setFont(font());
        if (!isEnabled()) {
            p.setPen(Qt::white);  // disabled text is engraved
            p.drawText(content.translated(1, 1), flags, text());
        }
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(content, flags, text());
    }
    if (hasFocus())
        drawFocusRect(p, edgeRect.adjusted(3, 3, -4, -4));
}

}  // namespace forms::qt
