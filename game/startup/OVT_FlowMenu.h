#pragma once
// A nested flow shown as a menu: one button per entry (valid or not) that opens it over the menu,
// any number of times, and Accept (and Deny, where the flow asks for it) that close the menu with
// the flow's own answer.
#include "game/startup/OVT_DialogView.h"
#include "game/startup/OVT_Flow.h"

#include <functional>

namespace engine {
class Button;
class Image;
class SceneObject;
class TextLabel;
} // namespace engine

namespace Overture {

class OVT_FlowMenu : public OVT_DialogView {
public:
    void SetData(std::shared_ptr<const OVT_Flow> menuFlow, std::shared_ptr<const OVT_DialogStyle> style);
    void MenuButtonClick(const std::shared_ptr<const OVT_FlowItem>& item) { menuClicked.raise(item); }
    void Accept() { close(OVTResult::Accept); }
    void Deny() { close(OVTResult::Deny); }

    MenuButtonClickedEvent menuClicked;
    // Builds the button of one entry under buttonHolder.
    std::function<engine::Button&(OVT_FlowMenu&, const OVT_FlowItem&, int index)> buttonTemplate;
    engine::SceneObject* buttonHolder = nullptr;
    engine::Image* background = nullptr;
    engine::TextLabel* titleText = nullptr;
    engine::Button* acceptButton = nullptr;
    engine::Button* denyButton = nullptr;
    std::shared_ptr<const OVT_Flow> flow;
    std::shared_ptr<const OVT_DialogStyle> finalStyle;

private:
    void close(OVTResult result);
};

} // namespace Overture
