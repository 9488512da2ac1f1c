#include "game/scenes/PickupCollector.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/PickupKinds.h"
#include "game/look/ModelLibrary.h"
#include "game/pickups/CoinRotation.h"
#include "game/pickups/Magnet.h"
#include "game/pickups/itemAbsorb.h"
#include "game/scenes/PickupTemplates.h"

namespace game {

namespace {

// The magnet reaches over all three lanes, from just behind the runner to 14 units ahead.
constexpr glm::vec3 kMagnetCentre{0, 1.5f, 6}, kMagnetSize{8, 5, 16};
// A pulled coin trails its absorb point by the distance the runner covers while the pull closes the
// gap: the runner moves 2 x speed a second, the pull takes speed x frame time of the gap in every
// physics step (50 a second), so at 60 frames a second it trails by 2.4 units whatever the speed.
// The point is that far ahead of the runner's middle, so the coin settles on the runner.
constexpr glm::vec3 kAbsorbPoint{0, 0.5f, 2.4f};
// Coins start spinning, and paid items vanish, from 3 to 63 units ahead: long before they come close.
constexpr glm::vec3 kAheadCentre{0, 2, 33}, kAheadSize{9, 8, 60};

void triggerVolume(engine::SceneObject& volume, const glm::vec3& centre, const glm::vec3& size) {
    volume.transform().setLocalPosition(centre);
    auto& box = volume.addComponent<engine::BoxCollider>();
    box.setSize(size);
    box.setTrigger(true);
}

void wireIcons(itemAbsorb& a, const ModelLibrary& library) {
    for (const PickupKind& kind : PickupKinds::kAll) {
        if (auto field = itemAbsorb::iconField(kind.tag)) a.*field = library.icon(kind.tag);
    }
    a.mLoad = library.picture(pictures::kMagnetBar);
    a.kvLoad = library.picture(pictures::kFlyBar);
    a.bLoad = library.picture(pictures::kBootsBar);
    a.sLoad = library.picture(pictures::kStarBar);
}

} // namespace

itemAbsorb& addPickupCollector(engine::World& world, engine::SceneObject& runner) {
    auto& absorb = runner.addComponent<itemAbsorb>();
    absorb.prefCoinDie = "CoinDie";
    absorb.preftapDie = "TapDie";
    absorb.prefdoubleDie = "DoubleDie";
    absorb.prefmagnetDie = "MagnetDie";
    absorb.pwEntry = "PowerUpEntry";
    absorb.itemEffectObject = "ItemEffect";
    absorb.itemEffectMaterial = itemEffectMaterial();
    wireIcons(absorb, models(world));

    engine::SceneObject& magnetVolume = world.createObject("Magnet", &runner);
    triggerVolume(magnetVolume, kMagnetCentre, kMagnetSize);
    auto& magnet = magnetVolume.addComponent<Magnet>();
    engine::SceneObject& absorbPoint = world.createObject("magnetAbsorbPos", &runner);
    absorbPoint.transform().setLocalPosition(kAbsorbPoint);
    magnet.magnetAbsorbPos = &absorbPoint;

    engine::SceneObject& ahead = world.createObject("CoinRotation", &runner);
    triggerVolume(ahead, kAheadCentre, kAheadSize);
    ahead.addComponent<CoinRotation>();
    return absorb;
}

} // namespace game
