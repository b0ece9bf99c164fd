#include "forms/qt/graphical_button.h"

#include <qdrawutil.h>
#include <QPainter>

namespace forms::qt {

void GraphicalButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool sunken = isDown() || isChecked();
    QPalette edge = palette();
    edge.setColor(QPalette::Light, Qt::white);
    edge.setColor(QPalette::Button, QColor(0xE3, 0xE3, 0xE3));
    edge.setColor(QPalette::Dark, QColor(0xA0, 0xA0, 0xA0));
    edge.setColor(QPalette::Shadow, QColor(0x69, 0x69, 0x69));
    const QBrush fill = palette().brush(QPalette::Active, QPalette::Button);
    qDrawWinButton(&p, rect(), edge, sunken, &fill);

    QRect content = rect().adjusted(3, 3, -3, -3);
    if (sunken)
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
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

}  // namespace forms::qt
