#pragma once
// A dropdown: a list of options, one selected (index from 0), shown in the caption label. A click
// opens the option list under it: a scroll area (drawn over everything else on its canvas) with one
// toggle per option, the selected one on, and a vertical scroll bar. Choosing an option selects it
// and closes the list; a press outside the list closes it. The click handling is virtual, so a
// derived control can add to it (say, scroll the opened list to the selection).
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiSprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Font;
class SceneObject;
class TextLabel;

class Dropdown : public UiControl {
public:
    struct Option {
        std::string text;
    };

    Ref<TextLabel> captionText; // the first label under the dropdown unless set
    Event<int> valueChanged;

    // The look of the opened list (canvas units).
    float itemHeight = 90;
    int visibleItems = 5;
    float scrollBarWidth = 30;
    float fontSize = 40;
    glm::vec4 listColor{0.95f, 0.95f, 0.95f, 1};
    glm::vec4 selectedItemColor{0.80f, 0.87f, 1.0f, 1};
    glm::vec4 textColor{0.1f, 0.1f, 0.1f, 1};
    glm::vec4 scrollBarColor{0.85f, 0.85f, 0.85f, 1};
    glm::vec4 handleColor{0.55f, 0.55f, 0.55f, 1};
    std::shared_ptr<UiSprite> listSprite;

    const std::vector<Option>& options() const { return options_; }
    void setOptions(const std::vector<std::string>& texts);
    void addOptions(const std::vector<std::string>& texts);
    void clearOptions();

    int selectedIndex() const { return selected_; }
    // Clamped to the options; listeners hear changes only.
    void setSelectedIndex(int index);
    void setSelectedIndexWithoutNotify(int index);
    void refreshShownValue();

    bool isExpanded() const { return list_.get() != nullptr; }
    SceneObject* listObject() const { return list_.get(); }
    void show();
    void hide();

    void onCreate() override;
    void onDestroy() override;
    void onDisable() override { hide(); }
    void onClick(const PointerEvent& e) override;
    void onPopupDismissed() override { hide(); }

private:
    void buildList();
    void chooseFromList(int index);

    std::vector<Option> options_;
    int selected_ = 0;
    Ref<SceneObject> list_;
    Ref<SceneObject> selectedItem_;
};

} // namespace engine
