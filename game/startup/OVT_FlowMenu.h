#pragma once
// A nested flow shown as a menu: one button per entry (valid or not) that opens it over the menu,
// any number of times, and Accept (and Deny, where the flow asks for it) that close the menu with
// the flow's own answer.
#include "game/startup/OVT_DialogRoot.h"
#include "game/startup/OVT_Flow.h"

#include <functional>

namespace engine {
class Button;
class SceneObject;
class TextLabel;
} // namespace engine

namespace Overture {

class OVT_FlowMenuButton : public engine::Component {
public:
    void SetData(std::shared_ptr<const OVT_FlowItem> item, const std::shared_ptr<const OVT_DialogStyle>& style);
    void Click() { Clicked.raise(data); }

    engine::Event<std::shared_ptr<const OVT_FlowItem>> Clicked;
    engine::TextLabel* locStrEvt = nullptr; // the label showing the entry's title
    std::shared_ptr<const OVT_FlowItem> data;

private:
    void onCreate() override;
};

class OVT_FlowMenu : public OVT_DialogRoot {
public:
    void SetData(std::shared_ptr<const OVT_Flow> menuFlow, std::shared_ptr<const OVT_DialogStyle> style);
    void MenuButtonClick(const std::shared_ptr<const OVT_FlowItem>& item) { menuClicked.raise(item); }
    void Accept() { close(OVTResult::Accept); }
    void Deny() { close(OVTResult::Deny); }

    MenuButtonClickedEvent menuClicked;
    // Builds the button of one entry under buttonHolder (the index places it).
    std::function<engine::SceneObject&(OVT_FlowMenu&, const OVT_FlowItem&, int index)> buttonTemplate;
    engine::SceneObject* buttonHolder = nullptr;
    engine::TextLabel* titleText = nullptr;
    engine::Button* acceptButton = nullptr;
    engine::Button* denyButton = nullptr;
    std::shared_ptr<const OVT_Flow> flow;

private:
    void close(OVTResult result);
};

} // namespace Overture
