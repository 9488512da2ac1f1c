#pragma once
// How a dialog looks: a picture setting for each part of it and the colour of its switch. Applied
// by the dialog views; a style's pictures are content files.
#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace engine {
class Image;
struct UiSprite;
} // namespace engine

namespace Overture {

enum class ImageType { Simple, Sliced, Tiled, Filled };

struct OVT_ImageSettings {
    std::string sprite; // a picture of the content, none when empty
    glm::vec4 color{0.5f, 0.5f, 0.5f, 1.0f};
    std::string material; // none when empty
    ImageType imageType = ImageType::Simple;

    // The image's picture, colour, material and drawing mode, in that order. A picture name the
    // game does not know leaves the image without a picture (a plain colour).
    static void SetImageData(const OVT_ImageSettings& settings, engine::Image* image);
};

class OVT_DialogStyle {
public:
    std::string styleName;
    OVT_ImageSettings dialogBackground;
    OVT_ImageSettings acceptButton;
    OVT_ImageSettings denyButton;
    OVT_ImageSettings closeButton;
    OVT_ImageSettings menuButton;
    OVT_ImageSettings pageLeft;
    OVT_ImageSettings pageRight;
    OVT_ImageSettings dropDown;
    glm::vec4 sliderColor{1, 1, 1, 1};
};

} // namespace Overture
