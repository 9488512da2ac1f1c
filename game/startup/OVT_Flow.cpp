#include "game/startup/OVT_Flow.h"

namespace Overture {

namespace {

const OVT_Flow* asFlow(const std::shared_ptr<const OVT_FlowItem>& item) {
    return dynamic_cast<const OVT_Flow*>(item.get());
}

} // namespace

OVT_Flow::Items OVT_Flow::GetCriticalFlowItems() const {
    Items critical;
    addCriticalFlowItems(critical);
    return critical;
}

// Each nested flow adds to the one list, so a long chain of flows costs in proportion to its length.
void OVT_Flow::addCriticalFlowItems(Items& critical) const {
    if (isCritical) critical.push_back(shared_from_this());
    for (const auto& entry : dialogsAndSubFlows) {
        if (!entry) continue;
        if (entry->isCritical) critical.push_back(entry);
        // A critical nested flow's own list begins with it again: it is listed twice, which the
        // critical check does not mind.
        if (const OVT_Flow* flow = asFlow(entry)) flow->addCriticalFlowItems(critical);
    }
}

OVT_Flow::Items OVT_Flow::GetFlowItems() const {
    Items items;
    addFlowItems(items);
    return items;
}

void OVT_Flow::addFlowItems(Items& items) const {
    for (const auto& entry : dialogsAndSubFlows) {
        if (!entry) continue;
        items.push_back(entry);
        if (const OVT_Flow* flow = asFlow(entry)) flow->addFlowItems(items);
    }
}

std::shared_ptr<const OVT_FlowItem> OVT_Flow::GetFlowItem(std::string_view itemName) const {
    for (const auto& entry : dialogsAndSubFlows) {
        if (!entry) continue;
        // An entry is tested before its children, so among duplicate names the first in pre-order
        // wins.
        if (entry->name == itemName) return entry;
        if (const OVT_Flow* flow = asFlow(entry))
            if (auto found = flow->GetFlowItem(itemName)) return found;
    }
    return nullptr;
}

} // namespace Overture
