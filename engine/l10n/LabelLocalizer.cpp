/*
 * Resolves a text reference through the current Localization and writes it to the object's
 * TextLabel. Creation subscribes to the locale event, whose listener runs the same refresh that
 * setString ends with; destruction removes the listener.
 */
#include "engine/l10n/LabelLocalizer.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/TextLabel.h"

namespace engine {

LabelLocalizer::~LabelLocalizer() { unsubscribe(); }

void LabelLocalizer::onCreate() { subscribe(); }

void LabelLocalizer::onDestroy() { unsubscribe(); }

void LabelLocalizer::subscribe() {
    if (localization_) return;
    localization_ = Localization::current();
    if (localization_) listener_ = localization_->selectedLocaleChanged.add([this](const std::string&) { refresh(); });
}

void LabelLocalizer::unsubscribe() {
    // The localisation outlives every scene of its world; a localiser of a world without one never
    // subscribed.
    if (localization_ && Localization::current() == localization_)
        localization_->selectedLocaleChanged.remove(listener_);
    // Makes a second call harmless, since both onDestroy and the destructor come here.
    localization_ = nullptr;
}

void LabelLocalizer::setString(TextReference string) {
    // The second test lets an unchanged string through when a Localization has appeared since, so
    // a label showing its bare key gets its text.
    if (string == string_ && localization_ == Localization::current()) return;
    string_ = std::move(string);
    subscribe();
    refresh();
}

void LabelLocalizer::refresh() {
    // Until a string is given, the label keeps its own text.
    if (string_.empty()) return;
    TextLabel* label = getComponent<TextLabel>();
    if (!label) return;
    const Localization* l10n = localization_ ? localization_ : Localization::current();
    label->setText(l10n ? l10n->text(string_) : string_.key);
}

void showLocalized(TextLabel& label, TextReference string) {
    auto* localizer = label.getComponent<LabelLocalizer>();
    if (!localizer) localizer = &label.object().addComponent<LabelLocalizer>();
    localizer->setString(std::move(string));
}

} // namespace engine
