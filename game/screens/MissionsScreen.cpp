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

// The cell's parts, in canvas units from its edges: the item's name over the whole width beside
// the picture; under it the reward (or, once paid, the check mark) on the left and the count on the
// right; the bar along the bottom.
constexpr float kTextLeft = 108, kTextRight = 10, kTextWidth = kCellWidth - kTextLeft - kTextRight;
constexpr float kCountWidth = 150, kLineHeight = 46;
constexpr float kBarHeight = 10, kBarBottom = 6;

// The item's picture and name, its reward, a bar of the count so far and the count (the list's
// label, which shows the reward text instead once the mission is done); a done mission's bar and
// reward give way to a check mark and "paid". Each text keeps to one line, shrinking to fit it.
void missionCell(engine::World& world, engine::SceneObject& panel, MissionsList& list, int index,
                 const MissionsList::LabelRow& row) {
    const int column = index / kRowsPerColumn, line = index % kRowsPerColumn;
    const glm::vec2 at{(column == 0 ? -1 : 1) * (kCellWidth + kCellGap) / 2,
                       -190 - static_cast<float>(line) * (kCellHeight + kCellGap)};
    const std::string name = row.name;
    const Mission& mission = *MissionTable::byId(row.achievementId);
    engine::SceneObject& cell = ui::panel(world, name + "Cell", panel, {kTop, at, {kCellWidth, kCellHeight}}, kCell);
    ui::icon(world, name + "Icon", cell, {kLeft, {8, 0}, {92, 92}}, mission.itemTag);
    ui::oneLine(ui::label(world, name + "Name", cell, {kTopLeft, {kTextLeft, -4}, {kTextWidth, kLineHeight}},
                          ui::key("item." + std::string(mission.itemTag)), 38, -1));
    constexpr float lower = kBarBottom + kBarHeight + 2;
    const glm::vec2 left{kTextWidth - kCountWidth - 10, kLineHeight};
    engine::TextLabel& reward =
        ui::oneLine(ui::label(world, name + "Reward", cell, {kBottomLeft, {kTextLeft, lower}, left},
                              MissionTable::listText(mission), 34, -1));
    reward.color = kGold;
    auto& shown = cell.addComponent<MissionRow>();
    shown.mission = &mission;
    shown.reward = &reward.object();
    const ui::Place barPlace{kBottomLeft, {kTextLeft, kBarBottom}, {kTextWidth, kBarHeight}};
    shown.progress = &ui::panel(world, name + "Progress", cell, barPlace, kNone);
    shown.bar = &ui::fillBar(world, name + "Bar", *shown.progress, {kCentre, {0, 0}, barPlace.size}, kGold);
    engine::TextLabel& paid = ui::oneLine(ui::label(world, name + "Paid", cell, {kBottomLeft, {kTextLeft, lower}, left},
                                                    ui::key("missions.paid"), 34, -1));
    paid.color = kGreen;
    shown.paid = &paid.object();
    engine::TextLabel& label = ui::oneLine(
        ui::label(world, name, cell, {kBottomRight, {-kTextRight, lower}, {kCountWidth, kLineHeight}}, "", 38, 1));
    list.*row.label = &label;
    shown.count = &label.object();
    shown.lineWidth = kTextWidth;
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
