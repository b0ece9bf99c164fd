#pragma once

#include "assets/picture_ids.h"

#include <QImage>

namespace assets {

// The built-in picture, drawn on first use and kept for the run; a null image for PictureId::None.
QImage picture(PictureId id);

}  // namespace assets
