#include "game/screens/MissionsScreen.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/look/UiParts.h"
#include "game/pickups/MissionTable.h"
#include "game/pickups/MissionsList.h"
#include "game/screens/MenuLayout.h"
#include "game/screens/MissionRow.h"

#include <string>

namespace game {

namespace {

using namespace ui::anchors;
using namespace ui::palette;

constexpr int kRowsPerColumn = 12;
constexpr float kCellWidth = 500, kCellHeight = 110, kCellGap = 8;

// The item's picture and name, its reward, a bar of the count so far and the count (the list's
// label, which shows the reward text instead once the mission is done); a done mission's bar and
// reward give way to a check mark and "paid".
void missionCell(engine::World& world, engine::SceneObject& panel, MissionsList& list, int index,
                 const MissionsList::LabelRow& row) {
    const int column = index / kRowsPerColumn, line = index % kRowsPerColumn;
    const glm::vec2 at{(column == 0 ? -1 : 1) * (kCellWidth + kCellGap) / 2,
                       -190 - static_cast<float>(line) * (kCellHeight + kCellGap)};
    const std::string name = row.name;
    const Mission& mission = *MissionTable::byId(row.achievementId);
    engine::SceneObject& cell = ui::panel(world, name + "Cell", panel, {kTop, at, {kCellWidth, kCellHeight}}, kCell);
    ui::icon(world, name + "Icon", cell, {kLeft, {8, 0}, {92, 92}}, mission.itemTag);
    ui::label(world, name + "Name", cell, {kTopLeft, {108, -4}, {222, 52}},
              ui::key("item." + std::string(mission.itemTag)), 40, -1);
    engine::TextLabel& reward = ui::label(world, name + "Reward", cell, {kTopRight, {-10, -4}, {150, 52}},
                                          MissionTable::listText(mission), 34, 1);
    reward.color = kGold;
    auto& shown = cell.addComponent<MissionRow>();
    shown.mission = &mission;
    shown.reward = &reward.object();
    shown.progress = &ui::panel(world, name + "Progress", cell, {kBottomLeft, {108, 16}, {216, 22}}, kNone);
    shown.bar = &ui::fillBar(world, name + "Bar", *shown.progress, {kCentre, {0, 0}, {216, 22}}, kGold);
    engine::TextLabel& paid =
        ui::label(world, name + "Paid", cell, {kBottomLeft, {108, 2}, {236, 54}}, ui::key("missions.paid"), 40, -1);
    paid.color = kGreen;
    shown.paid = &paid.object();
    engine::TextLabel& label = ui::label(world, name, cell, {kBottomRight, {-10, 2}, {150, 54}}, "", 40, 1);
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
