#include "game/language/LanguageController.h"

#include "engine/ui/TextLabel.h"

namespace Overture {

LanguageController::~LanguageController() { unsubscribe(); }

void LanguageController::onCreate() { LanguageChanged = LanguageChangedEvent(); }

void LanguageController::startOnce() {
    if (started_) return;
    started_ = true;
    localization_ = engine::Localization::current();
    if (!localization_) return;
    SelectedLocaleChanged(localization_->selectedLocale());
    listener_ =
        localization_->selectedLocaleChanged.add([this](const std::string& locale) { SelectedLocaleChanged(locale); });
}

void LanguageController::unsubscribe() {
    // A change after this scene is gone must not reach it.
    if (localization_ && engine::Localization::current() == localization_)
        localization_->selectedLocaleChanged.remove(listener_);
    localization_ = nullptr;
}

void LanguageController::SelectedLocaleChanged(const std::string& locale) {
    std::optional<LanguageWithFont> entry = GetFont(locale);
    if (!entry) return;
    currentLanguage_ = *entry;
    LanguageChanged.raise(*currentLanguage_);
}

std::optional<LanguageWithFont> LanguageController::GetFont(const std::string& locale) const {
    for (const LanguageWithFont& entry : languageFonts)
        if (entry.locale == locale) return entry;
    return std::nullopt;
}

void LanguageResponder::onCreate() { textLabel = getComponent<engine::TextLabel>(); }

void LanguageResponder::onEnable() {
    LanguageController& controller = LanguageController::Instance(world());
    controller_ = &controller;
    listener_ = controller.LanguageChanged.add([this](const LanguageWithFont& language) { LanguageChanged(language); });
    // Shown again after a change it missed (a panel hidden while the menu changed the language):
    // it catches up, rather than showing the old language's font until some later change.
    if (started_)
        if (const auto& current = controller.CurrentLanguage()) LanguageChanged(*current);
}

void LanguageResponder::onDisable() {
    if (LanguageController* controller = controller_.get()) controller->LanguageChanged.remove(listener_);
    controller_ = nullptr;
}

void LanguageResponder::onStart() {
    started_ = true;
    LanguageController& controller = LanguageController::Instance(world());
    controller.startOnce();
    // No language current yet: the label keeps the font it has.
    if (const auto& current = controller.CurrentLanguage()) LanguageChanged(*current);
}

void LanguageResponder::LanguageChanged(const LanguageWithFont& language) {
    if (!textLabel) return;
    textLabel->setFont(language.font);
    textLabel->setFontMaterial(language.fontMaterial);
}

} // namespace Overture
