#include "game/startup/ExpandedDropdown.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/ScrollBar.h"

#include <algorithm>

namespace Overture {

void ExpandedDropdown::onClick(const engine::PointerEvent& e) {
    Dropdown::onClick(e);
    // A press on the list's own scroll bar scrolls; it does not jump back to the selection.
    if (engine::SceneObject* selected = e.selectedObject();
        selected && selected->getComponentInChildren<engine::ScrollBar>(true))
        return;
    if (!isActiveAndEnabled() || !interactable) return;
    // The list just opened (a list closed this frame is hidden until it goes at the frame's end).
    auto* area = object().getComponentInChildren<engine::ScrollArea>();
    engine::ScrollBar* bar = area ? area->verticalBar.get() : nullptr;
    const int count = static_cast<int>(options().size());
    if (!bar || count < 2) return;
    const float x = static_cast<float>(selectedIndex()) / static_cast<float>(count - 1);
    bar->setValue(bar->direction == engine::ScrollBar::Direction::TopToBottom ? std::max(0.001f, x)
                                                                              : std::max(0.001f, 1 - x));
}

} // namespace Overture
