/*
 * Keeps track of the character on show, the characters owned and the one worn, with ownership and
 * selection stored in ProtectedPrefs. The arrows, buying and selecting change numb or the stored
 * keys and clear doit; the next onFrame with the shop open redraws through refreshPreview and sets
 * doit again. Check dresses the models from the stored selection instead, which undoes a preview
 * when the shop closes. A rewarded video takes its own path, from RewardVideo through
 * HandleShowResult to the ADFinish routine, which pays the gold.
 */
#include "game/screens/ShopMenu.h"

#include "game/look/UiParts.h"

#include "engine/core/Fault.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/services/VideoAdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/ContentNames.h"
#include "game/content/GameContent.h"
#include "game/content/LoadedContent.h"
#include "game/look/CharacterLook.h"
#include "game/run/Gold.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/ProtectedTransaction.h"
#include "game/run/StorageKeys.h"
#include "game/services/AudiosManager.h"

#include <algorithm>

namespace game {

// Handed to the video-ad service in onCreate, so it has to be set before a shop with a menu is
// created.
std::string ShopMenu::videoGameId;

namespace {

// Scene references may stay null: the run scene wires just its runner and the wardrobe parts.
void show(engine::SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void setText(engine::TextLabel* label, std::string_view text) {
    if (label) label->setText(std::string(text));
}

// The sword mission's item counter (the pickup kinds' "Sword" row).
constexpr std::string_view kSwordsCounter = "Swords";

} // namespace

// ADFinish shows the message and pays the gold of the same row, so a changed amount needs its text
// changed too. The table is static, which keeps the returned reference valid across that routine's
// waits.
const std::array<ShopMenu::Reward, 6>& ShopMenu::rewards() {
    static constexpr std::array<Reward, 6> table = {{
        {150, "You won 150 gold!"},
        {100, "You won 100 gold!"},
        {250, "You won 250 gold!"},
        {300, "You won 300 gold!"},
        {500, "You won 500 gold!"},
        {1500, "You won 1500 gold!"},
    }};
    return table;
}

// Reads noMenu and the wired models, so they have to be set before this runs. The skins and the
// stored keys come first because Check indexes the skins with the stored selection.
void ShopMenu::onCreate() {
    isMenu = false;
    numb = 0;
    doit = false;
    // A list that was already filled is kept. The table counts from 1, so character 1 lands at
    // index 0 and numb + 1 is the character's number.
    if (skins.empty()) {
        const CharacterTable& table = contentOf(world()).characters;
        for (int n = 1; n <= table.size(); ++n) skins.push_back(&table.character(n));
    }
    // BuyButton indexes the skins up to kCharacterCount - 1 without looking at their size.
    LR_ASSERT(skins.size() >= static_cast<std::size_t>(StorageKeys::kCharacterCount),
              "ShopMenu needs a skin for every character");
    // The first start: character 1 is owned and worn. A later start leaves every key as it is.
    if (!ProtectedPrefs::HasKey(StorageKeys::Player)) {
        // Player is written after the characters: a first start cut short before that still lacks
        // it, so the next start comes here again and fills in the absent characters.
        for (int n = 1; n <= StorageKeys::kCharacterCount; ++n) {
            if (!ProtectedPrefs::HasKey(StorageKeys::Character(n)))
                ProtectedPrefs::SetInt(StorageKeys::Character(n), n == 1 ? 1 : 0);
        }
        if (!ProtectedPrefs::HasKey(StorageKeys::Player)) ProtectedPrefs::SetInt(StorageKeys::Player, 1);
    }
    // Comes before the noMenu return because the run's runner needs dressing too.
    Check();
    if (noMenu) return;
    show(rewardWindow, false);
    show(rewardButton, true);
    if (auto* videos = world().system<engine::VideoAdService>()) videos->initialize(videoGameId);
    startRoutine(ShowBanner());
}

void ShopMenu::onFrame() {
    const engine::Input* input = world().system<engine::Input>();
    if (input && input->keyHeld("Escape")) {
        Check();
        doit = false;
    }
    if (!isMenu || doit) return;
    refreshPreview();
}

// Once after every change while the shop is open: the character on show, its price or its select
// button.
void ShopMenu::refreshPreview() {
    // The arrows move numb without a limit, so it is brought back here: with 15 skins a step right
    // from 14 gives 15 and becomes 14 again. The pages stop at both ends and do not wrap.
    numb = std::clamp(numb, 0, static_cast<int>(skins.size()) - 1);
    const int n = numb + 1;
    // An unowned character is tried on as well; the stored selection does not change.
    if (PlayerMesh) dressRunner(*PlayerMesh, *skins[static_cast<std::size_t>(numb)]);
    if (n <= StorageKeys::kCharacterCount) {
        setText(SkinName, "");
        if (ProtectedPrefs::GetInt(StorageKeys::Character(n), 0) == 1) {
            show(buyBtn, false);
            show(selectBtn, true);
            const bool worn = ProtectedPrefs::GetInt(StorageKeys::Player, 0) == n;
            if (selectButtonText) ui::localize(*selectButtonText, ui::key(worn ? "shop.selected" : "shop.select"));
            // The one worn is a state shown, not a button to press again.
            if (auto* button = selectBtn ? selectBtn->getComponent<engine::Button>() : nullptr)
                ui::setState(*button, worn ? ui::ButtonState::Selected : ui::ButtonState::Normal);
        } else {
            show(buyBtn, true);
            show(selectBtn, false);
            // Character 1 costs nothing: its button says so rather than showing no price.
            if (price && n == 1) ui::localize(*price, ui::key("shop.free"));
            if (price && n > 1)
                ui::showPlain(*price, CharacterTable::priceLabel(skins[static_cast<std::size_t>(numb)]->price));
        }
    }
    // Ends the redraw until something clears the flag, so the stored keys are not read on each
    // frame.
    doit = true;
}

// Dresses the models as the selected character: the preview and the menu's runner, or the run's
// runner. A stored number outside 2..15 wears character 1.
void ShopMenu::Check() {
    show(sword, ProtectedPrefs::GetInt(kSwordsCounter, 0) >= kSwordsForTheSword);
    int selected = ProtectedPrefs::GetInt(StorageKeys::Player, 1);
    if (selected < 2 || selected > static_cast<int>(skins.size())) selected = 1;
    const Character& look = *skins[static_cast<std::size_t>(selected - 1)];
    if (PlayerMesh) dressRunner(*PlayerMesh, look);
    if (!noMenu && PlayerMeshMenu) dressRunner(*PlayerMeshMenu, look);
}

void ShopMenu::lRow() {
    --numb;
    doit = false;
}

void ShopMenu::rRow() {
    ++numb;
    doit = false;
}

void ShopMenu::BuyButton() {
    doit = false;
    // An arrow pressed since the last redraw can leave numb at -1 or past the end; nothing is
    // charged then.
    if (numb < 0 || numb >= StorageKeys::kCharacterCount) return;
    const int n = numb + 1;
    // Character 1 costs nothing and is always granted.
    const int cost = n == 1 ? 0 : skins[static_cast<std::size_t>(numb)]->price;
    // The character and its price are one commit.
    ProtectedTransaction purchase;
    // Too little gold leaves here, before the character is marked as owned and before the commit.
    if (!Gold::pay(cost)) return;
    ProtectedPrefs::SetInt(StorageKeys::Character(n), 1);
    purchase.commit();
}

void ShopMenu::SelectButton() {
    doit = false;
    // Index 4 stores character 5; index 0 and anything out of range store 1. Ownership is not
    // tested here: refreshPreview shows this button for owned characters.
    ProtectedPrefs::SetInt(StorageKeys::Player, numb >= 1 && numb <= StorageKeys::kCharacterCount - 1 ? numb + 1 : 1);
}

// numb is kept from the last visit, so the shop reopens on the same character.
void ShopMenu::isMenuOn() {
    isMenu = true;
    doit = false;
}

void ShopMenu::isMenuOff() {
    isMenu = false;
    // The preview may still wear a character that was only tried on.
    Check();
}

void ShopMenu::RewardVideo() {
    auto* videos = world().system<engine::VideoAdService>();
    if (!videos) return;
    // The outcome can arrive after the shop is gone; the reference then yields null and the
    // outcome is dropped.
    engine::Ref<ShopMenu> self(this);
    videos->showRewarded([self](engine::VideoAdOutcome outcome) {
        if (ShopMenu* shop = self.get()) shop->HandleShowResult(outcome);
    });
}

void ShopMenu::HandleShowResult(engine::VideoAdOutcome result) {
    switch (result) {
    case engine::VideoAdOutcome::Failed: log().error("The ad failed to be shown."); break;
    case engine::VideoAdOutcome::Skipped: log().info("The ad was skipped before reaching the end."); break;
    case engine::VideoAdOutcome::Finished: startRoutine(ADFinish()); break;
    }
}

engine::Routine ShopMenu::ADFinish() {
    // Drawn once, so the message and the payment agree. The draw is used as an index and has to
    // lie in 0..5.
    const Reward& reward = rewards()[static_cast<std::size_t>(random().range(static_cast<int>(rewards().size())))];
    setText(rewardInfo, reward.message);
    co_await engine::WaitSeconds{kRewardShownAfter};
    show(rewardWindow, true);
    if (AudiosManager::instance) AudiosManager::instance->PlayingSound(Sounds::Push);
    co_await engine::WaitSeconds{kRewardShownFor};
    show(rewardWindow, false);
    // A second draw decides whether another video is offered. When it hides the button, a newly
    // created shop shows it again.
    show(rewardButton, random().range(2) == 0);
    // Paid after the popup has closed, 1.7 + 3 = 4.7 s after the video's end was reported.
    Gold::earn(reward.gold);
}

// No banner is shown: the routine only waits.
engine::Routine ShopMenu::ShowBanner() { co_await engine::WaitSeconds{0.5f}; }

} // namespace game
