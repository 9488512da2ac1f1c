#include "game/startup/OVT_LanguageSelect.h"

#include "engine/core/Fault.h"
#include "engine/ui/TextLabel.h"
#include "game/startup/ViewStyle.h"

namespace Overture {

void OVT_LanguageSelect::SetData(std::shared_ptr<const OVT_DialogBase> record,
                                 std::shared_ptr<const OVT_DialogStyle> style) {
    desc = std::dynamic_pointer_cast<const OVT_Dialog_Language>(record);
    finalStyle = style ? style : record->appearance;
    applyBackground(background, finalStyle.get());
    if (titleText) titleText->setText(record->title.text);
    LR_ASSERT(buttonTemplate, "not wired: OVT_LanguageSelect.buttonTemplate");
    for (const AvailableLanguage& language : languages) buttonTemplate(*this, language);
}

void OVT_LanguageSelect::childClick(const std::string& code) {
    complete(std::make_shared<StringDialogResult>(desc->name, desc->tag, code, desc));
}

} // namespace Overture
