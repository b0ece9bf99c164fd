#pragma once

#include <QImage>

// The drawing of each built-in picture; pictures.cpp draws each once and keeps it.
namespace assets::drawing {

QImage programIcon();
QImage reloadArrow();
QImage arrow(bool pointsLeft);
QImage helpIcon();
QImage splashFrame(int k);  // 1 to 7
QImage helpBackground();

}  // namespace assets::drawing
