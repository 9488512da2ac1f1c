/*
 * Fills a language dialog from its record: SetData checks the record's type, applies the style and
 * makes one button per listed language. Each button keeps its own language, and a click passes
 * through both childClick overloads to end as one string result holding the language code. The
 * code here only reports the choice; applying it is left to whoever receives the result.
 */
#include "game/startup/OVT_LanguageSelect.h"

#include "engine/core/Fault.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/startup/OVT_DialogStyle.h"

namespace Overture {

void OVT_LangButton::SetData(const std::string& locStr, const AvailableLanguage& language) {
    if (!label) label = object().getComponentInChildren<engine::TextLabel>(true);
    // Kept before the label check, so a button without a label still knows which code to report
    // when clicked.
    font = language;
    if (!label) return;
    label->setText(locStr);
    label->setFont(language.font);
    label->setFontMaterial(language.fontMaterial);
}

void OVT_LanguageSelect::SetData(std::shared_ptr<const OVT_DialogBase> record,
                                 std::shared_ptr<const OVT_DialogStyle> style) {
    desc = std::dynamic_pointer_cast<const OVT_Dialog_Language>(record);
    LR_ASSERT(desc, "OVT_LanguageSelect shows language dialogs only");
    // A style passed in wins over the record's own appearance.
    SetStyle(style ? style : record->appearance);
    if (titleText) SetLocalizedText(desc->title, titleText->object());
    LR_ASSERT(buttonTemplate, "not wired: OVT_LanguageSelect.buttonTemplate");
    int index = 0;
    for (const AvailableLanguage& language : languages) CreateButton(language, index++);
}

void OVT_LanguageSelect::CreateButton(const AvailableLanguage& language, int index) {
    engine::SceneObject& made = buttonTemplate(*this, language, index);
    auto& button = LR_NEEDS(made.getComponentInChildren<OVT_LangButton>(true), "an OVT_LangButton on the button");
    button.SetData(language.name, language);
    // The handler holds references to this view and to the button, so both must still exist when a
    // click arrives.
    LR_NEEDS(made.getComponent<engine::Button>(), "a Button on the language button").clicked.add([this, &button] {
        childClick(button);
    });
    if (finalStyle())
        OVT_ImageSettings::SetImageData(finalStyle()->acceptButton, made.getComponentInChildren<engine::Image>(true));
}

void OVT_LanguageSelect::childClick(const OVT_LangButton& button) { childClick(button.font.code); }

void OVT_LanguageSelect::childClick(const std::string& code) {
    // The first listed language of that code is the one chosen.
    chosenLocale = code;
    // The name and tag come from the record, so SetData must have run first.
    complete(std::make_shared<StringDialogResult>(desc->name, desc->tag, code, desc));
}

} // namespace Overture
