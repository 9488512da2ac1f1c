/*
 * Walks the world's objects once and turns the last active one that carries a filled flow view
 * into a small JSON object. recordOf maps a view component to its record's name and a kind string,
 * and shownButtons is run only for the view that wins. Nothing is kept between calls, so each
 * result reflects the world as it stands.
 */
#include "game/startup/FlowState.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "game/startup/OVT_AgeGate.h"
#include "game/startup/OVT_Dialog.h"
#include "game/startup/OVT_FlowMenu.h"
#include "game/startup/OVT_LanguageSelect.h"

#include <string>

namespace Overture {

namespace {

// Other kinds of UiControl are left out. The names are those of the scene objects, so two controls
// on objects of the same name give two equal entries.
nlohmann::json shownButtons(const engine::SceneObject& view) {
    nlohmann::json names = nlohmann::json::array();
    for (auto* control : view.getComponentsInChildren<engine::UiControl>())
        if (dynamic_cast<engine::Button*>(control) || dynamic_cast<engine::Toggle*>(control) ||
            dynamic_cast<engine::Dropdown*>(control))
            names.push_back(control->object().name());
    return names;
}

// The record a view shows and the kind of that record.
std::pair<std::string, std::string> recordOf(const engine::SceneObject& object) {
    // A view whose record is not set yet is passed over, hence the second half of each test.
    if (auto* v = object.getComponent<OVT_Dialog>(); v && v->desc)
        return {v->desc->name,
                dynamic_cast<const OVT_Dialog_IOSTracking*>(v->desc.get()) ? "Dialog_IOSTracking" : "Dialog_Standard"};
    if (auto* v = object.getComponent<OVT_AgeGate>(); v && v->desc) return {v->desc->name, "Dialog_AgeGate"};
    if (auto* v = object.getComponent<OVT_LanguageSelect>(); v && v->desc) return {v->desc->name, "Dialog_Language"};
    if (auto* v = object.getComponent<OVT_FlowMenu>(); v && v->flow) return {v->flow->name, "Flow"};
    return {};
}

} // namespace

nlohmann::json flowState(engine::World& world) {
    const engine::SceneObject* top = nullptr;
    std::pair<std::string, std::string> record;
    // Later objects overwrite earlier ones: with active views A, B and C in this order, C is
    // reported. An empty record name counts as no view.
    for (const auto& object : world.objects()) {
        if (!object->activeInHierarchy()) continue;
        if (auto found = recordOf(*object); !found.first.empty()) {
            top = object.get();
            record = found;
        }
    }
    if (!top) return nullptr;
    return {{"dialog", record.first}, {"kind", record.second}, {"buttons", shownButtons(*top)}};
}

} // namespace Overture
