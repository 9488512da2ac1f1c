#include "game/screens/MissionsScreen.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/look/UiParts.h"
#include "game/pickups/MissionTable.h"
#include "game/pickups/MissionsList.h"
#include "game/screens/MenuLayout.h"

#include <string>

namespace game {

namespace {

using namespace ui::anchors;
using namespace ui::palette;

constexpr int kRowsPerColumn = 12;
constexpr float kCellWidth = 500, kCellHeight = 110, kCellGap = 8;

void missionCell(engine::World& world, engine::SceneObject& panel, MissionsList& list, int index,
                 const MissionsList::LabelRow& row) {
    const int column = index / kRowsPerColumn, line = index % kRowsPerColumn;
    const glm::vec2 at{(column == 0 ? -1 : 1) * (kCellWidth + kCellGap) / 2,
                       -190 - static_cast<float>(line) * (kCellHeight + kCellGap)};
    const std::string name = row.name;
    engine::SceneObject& cell = ui::panel(world, name + "Cell", panel, {kTop, at, {kCellWidth, kCellHeight}}, kCell);
    ui::icon(world, name + "Icon", cell, {kLeft, {10, 0}, {96, 96}}, MissionTable::byId(row.achievementId)->itemTag);
    engine::TextLabel& label = ui::label(world, name, cell, {kLeft, {134, 0}, {350, 100}}, "", 54, -1);
    list.*row.label = &label;
}

} // namespace

void buildMissionsScreen(engine::World& world, engine::SceneObject& canvas, engine::SceneObject& menu) {
    engine::SceneObject& panel = ui::fullPanel(world, "achivementPanel", canvas, kBackground);
    auto& list = panel.addComponent<MissionsList>();
    ui::label(world, "MissionsTitle", panel, {kTop, {0, -40}, {1000, 140}}, ui::key("missions.title"), 104);
    int index = 0;
    for (const MissionsList::LabelRow& row : MissionsList::labelRows()) missionCell(world, panel, list, index++, row);
    ui::button(world, "CloseMissions", panel, {kBottom, {0, 50}, {520, 130}}, ui::key("menu.back"), kGrey,
               [&panel] { panel.setActive(false); });
    panel.setActive(false);

    ui::button(world, "Missions", menu, menuLayout::kMissions, ui::key("menu.missions"), kGreen,
               [&panel] { panel.setActive(true); });
}

} // namespace game
