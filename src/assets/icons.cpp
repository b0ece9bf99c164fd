// The program icon and the small pictures of the buttons and the help window.
#include "assets/drawings.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <array>
#include <cmath>

namespace assets::drawing {

namespace {

// The classic 16-colour palette, as far as the icon uses it.
const QColor kIconBlack(0x00, 0x00, 0x00);
const QColor kIconNavy(0x00, 0x00, 0x80);
const QColor kIconBlue(0x00, 0x00, 0xFF);
const QColor kIconSilver(0xC0, 0xC0, 0xC0);
const QColor kIconGray(0x80, 0x80, 0x80);

// Letters of 2-pixel strokes, so that they stay readable at 32 x 32 and stay crisp when enlarged.
constexpr std::array<const char*, 11> kLetterR = {
    "########..",
    "#########.",
    "##.....##.",
    "##.....##.",
    "##.....##.",
    "#########.",
    "########..",
    "##...##...",
    "##....##..",
    "##.....##.",
    "##......##",
};
constexpr std::array<const char*, 11> kLetterW = {
    "##......##",
    "##......##",
    "##......##",
    "##......##",
    "##..##..##",
    "##..##..##",
    "##..##..##",
    "##.####.##",
    "####..####",
    "###....###",
    "##......##",
};

void drawGlyph(QPainter& p, const std::array<const char*, 11>& rows, int left, int top)
{
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; rows[std::size_t(y)][x] != '\0'; ++x)
            if (rows[std::size_t(y)][x] == '#')
                p.fillRect(left + x, top + y, 1, 1, kIconBlack);
}

// The underline of a letter cell, broken into dashes.
void drawDashedUnderline(QPainter& p, int left, int right, int top)
{
    for (int x = left; x <= right; x += 4)
        p.fillRect(x, top, std::min(3, right - x + 1), 2, kIconNavy);
}

// 16 x 16, one character a pixel: o outline, y yellow, h its highlight, q the question mark.
constexpr std::array<const char*, 16> kHelpIconPixels = {
    "................",
    "....oooooooo....",
    "..oohhhyyyyyoo..",
    ".ohhyyqqqqyyyyo.",
    ".ohyyqqyyqqyyyo.",
    "oyyyyyyyyqqyyyyo",
    "oyyyyyyyqqyyyyyo",
    "oyyyyyyqqyyyyyyo",
    "oyyyyyyyyyyyyyyo",
    ".oyyyyyqqyyyyyo.",
    ".oyyyyyqqyyyyyo.",
    "..ooyyyyyyyyoo..",
    "...ooyyooooo....",
    "...oyyo.........",
    "..oyo...........",
    "..oo............",
};

}  // namespace

QImage programIcon()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);

    // The letters stand right of centre, so that the pen crosses the corner of each and hides neither.
    drawGlyph(p, kLetterR, 15, 1);
    drawDashedUnderline(p, 11, 28, 13);
    drawGlyph(p, kLetterW, 15, 16);
    drawDashedUnderline(p, 11, 28, 28);

    // The pen, laid along the diagonal from the top right corner to the bottom left one: the x axis
    // runs from its cap to its point.
    const QPointF cap(30.5, 1.5);
    const QPointF point(1.5, 30.5);
    const double length = std::hypot(point.x() - cap.x(), point.y() - cap.y());
    p.translate(cap);
    p.rotate(135.0);
    const double body = length - 8.0;
    p.setPen(QPen(kIconBlack, 1.0));
    p.setBrush(kIconBlue);
    p.drawRect(QRectF(0.0, -2.5, body, 5.0));
    p.setBrush(kIconNavy);
    p.drawRect(QRectF(0.0, -2.5, 5.0, 5.0));  // the cap
    p.setPen(Qt::NoPen);
    p.setBrush(kIconSilver);
    p.drawPolygon(QPolygonF({QPointF(body, -2.5), QPointF(body, 2.5), QPointF(length - 2.0, 0.5),
                             QPointF(length - 2.0, -0.5)}));
    p.setBrush(kIconGray);
    p.drawRect(QRectF(body, -0.5, 3.0, 1.5));  // the shade of the sharpened wood
    p.setBrush(kIconBlack);
    p.drawPolygon(QPolygonF({QPointF(length - 3.5, -1.2), QPointF(length - 3.5, 1.2), QPointF(length, 0.0)}));
    return image;
}

QImage reloadArrow()
{
    QImage image(45, 37, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);

    // A circle open at the top, from its upper left end round by the bottom to its upper right end.
    const QPointF centre(22.5, 19.5);
    const double radius = 11.5;
    const double startDeg = 125.0;
    const double spanDeg = 290.0;
    p.setPen(QPen(Qt::black, 4.5, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), int(startDeg * 16),
              int(spanDeg * 16));

    // The head, at the upper right end, pointing on along the circle into the opening.
    const double end = (startDeg + spanDeg) * M_PI / 180.0;
    const QPointF tip = centre + QPointF(radius * std::cos(end), -radius * std::sin(end));
    const QPointF along(-std::sin(end), -std::cos(end));  // the direction of travel, screen y down
    const QPointF across(std::cos(end), -std::sin(end));  // outwards from the centre
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({tip + along * 7.5, tip - along * 1.0 + across * 6.5, tip - along * 1.0 - across * 6.5}));
    return image;
}

QImage arrow(bool pointsLeft)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    QPolygon triangle({QPoint(4, 8), QPoint(11, 1), QPoint(11, 15)});
    if (!pointsLeft)
        triangle = QTransform(-1, 0, 0, 1, 15, 0).map(triangle);
    p.drawPolygon(triangle);
    return image;
}

QImage helpIcon()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const std::map<char, QRgb> colours = {
        {'o', qRgb(0x60, 0x48, 0x00)},
        {'y', qRgb(0xFF, 0xE0, 0x20)},
        {'h', qRgb(0xFF, 0xF8, 0xB0)},
        {'q', qRgb(0x00, 0x00, 0x80)},
    };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width() && kHelpIconPixels[std::size_t(y)][x] != '\0'; ++x) {
            const auto it = colours.find(kHelpIconPixels[std::size_t(y)][x]);
            if (it != colours.end())
                image.setPixel(x, y, it->second);
        }
    return image;
}

}  // namespace assets::drawing
