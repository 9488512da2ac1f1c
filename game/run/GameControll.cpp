#include "game/run/GameControll.h"

#include "engine/core/Fault.h"
#include "engine/core/World.h"
#include "engine/services/AdService.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ContentNames.h"
#include "game/pickups/itemAbsorb.h"
#include "game/run/Gold.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/ProtectedTransaction.h"
#include "game/run/StorageKeys.h"
#include "game/run/StoredNumbers.h"
#include "game/runner/Controller.h"

#include <cstdio>

namespace game {

// Values before the first run: in the table below.
int GameControll::coin;
bool GameControll::pause, GameControll::SaveMe, GameControll::loadS;

RunStateTable GameControll::runStateTable() {
    return {
        runStateField("GameControll.coin", coin, 0),
        runStateField("GameControll.pause", pause, false),
        runStateField("GameControll.SaveMe", SaveMe, false),
        runStateField("GameControll.loadS", loadS, false),
    };
}
// Stays out of the table above: parseAdSettings fills it and AdStart hands it to the ad service.
std::string GameControll::interstitialId;

namespace {
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kRed{1, 0, 0, 1};
constexpr glm::vec4 kYellow{1, 0.92f, 0.016f, 1};
constexpr float kOfferSeconds = 2;

void setText(engine::TextLabel* label, std::string text) { label->setText(std::move(text)); }
} // namespace

// A distance out of range (a script's, a hand-edited store's) is shown at its limit: rounding a
// float past long long's range would give a wrapped, negative score.
std::string GameControll::sevenDigits(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%07ld", shownMetres(value));
    return text;
}

std::string GameControll::wholeNumber(float value) { return std::to_string(shownMetres(value)); }

std::string GameControll::scoreText(float distance) {
    const std::string metres = wholeNumber(distance);
    return metres == "0" ? metres : metres + "0";
}

// --- creation ---

void GameControll::onCreate() {
    // The run screens wire all of these (game/screens/RunScreens.cpp); from here on they are trusted.
    LR_WIRED(coine), LR_WIRED(distance), LR_WIRED(goCoin), LR_WIRED(goScore), LR_WIRED(goBScore);
    LR_WIRED(potatoCount), LR_WIRED(MainMenuPanel), LR_WIRED(GameOverPanel), LR_WIRED(powerPanel);
    LR_WIRED(SaveLifePanel), LR_WIRED(saveButton);
    LR_WIRED(starsRate[0]), LR_WIRED(starsRate[1]), LR_WIRED(starsRate[2]), LR_WIRED(newBest);

    world().time().setTimeScale(1);
    stopAllRoutines();
    dist = 0;
    coin = 0;
    changeScorecolor = false;
    distance->color = kWhite;

    pause = false;
    SaveMe = false;
    lifesave = false;

    lcoin = Gold::balance();
    GetPotato();
    sl = &LR_NEEDS(saveButton->getComponent<engine::Image>(), "an Image on saveButton");
    startRoutine(AdStart());
}

void GameControll::GetPotato() {
    pCount = ProtectedPrefs::GetInt(StorageKeys::Potatos, 0);
    setText(potatoCount, std::to_string(pCount));
    itemAbsorb::getPotato = false;
}

// --- frame step ---

void GameControll::onFrame() {
    reviveCountdown();
    if (itemAbsorb::getPotato) GetPotato();
    updateLabels();
    newBestBlink();
    deathOutcome();
}

// Runs before deathOutcome in the frame, so an offer armed there starts counting on the next one.
// After the time is up, loadS keeps GameOver from being started again while the character stays
// dead.
void GameControll::reviveCountdown() {
    if (!lifesave || !Controller::iDie || loadS || SaveMe) return;
    const float dt = time().frameTime();
    show(SaveLifePanel, true);
    timerl += dt;
    sl->setFillAmount(sl->fillAmount() - 0.5f * dt); // a full bar empties in the 2 s
    if (timerl >= kOfferSeconds) {
        timerl = 0;
        sl->setFillAmount(1);
        show(SaveLifePanel, false);
        startRoutine(GameOver());
        loadS = true;
    }
}

void GameControll::updateLabels() {
    setText(coine, std::to_string(coin));
    setText(distance, sevenDigits(Controller::Distance) + "0");
}

void GameControll::newBestBlink() {
    // The stored best is only read once the distance could beat the blink threshold.
    if (!(Controller::Distance > 50) || changeScorecolor) return;
    if (!(Controller::Distance > ProtectedPrefs::GetFloat(StorageKeys::HighScore, 0))) return;
    // cc counts the seconds since the best was passed: red up to 1, white to 1.5, red to 2, white
    // to 2.5, then yellow for good, as changeScorecolor ends the blinking. A value exactly on a
    // boundary matches no branch and keeps the colour for another frame.
    cc += time().frameTime();
    if (cc < 1) {
        distance->color = kRed;
    } else if (cc > 1 && cc < 1.5f) {
        distance->color = kWhite;
    } else if (cc > 1.5f && cc < 2) {
        distance->color = kRed;
    } else if (cc > 2 && cc < 2.5f) {
        distance->color = kWhite;
    } else if (cc > 2.5f) {
        distance->color = kYellow;
        cc = 0;
        changeScorecolor = true;
    }
}

// Called on every frame, so each branch needs its own latch: the visible GameOverPanel for the
// first, lifesave for the second. lifesave stays set after an offer runs out, so the same death
// gets no second offer. With one life stored, the first death brings an offer; if SaveLife spends
// it, the next death finds 0 and goes straight to game over.
void GameControll::deathOutcome() {
    if (!Controller::iDie) return;
    const int lives = ProtectedPrefs::GetInt(StorageKeys::Potatos, 0);
    if (lives <= 0 && !GameOverPanel->activeSelf()) {
        show(MainMenuPanel, false);
        startRoutine(GameOver()); // shows GameOverPanel at once, so this fires once
    } else if (lives >= 1 && !lifesave) {
        show(MainMenuPanel, false);
        lifesave = true;
        loadS = false;
    }
}

// --- buttons ---

void GameControll::SaveLife() {
    show(SaveLifePanel, false);
    ProtectedPrefs::SetInt(StorageKeys::Potatos, clampedSum(ProtectedPrefs::GetInt(StorageKeys::Potatos, 0), -1));
    // Has to be cleared along with the spent life: if the last one was used, deathOutcome would
    // otherwise see a dead character with 0 lives and start GameOver.
    Controller::iDie = false;
    SaveMe = true;
    lifesave = false;
    GetPotato();
    show(MainMenuPanel, true);
    // Gives the next offer its full time and a full bar, since this one was cut short.
    timerl = 0;
    sl->setFillAmount(1);
}

void GameControll::isPause() {
    pause = true;
    world().time().setTimeScale(0);
}

void GameControll::isContinue() {
    world().time().setTimeScale(1);
    pause = false;
}

// A scene loaded while paused stays frozen until the next run controller's creation.
void GameControll::isRestart() { world().loadScene(Scenes::Main.buildIndex); }
void GameControll::isMainMenu() { world().loadScene(Scenes::Menu.buildIndex); }

// --- routines ---

engine::Routine GameControll::GameOver() {
    dist = Controller::Distance;
    for (std::size_t i = 0; i < starsRate.size(); ++i) {
        static constexpr float kStarAbove[3] = {10, 50, 100};
        show(starsRate[i], dist > kStarAbove[i]);
    }
    show(GameOverPanel, true);
    show(powerPanel, false);
    // The best as it stood before this run, so the run that sets a new one is told so.
    const float before = ProtectedPrefs::GetFloat(StorageKeys::HighScore, 0);
    const float best = saneDistance(dist);
    {
        // The run's gold and its best are one commit: a kill leaves both stored or neither.
        ProtectedTransaction runEnd;
        Gold::bank(lcoin, coin);
        if (best > before) ProtectedPrefs::SetFloat(StorageKeys::HighScore, best);
        runEnd.commit();
    }
    setText(goCoin, std::to_string(coin));
    setText(goScore, scoreText(dist));
    show(newBest, best > before && wholeNumber(best) != wholeNumber(before)); // as the labels show them
    setText(goBScore, scoreText(ProtectedPrefs::GetFloat(StorageKeys::HighScore, dist)));
    if (ad) ad->show(); // nothing waits for it to close
    co_await engine::NextFrame{};
}

engine::Routine GameControll::AdStart() {
    engine::Ref<GameControll> self(this);
    auto done = [self](std::shared_ptr<engine::InterstitialAd> loaded, const engine::AdError* error) {
        // The answer may come after the run scene is gone.
        if (GameControll* alive = self.get()) alive->adLoaded(std::move(loaded), error);
    };
    // Without an ad service the callback gets an error directly, so both cases end in adLoaded.
    if (auto* ads = world().system<engine::AdService>()) {
        ads->loadInterstitial(interstitialId, engine::AdRequest{}, done);
    } else {
        const engine::AdError none{"no ad service"};
        done(nullptr, &none);
    }
    // The co_await is what makes this function a coroutine; the request above does not wait for
    // it.
    co_await engine::NextFrame{};
}

void GameControll::adLoaded(std::shared_ptr<engine::InterstitialAd> loaded, const engine::AdError* error) {
    // Either sign of failure is enough; a missing ad without an error is logged with an empty
    // description.
    if (!loaded || error) {
        log().error(std::string("interstitial ad failed to load an ad with error : ") +
                    (error ? error->description : std::string()));
        ad = nullptr;
        return;
    }
    log().info("Interstitial ad loaded with response : " + loaded->responseInfo());
    ad = std::move(loaded);
}

void GameControll::show(engine::SceneObject* target, bool shown) {
    // Lets callers such as reviveCountdown ask on every frame without repeating setActive.
    if (target->activeSelf() != shown) target->setActive(shown);
}

} // namespace game
