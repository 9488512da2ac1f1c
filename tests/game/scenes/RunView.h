#pragma once
// The program's world in an offscreen portrait window, on the run scene, for look tests: frames,
// pictures kept beside the test binary, and the share of a box of the picture that passes a test.
#include "engine/core/World.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/storage/MemoryPreferences.h"
#include "game/GameWorld.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/ProtectedStoreSettings.h"
#include "game/run/RunStateFields.h"
#include "tests/support/TestContent.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game::testing {

inline constexpr int kWidth = 540;
inline constexpr int kHeight = 960;

inline engine::WindowOptions offscreen() {
    engine::WindowOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.offscreen = true;
    return o;
}

class RunView {
public:
    // `track`: the ground of the run scene, the flat straight one unless a test wants another.
    explicit RunView(TrackBuilder track = buildStraightTrack)
        : window(offscreen()), game(platform(window, store, std::move(track)), testing_support::gameSettings(),
                                    testing_support::gameContent()),
          world(&game.world()) {
        world->loadScene("main");
    }
    ~RunView() {
        ProtectedPrefs::unconfigure();
        restoreFirstRunState();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world->runFrame();
    }
    // Runs `n` frames without drawing, then draws the last: the software renderer only pays once.
    void framesUndrawn(int n) {
        engine::Renderer* renderer = game.renderer();
        renderer->setDrawing(false);
        frames(n - 1);
        renderer->setDrawing(true);
        frames(1);
    }
    // Keeps the picture beside the test binary, for a person to look at.
    void keep(const std::string& name) const {
        engine::writePng(std::filesystem::current_path() / name, kWidth, kHeight, window.readPixels());
    }
    // Share of the pixels in the box (fractions of the picture, from the top-left) that pass.
    template <class Test>
    float share(float x0, float y0, float x1, float y1, Test test) const {
        const std::vector<std::uint8_t> rgba = window.readPixels();
        int hits = 0, all = 0;
        for (int y = static_cast<int>(y0 * kHeight); y < static_cast<int>(y1 * kHeight); ++y) {
            for (int x = static_cast<int>(x0 * kWidth); x < static_cast<int>(x1 * kWidth); ++x) {
                const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
                hits += test(glm::ivec3(p[0], p[1], p[2])) ? 1 : 0;
                ++all;
            }
        }
        return static_cast<float>(hits) / static_cast<float>(all);
    }

    engine::Window window; // before the world: its renderer draws into the window's context
    engine::MemoryPreferences store;
    GameWorld game;
    engine::World* world;

private:
    static GamePlatform platform(engine::Window& window, engine::MemoryPreferences& store, TrackBuilder track) {
        restoreFirstRunState();
        ProtectedPrefs::configure(store, "look-device", testing_support::gameSettings().protectedStore);
        GamePlatform p;
        p.window = &window;
        p.track = std::move(track);
        p.openPreferences = [&store](engine::Log& log) -> engine::Preferences& {
            log.setStderr(false);
            return store;
        };
        return p;
    }
};

} // namespace game::testing
