/*
 * Takes a picture by drawing the world into an offscreen window, reading the pixels back and
 * writing them as a PNG. The window, the renderer and the quality setting are made on the first
 * call and reused by later ones. The renderer belongs to the world; this class keeps only a plain
 * pointer to it.
 */
#include "app/automation/ScriptPictures.h"

#include "engine/core/ContentFolder.h"
#include "engine/core/World.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/UiSystem.h"
#include "game/PlayerSettings.h"

#include <stdexcept>

namespace lanerunner {

ScriptPictures::ScriptPictures(int width, int height, std::optional<std::string> quality)
    : width_(width), height_(height), quality_(std::move(quality)) {}

ScriptPictures::~ScriptPictures() = default;

std::optional<std::string> ScriptPictures::take(engine::World& world, const std::filesystem::path& file) {
    try {
        if (!window_) {
            engine::WindowOptions options;
            options.width = width_;
            options.height = height_;
            options.offscreen = true;
            window_ = std::make_unique<engine::Window>(options);
            const auto* content = world.system<engine::ContentFolder>();
            if (!content) throw std::runtime_error("pictures need the world's content folder, for the shaders");
            renderer_ = &world.addSystem<engine::Renderer>(*window_, *content / "shaders");
            // A missing or unknown quality name falls back to the player's setting. This runs
            // once, so a later change of that setting is not applied here.
            const auto named = quality_ ? game::PlayerSettings::qualityNamed(*quality_) : std::nullopt;
            game::PlayerSettings::applyQuality(named.value_or(game::PlayerSettings::of(world).quality), world);
        }
        // The UI hands its drawing to the renderer once it has seen it, which the next frame would do.
        if (auto* ui = world.system<engine::UiSystem>()) ui->onRender(world);
        renderer_->setDrawing(true);
        renderer_->onRender(world);
        renderer_->setDrawing(false);
        const glm::ivec2 size = window_->drawableSize();
        engine::writePng(file, size.x, size.y, window_->readPixels());
        return std::nullopt;
    } catch (const std::runtime_error& e) {
        // A std::runtime_error, which includes file system errors, becomes the returned reason;
        // other exceptions reach the caller.
        return std::string(e.what());
    }
}

} // namespace lanerunner
