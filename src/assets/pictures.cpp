/*
 * Hands out the built-in pictures by id: the first request for an id has its image drawn and put
 * in a map, and later requests are served from there.
 */
#include "assets/pictures.h"

#include "assets/drawings.h"

#include <map>

namespace assets {

namespace {

QImage draw(PictureId id)
{
    switch (id) {
    case PictureId::None: return {};
    case PictureId::ProgramIcon: return drawing::programIcon();
    case PictureId::ReloadArrow: return drawing::reloadArrow();
    case PictureId::ArrowLeft: return drawing::arrow(true);
    case PictureId::ArrowRight: return drawing::arrow(false);
    case PictureId::SplashFrame1:
    case PictureId::SplashFrame2:
    case PictureId::SplashFrame3:
    case PictureId::SplashFrame4:
    case PictureId::SplashFrame5:
    case PictureId::SplashFrame6:
    // Turns the id back into a frame number from 1 to 7: SplashFrame3 lies 2 after SplashFrame1,
    // so it gives 3.
    case PictureId::SplashFrame7: return drawing::splashFrame(int(id) - int(PictureId::SplashFrame1) + 1);
    case PictureId::HelpIcon: return drawing::helpIcon();
    case PictureId::HelpBackground: return drawing::helpBackground();
    }
    return {};
}

}  // namespace

QImage picture(PictureId id)
{
    static std::map<PictureId, QImage> cache;
    auto it = cache.find(id);
    // PictureId::None is stored as well, as a null image.
    if (it == cache.end())
        it = cache.emplace(id, draw(id)).first;
    return it->second;
}

}  // namespace assets
