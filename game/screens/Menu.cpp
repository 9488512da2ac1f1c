/*
 * Runs the menu from values in the protected store. Button handlers change the store, and the
 * labels follow: onFrame rewrites gold, lives and best score from it, while PowerUpdate reloads
 * the upgrade levels with their bars and prices. The four upgrades share one table of member
 * pointers, so a single buyLevel and a single PowerUpdate serve them all. Play hands over to the
 * StartGo routine, which follows the scene load frame by frame.
 */
#include "game/screens/Menu.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/SceneLoad.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/l10n/Localization.h"
#include "engine/net/AppLifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ActionMap.h"
#include "game/ContentNames.h"
#include "game/look/UiParts.h"
#include "game/run/GameControll.h"
#include "game/run/Gold.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/ProtectedTransaction.h"
#include "game/run/StorageKeys.h"
#include "game/run/StoredNumbers.h"

#include <array>
#include <cmath>
#include <string_view>

namespace game {

// One row of the upgrade table: every row is handled by the same code.
struct Menu::UpgradeRow {
    // The row names Menu members rather than objects, so one static table serves whichever Menu
    // applies it with `this->*`.
    std::string_view key;
    int Menu::*level;
    engine::Image* Menu::*bar;
    engine::TextLabel* Menu::*price;
};

namespace {

// An object that is not wired is skipped, so callers need no null checks of their own.
void show(engine::SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void setText(engine::TextLabel* label, engine::TextReference text) {
    if (label) ui::localize(*label, std::move(text));
}

engine::TextReference goldText(std::int64_t gold) { return ui::key("menu.gold", {gold}); }

} // namespace

// In the order magnet, jump shoes, flying carpet, double coins.
const std::array<Menu::UpgradeRow, 4>& Menu::upgradeRows() {
    // The positions matter: MagnetUp to DoubleUp pick rows 0 to 3, and the store window counts its
    // upgrades in the same order.
    static const std::array<UpgradeRow, 4> rows = {{
        {StorageKeys::m_LvL, &Menu::magLevel, &Menu::magnetP, &Menu::tMagnit},
        {StorageKeys::b_LvL, &Menu::botLevel, &Menu::ShouseP, &Menu::tShouses},
        {StorageKeys::k_LvL, &Menu::koverLevel, &Menu::KoverP, &Menu::tKover},
        {StorageKeys::d_LvL, &Menu::dcLevel, &Menu::dcP, &Menu::tdoublecoin},
    }};
    return rows;
}

std::string Menu::loadingText(float progress) {
    return engine::tr("menu.loading", {GameControll::wholeNumber(progress * 100.0f)});
}

void Menu::onCreate() {
    show(backgroundBar, false);
    show(playButton, true);
    if (ProtectedPrefs::HasKey(StorageKeys::Mute)) {
        // The stored number is 1 for sound on and 0 for off, the reverse of what the key's name
        // suggests.
        const bool soundOn = ProtectedPrefs::GetInt(StorageKeys::Mute, 1) != 0;
        show(uMuteBtn, soundOn);
        show(muteBtn, !soundOn);
    } else {
        // Without a stored choice the sound is on, and uMute stores that as the choice.
        uMute();
    }
    PowerUpdate();
}

void Menu::onFrame() {
    const engine::Input* input = world().system<engine::Input>();
    const ActionMap* actions = world().system<ActionMap>();
    // The raw Escape key is read only where there is no ActionMap; otherwise the Back action alone
    // decides.
    if (actions ? actions->held(Action::Back) : input && input->keyHeld("Escape")) {
        show(mainPanel, false);
        show(quitPanel, true);
        show(storeWindow, false);
        show(characterStore, false);
        show(achivementPanel, false);
    }
    if (storeWindow && storeWindow->activeInHierarchy() && ProtectedPrefs::HasKey(StorageKeys::Coins)) {
        setText(coins, goldText(Gold::balance()));
    }
    setText(gold, goldText(Gold::balance()));
    if (storeWindow && storeWindow->activeInHierarchy())
        setText(lives, ui::key("store.lives_owned", {std::int64_t{ProtectedPrefs::GetInt(StorageKeys::Potatos, 0)}}));
    if (bestScore) bestScore->setText(GameControll::scoreText(ProtectedPrefs::GetFloat(StorageKeys::HighScore, 0)));
}

// Reloads the levels from the store and shows them. Level 2, for example, fills the bar to 2/5 and
// shows the price 1000 + 2000 * 2 = 5000.
void Menu::PowerUpdate() {
    for (const UpgradeRow& row : upgradeRows()) {
        engine::Image* bar = this->*row.bar;
        engine::TextLabel* price = this->*row.price;
        if (ProtectedPrefs::HasKey(row.key)) {
            this->*row.level = ProtectedPrefs::GetInt(row.key, 0);
        } else {
            // Never bought: an empty bar and the first price, 1000. The range check below then
            // skips the rest for this row.
            this->*row.level = 0;
            if (bar) bar->setFillAmount(0);
            setText(price, goldText(levelPrice(0)));
        }
        const int level = this->*row.level;
        if (level < 1 || level > kMaxLevel) continue; // a stored 0, or a level out of range, shows as it was
        if (bar) bar->setFillAmount(static_cast<float>(level) / kMaxLevel);
        setText(price, level == kMaxLevel ? ui::key("store.full") : goldText(levelPrice(level)));
        // A full level is a state shown on its button, which takes no press.
        if (auto* button = price ? price->object().parent()->getComponent<engine::Button>() : nullptr)
            ui::setState(*button, level == kMaxLevel ? ui::ButtonState::Disabled : ui::ButtonState::Normal);
    }
}

// At most one level a press, and only the level after the one last loaded; the level and its
// price are one commit.
void Menu::buyLevel(const UpgradeRow& row) {
    const int level = this->*row.level;
    // A full upgrade sells nothing more, and a negative level is refused because its price could
    // be negative: levelPrice(-1) is -1000.
    if (level >= 0 && level < kMaxLevel) {
        ProtectedTransaction purchase;
        // The level is written only once the gold is paid; if payment is refused, nothing is
        // committed.
        if (Gold::pay(levelPrice(level))) {
            ProtectedPrefs::SetInt(row.key, level + 1);
            purchase.commit();
        }
    }
    // Reloading brings the level field up to date, so the next press is priced from the new level.
    PowerUpdate();
}

void Menu::MagnetUp() { buyLevel(upgradeRows()[0]); }
void Menu::ShousUp() { buyLevel(upgradeRows()[1]); }
void Menu::KoverUp() { buyLevel(upgradeRows()[2]); }
void Menu::DoubleUp() { buyLevel(upgradeRows()[3]); }

void Menu::LifesBuy() {
    // Opened before the payment so that the gold and the added life go into one commit; a refused
    // payment returns without committing.
    ProtectedTransaction purchase;
    if (!Gold::pay(kLifePrice)) return;
    ProtectedPrefs::SetInt(StorageKeys::Potatos, clampedSum(ProtectedPrefs::GetInt(StorageKeys::Potatos, 0), 1));
    purchase.commit();
}

// Stores the choice and silences the source. Swapping the two buttons is left to their own click
// handlers.
void Menu::Mute() {
    ProtectedPrefs::SetInt(StorageKeys::Mute, 0);
    if (bAudio) bAudio->mute = true;
}

void Menu::uMute() {
    ProtectedPrefs::SetInt(StorageKeys::Mute, 1);
    if (bAudio) bAudio->mute = false;
}

// Fills the figure as the window opens, also when no coins are stored yet, a case in which onFrame
// leaves this label alone.
void Menu::Shop() { setText(coins, goldText(Gold::balance())); }

void Menu::Quit() {
    if (auto* app = world().system<engine::AppLifetime>()) app->quit();
}

void Menu::Play() {
    show(backgroundBar, true);
    startRoutine(StartGo());
}

engine::Routine Menu::StartGo() {
    // With the button hidden, a second press cannot start another load.
    show(playButton, false);
    async = world().loadSceneAsync(Scenes::Main.name);
    if (!async) co_return;
    for (;;) {
        if (async->done()) {
            log().info("Loading complete");
            co_return;
        }
        setText(progressText, ui::key("menu.loading", {GameControll::wholeNumber(async->progress() * 100.0f)}));
        if (lineBar) lineBar->setFillAmount(async->progress());
        // Hands control back until the next frame; without it the loop would spin and hold up the
        // very frames that show the progress.
        co_await engine::NextFrame{};
    }
}

} // namespace game
