#pragma once

namespace forms {

// A picture as the model knows it: an id that only the rendering's picture provider reads, and the
// picture's size in pixels, which an image that is not stretched takes. Id 0 is no picture.
struct PictureKey {
    int id = 0;
    int width = 0;
    int height = 0;

    constexpr bool isNone() const { return id == 0; }
    friend constexpr bool operator==(const PictureKey&, const PictureKey&) = default;
};

}  // namespace forms
