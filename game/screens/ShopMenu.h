#pragma once
// The character shop: pages through the fifteen characters on a preview model, sells them for gold
// ("Character1".."Character15" owned, "Player" the one selected, "Coins"), dresses the models with
// the selected character at creation, when the shop closes and while the back key is held, shows
// the sword once 100 swords have been collected, and pays 100 to 1500 gold for a rewarded video
// watched to the end. In the run scene (`noMenu`) it only dresses the runner.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/services/VideoAds.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

struct Character;

class ShopMenu : public engine::Component {
public:
    // --- wired in the scene ---
    engine::SceneObject* rewardWindow = nullptr; // the popup announcing the video's reward
    engine::TextLabel* rewardInfo = nullptr;
    engine::SceneObject* rewardButton = nullptr;
    bool isMenu = false; // the shop window is open
    // The characters' looks; entry N - 1 is character N's. Filled from the content's table.
    std::vector<const Character*> skins;
    int numb = 0;                                  // the character on show, its number - 1
    engine::SceneObject* PlayerMesh = nullptr;     // the shop's preview; the runner in a run
    engine::SceneObject* PlayerMeshMenu = nullptr; // the menu's own runner
    engine::SceneObject *kruk = nullptr, *cap = nullptr, *spectate = nullptr;
    engine::SceneObject *krukMenu = nullptr, *capMenu = nullptr, *spectMenu = nullptr;
    engine::SceneObject* hair = nullptr;
    engine::TextLabel* SkinName = nullptr;
    engine::TextLabel* price = nullptr;
    engine::TextLabel* selectButtonText = nullptr;
    engine::SceneObject *buyBtn = nullptr, *selectBtn = nullptr;
    bool doit = false; // the preview shows the latest change
    engine::SceneObject* sword = nullptr;
    bool noMenu = false; // the run scene: dressing only

    // The video-ad service's game identifier, from the settings.
    static std::string videoGameId;

    static constexpr int kSwordsForTheSword = 100;
    static constexpr float kRewardShownAfter = 1.7f, kRewardShownFor = 3.0f;
    struct Reward {
        int gold;
        std::string_view message;
    };
    static const std::array<Reward, 6>& rewards();

    void onCreate() override;
    void onFrame() override;

    // Bound to controls.
    void lRow();
    void rRow();
    void BuyButton();
    void SelectButton();
    void isMenuOn();
    void isMenuOff();
    // Shows a rewarded video through the video-ad service; its outcome goes to HandleShowResult.
    void RewardVideo();

private:
    void HandleShowResult(engine::VideoAdOutcome result);
    void Check();
    void refreshPreview();
    engine::Routine ADFinish();
    engine::Routine ShowBanner();
};

} // namespace game
