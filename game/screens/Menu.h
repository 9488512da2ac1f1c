#pragma once
// Drives the menu scene: starts a run behind the loading bar, quits, switches the sound off and
// on, sells spare lives (1500 gold) and the five upgrade levels of the magnet, the jump shoes, the
// flying carpet and double coins (1000, 3000, 5000, 7000, 9000 gold). The back key, while held,
// brings up the quit panel over everything else. All gold and levels live in the protected store,
// read anew at each use.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Image;
class SceneLoad;
class SceneObject;
class SoundSource;
class TextLabel;
} // namespace engine

namespace game {

class Menu : public engine::Component {
public:
    // --- wired in the scene ---
    engine::SceneObject* mainPanel = nullptr;
    engine::SceneObject* quitPanel = nullptr;
    engine::SceneObject* achivementPanel = nullptr;
    engine::SoundSource* bAudio = nullptr;
    engine::SceneObject* uMuteBtn = nullptr; // shown while the sound is on
    engine::SceneObject* muteBtn = nullptr;  // shown while the sound is off
    engine::SceneObject* storeWindow = nullptr;
    engine::TextLabel* coins = nullptr; // gold in the store window
    int magLevel = 0, botLevel = 0, koverLevel = 0, dcLevel = 0;
    engine::Image *magnetP = nullptr, *ShouseP = nullptr, *KoverP = nullptr, *dcP = nullptr;
    engine::TextLabel *tMagnit = nullptr, *tShouses = nullptr, *tKover = nullptr, *tdoublecoin = nullptr;
    engine::SceneObject* characterStore = nullptr;
    std::shared_ptr<engine::SceneLoad> async;
    engine::SceneObject* backgroundBar = nullptr;
    engine::Image* lineBar = nullptr;
    engine::TextLabel* progressText = nullptr;
    engine::SceneObject* playButton = nullptr;
    // The main panel's gold and best score, refreshed every frame.
    engine::TextLabel* gold = nullptr;
    engine::TextLabel* bestScore = nullptr;
    engine::TextLabel* lives = nullptr; // the spare lives, in the store window

    static constexpr int kLifePrice = 1500;
    static constexpr int kMaxLevel = 5;
    // The price of the next level after `level` (0..4): 1000, 3000, 5000, 7000, 9000.
    static constexpr int levelPrice(int level) { return 1000 + 2000 * level; }
    // "Loading 37%": the progress 0..1 as a whole, rounded percentage.
    static std::string loadingText(float progress);
    // What the next level of the store's upgrade `row` (0 magnet .. 3 double coins) costs now, as
    // last loaded; -1 once it is full.
    std::int64_t nextLevelPrice(int row) const;

    void onCreate() override;
    void onFrame() override;

    // Bound to buttons.
    void Play();
    void Quit();
    void Mute();
    void uMute();
    void Shop();
    void LifesBuy();
    void MagnetUp();
    void ShousUp();
    void KoverUp();
    void DoubleUp();

private:
    struct UpgradeRow;
    static const std::array<UpgradeRow, 4>& upgradeRows();
    void PowerUpdate();
    void buyLevel(const UpgradeRow& row);
    engine::Routine StartGo();
};

} // namespace game
