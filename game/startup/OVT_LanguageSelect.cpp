/*
 * Turns the localization system's list of locales into a row of buttons, and a click on one into
 * the game's language. SetData checks the record, sets the style, fills the list and has
 * CreateButton make a button for each entry. Each button keeps a copy of its entry, so the click
 * handler needs only the button to find the code. The last childClick applies the language first
 * and then hands the answer to complete.
 */
#include "game/startup/OVT_LanguageSelect.h"

#include "engine/core/Fault.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/language/GameLanguage.h"
#include "game/language/LanguageController.h"
#include "game/startup/OVT_DialogStyle.h"

namespace Overture {

// The entry is kept before the early return, so a button without a label still gives the right
// code when clicked. A label set beforehand is used as it is.
void OVT_LangButton::SetData(const std::string& locStr, const AvailableLanguage& language) {
    if (!label) label = object().getComponentInChildren<engine::TextLabel>(true);
    font = language;
    if (!label) return;
    label->setText(locStr);
    label->setFont(language.font);
    label->setFontMaterial(language.fontMaterial);
    // Its own language's font, whichever language the game shows around it.
    if (auto* responder = label->getComponent<LanguageResponder>()) responder->setEnabled(false);
}

void OVT_LanguageSelect::SetData(std::shared_ptr<const OVT_DialogBase> record,
                                 std::shared_ptr<const OVT_DialogStyle> style) {
    // The cast gives null for a record of another kind. desc has to be set here because childClick
    // later takes the answer's name and tag from it.
    desc = std::dynamic_pointer_cast<const OVT_Dialog_Language>(record);
    LR_ASSERT(desc, "OVT_LanguageSelect shows language dialogs only");
    // A style passed in wins over the record's own appearance. This comes before the buttons are
    // made, as CreateButton asks finalStyle() for their image.
    SetStyle(style ? style : record->appearance);
    if (titleText) SetLocalizedText(desc->title, titleText->object());
    LR_ASSERT(buttonTemplate, "not wired: OVT_LanguageSelect.buttonTemplate");
    languages = availableLanguages();
    int index = 0;
    for (const AvailableLanguage& language : languages) CreateButton(language, index++);
}

// Each shipped language by its own name, in its own font.
std::vector<AvailableLanguage> OVT_LanguageSelect::availableLanguages() {
    const auto& l10n = LR_PRESENT(world().system<engine::Localization>(), "the world's Localization");
    const LanguageController& controller = LanguageController::Instance(world());
    std::vector<AvailableLanguage> found;
    for (const auto& locale : l10n.availableLocales()) {
        // Works on a copy, so the locale override holds for this one lookup and the controller's
        // own reference stays as it was.
        engine::TextReference name = controller.languageName;
        name.localeOverride = locale.code;
        AvailableLanguage language{locale.code, l10n.text(name), nullptr, nullptr};
        if (auto entry = controller.GetFont(locale.code)) {
            language.font = entry->font;
            language.fontMaterial = entry->fontMaterial;
        }
        found.push_back(std::move(language));
    }
    return found;
}

void OVT_LanguageSelect::CreateButton(const AvailableLanguage& language, int index) {
    engine::SceneObject& made = buttonTemplate(*this, language, index);
    auto& button = LR_NEEDS(made.getComponentInChildren<OVT_LangButton>(true), "an OVT_LangButton on the button");
    button.SetData(language.name, language);
    // The handler refers to this view and to the button without owning them, so both must exist
    // for as long as a click can arrive.
    LR_NEEDS(made.getComponent<engine::Button>(), "a Button on the language button").clicked.add([this, &button] {
        childClick(button);
    });
    if (finalStyle())
        OVT_ImageSettings::SetImageData(finalStyle()->acceptButton, made.getComponentInChildren<engine::Image>(true));
}

void OVT_LanguageSelect::childClick(const OVT_LangButton& button) { childClick(button.font.code); }

void OVT_LanguageSelect::childClick(const std::string& code) {
    // The first listed language of that code is the one chosen; the whole game follows it at once,
    // whether the question is asked at a first start or again from the menu.
    chosenLocale = code;
    chooseLanguage(world(), code);
    // The manager stores the code under this name, and the startup scene recognises the answer by
    // its tag.
    complete(std::make_shared<StringDialogResult>(desc->name, desc->tag, code, desc));
}

} // namespace Overture
