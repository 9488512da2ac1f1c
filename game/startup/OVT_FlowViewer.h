#pragma once
// Runs one flow record: decides which item comes next, skips items that do not apply here, shows a
// dialog item with a view made from a template, runs a nested flow in a viewer of its own (or as a
// menu of buttons) and reports every answer and the end of the flow upwards. A plain object: the
// top viewer is a field of the startup manager, nested viewers belong to the viewer that started
// them and live as long as it does.
#include "engine/core/Event.h"
#include "game/startup/DialogResult.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace Overture {

class OVT_DialogBase;
class OVT_DialogStyle;
class OVT_Flow;
class OVT_FlowItem;

class OVT_FlowViewer {
public:
    // Opens an address in the system browser (the game's: http and https only, never via a shell).
    using OpenAddress = std::function<void(const std::string&)>;
    // Whether the plain preferences hold a key (for the critical-settings check).
    using HasKey = std::function<bool(const std::string&)>;
    // The answer stored under an item's name that a dialog shows when it opens (a switch set as
    // the player left it); none: the dialog opens as its template has it.
    using StoredAnswer = std::function<std::optional<int>(const std::string&)>;

    OVT_FlowViewer() = default;
    OVT_FlowViewer(const OVT_FlowViewer&) = delete;
    OVT_FlowViewer& operator=(const OVT_FlowViewer&) = delete;

    void ShowDialogs(engine::SceneObject* parentNode, std::shared_ptr<const OVT_DialogStyle> style,
                     std::shared_ptr<const DialogResult> previousResult);
    void ShowItem(const std::shared_ptr<const OVT_FlowItem>& flowItem, engine::SceneObject* parentNode,
                  bool doNotTriggerNext);
    void ShowDialog(const std::shared_ptr<const OVT_DialogBase>& desc, engine::SceneObject* parentNode,
                    bool doNotTriggerNext);
    bool CheckCritialDialogsSettingsPresent() const;
    std::vector<std::shared_ptr<const OVT_FlowItem>> GetAllFlowitems() const;

    std::shared_ptr<const OVT_Flow> flow;
    engine::Event<std::shared_ptr<const DialogResult>> singleItemComplete;
    engine::Event<> flowComplete;
    std::string OVTStandardDialogTemplate;
    std::string OVTMenuTemplate;
    std::string OVTLanguageTemplate;
    std::string OVTAgeGateTemplate;
    int itemIndex = -1;
    engine::SceneObject* parent = nullptr;
    std::shared_ptr<const OVT_DialogStyle> styleOverride;
    std::shared_ptr<const DialogResult> previousDialogResult;
    engine::World* world = nullptr; // where the views are made
    OpenAddress openAddress;
    HasKey hasKey;
    StoredAnswer storedAnswer;

private:
    void TriggerNextItem();
    bool CheckValidity(const OVT_FlowItem& item) const;
    void LaunchSubFlow(const std::shared_ptr<const OVT_Flow>& subFlow, engine::SceneObject* parentNode);
    void ShowAsMenu();
    void menuClicked(const std::shared_ptr<const OVT_FlowItem>& item);
    void ReturnResultAndTrigger(std::shared_ptr<const DialogResult> result);
    void ReturnResultOnly(std::shared_ptr<const DialogResult> result);
    void ReturnCompleteFlow(std::shared_ptr<const DialogResult> result);
    void ReturnTriggerNextItem() { TriggerNextItem(); }

    std::shared_ptr<const OVT_DialogStyle> effectiveStyle() const;
    void finish();
    engine::SceneObject* make(const std::string& templateName, engine::SceneObject* under, const char* field);

    std::vector<std::unique_ptr<OVT_FlowViewer>> nested_;
};

} // namespace Overture
