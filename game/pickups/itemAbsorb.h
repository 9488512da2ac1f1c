#pragma once
// The pickup collector on the runner: whatever pickup its collider touches is handled at once by
// tag. Coins add to the run's coins, power-ups start or extend their timers with a HUD entry whose
// bar empties as they run out, items add to their stored counter and may announce a completed
// mission in the popup, a life adds a stored spare life, and a gold bag adds 150 coins (300 under
// double coins). Everything handled is destroyed; an unknown tag is left alone. One per run scene.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/run/RunStateFields.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Collider;
class Image;
class Material;
class SceneObject;
class TextLabel;
class Texture;
} // namespace engine

namespace game {

class itemAbsorb : public engine::Component {
public:
    using TexturePtr = std::shared_ptr<engine::Texture>;

    // --- class-wide run state (kept across scene loads; doubleCoin and cointimer reset at creation) ---
    static bool doubleCoin; // double coins is on
    static float cointimer; // seconds of double coins so far
    static bool getPotato;  // a life was picked up: the run controller refreshes its lives label
    static RunStateTable runStateTable();

    // --- wired in the scene (templates by name) ---
    std::string prefCoinDie;   // effect of a coin
    std::string preftapDie;    // effect of the double jump
    std::string prefdoubleDie; // effect of double coins
    std::string prefmagnetDie; // effect of the magnet
    std::string pwEntry;       // HUD entry of one power-up, with children "Icon2" and "Icon"
    engine::SceneObject* pwList = nullptr;
    TexturePtr magnetIco, koverIco, botIco, starIco; // icons: magnet, fly, double jump, double coins
    TexturePtr mLoad, kvLoad, bLoad, sLoad;          // timer-bar pictures of the same four
    // The field holding the picture of a pickup kind (game/PickupKinds.h), or null for a kind
    // without one (the coin, the plane) and any other tag.
    static TexturePtr itemAbsorb::*iconField(std::string_view tag);

    // --- the live HUD entries (made at activation) ---
    engine::Ref<engine::Image> mIco, kIco, bIco, sIco;     // timer bars
    engine::Ref<engine::Image> mIco2, kIco2, bIco2, sIco2; // icons
    engine::Ref<engine::SceneObject> mPanel, kPanel, bPanel, sPanel;

    // --- counts read at the latest pickup of that kind, before its increment ---
    int bookCount = 0, emeraldCount = 0, korzCount = 0, pigCount = 0, potatoCount = 0, swordCount = 0;

    // --- wired in the scene ---
    std::string itemEffectObject;                         // effect of an item or a life
    std::shared_ptr<engine::Material> itemEffectMaterial; // its material, showing the picked item's icon
    TexturePtr bagGold;                                   // popup picture of the gold bag
    TexturePtr bookEffectIco, arbuzEffectIco, bombEffectIco, bowEffectIco, bultEffectIco, cakeEffectIco,
        cleaverEffectIco, duckEffectIco, eggEffectIco, emeraldEffectIco, firewoodEffectIco, keyEffectIco,
        kirkaEffectIco, korzEffectIco, lifeEffectIco, malletEffectIco, meatEffectIco, motykaEffectIco, pigEffectIco,
        rub1EffectIco, rub2EffectIco, rub3EffectIco, shovelEffectIco, swordEffectIco;
    engine::SceneObject* infoWindow = nullptr; // the achievement popup, hidden when idle
    engine::Image* infoImage = nullptr;
    engine::TextLabel* infoText = nullptr;

    void onCreate() override;
    void onFrame() override;
    void onTriggerEnter(engine::Collider& other) override;

    // HUD entries of the magnet, fly, double jump and double coins.
    void mg();
    void kv();
    void bt();
    void dc();

    // The popup of an achievement id for 5 s (id 20: the gold bag; outside 1 .. 24: empty).
    engine::Routine GetAchievement(int id);

    // The picture of an achievement id's popup, or nullptr outside 1 .. 24.
    TexturePtr popupIcon(int id) const;

private:
    struct Entry;

    bool takeCoin(engine::SceneObject& touched, std::string_view tag);
    bool takePowerUp(engine::SceneObject& touched, std::string_view tag);
    bool takeItemLifeOrBag(engine::SceneObject& touched, std::string_view tag);
    void takeItem(engine::SceneObject& touched, const TexturePtr& icon, int id, int itemAbsorb::*count);
    void takeLife(engine::SceneObject& touched);

    // Activate or extend: an active power-up runs one more full duration, an inactive one starts
    // with its HUD entry.
    void magnetPickup();
    void flyPickup();
    void planePickup();
    void doubleJumpPickup();
    void doubleCoinsPickup();

    void createEffect(const std::string& effect, const glm::vec3& offset, bool attachToPlayer);
    void createItemEffect(const TexturePtr& icon);
    void makeEntry(const Entry& entry);
    void barStep(bool active, float fill, engine::Ref<engine::Image>& bar, engine::Ref<engine::SceneObject>& panel);
    void playSound(std::string_view name);
};

} // namespace game
