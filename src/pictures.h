#pragma once

#include "forms/picture_key.h"

#include <array>
#include <cstddef>

// The pictures built into the program, as the windows name them. Each key carries its picture's size,
// all that the model needs of it; src/assets/ draws them for the screen.
namespace pictures {

using forms::PictureKey;

inline constexpr PictureKey ProgramIcon{1, 32, 32};   // two letters over dashed underlines, a pen across them
inline constexpr PictureKey ReloadArrow{2, 45, 37};   // the picture button of the phrase window
inline constexpr PictureKey ArrowLeft{3, 16, 16};     // solid arrows of the phrase window's theme chooser
inline constexpr PictureKey ArrowRight{4, 16, 16};
inline constexpr PictureKey HelpIcon{5, 16, 16};      // a yellow speech bubble holding a question mark
inline constexpr PictureKey HelpBackground{6, 831, 529};  // the board in the middle of a game, its parts named
// The splash window's animation: seven blue bars whose shades climb one bar from each frame to the next.
inline constexpr std::array<PictureKey, 7> kSplashFrames = {{
    {7, 169, 217}, {8, 169, 217}, {9, 169, 217}, {10, 169, 217}, {11, 169, 217}, {12, 169, 217}, {13, 169, 217},
}};

inline constexpr int kSplashFrameCount = int(kSplashFrames.size());

// Frame k (1 to 7) of the splash animation; no picture for any other k.
constexpr PictureKey splashFrame(int k)
{
    return k < 1 || k > kSplashFrameCount ? PictureKey{} : kSplashFrames[std::size_t(k - 1)];
}

}  // namespace pictures
