#pragma once
// The base of every flow record: a dialog or a nested flow, with the switches that decide whether it
// applies on the running device. Records are loaded once with the content and shared read-only,
// but for minIOSVersion, which the validity rule may raise.
#include "game/startup/LocalizedText.h"
#include "game/startup/RunningDevice.h"

#include <memory>
#include <string>
#include <vector>

namespace Overture {

class DialogResult;
class OVT_DialogStyle;

// The kind of answer an item gives, so a stored answer can be restored as the right result.
enum class ResultKind { None, AcceptDeny, Int, String };

// Always held by a shared pointer: records refer to each other, and the walks hand them out.
class OVT_FlowItem : public std::enable_shared_from_this<OVT_FlowItem> {
public:
    virtual ~OVT_FlowItem() = default;

    virtual ResultKind MyResultType() const { return ResultKind::None; }
    // A hook for an item kind to veto itself.
    virtual bool SelfCheck() const { return true; }
    // Run by the standard and age-gate views just before they report their answer.
    virtual void ExecuteOnExit(const DialogResult&) const {}

    // Switched on, allowed on this platform and, on iOS, within the version bounds (inclusive, to
    // one decimal). Logs the iOS test.
    bool EnabledAndOnCorrectSystem() const;

    bool enable = true;
    bool isCritical = false;
    std::string name;
    std::string tag;
    LocalizedText title;
    std::shared_ptr<const OVT_DialogStyle> appearance;
    std::vector<Platform> OnlyEnableOn;
    std::vector<Platform> OnlyDisableOn;
    mutable float minIOSVersion = 1.0f; // raised to 1.0 at run time when below
    float maxIOSVersion = 1000.0f;

private:
    bool validOnIOS(const RunningDevice& device) const;
};

} // namespace Overture
