// The run's camera rig and world bending on their own: one frame of the follow, a running shake and
// the bend handed to 40 curved materials (the run scene has about that many), in a world with only
// them and a moving runner.
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "game/run/RunStateFields.h"
#include "game/runner/CameraPos.h"
#include "game/runner/CameraShake.h"
#include "game/runner/Controller.h"
#include "game/track/ShaderSeting.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Moves forward and from lane to lane, so the rig always has somewhere to go.
class MovingRunner : public engine::Component {
public:
    void onFrame() override {
        const float t = static_cast<float>(time().time());
        transform().setPosition({(static_cast<int>(t) % 3 - 1) * 2.0f, 0.25f, t * 7});
    }
};

void CameraShakeAndBendFrame(benchmark::State& state) {
    game::restoreFirstRunState();
    game::Controller::speed = 3.5f;
    engine::World world(std::make_unique<engine::FixedStepClock>(1.0 / 60.0));
    world.log().setStderr(false);
    world.addSystem<engine::Display>();
    world.batch([&] {
        engine::SceneObject& runner = world.createObject("Player");
        runner.setTag("Player");
        runner.addComponent<MovingRunner>();
        engine::SceneObject& rig = world.createObject("CameraPos");
        rig.addComponent<game::CameraPos>();
        world.createObject("Main Camera", &rig).addComponent<game::CameraShake>();
        auto& bending = world.createObject("ShaderSeting").addComponent<game::ShaderSeting>();
        for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
            auto material = std::make_shared<engine::Material>("curved");
            material->setColor("_Tint", {0.1f * static_cast<float>(i % 10), 0.5f, 0.5f, 1});
            bending.blocksMaterialList.push_back(std::move(material));
        }
    });
    world.runFrame();
    for (auto _ : state) {
        if (game::CameraShake::percentComplete == 1) game::CameraShake::Shake(2, 0.07f, game::ShakeMode::XZ);
        world.runFrame();
    }
    game::restoreFirstRunState();
}
BENCHMARK(CameraShakeAndBendFrame)->Arg(40)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
