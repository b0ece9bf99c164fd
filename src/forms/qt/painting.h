#pragma once

#include "forms/controls.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRect>

#include <cmath>

class QPainter;

namespace forms::qt {

class PictureProvider;

inline int toPixels(int twips) { return int(std::lround(double(twips) / kTwipsPerPixel)); }

inline QColor toQColor(Color c) { return QColor(red(c), green(c), blue(c)); }

// The windows place text in twips at 15 twips a pixel, that is at 96 dots an inch: the font is sized in
// those pixels too, so that text fits its control whatever the desktop's own dpi setting.
QFont toQFont(const Font& font);

Qt::Alignment toQAlignment(Align align);

// A picture as an icon; none for a null image.
QIcon iconFor(const QImage& image);

// A rectangle in twips as pixels. Edges are rounded, not sizes, so that controls laid side by side in
// twips stay side by side.
QRect pixelRect(int left, int top, int width, int height);
// A control's rectangle in pixels of the client area.
QRect pixelRect(const Control& control);
// Where a line of that pen width passes a point in twips: odd widths are centred on a pixel, even ones
// on a pixel edge, so that both stay sharp.
QPointF linePixel(int x, int y, int penWidth);

// The part of the client area a container lets its control show in (the whole area outside frames).
QRect containerClip(const Control& control);

// The pixels a label, shape, line or image covers as it is now: empty when it is not shown. A change
// repaints this rectangle before and after.
QRect paintedRect(const Control& control);

// Draws a label, shape, line or image, the image's picture from `pictures`; the painter is clipped to
// its painted rectangle.
void paintControl(QPainter& painter, const Control& control, const PictureProvider& pictures);

// The classic focus rectangle, dotted, on the outline of r: the mark of the control that has the focus.
void drawFocusRect(QPainter& painter, const QRect& r);

}  // namespace forms::qt
