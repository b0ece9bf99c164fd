#include "assets/picture_ids.h"

namespace assets {

PictureSize pictureSize(PictureId id)
{
    switch (id) {
    case PictureId::None: return {0, 0};
    case PictureId::ProgramIcon: return {32, 32};
    case PictureId::ReloadArrow: return {45, 37};
    case PictureId::ArrowLeft:
    case PictureId::ArrowRight: return {16, 16};
    }
    return {0, 0};
}

}  // namespace assets
