#pragma once
// A dropdown whose list opens scrolled to the selected option, so a long list (a hundred and twenty
// years) opens with the choice in view.
#include "engine/ui/Dropdown.h"

namespace Overture {

class ExpandedDropdown : public engine::Dropdown {
public:
    void onClick(const engine::PointerEvent& e) override;
};

} // namespace Overture
