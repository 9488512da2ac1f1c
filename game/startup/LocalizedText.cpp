#include "game/startup/LocalizedText.h"

#include "engine/l10n/Localization.h"

namespace Overture {

std::string resolve(const LocalizedText& text) {
    const engine::Localization* l10n = engine::Localization::current();
    if (!l10n || text.key.empty()) return text.text;
    if (l10n->hasKey(text.key)) return l10n->text(text.key);
    // A key only English has: the record's text stands for English.
    return text.text;
}

} // namespace Overture
