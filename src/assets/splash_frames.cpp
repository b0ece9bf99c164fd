// The seven frames of the splash animation.
#include "assets/drawings.h"
#include "pictures.h"

#include <QPainter>

#include <array>

namespace assets::drawing {

namespace {

// The seven shades of blue of the splash animation, light to dark.
constexpr std::array<QRgb, pictures::kSplashFrameCount> kSplashShades = {
    qRgb(0xBF, 0xBF, 0xFF), qRgb(0x80, 0x80, 0xFF), qRgb(0x40, 0x40, 0xFF), qRgb(0x00, 0x00, 0xFF),
    qRgb(0x00, 0x00, 0xBF), qRgb(0x00, 0x00, 0x80), qRgb(0x00, 0x00, 0x40),
};

// Frame k holds the shades turned k - 1 bars upwards, so that shown in turn the bands climb.

}  // namespace

QImage splashFrame(int k)
{
    constexpr int kBarPitch = 32;
    constexpr int kBarHeight = 25;
    QImage image(169, 217, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int bar = 1; bar <= pictures::kSplashFrameCount; ++bar) {
        const QRect r(0, kBarPitch * (bar - 1), image.width(), kBarHeight);
        p.fillRect(r, Qt::black);
        const auto shade = kSplashShades[std::size_t((bar + k - 2) % pictures::kSplashFrameCount)];
        p.fillRect(r.adjusted(1, 1, -1, -1), QColor(shade));
    }
    return image;
}

}  // namespace assets::drawing
