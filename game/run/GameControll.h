#pragma once
// Frames one run: resets it at creation, shows the coins, distance and spare lives, turns a death
// into a revive offer (while spare lives are left) or the game-over screen, banks the run's coins,
// keeps the best distance, pauses and resumes, restarts or goes back to the menu, and loads the
// interstitial shown at game over. The runner decides when the character dies; this decides what
// follows.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/run/RunStateFields.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Image;
class InterstitialAd;
class SceneObject;
class TextLabel;
struct AdError;
} // namespace engine

namespace game {

class GameControll : public engine::Component {
public:
    // --- class-wide run state ---
    static int coin;                   // coins of this run
    static bool pause;                 // the game is paused (time scale 0)
    static bool SaveMe;                // the 4-second shield is on
    static bool loadS;                 // the revive offer ran out; game over is under way
    static std::string interstitialId; // ad-unit identifier, from the settings
    static RunStateTable runStateTable();

    // --- wired in the scene ---
    engine::TextLabel* coine = nullptr;    // coins during the run
    engine::TextLabel* distance = nullptr; // score during the run; its colour marks a new best
    engine::TextLabel* goCoin = nullptr;
    engine::TextLabel* goScore = nullptr;
    engine::TextLabel* goBScore = nullptr;
    engine::TextLabel* potatoCount = nullptr;
    engine::SceneObject* MainMenuPanel = nullptr; // the run screen, hidden while dead
    engine::SceneObject* GameOverPanel = nullptr;
    engine::SceneObject* powerPanel = nullptr;
    engine::SceneObject* SaveLifePanel = nullptr; // the revive offer
    engine::SceneObject* saveButton = nullptr;    // its image empties as the offer's countdown
    std::array<engine::SceneObject*, 3> starsRate{};

    // --- state ---
    engine::Image* sl = nullptr;
    int lcoin = 0;  // gold balance read at run start
    int pCount = 0; // spare lives last read
    float timerl = 0;
    bool lifesave = false; // a revive offer is armed for this death
    bool changeScorecolor = false;
    float cc = 0;
    float dist = 0;
    std::shared_ptr<engine::InterstitialAd> ad;

    void onCreate() override;
    void onFrame() override;

    // Bound to buttons.
    void isPause();
    void isContinue();
    void isRestart();
    void isMainMenu();
    void SaveLife();
    void GetPotato();

    engine::Routine AdStart();
    engine::Routine GameOver();

    // "0000000" form of the run screen (rounded, at least seven digits) and "f0" form of the
    // game-over screen (rounded, no padding); both scores are then shown with a "0" appended
    // (scoreText).
    static std::string sevenDigits(float value);
    static std::string wholeNumber(float value);
    // The points a distance scores, ten a metre as the score labels show them: "120", and "0", not
    // "00", for nothing run yet.
    static std::string scoreText(float distance);

private:
    void reviveCountdown();
    void updateLabels();
    void newBestBlink();
    void deathOutcome();
    void adLoaded(std::shared_ptr<engine::InterstitialAd> loaded, const engine::AdError* error);
    static void show(engine::SceneObject* object, bool shown);
};

} // namespace game
