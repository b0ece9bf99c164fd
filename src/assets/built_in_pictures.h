#pragma once

#include "forms/qt/picture_provider.h"

#include <map>

namespace assets {

// The pictures that src/pictures.h names, each drawn by code on first use and kept while this lives.
class BuiltInPictures : public forms::qt::PictureProvider {
public:
    QImage image(forms::PictureKey key) const override;

private:
    mutable std::map<int, QImage> drawn_;  // by key id
};

}  // namespace assets
