#pragma once
// Keeps the text label on its object showing a localised text: set at once when given, and again
// whenever the selected locale changes, for as long as the localiser lives.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/l10n/Localization.h"

namespace engine {

class TextLabel;

class LabelLocalizer : public Component {
public:
    ~LabelLocalizer() override;

    const TextReference& string() const { return string_; }
    // Shows it from now on; the same string again changes nothing (so a frame step may set it).
    void setString(TextReference string);
    // Shows the text again in the selected locale.
    void refresh();

private:
    void onCreate() override;
    void onDestroy() override;
    void subscribe();
    void unsubscribe();

    TextReference string_;
    Localization* localization_ = nullptr;
    Event<const std::string&>::Id listener_ = 0;
};

// The label shows the text from now on, through its localiser (added when it has none).
void showLocalized(TextLabel& label, TextReference string);

} // namespace engine
