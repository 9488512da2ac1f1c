#include "game/startup/OVT_DialogStyle.h"

#include "engine/ui/Image.h"
#include "game/look/UiShapes.h"

namespace Overture {

void OVT_ImageSettings::SetImageData(const OVT_ImageSettings& settings, engine::Image* image) {
    if (!image) return;
    image->sprite = settings.sprite.empty() ? nullptr : game::ui::shapeSprite(settings.sprite);
    image->color = settings.color;
    // Materials are named for the authoring tools; the game draws every dialog with the overlay's own.
    image->material = nullptr;
    switch (settings.imageType) {
    case ImageType::Simple: image->drawMode = engine::Image::DrawMode::Simple; break;
    case ImageType::Sliced: image->drawMode = engine::Image::DrawMode::Sliced; break;
    case ImageType::Tiled: image->drawMode = engine::Image::DrawMode::Tiled; break;
    case ImageType::Filled: image->drawMode = engine::Image::DrawMode::Filled; break;
    }
}

} // namespace Overture
