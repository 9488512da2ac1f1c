/*
 * Turns a touched pickup into its effect on the run, the store and the HUD. The trigger callback
 * copies the tag and offers it to three takers, of which at most one accepts, acts and destroys
 * the object. A power-up raises its flag and gets a HUD entry; the frame step drains the entry's
 * bar while the flag is up and removes the entry once it is down. Double coins are timed here,
 * while the other timers are Controller's and are just read and set back. Items are counted in the
 * store, and the one that reaches its target opens the popup, a routine that closes it again
 * later.
 */
#include "game/pickups/itemAbsorb.h"

#include "engine/core/Fault.h"
#include "engine/core/World.h"
#include "engine/l10n/LabelLocalizer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSprite.h"
#include "game/ContentNames.h"
#include "game/PickupKinds.h"
#include "game/pickups/MissionTable.h"
#include "game/run/GameControll.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/StorageKeys.h"
#include "game/run/StoredNumbers.h"
#include "game/runner/Controller.h"
#include "game/services/AudiosManager.h"

#include <array>
#include <utility>

namespace game {

bool itemAbsorb::doubleCoin = false;
float itemAbsorb::cointimer = 0;
bool itemAbsorb::getPotato = false;

// Lists the static state with the value each field has at the start of a run, since statics
// outlast the object.
RunStateTable itemAbsorb::runStateTable() {
    return {
        runStateField("itemAbsorb.doubleCoin", doubleCoin, false),
        runStateField("itemAbsorb.cointimer", cointimer, 0),
        runStateField("itemAbsorb.getPotato", getPotato, false),
    };
}

namespace {

constexpr glm::vec3 kCoinEffectOffset{1.2f, 4, 7};
constexpr glm::vec3 kEffectOffset{0, 3, 2};
constexpr int kCoinsPerBag = 150;
constexpr float kPopupSeconds = 5;
// The bars are empty this long before their power-up ends.
constexpr float kBarLead = 0.3f;
// The fly bar runs over the flight and most of its 3 s landing.
constexpr float kFlyBarExtra = 2.7f;

consteval int id(std::string_view tag) { return PickupKinds::named(tag).missionId; }

// Pointers to members let one constant table serve any collector; they are applied with this->*
// where a pickup is taken.
struct ItemKind {
    std::string_view tag;
    itemAbsorb::TexturePtr itemAbsorb::*icon;
    int achievementId;
    int itemAbsorb::*count; // where the count before the pickup is kept, or null
};

// The collectible items; their counter keys are the missions'. Tags are distinct, so the order of
// the tests (these, then the life, then the gold bag) never changes which one matches.
constexpr std::array<ItemKind, 23> kItems = {{
    {"Sword", &itemAbsorb::swordEffectIco, id("Sword"), &itemAbsorb::swordCount},
    {"Pig", &itemAbsorb::pigEffectIco, id("Pig"), &itemAbsorb::pigCount},
    {"Korz", &itemAbsorb::korzEffectIco, id("Korz"), &itemAbsorb::korzCount},
    {"Emerald", &itemAbsorb::emeraldEffectIco, id("Emerald"), &itemAbsorb::emeraldCount},
    {"Book", &itemAbsorb::bookEffectIco, id("Book"), &itemAbsorb::bookCount},
    {"Bomb", &itemAbsorb::bombEffectIco, id("Bomb"), nullptr},
    {"Bow", &itemAbsorb::bowEffectIco, id("Bow"), nullptr},
    {"Butl", &itemAbsorb::bultEffectIco, id("Butl"), nullptr},
    {"Cake", &itemAbsorb::cakeEffectIco, id("Cake"), nullptr},
    {"Cleaver", &itemAbsorb::cleaverEffectIco, id("Cleaver"), nullptr},
    {"Duck", &itemAbsorb::duckEffectIco, id("Duck"), nullptr},
    {"Egg", &itemAbsorb::eggEffectIco, id("Egg"), nullptr},
    {"Firewood", &itemAbsorb::firewoodEffectIco, id("Firewood"), nullptr},
    {"Key", &itemAbsorb::keyEffectIco, id("Key"), nullptr},
    {"Kirpa", &itemAbsorb::kirkaEffectIco, id("Kirpa"), nullptr},
    {"Mallet", &itemAbsorb::malletEffectIco, id("Mallet"), nullptr},
    {"Meat", &itemAbsorb::meatEffectIco, id("Meat"), nullptr},
    {"Motyka", &itemAbsorb::motykaEffectIco, id("Motyka"), nullptr},
    {"Rub1", &itemAbsorb::rub1EffectIco, id("Rub1"), nullptr},
    {"Rub2", &itemAbsorb::rub2EffectIco, id("Rub2"), nullptr},
    {"Rub3", &itemAbsorb::rub3EffectIco, id("Rub3"), nullptr},
    {"Shovel", &itemAbsorb::shovelEffectIco, id("Shovel"), nullptr},
    {"Arbuz", &itemAbsorb::arbuzEffectIco, id("Arbuz"), nullptr},
}};

// There are as many rows as items, so if each item matches exactly one row, no row can hold a tag
// that is not an item's.
constexpr bool everyItemOnce() {
    for (const PickupKind& item : PickupKinds::items()) {
        int rows = 0;
        for (const ItemKind& kind : kItems) rows += kind.tag == item.tag ? 1 : 0;
        if (rows != 1) return false;
    }
    return true;
}
static_assert(everyItemOnce(), "every item kind needs its icon field, once");

// The pictures of the other kinds that have one (the coin and the plane have none).
constexpr std::pair<std::string_view, itemAbsorb::TexturePtr itemAbsorb::*> kOtherIcons[] = {
    {Tags::Potato, &itemAbsorb::lifeEffectIco}, {Tags::GoldPack, &itemAbsorb::bagGold},
    {Tags::Magnet, &itemAbsorb::magnetIco},     {Tags::Fly, &itemAbsorb::koverIco},
    {Tags::Bots, &itemAbsorb::botIco},          {Tags::Star, &itemAbsorb::starIco},
};

// A missing texture gives no sprite instead of a failure; the popup relies on this to hide its
// picture.
std::shared_ptr<engine::UiSprite> wholeSprite(const itemAbsorb::TexturePtr& texture, glm::vec2 pivot,
                                              float pixelsPerUnit) {
    if (!texture) return nullptr;
    return engine::UiSprite::fromTexture(texture, pivot, pixelsPerUnit);
}

} // namespace

// The fields of one power-up's HUD entry.
struct itemAbsorb::Entry {
    // Naming the fields by pointers to members lets makeEntry build the entries of four power-ups
    // with the same code.
    engine::Ref<engine::SceneObject> itemAbsorb::*panel;
    engine::Ref<engine::Image> itemAbsorb::*icon;
    engine::Ref<engine::Image> itemAbsorb::*bar;
    TexturePtr itemAbsorb::*iconTexture;
    TexturePtr itemAbsorb::*barTexture;
    const char* name; // of the entry object, after the field holding it
};

namespace {
using E = itemAbsorb;
} // namespace

// Returns the field, not the texture in it, so a caller can fill the field as well as read it. A
// tag without a picture gives null.
itemAbsorb::TexturePtr itemAbsorb::*itemAbsorb::iconField(std::string_view tag) {
    for (const ItemKind& kind : kItems) {
        if (kind.tag == tag) return kind.icon;
    }
    for (const auto& [other, field] : kOtherIcons) {
        if (other == tag) return field;
    }
    return nullptr;
}

// --- creation and the frame ---

void itemAbsorb::onCreate() {
    // The pickup collector's builder and the run screens wire these; from here on they are trusted.
    LR_WIRED(pwList), LR_WIRED(itemEffectMaterial), LR_WIRED(infoWindow), LR_WIRED(infoImage), LR_WIRED(infoText);
    // These are static, so a new collector must clear what an earlier one left behind.
    doubleCoin = false;
    cointimer = 0;
}

void itemAbsorb::onFrame() {
    // Runs before the bars, so that double coins ending in this frame lose their HUD entry in the
    // same step, unless the game is paused.
    if (doubleCoin) {
        cointimer += time().frameTime();
        if (cointimer >= Controller::doubleCoinTime) {
            doubleCoin = false;
            cointimer = 0;
        }
    }
    if (GameControll::pause) return;
    using C = Controller;
    barStep(C::doubleJump, 1 - C::cJ / (C::doubleJumpTime - kBarLead), bIco, bPanel);
    barStep(C::iFly, 1 - C::cF / (C::flyTime + kFlyBarExtra), kIco, kPanel);
    barStep(C::iMagnet, 1 - C::cM / (C::magnetTime - kBarLead), mIco, mPanel);
    // With a doubleCoinTime of 10 s the divisor is 9.7: the bar is half full at 4.85 s and reaches
    // 0 at 9.7 s. After a second star the timer can be negative, and the fill passed on is then
    // above 1.
    barStep(doubleCoin, 1 - cointimer / (C::doubleCoinTime - kBarLead), sIco, sPanel);
}

// While the power-up is active this sets the bar; on the first step after its end it destroys the
// entry and clears the reference, so later steps find nothing to do.
void itemAbsorb::barStep(bool active, float fill, engine::Ref<engine::Image>& bar,
                         engine::Ref<engine::SceneObject>& panel) {
    if (active) {
        if (engine::Image* image = bar.get()) image->setFillAmount(fill);
    } else if (engine::SceneObject* entry = panel.get()) {
        world().destroy(*entry);
        panel = nullptr;
    }
}

// --- the pickup dispatch ---

void itemAbsorb::onTriggerEnter(engine::Collider& other) {
    engine::SceneObject& touched = other.object();
    const std::string tag = touched.tag(); // a copy: destroying the object must not take it away
    // The takers get the copied tag and must not read it from the object, which an earlier one may
    // have destroyed. Their results can be ignored, because a taker leaves an object with a
    // foreign tag untouched.
    takeCoin(touched, tag);
    takePowerUp(touched, tag);
    takeItemLifeOrBag(touched, tag);
}

bool itemAbsorb::takeCoin(engine::SceneObject& touched, std::string_view tag) {
    if (tag != Tags::Coin) return false;
    createEffect(prefCoinDie, kCoinEffectOffset, false);
    // Coins are added to GameControll's count and not to the stored total, where the missions
    // screen pays its rewards.
    GameControll::coin = clampedSum(GameControll::coin, doubleCoin ? 2 : 1);
    playSound(Sounds::Coin);
    world().destroy(touched);
    return true;
}

// The branches do what differs between the power-ups; the sound and the removal are shared below.
// Fly and plane have no effect object here.
bool itemAbsorb::takePowerUp(engine::SceneObject& touched, std::string_view tag) {
    if (tag == Tags::Magnet) {
        createEffect(prefmagnetDie, kEffectOffset, false);
        magnetPickup();
    } else if (tag == Tags::Fly) {
        flyPickup();
    } else if (tag == Tags::Plane) {
        planePickup();
    } else if (tag == Tags::Bots) {
        createEffect(preftapDie, kEffectOffset, false);
        doubleJumpPickup();
    } else if (tag == Tags::Star) {
        createEffect(prefdoubleDie, kEffectOffset, false);
        doubleCoinsPickup();
    } else {
        // Leaves before the shared end, so that other objects are neither sounded nor destroyed.
        return false;
    }
    playSound(Sounds::Power);
    world().destroy(touched);
    return true;
}

bool itemAbsorb::takeItemLifeOrBag(engine::SceneObject& touched, std::string_view tag) {
    for (const ItemKind& kind : kItems) {
        if (tag != kind.tag) continue;
        takeItem(touched, this->*kind.icon, kind.achievementId, kind.count);
        return true;
    }
    if (tag == Tags::Potato) {
        takeLife(touched);
        return true;
    }
    if (tag != Tags::GoldPack) return false;
    // A bag is worth 150 coins, or 300 while double coins are on.
    GameControll::coin = clampedSum(GameControll::coin, doubleCoin ? 2 * kCoinsPerBag : kCoinsPerBag);
    world().destroy(touched);
    // The bag has no counter and no flag, so its popup comes with each bag.
    startRoutine(GetAchievement(MissionTable::kGoldBagId));
    return true;
}

// Counts one item in the store and decides whether it completes the mission. The counter key,
// target and flag come from the mission, so the item table need not repeat them.
void itemAbsorb::takeItem(engine::SceneObject& touched, const TexturePtr& icon, int id, int itemAbsorb::*count) {
    const Mission& mission = *MissionTable::byId(id);
    createItemEffect(icon);
    playSound(Sounds::Item);
    const int before = ProtectedPrefs::GetInt(mission.counterKey, 0);
    // Kept for the five items whose row names a field; the others pass null.
    if (count) this->*count = before;
    // At the upper limit the sum stays equal to the count before, which the test below takes as no
    // gain, so nothing is announced.
    const int after = clampedSum(before, 1);
    ProtectedPrefs::SetInt(mission.counterKey, after);
    world().destroy(touched);
    // Only the pickup that reaches the target announces it: a counter already past it stays quiet.
    if (after != before && after == mission.target && ProtectedPrefs::GetInt(mission.flagKey, 0) == 0) {
        // This just announces the completed mission. The gold and the paid flag are left to the
        // missions screen.
        startRoutine(GetAchievement(id));
    }
}

void itemAbsorb::takeLife(engine::SceneObject& touched) {
    createItemEffect(lifeEffectIco);
    playSound(Sounds::Life);
    const int before = ProtectedPrefs::GetInt(StorageKeys::Potatos, 0);
    // Holds the count before this life, as the item counts do.
    potatoCount = before;
    ProtectedPrefs::SetInt(StorageKeys::Potatos, clampedSum(before, 1));
    world().destroy(touched);
    getPotato = true;
}

// --- effects ---

void itemAbsorb::createEffect(const std::string& effect, const glm::vec3& offset, bool attachToPlayer) {
    // The offset is added along the world's axes and is not turned with the player.
    engine::SceneObject* made = world().instantiate(effect, transform().position() + offset, transform().rotation());
    // An attached effect moves along with the player; the others stay where they were made.
    if (attachToPlayer) made->setParent(&object());
}

void itemAbsorb::createItemEffect(const TexturePtr& icon) {
    // The item effects share one material, so its picture must be changed before the effect is
    // made.
    itemEffectMaterial->setMainTexture(icon);
    createEffect(itemEffectObject, kEffectOffset, true);
}

// --- power-ups ---

void itemAbsorb::magnetPickup() {
    // A magnet picked up while one is running sets the timer back and keeps the present HUD entry;
    // a new entry is made just for a fresh start. Fly, double jump and double coins follow the
    // same pattern.
    if (Controller::iMagnet) {
        Controller::cM -= Controller::magnetTime;
    } else {
        Controller::iMagnet = true;
        mg();
    }
}

void itemAbsorb::flyPickup() {
    if (Controller::iFly) {
        Controller::cF -= Controller::flyTime;
    } else {
        Controller::iFly = true;
        kv();
    }
}

// The plane has no HUD entry and no timer here; raising the flag is all this class does for it.
void itemAbsorb::planePickup() { Controller::iPlane = true; }

void itemAbsorb::doubleJumpPickup() {
    if (Controller::doubleJump) {
        Controller::cJ -= Controller::doubleJumpTime;
    } else {
        Controller::doubleJump = true;
        bt();
    }
}

void itemAbsorb::doubleCoinsPickup() {
    if (doubleCoin) {
        // Times add up: with 10 s per star, a second one taken after 4 s sets the timer to -6, so
        // 16 s remain.
        cointimer -= Controller::doubleCoinTime;
    } else {
        // The timer is already 0 here, because both creation and the end of the last double coins
        // reset it.
        doubleCoin = true;
        dc();
    }
}

// --- HUD entries ---

void itemAbsorb::mg() { makeEntry({&E::mPanel, &E::mIco2, &E::mIco, &E::magnetIco, &E::mLoad, "mPanel"}); }
void itemAbsorb::kv() { makeEntry({&E::kPanel, &E::kIco2, &E::kIco, &E::koverIco, &E::kvLoad, "kPanel"}); }
void itemAbsorb::bt() { makeEntry({&E::bPanel, &E::bIco2, &E::bIco, &E::botIco, &E::bLoad, "bPanel"}); }
void itemAbsorb::dc() { makeEntry({&E::sPanel, &E::sIco2, &E::sIco, &E::starIco, &E::sLoad, "sPanel"}); }

void itemAbsorb::makeEntry(const Entry& entry) {
    // An entry whose power-up ended and started again before the frame step could remove it would
    // otherwise stay on the HUD for the rest of the run.
    if (engine::SceneObject* stale = (this->*entry.panel).get()) world().destroy(*stale);
    // The copy becomes a child of pwList, with no turn or offset of its own.
    engine::SceneObject* panel = world().instantiate(pwEntry, glm::vec3(0), glm::quat(1, 0, 0, 0), pwList);
    this->*entry.panel = panel;
    panel->setName(entry.name);
    // Finds a named part of the new copy. One that is missing, or has no Image, is reported with
    // the name looked for.
    auto imageOf = [this, panel](std::string_view child) -> engine::Image& {
        engine::SceneObject* part = panel->findDescendant(child);
        return LR_NEEDS(part ? part->getComponent<engine::Image>() : nullptr,
                        "an Image named \"" + std::string(child) + "\" in the pwEntry copy");
    };
    // The child with the 2 in its name shows the still picture; the one without it is the bar that
    // barStep drains.
    engine::Image& icon = imageOf("Icon2");
    engine::Image& bar = imageOf("Icon");
    this->*entry.icon = &icon;
    this->*entry.bar = &bar;
    icon.sprite = wholeSprite(this->*entry.iconTexture, {0, 0}, 128);
    bar.sprite = wholeSprite(this->*entry.barTexture, {0, 0}, 128);
}

// --- the achievement popup ---

itemAbsorb::TexturePtr itemAbsorb::popupIcon(int id) const {
    // The gold bag has no row among the items, so its picture is chosen by id first.
    if (id == MissionTable::kGoldBagId) return bagGold;
    for (const ItemKind& kind : kItems) {
        if (kind.achievementId == id) return this->*kind.icon;
    }
    return nullptr;
}

// Fills the popup, opens it and closes it after five seconds. An id outside the table gives an
// empty text and no picture.
engine::Routine itemAbsorb::GetAchievement(int id) {
    const Mission* mission = MissionTable::byId(id);
    if (mission)
        engine::showLocalized(*infoText, MissionTable::popupText(*mission));
    else
        engine::showLocalized(*infoText, {}), infoText->setText(std::string());
    infoImage->sprite = mission ? wholeSprite(popupIcon(id), {0.5f, 0.5f}, 100) : nullptr;
    // Without a sprite the image is switched off, so that no blank box shows beside the text.
    infoImage->setEnabled(infoImage->sprite != nullptr);
    infoWindow->setActive(true);
    playSound(Sounds::Push);
    co_await engine::WaitSeconds{kPopupSeconds};
    infoWindow->setActive(false);
}

void itemAbsorb::playSound(std::string_view name) {
    // Without an audio manager, pickups work as usual but stay silent.
    if (AudiosManager::instance) AudiosManager::instance->PlayingSound(name);
}

} // namespace game
