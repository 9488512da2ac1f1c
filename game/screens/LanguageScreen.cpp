/*
 * Builds the language panel, with one button per available locale and a way back, and the main
 * panel's button that opens it. The two panels take turns: each handler here hides one and shows
 * the other, so a new way in or out must switch both. The handlers hold references to the world
 * and both panels, which therefore have to outlive the buttons.
 */
#include "game/screens/LanguageScreen.h"

#include "engine/core/Fault.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/l10n/LabelLocalizer.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "game/language/GameLanguage.h"
#include "game/language/LanguageController.h"
#include "game/look/UiParts.h"
#include "game/screens/MenuLayout.h"

namespace game {

namespace {

using namespace game::ui::anchors;
using namespace game::ui::palette;

} // namespace

void buildLanguageScreen(engine::World& world, engine::SceneObject& canvas, engine::SceneObject& mainPanel) {
    engine::SceneObject& panel = ui::fullPanel(world, "languagePanel", canvas, kBackground);
    ui::label(world, "LanguageTitle", panel, {kTop, {0, -40}, {1000, 140}}, ui::key("menu.language"), 104);
    const auto& l10n = LR_PRESENT(world.system<engine::Localization>(), "the world's Localization");
    Overture::LanguageController& controller = Overture::LanguageController::Instance(world);
    float y = -230;
    for (const auto& language : l10n.availableLocales()) {
        // Copied because the press handler runs long after this loop; it captures the code by
        // value.
        const std::string code = language.code;
        // The button's own text stays empty, since the caption object created below carries the
        // language's name.
        engine::Button& button = ui::button(world, "lang_" + code, panel, {kTop, {0, y}, {700, 140}}, std::string(),
                                            kGreen, [&world, &panel, &mainPanel, code] {
                                                Overture::chooseLanguage(world, code);
                                                panel.setActive(false);
                                                mainPanel.setActive(true);
                                            });
        // Each name in its own language's font, whatever the language shown around it: a label of
        // its own, without the responder that would give it the shown language's font.
        engine::SceneObject& object = world.createObject("lang_" + code + "Caption", &button.object());
        object.addComponent<engine::UiRect>().stretchToParent();
        auto& caption = object.addComponent<engine::TextLabel>();
        engine::showLocalized(caption, {"language.name", {}, code}); // in its own language
        caption.setFontSize(64);
        caption.setAlignment(engine::TextLabel::HorizontalAlign::Center, engine::TextLabel::VerticalAlign::Middle);
        // Without an entry for this language the caption keeps the font it was created with.
        if (auto entry = controller.GetFont(code)) {
            caption.setFont(entry->font);
            caption.setFontMaterial(entry->fontMaterial);
        }
        // The 140 height plus a gap of 25: the first three buttons stand at -230, -395 and -560.
        y -= 165;
    }
    ui::button(world, "CloseLanguages", panel, {kBottom, {0, 60}, {520, 140}}, ui::key("menu.back"), kGrey,
               [&panel, &mainPanel] {
                   panel.setActive(false);
                   mainPanel.setActive(true);
               });
    // Starts hidden, so the screen opens on whatever state the caller gave the main panel.
    panel.setActive(false);

    ui::button(world, "Language", mainPanel, menuLayout::kLanguage, ui::key("menu.language"), kGrey,
               [&panel, &mainPanel] {
                   mainPanel.setActive(false);
                   panel.setActive(true);
               });
}

} // namespace game
