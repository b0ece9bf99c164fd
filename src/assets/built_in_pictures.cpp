/*
 * Turns a picture key into its image: image() looks up the key's id and calls draw() only on a
 * miss.
 */
#include "assets/built_in_pictures.h"

#include "assets/drawings.h"
#include "pictures.h"

namespace assets {

namespace {

QImage draw(forms::PictureKey key)
{
    using namespace pictures;
    if (key == ProgramIcon)
        return drawing::programIcon();
    if (key == ReloadArrow)
        return drawing::reloadArrow();
    if (key == ArrowLeft || key == ArrowRight)
        return drawing::arrow(key == ArrowLeft);
    if (key == HelpIcon)
        return drawing::helpIcon();
    if (key == HelpBackground)
        return drawing::helpBackground();
    for (int k = 1; k <= kSplashFrameCount; ++k)
        if (key == splashFrame(k))
            return drawing::splashFrame(k);
    // A key matching none of these yields a null QImage, which image() keeps too.
    return {};
}

}  // namespace

QImage BuiltInPictures::image(forms::PictureKey key) const
{
    auto it = drawn_.find(key.id);
    if (it == drawn_.end())
        it = drawn_.emplace(key.id, draw(key)).first;
    // The copy shares its pixels until a caller modifies it, leaving the kept one intact.
    return it->second;
}

}  // namespace assets
