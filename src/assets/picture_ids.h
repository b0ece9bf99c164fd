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
    SplashFrame1,  // 169 x 217: the splash window's animation, seven frames of climbing blue bands
    SplashFrame2,
    SplashFrame3,
    SplashFrame4,
    SplashFrame5,
    SplashFrame6,
    SplashFrame7,
    HelpBackground,  // 831 x 529: the board in mid-game with callouts, behind the help text
    HelpIcon,        // 16 x 16: a yellow speech bubble with a question mark
};

struct PictureSize {
    int width = 0;   // pixels
    int height = 0;
};

PictureSize pictureSize(PictureId id);

}  // namespace assets
