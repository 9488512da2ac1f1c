#pragma once
// The standard dialog: a title, the body text (from the string tables or downloaded), read page by
// page, and Accept, Deny or a switch with Close, by the record's dialog type. Its parts are wired by
// its template.
#include "game/startup/OVT_DialogBase.h"
#include "game/startup/OVT_DialogRoot.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class TextLabel;
class WebRequest;
} // namespace engine

namespace Overture {

class OVT_Switch;
class TextPageNum;

class OVT_Dialog : public OVT_DialogRoot {
public:
    void SetData(std::shared_ptr<const OVT_DialogBase> desc, std::shared_ptr<const OVT_DialogStyle> style) override;

    void AcceptClicked() { CloseDialog(OVTResult::Accept); }
    void DenyClicked() { CloseDialog(OVTResult::Deny); }
    // A switch dialog is answered by its switch: Accept when on.
    void CloseClicked();

    engine::TextLabel* titleText = nullptr;
    engine::TextLabel* bodyText = nullptr;
    TextPageNum* pageNum = nullptr;
    engine::SceneObject* pageForward = nullptr;
    engine::SceneObject* pageBack = nullptr;
    engine::Button* acceptButton = nullptr;
    engine::Button* denyButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::SceneObject* closePanel = nullptr;
    OVT_Switch* toggleButton = nullptr;
    std::shared_ptr<const OVT_Dialog_Standard> desc;

private:
    void onCreate() override;
    void CloseDialog(OVTResult result);
    void SetButtonVisibility();
    void GetRequest(std::string uri);

    std::shared_ptr<const engine::WebRequest> request_;
};

} // namespace Overture
