/*
 * Builds the menu scene's objects and wires them to the components that run them. The Menu
 * component is created first, because each builder stores the widgets it makes in Menu's fields
 * and binds its buttons to lambdas that call back into it. The main panel comes before the other
 * screens, since several of them put their opening button on it. The lambdas hold references to
 * Menu and to panels, so those must live as long as the buttons do.
 */
#include "game/screens/MenuScreens.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ContentNames.h"
#include "game/look/UiParts.h"
#include "game/screens/DailyGift.h"
#include "game/screens/GoldCounter.h"
#include "game/screens/LanguageScreen.h"
#include "game/screens/Menu.h"
#include "game/screens/MenuLayout.h"
#include "game/screens/MissionsScreen.h"
#include "game/screens/PriceTag.h"

#include <string>

namespace game {

namespace {

using namespace ui::anchors;
using namespace ui::palette;

// The figures start with placeholder texts; Menu::onFrame replaces the gold and the best score
// from the store.
void buildMainPanel(engine::World& world, engine::SceneObject& panel, Menu& menu) {
    menu.gold = &ui::goldFigure(world, "GoldIcon", "gold", panel, {kTopLeft, {30, -30}, {130, 130}}, {400, 120}, 88);
    ui::label(world, "BestCaption", panel, {kTopRight, {-40, -20}, {420, 80}}, ui::key("menu.best"), 56, 1);
    menu.bestScore = &ui::label(world, "bestScore", panel, {kTopRight, {-40, -95}, {420, 100}}, "0", 80, 1);

    ui::label(world, "Title", panel, {kCentre, {0, 470}, {1000, 220}}, ui::key("game.title"), 150);

    // The sound switch: one of the two is shown; each swaps for the other when pressed.
    engine::Button& soundOn = ui::operationButton(world, "uMuteBtn", panel, menuLayout::kSound,
                                                  ui::key("menu.sound_on"), kBlue, "Mute", [&menu] { menu.Mute(); });
    engine::Button& soundOff =
        ui::operationButton(world, "muteBtn", panel, menuLayout::kSound, ui::key("menu.sound_off"), kGrey, "uMute",
                            [&menu] { menu.uMute(); });
    // The click handlers below read these two fields when pressed, so both must be set before the
    // first press.
    menu.uMuteBtn = &soundOn.object();
    menu.muteBtn = &soundOff.object();
    // A second handler on the same button: Menu::Mute changes the setting and the sound, this one
    // only swaps which button is shown.
    soundOn.clicked.add([&menu] {
        menu.uMuteBtn->setActive(false);
        menu.muteBtn->setActive(true);
    });
    soundOff.clicked.add([&menu] {
        menu.muteBtn->setActive(false);
        menu.uMuteBtn->setActive(true);
    });
    menu.muteBtn->setActive(false); // as placed in the scene: sound on

    menu.playButton = &ui::operationButton(world, "playButton", panel, menuLayout::kPlay, ui::key("menu.play"), kGreen,
                                           "Play", [&menu] { menu.Play(); })
                           .object();
}

// One row of the store: the picture, the name, the level bar and the price on the buy button.
struct StoreRow {
    const char* title;
    std::string_view iconKind;
    // The Menu fields that receive the bar and the price label once they are built, so that
    // PowerUpdate can reach them.
    engine::Image* Menu::*bar;
    engine::TextLabel* Menu::*price;
    const char* barName;
    const char* priceName;
    // Names the buy button and, with an ending added, the other objects of the row: "MagnetUp"
    // gives "MagnetUpRow", "MagnetUpIcon" and "MagnetUpTitle".
    const char* operation;
    void (Menu::*buy)();
};

constexpr float kRowHeight = 230, kRowGap = 20, kFirstRow = -330;

// Rows are 250 units apart (230 + 20): index 0 stands at -330, index 1 at -580 and the spare
// life's index 4 at -1330.
engine::SceneObject& storeCell(engine::World& world, engine::SceneObject& window, int index, const std::string& name) {
    const float y = kFirstRow - static_cast<float>(index) * (kRowHeight + kRowGap);
    return ui::panel(world, name + "Row", window, {kTop, {0, y}, {1000, kRowHeight}}, kCell);
}

// The button shows when the gold does not cover `cost` and answers a press with a sound or a shake.
void buyButton(engine::World& world, engine::SceneObject& cell, const std::string& operation, engine::TextLabel*& price,
               const char* priceName, std::int64_t gold, std::function<std::int64_t()> cost,
               std::function<void()> onClick) {
    // Built with an empty action, because the real one needs the PriceTag, which can only be added
    // once the button exists.
    engine::Button& button = ui::operationButton(world, operation, cell, {kRight, {-25, 0}, {300, 160}},
                                                 engine::TextReference{}, kGreen, operation, [] {});
    // `price` refers to the caller's pointer, so this assignment fills the Menu field. The label
    // has to be a direct child of the button: Menu::PowerUpdate finds the button to disable as the
    // label's parent.
    price =
        &ui::label(world, priceName, button.object(), {kCentre, {0, 0}, {300, 160}}, ui::key("menu.gold", {gold}), 72);
    auto& tag = button.object().addComponent<PriceTag>();
    tag.face = button.object().getComponent<engine::Image>();
    tag.faceColor = kGreen;
    // Copies the pointer, so the label must have been made before this line.
    tag.price = price;
    // A function and not a number, since an upgrade's cost rises with each level bought.
    tag.cost = std::move(cost);
    // The purchase is handed to the tag instead of being run directly. The tag is a component of
    // this same button, so the captured reference is to an object that belongs with the handler.
    button.clicked.add([&tag, buy = std::move(onClick)] { tag.press(buy); });
}

void buildStoreWindow(engine::World& world, engine::SceneObject& window, Menu& menu) {
    ui::label(world, "StoreTitle", window, {kTop, {0, -40}, {1000, 140}}, ui::key("store.title"), 104);
    menu.coins = &ui::goldFigure(world, "CoinsIcon", "coins", window, {kTop, {-160, -185}, {110, 110}}, {400, 100}, 84);
    auto& counter = window.addComponent<GoldCounter>();
    counter.label = menu.coins;
    // Uses the same text key as Menu's own gold text, so the figure reads alike whichever of the
    // two writes the label.
    counter.show = [](engine::TextLabel& label, std::int64_t gold) {
        ui::localize(label, ui::key("menu.gold", {gold}));
    };

    // The order must match Menu's upgrade table, because a row's position here is what
    // nextLevelPrice is asked with. Swapping two rows in one place only would show one upgrade's
    // cost on another's button.
    static constexpr StoreRow rows[] = {
        {"store.magnet", Tags::Magnet, &Menu::magnetP, &Menu::tMagnit, "magnetP", "tMagnit", "MagnetUp",
         &Menu::MagnetUp},
        {"store.jump_shoes", Tags::Bots, &Menu::ShouseP, &Menu::tShouses, "ShouseP", "tShouses", "ShousUp",
         &Menu::ShousUp},
        {"store.flying_carpet", Tags::Fly, &Menu::KoverP, &Menu::tKover, "KoverP", "tKover", "KoverUp", &Menu::KoverUp},
        {"store.double_coins", Tags::Star, &Menu::dcP, &Menu::tdoublecoin, "dcP", "tdoublecoin", "DoubleUp",
         &Menu::DoubleUp},
    };
    int index = 0;
    for (const StoreRow& row : rows) {
        // The index is raised here already, which is why the cost function below captures `index -
        // 1`: the second row is placed with 1, leaves 2 behind and asks for upgrade 1.
        engine::SceneObject& cell = storeCell(world, window, index++, row.operation);
        ui::icon(world, std::string(row.operation) + "Icon", cell, {kLeft, {20, 0}, {170, 170}}, row.iconKind);
        // Clear of the buy button: a long name ("Sprungschuhe") shrinks before it reaches it.
        ui::oneLine(ui::label(world, std::string(row.operation) + "Title", cell, {kLeft, {210, 50}, {420, 90}},
                              ui::key(row.title), 64, -1));
        menu.*row.bar = &ui::fillBar(world, row.barName, cell, {kLeft, {210, -50}, {440, 56}}, kGold);
        // The 1000 is only the label's first text, equal to levelPrice(0); PowerUpdate writes the
        // price for the stored level.
        buyButton(
            world, cell, row.operation, menu.*row.price, row.priceName, 1000,
            [&menu, upgrade = index - 1] { return menu.nextLevelPrice(upgrade); },
            [&menu, buy = row.buy] { (menu.*buy)(); });
    }
    // After the loop the index is 4, so the spare life takes the place right under the four
    // upgrades.
    engine::SceneObject& cell = storeCell(world, window, index, "LifesBuy");
    ui::icon(world, "LifesBuyIcon", cell, {kLeft, {20, 0}, {170, 170}}, Tags::Potato);
    ui::oneLine(
        ui::label(world, "LifesBuyTitle", cell, {kLeft, {210, 50}, {420, 90}}, ui::key("store.spare_life"), 64, -1));
    // Empty until Menu::onFrame writes the count, which it does only while the store window is
    // visible.
    menu.lives = &ui::label(world, "lives", cell, {kLeft, {210, -50}, {420, 80}}, "", 54, -1);
    // The price of a life is fixed, so Menu keeps no field for its label. The local pointer just
    // satisfies buyButton, whose tag keeps its own copy after this function ends.
    engine::TextLabel* lifePrice = nullptr;
    buyButton(
        world, cell, "LifesBuy", lifePrice, "LifePrice", Menu::kLifePrice,
        [] { return std::int64_t{Menu::kLifePrice}; }, [&menu] { menu.LifesBuy(); });

    ui::button(world, "CloseStore", window, {kBottom, {0, 60}, {520, 140}}, ui::key("menu.back"), kGrey,
               [&window] { window.setActive(false); });
}

// Gives DailyGift the panel and its text label through its fields; the text starts empty.
void buildGiftPanel(engine::World& world, engine::SceneObject& canvas, DailyGift& gift) {
    engine::SceneObject& panel = ui::panel(world, "giftProgress", canvas, {kCentre, {0, 130}, {1040, 400}}, kOrange);
    ui::takePresses(panel); // nothing under it is pressed through it
    ui::label(world, "GiftTitle", panel, {kTop, {0, -30}, {1000, 120}}, ui::key("gift.title"), 90);
    gift.giftText = &ui::label(world, "giftText", panel, {kCentre, {0, -40}, {1010, 200}}, "", 60);
    gift.giftProgress = &panel;
}

void buildQuitPanel(engine::World& world, engine::SceneObject& panel, Menu& menu) {
    engine::SceneObject& box = ui::panel(world, "QuitBox", panel, {kCentre, {0, 0}, {900, 560}}, kCell);
    ui::label(world, "QuitQuestion", box, {kTop, {0, -60}, {860, 160}}, ui::key("menu.quit_question"), 96);
    ui::operationButton(world, "Quit", box, {kBottom, {-210, 70}, {380, 170}}, ui::key("menu.quit"), kRed, "Quit",
                        [&menu] { menu.Quit(); });
    // Returns to the main panel only. The store, the character store and the missions, which the
    // back key also closed, stay closed.
    ui::button(world, "CancelQuit", box, {kBottom, {210, 70}, {380, 170}}, ui::key("menu.no"), kGreen, [&menu] {
        menu.quitPanel->setActive(false);
        menu.mainPanel->setActive(true);
    });
}

void buildLoadingScreen(engine::World& world, engine::SceneObject& screen, Menu& menu) {
    ui::label(world, "LoadingTitle", screen, {kCentre, {0, 300}, {1000, 200}}, ui::key("game.title"), 130);
    // Starts with "0" as its number so that the label is complete before StartGo writes the first
    // real progress.
    menu.progressText =
        &ui::label(world, "progressText", screen, {kCentre, {0, 80}, {900, 130}}, ui::key("menu.loading", {"0"}), 90);
    menu.lineBar = &ui::fillBar(world, "lineBar", screen, {kCentre, {0, -80}, {860, 80}}, kGreen);
}

} // namespace

Menu& buildMenuScreens(engine::World& world, engine::SoundSource* music) {
    engine::SceneObject& canvas = ui::canvas(world, "Canvas");
    auto& menu = world.createObject("Menu").addComponent<Menu>();
    // May be null: Menu's sound switch then still stores the choice but has nothing to silence.
    menu.bAudio = music;

    engine::SceneObject& main = ui::fullPanel(world, "mainPanel", canvas);
    menu.mainPanel = &main;
    buildMainPanel(world, main, menu);

    engine::SceneObject& store = ui::fullPanel(world, "storeWindow", canvas, kBackground);
    menu.storeWindow = &store;
    buildStoreWindow(world, store, menu);
    store.setActive(false);
    // The shop opens the store window; the character shop's button sits beside it (ShopScreen).
    ui::operationButton(world, "Shop", main, menuLayout::kShop, ui::key("menu.shop"), kBlue, "Shop", [&menu, &store] {
        // Opening the window is done here, as Menu::Shop only refreshes the gold figure in it.
        store.setActive(true);
        menu.Shop();
    });

    buildMissionsScreen(world, canvas, main);
    buildLanguageScreen(world, canvas, main);
    // The missions panel is made inside buildMissionsScreen and not returned, so it is looked up
    // by name, and only after that call.
    menu.achivementPanel = world.findByName("achivementPanel", true);

    auto& gift = world.createObject("DailyGift").addComponent<DailyGift>();
    // The time settings are copied from the shared DailyGift::timeService at this point, so they
    // must be set before the menu is built; later changes to them do not reach these two fields.
    gift.UseOnlineTime = DailyGift::timeService.useOnlineTime;
    gift.OnlineTimeUrl = DailyGift::onlineTimeUrl(DailyGift::timeService.timeServiceHost);
    gift.mainPanel = &main;
    buildGiftPanel(world, canvas, gift);

    engine::SceneObject& quit = ui::overlay(world, "quitPanel", canvas, kShade);
    menu.quitPanel = &quit;
    buildQuitPanel(world, quit, menu);
    quit.setActive(false);

    // Not hidden here, unlike the store and quit panels: Menu::onCreate hides it and Menu::Play
    // shows it again.
    engine::SceneObject& loading = ui::fullPanel(world, "backgroundBar", canvas, kBackground);
    menu.backgroundBar = &loading;
    buildLoadingScreen(world, loading, menu);
    return menu;
}

} // namespace game
