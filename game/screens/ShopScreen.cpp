/*
 * Builds the shop window, its reward popup and the preview runner, and wires them into a ShopMenu,
 * which holds the shop's logic. Opening hides the main panel, shows the window and calls isMenuOn;
 * the back button does the reverse. ShopStage sits beside ShopMenu, follows the window's
 * visibility to swap the two runners, and reads numb, skins and sword from the shop without
 * changing them. The run scene gets the same ShopMenu component with no window, and shopState
 * reports on the one it finds.
 */
#include "game/screens/ShopScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/content/CharacterTable.h"
#include "game/look/CharacterLook.h"
#include "game/look/UiParts.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/StorageKeys.h"
#include "game/screens/CharRotate.h"
#include "game/screens/GoldCounter.h"
#include "game/screens/MenuLayout.h"
#include "game/screens/PriceTag.h"
#include "game/screens/ShopMenu.h"
#include "game/screens/VideoAdScreen.h"

#include <string>

namespace game {

namespace {

using namespace ui::anchors;
using namespace ui::palette;

// The shop's texts, in one place.
namespace text {
// These are keys passed to ui::key, not the words the player reads.
constexpr const char* kTitle = "shop.title";
constexpr const char* kOpen = "shop.open";
constexpr const char* kBack = "shop.back";
constexpr const char* kVideo = "shop.video";
constexpr const char* kRewardTitle = "shop.reward_title";
constexpr const char* kSelect = "shop.select";
} // namespace text

// Keeps the stage in step with the window: the preview stands in for the menu's runner while the
// shop is open (also after the back key closed it), and shows who is on show (the gold is its
// GoldCounter's).
class ShopStage : public engine::Component {
public:
    // The window, both runners, the name label and the shop are used without a null check, so they
    // have to be set before the first frame; previewSword may stay null.
    engine::SceneObject* window = nullptr;
    engine::SceneObject* preview = nullptr;
    engine::SceneObject* menuCharacter = nullptr;
    engine::SceneObject* previewSword = nullptr;
    engine::TextLabel* characterName = nullptr;
    ShopMenu* shop = nullptr;

    void onFrame() override {
        // The window's real visibility decides, not the shop's isMenu flag, so closing the window
        // by another way than the back button still swaps the runners.
        const bool open = window->activeInHierarchy();
        // The two runners stand in the same place, so one is hidden whenever the other shows.
        // Comparing first means setActive is called just on a change.
        if (preview->activeSelf() != open) preview->setActive(open);
        if (menuCharacter->activeSelf() == open) menuCharacter->setActive(!open);
        if (!open) return;
        // ShopMenu switches the sword of the menu's runner, and this copies it to the preview.
        // activeSelf is the sword's own flag, which still tells the truth while that runner is
        // hidden.
        if (previewSword && shop->sword) previewSword->setActive(shop->sword->activeSelf());
        // numb can be out of range between an arrow press and refreshPreview's clamp; the old name
        // then stays. Otherwise index 2 of 15 skins reads as the name followed by 3/15.
        const int n = shop->numb + 1;
        if (n >= 1 && n <= static_cast<int>(shop->skins.size()))
            characterName->setText(shop->skins[static_cast<std::size_t>(n - 1)]->name + "  " + std::to_string(n) + "/" +
                                   std::to_string(shop->skins.size()));
    }
};

// Fills in the labels and buttons that ShopMenu writes to when it redraws. The handlers keep
// references to shop, so it has to live as long as the window's buttons can be pressed.
void buildWindow(engine::World& world, engine::SceneObject& window, ShopMenu& shop, ShopStage& stage) {
    engine::SceneObject& band = ui::topBand(world, "ShopBand", window, 330, kBand);
    ui::label(world, "ShopTitle", band, {kTop, {0, -30}, {1000, 130}}, ui::key(text::kTitle), 100);
    engine::TextLabel* gold =
        &ui::goldFigure(world, "ShopGoldIcon", "ShopGold", band, {kTop, {-150, -175}, {100, 100}}, {400, 90}, 80);
    // The counter gets its label and a way to print a sum; the sum becomes the argument of a
    // localized text, so the wording around the number can differ by language.
    auto& counter = band.addComponent<GoldCounter>();
    counter.label = gold;
    counter.show = [](engine::TextLabel& label, std::int64_t sum) { ui::localize(label, ui::key("menu.gold", {sum})); };
    // The name is written by ShopStage on each open frame, while refreshPreview keeps the SkinName
    // label below it empty.
    stage.characterName = &ui::label(world, "CharacterName", window, {kTop, {0, -350}, {900, 100}}, "", 76);
    shop.SkinName = &ui::label(world, "SkinName", window, {kTop, {0, -440}, {900, 70}}, "", 56);

    // Beside the preview, at a portrait screen's edges: on a wide screen too.
    constexpr float kArrowX = 1080 / 2 - 30 - 170 / 2;
    // The arrows' centres lie 540 - 30 - 85 = 425 from the middle, so their outer edges reach 510
    // and leave 30 free at the side of a 1080 wide screen.
    ui::operationButton(world, "lRow", window, {kCentre, {-kArrowX, 40}, {170, 220}}, "<", kBlue, "lRow",
                        [&shop] { shop.lRow(); });
    ui::operationButton(world, "rRow", window, {kCentre, {kArrowX, 40}, {170, 220}}, ">", kBlue, "rRow",
                        [&shop] { shop.rRow(); });

    // The buy button carries the price beside a coin; the select button takes its place once owned.
    engine::Button& buy =
        ui::operationButton(world, "buyBtn", window, {kCentre, {0, -430}, {560, 170}}, "", kGreen, "BuyButton", [] {});
    shop.buyBtn = &buy.object();
    ui::coinIcon(world, "PriceIcon", buy.object(), {kLeft, {40, 0}, {110, 110}});
    shop.price = &ui::label(world, "price", buy.object(), {kCentre, {50, 0}, {400, 150}}, "", 80);
    // A price the gold does not cover shows so, and a press on it is refused with a shake.
    auto& tag = buy.object().addComponent<PriceTag>();
    tag.face = buy.object().getComponent<engine::Image>();
    tag.faceColor = kGreen;
    tag.price = shop.price;
    // Follows BuyButton's rule that character 1 costs 0, so the price judged is the price charged.
    // numb may briefly be -1 or past the end after an arrow press; -1 is returned then instead of
    // indexing the skins.
    tag.cost = [&shop]() -> std::int64_t {
        if (shop.numb < 0 || shop.numb >= static_cast<int>(shop.skins.size())) return -1;
        return shop.numb == 0 ? 0 : shop.skins[static_cast<std::size_t>(shop.numb)]->price;
    };
    // A press goes to the tag, and BuyButton is handed over as the action to run if the tag
    // accepts it.
    buy.clicked.add([&tag, &shop] { tag.press([&shop] { shop.BuyButton(); }); });
    engine::Button& select = ui::operationButton(world, "selectBtn", window, {kCentre, {0, -430}, {560, 170}}, "",
                                                 kOrange, "SelectButton", [&shop] { shop.SelectButton(); });
    shop.selectBtn = &select.object();
    shop.selectButtonText = &ui::label(world, "selectButtonText", select.object(), {kCentre, {0, 0}, {540, 150}},
                                       ui::key(text::kSelect), 80);
    // Both buttons occupy the same spot. The buy button stays until the first refreshPreview picks
    // the one that fits.
    select.object().setActive(false);

    shop.rewardButton =
        &ui::operationButton(world, "rewardButton", window, {kCentre, {0, -630}, {760, 150}}, ui::key(text::kVideo),
                             kPurple, "RewardVideo", [&shop] { shop.RewardVideo(); })
             .object();
}

// The popup hangs on the canvas rather than in the shop window, so a reward can still be announced
// after the shop has been closed. ShopMenu hides it at creation and ADFinish opens and closes it.
void buildRewardWindow(engine::World& world, engine::SceneObject& canvas, ShopMenu& shop) {
    engine::SceneObject& popup = ui::panel(world, "rewardWindow", canvas, {kCentre, {0, 250}, {860, 420}}, kCard);
    ui::takePresses(popup); // it closes by itself; nothing under it is pressed through it
    ui::panel(world, "RewardBand", popup, {kTop, {0, 0}, {860, 130}}, kOrange);
    ui::label(world, "RewardTitle", popup, {kTop, {0, -15}, {820, 100}}, ui::key(text::kRewardTitle), 80);
    ui::coinIcon(world, "RewardIcon", popup, {kCentre, {0, -10}, {130, 130}});
    shop.rewardInfo = &ui::label(world, "rewardInfo", popup, {kBottom, {0, 40}, {820, 100}}, "", 72);
    shop.rewardInfo->color = kInk;
    shop.rewardWindow = &popup;
}

} // namespace

ShopMenu& buildCharacterShop(engine::World& world, engine::SceneObject& canvas, engine::SceneObject& mainPanel,
                             engine::SceneObject& menuCharacter, const RunnerBuilder& buildRunner) {
    // The preview stands where the menu's runner stands, facing the camera as it does.
    engine::SceneObject& preview = world.createObject("ShopPreview");
    // Position and rotation are copied once, here; a later move of the menu's runner does not
    // carry over to the preview.
    preview.transform().setLocalPosition(menuCharacter.transform().localPosition());
    preview.transform().setLocalRotation(menuCharacter.transform().localRotation());
    buildRunner(preview);
    preview.addComponent<CharRotate>().Player = &preview.transform();

    engine::SceneObject& window = ui::fullPanel(world, "characterStore", canvas);
    auto& shop = world.createObject("ShopMenu").addComponent<ShopMenu>();
    // The stage shares the ShopMenu's object, not the window's: it must keep running while the
    // window is hidden to bring the menu's runner back.
    auto& stage = shop.object().addComponent<ShopStage>();
    stage.window = &window;
    stage.preview = &preview;
    stage.menuCharacter = &menuCharacter;
    stage.shop = &shop;
    buildWindow(world, window, shop, stage);
    // The captured names are themselves references to objects in the world, so the handler does
    // not depend on this function's locals. isMenuOff also puts the selected look back on the
    // preview.
    ui::button(world, "isMenuOff", window, {kBottom, {0, 50}, {520, 130}}, ui::key(text::kBack), kGrey, [&] {
        window.setActive(false);
        mainPanel.setActive(true);
        shop.isMenuOff();
    }).operation = "isMenuOff";
    // Starts closed; the Characters button below opens it.
    window.setActive(false);
    buildRewardWindow(world, canvas, shop);

    RunnerWardrobe* previewWardrobe = &wardrobeOn(preview);
    RunnerWardrobe* menuWardrobe = &wardrobeOn(menuCharacter);
    shop.PlayerMesh = &preview;
    shop.PlayerMeshMenu = &menuCharacter;
    shop.krukMenu = previewWardrobe->kruk;
    shop.capMenu = previewWardrobe->cap;
    shop.spectMenu = previewWardrobe->spectate;
    shop.hair = previewWardrobe->hair;
    shop.kruk = menuWardrobe->kruk;
    shop.cap = menuWardrobe->cap;
    shop.spectate = menuWardrobe->spectate;
    // ShopMenu switches one sword, the menu runner's; the stage mirrors it on the preview's.
    shop.sword = menuWardrobe->sword;
    stage.previewSword = previewWardrobe->sword;
    preview.setActive(false);

    ui::operationButton(world, "Characters", mainPanel, menuLayout::kCharacters, ui::key(text::kOpen), kOrange,
                        "isMenuOn", [&] {
                            mainPanel.setActive(false);
                            window.setActive(true);
                            // Asks for a redraw, so the preview shows the character at numb from
                            // the first open frame.
                            shop.isMenuOn();
                        });
    return shop;
}

ShopMenu& addRunDressing(engine::World& world, engine::SceneObject& runner) {
    auto& shop = world.createObject("ShopMenu").addComponent<ShopMenu>();
    // Makes onCreate stop after dressing, with no reward window, video service or banner routine.
    shop.noMenu = true;
    shop.PlayerMesh = &runner;
    if (RunnerWardrobe* wardrobe = &wardrobeOn(runner)) {
        shop.kruk = wardrobe->kruk;
        shop.cap = wardrobe->cap;
        shop.spectate = wardrobe->spectate;
        shop.hair = wardrobe->hair;
        shop.sword = wardrobe->sword;
    }
    return shop;
}

// Reads without changing anything. Missing objects and labels are reported as false or null, so
// the run's ShopMenu, which has no buttons, can be reported as well.
nlohmann::json shopState(engine::World& world) {
    const ShopMenu* shop = world.findComponent<ShopMenu>(true);
    if (!shop) return nullptr;
    auto shown = [](const engine::SceneObject* object) { return object && object->activeInHierarchy(); };
    auto wearing = [](const engine::SceneObject* model) -> nlohmann::json {
        // Null stands both for a model without a wardrobe and for a wardrobe that has not been
        // dressed yet.
        const RunnerWardrobe* wardrobe = model ? wardrobeOf(*model) : nullptr;
        if (!wardrobe || !wardrobe->wearing) return nullptr;
        return wardrobe->wearing->name;
    };
    auto label = [](const engine::TextLabel* text) -> nlohmann::json {
        if (!text) return nullptr;
        return text->text();
    };
    nlohmann::json video = nullptr;
    if (const VideoAdPanel* panel = world.findComponent<VideoAdPanel>())
        video = {{"countdown", panel->countdown ? panel->countdown->text() : ""}};
    // The selection falls back to 0 here when nothing is stored, while Check falls back to 1, so a
    // missing key stays visible. The sword is reported by its own flag because its runner is
    // hidden while the shop is open.
    return {{"noMenu", shop->noMenu},
            {"isMenu", shop->isMenu},
            {"numb", shop->numb},
            {"selected", ProtectedPrefs::GetInt(StorageKeys::Player, 0)},
            {"price", label(shop->price)},
            {"selectButtonText", label(shop->selectButtonText)},
            {"rewardInfo", label(shop->rewardInfo)},
            {"shown",
             {{"buyBtn", shown(shop->buyBtn)},
              {"selectBtn", shown(shop->selectBtn)},
              {"rewardButton", shown(shop->rewardButton)},
              {"rewardWindow", shown(shop->rewardWindow)},
              {"sword", shop->sword && shop->sword->activeSelf()}}},
            {"wearing", {{"PlayerMesh", wearing(shop->PlayerMesh)}, {"PlayerMeshMenu", wearing(shop->PlayerMeshMenu)}}},
            {"video", video}};
}

} // namespace game
