#pragma once

// The pictures built into the program, named for the windows that use them. The model knows only their
// names and sizes; src/assets/pictures.cpp draws them.
namespace assets {

enum class PictureId {
    None,
    ProgramIcon,   // 32 x 32: two letters over dashed underlines, a pen across them
    ReloadArrow,   // 45 x 37: the picture button of the phrase window
    ArrowLeft,     // 16 x 16: solid arrows of the phrase window's theme chooser
    ArrowRight,
};

struct PictureSize {
    int width = 0;   // pixels
    int height = 0;
};

PictureSize pictureSize(PictureId id);

}  // namespace assets
