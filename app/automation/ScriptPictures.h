#pragma once
// Pictures for headless scripts: the first one opens an offscreen window and adds a renderer to the
// world, which then draws only when a picture is taken, so scripts without pictures do no GPU work.
// Declare it before the World it draws: the window must outlive the world's renderer.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Renderer;
class Window;
class World;
} // namespace engine

namespace lanerunner {

class ScriptPictures {
public:
    // `quality`: the 3D scene's ("auto", "high", ...); none: the player's setting.
    ScriptPictures(int width, int height, std::optional<std::string> quality = std::nullopt);
    ~ScriptPictures();
    ScriptPictures(const ScriptPictures&) = delete;
    ScriptPictures& operator=(const ScriptPictures&) = delete;

    // Draws the world as it stands (no frame is stepped) and writes it to a PNG file; returns why
    // it could not.
    std::optional<std::string> take(engine::World& world, const std::filesystem::path& file);

private:
    int width_;
    int height_;
    std::optional<std::string> quality_;
    std::unique_ptr<engine::Window> window_;
    engine::Renderer* renderer_ = nullptr;
};

} // namespace lanerunner
