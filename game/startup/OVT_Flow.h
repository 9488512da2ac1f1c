#pragma once
// A flow: its items in showing order (dialogs and nested flows), or, when it chooses, the one item
// its choice table picks from the previous answer; a nested flow may show itself as a menu.
#include "game/startup/OVT_DialogChoice.h"
#include "game/startup/OVT_FlowItem.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Overture {

class OVT_Flow : public OVT_FlowItem {
public:
    using Items = std::vector<std::shared_ptr<const OVT_FlowItem>>;

    ResultKind MyResultType() const override { return ResultKind::AcceptDeny; }

    // The critical items: this flow first when it is critical, then each critical entry and the
    // critical items of each nested flow, in order.
    Items GetCriticalFlowItems() const;
    // Every descendant in pre-order, this flow excluded.
    Items GetFlowItems() const;
    // The first descendant of that name, in pre-order; none when nothing matches (this flow's own
    // name is not tested).
    std::shared_ptr<const OVT_FlowItem> GetFlowItem(std::string_view itemName) const;

    Items dialogsAndSubFlows;
    bool chooseDialogFromPreviousResult = false;
    mutable bool chooseDialogComplete = false; // set once the choice is shown; lasts until exit
    std::vector<DialogChoiceEntry> dialogChoice;
    bool showAsMenu = false;
    bool denyButtonOnMenu = false;
    bool forceAppearanceOnChildren = false;

private:
    void addCriticalFlowItems(Items& critical) const;
    void addFlowItems(Items& items) const;
};

} // namespace Overture
