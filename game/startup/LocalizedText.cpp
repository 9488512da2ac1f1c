#include "game/startup/LocalizedText.h"

#include "engine/core/SceneObject.h"
#include "engine/l10n/LabelLocalizer.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/TextLabel.h"

namespace Overture {

std::string resolve(const LocalizedText& text) {
    const engine::Localization* l10n = engine::Localization::current();
    if (!l10n || text.key.empty()) return text.text;
    if (l10n->hasKey(text.key)) return l10n->text(text.key);
    // A key only English has: the record's text stands for English.
    return text.text;
}

void showLocalizedText(engine::TextLabel& label, const LocalizedText& text) {
    const engine::Localization* l10n = engine::Localization::current();
    // English is every key's fallback: a key it has is shown by the tables in every language.
    if (l10n && !text.key.empty() && l10n->hasKey(text.key, l10n->tables().front().locale)) {
        engine::showLocalized(label, {text.key, {}, {}});
        return;
    }
    if (auto* localizer = label.getComponent<engine::LabelLocalizer>()) localizer->setString({});
    label.setText(text.text);
}

} // namespace Overture
