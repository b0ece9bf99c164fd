/*
 * Turns the model's fonts, alignments and coordinates into Qt's, and paints labels, shapes, lines
 * and images straight onto a painter. Positions are made absolute in model units first and
 * converted to pixels last, through pixelRect or linePixel. paintedRect gives the area a control
 * may show in, empty for a hidden one and cut to its frames. paintControl tests neither visibility
 * nor clip, and leaves its pen, font, brush and hints set on the painter.
 */
#include "forms/qt/painting.h"

#include "forms/qt/picture_provider.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygon>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <climits>

namespace forms::qt {

QFont toQFont(const Font& font)
{
    QFont result(font.family);
    // Points become pixels at a fixed 96 per inch, whatever the screen: 9 points give 12 pixels.
    // At least 1, since Qt refuses a pixel size of zero or less.
    result.setPixelSize(std::max(1, int(std::lround(font.size * 96.0 / 72.0))));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}

Qt::Alignment toQAlignment(Align align)
{
    switch (align) {
    case Align::Left: return Qt::AlignLeft;
    case Align::Right: return Qt::AlignRight;
    case Align::Center: return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

QIcon iconFor(const QImage& image)
{
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

QRect pixelRect(int left, int top, int width, int height)
{
    // Each edge is converted by itself, not the width, so controls that touch in model units touch
    // in pixels too, without gap or overlap. QRect includes its second corner, hence the -1: edges
    // at pixels 10 and 25 cover 10 to 24, and a zero width gives an empty rectangle.
    return QRect(QPoint(toPixels(left), toPixels(top)), QPoint(toPixels(left + width) - 1, toPixels(top + height) - 1));
}

QRect pixelRect(const Control& control)
{
    return pixelRect(control.absoluteLeft(), control.absoluteTop(), std::max(0, control.width()),
                     std::max(0, control.height()));
}

QPointF linePixel(int x, int y, int penWidth)
{
    // A stroke is centred on its line. One pixel wide at 10.5, it fills pixel 10 exactly; at 10 it
    // would blur over two. An even width is sharp on the whole number.
    const double offset = penWidth % 2 == 1 ? 0.5 : 0.0;
    return {toPixels(x) + offset, toPixels(y) + offset};
}

QRect containerClip(const Control& control)
{
    // Practically unbounded, for a control in no frame. The quarters keep the rectangle's width, a
    // difference of the two ends, within an int.
    QRect clip(QPoint(INT_MIN / 4, INT_MIN / 4), QPoint(INT_MAX / 4, INT_MAX / 4));
    for (const Control* frame = control.container(); frame; frame = frame->container())
        clip &= pixelRect(*frame);
    return clip;
}

namespace {

QPointF linePoint(const Line& line, int x, int y)
{
    const int originX = line.container() ? line.container()->absoluteLeft() : 0;
    const int originY = line.container() ? line.container()->absoluteTop() : 0;
    return linePixel(originX + x, originY + y, line.borderWidth());
}

// Line breaks become line separators because QTextLayout does not break at a newline character.
// Text that runs past the label's bottom is not cut off here.
void paintLabel(QPainter& p, const Label& label)
{
    const QRect r = pixelRect(label);
    if (label.opaque())
        p.fillRect(r, toQColor(label.backColor()));
    if (label.caption().isEmpty())
        return;
    p.setFont(toQFont(label.font()));
    p.setPen(toQColor(label.enabled() ? label.foreColor() : kGrayText));
    // A classic label steps its wrapped lines by the font's height, with no leading between them:
    // QPainter::drawText adds the leading and pushes a second line out of a label sized for two.
    QTextLayout layout(QString(label.caption()).replace(QLatin1Char('\n'), QChar::LineSeparator), p.font());
    QTextOption option(toQAlignment(label.alignment()));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const QFontMetricsF metrics(p.font());
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the next createLine, as it decides how much text this line
        // takes. With ascent 11 and descent 3 the lines start at 0, 14 and 28.
        line.setLineWidth(r.width());
        line.setPosition(QPointF(0, y));
        y += metrics.ascent() + metrics.descent();
    }
    layout.endLayout();
    layout.draw(&p, r.topLeft());
}

// Borders lie inside the rectangle, however wide, as the classic toolkit draws them.
void paintShape(QPainter& p, const Shape& shape)
{
    const QRect r = pixelRect(shape);
    if (r.isEmpty())
        return;
    const int border = std::max(0, shape.borderWidth());
    const QColor borderColor = toQColor(shape.borderColor());
    if (shape.shape() == ShapeKind::Rectangle) {
        if (shape.filled())
            p.fillRect(r, toQColor(shape.backColor()));
        if (border == 0)
            return;
        // Opposite borders meet, so nothing of the inside is left: a border of 5 fills a shape 10
        // wide. Past this point the side strips have a positive height.
        if (2 * border >= r.width() || 2 * border >= r.height()) {
            p.fillRect(r, borderColor);
            return;
        }
        p.fillRect(QRect(r.left(), r.top(), r.width(), border), borderColor);
        // bottom() is the last row inside: with top 0, height 20 and border 3 it is 19, and the
        // strip covers rows 17 to 19. The side strips then take the 14 rows between.
        p.fillRect(QRect(r.left(), r.bottom() - border + 1, r.width(), border), borderColor);
        p.fillRect(QRect(r.left(), r.top() + border, border, r.height() - 2 * border), borderColor);
        p.fillRect(QRect(r.right() - border + 1, r.top() + border, border, r.height() - 2 * border), borderColor);
        return;
    }
    // Any other kind is drawn as the largest circle that fits, centred: 40 by 20 gives a diameter
    // of 20.
    const double diameter = std::min(r.width(), r.height());
    QRectF circle(0, 0, diameter, diameter);
    circle.moveCenter(QRectF(r).center());
    // The pen straddles the outline, so the outline moves in by half of it: a border of 4 on a
    // diameter of 20 leaves an outline of 16, whose stroke reaches 20 again.
    const double inset = border / 2.0;
    circle.adjust(inset, inset, -inset, -inset);
    p.setRenderHint(QPainter::Antialiasing, true);
    // A Qt pen of width 0 would still draw a one-pixel line, so no border needs NoPen.
    p.setPen(border > 0 ? QPen(borderColor, border) : QPen(Qt::NoPen));
    p.setBrush(shape.filled() ? QBrush(toQColor(shape.backColor())) : QBrush(Qt::NoBrush));
    p.drawEllipse(circle);
}

void paintLine(QPainter& p, const Line& line)
{
    const int width = std::max(1, line.borderWidth());
    p.setRenderHint(QPainter::Antialiasing, true);
    // The square cap adds half a pixel at each end, so a thin line covers both its end pixels.
    p.setPen(QPen(toQColor(line.borderColor()), width, Qt::SolidLine, width > 1 ? Qt::RoundCap : Qt::SquareCap));
    p.drawLine(linePoint(line, line.x1(), line.y1()), linePoint(line, line.x2(), line.y2()));
}

void paintImage(QPainter& p, const Image& image, const PictureProvider& pictures)
{
    const QImage picture = pictures.image(image.picture());
    if (picture.isNull())
        return;
    const QRect r = pixelRect(image);
    if (image.stretch())
        p.drawImage(r, picture);  // nearest pixels, as the classic toolkit enlarges
    else
        p.drawImage(r.topLeft(), picture);
}

}  // namespace

QRect paintedRect(const Control& control)
{
    if (!control.shownToUser())
        return {};
    QRect r;
    if (control.kind() == Kind::Line) {
        const auto& line = static_cast<const Line&>(control);
        // Half the pen, plus 2 for rounding, caps and smoothed edges: width 5 gives 4. The end
        // points may come in either order, so the rectangle is normalized before it grows; growing
        // it also keeps a level line from having no height.
        const int reach = std::max(1, line.borderWidth()) / 2 + 2;
        r = QRectF(linePoint(line, line.x1(), line.y1()), linePoint(line, line.x2(), line.y2()))
                .normalized()
                .toAlignedRect()
                .adjusted(-reach, -reach, reach, reach);
    } else {
        r = pixelRect(control);
    }
    return r & containerClip(control);
}

void paintControl(QPainter& painter, const Control& control, const PictureProvider& pictures)
{
    switch (control.kind()) {
    case Kind::Label: paintLabel(painter, static_cast<const Label&>(control)); break;
    case Kind::Shape: paintShape(painter, static_cast<const Shape&>(control)); break;
    case Kind::Line: paintLine(painter, static_cast<const Line&>(control)); break;
    case Kind::Image: paintImage(painter, static_cast<const Image&>(control), pictures); break;
    default: break;
    }
}

// Every other pixel of the outline inverted, so that it shows on any colour.
void drawFocusRect(QPainter& p, const QRect& r)
{
    QPolygon dots;
    // One parity for the whole outline keeps the dots alternating along every side.
    const auto dot = [&dots](int x, int y) {
        if ((x + y) % 2 == 0)
            dots << QPoint(x, y);
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        dot(x, r.top());
        dot(x, r.bottom());
    }
    // The corners are left out, as the rows above have them: a dot inverted twice would vanish.
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        dot(r.left(), y);
        dot(r.right(), y);
    }
    p.save();
    // Xor with white flips every colour bit, so 0xE3 becomes 0x1C. The save and restore around it
    // keep this mode from later drawing.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(Qt::white);
    p.drawPoints(dots);
    p.restore();
}

}  // namespace forms::qt
