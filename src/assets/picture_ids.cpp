/*
 * Turns a frame number into a picture id and an id into its fixed size in pixels, without drawing
 * anything.
 */
#include "assets/picture_ids.h"

namespace assets {

PictureId splashFrame(int k)
{
    if (k < 1 || k > kSplashFrameCount)
        return PictureId::None;
    // Relies on the splash enumerators standing in unbroken order: k = 3 gives SplashFrame1 + 2,
    // which is SplashFrame3.
    return PictureId(int(PictureId::SplashFrame1) + k - 1);
}

PictureSize pictureSize(PictureId id)
{
    switch (id) {
    case PictureId::None: return {0, 0};
    case PictureId::ProgramIcon: return {32, 32};
    case PictureId::ReloadArrow: return {45, 37};
    case PictureId::ArrowLeft:
    case PictureId::ArrowRight: return {16, 16};
    case PictureId::SplashFrame1:
    case PictureId::SplashFrame2:
    case PictureId::SplashFrame3:
    case PictureId::SplashFrame4:
    case PictureId::SplashFrame5:
    case PictureId::SplashFrame6:
    case PictureId::SplashFrame7: return {169, 217};
    case PictureId::HelpIcon: return {16, 16};
    case PictureId::HelpBackground: return {831, 529};
    }
    return {0, 0};
}

}  // namespace assets
