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
    SplashFrame1,  // 169 x 217: the splash window's animation, seven blue bars whose shades climb
    SplashFrame2,  //   one bar from each frame to the next
    SplashFrame3,
    SplashFrame4,
    SplashFrame5,
    SplashFrame6,
    SplashFrame7,
    HelpIcon,        // 16 x 16: a yellow speech bubble holding a question mark
    HelpBackground,  // 831 x 529: the board in the middle of a game, its parts named by callouts
};

constexpr int kSplashFrameCount = 7;

// Frame k (1 to 7) of the splash animation; None for any other k.
PictureId splashFrame(int k);

struct PictureSize {
    int width = 0;   // pixels
    int height = 0;
};

PictureSize pictureSize(PictureId id);

}  // namespace assets
