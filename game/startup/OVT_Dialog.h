#pragma once
// The standard dialog: a title, the body text, and Accept, Deny or a switch with Close, by the
// record's dialog type. Its parts are wired by its template.
#include "game/startup/OVT_DialogBase.h"
#include "game/startup/OVT_DialogView.h"

namespace engine {
class Button;
class Image;
class TextLabel;
class Toggle;
} // namespace engine

namespace Overture {

class OVT_Dialog : public OVT_DialogView {
public:
    void SetData(std::shared_ptr<const OVT_Dialog_Standard> record, std::shared_ptr<const OVT_DialogStyle> style);

    void AcceptClicked() { CloseDialog(OVTResult::Accept); }
    void DenyClicked() { CloseDialog(OVTResult::Deny); }
    // A switch dialog is answered by its switch: Accept when on.
    void CloseClicked();

    engine::Image* background = nullptr;
    engine::TextLabel* titleText = nullptr;
    engine::TextLabel* bodyText = nullptr;
    engine::Button* acceptButton = nullptr;
    engine::Button* denyButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Toggle* toggleButton = nullptr;
    engine::TextLabel* toggleLabel = nullptr;
    std::shared_ptr<const OVT_Dialog_Standard> desc;
    std::shared_ptr<const OVT_DialogStyle> finalStyle;

private:
    void onCreate() override;
    void CloseDialog(OVTResult result);
    void SetButtonVisibility();
};

} // namespace Overture
