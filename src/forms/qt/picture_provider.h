#pragma once

#include "forms/picture_key.h"

#include <QImage>

namespace forms::qt {

// Where the rendering gets the pictures that the model names by key. The run hands one to the view
// factory; it outlives the windows.
class PictureProvider {
public:
    virtual ~PictureProvider() = default;
    // The picture at the key's size; a null image for no picture.
    virtual QImage image(PictureKey key) const = 0;
};

}  // namespace forms::qt
